/*
 * Shows tuning parts as a grid of tiles and reports the one that is clicked. The list is filled by
 * SetCurrentLot, then Add for a part, then SetInfo on the tile that Add returns. Clear does not
 * destroy tiles but puts them in a pool, from which Add takes them again, so a tile's old contents
 * last until they are overwritten. One tile at a time is remembered as current, and a click moves
 * the selection from it to the new one.
 */
#include "tuning/ui/tuning_collectibles_view.h"

#include "engine/ui/kit.h"
#include "tuning/ui/tuning_tabs.h"
#include "uikit/text/string_extencion.h"
#include "vehicles/catalogue/car_parts.h"

namespace Velmora {
namespace {

constexpr Color kInstalledTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace

// The tile's tuningType must be set already, as Add does, because the name of a default part is
// chosen by it.
void TuningCollectibleView::SetInfo(const ICollectible* collectible, bool bought, bool installed, bool isDefault,
                                    bool hasReward) {
  if (isDefault) {
    name->SetText(tuningType == TuningType::Wheels                                      ? Translate("Tuning/Standards")
                  : tuningType == TuningType::Body || tuningType == TuningType::Spoiler ? Translate("Tuning/Standard")
                                                                                        : "");
  } else {
    name->SetText(collectible ? TuningLocalization::GetCollectibleName(collectible->Name) : "");
  }
  icon->SetSprite(collectible && !collectible->Icon.empty() ? ui::Sprite::Load(collectible->Icon)
                                                            : ui::Sprite("extension"));
  // A part that is owned or waiting as a reward has nothing to pay, so its price is hidden.
  priceGroup->SetActive(!bought && !hasReward);
  name->SetActive(true);
  // Without a part the price texts are not touched, and a reused tile still holds its former ones.
  if (collectible) {
    price.icon->SetSprite(PriceTag::CurrencyIcon(collectible->PriceType));
    price.text->SetText(StringExtencion::ToNumberString(collectible->Price));
  }
  installedMarker->SetActive(installed);
  button->SetColor(installed ? kInstalledTint : kWhite);
  button->SetSelected(installed);
}

void TuningCollectibleView::Select() { button->SetSelected(true); }
void TuningCollectibleView::Deselect() { button->SetSelected(false); }

// Name, icon and button tint are left alone here; the next SetInfo replaces them.
void TuningCollectibleView::Clear() {
  priceGroup->SetActive(false);
  installedMarker->SetActive(false);
}

TuningCollectiblesView& TuningCollectiblesView::Build(ui::Node parent) {
  const auto scroll = ui::Scroll(parent, "Collectibles");
  auto& view = scroll.view.Hidden().Add<TuningCollectiblesView>();
  view._content = ui::Grid(scroll.content, "Parts", 160).Gap(8);
  return view;
}

// Call this before Add, which compares new tiles with these values. Tiles already in the grid are
// not looked at again.
void TuningCollectiblesView::SetCurrentLot(TuningType tuningType, int tuningId) {
  CurrentTuningType = tuningType;
  CurrentTuningId = tuningId;
}

TuningCollectibleView& TuningCollectiblesView::Add(TuningType tuningType, int tuningId) {
  Ref<TuningCollectibleView> tile;
  if (!_pool.empty()) {
    tile = _pool.back();
    _pool.pop_back();
    tile->GetObject().SetActive(true);
    // A reused tile still has its old place in the grid, so it is moved behind the tiles in use:
    // with two shown it gets index 2. A newly made tile needs no move, as the pool is empty then
    // and it is appended last.
    tile->GetObject().SetSiblingIndex(static_cast<int>(_tiles.size()));
  } else {
    const auto button = ui::Tile(_content, "Part").Size(160, 150);
    button.AsColumn().Center().Gap(4).Padding(8);
    auto& made = button.Add<TuningCollectibleView>();
    made.button = button;
    made.icon = ui::Picture(button, "Icon").Size(96, 64);
    made.icon->fit = ui::Sprite::Fit::Contain;
    made.name = ui::Caption(button, "Name").Center();
    made.price = PriceTag::Make(button, "Price", ui::Theme::kTextSize);
    made.priceGroup = made.price.text->ParentElement();
    made.installedMarker =
        ui::Icon(button, "check_circle").Tint(ui::Theme::kPositive).At(ui::Anchor::kTopRight, {-6, -6});
    // Subscribed once, when the tile is made. The handler reads type and id from the tile at the
    // click, so it stays right after the tile is reused for another part.
    made.button->OnClick.Subscribe(this, [this, &made] { OnTileClicked(made); });
    tile = made;
  }
  tile->GetObject().SetName(fmt::format("Part{}", tuningId));
  tile->tuningType = tuningType;
  tile->tuningId = tuningId;
  tile->Clear();
  tile->Deselect();
  // This only remembers the tile, so that the first click can deselect it; the highlight comes
  // from SetInfo.
  if (tuningType == CurrentTuningType && tuningId == CurrentTuningId) _current = tile;
  _tiles.push_back(tile);
  return *tile;
}

// The pool is used from its back: after A, B and C are put away, C is handed out first. The order
// on screen therefore rests on the sibling index set in Add.
void TuningCollectiblesView::Clear() {
  for (const Ref<TuningCollectibleView>& tile : _tiles) {
    tile->GetObject().SetActive(false);
    _pool.push_back(tile);
  }
  _tiles.clear();
  _current = nullptr;
}

void TuningCollectiblesView::OnTileClicked(TuningCollectibleView& tile) {
  // Deselecting comes before selecting, so a second click on the current tile leaves it selected.
  if (_current) _current->Deselect();
  _current = tile;
  tile.Select();
  Clicked(tile.tuningType, tile.tuningId);
}

}  // namespace Velmora
