/*
 * Builds the nickname card with its two popups, filters what the player types, and sends the
 * confirmed name to the server. Typed text is censored, trimmed and checked against the font and
 * the rules of a change, which together decide whether the change button works. That button fills
 * and opens the confirmation, and the confirmation sends the request. The server's answer then
 * leads either to UpdateNickname, which resets the card and hides the confirmation, or to the
 * popup that explains a refusal. Build must come before Initialize, and Initialize before text is
 * handled, because it creates the censor.
 */
#include "social/profile/nickname_view.h"

#include "engine/core/text.h"
#include "engine/services/prefs.h"
#include "engine/ui/kit.h"
#include "engine/ui/literal.h"
#include "player/phone/phone.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "social/profile/characters_checker.h"

namespace Velmora {
namespace {

constexpr Color kBaseColor = ui::Theme::kInk;

}  // namespace

// The card goes on the page, while both popups hang from the phone's canvas and start hidden. The
// references set here are the ones Initialize subscribes to and the later methods use without a
// check.
NicknameView& NicknameView::Build(ui::Node page, PlayerUI& playerUI) {
  const auto card = ui::Card(page, Term("Mobile/Profile/Nickname")).Width(400);
  auto& view = card.Add<NicknameView>();
  view._playerUI = playerUI;
  view.changeNickInputField = ui::TextField(card, "Name", Term("Mobile/Profile/NewNickname"), kLongestNickname);
  view.changeNicknameText =
      ui::Around(ui::Note(card, "Hint", Term("Mobile/Profile/NicknameHint", kShortestNickname, kLongestNickname)))
          .GetObject();
  view.containsSpecialCharactersText =
      ui::Around(ui::Note(card, "Warning", Term("Mobile/Profile/SpecialCharacters"), ui::Theme::kNegative, "warning"))
          .GetObject();
  const auto row = ui::Row(card, "Footer");
  view.changeNickPrice = ui::Price(row, "Price", Currency::Money);
  ui::Spacer(row);
  view.changeButton = ui::PrimaryButton(row, "Change", Term("Common/Change"));

  const ui::WindowParts confirm = ui::Window(ui::Node(playerUI.phone->mobileCanvas), "NicknameConfirmation",
                                             Term("Mobile/Profile/ConfirmNickname"), 520);
  auto& confirmation = confirm.root.Hidden().Add<NicknameConfirmationView>();
  confirmation.playerUI = playerUI;
  confirmation.name = ui::Heading(confirm, "NewName").Center().Ellipsis();
  confirmation.price = ui::Price(confirm.footer, "Price", Currency::Money);
  ui::Spacer(confirm.footer);
  confirmation.cancelButton = ui::SecondaryButton(confirm.footer, "Cancel", Term("Common/Cancel"));
  confirmation.buyButton = ui::PrimaryButton(confirm.footer, "Confirm", Term("Common/Change"));
  confirm.close->OnClick.Subscribe(&confirmation, [&confirmation] { confirmation.Hide(); });
  view.nicknameConfirmationView = confirmation;
  playerUI.AddScreen(confirmation);

  const ui::WindowParts result =
      ui::Window(ui::Node(playerUI.phone->mobileCanvas), "NicknameRefused", Term("Mobile/Profile/Nickname"), 520);
  auto& refused = result.root.Hidden().Add<ChangeNicknameResultView>();
  refused.closeButton = result.close;
  refused.text = ui::Text(result, "Text").Center();
  // The handler of the server's answer reaches the refusal popup through this reference.
  playerUI._changeNicknameResultView = refused;
  playerUI.AddScreen(refused);
  return view;
}

void NicknameView::Initialize() {
  changeButton->OnClick.Subscribe(this, &NicknameView::ShowConfirmation);
  changeNickInputField->OnChanged.Subscribe(this, &NicknameView::ChangeNicknameInputChanged);
  nicknameCensor = std::make_unique<Censor>(Censor::BuiltIn());
}

// While startName_first is set the change costs 0. The same flag lifts the money check in
// MayChange, so the price shown and the rule applied have to keep reading it alike.
int NicknameView::GetPrice() const { return _playerUI->player->network->startName_first ? 0 : Price; }

// The name must be long enough, differ from the present one, and be either free or affordable;
// money equal to Price is enough. The upper length is not tested here, as Build hands
// kLongestNickname to the input field.
bool NicknameView::MayChange(const std::string& name) const {
  const Player& player = *_playerUI->player;
  return Text::Length(name) >= kShortestNickname && name != player.network->startName &&
         (player.network->startName_first || player.money >= Price);
}

// Relies on startName and startName_first being up to date, since the field, the button and the
// price are all derived from them.
void NicknameView::UpdateNickname() {
  const std::string name(Text::Trim(_playerUI->player->network->startName));
  changeNickInputField->SetText(name);
  ChangeNicknameInputChanged(name);
  changeNickPrice->SetText(std::to_string(GetPrice()));
  // The present name may itself have raised the warning a few lines above. An empty text passes
  // the font check, so this brings the hint back.
  CheckSpecialCharacters({});
  nicknameConfirmationView->Hide();
}

// Runs as the field's change handler and writes the cleaned name back only if it differs: " Ann "
// becomes "Ann". The font check is made before MayChange is asked, so the warning follows the text
// even when the name is too short or too dear.
void NicknameView::ChangeNicknameInputChanged(const std::string& text) {
  const std::string name(Text::Trim(nicknameCensor->CensorText(text)));
  if (name != text) changeNickInputField->SetTextSilently(name);
  const bool drawable = !CheckSpecialCharacters(name);
  changeButton->SetInteractable(drawable && MayChange(name));
}

// Hint and warning are switched as a pair, so one of them is shown and the other hidden after each
// call.
bool NicknameView::CheckSpecialCharacters(const std::string& text) {
  const bool special = !_playerUI->CharactersChecker->AreAllCharactersInArialFontAtlas(text);
  containsSpecialCharactersText->SetActive(special);
  changeNicknameText->SetActive(!special);
  changeNickInputField->textColor = special ? ui::Theme::kNegative : kBaseColor;
  return special;
}

// Reads the field afresh and applies the same censoring and trimming as the change handler, so the
// name confirmed is the filtered one. The price is taken at this moment and does not follow later
// changes while the popup is open.
void NicknameView::ShowConfirmation() {
  const std::string name(Text::Trim(nicknameCensor->CensorText(changeNickInputField->GetText())));
  nicknameConfirmationView->SetInfo(name, GetPrice());
  nicknameConfirmationView->Show();
}

void NicknameConfirmationView::Initialize() {
  buyButton->OnClick.Subscribe(this, &NicknameConfirmationView::Send);
  cancelButton->OnClick.Subscribe(this, [this] { Hide(); });
}

void NicknameConfirmationView::SetInfo(std::string newName, int newPrice) {
  // The plain name is kept for Send; only the label gets the Literal form.
  nickname = std::move(newName);
  name->SetText(Literal(nickname));
  price->SetText(std::to_string(newPrice));
}

void NicknameConfirmationView::Show() {
  // Send leaves the button disabled, so a new showing has to enable it again.
  buyButton->SetInteractable(true);
  Popup::Show();
}

void NicknameConfirmationView::Send() {
  // Disabled before the request goes out, so that a second click cannot send the name twice.
  buyButton->SetInteractable(false);
  const Network& network = *playerUI->player->network;
  playerUI->player->network->Send(ServerAction::ChangeNickname,
                                  PacketWriteRequest().addString(nickname).addBool(network.startName_first));
}

void ChangeNicknameResultView::Initialize() {
  closeButton->OnClick.Subscribe(this, [this] { Hide(); });
}

// Invalid and AlreadyIsTaken have a text of their own. Another result leaves the words empty, and
// the popup is then not opened.
void ChangeNicknameResultView::Show(ChangeNicknameResult result, const std::string& nickname) {
  const std::string words = result == ChangeNicknameResult::Invalid
                                ? Term("Mobile/Profile/InvalidName", Literal(nickname)).Text()
                            : result == ChangeNicknameResult::AlreadyIsTaken
                                ? Term("Mobile/Profile/NameAlreadyIsTaken", Literal(nickname)).Text()
                                : std::string();
  text->SetText(words);
  if (!words.empty()) Popup::Show();
}

}  // namespace Velmora
