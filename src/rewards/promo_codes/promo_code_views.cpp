/*
 * Builds and runs two popups: one where a promo code is typed and one that shows the server's
 * answer. Activate sends the code and closes the entry popup at once, without waiting. The answer
 * reaches the result popup later, through the entry view's ResultView. Initializing or disposing
 * the entry view does the same to the result view, so callers handle only the first.
 */
#include "rewards/promo_codes/promo_code_views.h"

#include "engine/core/format.h"
#include "engine/ui/kit.h"
#include "engine/ui/literal.h"
#include "platform/services/multi.h"
#include "player/phone/phone.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "protocol/wire/packet_write_request.h"
#include "protocol/wire/server_action.h"

namespace Velmora::UI::PromoCodes {

void ActivatePromoCodeResultView::Initialize() {
  closeButton->OnClick.Subscribe(this, [this] { Hide(); });
  okButton->OnClick.Subscribe(this, [this] { Hide(); });
}

// Only the translation is a pattern; the code, which came from outside, fills it as literal text. An unknown result
// keeps the last title and sentence, and one before any answer shows the error title with an empty sentence.
void ActivatePromoCodeResultView::Show(const std::string& code, int result) {
  // The enum is based on int, so any number from the packet can be cast; one that it does not name
  // falls to default.
  switch (static_cast<ActivatePromoCodeResult>(result)) {
    case ActivatePromoCodeResult::Success:
      _titleTerm = "Mobile/PromoCodes/SuccessShort";
      _resultTerm = "Mobile/PromoCodes/Success";
      break;
    case ActivatePromoCodeResult::AlreadyActivated:
      _titleTerm = "Common/Error";
      _resultTerm = "Mobile/PromoCodes/AlreadyActivated";
      break;
    case ActivatePromoCodeResult::NotExist:
      _titleTerm = "Common/Error";
      _resultTerm = "Mobile/PromoCodes/NotExist";
      break;
    default: break;
  }
  titleText->SetText(Term(_titleTerm));
  resultText->SetText(_resultTerm.empty() ? std::string() : Format(Translate(_resultTerm), Literal(code)));
  Popup::Show();
}

void ActivatePromoCodeView::Initialize() {
  activateButton->OnClick.Subscribe(this, &ActivatePromoCodeView::Activate);
  showButton->OnClick.Subscribe(this, [this] { Show(); });
  closeButton->OnClick.Subscribe(this, [this] { Hide(); });
  ResultView->Initialize();
}

void ActivatePromoCodeView::Dispose() {
  activateButton->OnClick.Unsubscribe(this);
  showButton->OnClick.Unsubscribe(this);
  closeButton->OnClick.Unsubscribe(this);
  ResultView->Dispose();
}

void ActivatePromoCodeView::Show() {
  Popup::Show();
  // Emptied on each opening, so a code typed and then abandoned does not come back.
  input->SetTextSilently("");
}

void ActivatePromoCodeView::Activate() {
  const std::string code = input->GetText();
  // An empty field sends nothing and leaves the popup open.
  if (code.empty()) return;
  // The platform travels in one byte after the code, so its enum values must stay below 256.
  player->network->Send(ServerAction::ActivatePromoCode,
                        PacketWriteRequest().addString(code).addByte(static_cast<uint8_t>(Multi::Instance().platform)));
  input->SetTextSilently("");
  Hide();
}

// Both popups start hidden on the phone's canvas, so the player's UI and its phone must exist
// before this is called.
ActivatePromoCodeView& BuildPromoCodeScreens(Player& player) {
  PlayerUI& playerUI = *player.playerUI;
  const ui::Node parent(*playerUI.phone->mobileCanvas);
  const ui::WindowParts entry = ui::Window(parent, "PromoCode", Term("Mobile/PromoCodes/Title"), 560);
  auto& view = entry.root.Hidden().Add<ActivatePromoCodeView>();
  view.player = player;
  ui::Text(entry, "Hint", Term("Mobile/PromoCodes/Hint")).Muted();
  view.input = ui::TextField(entry, "Input", Term("Mobile/PromoCodes/Placeholder"), 32);
  view.closeButton = entry.close;
  ui::Spacer(entry.footer);
  view.activateButton = ui::PrimaryButton(entry.footer, "Activate", Term("Mobile/PromoCodes/Activate"), "redeem");

  // The error title is only a starting text, since Show sets the title on every call.
  const ui::WindowParts answer = ui::Window(parent, "PromoCodeResult", Term("Common/Error"), 520);
  auto& result = answer.root.Hidden().Add<ActivatePromoCodeResultView>();
  result.titleText = answer.title;
  result.resultText = ui::Text(answer, "Result").Center();
  result.closeButton = answer.close;
  ui::Spacer(answer.footer);
  result.okButton = ui::PrimaryButton(answer.footer, "Ok", Term("Common/OK"));
  // Initialize and Dispose follow this link without a check, so it must be set before either runs.
  // The handler of the server's answer finds the result popup through it too.
  view.ResultView = result;
  return view;
}

}  // namespace Velmora::UI::PromoCodes
