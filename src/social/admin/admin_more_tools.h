#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "social/admin/admin_function.h"
#include "social/admin/admin_records.h"

namespace Velmora {
struct CarSpec;
class SkinSelectorView;
}  // namespace Velmora

namespace Velmora::UI::Admin {

class AdminPanel;

// Repeats a command's own label before running it; it holds the command from being shown until it is hidden.
class CommandConfirm : public AdminFunction {
 public:
  using Popup::Show;
  void Show(const std::string& commandText, std::function<void()> command);
  void Hide() override;
  void Accept() override;

  Ref<ui::Label> commandText;

 private:
  std::function<void()> _command;
};

// A button of the panel that runs one parameterless command after its confirmation.
class CommandButton : public Component {
 public:
  // Its click shows the confirmation with the button's label.
  void Initialize();
  void Dispose();
  virtual std::function<void()> GetCommand() = 0;

  Ref<ui::Label> labelText;
  Ref<CommandConfirm> confirm;
  Ref<ui::Button> button;
  Ref<AdminPanel> panel;  // whose commands these are
};

// Launches the fireworks and closes the phone, so that the administrator sees them.
class EnableAndCloseCommandButton : public CommandButton {
 public:
  std::function<void()> GetCommand() override;
};

class RestartCommandButton : public CommandButton {
 public:
  std::function<void()> GetCommand() override;
};

}  // namespace Velmora::UI::Admin

namespace Velmora::UI::Admin::Confirmations {

class AccountTransferConfirm : public AdminFunction {
 public:
  void Show(const AccountTransferInfo& info);
  void Hide() override;
  void Accept() override;

  Ref<ui::Label> fromText;
  Ref<ui::Label> toText;

 private:
  std::optional<AccountTransferInfo> _info;
};

class AddCandiesConfirm : public AdminFunction {
 public:
  void Show(int candies, int playerId);
  void Hide() override;
  void Accept() override;

  Ref<ui::Label> candiesText;
  Ref<ui::Label> idText;

 private:
  int _candies = 0;
  int _playerId = 0;
};

class ChangeNicknameConfirm : public AdminFunction {
 public:
  void Show(const std::string& nickname, int playerId);
  void Hide() override;
  void Accept() override;

  Ref<ui::Label> nicknameText;
  Ref<ui::Label> idText;

 private:
  std::string _nickname;
  int _playerId = 0;
};

class GiveCarConfirm : public AdminFunction {
 public:
  void Show(const GiveCarInfo& info, const ui::Sprite& icon);
  void Hide() override;
  void Accept() override;

  Ref<ui::Image> carIcon;
  Ref<ui::Label> carText;
  Ref<ui::Label> idText;

 private:
  std::optional<GiveCarInfo> _info;
};

class GiveSkinConfirm : public AdminFunction {
 public:
  void Show(const GiveSkinInfo& info);
  void Hide() override;
  void Accept() override;

  Ref<ui::Image> skinIcon;
  Ref<ui::Label> skinText;
  Ref<ui::Label> idText;

 private:
  std::optional<GiveSkinInfo> _info;
};

}  // namespace Velmora::UI::Admin::Confirmations

namespace Velmora::UI::Admin::Functions {

// Moves the progress of one account onto another.
class AccountTransferView : public AdminFunction {
 public:
  void Accept() override;

  Ref<ui::InputField> fromIdField;
  Ref<ui::InputField> toIdField;
  Ref<Confirmations::AccountTransferConfirm> confirm;
};

class AddCandiesView : public AdminFunction {
 public:
  void ShowWithId(int id) override { ShowWithIdIn(playerIdField, id); }
  void Accept() override;

  Ref<ui::InputField> playerIdField;
  Ref<ui::InputField> candiesField;
  Ref<Confirmations::AddCandiesConfirm> confirm;
};

class ChangeNicknameView : public AdminFunction {
 public:
  void ShowWithId(int id) override { ShowWithIdIn(playerIdField, id); }
  void Accept() override;

  Ref<ui::InputField> playerIdField;
  Ref<ui::InputField> nicknameField;
  Ref<Confirmations::ChangeNicknameConfirm> confirm;
};

// The car is chosen with a slider over the catalogue's cars, without boats and work vehicles.
class GiveCarView : public AdminFunction {
 public:
  void Initialize() override;
  void Dispose() override;
  void ShowWithId(int id) override { ShowWithIdIn(playerIdField, id); }
  void Accept() override;

  Ref<ui::InputField> playerIdField;
  Ref<ui::Slider> carSlider;
  Ref<ui::Image> carIcon;
  Ref<ui::Label> carIdText;
  Ref<ui::Label> carNameText;
  Ref<Confirmations::GiveCarConfirm> confirm;

 private:
  void ShowCar(float value);

  std::vector<const CarSpec*> _cars;
  int _index = 0;
};

// The skin is chosen in the phone's skin selector, which offers the administrators' skins to administrators.
class GiveSkinView : public AdminFunction {
 public:
  void Initialize() override;
  void Dispose() override;
  void Show() override;
  void Hide() override;
  void ShowWithId(int id) override { ShowWithIdIn(playerIdField, id); }
  void Accept() override;

  Ref<ui::InputField> playerIdField;
  Ref<ui::Button> previousButton;
  Ref<ui::Button> nextButton;
  Ref<ui::Image> skinIcon;
  Ref<ui::Label> skinIdText;
  Ref<ui::Label> priceText;
  Ref<ui::Image> moneyIcon;
  Ref<ui::Image> diamondIcon;
  Ref<Confirmations::GiveSkinConfirm> confirm;

 private:
  SkinSelectorView* Selector() const;
  void OnSkinChanged(int skin);

  int _skinId = 0;
  bool _following = false;
};

// The switches of filming: the HUD, and the free camera that leaves the character behind.
class CinematicView : public AdminFunction {
 public:
  void Initialize() override;
  void Dispose() override;
  // Each flips its toggle, which runs the toggle's change.
  void InterfaceToggle();
  void NoclipToggle();

  Ref<ui::Toggle> interfaceToggle;
  Ref<ui::Toggle> noclipToggle;
  Ref<Object> description;  // how to fly, shown while the free camera is on
  Event<bool> OnNoclipToggleEvent;

 private:
  void OnInterfaceChanged(bool value);
  void OnNoclipChanged(bool value);
};

}  // namespace Velmora::UI::Admin::Functions
