#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/services/content_handle.h"
#include "places/interiors/interior_data.h"

namespace Velmora {

class Player;

// Loads one interior's scene at a time on top of the game scene, behind the loading screen.
class InteriorLoader : public Component {
 public:
  InteriorLoader(Ref<Player> player, InteriorData data) : _player(player), _data(std::move(data)) {}

  // Both do nothing while a scene is loading or loaded; an unknown id loads nothing.
  void Load(int id);
  void Load(const std::string& address);
  void Unload();
  bool IsLoading() const { return _isLoading; }

 private:
  Routine LoadAsync(std::string address);
  void EndLoading();

  Ref<Player> _player;
  InteriorData _data;
  bool _isLoading = false;
  bool _isLoaded = false;
  InstanceHandle _handle;
  RoutineHandle _loadRoutine;
};

}  // namespace Velmora
