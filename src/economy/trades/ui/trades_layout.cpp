// The trade's windows, in the HUD's windows: the table, and over it the wait, the choice of a kind, the six add
// screens and the success.

#include "economy/trades/trades_controller.h"
#include "economy/trades/ui/add_views.h"
#include "economy/trades/ui/items/item_view.h"
#include "economy/trades/ui/trades_view.h"
#include "engine/ui/kit.h"
#include "engine/ui/widgets/slider.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "uikit/icons/item_icon.h"

namespace Velmora::Trades::Ui {
namespace {

// The two gaps of 20 and the divider of 2 in the Sides row leave at most 1018, or 509 a side when
// shared evenly. Three slots of 132 with two gaps of 8 take 412, while four would need 552.
constexpr float kTableWidth = 1060;
constexpr float kSlotWidth = 132;
constexpr float kSlotHeight = 100;
constexpr float kIconWidth = 96;
constexpr float kIconHeight = 44;
constexpr float kAddWidth = 600;
constexpr float kCarWidth = 1000;  // room for the garage's stage and the car's figures
constexpr float kBigIconWidth = 260;
constexpr float kBigIconHeight = 150;

// The prefab of a filled slot, hidden, which the pool copies.
items::ItemView& BuildItemView(ui::Node parent) {
  // A copy stays hidden until TradesView::AddItem has filled it and sets it active, so an empty
  // card is not seen.
  const auto tile = ui::Tile(parent, "TradeItem").Cover().Padding(6).Gap(2).Hidden();
  auto& view = tile.Add<items::ItemView>();
  // The same tile is both the button and the outline, so the border that marks the selection
  // belongs to the very element that is pressed.
  view._button = tile;
  view._outline = tile;
  view._itemIcon = ItemIcon::Build(tile, kIconWidth, kIconHeight);
  view._title = ui::Caption(tile, "Title").Bold().Center().Ellipsis();
  view._value = ui::Caption(tile, "Value").Center().Ellipsis();
  view._bottom = ui::Shape(tile, "Bottom", ui::Theme::kLine).Height(4).Radius(2);
  // SetSelected picks between these pairs, so both colours of each part have to be set on the
  // prefab before the pool copies it.
  view._outlineBaseColor = ui::Theme::kLine;
  view._outlineSelectedColor = ui::Theme::kAccent;
  view._bottomBaseColor = ui::Theme::kLine;
  view._bottomSelectedColor = ui::Theme::kAccent;
  view._titleBaseColor = ui::Theme::kInk;
  view._titleSelectedColor = ui::Theme::kAccent;
  // Selection changes the border's colour and leaves this width alone, so a card keeps its
  // measurements when it is selected.
  tile->borderWidth = 2;
  return view;
}

items::ItemsPanel& BuildPanel(ui::Node parent, const char* name) {
  const auto grid = ui::Grid(parent, name, kSlotWidth).Gap(8);
  auto& panel = grid.Add<items::ItemsPanel>();
  // The number of anchors is the panel's capacity: IsFull compares against it, and AddItem
  // releases a view whose slot lies beyond it. Their order matters too, as an item's SlotIndex is
  // used directly as the index here. AddItem sizes the panel's views again from the anchors, so
  // they may be added after the component.
  for (int slot = 0; slot < kSlots; ++slot) {
    panel._slots.push_back(ui::Inset(grid, "Slot" + std::to_string(slot)).Size(kSlotWidth, kSlotHeight).Radius(12));
  }
  return panel;
}

// A button in a stack whose opacity shows whether it can be pressed.
Ref<ui::Button> Grouped(ui::Node parent, const char* name, Ref<ui::Element>& group,
                        const std::function<Ref<ui::Button>(ui::Node)>& make) {
  // The stack is handed back through the group parameter and the button is placed inside it. The
  // two are kept apart because the table fades or hides the group, while the button itself is
  // switched on and off. "Add" gives a stack named "AddGroup".
  const auto stack = ui::Stack(parent, std::string(name) + "Group");
  group = stack;
  return make(stack);
}

// The close button and the cancel button both lead to WaitingView::Cancel. The text stays empty
// here, since it names the partner and is set at each Show.
WaitingView& BuildWaiting(ui::Node windows) {
  const ui::WindowParts window = ui::Window(windows, "TradeWaiting", Term("Trades/Waiting"), 520);
  auto& view = window.root.Hidden().Add<WaitingView>();
  view._closeButton = window.close;
  const auto body = ui::Column(window, "Body").Gap(12).Center();
  ui::Icon(body, "hourglass_top", 48).Tint(ui::Theme::kAccent);
  view._text = ui::Text(body, "Text").Center();
  ui::Spacer(window.footer);
  view._cancelButton = ui::SecondaryButton(window.footer, "Cancel", Term("Trades/CancelRequest"), "close");
  return view;
}

// This window has no link to the table. It is shown once the table has been closed, so its two
// buttons merely hide it.
SuccessView& BuildSuccess(ui::Node windows) {
  const ui::WindowParts window = ui::Window(windows, "TradeSuccess", Term("Trades/Success"), 520);
  auto& view = window.root.Hidden().Add<SuccessView>();
  view._closeButton = window.close;
  const auto body = ui::Column(window, "Body").Gap(12).Center();
  ui::Icon(body, ui::Sprite::Icon("check_circle", ui::Theme::kPositive), 56);
  view._text = ui::Text(body, "Text").Center();
  ui::Spacer(window.footer);
  view._okButton = ui::PrimaryButton(window.footer, "Ok", Term("Common/OK"));
  return view;
}

// The frame of an add screen: the item in the middle, paged by the arrows beside it, and cancel and add below.
template <class View>
View& BuildAdd(ui::Node windows, const char* name, const char* kind, ui::Node& middle, float width = kAddWidth) {
  // The kind becomes part of the title's term, "Trades/Add/Car" for instance, so it must be
  // spelled as the terms spell it.
  const ui::WindowParts window = ui::Window(windows, name, Term(std::string("Trades/Add/") + kind), width);
  auto& view = window.root.Hidden().template Add<View>();
  view._closeButton = window.close;
  const auto row = ui::Row(window, "Pages").Gap(12);
  view._previousButton = Grouped(row, "Previous", view._previousGroup,
                                 [](ui::Node group) { return ui::IconButton(group, "Previous", "chevron_left"); });
  // Child order gives the row its order, so this column has to be created between the two arrow
  // groups. It is also passed out through the middle parameter, for the caller to fill with what
  // its kind shows.
  middle = ui::Column(row, "Item").Gap(8).Center().Grow();
  view._nextButton = Grouped(row, "Next", view._nextGroup,
                             [](ui::Node group) { return ui::IconButton(group, "Next", "chevron_right"); });
  view._counter = ui::Caption(window, "Counter").Center().Muted();
  view._cancelButton = ui::SecondaryButton(window.footer, "Cancel", Term("Common/Cancel"));
  ui::Spacer(window.footer);
  view._addButton = ui::PrimaryButton(window.footer, "Add", Term("Trades/Add"), "add");
  return view;
}

template <class View>
View& BuildCurrency(ui::Node windows, const char* name, const char* kind, ui::Currency currency) {
  // Just a starting value: BuildAdd replaces it with the item column before anything is placed in
  // it.
  ui::Node middle = windows;
  View& view = BuildAdd<View>(windows, name, kind, middle);
  // An amount has no pages to turn. The arrows and the counter come with the shared frame and are
  // switched off rather than left out, so the references that AddView holds are still set.
  view._previousGroup->SetActive(false);
  view._nextGroup->SetActive(false);
  view._counter->SetActive(false);
  ui::Icon(middle, ui::CurrencySprite(currency), 56);
  view._field = ui::NumberField(middle, "Amount", Term("Trades/Amount"), 10).Width(260);
  const auto limit = ui::Row(middle, "Limit").Gap(6);
  ui::Caption(limit, "UpTo", Term("Trades/UpTo")).Muted();
  view._limitText = ui::Caption(limit, "LimitValue").Bold();
  return view;
}

template <class View>
View& BuildListed(ui::Node windows, const char* name, const char* kind, float width = kAddWidth) {
  ui::Node middle = windows;
  // The fields set below belong to AddListedView, so View has to derive from it. The width is
  // passed on because the car screen needs more room than the default.
  View& view = BuildAdd<View>(windows, name, kind, middle, width);
  view._itemIcon = ItemIcon::Build(middle, kBigIconWidth, kBigIconHeight);
  view._name = ui::Heading(middle, "Name").Center().Ellipsis();
  view._middle = middle;
  return view;
}

SelectionView& BuildSelection(ui::Node windows) {
  const ui::WindowParts window = ui::Window(windows, "TradeSelection", Term("Trades/Choose"), 720);
  auto& view = window.root.Hidden().Add<SelectionView>();
  view._closeButton = window.close;
  const auto grid = ui::Grid(window, "Kinds", 200).Gap(12);
  // Each name serves three times: for the tile, for its group with "Group" appended, and for the
  // term, as in "Trades/ItemType/Hat". Renaming an entry therefore also changes the term that is
  // looked up.
  const struct {
    const char* name;
    ui::Sprite icon;
  } kKinds[] = {
      {"Moneys", ui::CurrencySprite(ui::Currency::Money)},
      {"Diamonds", ui::CurrencySprite(ui::Currency::Diamonds)},
      {"Car", "directions_car"},
      {"Boat", "directions_boat"},
      {"Skin", "person"},
      {"Hat", "checkroom"},
  };
  // The groups and buttons are written by index and not appended, so both containers in
  // SelectionView must already have room for all six kinds.
  for (size_t i = 0; i < std::size(kKinds); ++i) {
    // The tile sits in a stack of its own so that the whole kind can be faded when there is
    // nothing of it to offer, while the tile is made unpressable.
    const auto group = ui::Stack(grid, std::string(kKinds[i].name) + "Group").Width(200);
    view._kindGroups[i] = group;
    const auto tile = ui::Tile(group, kKinds[i].name).Width(200);
    ui::Icon(tile, kKinds[i].icon, 40);
    ui::Text(tile, "Name", Term(std::string("Trades/ItemType/") + kKinds[i].name)).Bold().Center();
    view._kindButtons[i] = tile;
  }
  ui::Spacer(window.footer);
  view._cancelButton = ui::SecondaryButton(window.footer, "Cancel", Term("Common/Cancel"));
  return view;
}

}  // namespace

// Creates the windows and connects their parts, but subscribes no handler; that is left to
// Initialize, which relies on the prefab, the waiting view, the selection and the success view
// being set by then. The player's UI and its windows node are dereferenced unchecked, so they must
// exist before the call.
TradesView& TradesView::Build(Player& player) {
  const ui::Node windows(*player.playerUI->hud.windows);
  const ui::WindowParts window = ui::Window(windows, "Trade", Term("Trades/Title"), kTableWidth);
  auto& view = window.root.Hidden().Add<TradesView>();
  view._player = player;
  view._closeButton = window.close;

  const auto sides = ui::Row(window, "Sides").Gap(20).Across(ui::Align::Start);
  const auto own = ui::Column(sides, "Own").Gap(10).Grow();
  const auto ownHead = ui::Row(own, "Head").Gap(8);
  ui::Heading(ownHead, "Caption", Term("Trades/YourOffer")).Ellipsis().Grow();
  view._ownIdText = ui::Caption(ownHead, "Id").Muted();
  view._ownPanel = BuildPanel(own, "OwnItems");
  const auto ownButtons = ui::Row(own, "Buttons").Gap(8);
  view._addButton = Grouped(ownButtons, "Add", view._addGroup, [](ui::Node group) {
    return ui::SecondaryButton(group, "AddButton", Term("Trades/Add"), "add");
  });
  view._removeButton = Grouped(ownButtons, "Remove", view._removeGroup, [](ui::Node group) {
    return ui::SecondaryButton(group, "RemoveButton", Term("Trades/Remove"), "remove");
  });
  ui::Spacer(ownButtons);
  view._confirmButton = Grouped(ownButtons, "Confirm", view._confirmGroup, [](ui::Node group) {
    return ui::PrimaryButton(group, "ConfirmButton", Term("Trades/Ready"), "check");
  });
  // This mark and the withdraw button share the row with the add, remove and confirm groups and
  // start hidden. SetReady swaps the two sets, so the row shows either the ways to change the
  // offer or the way to take the confirmation back.
  const auto ownReady = ui::Row(ownButtons, "OwnReady").Gap(6).Hidden();
  view._ownReady = ownReady;
  ui::Icon(ownReady, ui::Sprite::Icon("check_circle", ui::Theme::kPositive), 28);
  ui::Text(ownReady, "Text", Term("Trades/YouAreReady")).Bold();
  view._cancelConfirmButton =
      ui::DangerButton(ownButtons, "CancelConfirmButton", Term("Trades/Withdraw"), "undo").Hidden();

  ui::Divider(sides).Width(2).Height(420);

  const auto opposite = ui::Column(sides, "Opposite").Gap(10).Grow();
  const auto oppositeHead = ui::Row(opposite, "Head").Gap(8);
  view._oppositeNameText = ui::Heading(oppositeHead, "Name").Ellipsis().Grow();
  view._oppositeIdText = ui::Caption(oppositeHead, "Id").Muted();
  view._oppositePanel = BuildPanel(opposite, "OppositeItems");
  // With an icon and text alone the row would be lower than one with buttons; the minimum keeps it
  // at the height of a control.
  const auto oppositeState = ui::Row(opposite, "State").Gap(6).MinHeight(ui::Theme::kControlHeight);
  // The mark and the ready text start hidden and the not-ready text visible, which matches a
  // partner who has not confirmed. SetOppositeReady switches all three together.
  view._oppositeReady =
      ui::Icon(oppositeState, ui::Sprite::Icon("check_circle", ui::Theme::kPositive), 28).Named("ReadyMark").Hidden();
  view._oppositeReadyText = ui::Text(oppositeState, "Ready", Term("Trades/PartnerReady")).Bold().Hidden();
  view._oppositeNotReadyText = ui::Text(oppositeState, "NotReady", Term("Trades/PartnerNotReady")).Muted();

  // Shown when the controller reports a changed car, and hidden again at the start of the next
  // trade.
  view._carefulChangeCar =
      ui::Around(ui::Note(window, "CarChanged", Term("Trades/CarChanged"), ui::Theme::kWarning, "warning")).Hidden();

  const auto timer = ui::Row(window, "Timer").Gap(12).Hidden();
  // The component sits on the row itself, so launching and stopping the countdown shows and hides
  // the bar and the text with it, and IsRunning can go by whether the row is active.
  auto& countdown = timer.Add<TradeTimer>();
  countdown._fill = ui::Bar(timer, "Fill").Grow();
  countdown._text = ui::Text(timer, "Text").Bold().OneLine();
  view._timer = countdown;

  // ShowLoading turns this overlay on while an answer from the controller is awaited and off when
  // one arrives.
  const auto loading = ui::Scrim(window.frame, "Loading").Radius(ui::Theme::kCardRadius).Hidden();
  ui::Text(loading, "Text", Term("Trades/Loading")).Tint(kWhite).Center();
  view._loading = loading;

  view._itemPrefab = BuildItemView(window.root);
  view._waitingView = BuildWaiting(windows);

  SelectionView& selection = BuildSelection(windows);
  view._selectionView = selection;
  // Position ties a screen to its tile in BuildSelection: 0 is money, 1 diamonds, 2 car, 3 boat, 4
  // skin and 5 hat. SelectionView joins them by index alone, so an entry moved here but not there
  // would open the wrong screen.
  selection._addViews = {
      Ref<AddView>(BuildCurrency<AddMoneyView>(windows, "TradeAddMoney", "Moneys", ui::Currency::Money)),
      Ref<AddView>(BuildCurrency<AddDiamondsView>(windows, "TradeAddDiamonds", "Diamonds", ui::Currency::Diamonds)),
      Ref<AddView>(BuildListed<AddCarView>(windows, "TradeAddCar", "Car", kCarWidth)),
      Ref<AddView>(BuildListed<AddBoatView>(windows, "TradeAddBoat", "Boat")),
      Ref<AddView>(BuildListed<AddSkinView>(windows, "TradeAddSkin", "Skin")),
      Ref<AddView>(BuildListed<AddHatView>(windows, "TradeAddHat", "Hat")),
  };
  view._successView = BuildSuccess(windows);
  return view;
}

}  // namespace Velmora::Trades::Ui
