// An authoring tool for the item hunt: it lays a jittered grid over the island, keeps the points whose ground stands
// above the lowlands, and writes them as points.json for the server's candy places. No game code runs it.
//
//   build/bin/velmora-point-spawner [X_STEP Z_STEP [FOLDER]]

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "plan/world_plan.h"

namespace Velmora {

class PointSpawner {
 public:
  Vec3 _startPosition{-4000, 0, 8000};
  Vec3 _endPosition{4000, 0, -4000};
  float _raycastHeight = 1000;  // metres: where each ray starts
  float _raycastMin = 150;      // metres: ground at or below this takes no point
  float _xStep = 200;
  float _zStep = 200;
  float _randomOffset = 45;  // metres either way, on x and z

  // The ray straight down meets the plan's ground; a ray that starts under it meets nothing.
  void Spawn(const Plan::WorldPlan& plan) {
    _points.clear();  // the points of an earlier run go
    Rng rng(1);
    for (float x = _startPosition.x; x < _endPosition.x; x += _xStep) {
      for (float z = _startPosition.z; z > _endPosition.z; z -= _zStep) {
        const Vec2 at{x + rng.Range(-_randomOffset, _randomOffset), z + rng.Range(-_randomOffset, _randomOffset)};
        const float ground = plan.Height(at);
        if (ground > _raycastHeight || ground <= _raycastMin) continue;
        _points.push_back({Format("Point_{0}", _points.size() + 1), {at.x, ground, at.y}});
      }
    }
    Log::Info("{}", Format("Completed! Created {0} points", _points.size()));
  }

  void Export(const std::filesystem::path& folder) const {
    nlohmann::json points = nlohmann::json::array();
    for (const auto& [name, point] : _points) points.push_back({{"x", point.x}, {"y", point.y}, {"z", point.z}});
    const std::filesystem::path path = folder / "points.json";
    std::ofstream(path) << nlohmann::json{{"points", points}}.dump(1) << '\n';
    Log::Info("✅ Точки экспортированы в: {}", path.string());
  }

 private:
  std::vector<std::pair<std::string, Vec3>> _points;  // named as they are made
};

}  // namespace Velmora

int main(int argc, char** argv) {
  Velmora::PointSpawner spawner;
  if (argc >= 3) {
    spawner._xStep = std::max(1.0f, std::strtof(argv[1], nullptr));
    spawner._zStep = std::max(1.0f, std::strtof(argv[2], nullptr));
  }
  spawner.Spawn(Velmora::Plan::WorldPlan::Starter());
  spawner.Export(argc >= 4 ? std::filesystem::path(argv[3]) : std::filesystem::current_path());
  return 0;
}
