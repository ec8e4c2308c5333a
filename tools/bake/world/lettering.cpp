/*
 * Writes text as flat quads, one for each straight piece of a letter's strokes. StrokesOf looks a
 * character up in the tables, and both CanLetter and Letter rely on it, so a character added there
 * is known to both. Letter sets up a mirrored and scaled grid, centred by means of LetteringWidth,
 * and steps through it one character at a time.
 */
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
constexpr std::string_view kDigits[] = {
    "100105163645413010 1135",  // 0, slashed apart from O
    "152620 0040",
    "05163645440040",  // 2
    "05163645443313 334241301001",
    "30360242",  // 4
    "460603334241301001",
    "453616050110304142331302",  // 6
    "064610",
    "130405163645443313 1302011030414233",  // 8
    "011030414536160504133344",
};

// The strokes of a character that the lettering has, else empty.
std::string_view StrokesOf(char character) {
  // The tables are indexed by distance from 'A' and '0', so their entries have to stay in order
  // and without gaps.
  if (character >= 'A' && character <= 'Z') return kStrokes[character - 'A'];
  if (character >= '0' && character <= '9') return kDigits[character - '0'];
  if (character == '#') return "1016 3036 0242 0444";
  if (character == '-') return "1333";
  return {};
}
constexpr float kGridWidth = 4;
constexpr float kGridHeight = 6;
// In grid units: a letter's width of 4 and a gap of 2.
constexpr float kAdvance = 6;
constexpr float kStrokeWidth = 1.05f;

}  // namespace

// The space has no strokes, so it has to be named here.
bool CanLetter(char character) { return character == ' ' || !StrokesOf(character).empty(); }

float LetteringWidth(std::string_view text, float height) {
  return (static_cast<float>(text.size() - 1) * kAdvance + kGridWidth) * height / kGridHeight;
}

void Letter(MeshBuilder& mesh, std::string_view text, Vec3 centre, float height) {
  const auto scope = mesh.Push();
  const float unit = height / kGridHeight;
  // Seen from the front, writing runs toward -x.
  mesh.Move(centre + Vec3(LetteringWidth(text, height), -height, 0) * 0.5f).Scale({-unit, unit, 1});
  for (const char letter : text) {
    if (const std::string_view strokes = StrokesOf(letter); !strokes.empty()) {
      for (const auto stroke : std::views::split(strokes, ' ')) {
        // A point is two digits, and each pair of neighbouring points makes a quad. "060040" gives
        // (0,6) to (0,0), then (0,0) to (4,0), and stops there.
        for (size_t i = 0; i + 3 < stroke.size(); i += 2) {
          const Vec3 from(stroke[i] - '0', stroke[i + 1] - '0', 0);
          const Vec3 to(stroke[i + 2] - '0', stroke[i + 3] - '0', 0);
          // Half a stroke's width long. Neighbouring points must differ, as a zero vector has no
          // direction.
          const Vec3 along = glm::normalize(to - from) * (kStrokeWidth / 2);
          const Vec3 across(-along.y, along.x, 0);
          // The product is zero for upright and level strokes. These run on by 0.42 of a grid unit
          // to fill the corners where they meet; slanted ones run on by 0.16, so that their tips
          // stick out less.
          const Vec3 overshoot = along * (along.x * along.y == 0 ? 0.8f : 0.3f);
          mesh.Quad(from - overshoot - across, to + overshoot - across, to + overshoot + across,
                    from - overshoot + across);
        }
      }
    }
    // Outside the test for strokes, so a space or an unknown character leaves a blank of the same
    // width.
    mesh.Move({kAdvance, 0, 0});
  }
}

}  // namespace Velmora::Bake
