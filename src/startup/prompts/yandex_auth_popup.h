#pragma once

#include <functional>

#include "uikit/popup.h"

namespace Velmora {

class Network;

// On the web-games platform, asks the player to sign in with its account.
class YandexAuthPopup : public Popup {
 public:
  // As a root of the scene that is being built.
  static YandexAuthPopup& Build();

  // Guards what needs an account. When it is false the caller drops its action; a sign-in then restarts the game.
  bool CheckAuth(Network& network);

  using Popup::Show;
  // Ignored while it is open. Where no sign-in is needed it fails at once. Either callback may be empty.
  void Show(std::function<void()> onSuccess, std::function<void()> onFailed);
  void Hide() override;

 private:
  void Authorize();
  Routine SignIn();
  void Finish(bool success);

  std::function<void()> _onSuccess;
  std::function<void()> _onFailed;
  RoutineHandle _signIn;
};

}  // namespace Velmora
