/*
 * Collects polygons into a mesh through a pen whose transform, colour, glow, crease and joint
 * apply to whatever is added next. AddFace places a polygon, drops it if it has no area, and gives
 * it vertices of its own, so faces start out flat and unshared. Corners drawn while smoothing is
 * on are also noted down, and Take blends their normals and merges equal vertices before it hands
 * the mesh over. Append copies vertices with their own normals and stays out of that blending.
 */
#include "bake/kit/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <numeric>
#include <utility>

#include "bake/kit/polygon.h"

namespace Velmora::Bake {
namespace {

// Also the grid on which corners count as meeting; corners of one face collapse at a tenth of it.
constexpr float kWeldDistance = 0.0005f;  // metres
// Compared with the length of AreaNormal, which is twice the area, and with that of a summed
// normal, so that neither is normalized near zero.
constexpr float kNoArea = 1e-10f;

// Scaling by (-1, 1, 1) has determinant -1 and turns every face inside out, so the winding must be
// reversed; a second mirror cancels the first.
bool Mirrors(const Mat4& transform) { return glm::determinant(glm::mat3(transform)) < 0; }

// Whole numbers make an exact map key: x = 0.0011 and x = 0.0012 are 2.2 and 2.4 cells and both
// round to 2.
std::array<int64_t, 3> WeldCell(Vec3 position) {
  const Vec3 cell = position / kWeldDistance;
  return {std::llround(cell.x), std::llround(cell.y), std::llround(cell.z)};
}

// Neighbouring corners must be distinct, or normalize divides by zero; AddFace sees to that. The
// upper clamp keeps the angle at 0.014 radians or more, so no corner weighs nothing.
float CornerAngle(const Ring& corners, size_t i) {
  const Vec3 back = glm::normalize(corners[(i + corners.size() - 1) % corners.size()] - corners[i]);
  const Vec3 on = glm::normalize(corners[(i + 1) % corners.size()] - corners[i]);
  return std::acos(std::clamp(glm::dot(back, on), -1.0f, 0.9999f));
}

/// Keeps only the vertices that stand for themselves, and points the triangles at those.
void MergeVertices(MeshData& mesh, const std::vector<uint32_t>& standIns) {
  std::vector<uint32_t> newIndex(standIns.size());
  uint32_t kept = 0;
  for (uint32_t i = 0; i < standIns.size(); ++i) newIndex[i] = standIns[i] == i ? kept++ : newIndex[standIns[i]];
  auto compact = [&](auto& values) {
    if (values.empty()) return;
    for (uint32_t i = 0; i < standIns.size(); ++i) {
      // A new index is never above the old one, so moving values down in place overwrites none
      // that is still needed.
      if (standIns[i] == i) values[newIndex[i]] = values[i];
    }
    values.resize(kept);
  };
  compact(mesh.positions);
  compact(mesh.normals);
  compact(mesh.colors);
  compact(mesh.joints);
  compact(mesh.weights);
  for (uint32_t& index : mesh.indices) index = newIndex[index];
}

}  // namespace

MeshBuilder& MeshBuilder::Transform(const Mat4& matrix) {
  // The newest step applies first to what follows: after Move({2, 0, 0}) and Scale({3, 3, 3}), the
  // point (1, 0, 0) lands at x = 3 + 2 = 5.
  _pen.transform *= matrix;
  return *this;
}

MeshBuilder& MeshBuilder::Move(Vec3 offset) { return Transform(glm::translate(Mat4(1), offset)); }

MeshBuilder& MeshBuilder::Turn(Vec3 eulerDegrees) { return Transform(glm::mat4_cast(FromEuler(eulerDegrees))); }

MeshBuilder& MeshBuilder::Scale(Vec3 factors) { return Transform(glm::scale(Mat4(1), factors)); }

MeshBuilder& MeshBuilder::Paint(Color32 color) {
  _pen.color = color;
  return *this;
}

MeshBuilder& MeshBuilder::Glow(float amount) {
  _pen.glow = std::clamp(amount, 0.0f, 1.0f);
  return *this;
}

MeshBuilder& MeshBuilder::Smooth(bool on, float creaseDegrees) {
  // Kept as a cosine to compare with a dot product of normals: 50 degrees is about 0.64. A value
  // of 1 makes AddFace record no smooth corners.
  _pen.creaseCosine = on ? std::cos(glm::radians(creaseDegrees)) : 1;
  return *this;
}

MeshBuilder& MeshBuilder::Bone(int joint) {
  _pen.bone = joint;
  return *this;
}

MeshBuilder& MeshBuilder::Mirrored(const std::function<void()>& draw) {
  for (float side : {1.0f, -1.0f}) {
    // A new scope for each pass undoes the scale and any pen changes made by `draw`, so the second
    // pass starts like the first.
    auto scope = Push();
    Scale({side, 1, 1});
    draw();
  }
  return *this;
}

void MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Color32 color) {
  _mesh.positions.push_back(position);
  _mesh.normals.push_back(normal);
  _mesh.colors.push_back(color);
  if (_pen.bone < 0 && _mesh.joints.empty()) return;
  // Joints appear with the first bone used, and resizing then binds the vertices added earlier to
  // joint 0 at full weight.
  _mesh.joints.resize(_mesh.positions.size(), {0, 0, 0, 0});
  _mesh.weights.resize(_mesh.positions.size(), {1, 0, 0, 0});
  _mesh.joints.back()[0] = static_cast<uint8_t>(std::max(_pen.bone, 0));
}

void MeshBuilder::AddFace(std::span<const Vec3> corners) {
  auto coincide = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < kWeldDistance / 10; };
  Ring placed;
  placed.reserve(corners.size());
  for (Vec3 corner : corners) {
    const Vec3 point(_pen.transform * Vec4(corner, 1));
    // A ring of radius 0 repeats its point, so a quad that touches it becomes a triangle here.
    if (placed.empty() || !coincide(point, placed.back())) placed.push_back(point);
  }
  if (placed.size() > 1 && coincide(placed.front(), placed.back())) placed.pop_back();
  // Keeps the first corner and reverses the rest: a b c d becomes a d c b.
  if (Mirrors(_pen.transform) && !placed.empty()) std::reverse(placed.begin() + 1, placed.end());

  const Vec3 area = AreaNormal(placed);
  if (glm::length(area) < kNoArea) return;

  Color32 color = _pen.color;
  // Glow 0.4 on an opaque colour stores alpha 255 * 0.6 = 153.
  color.a = static_cast<uint8_t>(std::lround(color.a * (1 - _pen.glow)));
  const auto first = static_cast<uint32_t>(_mesh.positions.size());
  for (uint32_t i = 0; i < placed.size(); ++i) {
    AddVertex(placed[i], glm::normalize(area), color);
    if (_pen.creaseCosine < 1) _smoothCorners.push_back({first + i, _pen.creaseCosine, CornerAngle(placed, i)});
  }
  for (uint32_t corner : Triangulate(placed)) _mesh.indices.push_back(first + corner);
}

MeshBuilder& MeshBuilder::Append(const MeshData& mesh) {
  const auto first = static_cast<uint32_t>(_mesh.positions.size());
  // The inverse transpose keeps normals square to their surface under uneven scaling. It needs an
  // invertible transform, so no scale factor may be 0.
  const glm::mat3 normalTransform = glm::transpose(glm::inverse(glm::mat3(_pen.transform)));
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    AddVertex(Vec3(_pen.transform * Vec4(mesh.positions[i], 1)),
              mesh.normals.empty() ? Vec3(0, 1, 0) : glm::normalize(normalTransform * mesh.normals[i]),
              mesh.colors.empty() ? _pen.color : mesh.colors[i]);
  }
  // Swaps the last two corners of each triangle under a mirroring transform, giving i, i + 2, i +
  // 1.
  const size_t swap = Mirrors(_pen.transform) ? 1 : 0;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    for (size_t corner : {i, i + 1 + swap, i + 2 - swap}) _mesh.indices.push_back(first + mesh.indices[corner]);
  }
  return *this;
}

void MeshBuilder::BlendSmoothNormals() {
  std::map<std::array<int64_t, 3>, std::vector<SmoothCorner>> meetings;
  for (const SmoothCorner& corner : _smoothCorners)
    meetings[WeldCell(_mesh.positions[corner.vertex])].push_back(corner);

  // Blending reads this copy, so a normal already replaced cannot affect the corners after it.
  const std::vector<Vec3> faceNormals = _mesh.normals;
  std::vector<uint32_t> standIns(_mesh.positions.size());
  std::iota(standIns.begin(), standIns.end(), 0u);
  auto alike = [&](uint32_t a, uint32_t b) {
    return _mesh.normals[a] == _mesh.normals[b] && _mesh.colors[a] == _mesh.colors[b] &&
           (_mesh.joints.empty() || _mesh.joints[a] == _mesh.joints[b]);
  };
  for (const auto& [cell, corners] : meetings) {
    for (const SmoothCorner& corner : corners) {
      Vec3 sum(0);
      for (const SmoothCorner& other : corners) {
        const Vec3 normal = faceNormals[other.vertex];
        // Faces of a cube meet with dot 0, below 0.64, and stay sharp. Weighting by angle keeps a
        // face's pull independent of how many pieces it is cut into.
        if (glm::dot(normal, faceNormals[corner.vertex]) >= corner.creaseCosine) sum += normal * other.weight;
      }
      if (glm::length(sum) > kNoArea) _mesh.normals[corner.vertex] = glm::normalize(sum);
      standIns[corner.vertex] =
          std::ranges::find_if(corners, [&](const SmoothCorner& c) { return alike(c.vertex, corner.vertex); })->vertex;
    }
  }
  MergeVertices(_mesh, standIns);
  // Merging renumbers the vertices, so the recorded corners no longer point at the right ones.
  _smoothCorners.clear();
}

MeshData MeshBuilder::Take(int material) {
  if (!_smoothCorners.empty()) BlendSmoothNormals();
  if (!Empty()) _mesh.parts = {{0, static_cast<uint32_t>(_mesh.indices.size()), material}};
  return std::exchange(_mesh, {});
}

MeshData Join(const std::vector<MeshData>& meshes) {
  MeshData all;
  auto append = [](auto& to, const auto& from) { to.insert(to.end(), from.begin(), from.end()); };
  for (const MeshData& mesh : meshes) {
    for (MeshData::Part part : mesh.parts) {
      part.firstIndex += static_cast<uint32_t>(all.indices.size());
      all.parts.push_back(part);
    }
    // Offsets by the vertices joined so far, so this must run before the positions are appended:
    // after a mesh of 24 vertices, index 0 becomes 24.
    for (uint32_t index : mesh.indices) all.indices.push_back(index + static_cast<uint32_t>(all.positions.size()));
    append(all.positions, mesh.positions);
    append(all.normals, mesh.normals);
    append(all.colors, mesh.colors);
  }
  return all;
}

}  // namespace Velmora::Bake
