/*
 * Builds the pieces of a tuning shop screen and keeps them up to date: a list of lots, the button
 * for the chosen lot, the purchase question and the balances. They make no decision about a
 * purchase; they show the state they are told and pass presses on through Clicked, BuyRequested,
 * ToggleRequested and Confirmed. Build creates the elements and fills in the handles the other
 * methods rely on, so it comes first.
 */
#include "tuning/ui/tuning_lots_view.h"

#include "engine/core/format.h"
#include "engine/ui/kit.h"
#include "uikit/text/string_extencion.h"

namespace Velmora {

void TuningLotView::SetName(const std::string& text) { name->SetText(text); }

// The four states below start here, so at most one of the price, bought, on and off marks shows at
// a time. Add also calls it, so a new row shows none until it is given a state.
void TuningLotView::Clear() {
  priceGroup->SetActive(false);
  bought->SetActive(false);
  on->SetActive(false);
  off->SetActive(false);
}

void TuningLotView::Bought() {
  Clear();
  bought->SetActive(true);
}

void TuningLotView::NotBought(PriceType priceType, int value) {
  Clear();
  price.icon->SetSprite(PriceTag::CurrencyIcon(priceType));
  price.text->SetText(StringExtencion::ToNumberString(value));
  priceGroup->SetActive(true);
}

void TuningLotView::On() {
  Clear();
  on->SetActive(true);
}

void TuningLotView::Off() {
  Clear();
  off->SetActive(true);
}

bool TuningLotView::Interactable() const { return button->IsInteractable(); }
void TuningLotView::SetInteractable(bool interactable) { button->SetInteractable(interactable); }

void TuningLotView::SetPicked(bool picked) {
  button->fadesWhenDisabled = !picked;
  button->SetSelected(picked);
}

TuningLotsView& TuningLotsView::Build(ui::Node parent) {
  const auto column = ui::Column(parent, "Lots").Gap(8).Grow().Hidden();
  auto& view = column.Add<TuningLotsView>();
  view._title = ui::Heading(column, "LotsTitle").Hidden();
  view._content = ui::Scroll(column, "LotsList").Gap(6).content;
  const auto info = ui::Note(column, "Info", "");
  view._infoText = info;
  view._info = ui::Around(info).Hidden();
  return view;
}

TuningLotView& TuningLotsView::Add(TuningType tuningType, int tuningId) {
  const auto button =
      ui::Tile(_content, "Lot" + std::to_string(_rows.size() + 1)).AsRow().Padding(16, 10).MinHeight(56);
  auto& row = button.Add<TuningLotView>();
  row.tuningType = tuningType;
  row.tuningId = tuningId;
  row.button = button;
  row.name = ui::Text(button, "Name").Bold().Grow();
  row.price = PriceTag::Make(button, "Price", ui::Theme::kTextSize);
  row.priceGroup = row.price.text->ParentElement();
  row.bought = ui::Icon(button, "check_circle").Tint(ui::Theme::kPositive).Named("Bought");
  row.on = ui::Icon(button, "toggle_on", 32).Tint(ui::Theme::kPositive).Named("On");
  row.off = ui::Icon(button, "toggle_off", 32).Muted().Named("Off");
  row.Clear();
  // The type and id are read from the row at the press, not copied here, so Clicked sends whatever
  // the fields hold by then.
  button->OnClick.Subscribe(this, [this, &row] { Clicked(row.tuningType, row.tuningId); });
  _rows.emplace_back(row);
  return row;
}

// Each row is switched off before Destroy, so it is out of sight whenever the removal takes
// effect. Emptying the list also makes Add number from Lot1 again.
void TuningLotsView::Clear() {
  for (const Ref<TuningLotView>& row : _rows) {
    if (!row) continue;
    row->GetObject().SetActive(false);
    Destroy(row->GetObject());
  }
  _rows.clear();
}

void TuningLotsView::SetInfo(const std::string& text) {
  _infoText->SetText(text);
  _info->SetActive(true);
}

void TuningLotsView::SetTitle(const std::string& text) {
  _title->SetText(text);
  _title->SetActive(true);
}

// SetTitle and SetInfo only turn their elements on, so both are switched off here; otherwise a
// list opened next without them would show the old texts.
void TuningLotsView::Hide() {
  _info->SetActive(false);
  _title->SetActive(false);
  Clear();
  Popup::Hide();
}

TuningBuyButton& TuningBuyButton::Build(ui::Node parent) {
  const auto row = ui::Row(parent, "BuyButton").Hidden();
  auto& view = row.Add<TuningBuyButton>();
  const auto buy = ui::PrimaryButton(row, "Buy", Term("Game/BUY"), "shopping_cart");
  view._buyPrice = PriceTag::Make(buy, "Price", ui::Theme::kTextSize);
  view._buy = buy;
  const auto notEnough = ui::SecondaryButton(row, "NotEnough", Term("Tuning/NotEnough"));
  view._notEnoughPrice = PriceTag::Make(notEnough, "Price", ui::Theme::kTextSize);
  view._notEnoughPrice.SetColor(ui::Theme::kNegative);
  view._notEnough = notEnough;
  view._switch = ui::PrimaryButton(row, "Switch", Term("Tuning/TurnOn"), "power_settings_new");
  return view;
}

// Needs _buy and _switch, which Build sets after adding this component, so it has to run later
// than those assignments.
void TuningBuyButton::OnWake() {
  _buy->OnClick.Subscribe(this, [this] { BuyRequested(); });
  _switch->OnClick.Subscribe(this, [this] { ToggleRequested(_toggle); });
}

void TuningBuyButton::SetActive(bool active) { GetObject().SetActive(active); }

void TuningBuyButton::UpdatePrice(PriceType priceType, int price) {
  _buyPrice.Set(priceType, price);
  _notEnoughPrice.Set(priceType, price);
}

// This, NotEnoughCurrency and Toggle each set all three buttons, so they can follow one another in
// any order. None of them shows the row itself, which Build leaves hidden; that takes
// SetActive(true).
void TuningBuyButton::EnoughCurrency(PriceType priceType, int price) {
  _buy->GetObject().SetActive(true);
  _notEnough->GetObject().SetActive(false);
  _switch->GetObject().SetActive(false);
  UpdatePrice(priceType, price);
}

void TuningBuyButton::NotEnoughCurrency(PriceType priceType, int price) {
  _buy->GetObject().SetActive(false);
  _notEnough->GetObject().SetActive(true);
  _switch->GetObject().SetActive(false);
  UpdatePrice(priceType, price);
}

// The argument is the state a press will ask for, not the present one: Toggle(true) labels the
// button with TurnOn, and a press then raises ToggleRequested(true).
void TuningBuyButton::Toggle(bool on) {
  _toggle = on;
  _buy->GetObject().SetActive(false);
  _notEnough->GetObject().SetActive(false);
  _switch->GetObject().SetActive(true);
  _switch->SetText(Term(on ? "Tuning/TurnOn" : "Tuning/TurnOff"));
}

bool TuningBuyButton::Interactable() const { return _buy->IsInteractable(); }
void TuningBuyButton::SetInteractable(bool interactable) { _buy->SetInteractable(interactable); }

TuningConfirmView& TuningConfirmView::Build(ui::Node parent) {
  const auto confirm =
      ui::Confirmation(parent, "TuningConfirm", Term("Tuning/ConfirmTitle"), {}, Term("Game/BUY"), "shopping_cart");
  auto& view = confirm.root.Add<TuningConfirmView>();
  view._background = confirm.root;
  // Relies on the panel being the root's first child. It is held apart from the root so that it
  // can go while the background stays.
  view._panel = confirm.root->GetObject().Children().front()->Require<ui::Element>();
  view._description = confirm.message;
  view._price = PriceTag::Make(confirm, "Price");
  view._priceRow = view._price.text->ParentElement();
  view._confirm = confirm.confirm;
  view._cancel = confirm.cancel;
  confirm.root.Hidden();
  return view;
}

void TuningConfirmView::Initialize() {
  _confirm->OnClick.Subscribe(this, [this] {
    // Only the panel goes, so IsOpen stays true and IsAsking turns false until HideBackground.
    // Hiding it before the event lets a handler of Confirmed ask again without the new question
    // being hidden afterwards.
    _panel->SetActive(false);
    Confirmed();
  });
  _cancel->OnClick.Subscribe(this, [this] { HideBackground(); });
}

void TuningConfirmView::Show(PriceType priceType, int price) {
  // ShowWithDescription may have left another button text and a description, and a confirmed
  // question leaves the panel hidden, so all three are set anew.
  _confirm->SetText(Term("Game/BUY"));
  _description->SetActive(false);
  _price.icon->SetSprite(PriceTag::CurrencyIcon(priceType));
  _price.text->SetText(std::to_string(price));
  _priceRow->SetActive(true);
  _panel->SetActive(true);
  Popup::Show();
}

void TuningConfirmView::ShowWithDescription(const std::string& description, const std::string& confirmButtonTerm) {
  _priceRow->SetActive(false);
  _description->SetText(description);
  _description->SetActive(true);
  _confirm->SetText(Term(confirmButtonTerm));
  _panel->SetActive(true);
  Popup::Show();
}

void TuningConfirmView::HideBackground() {
  // Puts back the panel a confirmation hid, so that a plain Show finds it visible next time.
  _panel->SetActive(true);
  Popup::Hide();
}

bool TuningConfirmView::IsOpen() const { return IsActive(); }
bool TuningConfirmView::IsAsking() const { return IsActive() && _panel->IsActive(); }

TuningBalanceView& TuningBalanceView::Build(ui::Node parent) {
  const auto row = ui::Row(parent, "Balance").Gap(16);
  auto& view = row.Add<TuningBalanceView>();
  view._money = ui::Price(row, "Money", ui::Currency::Money);
  view._diamonds = ui::Price(row, "Diamonds", ui::Currency::Diamonds);
  return view;
}

void TuningBalanceView::SetMoneys(int n) { _money->SetText(Format("{0:n0}", n)); }
void TuningBalanceView::SetDiamonds(int n) { _diamonds->SetText(Format("{0:n0}", n)); }

}  // namespace Velmora
