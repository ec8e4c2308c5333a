#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Velmora {

// What data/quest.json places for each variant of the introductory quest, in world positions.
struct QuestVariantData {
  struct Camera {
    Vec3 at;
    Vec3 lookAt;
    // A camera that is moved to where the player or a site is films from a child at this offset in its frame.
    std::optional<Vec3> lens;
    Vec3 lensLookAt{0};
  };
  struct Car {
    int car = 0;  // in the catalogue
    Vec3 at;
    float yaw = 0;       // degrees
    bool shown = false;  // from the start of the quest, as if it had been parked there
  };
  struct Figure {
    int skin = -1;  // -1: the player's own
    Vec3 at;
    float yaw = 0;
  };
  struct Point {
    Vec3 at;
    float yaw = 0;
    int event = -1;  // the step that it fires; -1: a place that steps only copy
  };

  std::vector<Camera> cameras;
  std::vector<Car> cars;
  std::vector<Figure> figures;
  std::vector<Point> waypoints;  // W0 to W31; W32 and W33 are panels of the screen
};

// Throws on a file that lacks what the steps index.
std::vector<QuestVariantData> ParseQuestVariants(std::string_view text);
const std::vector<QuestVariantData>& BuiltInQuestVariants();

// The subtitles of the two language sets, "ru" and "en", from data/quest_dialogues.json.
struct QuestLines {
  std::vector<std::string> russian;
  std::vector<std::string> other;
};
QuestLines ParseQuestLines(std::string_view text);
const QuestLines& BuiltInQuestLines();

}  // namespace Velmora
