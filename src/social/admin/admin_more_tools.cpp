// The administrator's tools for cars, skins, candies, names and accounts, the filming switches and the two commands.
// The client only checks that the input is well formed; the server checks rights and carries them out.

#include "social/admin/admin_more_tools.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "characters/catalogue/skin_catalog.h"
#include "engine/services/terms.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/literal.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "protocol/wire/prize_item_type.h"
#include "social/admin/admin_controllers.h"
#include "social/admin/admin_panel.h"
#include "social/profile/skin_selector_view.h"
#include "uikit/icons/icon_catalog.h"
#include "vehicles/car_controller.h"
#include "vehicles/catalogue/car_spec.h"

namespace Velmora::UI::Admin {
namespace {

Term IdTerm(int id) { return Term("Admin/Id", id); }

// Without a player or a connection the action is dropped silently, neither queued nor retried.
// Actions that carry no data can leave out the packet and send an empty one.
void Send(const Ref<Player>& player, ServerAction action, const PacketWriteRequest& packet = {}) {
  if (player && player->network) player->network->Send(action, packet);
}

// Built on first use and then shared by the skin form and its confirmation, so both draw a skin's
// icon from the same catalogue.
const IconCatalog& Icons() {
  static const IconCatalog catalog;
  return catalog;
}

}  // namespace

void CommandConfirm::Show(const std::string& text, std::function<void()> command) {
  // Stored before the popup opens, so an accept finds the command already in place.
  _command = std::move(command);
  commandText->SetText(Literal(text));
  Popup::Show();
}

void CommandConfirm::Hide() {
  Popup::Hide();
  _command = nullptr;
  commandText->SetText("");
}

// Runs once: hiding forgets the command, so a second accept does nothing.
void CommandConfirm::Accept() {
  // The command runs from a local copy. It may close the phone or otherwise end up in Hide(),
  // which clears _command, and the function being executed must not be destroyed under itself.
  const std::function<void()> command = std::move(_command);
  // A moved-from std::function is left in an unspecified state, so it is emptied explicitly for
  // the next accept to find nothing.
  _command = nullptr;
  if (command) command();
  Hide();
}

void CommandButton::Initialize() {
  // The label and the command are both fetched at the click, not at subscription, so the
  // confirmation shows the text the button has at that moment. A button without a label shows an
  // empty text.
  button->OnClick.Subscribe(this, [this] { confirm->Show(labelText ? labelText->GetText() : "", GetCommand()); });
}

void CommandButton::Dispose() {
  if (button) button->OnClick.Unsubscribe(this);
}

std::function<void()> EnableAndCloseCommandButton::GetCommand() {
  // Captures the panel reference instead of this, so the stored command does not depend on the
  // button. The panel is checked when the command runs, not when it is made.
  return [panel = panel] {
    if (panel) panel->LaunchFireworks();
  };
}

std::function<void()> RestartCommandButton::GetCommand() {
  return [panel = panel] {
    if (panel) panel->AdminRestartServer();
  };
}

namespace Confirmations {

void AccountTransferConfirm::Show(const AccountTransferInfo& info) {
  _info = info;
  fromText->SetText(IdTerm(info.FromId));
  toText->SetText(IdTerm(info.ToId));
  // Both ids must be positive: from 12 to 0 still shows the popup, but as not acceptable.
  SetAcceptable(info.FromId > 0 && info.ToId > 0);
  Popup::Show();
}

void AccountTransferConfirm::Hide() {
  Popup::Hide();
  // An empty _info is what tells Accept that nothing is pending, so accepting again after hiding
  // sends nothing.
  _info.reset();
  fromText->SetText("");
  toText->SetText("");
}

void AccountTransferConfirm::Accept() {
  if (_info) {
    // The source account is written first and the target second; swapping them would reverse the
    // transfer.
    Send(player, ServerAction::AdminTransferAccount, PacketWriteRequest().addInt(_info->FromId).addInt(_info->ToId));
  }
  Hide();
}

void AddCandiesConfirm::Show(int candies, int playerId) {
  _candies = candies;
  _playerId = playerId;
  candiesText->SetText(fmt::format("{}", candies));
  idText->SetText(IdTerm(playerId));
  // Only the id decides this; an amount of 0 is held back later, in Accept.
  SetAcceptable(playerId > 0);
  Popup::Show();
}

void AddCandiesConfirm::Hide() {
  Popup::Hide();
  _candies = _playerId = 0;
  candiesText->SetText("");
  idText->SetText("");
}

void AddCandiesConfirm::Accept() {
  // Zero stands for "nothing pending", as Hide leaves it, and also for an amount of 0. In both
  // cases the popup just closes. Negative amounts pass.
  if (_candies != 0 && _playerId != 0) {
    // The packet has the player before the amount, the reverse of Show's parameters. Both are
    // ints, so the compiler would not notice a mix-up.
    Send(player, ServerAction::AdminAddCandies, PacketWriteRequest().addInt(_playerId).addInt(_candies));
  }
  Hide();
}

void ChangeNicknameConfirm::Show(const std::string& nickname, int playerId) {
  _nickname = nickname;
  _playerId = playerId;
  nicknameText->SetText(Literal(nickname));
  idText->SetText(IdTerm(playerId));
  SetAcceptable(playerId > 0);
  Popup::Show();
}

void ChangeNicknameConfirm::Hide() {
  Popup::Hide();
  _nickname.clear();
  _playerId = 0;
  nicknameText->SetText("");
  idText->SetText("");
}

void ChangeNicknameConfirm::Accept() {
  // An empty nickname sends nothing and only closes the popup.
  if (!_nickname.empty() && _playerId != 0) {
    Send(player, ServerAction::AdminChangeNickname, PacketWriteRequest().addInt(_playerId).addString(_nickname));
  }
  Hide();
}

void GiveCarConfirm::Show(const GiveCarInfo& info, const ui::Sprite& icon) {
  _info = info;
  // The caller supplies the icon, so this popup needs no access to the car list.
  carIcon->SetSprite(icon);
  carText->SetText(Term("Admin/GiveCarConfirm/Car", info.CarId));
  idText->SetText(IdTerm(info.PlayerId));
  SetAcceptable(info.PlayerId > 0);
  Popup::Show();
}

void GiveCarConfirm::Hide() {
  Popup::Hide();
  _info.reset();
  carIcon->SetSprite({});
  carText->SetText("");
  idText->SetText("");
}

void GiveCarConfirm::Accept() {
  if (_info)
    Send(player, ServerAction::AdminGiveCar, PacketWriteRequest().addInt(_info->PlayerId).addInt(_info->CarId));
  Hide();
}

void GiveSkinConfirm::Show(const GiveSkinInfo& info) {
  _info = info;
  if (skinIcon) skinIcon->SetSprite(Icons().GetIconItem(Prize::ItemType::Skin, info.SkinId));
  skinText->SetText(Term("Admin/GiveSkin/SkinId", info.SkinId));
  idText->SetText(IdTerm(info.PlayerId));
  SetAcceptable(info.PlayerId > 0);
  Popup::Show();
}

void GiveSkinConfirm::Hide() {
  Popup::Hide();
  _info.reset();
  skinText->SetText("");
  idText->SetText("");
}

void GiveSkinConfirm::Accept() {
  if (_info) {
    Send(player, ServerAction::AdminGiveSkin, PacketWriteRequest().addInt(_info->PlayerId).addInt(_info->SkinId));
  }
  Hide();
}

}  // namespace Confirmations

namespace Functions {

void AccountTransferView::Accept() {
  const std::optional<int> from = Read(fromIdField);
  const std::optional<int> to = Read(toIdField);
  // Both fields are read before this test, so a bad first id does not keep the second from being
  // read. On failure the form stays open and no confirmation appears.
  if (!from || !to) return;
  Hide();
  confirm->Show(AccountTransferInfo{.FromId = *from, .ToId = *to});
}

void AddCandiesView::Accept() {
  const std::optional<int> id = Read(playerIdField);
  if (!id) return;
  // Unlike the id, the amount cannot stop the form here: a 0 goes on to the confirmation, whose
  // Accept then sends nothing.
  const int candies = ReadOr0(candiesField);
  Hide();
  confirm->Show(candies, *id);
}

// The nickname goes as typed: the server decides what a name may be.
void ChangeNicknameView::Accept() {
  const std::optional<int> id = Read(playerIdField);
  if (!id) return;
  // Copied before Hide(), so the confirmation gets the typed text whatever hiding does to the
  // field.
  const std::string nickname = nicknameField->GetText();
  Hide();
  confirm->Show(nickname, *id);
}

void GiveCarView::Initialize() {
  AdminFunction::Initialize();
  _cars = player && player->carController ? player->carController->GetCarSpecsWithoutWorkAndBoatCars()
                                          : std::vector<const CarSpec*>();
  // The slider's positions are indices into _cars: 40 cars give 0 to 39. The empty case is
  // separate because size() - 1 is unsigned and would wrap to a huge number.
  const float last = _cars.empty() ? 0.0f : static_cast<float>(_cars.size() - 1);
  carSlider->SetRange(0, last, true);
  carSlider->OnChanged.Subscribe(this, &GiveCarView::ShowCar);
  carSlider->SetValueSilently(0);
  // The slider was set silently, so the first car's icon and texts are filled in by this direct
  // call.
  ShowCar(0);
}

void GiveCarView::Dispose() {
  AdminFunction::Dispose();
  if (carSlider) carSlider->OnChanged.Unsubscribe(this);
}

void GiveCarView::ShowCar(float value) {
  if (_cars.empty()) return;
  // Turns the slider's position into a valid index: with 40 cars, 3.7 gives 3 and 40.0 gives 39.
  // The empty list must be ruled out first, since clamp needs an upper bound not below the lower
  // one.
  _index = std::clamp(static_cast<int>(std::floor(value)), 0, static_cast<int>(_cars.size()) - 1);
  const CarSpec& car = *_cars[static_cast<size_t>(_index)];
  carIcon->SetSprite(ui::Sprite::Load(car.Icon));
  carIdText->SetText(Term("Admin/GiveCar/CarId", car.Id));
  if (carNameText) carNameText->SetText(Literal(car.Name));
}

void GiveCarView::Accept() {
  const std::optional<int> id = Read(playerIdField);
  if (!id || _cars.empty()) return;
  // ShowCar keeps _index within _cars, so no further bounds check is needed once the list is known
  // not to be empty.
  const CarSpec& car = *_cars[static_cast<size_t>(_index)];
  Hide();
  confirm->Show(GiveCarInfo{.CarId = car.Id, .PlayerId = *id}, ui::Sprite::Load(car.Icon));
}

// Looked up anew on each use and null while the player or its UI is missing, so callers check the
// result.
SkinSelectorView* GiveSkinView::Selector() const {
  return player && player->playerUI ? player->playerUI->_skinSelectorView.Get() : nullptr;
}

void GiveSkinView::Initialize() {
  AdminFunction::Initialize();
  previousButton->OnClick.Subscribe(this, [this] {
    if (SkinSelectorView* selector = Selector()) selector->PreviousSkin();
  });
  nextButton->OnClick.Subscribe(this, [this] {
    if (SkinSelectorView* selector = Selector()) selector->NextSkin();
  });
}

void GiveSkinView::Dispose() {
  AdminFunction::Dispose();
  for (const Ref<ui::Button>& button : {previousButton, nextButton}) {
    if (button) button->OnClick.Unsubscribe(this);
  }
  if (SkinSelectorView* selector = Selector(); selector && _following) selector->SkinChanged.Unsubscribe(this);
}

void GiveSkinView::Show() {
  AdminFunction::Show();
  SkinSelectorView* selector = Selector();
  if (!selector) return;
  // The flag keeps a repeated Show from subscribing twice, and tells Hide and Dispose whether
  // there is a subscription to remove.
  if (!_following) selector->SkinChanged.Subscribe(this, &GiveSkinView::OnSkinChanged);
  _following = true;
  selector->SetSkin(0);
  // Called directly so that _skinId and the labels match the selector even if SetSkin(0) raises no
  // change.
  OnSkinChanged(selector->CurrentSkin());
}

// The phone's preview goes back to the skin that the administrator wears.
void GiveSkinView::Hide() {
  AdminFunction::Hide();
  SkinSelectorView* selector = Selector();
  // Hiding a form that was not following leaves the selector's skin alone.
  if (!selector || !_following) return;
  // Unsubscribed before the selector is moved back, so that the restored skin does not replace the
  // chosen one in _skinId.
  selector->SkinChanged.Unsubscribe(this);
  _following = false;
  if (player && player->network && !player->network->skinsPlayerBuyed.empty()) {
    selector->SetSkin(player->network->skinsPlayerBuyed.front());
  }
}

void GiveSkinView::OnSkinChanged(int skin) {
  _skinId = skin;
  skinIdText->SetText(Term("Admin/GiveSkin/SkinId", skin));
  if (skinIcon) skinIcon->SetSprite(Icons().GetIconItem(Prize::ItemType::Skin, skin));
  const std::vector<SkinSpec>& catalog = SkinCatalog();
  // The sign of the price selects the currency: 300 shows "300" with the money icon, -50 shows
  // "50" with the diamond icon, and 0 shows neither icon. A skin outside the catalogue counts as
  // 0.
  const int price = skin >= 0 && skin < std::ssize(catalog) ? catalog[static_cast<size_t>(skin)].price : 0;
  priceText->SetText(fmt::format("{}", std::abs(price)));
  moneyIcon->GetObject().SetActive(price > 0);
  diamondIcon->GetObject().SetActive(price < 0);
}

void GiveSkinView::Accept() {
  const std::optional<int> id = Read(playerIdField);
  if (!id) return;
  const int skin = _skinId;
  Hide();
  confirm->Show(GiveSkinInfo{.SkinId = skin, .PlayerId = *id});
}

void CinematicView::Initialize() {
  AdminFunction::Initialize();
  interfaceToggle->OnChanged.Subscribe(this, &CinematicView::OnInterfaceChanged);
  noclipToggle->OnChanged.Subscribe(this, &CinematicView::OnNoclipChanged);
  // Set silently, so that preparing the form neither touches the HUD nor raises the noclip event.
  interfaceToggle->SetOnSilently(true);
  noclipToggle->SetOnSilently(false);
  description->SetActive(false);
}

void CinematicView::Dispose() {
  AdminFunction::Dispose();
  if (interfaceToggle) interfaceToggle->OnChanged.Unsubscribe(this);
  if (noclipToggle) noclipToggle->OnChanged.Unsubscribe(this);
}

// Uses SetOn, not the silent variant, because the work is done in the change handler.
void CinematicView::InterfaceToggle() { interfaceToggle->SetOn(!interfaceToggle->IsOn()); }

void CinematicView::NoclipToggle() { noclipToggle->SetOn(!noclipToggle->IsOn()); }

void CinematicView::OnInterfaceChanged(bool value) {
  if (!player || !player->playerUI) return;
  if (value) {
    player->playerUI->EnableInterface();
  } else {
    player->playerUI->DisableInterface();
  }
}

void CinematicView::OnNoclipChanged(bool value) {
  // Listeners hear of the switch first, then the hint and the character's invisibility follow the
  // same value. Without a player the first two still happen.
  OnNoclipToggleEvent(value);
  description->SetActive(value);
  if (player) SetInvisibility(*player, value);
}

}  // namespace Functions

}  // namespace Velmora::UI::Admin
