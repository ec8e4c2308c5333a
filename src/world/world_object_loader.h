#pragma once

#include "engine/scene/object.h"
#include "engine/services/content_handle.h"

namespace Velmora {

class Player;

// Loads one object of the scene by address while the player is near, apart from the streamed world. Its own object is
// a root, placed in world coordinates before the origin first shifts.
class WorldObjectLoader : public Component {
 public:
  void Load();
  void Unload();

  // Set by the scene.
  std::string _name;          // the address
  float _drawDistance = 100;  // metres, times the preset's draw-distance factor

  bool _unloadInInterior = false;
  Ref<Object> _parent;  // holds the instance

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override { Unload(); }
  bool ShouldBeLoaded() const;
  Routine Attach();

  Ref<Player> _player;
  InstanceHandle _handle;
  RoutineHandle _coroutine;
  bool _isActive = false;
  Vec3 _initialPosition;
};

}  // namespace Velmora
