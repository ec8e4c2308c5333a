#pragma once

#include <vector>

#include "inventory/items/item.h"

namespace Velmora {

class AudioSource;
class Collider;
class ParticleEffect;

// An item that stands until someone runs into it, and then bursts once the server agrees.
class BurstingItem : public Item {
 public:
  static constexpr float ExplosionTime = 1.5f;  // seconds that the burst lasts

  using Item::Item;

  void Initialize(int id, float timeToDestroy) override;
  void ReleaseFromDestroy() override;

  std::vector<Ref<ParticleEffect>> destroyParticles;
  Ref<AudioSource> destroyAudionSource;

 protected:
  // Shows the item as it stands.
  virtual void Show() = 0;
  virtual void Hide() = 0;

 private:
  void OnWake() override;
  void Touched(Collider& other);

  bool _destroyed = false;
};

class Pumpkin : public BurstingItem {
 public:
  Pumpkin() : BurstingItem(ItemType::Pumpkin) {}

  Ref<Object> object;  // the visible pumpkin

 private:
  void Show() override { object->SetActive(true); }
  void Hide() override { object->SetActive(false); }
};

// Dressed in one of three ways, by its id.
class Snowman : public BurstingItem {
 public:
  Snowman() : BurstingItem(ItemType::Snowman) {}

  std::vector<Ref<Object>> objects;  // the variants

 private:
  void Show() override;
  void Hide() override;
};

}  // namespace Velmora
