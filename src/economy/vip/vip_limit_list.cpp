/*
 * Builds the rich text of the transfer limits from the controller's table. TransferLimitList picks
 * the lines, UpTo writes one for a named level, and Limit supplies the amount. Nothing is kept
 * here, so text built before the table arrives shows amounts of 0 until the caller builds it
 * again.
 */
#include "economy/vip/vip_limit_list.h"

#include "engine/core/format.h"
#include "engine/services/terms.h"
#include "uikit/text/string_extencion.h"
#include "uikit/text/text_convector.h"

namespace Velmora::Vip {
namespace {

constexpr std::string_view kBullet = "•  ";

std::string Limit(const VipController& vip, VipType sender, VipType recipient) {
  return TextConvector::GoldText(StringExtencion::ToNumberString(vip.GetTransferLimit(sender, recipient)));
}

std::string UpTo(const VipController& vip, VipType sender, VipType recipient) {
  return std::string(kBullet) +
         Format(Translate("Bank/UpToWithStatus"), Limit(vip, sender, recipient), ColoredVipName(recipient)) + "\n";
}

}  // namespace

std::string ColoredVipName(VipType type) {
  switch (type) {
    case VipType::Silver: return TextConvector::SilverVIPText(Translate("Bank/SilverVIP"));
    case VipType::Gold: return TextConvector::GoldVIPText(Translate("Bank/GoldVIP"));
    case VipType::Platinum: return TextConvector::PlatinumVIPText(Translate("Bank/PlatinumVIP"));
    default: return {};
  }
}

std::string TransferLimitList(const VipController& vip, VipType sender) {
  // A paid sender gets no line for levels above its own: Gold yields Gold, Silver and the rest.
  // Basic recipients need the other wording, since ColoredVipName has no name for them.
  std::string list;
  if (sender == VipType::Platinum) list += UpTo(vip, sender, VipType::Platinum);
  if (sender == VipType::Gold || sender == VipType::Platinum) list += UpTo(vip, sender, VipType::Gold);
  list += UpTo(vip, sender, VipType::Silver);
  list += std::string(kBullet) + Format(Translate("Bank/UpToOther"), Limit(vip, sender, VipType::Basic)) + "\n";
  return list + "\n";
}

}  // namespace Velmora::Vip
