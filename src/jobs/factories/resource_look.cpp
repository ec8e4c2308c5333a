#include "jobs/factories/resource_look.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "protocol/wire/game_rules.h"

namespace Velmora {
namespace {

struct Look {
  const char* name;
  const char* icon;
  Color color;
};

constexpr std::array<Look, kResourceTypeCount> kLooks{{{"Wood", "forest", Color::Hex(0x3E8E4A)},
                                                       {"Stone", "landscape", Color::Hex(0x7C8594)},
                                                       {"Boards", "view_week", Color::Hex(0xC08A4A)},
                                                       {"Blocks", "view_module", Color::Hex(0xB0643C)},
                                                       {"Scrap", "hardware", Color::Hex(0x8A6E5A)},
                                                       {"Metal", "layers", Color::Hex(0x5A8CB8)}}};

const Look& LookOf(ResourceType type) {
  return kLooks.at(std::clamp(static_cast<int>(type), 0, kResourceTypeCount - 1));
}

}  // namespace

ui::Sprite ResourceSprite(ResourceType type) { return ui::Sprite::Icon(LookOf(type).icon, LookOf(type).color); }

std::string ResourceTermKey(ResourceType type) { return std::string("Resources/") + LookOf(type).name; }

int ResourceDialogAmount(float sliderValue, int held) {
  const int most = std::clamp(held, 0, kMostResourcesAtOnce);
  const int amount = static_cast<int>(std::floor(std::clamp(sliderValue, 0.0f, 1.0f) * static_cast<float>(most)));
  return amount < 2 ? 1 : amount;
}

}  // namespace Velmora
