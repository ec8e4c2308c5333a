#include "bake/world/lettering.h"

#include <ranges>

namespace Velmora::Bake {
namespace {

// Each letter is strokes through the points "xy" of a grid 4 wide and 6 high.
constexpr std::string_view kStrokes[] = {
    "002640 1232",  // A
    "00063645443342413000 0333",
    "4536160501103041",  // C
    "00063645413000",
    "46060040 0333",  // E
    "460600 0333",
    "45361605011030414323",  // G
    "0006 4046 0343",
    "2026 1030 1636",  // I
    "4641301001",
    "0006 460240",  // K
    "060040",
    "0006224640",  // M
    "00064046",
    "100105163645413010",  // O
    "00063645443303",
    "100105163645413010 2240",  // Q
    "00063645443303 2340",
    "453616050413334241301001",  // S
    "0646 2620",
    "060110304146",  // U
    "062046",
    "0610243046",  // W
    "0046 0640",
    "062346 2320",  // Y
    "06460040",
};
constexpr float kGridWidth = 4;
constexpr float kGridHeight = 6;
constexpr float kAdvance = 6;
constexpr float kStrokeWidth = 1.05f;

}  // namespace

float LetteringWidth(std::string_view text, float height) {
  return (static_cast<float>(text.size() - 1) * kAdvance + kGridWidth) * height / kGridHeight;
}

void Letter(MeshBuilder& mesh, std::string_view text, Vec3 centre, float height) {
  const auto scope = mesh.Push();
  const float unit = height / kGridHeight;
  // Seen from the front, writing runs toward -x.
  mesh.Move(centre + Vec3(LetteringWidth(text, height), -height, 0) * 0.5f).Scale({-unit, unit, 1});
  for (const char letter : text) {
    if (letter >= 'A' && letter <= 'Z') {
      for (const auto stroke : std::views::split(kStrokes[letter - 'A'], ' ')) {
        for (size_t i = 0; i + 3 < stroke.size(); i += 2) {
          const Vec3 from(stroke[i] - '0', stroke[i + 1] - '0', 0);
          const Vec3 to(stroke[i + 2] - '0', stroke[i + 3] - '0', 0);
          const Vec3 along = glm::normalize(to - from) * (kStrokeWidth / 2);
          const Vec3 across(-along.y, along.x, 0);
          const Vec3 overshoot = along * (along.x * along.y == 0 ? 0.8f : 0.3f);
          mesh.Quad(from - overshoot - across, to + overshoot - across, to + overshoot + across,
                    from - overshoot + across);
        }
      }
    }
    mesh.Move({kAdvance, 0, 0});
  }
}

}  // namespace Velmora::Bake
