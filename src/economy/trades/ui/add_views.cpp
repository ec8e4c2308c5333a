/*
 * Lets the player page through what they own, one thing at a time, and offer it in a trade.
 * AddView keeps the index and the count: Show has the view build its list with SetItems and then
 * draws page 0 with ShowItem, and the arrows move the index and draw again. The listed kinds leave
 * out what already lies on the own side, while money and diamonds have a single page with a typed
 * amount. An accepted choice goes through AddView::Send to the TradesController, and the popup
 * closes.
 */
#include "economy/trades/ui/add_views.h"

#include <algorithm>
#include <limits>

#include "economy/pier/ui_pier.h"
#include "economy/trades/trades_controller.h"
#include "economy/trades/ui/trades_view.h"
#include "engine/core/format.h"
#include "engine/ui/label.h"
#include "engine/ui/literal.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "uikit/icons/icon_catalog.h"
#include "uikit/icons/item_icon.h"
#include "uikit/text/string_extencion.h"
#include "vehicles/car_controller.h"
#include "vehicles/catalogue/my_cars.h"

namespace Velmora::Trades::Ui {
namespace {

using Prize::ItemType;

// The look that every account has, and a role's: neither changes hands.
constexpr int kUntradableSkins[] = {0, 7};

void Allow(const Ref<ui::Button>& button, const Ref<ui::Element>& group, bool allowed) {
  button->SetInteractable(allowed);
  group->SetOpacity(allowed ? 1 : TradesView::kFadedAlpha);
}

// The ids of what is already on the own side of the table.
std::vector<int> Offered(const TradesView& trades, ItemType type) {
  std::vector<int> ids;
  for (const auto& item : trades.Controller().GetAddedItems(type)) ids.push_back(item->ItemId);
  return ids;
}

bool Contains(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

ui::Sprite Icon(const TradesView& trades, ItemType type, int id) {
  return trades.Icons() ? trades.Icons()->GetIconItem(type, id) : ui::Sprite();
}

// A whole number as typed, an optional minus and digits, held within 64 bits; nothing for any other text.
std::optional<int64_t> ParseSaturated(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  // A minus sign alone ends up here too, and counts as no number.
  if (text.empty()) return std::nullopt;
  int64_t value = 0;
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const int digit = c - '0';
    // The test comes before the multiplication, so the signed value never overflows. From
    // 922337203685477580, a digit 7 gives exactly kMax, while an 8 fails the test and is held at
    // kMax, where further digits keep it.
    value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
  }
  return negative ? -value : value;
}

}  // namespace

// The names stand at their type's numeric value, so their order must follow the enum; a value past
// the end gives "Item". They also become part of the term keys in AddListedView::ShowItem, so a
// changed name changes the key.
const char* ItemTypeName(ItemType type) {
  static constexpr const char* kNames[] = {"Moneys",    "Diamonds", "Hat",       "Skin", "Car",    "Item",
                                           "HuntItems", "NoAds",    "VipStatus", "Boat", "CarBody"};
  const auto index = static_cast<size_t>(type);
  return index < std::size(kNames) ? kNames[index] : "Item";
}

// ---- The base ----

void AddView::Initialize() {
  _nextButton->OnClick.Subscribe(this, &AddView::Next);
  _previousButton->OnClick.Subscribe(this, &AddView::Previous);
  _addButton->OnClick.Subscribe(this, [this] { Add(); });
  _cancelButton->OnClick.Subscribe(this, [this] { Back(); });
  _closeButton->OnClick.Subscribe(this, [this] { Back(); });
}

void AddView::Show() {
  // Built anew at each opening, since the offered items may have changed; it also sets the count
  // that the arrows need below.
  SetItems();
  _index = 0;
  Popup::Show();
  Allow(_nextButton, _nextGroup, _count > 1);
  Allow(_previousButton, _previousGroup, false);
  ShowItem();
}

void AddView::SetCount(int count) { _count = std::max(count, 0); }

void AddView::Next() {
  if (IsBusy()) return;
  // The inner max keeps the index at 0 for an empty list, where _count - 1 would be -1. With three
  // items, the step from 1 to 2 turns the next arrow off.
  _index = std::min(_index + 1, std::max(_count - 1, 0));
  Allow(_nextButton, _nextGroup, _index < _count - 1);
  Allow(_previousButton, _previousGroup, true);
  ShowItem();
}

void AddView::Previous() {
  if (IsBusy()) return;
  _index = std::max(_index - 1, 0);
  Allow(_previousButton, _previousGroup, _index >= 1);
  Allow(_nextButton, _nextGroup, true);
  ShowItem();
}

// The base has nothing to offer and just closes; the views for each kind send their item first.
void AddView::Add() { Back(); }

// Closes without waiting for the answer. The item reaches the table only when the server's message
// is applied by SetAddedItem.
void AddView::Send(ItemType type, int value) {
  _tradesView->Controller().AddItem(type, value);
  _tradesView->ShowLoading(true);
  Back();
}

// ---- Money and diamonds ----

void AddCurrencyView::Initialize() {
  AddView::Initialize();
  _field->OnChanged.Subscribe(this, &AddCurrencyView::Changed);
  // Enter in the field offers the amount, as the add button does.
  _field->OnSubmit.Subscribe(this, [this](const std::string&) { Add(); });
}

int AddCurrencyView::Limit() const {
  const TradePartner& partner = _tradesView->Partner();
  // A negative limit counts as 0, which makes the kind unavailable and keeps the bounds of the
  // clamp in Changed in order, as std::clamp requires.
  return std::max(_type == ItemType::Moneys ? partner.moneyLimit : partner.diamondsLimit, 0);
}

bool AddCurrencyView::Available() const { return Limit() > 0; }

// One page, so both arrows stay off.
void AddCurrencyView::SetItems() { SetCount(1); }

void AddCurrencyView::ShowItem() {
  _limitText->SetText(StringExtencion::ToNumberString(Limit()));
  _amount = 0;
  _field->SetTextSilently("");
}

// A typed amount is held within 0 and the limit, and written back so; an emptied field offers nothing.
void AddCurrencyView::Changed(const std::string& text) {
  if (text.empty()) {
    _amount = 0;
    return;
  }
  const std::optional<int64_t> typed = ParseSaturated(text);
  if (!typed) return;
  // Clamped as 64 bits before narrowing, so a huge number cannot wrap into a small int. With a
  // limit of 5000, "9000" becomes 5000 and "-5" becomes 0.
  const int clamped = static_cast<int>(std::clamp<int64_t>(*typed, 0, Limit()));
  _amount = clamped;
  // Compared as text, so "007" is rewritten as "7" although the amount is the same.
  if (std::to_string(clamped) != text) _field->SetTextSilently(std::to_string(clamped));
}

void AddCurrencyView::Add() {
  // An empty field or a zero closes the popup without a request.
  if (_amount <= 0) return Back();
  Send(_type, _amount);
}

// ---- The listed kinds ----

void AddListedView::SetIds(std::vector<int> ids) {
  _ids = std::move(ids);
  SetCount(static_cast<int>(_ids.size()));
}

void AddListedView::ShowItem() {
  const bool has = _index >= 0 && _index < std::ssize(_ids);
  // Counted from 1 for the player: index 0 of four shows "1 / 4". An empty list shows no counter
  // and cannot be added from.
  _counter->SetText(has ? Format("{0} / {1}", _index + 1, _ids.size()) : std::string());
  _addButton->SetInteractable(has);
  if (!has) return;
  const int id = _ids[_index];
  _itemIcon->SetIcon(Type(), id, {}, Icon(*_tradesView, Type(), id));
  const Ref<Player>& player = _tradesView->_player;
  // Boats take their names from the vehicle specs, where they are found by the same id. Other
  // kinds, and boats without a spec, show the name of their kind, such as the term
  // "Trades/ItemType/Hat".
  if ((Type() == ItemType::Boat) && player->carController && player->carController->HasCar(id)) {
    _name->SetText(Literal(player->carController->GetCarSpec(id).Name));
  } else {
    _name->SetText(Term(Format("Trades/ItemType/{0}", ItemTypeName(Type()))));
  }
}

// ---- Cars ----

void AddCarView::SetItems() {
  const std::vector<int> offered = Offered(*_tradesView, ItemType::Car);
  std::vector<int> ids;
  _garageSlots.clear();
  _tunings.clear();
  const std::vector<MyCars>& garage = _tradesView->_player->playerUI->myCars;
  for (int slot = 0; slot < std::ssize(garage); ++slot) {
    const MyCars& car = garage[slot];
    // Offered cars are matched by model id, so one on the table hides every garage car of that
    // model.
    if (car.id == MyCars::kNoCar || car.Status != MyCars::StatusType::Available || Contains(offered, car.id)) continue;
    // Skipped slots make page and garage slot differ: with cars in slots 0 and 2 only, page 1 maps
    // to slot 2. _tunings is filled in the same order as ids, so one index serves both.
    _garageSlots[static_cast<int>(ids.size())] = slot;
    ids.push_back(car.id);
    _tunings.push_back(car.TuningData);
  }
  SetIds(std::move(ids));
}

void AddCarView::Show() {
  // Runs before the base, whose Show draws the first page and so may already call the spawn hook.
  if (_preview.show) _preview.show();
  AddView::Show();
}

void AddCarView::Hide() {
  // Asked before the base hides the popup, so that hiding one that is not open leaves the preview
  // alone.
  if (_preview.hide && IsActive()) _preview.hide();
  AddView::Hide();
}

void AddCarView::ShowItem() {
  const bool has = _index >= 0 && _index < std::ssize(_ids);
  _counter->SetText(has ? Format("{0} / {1}", _index + 1, _ids.size()) : std::string());
  _addButton->SetInteractable(has);
  if (!has) return;
  const int id = _ids[_index];
  const Ref<Player>& player = _tradesView->_player;
  _name->SetText(player->carController && player->carController->HasCar(id)
                     ? Literal(player->carController->GetCarSpec(id).Name)
                     : std::string());
  // With a spawn hook the car itself is shown, with its tuning; otherwise the icon takes its
  // place.
  if (_preview.spawn) {
    _preview.spawn(id, _tunings[_index]);
  } else {
    _itemIcon->SetIcon(ItemType::Car, id, _tunings[_index], Icon(*_tradesView, ItemType::Car, id));
  }
}

void AddCarView::Add() {
  // The request for a car names its garage slot, not its model id. An empty list has no entry for
  // page 0, so it just closes.
  const auto slot = _garageSlots.find(_index);
  if (slot == _garageSlots.end()) return Back();
  Send(ItemType::Car, slot->second);
}

// ---- Boats ----

void AddBoatView::Initialize() {
  AddListedView::Initialize();
  // The server can replace the owned boats while this view is open, so the list is rebuilt then as
  // well.
  if (_pier) _pier->OnBoatsUpdated.Subscribe(this, &AddBoatView::SetItems);
}

void AddBoatView::SetItems() {
  if (!_pier) return SetIds({});
  const std::vector<int> offered = Offered(*_tradesView, ItemType::Boat);
  const Player& player = *_tradesView->_player;
  // The boat the player is using is not offered; car_id holds vehicles of both sorts, so it can be
  // compared with boat ids.
  const int inUse = player.IsCar() ? player.car_id : MyCars::kNoCar;
  std::vector<int> ids;
  for (const int boat : _pier->Boats()) {
    if (boat != inUse && !Contains(offered, boat)) ids.push_back(boat);
  }
  SetIds(std::move(ids));
}

void AddBoatView::Add() {
  // Checked again because the list may have become shorter since the page was drawn.
  if (_index < 0 || _index >= std::ssize(_ids)) return Back();
  Send(ItemType::Boat, _ids[_index]);
}

// ---- Skins and hats ----

void AddSkinView::SetItems() {
  // A copy, so the erasures below leave the player's own list of bought skins whole.
  std::vector<int> skins = _tradesView->_player->network->skinsPlayerBuyed;
  for (const int untradable : kUntradableSkins) {
    const auto found = std::ranges::find(skins, untradable);
    if (found != skins.end()) skins.erase(found);
  }
  const std::vector<int> offered = Offered(*_tradesView, ItemType::Skin);
  std::erase_if(skins, [&](int skin) { return Contains(offered, skin); });
  SetIds(std::move(skins));
}

void AddSkinView::Add() {
  // The index is 0 even for an empty list, so it has to be checked before use.
  if (_index < 0 || _index >= std::ssize(_ids)) return Back();
  Send(ItemType::Skin, _ids[_index]);
}

void AddHatView::SetItems() {
  const std::vector<int> offered = Offered(*_tradesView, ItemType::Hat);
  std::vector<int> hats;
  for (const HatType hat : _tradesView->_player->network->HatsAvailable) {
    // The enum's number serves as the id, both against the offered items and in the request that
    // Add sends.
    const int id = static_cast<int>(hat);
    if (!Contains(offered, id)) hats.push_back(id);
  }
  SetIds(std::move(hats));
}

void AddHatView::Add() {
  if (_index < 0 || _index >= std::ssize(_ids)) return Back();
  Send(ItemType::Hat, _ids[_index]);
}

}  // namespace Velmora::Trades::Ui
