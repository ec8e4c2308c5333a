#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "protocol/wire/packet_read_request.h"

namespace Velmora {

// Who owns a job site or a gas station, written into the owner text of the window that asked
// (ServerAction::RequestBuildingOwner): the work window's or the gas station view's. Registered with the player.
class BuildingOwners : public Component {
 public:
  // "Game/owner" and the owner in bold, or empty for an unknown kind; nothing for none.
  static std::string OwnerText(int ownerKind, int clanType, const std::string& name);

  void getOwnerBuildingResult(PacketReadRequest& packet);

  // Set by the windows that show an owner; a target without one writes nothing.
  Ref<ui::Label> workWindow_owner;
  Ref<ui::Label> gasStation_owner;
};

}  // namespace Velmora
