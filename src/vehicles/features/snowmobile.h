#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Velmora {

class LoadMaterialsFromBundle;
class Material;

// Points a ski where the unseen wheel beneath it steers.
class SnowmobileSki : public Component {
 public:
  SnowmobileSki(Object& body, Object& wheel);

  void OnAfterFrame() override;

 private:
  Ref<Object> _parent;
  Ref<Object> _wheel;
};

// Slides the picture on a snowmobile's belt by the distance driven.
class SnowmobileTrack : public Component {
 public:
  // `speed` is in pictures per metre.
  SnowmobileTrack(LoadMaterialsFromBundle& materialLoader, int materialIndex, float speed = 1);

  void OnWake() override;
  void OnFrame() override;

 private:
  Ref<LoadMaterialsFromBundle> _materialLoader;
  int _materialIndex;
  float _speed;
  std::shared_ptr<Material> _material;  // this belt's own copy, once it has arrived
  Vec3 _lastPosition;
  float _offset = 0;
};

}  // namespace Velmora
