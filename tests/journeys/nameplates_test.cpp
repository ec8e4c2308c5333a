// The names over a crowd of other players: each readable, none on another.

#include <fmt/format.h>

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "other_players/enemie_canvas_script.h"
#include "other_players/enemies.h"
#include "player/player.h"
#include "server/modules/presence.h"
#include "support/journey.h"

namespace Velmora {
namespace {

// A yaw of 90 degrees looks along +x, the direction in which the crowd stands from the start
// position, so the walkers face away from the player.
constexpr Vec3 kEast(0, 90, 0);

TEST(Nameplates, ACrowdsNamesStandApartAndTheNearestIsRead) {
  Journey game;
  std::vector<ScriptedPlayer> crowd;
  // Filled in step with crowd, so an index means the same walker in both. Walker 7 gets 7 / 5 = 1
  // and 7 % 5 = 2, which puts it 9.5 m ahead and 1.3 * 2 - 2.6 = 0 m to the side.
  std::vector<Vec3> places;
  for (int i = 0; i < 10; ++i) {
    crowd.push_back(game.Join(fmt::format("Walker{}", i), R"({"clan": "Night Owls", "clanTag": "OWL"})"));
    // A knot on the pavement ahead, in two rows of five a metre or so apart, the nearest 8 m away.
    places.push_back(Server::Presence::kStartPosition +
                     Vec3(8 + 1.5f * static_cast<float>(i / 5), 0, 1.3f * static_cast<float>(i % 5) - 2.6f));
  }
  game.EveryFrame([&] {
    for (size_t i = 0; i < crowd.size(); ++i) crowd[i].ReportOnFoot(places[i], kEast);
  });
  const Enemies& registry = *game.GetPlayer().enemies;
  game.WaitUntil("the crowd", [&] { return registry.enemiesCanvasUsedListPool.size() == crowd.size(); });
  game.RunFor(2);
  game.Shot("nameplates_crowd");

  std::vector<std::pair<const EnemieCanvasScript*, ui::Box>> read;
  const EnemieCanvasScript* nearest = nullptr;
  float nearestDistance = 1e9f;
  const Vec3 camera = game.GetPlayer().cameraActive().Position();
  for (const Ref<EnemieCanvasScript>& plate : registry.enemiesCanvasUsedListPool) {
    const float distance = Distance(camera, plate->GetObject().Position());
    // The nearest plate is picked before its opacity is looked at, so a hidden one can win here
    // and fail the last check.
    if (distance < nearestDistance) std::tie(nearest, nearestDistance) = std::pair(&*plate, distance);
    // Faded plates may lie on others, so they stay out of the overlap check.
    if (plate->canvas->Opacity() > 0.01f) read.emplace_back(&*plate, *plate->ScreenPixels());
  }
  for (size_t i = 0; i < read.size(); ++i) {
    for (size_t j = i + 1; j < read.size(); ++j) {
      EXPECT_FALSE(read[i].second.Overlaps(read[j].second))
          << read[i].first->textMesh->PlainText() << " on " << read[j].first->textMesh->PlainText();
    }
  }
  // Without this, hiding the whole crowd would pass the loop above with no pair to compare.
  EXPECT_GE(read.size(), 3u) << "a crowd is not hidden altogether";
  EXPECT_EQ(nearest->canvas->Opacity(), 1) << "the nearest name is read";
}

}  // namespace
}  // namespace Velmora
