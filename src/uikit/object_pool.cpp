/*
 * Lends out instances of a prefab and takes them back through a queue. Each instance learns its
 * pool when it is created, which is how Release finds the way back. The flag _isQueued follows the
 * queue: it is set on entry and cleared on leaving, and ReturnToPool reads it to keep an instance
 * from being queued twice.
 */
#include "uikit/object_pool.h"

namespace Velmora {

void PooledObject::Release() {
  // A pool's owner may go a moment before its instances, when the scene ends.
  if (pool) pool->ReturnToPool(*this);
}

void PooledObject::SetPool(ObjectPool& owner) { pool = owner; }

ObjectPool::ObjectPool(const PooledObject& prefab, int startCount, Object* parent) : _prefab(prefab), _parent(parent) {
  for (int i = 0; i < startCount; ++i) Queue(CreateObject());
}

PooledObject& ObjectPool::CreateObject() {
  PooledObject& object = Instantiate(*_prefab, {.parent = _parent.Get(), .active = false});
  object.SetPool(*this);
  return object;
}

void ObjectPool::Queue(PooledObject& object) {
  object._isQueued = true;
  _pool.emplace_back(object);
}

PooledObject& ObjectPool::GetDisabledObject() {
  while (!_pool.empty() && !_pool.front()) _pool.pop_front();
  // A new instance passes through the queue too, so its flag is handled like any other's.
  if (_pool.empty()) Queue(CreateObject());
  PooledObject& object = *_pool.front();
  _pool.pop_front();
  object._isQueued = false;
  object.OnGetted();
  return object;
}

PooledObject& ObjectPool::GetObject() {
  PooledObject& object = GetDisabledObject();
  object.GetObject().SetActive(true);
  return object;
}

void ObjectPool::ReturnToPool(PooledObject& object) {
  if (object._isQueued) return;
  Queue(object);
  object.GetObject().SetActive(false);
  object.SetEnabled(true);
  // Brings back an instance that its borrower has moved under another parent.
  object.GetObject().SetParent(_parent.Get());
}

}  // namespace Velmora
