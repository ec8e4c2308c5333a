#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "uikit/object_pool.h"

namespace Velmora {

class Collider;
class Network;
class Player;

// One place where the server has put a candy: server coordinates, and which of the candy models stands there.
struct CandyPoint {
  int Id = 0;
  Vec3 Position;
  int ObjectId = 0;
};

// A candy's model, bobbing and turning above its base.
class CandyObject : public PooledObject {
 public:
  static constexpr float RotateSpeed = 20;  // degrees a second
  static constexpr float MoveSpeed = 0.4f;  // metres a second
  static constexpr float UpPoint = 1;       // local heights, metres
  static constexpr float DownPoint = 0.5f;

 private:
  void OnFrame() override;

  float _direction = 1;
};

// A candy's sparkle: one of its particle variants each time it is shown.
class CandyVFX : public Component {
 public:
  std::vector<Ref<Object>> particles;

 private:
  void OnEnable() override;
};

// A candy that anyone may pick up by touching it. It tells its controller, which lets it go at once.
class Candy : public PooledObject {
 public:
  int Id = 0;
  Ref<CandyObject> candyObject;
  Event<Candy&> OnGet;

  void Release() override;

 private:
  void OnWake() override;
  void Touched(Collider& other);
};

// The item hunt's candies in the scene, at the server's points: it keeps those that stay, lets go of those that went
// and places the new ones, follows the floating origin and reports a pick-up. Its object stands at the scene's root.
class CandiesController : public Component {
 public:
  static constexpr int kCandyPoolSize = 10;
  static constexpr int kModelPoolSize = 3;  // of each model

  // The candy and the models are templates; the pools are made from them at once.
  CandiesController(Player& player, const Candy& candyTemplate, const std::vector<Ref<CandyObject>>& modelTemplates);

  // The server's model number as a model of ours: its remainder, with the sign of the number, and unchanged without
  // any model.
  static int ModelNumber(int objectId, int models);

  // The list is every candy that stands now.
  void RespawnCandies(const std::vector<CandyPoint>& points);
  void DespawnCandy(int id);
  void DespawnAllCandies();

  const std::vector<Ref<Candy>>& Candies() const { return _candies; }
  int CandyObjectsCount = 0;

 private:
  void OnWake() override;
  void OnDestroy() override;
  void Spawn(const CandyPoint& point);
  void OnGet(Candy& candy);
  void Shift(Vec3 offset);

  Ref<Player> _player;
  std::unique_ptr<ObjectPool> _candyPool;
  std::vector<std::unique_ptr<ObjectPool>> _modelPools;
  std::vector<Ref<Candy>> _candies;
};

}  // namespace Velmora
