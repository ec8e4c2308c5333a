#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "vehicles/driving/ground_material.h"

namespace Velmora {

class Mesh;

// The marks on one kind of ground: a ring of short strips in one mesh, the newest replacing the oldest.
class Korvel_Skidmarks : public Component {
 public:
  static constexpr int MaxMarks = 1024;

  explicit Korvel_Skidmarks(Color color) : _color(color) {}

  // Continues the streak that ended with `lastIndex`, or starts one for -1. Returns the number to continue from, or
  // -1 when nothing was marked. `position` is in scene space.
  int AddSkidMark(Vec3 position, Vec3 normal, float intensity, int lastIndex, float width);
  int NumMarks() const { return _numMarks; }

  void OnWake() override;

 private:
  // A cut across a streak, in the object's space.
  struct MarkSection {
    Vec3 pos;
    Vec3 posl;
    Vec3 posr;
    float intensity = 0;
    int lastIndex = -1;
  };

  void WriteStrip(int slot, const MarkSection& from, const MarkSection& to);

  Color _color;
  std::vector<MarkSection> _sections;
  int _numMarks = 0;
  std::shared_ptr<Mesh> _mesh;
};

// Holds the scene's skid marks. They are stored relative to it, so moving it moves them all.
class Korvel_SkidmarksManager : public Component {
 public:
  // The scene's own, made at first use.
  static Korvel_SkidmarksManager& Instance();

  int AddSkidMark(Vec3 position, Vec3 normal, float intensity, int lastIndex, int groundIndex, float markWidth);
  const Korvel_Skidmarks& MarksOn(int groundIndex) const { return *_skidmarks.at(groundIndex); }
  void UpdatePositionWorldDifference(Vec3 shift);

  void OnWake() override;

 private:
  std::array<Ref<Korvel_Skidmarks>, kGroundCount> _skidmarks;
};

}  // namespace Velmora
