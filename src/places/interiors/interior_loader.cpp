/*
 * Runs a scene load as a routine that shows the loading screen, polls the content handle each
 * frame and records the outcome. Two flags hold the state, and a load is accepted only when
 * neither is set. After a success Unload must come before the next Load; after a failure Load
 * works again at once.
 */
#include "places/interiors/interior_loader.h"

#include "engine/core/log.h"
#include "engine/services/content.h"
#include "places/interiors/interior.h"
#include "player/player.h"
#include "uikit/loading_screen.h"

namespace Velmora {

void InteriorLoader::Load(int id) {
  const std::string address = _data.GetInteriorName(id);
  if (!address.empty()) Load(address);
}

void InteriorLoader::Load(const std::string& address) {
  if (_isLoading || _isLoaded) return;
  _isLoading = true;
  _loadRoutine = StartRoutine(LoadAsync(address));
}

void InteriorLoader::Unload() {
  // A stopped routine never reaches its own EndLoading, so the flag and the screen are settled
  // here, and no failure is announced.
  if (_isLoading) {
    _loadRoutine.Stop();
    EndLoading();
  }
  _isLoaded = false;
  _handle.Release();
}

// Takes the address by value: it is still read after the routine has been suspended, when the
// caller's string, such as the local one in Load(int), may be gone.
Routine InteriorLoader::LoadAsync(std::string address) {
  _player->_loadingScreen->Show();
  std::function<void(Object&)> wire;
  // An address that the table lacks is loaded too, with an empty callback. The callbacks below
  // carry their own copy of the spec.
  if (const InteriorSpec* spec = _data.FindByScene(address)) {
    const auto own = _wirings.find(address);
    wire =
        own != _wirings.end()
            ? std::function<void(Object&)>([spec = *spec, wiring = own->second](Object& root) { wiring(root, spec); })
            : [spec = *spec](Object& root) { Interior::Wire(root, spec); };
  }
  _handle = Content::LoadScene(address, std::move(wire));

  while (!_handle.IsDone()) {
    if (_player->isLoadPlayerProcess) {
      _player->_loadingScreen->SetProgressText(fmt::format("{}%", RoundToInt(_handle.Progress() * 100)));
    }
    co_await NextFrame();
  }
  _isLoaded = _handle.Succeeded();
  EndLoading();
  // The player is left outside, where he stood.
  if (!_isLoaded) {
    Log::Error("The interior \"{}\" could not be loaded", address);
    OnLoadFailed();
  }
}

// Until the player has loaded, the loading screen is the start-up's to hide.
void InteriorLoader::EndLoading() {
  _isLoading = false;
  if (_player->isLoadPlayerProcess) _player->_loadingScreen->Hide();
}

}  // namespace Velmora
