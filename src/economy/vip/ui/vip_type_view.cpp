/*
 * Builds one hidden pill per paid level, stacked in the same place, and switches between them by
 * level.
 */
#include "economy/vip/ui/vip_type_view.h"

#include "engine/ui/kit.h"
#include "uikit/text/text_convector.h"

namespace Velmora::Vip::Ui {
namespace {

struct Look {
  VipType type;
  const char* name;
  const char* term;
  std::string_view color;
};

constexpr Look kLooks[] = {
    {VipType::Silver, "Silver", "Bank/SilverVIP", TextConvector::SilverVIPColor},
    {VipType::Gold, "Gold", "Bank/GoldVIP", TextConvector::GoldVIPColor},
    {VipType::Platinum, "Platinum", "Bank/PlatinumVIP", TextConvector::PlatinumVIPColor},
};

// "#RRGGBB" of the fixed VIP colours.
Color FromHex(std::string_view hex) {
  // Drops the leading '#' and reads the rest in base 16, so "#0000FF" gives 255. Text that does
  // not start with a hex digit there makes std::stoul throw.
  return Color::Hex(static_cast<uint32_t>(std::stoul(std::string(hex.substr(1)), nullptr, 16)));
}

}  // namespace

void VipTypeView::SetVipType(VipType vipType) {
  // Sets every pill on each call, so the previous level's is hidden without being remembered.
  for (const auto& [type, icon] : icons) icon->SetActive(type == vipType);
}

VipTypeView& BuildVipTypeView(ui::Node parent) {
  const auto stack = ui::Stack(parent, "VipBadge");
  auto& view = stack.Add<VipTypeView>();
  for (const Look& look : kLooks) {
    const auto pill = ui::Around(ui::Badge(stack, look.name, Term(look.term), FromHex(look.color)));
    view.icons.emplace_back(look.type, pill.Hidden().GetObject());
  }
  return view;
}

}  // namespace Velmora::Vip::Ui
