// The car dealer's stands on its forecourt, and the screen that sells their cars.

#include <nlohmann/json.hpp>

#include "engine/services/built_in.h"
#include "places/popup_trigger_area.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "tuning/showroom/car_showroom_view.h"
#include "tuning/showroom/stand.h"
#include "world/zone_marker.h"

namespace Velmora {
namespace {

constexpr Vec3 kZoneBeforeCar(0, 0, 3.4f);  // metres ahead of a stand, where the buyer stands
constexpr Color kShowroomMarker = Color::Hex(0x30B0FF);

}  // namespace

// Needs the vehicle pools and the HUD's open button.
void BuildShowroom(Player& player) {
  CarShowroomView& view = CarShowroomView::Build(player);
  player.playerUI->AddScreen(view);
  player.playerUI->_popupTriggerActionButton->Bind(PopupTriggerType::CarShowroom, view);

  Object& root = Object::Create("Showroom");
  player._updateWorldPositionDifferenceTargets.emplace_back(root);
  for (const auto& entry : nlohmann::json::parse(BuiltIn::Read("data/showroom.json"))) {
    const int id = entry.at("id");
    const auto at = entry.at("at").get<std::array<float, 3>>();
    Object& stand = root.CreateChild("Stand" + std::to_string(id), {at[0], at[1], at[2]});
    stand.SetEuler({0, entry.at("heading").get<float>(), 0});
    Object& zone = stand.CreateChild("Zone", kZoneBeforeCar);
    MakeZone(zone, 1.3f, kShowroomMarker);
    zone.Add<PopupTriggerArea>(PopupTriggerType::CarShowroom, id);
    stand.Add<Stand>(id, zone, *player.carController);
  }
}

}  // namespace Velmora
