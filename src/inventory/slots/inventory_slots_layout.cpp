/*
 * Builds the quick-use popup in the HUD and the button and shortcut that open it. Build lays out
 * the panel, fills view.slots with one tile per item kind through BuildSlot, and registers the
 * view as a screen. The slots must be in the list before InventorySlots::Initialize runs, since it
 * connects those it finds there.
 */
#include "engine/ui/kit.h"
#include "inventory/inventory.h"
#include "inventory/slots/inventory_slots.h"
#include "player/check_input_type_is_keyboard.h"
#include "player/player.h"
#include "player/player_ui.h"

namespace Velmora {
namespace {

constexpr float kIconSize = 64;

Slot& BuildSlot(ui::Node row, ItemType type, const ItemData* data) {
  const auto tile = ui::Tile(row, ItemAssets::Name(type));
  auto& slot = tile.Add<Slot>(type);
  // The whole tile is the button, so a tap anywhere on it uses the item.
  slot.useButton = tile;
  const auto icon = ui::Picture(tile, "Icon").Size(kIconSize);
  slot.iconImage = icon;
  // Starts hidden; Slot::OnFrame shows it while a cooldown runs.
  slot.cooldownImage = ui::Shape(icon, "Cooldown", kBlack.WithAlpha(0.55f)).Cover().Round().Hidden();
  slot.cooldownImage->fill = ui::Fill::Clockwise;
  slot.lock = ui::Icon(icon, "lock", 28).Named("Lock").At(ui::Anchor::kTopRight, {6, 6}).Hidden();
  slot.itemsCountText = ui::Text(tile, "Count").Bold().OneLine();
  // A kind with no configured data still gets its tile, only without a caption.
  if (data) ui::Caption(tile, "Name", Term(data->name)).OneLine();
  return slot;
}

}  // namespace

InventorySlots& InventorySlots::Build(Player& player) {
  PlayerUI& playerUI = *player.playerUI;
  const auto panel = ui::HudPanel(playerUI.hud.bottomCenter, "InventorySlots").Padding(12).Gap(8).Hidden();
  auto& view = panel.Add<InventorySlots>();
  const auto head = ui::Row(panel).Gap(8);
  ui::Text(head, "Title", Term("Items/Title")).Bold().Grow();
  view.closeButton = ui::IconButton(head, "Close", "close", ui::Theme::kLeastTouchSize);
  const auto row = ui::Row(panel, "Slots").Gap(8);
  for (const ItemType type : kItemTypes)
    view.slots.emplace_back(BuildSlot(row, type, player._inventory->GetItemData(type)));

  const auto open = ui::HudButton(playerUI.hud.menu, "Inventory", "backpack");
  // One button both opens and closes the popup, depending on whether it is active.
  open->OnClick.Subscribe(&view, [&view] { view.IsActive() ? view.Hide() : view.Show(); });
  AddShortcut(*open, Key::I);
  player.OnEnterCar.Subscribe(&view, [&view] { view.Hide(); });
  playerUI.AddScreen(view);
  return view;
}

}  // namespace Velmora
