#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/event.h"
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
  // For a routine that waits while an interior loads.
  std::function<bool()> IsLoadingFunc() const {
    return [self = Ref<const InteriorLoader>(this)] { return self && self->IsLoading(); };
  }
  // A feature whose interiors carry its own components makes them so, in place of a plain Interior.
  using Wiring = std::function<void(Object& root, const InteriorSpec& spec)>;
  void SetWiring(const std::string& address, Wiring wiring) { _wirings[address] = std::move(wiring); }
  // After the loading screen has gone.
  Event<> OnLoadFailed;

 private:
  Routine LoadAsync(std::string address);
  void EndLoading();

  Ref<Player> _player;
  InteriorData _data;
  std::map<std::string, Wiring> _wirings;
  bool _isLoading = false;
  bool _isLoaded = false;
  InstanceHandle _handle;
  RoutineHandle _loadRoutine;
};

}  // namespace Velmora
