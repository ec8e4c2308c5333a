#pragma once

#include <map>

#include "engine/scene/object.h"
#include "engine/services/content_handle.h"
#include "world/world_data/world_data.h"

namespace Velmora {

class WorldChunk;
struct TextAsset;

// Streams the static world by address. Small objects come and go with the chunk that they lie in; terrain tiles and
// objects as large as a chunk do so one by one. The data's positions are in this component's local space.
class WorldLoader : public Component {
 public:
  // Made once in a process; it keeps caches on the way from answering with an old catalogue.
  static const std::string& CatalogSession();
  static std::string_view GetPlatform();

  std::string GetContentCatalogPath(bool isDebug) const;
  // These two log a failure and yield false.
  Task<bool> LoadCatalog(bool isDebug);
  Task<bool> LoadData();
  // These two throw instead.
  Routine LoadCatalogAsync(bool isDebug);
  Routine LoadDataAsync();
  // Throws for a malformed asset, and has then added nothing.
  void DeserializeData(const TextAsset& textAsset);

  // `position` is in scene space.
  void SpawnNearby(Vec3 position, float drawDistance, float squareDrawDistance);
  // Everything, however far away.
  void Spawn();
  void Release();

  static bool ShouldLoad(float squareDistance, float squareDrawDistance) { return squareDistance < squareDrawDistance; }
  bool ShouldRelease(float squareDistance, float squareDrawDistance) const {
    return squareDistance > _squareReleaseDistanceBuffer + squareDrawDistance;
  }

  // Of the objects in range. One that failed to load counts as spawned.
  int ObjectsCount() const { return static_cast<int>(_handles.size()) + _chunkObjectsCount; }
  int SpawnedObjectsCount() const { return _spawnedObjectsCount + _chunkSpawnedObjectsCount; }
  bool AllObjectsSpawned() const;

  // These two create the chunk when there is none.
  WorldChunk& GetChunk(Vec3 position);
  WorldChunk& GetChunk(int x, int z);
  int GetChunkCoordinate(float position) const { return RoundToInt(position / _chunkSize); }

  // Set by the scene.
  std::string _worldCatalogPath;    // ends in a slash
  std::string _worldCatalogPathQA;  // the same for the test server
  std::string _worldCatalogName;
  std::string _worldName;
  float _chunkSize = 256;             // metres
  float _releaseDistanceBuffer = 50;  // metres; its square is added to the squared distance of loading

 private:
  void OnWake() override;
  Object& Container(Ref<Object>& container, const char* name);
  void SpawnObject(int id);
  Routine SpawnObjectRoutine(int id);
  void ReleaseObject(int id);

  Vec3 _chunkOffset;
  float _squareReleaseDistanceBuffer = 0;
  Ref<Object> _chunksParent;
  Ref<Object> _objectsParent;
  Ref<Object> _terrainsParent;
  ContentHandle _catalogHandle;
  AssetHandle<TextAsset> _worldDataHandle;

  std::vector<Ref<WorldChunk>> _chunks;
  int _chunkObjectsCount = 0;  // of the active chunks, as of the last SpawnNearby
  int _chunkSpawnedObjectsCount = 0;

  // The large objects; an id is an index into the first.
  std::vector<WorldObjectData> _objects;
  std::map<int, InstanceHandle> _handles;    // loading or loaded
  std::map<int, RoutineHandle> _coroutines;  // loading
  int _spawnedObjectsCount = 0;
};

}  // namespace Velmora
