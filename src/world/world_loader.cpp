/*
 * Fetches a content catalogue and a world data asset, sorts the records into chunks and single
 * large objects, and streams both by distance. DeserializeData needs the chunk offset that OnWake
 * sets; repeated SpawnNearby calls then load what has come into range and release what has left
 * it. Release drops the records too, so the data must be loaded again before more can spawn.
 */
#include "world/world_loader.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/services/content.h"
#include "engine/services/device.h"
#include "world/world_chunk.h"

namespace Velmora {
namespace {

// Whether a step ran to its end; logs what it throws.
Task<bool> Attempt(Routine step) {
  try {
    co_await step;
    co_return true;
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
  co_return false;
}

}  // namespace

const std::string& WorldLoader::CatalogSession() {
  static const std::string kSession = Random::UniqueId();
  return kSession;
}

std::string_view WorldLoader::GetPlatform() { return Device::PlatformName(); }

void WorldLoader::OnWake() {
  // Both values are derived once, here, so a later change of `_chunkSize` or
  // `_releaseDistanceBuffer` does not reach them.
  _chunkOffset = {_chunkSize / 2, 0, _chunkSize / 2};
  _squareReleaseDistanceBuffer = Square(_releaseDistanceBuffer);
}

std::string WorldLoader::GetContentCatalogPath(bool isDebug) const {
  return fmt::format("{}{}/{}?session={}", isDebug ? _worldCatalogPathQA : _worldCatalogPath, GetPlatform(),
                     _worldCatalogName, CatalogSession());
}

Task<bool> WorldLoader::LoadCatalog(bool isDebug) { return Attempt(LoadCatalogAsync(isDebug)); }
Task<bool> WorldLoader::LoadData() { return Attempt(LoadDataAsync()); }

Routine WorldLoader::LoadCatalogAsync(bool isDebug) {
  const std::string path = GetContentCatalogPath(isDebug);
  _catalogHandle = Content::LoadCatalogue(path);
  co_await _catalogHandle;
  if (!_catalogHandle.Succeeded()) throw std::runtime_error("Failed to load world catalog: " + path);
}

Routine WorldLoader::LoadDataAsync() {
  _worldDataHandle = Content::Load<TextAsset>(std::string(WorldData::kAddressPrefix) + _worldName);
  co_await _worldDataHandle;
  if (!_worldDataHandle.Succeeded()) throw std::runtime_error("Failed to load world data: " + _worldName);
  DeserializeData(*_worldDataHandle.Value());
}

void WorldLoader::DeserializeData(const TextAsset& textAsset) {
  WorldData data = WorldData::Deserialize(textAsset.Bytes());
  for (WorldObjectData& object : data.Objects) {
    if (object.IsTerrain || object.BoundsSize >= _chunkSize) {
      _objects.push_back(std::move(object));
    } else {
      WorldChunk& chunk = GetChunk(object.BoundsPosition() + _chunkOffset);
      chunk.AddObjectData(std::move(object));
    }
  }
}

Object& WorldLoader::Container(Ref<Object>& container, const char* name) {
  if (!container) container = GetObject().CreateChild(name);
  return *container;
}

// Expects a position with `_chunkOffset` already added. With chunks of 256 m, x = 200 becomes 328,
// and 328 / 256 = 1.28 rounds to chunk 1, whose centre is 256 - 128 = 128.
WorldChunk& WorldLoader::GetChunk(Vec3 position) {
  return GetChunk(GetChunkCoordinate(position.x), GetChunkCoordinate(position.z));
}

WorldChunk& WorldLoader::GetChunk(int x, int z) {
  for (const Ref<WorldChunk>& chunk : _chunks) {
    if (chunk && chunk->X == x && chunk->Z == z) return *chunk;
  }
  const Vec3 centre = Vec3(x, 0, z) * _chunkSize - _chunkOffset;
  Object& object = Container(_chunksParent, "Chunks").CreateChild(fmt::format("Chunk ({}, {})", x, z), centre);
  WorldChunk& chunk = object.Add<WorldChunk>(x, z, _chunkSize);
  chunk.CreateGroup(GetObject());
  _chunks.emplace_back(chunk);
  return chunk;
}

void WorldLoader::SpawnNearby(Vec3 position, float drawDistance, float squareDrawDistance) {
  _chunkObjectsCount = 0;
  _chunkSpawnedObjectsCount = 0;
  for (const Ref<WorldChunk>& reference : _chunks) {
    WorldChunk& chunk = *reference;
    const float squareDistance = chunk.GetEdgeSquareDistance(position);
    // Between the two limits nothing changes, so small movements at the edge do not load and
    // release in turn. With a draw distance of 100 m and a buffer of 50 m, release starts beyond
    // the root of 12,500, about 112 m.
    if (ShouldLoad(squareDistance, squareDrawDistance)) {
      chunk.Spawn();
    } else if (ShouldRelease(squareDistance, squareDrawDistance)) {
      chunk.Release();
    }
    if (!chunk.IsSpawned()) continue;
    _chunkObjectsCount += chunk.ObjectsCount();
    _chunkSpawnedObjectsCount += chunk.SpawnedObjectsCount();
  }

  // The loader stands upright and unscaled, so distances over the ground are the same in its space.
  const Vec3 local = GetObject().PointToLocal(position);
  for (int id = 0; const WorldObjectData& object : _objects) {
    const float squareDistance = Square(object.BoundsX - local.x) + Square(object.BoundsZ - local.z);
    // The object's size widens its reach: a BoundsSize of 300 and a draw distance of 100 m load it
    // within 400 m, height left aside.
    const float squareReach = Square(object.BoundsSize + drawDistance);
    if (ShouldLoad(squareDistance, squareReach)) {
      SpawnObject(id);
    } else if (ShouldRelease(squareDistance, squareReach)) {
      ReleaseObject(id);
    }
    ++id;
  }
}

void WorldLoader::Spawn() {
  for (const Ref<WorldChunk>& chunk : _chunks) chunk->Spawn();
  for (int id = 0; id < std::ssize(_objects); ++id) SpawnObject(id);
}

bool WorldLoader::AllObjectsSpawned() const {
  // The chunk totals date from the last SpawnNearby and miss what Spawn has started, so the chunks
  // are asked as well. With nothing in range the answer is true.
  if (SpawnedObjectsCount() < ObjectsCount()) return false;
  return std::ranges::none_of(
      _chunks, [](const Ref<WorldChunk>& chunk) { return chunk && chunk->IsSpawned() && !chunk->IsFullySpawned(); });
}

void WorldLoader::SpawnObject(int id) {
  if (!_handles.contains(id)) _coroutines[id] = StartRoutine(SpawnObjectRoutine(id));
}

Routine WorldLoader::SpawnObjectRoutine(int id) {
  // A copy, because `_objects` may grow during the wait and a reference would then dangle.
  const WorldObjectData data = _objects[id];
  Object& container = data.IsTerrain ? Container(_terrainsParent, "Terrains") : Container(_objectsParent, "Objects");
  const InstanceHandle handle =
      Content::Instantiate(data.Address, {&container, container.PointToWorld(data.Position())});
  _handles[id] = handle;
  co_await handle;
  if (const Ref<Object> instance = handle.Instance()) {
    // The scene position passed above was worked out before the wait; the local pose holds even if
    // the container has moved since.
    instance->SetLocalPose(data.Position(), data.Rotation());
    instance->SetLocalScale(data.Scale());
  }
  // ReleaseObject takes a missing `_coroutines` entry to mean that the object was counted, so
  // these two steps belong together, with no wait between.
  ++_spawnedObjectsCount;
  _coroutines.erase(id);
}

void WorldLoader::ReleaseObject(int id) {
  const auto handle = _handles.find(id);
  if (handle == _handles.end()) return;
  if (auto loading = _coroutines.extract(id)) {
    // Still loading, so not yet counted. The routine is stopped before its handle is released,
    // lest it resume and count the object.
    loading.mapped().Stop();
  } else {
    --_spawnedObjectsCount;
  }
  handle->second.Release();
  _handles.erase(handle);
}

void WorldLoader::Release() {
  for (const Ref<WorldChunk>& chunk : _chunks) {
    if (!chunk) continue;
    chunk->Release();
    DestroyNow(chunk->GetObject());
  }
  _chunks.clear();
  _chunkObjectsCount = 0;
  _chunkSpawnedObjectsCount = 0;
  while (!_handles.empty()) ReleaseObject(_handles.begin()->first);
  // Ids start from 0 again with the next data, so no handle may outlive this list.
  _objects.clear();
  _catalogHandle.Release();
  _worldDataHandle.Release();
}

}  // namespace Velmora
