#pragma once

#include <deque>

#include "engine/scene/object.h"

namespace Velmora {

class ObjectPool;

// Base of a component whose object is handed out by an ObjectPool.
class PooledObject : public Component {
 public:
  // Runs when the instance is taken, before it is switched on.
  virtual void OnGetted() {}
  // Goes back to the pool. An override resets its own state first. Releasing twice does no harm.
  virtual void Release();
  void SetPool(ObjectPool& owner);

 private:
  friend class ObjectPool;

  Ref<ObjectPool> pool;
  bool _isQueued = false;
};

// Switched-off copies of one template, handed out oldest first. It grows when it is empty and never shrinks.
class ObjectPool : public Tracked {
 public:
  // Without a parent the copies are roots of the scene.
  ObjectPool(const PooledObject& prefab, int startCount, Object* parent);
  ObjectPool(const ObjectPool&) = delete;

  // Still switched off, so that its fields can be set before it wakes.
  PooledObject& GetDisabledObject();
  PooledObject& GetObject();
  // The template must be a T.
  template <class T>
  T& GetObject() {
    return dynamic_cast<T&>(GetObject());
  }
  void ReturnToPool(PooledObject& object);

 private:
  PooledObject& CreateObject();
  void Queue(PooledObject& object);

  Ref<const PooledObject> _prefab;
  std::deque<Ref<PooledObject>> _pool;
  Ref<Object> _parent;
};

}  // namespace Velmora
