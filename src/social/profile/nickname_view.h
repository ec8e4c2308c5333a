#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/fwd.h"
#include "protocol/wire/feature_codes.h"
#include "protocol/wire/game_rules.h"
#include "uikit/censor.h"
#include "uikit/popup.h"

namespace Velmora {

class PlayerUI;

// Asks the player to confirm a new nickname and its price, and sends it once per showing.
class NicknameConfirmationView : public Popup {
 public:
  void Initialize() override;
  void SetInfo(std::string name, int price);
  void Show() override;
  using Popup::Show;

  Ref<ui::Label> price;
  Ref<ui::Label> name;
  Ref<ui::Button> buyButton;
  Ref<ui::Button> cancelButton;
  Ref<PlayerUI> playerUI;
  std::string nickname;  // as it is sent

 private:
  void Send();
};

// The nickname card of the profile page: the first change on a device is free, every later one costs `Price`.
class NicknameView : public Component {
 public:
  static constexpr int Price = kNicknameChangePrice;

  static NicknameView& Build(ui::Node page, PlayerUI& playerUI);

  void Initialize();
  int GetPrice() const;
  // Puts the current nickname back in the field.
  void UpdateNickname();
  void ChangeNicknameInputChanged(const std::string& text);
  // True, with the warning shown, when the name plates' font lacks a character of the text.
  bool CheckSpecialCharacters(const std::string& text);
  void ShowConfirmation();

  Ref<NicknameConfirmationView> nicknameConfirmationView;
  Ref<ui::InputField> changeNickInputField;
  Ref<ui::Label> changeNickPrice;
  Ref<ui::Button> changeButton;
  Ref<Object> changeNicknameText;             // the hint
  Ref<Object> containsSpecialCharactersText;  // the warning

 private:
  bool MayChange(const std::string& name) const;

  Ref<PlayerUI> _playerUI;
  std::unique_ptr<Censor> nicknameCensor;
};

// Says why the server refused a nickname.
class ChangeNicknameResultView : public Popup {
 public:
  void Initialize() override;
  void Show(ChangeNicknameResult result, const std::string& nickname);
  using Popup::Show;

  Ref<ui::Button> closeButton;
  Ref<ui::Label> text;
};

}  // namespace Velmora
