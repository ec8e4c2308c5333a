/*
 * Implements the bank's transfer screens and builds their layout: the list, the detail of one
 * transfer, the form for a new one and the limits per VIP level. TransfersView owns the flow: it
 * initializes and disposes the other screens, rebuilds its rows when the controller reports a
 * change, and opens the detail when a row raises the shared button event. New transfers and
 * cancellations go out through the controller, whose events bring back the result of a new
 * transfer. BuildTransferViews only creates and links the views, so TransfersView::Initialize must
 * follow before use.
 */
#include "economy/bank/ui/transfer_views.h"

#include <charconv>
#include <ctime>

#include "economy/bank/transfers_controller.h"
#include "economy/vip/vip_controller.h"
#include "economy/vip/vip_limit_list.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/services/terms.h"
#include "engine/ui/kit.h"
#include "engine/ui/literal.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "uikit/text/string_extencion.h"
#include "uikit/text/text_convector.h"
#include "uikit/widgets/selectable_button.h"

namespace Velmora::Bank::Ui::Transfers {
namespace {

// A string_view, so its size in bytes is at hand for skipping the whole character.
constexpr std::string_view kNoBreakSpace = "\u00A0";

// Shared by the rows and the detail. A row tints just the timer inside the text, while the detail
// colours its whole label and so asks for plain text. Five minutes and nine seconds read as
// (05:09), and an unknown status gives an empty text.
std::string StatusText(const TransferType& transfer, bool withColour) {
  switch (transfer.TransferStatus) {
    case TransferStatus::Processing: {
      const Remaining left = RemainingTime(transfer);
      const std::string timer = withColour ? Format("<color={0}>({1:00}:{2:00})</color>", TransferElement::TimerColor,
                                                    left.minutes, left.seconds)
                                           : Format("({0:00}:{1:00})", left.minutes, left.seconds);
      return Format(Translate("Bank/InProcessing"), timer);
    }
    case TransferStatus::Complete: return Translate("Bank/Completed");
    case TransferStatus::Cancelled: return Translate("Bank/Cancelled");
    default: return {};
  }
}

}  // namespace

// Accepts digits grouped with spaces or no-break spaces, so "1 234" gives 1234. Empty text, stray
// characters and numbers beyond the int range, such as 3000000000, all give 0. A minus sign does
// parse, so callers must handle negative results themselves.
int ParseGroupedInt(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ') continue;
    if (text.substr(i, kNoBreakSpace.size()) == kNoBreakSpace) {
      i += kNoBreakSpace.size() - 1;
      continue;
    }
    plain += text[i];
  }
  int value = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  return error == std::errc() && end == plain.data() + plain.size() ? value : 0;
}

Remaining RemainingTime(const TransferType& transfer) {
  const auto left = std::chrono::duration_cast<std::chrono::seconds>(transfer.CompleteTime - Time::Utc()).count();
  // A completion time already passed counts as none left.
  const int64_t seconds = std::max<int64_t>(left, 0);
  // Minutes are not split into hours: 125 seconds give 2 and 5, and an hour and a half gives 90
  // and 0. The cap on the minutes keeps the cast to int in range for a far-off completion time.
  return {static_cast<int>(std::min<int64_t>(seconds / 60, 99'999)), static_cast<int>(seconds % 60)};
}

// ---- A row ----

Event<std::shared_ptr<TransferType>>& TransferElement::OnDetailButtonPressed() {
  // One event for all rows, so the list subscribes once however often its rows are replaced. Being
  // static, it outlives the screens, which is why TransfersView::Dispose must unsubscribe.
  static Event<std::shared_ptr<TransferType>> event;
  return event;
}

void TransferElement::OnWake() {
  _detailButton->OnClick.Subscribe(this, [this] {
    // The record is read at the click, not captured here, so the row passes on whatever it holds
    // at that moment. The cast is unchecked: rows must hold TransferType records.
    if (auto transfer = std::static_pointer_cast<TransferType>(CurrentModel)) OnDetailButtonPressed()(transfer);
  });
}

void TransferElement::SetInfo(std::shared_ptr<ScrollList::Model> model) {
  // The base call comes first, because GetModel below reads the record from the row, not from the
  // argument.
  ScrollElementView::SetInfo(model);
  const TransferType& transfer = *GetModel<TransferType>();
  GetObject().SetName("Transfer" + std::to_string(transfer.Id));
  // Without a controller neither test can hold, so the transfer is shown as incoming, with a plus
  // and the recipient's name.
  const bool isSender = _controller && _controller->IsPlayerSender(transfer);
  const bool isMine = _controller && transfer.RecipientId == _controller->UserId();
  _recipientText->SetText(isMine ? Translate("Bank/You") : Literal(transfer.RecipientName));
  _sumText->SetText(std::string(isSender ? "-" : "+") + " " + StringExtencion::ToNumberString(transfer.Sum));
  // Cancellation takes precedence over direction: a cancelled outgoing transfer keeps its minus
  // but not the negative colour.
  _sumText->SetColor(transfer.TransferStatus == TransferStatus::Cancelled ? CanceledColor
                     : isSender                                           ? NegativeColor
                                                                          : PositiveColor);
  SetStatus();
}

void TransferElement::SetStatus() {
  if (const TransferType* transfer = GetModel<TransferType>()) _statusText->SetText(StatusText(*transfer, true));
}

void TransferElement::OnFrame() {
  const TransferType* transfer = GetModel<TransferType>();
  // Only a transfer in processing has a running timer, so the text of the others is not rewritten
  // every frame.
  if (transfer && transfer->TransferStatus == TransferStatus::Processing) SetStatus();
}

// ---- The detail ----

void TransferDetailView::Initialize(TransfersControllerType& controller) {
  _controller = &controller;
  _cancelTransferButton->OnClick.Subscribe(this, &TransferDetailView::Cancel);
  _backButton->OnClick.Subscribe(this, [this] { Back(); });
}

// Needs Initialize to have run and a non-null transfer, as both are dereferenced. The view shares
// ownership of the record, so it stays valid when the list is cleared and rebuilt behind this
// screen.
void TransferDetailView::SetInfo(std::shared_ptr<TransferType> transfer) {
  _transfer = std::move(transfer);
  const TransferType& shown = *_transfer;
  _titleText->SetText(Format(Translate("Bank/TransferNumber"), shown.Id));
  _senderText->SetText(Format("({0}) {1}", shown.SenderId, Literal(shown.SenderName)));
  _recipientText->SetText(Format("({0}) {1}", shown.RecipientId, Literal(shown.RecipientName)));
  const bool isSender = _controller->IsPlayerSender(shown);
  _sumText->SetText(std::string(isSender ? "-" : "+") + StringExtencion::ToNumberString(shown.Sum));
  _sumText->SetColor(isSender ? NegativeColor : PositiveColor);
  // In the device's local time.
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(shown.AddTime).time_since_epoch().count();
  std::tm local{};
  // Fills a local structure, where plain localtime would return a buffer shared across the
  // program.
  localtime_r(&seconds, &local);
  // tm_mon counts from 0 and tm_year from 1900, so March 2024 is stored as 2 and 124 and shown as
  // 03 and 2024.
  _dateText->SetText(Format("{0:00}.{1:00}.{2:00} | ", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900) +
                     Format("{0:00}:{1:00}:{2:00}", local.tm_hour, local.tm_min, local.tm_sec));
  // The colour and the state of the cancel button are set here once, while OnFrame refreshes the
  // text alone.
  switch (shown.TransferStatus) {
    case TransferStatus::Processing: _statusText->SetColor(ProcessingColor); break;
    case TransferStatus::Complete: _statusText->SetColor(PositiveColor); break;
    case TransferStatus::Cancelled: _statusText->SetColor(NegativeColor); break;
    default: _statusText->SetColor(TransferElement::CanceledColor); break;
  }
  _cancelTransferButton->SetInteractable(shown.TransferStatus == TransferStatus::Processing);
  SetStatus();
}

void TransferDetailView::SetStatus() {
  if (_transfer) _statusText->SetText(StatusText(*_transfer, false));
}

void TransferDetailView::OnFrame() {
  if (_transfer && _transfer->TransferStatus == TransferStatus::Processing) SetStatus();
}

// Sends the cancellation and goes back without waiting; the list shows the outcome when the
// controller reports updated transfers.
void TransferDetailView::Cancel() {
  if (_transfer) _controller->CancelTransfer(_transfer->Id);
  Back();
}

// ---- The new transfer ----

void NewTransferView::Initialize(TransfersControllerType& controller) {
  // The controller's events stay subscribed while the form is hidden, until Dispose.
  _controller = &controller;
  _playerIdField->OnChanged.Subscribe(this, &NewTransferView::OnPlayerIdChanged);
  _sumField->OnChanged.Subscribe(this, &NewTransferView::OnSumChanged);
  _sumField->OnEndEdit.Subscribe(this, &NewTransferView::SumValidation);
  _playerIdField->OnSelect.Subscribe(this, &NewTransferView::StartChangePlayerId);
  _sumField->OnSelect.Subscribe(this, &NewTransferView::StartChangeSum);
  _createButton->OnClick.Subscribe(this, &NewTransferView::CreateTransfer);
  _cancelButton->OnClick.Subscribe(this, [this] { Back(); });
  controller.OnNewTransferSuccessed.Subscribe(this, [this] {
    // A success can arrive when the form is no longer open, and going back then would act on a
    // screen the player has already left.
    if (IsActive()) Back();
  });
  controller.OnNewTransferRecipientNotExist.Subscribe(this, &NewTransferView::SetRecipientNotExist);
  controller.OnNewTransferLimitExceeded.Subscribe(this, &NewTransferView::SetLimitExceeded);
}

void NewTransferView::Dispose() {
  // The controller is null if Initialize never ran, and then there is nothing to unsubscribe.
  if (!_controller) return;
  _controller->OnNewTransferSuccessed.Unsubscribe(this);
  _controller->OnNewTransferRecipientNotExist.Unsubscribe(this);
  _controller->OnNewTransferLimitExceeded.Unsubscribe(this);
}

// Clears what the last visit left: the typed values, the error and the waiting state. The latter
// can remain after a success, which goes back without calling EnableCreation.
void NewTransferView::Show() {
  _playerIdField->SetTextSilently("");
  _sumField->SetTextSilently("");
  _playerId = 0;
  _sum = 0;
  _descriptionText->GetObject().SetActive(true);
  _errorText->GetObject().SetActive(false);
  EnableCreation();
  Popup::Show();
}

// Undoes the waiting state that CreateTransfer sets, so the form can be sent again after a
// refusal.
void NewTransferView::EnableCreation() {
  _cancelButton->SetInteractable(true);
  _createButton->GetObject().SetActive(true);
  _loading->GetObject().SetActive(false);
}

// The field is light here, so the ink of typing is the theme's.
void NewTransferView::StartChangePlayerId() { _playerIdField->textColor = ui::Theme::kInk; }

// Selecting the field also removes the red that SetLimitExceeded leaves on it.
void NewTransferView::StartChangeSum() { _sumField->textColor = GoldColor; }

// A minus wipes the field at once. Other text that does not parse leaves the field as typed but
// sets the id to 0, which CreateTransfer refuses. Unlike a sum, an id is not regrouped.
void NewTransferView::OnPlayerIdChanged(const std::string& text) {
  if (text.empty()) {
    _playerId = 0;
  } else if (text.find('-') != std::string::npos) {
    _playerIdField->SetTextSilently("");
    _playerId = 0;
  } else {
    _playerId = ParseGroupedInt(text);
  }
}

// Regroups the sum on every edit. The write is silent because this handler itself runs on changes
// of the field. An empty field stays empty instead of turning into 0, so the player can clear it.
void NewTransferView::OnSumChanged(const std::string& text) {
  _sum = ParseGroupedInt(text);
  _sumField->SetTextSilently(text.empty() ? std::string() : StringExtencion::ToNumberString(_sum));
}

// Settles the field when editing ends: empty or negative input becomes 0, and everything else is
// rewritten from the parsed number, so the text and _sum agree.
void NewTransferView::SumValidation(const std::string& text) {
  std::string plain;
  for (const char c : text) {
    if (c != ' ') plain += c;
  }
  if (plain.empty() || plain.find('-') != std::string::npos) {
    _sum = 0;
    _sumField->SetTextSilently("0");
  } else {
    // A sum grouped with no-break spaces, as the field itself rewrites it, parses too.
    _sum = std::max(ParseGroupedInt(plain), 0);
    _sumField->SetTextSilently(StringExtencion::ToNumberString(_sum));
  }
  // Only the sum decides here; the recipient's id is checked in CreateTransfer.
  _createButton->SetInteractable(_sum > 0);
}

void NewTransferView::CreateTransfer() {
  // An absent id, an absent sum or the player's own id ends the attempt before a request is made
  // or the form changes.
  if (_playerId <= 0 || _sum <= 0 || _playerId == _controller->UserId()) return;
  // The waiting state is set before the request, so that an answer finds it in place and can undo
  // it. Hiding the create button prevents a second transfer while the first is pending.
  _cancelButton->SetInteractable(false);
  _createButton->GetObject().SetActive(false);
  _loading->GetObject().SetActive(true);
  _controller->NewTransfer(_playerId, _sum);
}

// A refusal keeps the form open with its values, so the player can correct the id and send again.
// The error takes the place of the description, and the red field shows which value to change.
void NewTransferView::SetRecipientNotExist() {
  EnableCreation();
  _descriptionText->GetObject().SetActive(false);
  _errorText->GetObject().SetActive(true);
  _errorText->SetText(Translate("Bank/Exception/RecipientNotExist"));
  _playerIdField->textColor = NegativeColor;
}

// Handled like an unknown recipient, except that the sum is marked and the message names the limit
// passed by the controller.
void NewTransferView::SetLimitExceeded(int limit) {
  EnableCreation();
  _descriptionText->GetObject().SetActive(false);
  _errorText->GetObject().SetActive(true);
  _errorText->SetText(Format(Translate("Bank/Exception/TransferLimit"), StringExtencion::ToNumberString(limit)));
  _sumField->textColor = NegativeColor;
}

// ---- The limits ----

void TransferLimitView::Initialize(Vip::VipController& vipController) {
  _vipController = &vipController;
  // The position of a tab doubles as the numeric value of its VipType, so the tabs must exist by
  // now and be in the order of that enumeration. The level is captured by value, since the loop
  // variable is gone by the time of a click.
  for (int level = 0; level < std::ssize(_levelTabs); ++level) {
    _levelTabs[level]->OnClick.Subscribe(this, [this, level] { Select(static_cast<Vip::VipType>(level)); });
  }
  _okButton->OnClick.Subscribe(this, [this] { Back(); });
  // The texts are built in code from the buffs and the current language, so they must be rebuilt
  // when either changes.
  vipController.BuffsLoaded.Subscribe(this, &TransferLimitView::SetDescription);
  Terms::OnLanguageChanged().Subscribe(this, &TransferLimitView::SetDescription);
}

void TransferLimitView::Dispose() {
  if (_vipController) _vipController->BuffsLoaded.Unsubscribe(this);
  // The language event does not belong to the controller, so it is dropped even if Initialize
  // never ran.
  Terms::OnLanguageChanged().Unsubscribe(this);
}

void TransferLimitView::Show() {
  Popup::Show();
  // Every opening starts at the basic level, whichever tab was chosen last.
  Select(Vip::VipType::Basic);
}

void TransferLimitView::Select(Vip::VipType type) {
  _selected = static_cast<int>(type);
  // Buttons and tabs are parallel lists: the same index must mean the same level in both, and
  // there must be at least as many tabs as buttons.
  for (int level = 0; level < std::ssize(_levelButtons); ++level) {
    if (level == _selected) {
      _levelButtons[level]->Select();
    } else {
      _levelButtons[level]->Unselect();
    }
    _levelTabs[level]->SetSelected(level == _selected);
  }
  SetDescription();
}

void TransferLimitView::SetDescription() {
  // Until the buffs are loaded the placeholder text from the layout stays; BuffsLoaded calls this
  // again.
  if (!_vipController || !_vipController->IsBuffsLoaded) return;
  const auto type = static_cast<Vip::VipType>(_selected);
  const bool isBasic = type == Vip::VipType::Basic;
  // The basic level has one sentence of its own, while the others share a heading and a list, so
  // the two groups are never visible together.
  _levelText->GetObject().SetActive(!isBasic);
  _limitListText->GetObject().SetActive(!isBasic);
  _basicText->GetObject().SetActive(isBasic);
  if (isBasic) {
    _basicText->SetText(Format(Translate("Bank/Description/BaseStatus"),
                               TextConvector::GoldText(StringExtencion::ToNumberString(
                                   _vipController->GetTransferLimit(Vip::VipType::Basic, Vip::VipType::Basic)))));
  } else {
    _levelText->SetText(Format(Translate("Bank/IfYouHaveStatus"), Vip::ColoredVipName(type)));
    _limitListText->SetText(Vip::TransferLimitList(*_vipController, type));
  }
}

// ---- The list ----

void TransfersView::Initialize(TransfersControllerType& controller, Vip::VipController& vipController) {
  _controller = &controller;
  _transferLimitView->Initialize(vipController);
  _newTransferView->Initialize(controller);
  _transferDetailView->Initialize(controller);
  // Rows are copied from the prefab, and must know the player before their first record.
  if (auto* prefab = dynamic_cast<TransferElement*>(_transfers->_elementPrefab.Get()))
    prefab->_controller = &controller;
  // Must come after the prefab has received its controller.
  _transfers->Initialize();
  _limitsButton->OnClick.Subscribe(this, [this] { _transferLimitView->Show(*this); });
  _newTransferButton->OnClick.Subscribe(this, [this] { _newTransferView->Show(*this); });
  _backButton->OnClick.Subscribe(this, [this] { Back(); });
  TransferElement::OnDetailButtonPressed().Subscribe(this, &TransfersView::ShowDetail);
  controller.OnTransferUpdated.Subscribe(this, &TransfersView::SetTransfers);
  controller.OnLimitUpdated.Subscribe(this, &TransfersView::SetLimit);
  // Fills the screen with what the controller already holds; the events above cover only later
  // changes.
  SetTransfers();
  SetLimit();
}

// Mirrors Initialize. The child screens are disposed here too, as they hold subscriptions of their
// own to events that can outlive them.
void TransfersView::Dispose() {
  TransferElement::OnDetailButtonPressed().Unsubscribe(this);
  if (_controller) {
    _controller->OnTransferUpdated.Unsubscribe(this);
    _controller->OnLimitUpdated.Unsubscribe(this);
  }
  _transferLimitView->Dispose();
  _newTransferView->Dispose();
  _transferDetailView->Dispose();
}

void TransfersView::Show() {
  // Transfers are followed only while the list is shown; Hide ends this.
  _controller->SubscribeOnTransfers(true);
  Popup::Show();
}

void TransfersView::Hide() {
  if (_controller) _controller->SubscribeOnTransfers(false);
  Popup::Hide();
}

// Rebuilds the whole list instead of patching it. It walks the transfers backwards, so the last
// entry of the controller's list becomes the first row, and the note appears only when there are
// none.
void TransfersView::SetTransfers() {
  _transfers->ClearAll();
  for (auto transfer = _controller->Transfers.rbegin(); transfer != _controller->Transfers.rend(); ++transfer) {
    _transfers->AddElement(*transfer);
  }
  _noTransfers->GetObject().SetActive(_controller->Transfers.empty());
}

// Two numbers with a slash between them, of which only the first is coloured: MaxTransfersSum 2000
// and CurrentLimit 5000 put 2000 in front of 5000.
void TransfersView::SetLimit() {
  _limitText->SetText(std::string("<color=") + PositiveLimitColor + ">" +
                      StringExtencion::ToNumberString(_controller->MaxTransfersSum) + "</color> / " +
                      StringExtencion::ToNumberString(_controller->CurrentLimit));
}

void TransfersView::ShowDetail(std::shared_ptr<TransferType> transfer) {
  // Filled before it is shown, so the screen does not open with the previous transfer.
  _transferDetailView->SetInfo(std::move(transfer));
  _transferDetailView->Show(*this);
}

// ---- The layout ----

TransfersView& BuildTransferViews(Player& player) {
  // Creates the list screen first, then the three screens it opens, each linked to it at the end
  // of its block.
  const ui::Node windows = player.playerUI->hud.windows;

  const auto window = ui::Window(windows, "Transfers", Term("Bank/Transfers"), 860);
  auto& view = window.root.Hidden().Add<TransfersView>();
  window.close.Hidden();
  const auto limit = ui::Row(window, "LimitRow").Gap(8);
  ui::Text(limit, "Caption", Term("Bank/TransferLimit")).Muted().Grow();
  view._limitText = ui::Text(limit, "Limit").Bold();
  view._limitsButton = ui::LinkButton(limit, "Limits", Term("Bank/Limits"), "info");
  const auto scroll = ui::Scroll(window, "List").Gap(8);
  scroll.view.MaxHeight(340);
  {
    // This hidden card is the prefab from which the list copies its rows. It is never shown
    // itself, so whatever each row needs has to be set on it before copying.
    const auto card = ui::Card(scroll.content).Named("Transfer").Hidden();
    auto& row = card.Add<TransferElement>();
    const auto line = ui::Row(card, "Line").Gap(16).MinHeight(56);
    const auto who = ui::Column(line, "Recipient").Gap(0).Grow();
    ui::Caption(who, "Caption", Term("Bank/Recipient")).Muted().Ellipsis();
    row._recipientText = ui::Text(who, "Name").Bold().Ellipsis();
    row._sumText = ui::Text(line, "Sum").Bold().MinWidth(130);
    row._statusText = ui::Text(line, "Status").MinWidth(220);
    row._detailButton = ui::IconButton(line, "Detail", "chevron_right", 40);
    auto& list = scroll.view.Add<ScrollList>();
    list._parent = scroll.content;
    list._elementPrefab = row;
    view._transfers = list;
  }
  view._noTransfers =
      ui::Around(ui::Note(window, "NoTransfers", Term("Bank/NoTransfers"), ui::Theme::kMutedInk, "swap_horiz"));
  view._backButton = ui::SecondaryButton(window.footer, "Back", Term("Common/Back"), "arrow_back");
  ui::Spacer(window.footer);
  view._newTransferButton = ui::PrimaryButton(window.footer, "NewTransfer", Term("Bank/NewTransfer"), "send");

  // The detail.
  {
    const auto detail = ui::Window(windows, "TransferDetail", Term("Bank/Transfers"), 720);
    auto& screen = detail.root.Hidden().Add<TransferDetailView>();
    detail.close.Hidden();
    // The window's own title is reused, and SetInfo replaces it with the number of the transfer.
    screen._titleText = detail.title;
    const auto facts = ui::Column(detail, "Facts").Gap(8);
    screen._senderText = ui::Stat(facts, "Sender", Term("Bank/Sender")).Ellipsis();
    screen._recipientText = ui::Stat(facts, "Recipient", Term("Bank/Recipient")).Ellipsis();
    screen._sumText = ui::Stat(facts, "Sum", Term("Bank/Sum"));
    screen._dateText = ui::Stat(facts, "Date", Term("Bank/Date"));
    screen._statusText = ui::Stat(facts, "Status", Term("Bank/Status"));
    screen._backButton = ui::SecondaryButton(detail.footer, "Back", Term("Common/Back"), "arrow_back");
    ui::Spacer(detail.footer);
    screen._cancelTransferButton =
        ui::DangerButton(detail.footer, "CancelTransfer", Term("Bank/CancelTransfer"), "block");
    view._transferDetailView = screen;
  }
  // The new transfer.
  {
    const auto form = ui::Window(windows, "NewTransfer", Term("Bank/NewTransfer"), 600);
    auto& screen = form.root.Hidden().Add<NewTransferView>();
    form.close.Hidden();
    const auto id = ui::FormRow(form, "RecipientRow", Term("Bank/RecipientId"), "person");
    screen._playerIdField = ui::NumberField(id, "PlayerId", Term("Bank/RecipientIdPlaceholder"), 10).Grow();
    const auto sum = ui::FormRow(form, "SumRow", Term("Bank/Sum"), "payments");
    screen._sumField = ui::NumberField(sum, "Sum", Term("Bank/EnterSum"), 14).Grow();
    screen._descriptionText = ui::Text(form, "Description", Term("Bank/NewTransferDescription")).Muted();
    // Has no text of its own: Show hides it, and a refusal fills and reveals it.
    screen._errorText = ui::Text(form, "Error").Tint(NegativeColor);
    screen._cancelButton = ui::SecondaryButton(form.footer, "Cancel", Term("Common/Cancel"), "close");
    ui::Spacer(form.footer);
    screen._createButton = ui::PrimaryButton(form.footer, "Create", Term("Bank/Send"), "send");
    const auto loading = ui::Row(form.footer, "Loading").Gap(8);
    ui::Icon(loading, "hourglass_top", 28);
    ui::Text(loading, "Text", Term("Bank/Sending")).Muted();
    screen._loading = loading;
    view._newTransferView = screen;
  }
  // The limits of each level.
  {
    const auto limits = ui::Window(windows, "TransferLimits", Term("Bank/Limits"), 680);
    auto& screen = limits.root.Hidden().Add<TransferLimitView>();
    limits.close.Hidden();
    const auto levels = ui::TabBar(limits, "Levels");
    // The order matters, since TransferLimitView casts a tab's index to VipType. A new level
    // belongs at the position of its enumeration value.
    const std::pair<const char*, const char*> names[] = {{"Basic", "Bank/BasicStatus"},
                                                         {"Silver", "Bank/SilverVIP"},
                                                         {"Gold", "Bank/GoldVIP"},
                                                         {"Platinum", "Bank/PlatinumVIP"}};
    for (const auto& [name, term] : names) {
      const auto tab = ui::Tab(levels, name, Term(term));
      // The tab and its button are added in the same pass, which keeps the two lists in step for
      // Select.
      screen._levelTabs.emplace_back(tab);
      // On the tab's label: the tab draws its own face, and the label's ink follows the selection.
      Object& label = tab->GetObject().GetInChildren<ui::Label>(Search::All)->GetObject();
      screen._levelButtons.emplace_back(&label.Add<SelectableButton>(kWhite, ui::Theme::kInk));
    }
    screen._levelText = ui::Text(limits, "Level");
    screen._limitListText = ui::Text(limits, "List");
    // Until the server's table has come.
    screen._basicText = ui::Text(limits, "Basic", Term("Bank/LimitsUnknown")).Muted();
    ui::Spacer(limits.footer);
    screen._okButton = ui::PrimaryButton(limits.footer, "Ok", Term("Common/OK"), "check");
    view._transferLimitView = screen;
  }
  return view;
}

}  // namespace Velmora::Bank::Ui::Transfers
