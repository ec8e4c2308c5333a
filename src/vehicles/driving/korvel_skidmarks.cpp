/*
 * Draws skid marks as flat quads, each joining two cuts across a streak. The manager passes a mark
 * to the component for its kind of ground, which stores the new cut, writes one quad and returns a
 * number. The caller hands that number back with the next mark to continue the streak.
 */
#include "vehicles/driving/korvel_skidmarks.h"

#include "engine/assets/model_data.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "vehicles/driving/korvel_settings.h"

namespace Velmora {
namespace {

// Metres.
constexpr float kGroundOffset = 0.02f;
constexpr float kMinDistance = 0.1f;
// Farther than any car slides in a step: it was put there, and the streak starts anew.
constexpr float kMaxDistance = 4;

constexpr float kDarkestIntensity = 0.25f;
constexpr float kDarkestAlpha = 0.7f;
// Two triangles over a quad whose corners run left, right of the older cut, then left, right of
// the newer.
constexpr uint32_t kStripIndices[] = {0, 2, 1, 1, 2, 3};

}  // namespace

void Korvel_Skidmarks::OnWake() {
  _sections.resize(MaxMarks);
  _mesh = Mesh::Create();
  GetObject().Add<MeshRenderer>(_mesh, Material::CreateDecal()).castsShadow = false;
}

int Korvel_Skidmarks::AddSkidMark(Vec3 position, Vec3 normal, float intensity, int lastIndex, float width) {
  if (intensity <= 0) return -1;
  const Vec3 pos = position - GetObject().Position() + normal * kGroundOffset;
  // The first cut of a streak has no direction yet, so its edges coincide and its quad is
  // invisible.
  MarkSection section{pos, pos, pos, intensity};
  MarkSection from = section;
  if (lastIndex >= 0 && Distance(pos, _sections[lastIndex % MaxMarks].pos) < kMaxDistance) {
    from = _sections[lastIndex % MaxMarks];
    // Returning the old number lets short moves add up: at 0.04 m a step, the third step, at 0.12
    // m, makes the mark.
    if (Distance(pos, from.pos) < kMinDistance) return lastIndex;
    const Vec3 side = Normalized(glm::cross(normal, pos - from.pos)) * width / 2.0f;
    section = {pos, pos - side, pos + side, intensity, lastIndex};
    // Now that the direction is known, the streak's first cut gets its width, in this copy only.
    if (from.lastIndex < 0) from = {from.pos, from.pos - side, from.pos + side, from.intensity};
  }
  _sections[_numMarks % MaxMarks] = section;
  WriteStrip(_numMarks % MaxMarks, from, section);
  // Numbers keep counting past the ring: mark 1024 goes into slot 0.
  return _numMarks++;
}

void Korvel_Skidmarks::WriteStrip(int slot, const MarkSection& from, const MarkSection& to) {
  MeshData& mesh = _mesh->Edit();
  auto vertex = static_cast<uint32_t>(slot) * 4;
  // Slots are first used in order, so the mesh grows by one quad until the ring is full; after
  // that, vertices are overwritten and the indices stay.
  if (mesh.positions.size() == vertex) {
    for (const uint32_t index : kStripIndices) mesh.indices.push_back(vertex + index);
    mesh.positions.resize(vertex + 4);
    mesh.colors.resize(vertex + 4);
  }
  for (const MarkSection* section : {&from, &to}) {
    for (const Vec3& edge : {section->posl, section->posr}) {
      mesh.positions[vertex] = edge;
      // Intensity 0.1 gives an alpha of 0.7 * 0.4 = 0.28; from 0.25 upwards it stays at 0.7.
      mesh.colors[vertex++] =
          Color32::From(_color.WithAlpha(kDarkestAlpha * Clamp01(section->intensity / kDarkestIntensity)));
    }
  }
}

Korvel_SkidmarksManager& Korvel_SkidmarksManager::Instance() {
  static Ref<Korvel_SkidmarksManager> instance;
  if (!instance) instance = Object::Create("Skidmarks").Add<Korvel_SkidmarksManager>();
  return *instance;
}

int Korvel_SkidmarksManager::AddSkidMark(Vec3 position, Vec3 normal, float intensity, int lastIndex, int groundIndex,
                                         float markWidth) {
  return _skidmarks.at(groundIndex)->AddSkidMark(position, normal, intensity, lastIndex, markWidth);
}

// Stored cuts are relative to the object, so a streak can continue across the shift.
void Korvel_SkidmarksManager::UpdatePositionWorldDifference(Vec3 shift) { GetObject().Translate(-shift); }

void Korvel_SkidmarksManager::OnWake() {
  for (int index = 0; index < kGroundCount; ++index) {
    const GroundMaterial& ground = Korvel_Settings::Instance().grounds[index];
    _skidmarks[index] =
        GetObject().CreateChild(GetObject().Name() + "_" + ground.name).Add<Korvel_Skidmarks>(ground.markColor);
  }
}

}  // namespace Velmora
