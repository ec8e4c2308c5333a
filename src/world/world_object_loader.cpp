/*
 * Keeps one addressed object loaded while the viewer is within range and, if so set, not indoors.
 * OnFrame compares the wanted state with `_isActive` and calls Load or Unload only when they
 * differ; Attach then waits for the instance and places it under `_parent`.
 */
#include "world/world_object_loader.h"

#include "engine/services/content.h"

#include "player/player.h"
#include "world/world.h"

namespace Velmora {

void WorldObjectLoader::OnStart() {
  _player = Player::instance();
  _initialPosition = GetObject().Position();
  _parent->SetActive(false);
  // Worked out from the first position each time, so that errors do not add up over many shifts.
  _player->OnDifferencePosition.Subscribe(this,
                                          [this] { GetObject().SetPosition(_player->ToLocal(_initialPosition)); });
}

void WorldObjectLoader::OnFrame() {
  // The `_player` test comes first because ShouldBeLoaded uses it unchecked.
  if (!_player || !World::IsInitialized || ShouldBeLoaded() == _isActive) return;
  if (_isActive) {
    Unload();
  } else {
    Load();
  }
}

bool WorldObjectLoader::ShouldBeLoaded() const {
  const Ref<Object> viewer = _player->GetTransformPlayer();
  if (!viewer || (_unloadInInterior && _player->activity.IsInInterior())) return false;
  return Distance(GetObject().Position(), viewer->Position()) < _drawDistance * World::Instance()->DrawDistanceFactor();
}

void WorldObjectLoader::Load() {
  if (_isActive) return;
  _parent->SetActive(true);
  _isActive = true;
  _coroutine = StartRoutine(Attach());
}

Routine WorldObjectLoader::Attach() {
  _handle = Content::Instantiate(_name, {_parent.Get(), _parent->Position(), _parent->Rotation()});
  co_await _handle;
  if (const Ref<Object> instance = _handle.Instance()) {
    instance->SetLocalPose({}, {});
    instance->SetLocalScale(Vec3(1));
  }
}

void WorldObjectLoader::Unload() {
  _coroutine.Stop();
  // OnDestroy comes here too, when `_parent` may already be gone.
  if (_parent) _parent->SetActive(false);
  _isActive = false;
  _handle.Release();
}

}  // namespace Velmora
