#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "inventory/catalogue/item_types.h"
#include "uikit/object_pool.h"

namespace Velmora {

class Player;

// An item that a player has placed in the world, shown until its lifetime runs out or the server destroys it. Each
// kind derives from it for its effect.
class Item : public PooledObject {
 public:
  explicit Item(ItemType type) : itemType(type) {}

  ItemType Type() const { return itemType; }
  int Id() const { return _id; }
  float TimeToDestroy() const { return _timeToDestroy; }  // seconds; 0 or less never expires

  virtual void Initialize(int id, float timeToDestroy);
  // Leaves the world, whatever the cause, and cancels whatever effect was still to come.
  void Release() override;
  // The server destroyed it: the kind's effect, then Release.
  virtual void ReleaseFromDestroy() { Release(); }
  // Asks the server to destroy it; it stays until the server answers.
  void Destroy();

  // As it leaves the world.
  Event<Item&> OnDestroy;

 protected:
  void OnFrame() override;

  const ItemType itemType;

 private:
  int _id = -1;
  float _timeToDestroy = 0;
};

// The items placed in the world, by the server's word, in pools by kind.
class ItemController : public Component {
 public:
  explicit ItemController(Player& player);

  // The templates, one of each kind; a second of a kind is ignored.
  std::vector<Ref<Item>> templates;

  void Initialize();
  // The position is the server's, in world space; the angle turns about y, degrees.
  void SpawnItem(int id, ItemType type, Vec3 position, float angle, float timeToDestroy);
  void DestroyItem(int id);
  // In the order they were placed.
  std::vector<Ref<Item>> GetAllItemsFromType(ItemType type) const;

 private:
  void OnDestroyItem(Item& item);
  void Shift(Vec3 offset);

  Ref<Player> _player;
  Fresh<std::map<ItemType, std::unique_ptr<ObjectPool>>> _pools;
  std::vector<Ref<Item>> _currentItems;
};

}  // namespace Velmora
