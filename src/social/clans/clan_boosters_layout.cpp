// The layout of the clan card's booster and business views, built with the kit.

#include "engine/services/terms.h"
#include "engine/ui/kit.h"
#include "player/phone/phone.h"
#include "player/player_ui.h"
#include "social/clans/clan_boosters.h"
#include "social/clans/ui_clan.h"

namespace Velmora::Clans {
namespace {

constexpr float kBoosterIconSize = 48;
constexpr float kActiveIconSize = 40;
constexpr float kCurrencySize = 24;
constexpr int kMultiplierKinds = 2;  // income and experience, each of which may have an icon
constexpr float kChooserWidth = 620;
constexpr float kBusinessesWidth = 560;
constexpr float kBusinessesHeight = 420;
constexpr Color kActiveInk = ui::Theme::kPositive;
constexpr Color kActiveBackground = Color::Hex(0xE3F4E9);

// Dialogs are parented to the phone's canvas instead of the panel they belong to, so
// playerUI.phone must be set before any of them is built.
ui::Node PhoneCanvas(PlayerUI& playerUI) { return ui::Node(playerUI.phone->mobileCanvas); }

// The row is a hidden template: BuildBoosterShop hands it to the list as _elementPrefab, so a
// widget wired here is one that the shop's rows start with.
BoosterElement& BuildBoosterRow(ui::Node parent, UI_Clan& window) {
  const auto row = ui::Inset(parent, "BoosterRow").AsRow().Gap(ui::Theme::kGap).Hidden();
  auto& element = row.Add<BoosterElement>();
  element._window = window;
  element._background = row;
  // The ordinary background and, further down, the ordinary text colour are read from the widgets
  // as the kit made them, so they follow the kit's look. Reading them after a recolouring would
  // store the wrong default.
  element._defaultBackgroundColor = row->GetColor();
  element._activeBackgroundColor = kActiveBackground;
  element._icon = ui::Picture(row, "Icon").Size(kBoosterIconSize);
  const auto texts = ui::Column(row, "Texts").Gap(2).Grow();
  element._title = ui::Text(texts, "Title").Bold().Ellipsis();
  element._duration = ui::Caption(texts, "Duration");
  element._defaultColor = element._duration->GetColor();
  element._activeColor = kActiveInk;
  const auto price = ui::Row(row, "Price").Gap(6);
  // The cell holds the currency icon and the amount together, so the whole price can be reached
  // through one reference.
  element._priceCell = price;
  element._currencyIcon = ui::Picture(price, "Currency").Size(kCurrencySize);
  element._price = ui::Text(price, "Amount").Bold();
  element._buyButton = ui::PrimaryButton(row, "Buy", Term("Clan/Buy"));
  return element;
}

// The index only goes into the object's name, so 0 gives "Option0"; the booster and its price
// arrive later through SetInfo.
ActivateBoosterElement& BuildOption(ui::Node parent, int index, UI_Clan& window) {
  const auto row = ui::Inset(parent, "Option" + std::to_string(index)).AsRow().Gap(ui::Theme::kGap);
  auto& element = row.Add<ActivateBoosterElement>();
  element._window = window;
  element._days = ui::Text(row, "Days").Bold().Grow();
  element._discount = ui::Badge(row, "Discount", {}, ui::Theme::kPositive);
  // Two references are kept for the badge: the label for its text and the surrounding element for
  // the badge as a whole. The two prices below are wired the same way.
  element._discountCell = ui::Around(element._discount);
  // Both prices are built in every option, because the chooser has a single set of options for its
  // two currency tabs.
  element._moneyPrice = ui::Price(row, "MoneyPrice", Currency::Money);
  element._moneyCell = ui::Around(element._moneyPrice);
  element._diamondPrice = ui::Price(row, "DiamondPrice", Currency::Diamonds);
  element._diamondCell = ui::Around(element._diamondPrice);
  element._buyButton = ui::PrimaryButton(row, "Buy", Term("Clan/Buy"));
  return element;
}

// The view sits on the window's root, which starts hidden, and the window's own close button
// serves as the cancel button.
ActivateBoosterView& BuildChooser(PlayerUI& playerUI, UI_Clan& window) {
  const ui::WindowParts chooser =
      ui::Window(PhoneCanvas(playerUI), "BoosterOptions", Term("Clan/Activate"), kChooserWidth);
  auto& view = chooser.root.Hidden().Add<ActivateBoosterView>();
  view._window = window;
  view._cancelButton = chooser.close;
  const auto head = ui::Row(chooser, "Head").Gap(ui::Theme::kGap);
  view._productImage = ui::Picture(head, "Image").Size(56);
  view._productText = ui::Heading(head, "Title").Grow();
  const auto currencyTabs = ui::TabBar(chooser, "Currency");
  view._diamondsTab = ui::Tab(currencyTabs, "Diamonds", Term("Clan/ForDiamonds"));
  view._moneyTab = ui::Tab(currencyTabs, "Money", Term("Clan/ForClanMoney"));
  const auto options = ui::Column(chooser, "Options").Gap(4);
  // The bound is the size of _elements, so slots 0 to 2 are all filled, and slot i holds the
  // option built with index i.
  for (int i = 0; i < ActivateBoosterView::kElementsPerCurrency; ++i)
    view._elements[i] = BuildOption(options, i, window);
  return view;
}

// The kit's confirmation is made with an empty message, and its message label is kept as the
// view's _title. The price row is added to the same body.
ConfirmPurchasingView& BuildConfirmation(PlayerUI& playerUI, UI_Clan& window) {
  const ui::ConfirmationParts confirm =
      ui::Confirmation(PhoneCanvas(playerUI), "BoosterConfirm", Term("Clan/ConfirmPurchase"), {}, Term("Clan/Buy"));
  auto& view = confirm.root.Hidden().Add<ConfirmPurchasingView>();
  view._window = window;
  view._title = confirm.message;
  const auto price = ui::Row(confirm.body, "Price").Gap(8);
  view._currencyIcon = ui::Picture(price, "Currency").Size(28);
  view._price = ui::Heading(price, "Amount");
  view._confirmButton = confirm.confirm;
  view._cancelButton = confirm.cancel;
  return view;
}

// Unlike the shop's dialogs this one takes no clan window, since BusinessesView holds no reference
// to one.
BusinessesView& BuildBusinesses(PlayerUI& playerUI) {
  const ui::WindowParts window =
      ui::Window(PhoneCanvas(playerUI), "ClanBusinesses", Term("Clan/Businesses"), kBusinessesWidth);
  auto& view = window.root.Hidden().Add<BusinessesView>();
  view._closeButton = window.close;
  const ui::Scrolled scroll = ui::Scroll(window, "List").Gap(4);
  // The limit is set on the view and not on the content, so a long list can grow past it and be
  // scrolled.
  scroll.view.MaxHeight(kBusinessesHeight);
  auto& list = scroll.view.Add<ScrollList>();
  list._parent = scroll.content;
  const auto row = ui::Inset(scroll, "BusinessRow").AsRow().Gap(ui::Theme::kGap).Hidden();
  auto& element = row.Add<ClanBusinessElement>();
  element._icon = ui::Picture(row, "Icon").Size(kActiveIconSize);
  element._name = ui::Text(row, "Name").Bold().Ellipsis().Grow();
  element._gpsButton = ui::IconButton(row, "Gps", "near_me", 44);
  list._elementPrefab = element;
  view._scrollList = list;
  // The note is added to the window and not to the scroll, so it is no part of the scrolled rows.
  view._empty = ui::Around(ui::Note(window, "Empty", Term("Clan/BusinessesHint")));
  return view;
}

}  // namespace

// The shop component sits on the upgrades panel itself, while its two dialogs go to the phone's
// canvas. This only builds and connects the objects; Initialize is not called here.
PurchasingBoostersView& BuildBoosterShop(ui::Node upgradesPanel, PlayerUI& playerUI, UI_Clan& window) {
  const ui::Scrolled scroll = ui::Scroll(upgradesPanel, "Shop").Gap(4);
  auto& shop = upgradesPanel.Add<PurchasingBoostersView>();
  auto& list = scroll.view.Add<ScrollList>();
  list._parent = scroll.content;
  list._elementPrefab = BuildBoosterRow(scroll, window);
  shop._scrollList = list;
  shop._activateBoosterView = BuildChooser(playerUI, window);
  shop._confirmPurchasingView = BuildConfirmation(playerUI, window);
  return shop;
}

// The clan window is not wired here: the view receives it through Initialize, which is left to the
// caller.
CurrentBoostersView& BuildCurrentBoosters(ui::Node info, PlayerUI& playerUI) {
  const auto column = ui::Column(info, "Boosters").Gap(4);
  auto& view = column.Add<CurrentBoostersView>();
  const auto icons = ui::Row(column, "Active").Gap(4);
  view._iconsParent = icons;
  // The hidden picture is the prefab of the icons, and it is both the component's own object and
  // its _image.
  const auto icon = ui::Picture(icons, "ActiveBooster").Size(kActiveIconSize).Hidden();
  auto& prefab = icon.Add<CurrentBooster>();
  prefab._image = icon;
  view._iconPrefab = prefab;
  const auto tooltip = ui::Badge(column, "Tooltip", {}, ui::Theme::kInk);
  // Beside the icons, over whatever is there, so that showing it moves nothing that the pointer may be after.
  const float besideIcons = (kActiveIconSize + 4) * kMultiplierKinds;
  // With icons of 40 and a gap of 4, two kinds give (40 + 4) * 2 = 88, so the tooltip starts just
  // past the second icon and its gap. A new kind needs kMultiplierKinds raised, and the 4 has to
  // match the gap of the icon row.
  auto& popup = ui::Around(tooltip).At(ui::Anchor::kTopLeft, {besideIcons, -8}).Hidden().Add<BoosterPopup>();
  popup._text = tooltip;
  view._boosterPopup = popup;
  view._businessesButton = ui::LinkButton(column, "Businesses", " ", "store");
  view._businessesView = BuildBusinesses(playerUI);
  return view;
}

}  // namespace Velmora::Clans
