#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Velmora {

class ParticleEffect;

// Foam on the surface for as long as its object, a point of a hull, is under water.
class BoatFoam : public Component {
 public:
  // `offset` is from that point, in the hull's axes.
  BoatFoam(ParticleEffect& effect, Vec3 offset);

  void OnWake() override;
  void OnEnable() override { FollowGraphics(); }
  void OnFrame() override;

 private:
  void FollowGraphics();

  Ref<ParticleEffect> _particleSystem;
  Vec3 _offset;
  bool _allowed = false;  // by the graphics level
  Vec3 _lastPosition;
};

// Puts foam around a hull with these bounds, on a driven boat or another player's.
void AddBoatFoam(Object& boat, const Bounds& hull);

}  // namespace Velmora
