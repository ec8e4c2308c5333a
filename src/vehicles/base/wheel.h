#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace Velmora {

class LoadMaterialsFromBundle;
class MeshRenderer;

// One wheel of a set. It colours its rim without touching the material that it shares.
class Wheel : public Component {
 public:
  void SetColor(Color32 color);
  // Euler angles; `rotate` turns it round for the left-hand side.
  void SetRotation(Vec3 rotation, bool rotate);

  // Metres, measured on the mesh as it is scaled.
  float Radius() const;
  float HalfWidth() const;

  void OnWake() override;

  bool _canChangeColor = true;
  Ref<Object> _modelTransform;  // what is turned round; the wheel's own object without one
  Ref<LoadMaterialsFromBundle> _loadMaterialsFromBundle;
  Ref<MeshRenderer> _meshFilter;

 private:
  Vec3 HalfExtents() const;

  std::vector<std::pair<Ref<MeshRenderer>, int>> _colorTargets;  // with the material slot
  Color32 _currentColor;
};

}  // namespace Velmora
