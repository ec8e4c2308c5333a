// The job sites as a player finds them: a yard or a spot with its sign and its painted zone.

#include "characters/on_foot/character_camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "jobs/catalogue/work_catalogue.h"
#include "player/layers.h"
#include "player/player.h"
#include "settings/game_settings.h"
#include "support/driver.h"

namespace Velmora {
namespace {

void ByDay() { GameSettings::Instance().SetDayNightMode(DayNightCycleMode::Day); }

// Someone standing in each site's zone stands on its ground, and sees what is behind the zone.
TEST(JobSites, EachZoneHasGroundAtTheSitesHeight) {
  Journey game({.prepare = ByDay});
  CharacterCamera& camera = *game.GetPlayer().characterCamera;
  for (const WorkSite& site : WorkCatalogue::BuiltIn().sites) {
    if (site.id < 0) continue;
    SCOPED_TRACE(site.id);
    game.JumpTo(site.position + kUp * 0.3f);
    const Vec3 above = game.GetPlayer().ToLocal(site.position) + kUp * 2.0f;
    const auto hit = Physics::Raycast(above, kDown, 10, Layers::kSceneryMask);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 2, 0.25) << "the ground lies at the site's height";
    EXPECT_TRUE(MaskOf(hit->collider->GetObject().Layer()) & Layers::kGroundMask);
    camera.mouseX = site.heading + 160;
    game.RunFor(0.5);
    game.Shot("job_site_" + std::to_string(site.id));
  }
}

// Driving east along the main street passes the noticeboard and the diamond auction, whose signs face the street over
// the ways into their yards; each is shot from 20 m before it, where no tree of the pavement hides it.
TEST(JobSites, ADriverOnTheMainStreetSeesTheSignsOfItsSites) {
  Journey game({.prepare = ByDay});
  const WorkCatalogue& works = WorkCatalogue::BuiltIn();
  StartDriving(game);
  const float lane = 6878.2f;
  int shots = 0;
  constexpr float kBefore = 20;
  const std::vector<int> sites = {41, 42};
  std::vector<Vec3> route;
  for (float x = -2080; x < -1400; x += 20) route.emplace_back(x, 175.13f, lane);
  DriveAlong(game, route, 300, [&] {
    if (shots >= std::ssize(sites)) return;
    const int id = sites[shots];
    if (game.Position().x > works.Site(id)->position.x - kBefore) {
      game.Shot("job_site_passing_" + std::to_string(id));
      ++shots;
    }
  });
  EXPECT_EQ(shots, 2);
  EXPECT_GT(game.Position().x, -1440);
}

}  // namespace
}  // namespace Velmora
