/*
 * Keeps the scene's buildable sites in step with the network's list of buildings.
 * FactorySite::OnStart registers a site and ties its objects to its Work; UpdateBuildings later
 * refreshes isBuild_Ok and has the registered sites apply it. StartFactoryTask begins a site's
 * task through PlayerWorks.
 */
#include "jobs/factories/factory_sites.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "jobs/player_works.h"
#include "jobs/work.h"
#include "jobs/work_objects.h"
#include "player/player.h"
#include "protocol/network.h"

namespace Velmora {
namespace {

std::vector<Ref<FactorySite>>& FactorySiteRegistry() {
  static std::vector<Ref<FactorySite>> sites;
  // Sites whose objects are gone are dropped at each access, so callers can use the entries
  // without a null check.
  std::erase_if(sites, [](const Ref<FactorySite>& site) { return !site; });
  return sites;
}

bool IsBuilt(const Player& player, int siteId) {
  return std::ranges::any_of(player.network->buildings, [siteId](const Building& built) { return built.id == siteId; });
}

}  // namespace

void StartFactoryTask(Player& player, Work& site, int taskIndex) {
  const Ref<PlayerWorks> works = player.Find<PlayerWorks>();
  if (!works) return;
  // Set first, because GetWork is given only the task's index and not the site.
  works->work = site;
  works->GetWork(taskIndex);
}

void UpdateBuildings(Player& player) {
  for (const Ref<Work>& work : Work::worksList()) {
    if (!work->isBuild) continue;
    work->isBuild_Ok = IsBuilt(player, work->id);
  }
  // Apply reads isBuild_Ok, so the flags above have to be refreshed before it.
  for (const Ref<FactorySite>& site : FactorySiteRegistry()) site->Apply();
}

// The buildings came with the login, before the site was there.
void FactorySite::OnStart() {
  const Ref<Player> player = Player::instance();
  work = Work::Find(siteId);
  if (!player || !work) return Log::Error("The buildable site {} is missing", siteId);
  FactorySiteRegistry().emplace_back(*this);
  work->build_zona = scaffold;
  work->build_waypoint = buildingPlace;
  buildingPlace->Require<Waypoint>().work = work;
  work->isBuild_Ok = IsBuilt(*player, siteId);
  Apply();
}

void FactorySite::Apply() {
  if (!work) return;
  const bool built = work->isBuild_Ok;
  scaffold->SetActive(!built);
  // A building delivery under way hides the place until the job ends.
  buildingPlace->SetActive(!built && !(Player::instance() && Player::instance()->currentWork == work));
  builtLook->SetActive(built);
}

}  // namespace Velmora
