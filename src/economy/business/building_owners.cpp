/*
 * Turns the server's answer about a building's owner into one line of bold text and writes it to
 * the label that the answer's target selects. A target that matches neither label selects an empty
 * Ref, so the text is dropped.
 */
#include "economy/business/building_owners.h"

#include "engine/core/text.h"
#include "engine/services/terms.h"
#include "engine/ui/label.h"
#include "engine/ui/literal.h"
#include "protocol/wire/clan_codes.h"

namespace Velmora {

std::string BuildingOwners::OwnerText(int ownerKind, int clanType, const std::string& name) {
  if (ownerKind == kOwnerPlayer) return Translate("Game/owner") + " <b>" + Literal(name) + "</b>";
  if (ownerKind == kOwnerClan)
    return Translate("Game/owner") + " <b>" + Text::ToLower(Translate("Clan/Type_" + std::to_string(clanType))) + " " +
           Literal(name) + "</b>";
  return {};
}

void BuildingOwners::getOwnerBuildingResult(PacketReadRequest& packet) {
  const int target = packet.getInt();
  const int ownerKind = packet.getInt();
  if (ownerKind == kOwnerNone) return;  // the window keeps what it preset
  // The packet holds a clan type only for a clan owner. Reading it for a player would consume
  // bytes that belong to the name.
  const int clanType = ownerKind == kOwnerClan ? packet.getInt() : 0;
  const std::string text = OwnerText(ownerKind, clanType, packet.getString());
  const Ref<ui::Label>& label = target == kOwnerForWorkWindow   ? workWindow_owner
                                : target == kOwnerForGasStation ? gasStation_owner
                                                                : Ref<ui::Label>();
  if (label) label->SetText(text);
}

}  // namespace Velmora
