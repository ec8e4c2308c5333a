/*
 * Starts the static world and keeps it streamed in around the player. Initialize launches StartUp,
 * a routine that loads the catalogue and then the data, and requests spawning every frame until
 * the loader reports that all is there. Only then does IsInitialized let OnFixedStep take the
 * spawning over. Dispose undoes this, both before a restart and on destruction.
 */
#include "world/world.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "platform/analytics/technical_analytics_logger.h"
#include "player/player.h"
#include "protocol/network.h"
#include "world/world_loader.h"

namespace Velmora {
namespace {

constexpr double kSettleSeconds = 1;

}  // namespace

World* World::Instance() {
  // The search through the scenes' roots runs only while nothing is cached; OnDestroy clears the
  // cache.
  if (_instance) return _instance.Get();
  for (const Object* root : Scenes::AllRoots()) {
    _instance = root->GetInChildren<World>();
    if (_instance) return _instance.Get();
  }
  Log::Error("World instance not found!");
  return nullptr;
}

World::World(Ref<Player> player, Ref<WorldLoader> worldLoader, Ref<Object> worldParent)
    : _player(player), _worldLoader(worldLoader), _worldParent(worldParent) {}

void World::Initialize() {
  Dispose();
  _initializeCoroutine = StartRoutine(StartUp());
}

void World::Dispose() {
  // The routine stops before the loader is released, so it cannot resume on released data.
  _initializeCoroutine.Stop();
  if (_worldLoader) _worldLoader->Release();
  IsInitialized = false;
}

Routine World::StartUp() {
  TechnicalAnalyticsLogger::OnNextStep(TechnicalStep::StartLoadingPrefabs);
  bool loaded = co_await _worldLoader->LoadCatalog(_player->network->isTestServer);
  if (loaded) loaded = co_await _worldLoader->LoadData();
  if (!loaded) {
    // There would be nothing to stand on.
    _player->network->RestartGame_LostConnection();
    co_return;
  }
  // Spawning is requested before the first test, so the loader is not asked about completion until
  // it has had a position.
  do {
    SpawnNearby();
    co_await NextFrame();
  } while (!_worldLoader->AllObjectsSpawned());
  co_await Seconds(kSettleSeconds);
  // Called before the flag is set, so whoever sees IsInitialized can count on this call having
  // been made.
  _player->LoadPlayer2();
  IsInitialized = true;
  TechnicalAnalyticsLogger::OnNextStep(TechnicalStep::PrefabsLoaded);
}

void World::SpawnNearby() {
  if (const Ref<Object> player = _player->GetTransformPlayer()) {
    _worldLoader->SpawnNearby(player->Position(), _drawDistance, _squareDrawDistance);
  }
}

void World::SetDrawDistance(float factor) {
  _drawDistanceFactor = factor;
  _drawDistance = factor * StartDrawDistance;
  // Kept beside the distance for comparing squares without a root: a factor of 2 gives 500 m and
  // 250,000.
  _squareDrawDistance = Square(_drawDistance);
}

int World::ObjectsCount() const { return _worldLoader->ObjectsCount(); }
int World::SpawnedObjectsCount() const { return _worldLoader->SpawnedObjectsCount(); }
bool World::AllObjectsSpawned() const { return _worldLoader->AllObjectsSpawned(); }

// The world moves against the shift: a difference of 1000 on x moves it by -1000.
void World::UpdateWorldPositionDifference(Vec3 difference) { _worldParent->Translate(-difference); }

bool World::CheckInZoneNoSpawnCars(Vec3 position) const {
  return std::ranges::any_of(zoneNoSpawnCars, [position](const Ref<Object>& zone) {
    // A zone with an x scale of 40 reaches 20 m from its centre, and its edge is already outside.
    return Distance(position, zone->Position()) < zone->LocalScale().x / 2;
  });
}

void World::OnFixedStep() {
  if (IsInitialized) SpawnNearby();
}

void World::OnDestroy() {
  _instance = nullptr;
  Dispose();
}

}  // namespace Velmora
