/*
 * Gives each resource type its icon, tint and text key, all from one table, so that the HUD's
 * picture and name of a resource cannot drift apart.
 */
#include "player/hud/resource_sprites.h"

#include <algorithm>
#include <array>

namespace Velmora {
namespace {

struct Look {
  const char* name;
  const char* icon;
  Color color;
};

// The rows are indexed by the value of ResourceType and must follow its order. A missing row would
// leave null pointers.
constexpr std::array<Look, kResourceTypeCount> kLooks{{{"Wood", "forest", Color::Hex(0x3E8E4A)},
                                                       {"Stone", "landscape", Color::Hex(0x7C8594)},
                                                       {"Boards", "view_week", Color::Hex(0xC08A4A)},
                                                       {"Blocks", "view_module", Color::Hex(0xB0643C)},
                                                       {"Scrap", "hardware", Color::Hex(0x8A6E5A)},
                                                       {"Metal", "layers", Color::Hex(0x5A8CB8)}}};

const Look& LookOf(ResourceType type) {
  // A value out of range gets the nearest row instead of an exception from at(): -1 gives Wood.
  return kLooks.at(std::clamp(static_cast<int>(type), 0, kResourceTypeCount - 1));
}

}  // namespace

ui::Sprite ResourceSprite(ResourceType type) { return ui::Sprite::Icon(LookOf(type).icon, LookOf(type).color); }

std::string ResourceTermKey(ResourceType type) { return std::string("Resources/") + LookOf(type).name; }

}  // namespace Velmora
