#pragma once

#include <string>

#include "engine/ui/fwd.h"
#include "uikit/popup.h"

namespace Velmora {
class Player;
}

namespace Velmora::UI::PromoCodes {

enum class ActivatePromoCodeResult : int { Success, AlreadyActivated, NotExist };

// The server's answer to a code: a title and a sentence, with the code in it where the translation asks.
class ActivatePromoCodeResultView : public Popup {
 public:
  void Initialize() override;
  using Popup::Show;
  void Show(const std::string& code, int result);

  Ref<ui::Label> titleText;
  Ref<ui::Label> resultText;
  Ref<ui::Button> closeButton;
  Ref<ui::Button> okButton;

 private:
  std::string _titleTerm = "Common/Error";
  std::string _resultTerm;
};

// Where a code is typed. It goes to the server as typed, with the platform; the answer comes later.
class ActivatePromoCodeView : public Popup {
 public:
  void Initialize() override;
  void Dispose() override;
  using Popup::Show;
  void Show() override;
  void Activate();

  Ref<Player> player;
  Ref<ActivatePromoCodeResultView> ResultView;
  Ref<ui::InputField> input;
  Ref<ui::Button> showButton;
  Ref<ui::Button> closeButton;
  Ref<ui::Button> activateButton;
};

// The entry popup, its result popup and the button on the phone's settings page that opens it.
ActivatePromoCodeView& BuildPromoCodeScreens(Player& player);

}  // namespace Velmora::UI::PromoCodes
