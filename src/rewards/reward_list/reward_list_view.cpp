/*
 * Builds and drives the reward window, its rows, the sell confirmation and the counter on the
 * button that opens the window. The data stays in the player's RewardListController, whose
 * OnItemsUpdate makes the window rebuild its rows and the counter reread its number. A take goes
 * from the row's event straight to the controller, while a sale passes through the confirmation
 * first. Build comes before Initialize, and Initialize needs the player's controller to exist,
 * because it subscribes without a check.
 */
#include "rewards/reward_list/reward_list_view.h"

#include <algorithm>

#include "economy/vip/vip_controller.h"
#include "engine/core/format.h"
#include "engine/ui/kit.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "rewards/reward_list/reward_list_controller.h"
#include "tuning/ui/tuning_tabs.h"
#include "uikit/icons/item_icon.h"
#include "uikit/text/text_convector.h"
#include "vehicles/car_controller.h"

namespace Velmora::RewardList {
namespace {

constexpr float kIconWidth = 120;
constexpr float kIconHeight = 72;
constexpr float kListHeight = 420;

// Gives the last part of a term key, so Car leads to Trades/ItemType/Car. The names are indexed by
// the kind's number, so their order must follow Prize::ItemType; a number past the end reads as
// Item.
const char* ItemTypeName(Prize::ItemType itemType) {
  static constexpr const char* kNames[] = {"Moneys",    "Diamonds", "Hat",       "Skin", "Car",    "Item",
                                           "HuntItems", "NoAds",    "VipStatus", "Boat", "CarBody"};
  const auto index = static_cast<size_t>(itemType);
  return index < std::size(kNames) ? kNames[index] : "Item";
}

// A button in a group whose alpha shows whether the server allows it now.
void Allow(const Ref<ui::Button>& button, const Ref<ui::Element>& group, bool allowed) {
  button->SetInteractable(allowed);
  group->SetOpacity(allowed ? 1 : ItemElement::kFadedAlpha);
}

// Returns the element around the badge, because a row switches the whole marker on and off and not
// just its text.
Ref<ui::Element> Marker(ui::Node parent, std::string name, const char* term, Color color) {
  return ui::Around(ui::Badge(parent, std::move(name), Term(term), color));
}

// Makes the hidden row that RewardListView::Build gives the list as its element prefab. Every
// marker and button that a kind may need is created here, and SetDescription chooses among them
// for each reward.
ItemElement& BuildRow(ui::Node parent, Player& player) {
  const auto card = ui::Card(parent).Named("Reward").Hidden();
  auto& row = card.Add<ItemElement>();
  row._player = player;
  const auto line = ui::Row(card, "Line").Gap(12);
  row._itemIcon = ItemIcon::Build(line, kIconWidth, kIconHeight);
  const auto texts = ui::Column(line, "Texts").Gap(4).Grow();
  row._title = ui::Text(texts, "Title").Bold().Ellipsis();
  const auto markers = ui::Row(texts, "Markers").Gap(6);
  row._canTake = Marker(markers, "CanTake", "RewardList/CanTake", ui::Theme::kPositive);
  row._canActivated = Marker(markers, "CanActivate", "RewardList/CanActivate", ui::Theme::kPositive);
  row._alreadyInInventory = Marker(markers, "AlreadyOwned", "RewardList/AlreadyOwned", ui::Theme::kWarning);
  row._vipHigherActive = Marker(markers, "VipHigher", "RewardList/VipHigherActive", ui::Theme::kWarning);
  row._noSpaceInGarage = Marker(markers, "NoSpace", "RewardList/NoSpaceInGarage", ui::Theme::kWarning);
  row._bodyInstallHint = ui::Caption(texts, "BodyHint", Term("RewardList/BodyInstallHint")).Muted();
  const auto buttons = ui::Column(line, "Buttons").Gap(6);
  // Each button has a stack of its own, so that Allow can fade it and SetDescription can remove it
  // without touching its neighbours.
  const auto sell = ui::Stack(buttons, "Sell");
  row._sellCanvasGroup = sell;
  row._sellButton = ui::SecondaryButton(sell, "SellButton", Term("RewardList/Sell"), "sell");
  const auto take = ui::Stack(buttons, "Take");
  row._takeCanvasGroup = take;
  row._takeButton = ui::PrimaryButton(take, "TakeButton", Term("RewardList/Take"), "redeem");
  const auto activate = ui::Stack(buttons, "Activate");
  row._activateCanvasGroup = activate;
  row._activateButton = ui::PrimaryButton(activate, "ActivateButton", Term("RewardList/Activate"), "bolt");
  return row;
}

ConfirmSellView& BuildConfirmation(Player& player) {
  const auto window = ui::Window(player.playerUI->hud.windows, "ConfirmSellReward", Term("RewardList/SellTitle"), 460);
  auto& view = window.root.Hidden().Add<ConfirmSellView>();
  view._player = player;
  // Without the close button the ways out built here are Cancel and Sell, and both clear the held
  // reward before going back.
  window.close.Hidden();
  const auto body = ui::Column(window, "Reward").Gap(8).Center();
  view._itemIcon = ItemIcon::Build(body, kIconWidth, kIconHeight);
  ui::Text(body, "Question", Term("RewardList/SellQuestion")).Center();
  view._price = ui::Price(body, "Price", ui::Currency::Money);
  view._cancelButton = ui::SecondaryButton(window.footer, "Cancel", Term("Common/Cancel"));
  ui::Spacer(window.footer);
  view._sellButton = ui::PrimaryButton(window.footer, "Sell", Term("RewardList/Sell"), "sell");
  return view;
}

}  // namespace

// ---- A row ----

void ItemElement::OnWake() {
  _takeButton->OnClick.Subscribe(this, [this] { OnTake(*this); });
  // Activate raises the same event as Take, since a VIP reward is claimed by the same request
  // under another label. SetDescription shows one of the two buttons and hides the other.
  _activateButton->OnClick.Subscribe(this, [this] { OnTake(*this); });
  _sellButton->OnClick.Subscribe(this, [this] { OnSell(*this); });
}

void ItemElement::SetInfo(std::shared_ptr<ScrollList::Model> model) {
  // The base class gets the model first, because GetModel on the next line reads it back. That
  // result is used without a check, so the model must be an Item.
  ScrollElementView::SetInfo(model);
  const Item& item = *GetModel<Item>();
  // Set before SetDescription, which replaces this general title for VIP and for a body whose name
  // is known.
  _title->SetText(Term(Format("Trades/ItemType/{0}", ItemTypeName(item.ItemType))));
  SetDescription(item);
  _itemIcon->SetIcon(item.ItemType, item.ItemId, item.TuningData, item.Icon);
}

// The lines before the switch set the state of a plain reward and the cases then correct it, so
// the order matters: VipStatus turns off the sell and take groups that were turned on just above.
void ItemElement::SetDescription(const Item& item) {
  using enum Prize::ItemType;
  _bodyInstallHint->SetActive(item.ItemType == CarBody);
  _canTake->SetActive(item.CanTake);
  Allow(_takeButton, _takeCanvasGroup, item.CanTake);
  Allow(_sellButton, _sellCanvasGroup, item.CanSell);
  _canActivated->SetActive(false);
  _vipHigherActive->SetActive(false);
  _sellCanvasGroup->SetActive(true);
  _takeCanvasGroup->SetActive(true);
  _activateCanvasGroup->SetActive(false);
  switch (item.ItemType) {
    case Hat:
    case Skin:
      // The reward says only that it cannot be taken, not why, so the reason shown follows from
      // the kind: a hat or skin is already owned, a car or boat lacks garage space.
      _alreadyInInventory->SetActive(!item.CanTake);
      _noSpaceInGarage->SetActive(false);
      break;
    case Car:
    case Boat:
      _noSpaceInGarage->SetActive(!item.CanTake);
      _alreadyInInventory->SetActive(false);
      break;
    case VipStatus: {
      _sellCanvasGroup->SetActive(false);
      _takeCanvasGroup->SetActive(false);
      _activateCanvasGroup->SetActive(true);
      // CanTake governs this button as well; there is no separate flag for activating.
      Allow(_activateButton, _activateCanvasGroup, item.CanTake);
      _canActivated->SetActive(item.CanTake);
      _canTake->SetActive(false);
      _alreadyInInventory->SetActive(false);
      const Vip::VipType current =
          _player && _player->VipController ? _player->VipController->Type : Vip::VipType::Basic;
      // Both conditions are needed: a reward of level 1 against a current level of 2 shows the
      // marker only if the server also refuses it, and an equal level never shows it.
      _vipHigherActive->SetActive(item.ItemId < static_cast<int>(current) && !item.CanTake);
      _title->SetText(Translate(Format("Trades/ItemType/{0}", ItemTypeName(item.ItemType))) + " (" +
                      TextConvector::DeclinationOfDays(item.Value) + ")");
      break;
    }
    case CarBody: {
      std::string name;
      if (_player && _player->carController && _player->carController->HasCar(item.ItemId)) {
        name = _player->carController->GetBodyName(item.ItemId, item.Value);
      }
      // If the car is unknown or the body has no name, the general title from SetInfo stays.
      if (!name.empty()) _title->SetText(TuningLocalization::GetCollectibleName(name));
      // A body shows the install hint in place of the markers; its take button still follows
      // CanTake.
      _canTake->SetActive(false);
      _noSpaceInGarage->SetActive(false);
      _alreadyInInventory->SetActive(false);
      break;
    }
    default: break;
  }
}

void ItemElement::HideMarkers() {
  for (const Ref<ui::Element>& marker :
       {_canTake, _canActivated, _alreadyInInventory, _vipHigherActive, _noSpaceInGarage, _bodyInstallHint}) {
    marker->SetActive(false);
  }
}

void ItemElement::Release() {
  // RewardListView::SetItems subscribes to every row that it adds, so handlers left on a released
  // row could pile up if the row were used again.
  OnSell.Clear();
  OnTake.Clear();
  // SetDescription leaves the owned and garage markers alone for kinds without a case of their
  // own, so without this they could carry over from the row's last reward.
  HideMarkers();
  ScrollElementView::Release();
}

// ---- The sell confirmation ----

void ConfirmSellView::Initialize() {
  _sellButton->OnClick.Subscribe(this, [this] {
    if (_currentItem && _player && _player->RewardListController) {
      _player->RewardListController->SellReward(*_currentItem);
    }
    // Cleared once the request is out, so a second press finds no reward and sends nothing.
    _currentItem.reset();
    Back();
  });
  _cancelButton->OnClick.Subscribe(this, [this] {
    _currentItem.reset();
    Back();
  });
}

void ConfirmSellView::SetItem(std::shared_ptr<Item> item) {
  // Shared ownership keeps the reward readable while the question is open, even if a new list
  // replaces the controller's in the meantime. The item must not be null, which SellItem checks
  // before it calls.
  _currentItem = std::move(item);
  _price->SetText(std::to_string(_currentItem->SellPrice));
  _itemIcon->SetIcon(_currentItem->ItemType, _currentItem->ItemId, _currentItem->TuningData, _currentItem->Icon);
}

// ---- The list ----

RewardListView& RewardListView::Build(Player& player) {
  PlayerUI& playerUI = *player.playerUI;
  const auto window = ui::Window(playerUI.hud.windows, "RewardList", Term("RewardList/Title"), 720);
  auto& view = window.root.Hidden().Add<RewardListView>();
  view._player = player;
  view._closeButton = window.close;
  const ui::Scrolled scroll = ui::Scroll(window, "List").Gap(8);
  scroll.view.MaxHeight(kListHeight);
  auto& list = scroll.view.Add<ScrollList>();
  list._parent = scroll.content;
  // The row is built once here, and SetItems later asks the list for one element per reward.
  list._elementPrefab = BuildRow(scroll, player);
  view._scrollList = list;
  view._listArea = scroll.view;
  view._empty = ui::EmptyState(window, "redeem", Term("RewardList/Empty"));
  view._confirmSellView = BuildConfirmation(player);
  playerUI.AddScreen(view);
  playerUI.AddScreen(*view._confirmSellView);

  const auto open = ui::HudButton(playerUI.hud.menu, "RewardListButton", "redeem");
  view._openButton = open;
  const auto count = ui::Badge(open, "Counter", {}, ui::Theme::kNegative);
  // The counter sits on the element around the badge, so that hiding its own object hides the
  // badge with it.
  auto& counter = ui::Around(count).At(ui::Anchor::kTopRight, {6, 6}).Add<RewardCounter>();
  counter._player = player;
  counter._text = count;
  return view;
}

// For use only while the player and its controller exist. OnDestroy checks both for itself instead
// of calling this.
RewardListController& RewardListView::Controller() const { return *_player->RewardListController; }

void RewardListView::Initialize() {
  _confirmSellView->Initialize();
  _scrollList->Initialize();
  _closeButton->OnClick.Subscribe(this, [this] { Hide(); });
  _openButton->OnClick.Subscribe(this, [this] { Show(); });
  Controller().OnItemsUpdate.Subscribe(this, &RewardListView::SetItems);
  // Titles joined from translated text are plain strings in one language, so the rows are rebuilt
  // when it changes. A closed window can wait, because Show rebuilds them anyway.
  Terms::OnLanguageChanged().Subscribe(this, [this] {
    if (IsActive()) SetItems();
  });
}

void RewardListView::OnDestroy() {
  if (_player && _player->RewardListController) _player->RewardListController->OnItemsUpdate.Unsubscribe(this);
}

void RewardListView::Show() {
  // Shows the copy already held, so the window need not wait for the server. The list requested
  // next arrives through OnItemsUpdate and rebuilds the rows again.
  SetItems();
  Controller().GetInfo();
  Popup::Show();
}

void RewardListView::SetItems() {
  _scrollList->ClearAll();
  // A copy of the pointers, so sorting leaves the controller's order as the server sent it, and
  // the rewards stay alive through the loop.
  std::vector<std::shared_ptr<Item>> items = Controller().Items;
  // Ordered by rising id; being stable, the sort keeps rewards with equal ids in the order
  // received.
  std::ranges::stable_sort(items, {}, &Item::Id);
  for (const std::shared_ptr<Item>& item : items) {
    auto* row = _scrollList->AddElement<ItemElement>(item);
    // A null row is passed over, and the rewards after it are still added.
    if (!row) continue;
    row->GetObject().SetName(Format("Reward{0}", item->Id));
    row->OnTake.Subscribe(this, [this](ItemElement& element) {
      // The reward is read from the row at the press, not captured when the row was made, so the
      // request matches what the row holds then.
      if (const Item* taken = element.GetModel<Item>()) Controller().TakeReward(*taken);
    });
    row->OnSell.Subscribe(this, &RewardListView::SellItem);
  }
  _empty->SetActive(items.empty());
  _listArea->SetActive(!items.empty());
}

void RewardListView::SellItem(ItemElement& row) {
  // The static cast holds because SetItems gives these rows nothing but Item models. It shares
  // ownership, so the confirmation can keep the reward after the row lets go of it.
  auto item = std::static_pointer_cast<Item>(row.CurrentModel);
  if (!item) return;
  _confirmSellView->SetItem(std::move(item));
  _confirmSellView->Show(*this);
}

// ---- The badge ----

void RewardCounter::OnWake() {
  if (_player && _player->RewardListController) {
    _player->RewardListController->OnItemsUpdate.Subscribe(this, &RewardCounter::SetCount);
  }
  // The event reports only later changes, so the first state is set by hand; with no rewards that
  // hides the badge from the start.
  SetCount();
}

void RewardCounter::OnDestroy() {
  if (_player && _player->RewardListController) _player->RewardListController->OnItemsUpdate.Unsubscribe(this);
}

void RewardCounter::SetCount() {
  // Reads the count of the last list received and not the size of Items: after one of 3 rewards is
  // taken, the badge shows 3 until the server's next list.
  const int count = _player && _player->RewardListController ? _player->RewardListController->ItemsCount : 0;
  // At 0 the old text may stay, because the next line hides the badge.
  if (count > 0) _text->SetText(std::to_string(count));
  GetObject().SetActive(count > 0);
}

}  // namespace Velmora::RewardList
