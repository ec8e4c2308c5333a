/*
 * Measures and cuts up flat polygons. Triangulate clips ears, judging each turn against the
 * AreaNormal of the whole polygon, so either winding works.
 */
#include "bake/kit/polygon.h"

#include <algorithm>
#include <numeric>

namespace Velmora::Bake {

Vec3 AreaNormal(std::span<const Vec3> corners) {
  Vec3 sum(0);
  // Fans out from the first corner; in a concave polygon, triangles that fall outside count
  // negatively and cancel. Fewer than three corners give zero.
  for (size_t i = 2; i < corners.size(); ++i) sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  return sum;
}

std::vector<uint32_t> Triangulate(std::span<const Vec3> corners) {
  const Vec3 normal = AreaNormal(corners);
  auto turn = [&](uint32_t a, uint32_t b, uint32_t c) {
    return glm::dot(glm::cross(corners[b] - corners[a], corners[c] - corners[a]), normal);
  };

  std::vector<uint32_t> left(corners.size());
  std::iota(left.begin(), left.end(), 0u);
  std::vector<uint32_t> triangles;
  size_t at = 1, misses = 0;
  while (left.size() >= 3) {
    at %= left.size();
    const uint32_t a = left[(at + left.size() - 1) % left.size()], b = left[at], c = left[(at + 1) % left.size()];
    auto covers = [&](uint32_t p) {
      return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
    };
    // A polygon that crosses itself runs out of ears; cutting any corner then still ends the work.
    const bool noEarsLeft = misses >= left.size();
    // An ear turns the polygon's way and holds no other remaining corner. Each cut removes one
    // corner, so n corners give n - 2 triangles.
    if (noEarsLeft || (turn(a, b, c) > 0 && std::ranges::none_of(left, covers))) {
      triangles.insert(triangles.end(), {a, b, c});
      left.erase(left.begin() + static_cast<ptrdiff_t>(at));
      misses = 0;
    } else {
      ++at;
      ++misses;
    }
  }
  return triangles;
}

}  // namespace Velmora::Bake
