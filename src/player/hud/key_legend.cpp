/*
 * Builds the key legend: each entry is a row with its key caps first, then a gap and the
 * translated action.
 */
#include "player/hud/key_legend.h"

#include "engine/ui/kit.h"

namespace Velmora {

ui::Node KeyLegend(ui::Node parent) { return ui::HudPanel(parent, "KeyLegend").At(ui::Anchor::kBottomLeft, {16, 16}); }

void AddLegendEntry(ui::Node legend, std::initializer_list<ui::Words> keys, const char* term) {
  const auto entry = ui::Row(legend).Gap(4);
  for (const ui::Words& key : keys) {
    const auto cap = ui::Shape(entry, "Key", ui::Theme::kCard).Dark(false).Radius(6).AsRow().Center().Padding(7, 0);
    // Height and minimum width are equal, so a short name gets a square cap and a longer one
    // widens it.
    ui::Text(cap.Height(26).MinWidth(26), "Name", key).FontSize(14).Bold().OneLine();
  }
  ui::Spacer(entry).MinWidth(8);
  ui::Text(entry, "Action", Term(term)).FontSize(16).OneLine();
}

}  // namespace Velmora
