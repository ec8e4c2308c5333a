#include "jobs/factories/factory_sites.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "jobs/factories/building_window.h"
#include "jobs/factories/factory_window.h"
#include "jobs/work.h"
#include "navigation/map/map.h"
#include "places/interiors/interaction_detector.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "uikit/action_button.h"

namespace Velmora {
namespace {

// Only the local character walks into markers and yards.
bool IsLocalCharacter(const Collider& other) { return other.GetObject().Get<InteractionDetector>() != nullptr; }

bool HasFactoryWindow(const Work& work) { return work.professionId >= 6 && work.professionId <= 8; }

}  // namespace

void StartFactoryTask(Player& player, Work& site, int taskIndex) {
  if (taskIndex < 0 || taskIndex >= std::ssize(site.tasks) || player.isWork) return;
  player.network->Send(ServerAction::StartWork, PacketWriteRequest().addInt(site.id).addInt(taskIndex));
}

void UpdateBuildings(Player& player) {
  const std::vector<Building>& buildings = player.network->buildings;
  for (const Ref<Work>& work : Work::worksList()) {
    if (!work->isBuild) continue;
    work->isBuild_Ok = std::ranges::any_of(buildings, [&](const Building& built) { return built.id == work->id; });
    if (FactorySite* site = work->GetObject().Get<FactorySite>()) site->Apply();
  }
}

// The buildings came with the login, before the site was there.
void FactorySite::OnStart() {
  const Ref<Player> player = Player::instance();
  if (!player) return;
  work->isBuild_Ok =
      std::ranges::any_of(player->network->buildings, [this](const Building& built) { return built.id == work->id; });
  Apply();
  const IconType icon = IconTypeNamed(work->_mapIcon);
  if (icon != IconType::None && player->playerUI->map) {
    player->playerUI->map->CreateIcon(icon, player->ToWorld(GetObject().Position()), work->idNumber);
  }
}

void FactorySite::Apply() {
  const bool built = work->isBuild_Ok;
  if (work->build_zona) work->build_zona->SetActive(!built);
  if (work->build_waypoint) work->build_waypoint->SetActive(!built);
  if (builtLook) builtLook->SetActive(built);
  if (yard) yard->SetActive(built);
}

void BuildingMarker::OnWake() {
  Collider& zone = GetObject().Require<Collider>();
  zone.OnTriggerEnter.Subscribe(this, &BuildingMarker::Enter);
  zone.OnTriggerExit.Subscribe(this, &BuildingMarker::Exit);
}

void BuildingMarker::Enter(Collider& other) {
  const Ref<Player> player = Player::instance();
  if (!player || !IsLocalCharacter(other) || work->isBuild_Ok || player->isWork) return;
  if (const Ref<BuildingConstructionWindow> window = player->Find<BuildingConstructionWindow>()) {
    window->OpenBuildingConstructionWindow(*work);
  }
}

void BuildingMarker::Exit(Collider& other) {
  const Ref<Player> player = Player::instance();
  if (!player || !IsLocalCharacter(other)) return;
  if (const Ref<BuildingConstructionWindow> window = player->Find<BuildingConstructionWindow>()) window->Hide();
}

void FactoryYard::OnWake() {
  Collider& zone = GetObject().Require<Collider>();
  zone.OnTriggerEnter.Subscribe(this, &FactoryYard::Enter);
  zone.OnTriggerExit.Subscribe(this, &FactoryYard::Exit);
}

void FactoryYard::Enter(Collider& other) {
  const Ref<Player> player = Player::instance();
  if (!player || !IsLocalCharacter(other) || !work->isBuild_Ok || !HasFactoryWindow(*work) || player->isWork) return;
  const Ref<FactoryWindow> window = player->Find<FactoryWindow>();
  if (!window) return;
  _isOffered = true;
  player->playerUI->_actionButton->Show(
      [window, work = work] {
        if (window && work) window->OpenFactoryWindow(work->professionId, *work);
      },
      Term("Factory/Open"), "factory");
}

void FactoryYard::Exit(Collider& other) {
  if (IsLocalCharacter(other)) OnDisable();
}

void FactoryYard::OnDisable() {
  const Ref<Player> player = Player::instance();
  if (!std::exchange(_isOffered, false) || !player) return;
  player->playerUI->_actionButton->Hide();
  if (const Ref<FactoryWindow> window = player->Find<FactoryWindow>()) window->Hide();
}

}  // namespace Velmora
