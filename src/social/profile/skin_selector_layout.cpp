// The look card of the profile page, and the stage on which its preview stands.

#include "characters/catalogue/skin_catalog.h"
#include "characters/character_builder.h"
#include "characters/rig/hat_changer.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/kit.h"
#include "player/layers.h"
#include "player/phone/phone.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "social/profile/skin_selector_view.h"

namespace Velmora {

// Fills the private references of SkinSelectorView, which names it a friend. Stage has to run
// before Card, because the card's picture shows the texture that the stage's camera draws into.
struct SkinSelectorLayout {
  // Far from anything else of the preview layer; nothing there follows the floating origin.
  static constexpr Vec3 kStage{-3000, 2600, -3000};
  // Same shape as kPictureSize, 360 / 270 = 440 / 330, so the preview is not stretched. Change the
  // two together.
  static constexpr Int2 kPicturePixels{360, 440};
  static constexpr Vec2 kPictureSize{270, 330};
  static constexpr float kHatIconSize = 48;
  static constexpr float kTurn = 200;  // degrees: the preview shows its front, a little from the side

  // Builds one character for each skin of the catalogue up front, so flipping through them later
  // only switches objects on and off. The previews and their hat changers are appended in
  // catalogue order without gaps, which is what lets the view index both lists by skin id.
  static void Stage(SkinSelectorView& view) {
    Object& stage = Object::Create("SkinPreview");
    stage.SetPosition(kStage);
    // The characters stand on a child of their own, so that a drag turns them while the camera, a
    // child of the stage, keeps still.
    Object& turntable = stage.CreateChild("Turntable");
    turntable.SetLocalEuler({0, kTurn, 0});
    view.previewTurntable = turntable;
    const auto& skins = SkinCatalog();
    for (int skin = 0; skin < std::ssize(skins); ++skin) {
      Object& character = turntable.CreateChild("Preview" + std::to_string(skin));
      // Stays off until UpdatePreviews picks the skin to show.
      character.SetActive(false);
      BuildCharacter(character, skin, CharacterRole::Remote);
      // Set after BuildCharacter so that the parts it has added get the layer too; the camera
      // below draws this layer alone.
      character.SetLayerOfTree(Layers::kPreview);
      view.skinPreviews.emplace_back(character);
      view.hatsChangers.emplace_back(character.Require<HatChanger>());
      using enum SkinSpec::Order;
      // An order other than Default or Unique counts as an admin skin. UpdateSkinsOrder later
      // joins the three lists into the one that is shown.
      auto& order = skins[skin].order == Default  ? view.defaultSkinsOrder
                    : skins[skin].order == Unique ? view.uniqueSkinsOrder
                                                  : view.adminSkinsOrder;
      order.push_back(skin);
    }

    Object& lens = stage.CreateChild("Camera", {0, 1.1f, -4});
    // The camera's own position is relative to the stage, but the point to look at includes
    // kStage. It lies 4 units ahead and 0.15 lower, well between the clip planes at 0.5 and 10.
    lens.LookAt(kStage + Vec3(0, 0.95f, 0));
    auto& camera = lens.Add<Camera>();
    camera.fieldOfView = 30;
    camera.nearClipPlane = 0.5f;
    camera.farClipPlane = 10;
    camera.cullingMask = MaskOf(Layers::kPreview);
    camera.background = Camera::Background::Color;
    camera.backgroundColor = ui::Theme::kAccentSoft;
    camera.studioLight = true;
    camera.target = Texture::CreateTarget(kPicturePixels.x, kPicturePixels.y);
    // Starts off; the view's OnEnable and OnDisable switch it, so the preview is drawn only while
    // the picker is open.
    camera.SetEnabled(false);
    view.previewCamera = camera;
  }

  static ui::Node Arrow(ui::Node row, std::string name, ui::Sprite icon, Ref<ui::Button>& button) {
    const auto arrow = ui::IconButton(row, std::move(name), std::move(icon), 52);
    button = arrow;
    return arrow;
  }

  static void Card(SkinSelectorView& view, ui::Node page) {
    const auto card = ui::Card(page, Term("Mobile/Profile/Look")).Grow();
    const auto skinRow = ui::Row(card, "SkinRow").Center();
    Arrow(skinRow, "PreviousSkin", "chevron_left", view.previousButtonSkin);
    const auto picture = ui::Picture(skinRow, "Preview", ui::Sprite(view.previewCamera->target))
                             .Size(kPictureSize.x, kPictureSize.y)
                             .Radius(ui::Theme::kCardRadius);
    // A drag of 100 units to the right turns the table by -60 degrees about the vertical axis. As
    // the previews share the turntable, the angle stays when the player flips to another skin.
    picture->Pointer().OnDrag.Subscribe(&view, [&view](const ui::PointerEvent& event) {
      view.previewTurntable->Rotate({0, -event.delta.x * 0.6f, 0});
    });
    Arrow(skinRow, "NextSkin", "chevron_right", view.nextButtonSkin);
    view.skinCounter = ui::Caption(card, "SkinCounter").Center();

    const auto hatRow = ui::Row(card, "HatRow").Center();
    Arrow(hatRow, "PreviousHat", "chevron_left", view.previousButtonHat);
    const auto hat = ui::Row(hatRow, "Hat").MinWidth(150).Center();
    view.hatIcon = ui::Picture(hat, "HatIcon").Size(kHatIconSize);
    view.hatCounter = ui::Text(hat, "HatCounter").Bold().OneLine();
    Arrow(hatRow, "NextHat", "chevron_right", view.nextButtonHat);

    const auto state = ui::Row(card, "State").Center().MinHeight(56);
    // The worn badge and the wear button sit inside the bought row, so SetIsSelected has a visible
    // effect only while SetIsBought shows that row. The row for sale is its sibling and takes its
    // place otherwise.
    const auto bought = ui::Row(state, "Bought");
    view.isBought = bought.GetObject();
    ui::Badge(bought, "Owned", Term("Mobile/Profile/Owned"), ui::Theme::kPositive);
    const auto worn = ui::Row(bought, "Selected");
    view.isSelected = worn.GetObject();
    ui::Badge(worn, "Worn", Term("Mobile/Profile/Worn"));
    const auto wear = ui::Row(bought, "NotSelected");
    view.isNotSelected = wear.GetObject();
    view.selectButton = ui::PrimaryButton(wear, "Select", Term("Mobile/Profile/Wear"), "checkroom");

    const auto forSale = ui::Row(state, "NotBought");
    view.isNotBought = forSale.GetObject();
    const auto buy = ui::PrimaryButton(forSale, "Buy", Term("Common/Buy"));
    view.buyButton = buy;
    // The buy button carries a price for each currency. SetPrice writes the same number into both
    // and then shows one through the objects around them, or neither when the price is 0.
    for (const Currency currency : {Currency::Money, Currency::Diamonds}) {
      const auto price = ui::Price(buy, currency == Currency::Money ? "PriceMoney" : "PriceDiamonds", currency);
      view.priceTextes.emplace_back(price);
      (currency == Currency::Money ? view.priceMoneysIcons : view.priceDiamondsIcons).emplace_back(ui::Around(price));
    }
  }

  // The dialog hangs from the phone's canvas and not from the picker's column, so hiding the
  // picker does not hide it; OnDisable closes it for that reason.
  static void Confirmation(SkinSelectorView& view, PlayerUI& playerUI) {
    const ui::ConfirmationParts confirm =
        ui::Confirmation(ui::Node(playerUI.phone->mobileCanvas), "BuyLook", Term("Mobile/Profile/BuyLook"),
                         Term("Mobile/Profile/BuyLookText"), Term("Common/Buy"), "checkroom");
    confirm.root.Hidden();
    view.buyConfirmation = confirm.root;
    view.confirmBuyButton = confirm.confirm;
    view.cancelBuyButton = confirm.cancel;
  }
};

SkinSelectorView& SkinSelectorView::Build(ui::Node page, PlayerUI& playerUI) {
  const auto column = ui::Column(page, "Look").Hidden().Grow();
  auto& view = column.Add<SkinSelectorView>();
  view._playerUI = playerUI;
  SkinSelectorLayout::Stage(view);
  SkinSelectorLayout::Card(view, column);
  SkinSelectorLayout::Confirmation(view, playerUI);
  // The column is shown only now because OnWake and OnEnable use the buttons, the camera and the
  // previews without checking them.
  column.GetObject().SetActive(true);
  return view;
}

}  // namespace Velmora
