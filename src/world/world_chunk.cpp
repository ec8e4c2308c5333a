#include "world/world_chunk.h"

namespace Velmora {

float WorldChunk::GetEdgeSquareDistance(Vec3 position) const {
  // Asked of every chunk in every fixed step, so the axes are read straight from the matrix.
  const Mat4& matrix = GetObject().WorldMatrix();
  const float x = position.x - matrix[3].x;
  const float z = position.z - matrix[3].z;
  const auto beyondEdge = [&](const Vec4& axis) {
    return std::max(std::abs(x * axis.x + z * axis.z) - Size / 2, 0.0f);
  };
  return Square(beyondEdge(matrix[0])) + Square(beyondEdge(matrix[2]));
}

}  // namespace Velmora
