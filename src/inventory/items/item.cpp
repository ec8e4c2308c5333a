/*
 * Takes placed items from spawn to their return to the pool. ItemController draws an item from the
 * pool of its kind and lists it in _currentItems until the item's OnDestroy event takes it out. An
 * item ends when OnFrame has counted its lifetime down or when the server's word reaches
 * DestroyItem, and both ways lead to Release.
 */
#include "inventory/items/item.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "player/player.h"
#include "protocol/network.h"

namespace Velmora {

void Item::Initialize(int id, float timeToDestroy) {
  _id = id;
  _timeToDestroy = timeToDestroy;
}

void Item::OnFrame() {
  // An item that starts at 0 or less is never counted down, so only the server ends it.
  if (_timeToDestroy <= 0) return;
  _timeToDestroy -= Time::Delta();
  if (_timeToDestroy <= 0) Release();
}

void Item::Release() {
  // An inactive item has already been released; going on would raise OnDestroy a second time.
  if (!GetObject().IsActive()) return;
  CancelCalls();
  StopRoutines();
  OnDestroy(*this);
  // The object will be reused and SpawnItem subscribes anew each time, so old listeners must not
  // remain.
  OnDestroy.Clear();
  PooledObject::Release();
}

void Item::Destroy() {
  PacketWriteRequest request;
  request.addByte(static_cast<uint8_t>(ItemsActionRequest::DestroyEstablishedItem)).addInt(_id);
  Player::instance()->network->Send(ServerAction::Inventory, request);
}

ItemController::ItemController(Player& player) : _player(player) {}

void ItemController::Initialize() {
  for (const Ref<Item>& prefab : templates) {
    if (_pools->contains(prefab->Type())) continue;
    (*_pools)[prefab->Type()] = std::make_unique<ObjectPool>(*prefab, 0, &GetObject());
  }
  _player->OnDifferencePosition.Subscribe(this, &ItemController::Shift);
}

void ItemController::SpawnItem(int id, ItemType type, Vec3 position, float angle, float timeToDestroy) {
  const auto pool = _pools->find(type);
  if (pool == _pools->end()) return Log::Warning("No item of type {} to place", static_cast<int>(type));
  // Tested before an object is drawn from the pool, so a refused spawn has nothing to give back.
  if (!IsFinite(position) || !std::isfinite(angle) || !std::isfinite(timeToDestroy)) {
    return Log::Warning("Item {} placed at a place that is not finite", id);
  }
  auto& item = pool->second->GetObject<Item>();
  item.Initialize(id, timeToDestroy);
  item.GetObject().SetPose(_player->ToLocal(position), FromEuler(0, angle, 0));
  item.OnDestroy.Subscribe(this, &ItemController::OnDestroyItem);
  _currentItems.emplace_back(item);
}

void ItemController::DestroyItem(int id) {
  const auto found = std::ranges::find_if(_currentItems, [id](const Ref<Item>& item) { return item->Id() == id; });
  // The entry is not erased here: OnDestroyItem does that on Release, which a bursting item puts
  // off until its effect is over.
  if (found != _currentItems.end()) (*found)->ReleaseFromDestroy();
}

std::vector<Ref<Item>> ItemController::GetAllItemsFromType(ItemType type) const {
  std::vector<Ref<Item>> items;
  for (const Ref<Item>& item : _currentItems) {
    if (item->Type() == type) items.push_back(item);
  }
  return items;
}

void ItemController::OnDestroyItem(Item& item) {
  std::erase_if(_currentItems, [&](const Ref<Item>& placed) { return placed.Get() == &item; });
}

void ItemController::Shift(Vec3 offset) {
  // Poses were made local at spawn, so a change of offset has to be applied to the items already
  // standing, in the opposite direction.
  for (const Ref<Item>& item : _currentItems) item->GetObject().Translate(-offset);
}

}  // namespace Velmora
