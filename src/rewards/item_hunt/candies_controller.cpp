/*
 * Keeps the candies of the item hunt in step with the server's list and reports the ones that the
 * player touches. The controller draws each candy and its model from pools, places them in scene
 * coordinates and holds the live ones in a list. A touch runs from the collider through the
 * candy's OnGet event to the controller, which tells the server and releases the candy. Released
 * objects are used again, so Release must undo what Spawn set up.
 */
#include "rewards/item_hunt/candies_controller.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "player/layers.h"
#include "player/player.h"
#include "protocol/network.h"
#include "protocol/wire/festive_codes.h"

namespace Velmora {

// ---- The model ----

void CandyObject::OnFrame() {
  Object& object = GetObject();
  object.Rotate({0, RotateSpeed * Time::Delta(), 0});
  Vec3 position = object.LocalPosition();
  // The clamp below stops the model exactly on a limit, and this test counts the limit itself, so
  // the next frame turns it round. DownPoint must not lie above UpPoint, or the clamp has no valid
  // range.
  if (position.y >= UpPoint || position.y <= DownPoint) _direction = position.y >= UpPoint ? -1.0f : 1.0f;
  position.y = std::clamp(position.y + _direction * MoveSpeed * Time::Delta(), DownPoint, UpPoint);
  object.SetLocalPosition(position);
}

void CandyVFX::OnEnable() {
  // All effects go off first, because a reused object may still have the one chosen last time.
  for (const Ref<Object>& particle : particles) {
    if (particle) particle->SetActive(false);
  }
  if (particles.empty()) return;
  const Ref<Object>& chosen = particles[Random::Range(0, static_cast<int>(particles.size()))];
  if (chosen) chosen->SetActive(true);
}

// ---- A candy ----

void Candy::OnWake() { GetObject().Require<Collider>().OnTriggerEnter.Subscribe(this, &Candy::Touched); }

// The trigger layer meets only the local character and the local car: nobody else's touch takes a candy here.
void Candy::Touched(Collider& other) {
  const int layer = other.GetObject().Layer();
  if (layer != Layers::kPlayer && layer != Layers::kCarCollision) return;
  // The controller's handler releases this candy, so nothing here may use it after the call.
  OnGet(*this);
}

// The model goes back to its own pool, and the pointer is cleared so that it is not returned
// twice. OnGet is cleared because Spawn subscribes at every reuse; a leftover handler would report
// one touch twice.
void Candy::Release() {
  if (candyObject) candyObject->Release();
  candyObject = nullptr;
  OnGet.Clear();
  PooledObject::Release();
}

// ---- The controller ----

CandiesController::CandiesController(Player& player, const Candy& candyTemplate,
                                     const std::vector<Ref<CandyObject>>& modelTemplates)
    : _player(player) {
  CandyObjectsCount = static_cast<int>(modelTemplates.size());
  _candyPool = std::make_unique<ObjectPool>(candyTemplate, kCandyPoolSize, nullptr);
  for (const Ref<CandyObject>& model : modelTemplates) {
    _modelPools.push_back(std::make_unique<ObjectPool>(*model, kModelPoolSize, nullptr));
  }
}

// Numbers past the models wrap round: 7 with 3 models gives 1. With no models the number is
// returned as it is, which avoids a division by zero. A negative number can stay negative, as -1 %
// 3 is -1, and Spawn handles that.
int CandiesController::ModelNumber(int objectId, int models) { return models == 0 ? objectId : objectId % models; }

void CandiesController::OnWake() { _player->OnDifferencePosition.Subscribe(this, &CandiesController::Shift); }

void CandiesController::OnDestroy() {
  if (_player) _player->OnDifferencePosition.Unsubscribe(this);
}

// Only the difference is applied: with 1, 2 and 3 live and 2, 3 and 4 listed, 1 is released, 4 is
// spawned and the others stay untouched. A kept candy is matched by id alone, so a new position
// for it is not taken over.
void CandiesController::RespawnCandies(const std::vector<CandyPoint>& points) {
  std::unordered_set<int> listed;
  for (const CandyPoint& point : points) listed.insert(point.Id);
  std::unordered_set<int> keep;
  std::erase_if(_candies, [&](const Ref<Candy>& candy) {
    if (!candy) return true;
    if (listed.contains(candy->Id)) {
      keep.insert(candy->Id);
      return false;
    }
    candy->Release();
    return true;
  });
  for (const CandyPoint& point : points) {
    if (!keep.contains(point.Id)) Spawn(point);
  }
}

void CandiesController::Spawn(const CandyPoint& point) {
  // A point with an infinite or NaN coordinate is skipped before anything is taken from a pool.
  if (!IsFinite(point.Position)) return;
  auto& candy = dynamic_cast<Candy&>(_candyPool->GetDisabledObject());
  // A negative number, or one past the models, has no model of its own: it takes the first.
  const int model = ModelNumber(point.ObjectId, CandyObjectsCount);
  if (!_modelPools.empty()) {
    ObjectPool& pool = *_modelPools[model >= 0 && model < CandyObjectsCount ? model : 0];
    if (candy.candyObject) candy.candyObject->Release();
    auto& object = dynamic_cast<CandyObject&>(pool.GetDisabledObject());
    object.GetObject().SetParent(&candy.GetObject(), Keep::LocalPose);
    object.GetObject().SetLocalPose({0, 0.75f, 0}, {});
    object.GetObject().SetActive(true);
    candy.candyObject = object;
  }
  candy.Id = point.Id;
  // Points come in world coordinates and the scene is shifted against them: with a difference of
  // 1000, a world x of 1250 stands at 250.
  candy.GetObject().SetPosition(point.Position - _player->positionWorldDifference);
  candy.OnGet.Subscribe(this, &CandiesController::OnGet);
  // The candy is switched on after its id, place and handler are set, so a touch finds them ready.
  candy.GetObject().SetActive(true);
  _candies.emplace_back(candy);
}

// The candy goes at once; the server's count follows.
void CandiesController::OnGet(Candy& candy) {
  if (_player && _player->network) {
    _player->network->Send(
        ServerAction::ItemHunt,
        PacketWriteRequest().addByte(static_cast<uint8_t>(ItemHuntActionRequest::GetCandy)).addInt(candy.Id));
  }
  std::erase_if(_candies, [&](const Ref<Candy>& live) { return live.Get() == &candy; });
  candy.Release();
}

void CandiesController::DespawnCandy(int id) {
  const auto found = std::ranges::find_if(_candies, [id](const Ref<Candy>& candy) { return candy && candy->Id == id; });
  // An id that is not live is ignored, for instance that of a candy the player has just taken.
  if (found == _candies.end()) return;
  // The reference is copied first, because erasing invalidates the iterator.
  const Ref<Candy> candy = *found;
  _candies.erase(found);
  candy->Release();
}

void CandiesController::DespawnAllCandies() {
  for (const Ref<Candy>& candy : _candies) {
    if (candy) candy->Release();
  }
  _candies.clear();
}

// The candies move against the offset to keep their world places, in line with the subtraction in
// Spawn: if the difference grows from 1000 to 1100, a candy at 250 moves to 150.
void CandiesController::Shift(Vec3 offset) {
  for (const Ref<Candy>& candy : _candies) {
    if (candy) candy->GetObject().Translate(-offset);
  }
}

}  // namespace Velmora
