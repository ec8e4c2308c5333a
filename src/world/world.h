#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Velmora {

class Player;
class WorldLoader;

// The game scene's world: owns the draw distance and keeps the static world streamed in around the player.
class World : public Component {
 public:
  static constexpr float StartDrawDistance = 250;  // metres per unit of the draw-distance factor

  // Logs an error and returns null when the scene has none.
  static World* Instance();
  // The world around the player has been streamed in.
  static inline bool IsInitialized = false;

  World(Ref<Player> player, Ref<WorldLoader> worldLoader, Ref<Object> worldParent);

  // Starts over: loads the catalogue and the data, streams in what is near, then calls Player::LoadPlayer2.
  void Initialize();
  void Dispose();

  void SetDrawDistance(float factor);
  float DrawDistanceFactor() const { return _drawDistanceFactor; }
  float DrawDistance() const { return _drawDistance; }
  float SquareDrawDistance() const { return _squareDrawDistance; }

  int ObjectsCount() const;
  int SpawnedObjectsCount() const;
  bool AllObjectsSpawned() const;

  // The world's share of a floating-origin shift.
  void UpdateWorldPositionDifference(Vec3 difference);
  // `position` is in scene space.
  bool CheckInZoneNoSpawnCars(Vec3 position) const;
  static float Distance2DSquare(Vec3 a, Vec3 b) { return Square(a.x - b.x) + Square(a.z - b.z); }

  void OnFixedStep() override;
  void OnDestroy() override;

  Ref<Object> zoneNoSpawnCars_root;          // the player's origin shift moves it
  std::vector<Ref<Object>> zoneNoSpawnCars;  // spheres whose diameter is their local x scale
  Ref<Object> tuningCylinder;                // the marker of the tuning garage
  // The rings of light of the service stations, shown only to a vehicle that the station serves.
  std::vector<Ref<Object>> fuelStations, fuelStationsPier, ElectricStations;
  std::vector<Vec3> positionsTeleport;  // world coordinates

 private:
  Routine StartUp();
  void SpawnNearby();

  static inline Ref<World> _instance;

  Ref<Player> _player;
  Ref<WorldLoader> _worldLoader;
  Ref<Object> _worldParent;
  RoutineHandle _initializeCoroutine;
  float _drawDistanceFactor = 0;
  float _drawDistance = 0;  // metres
  float _squareDrawDistance = 0;
};

}  // namespace Velmora
