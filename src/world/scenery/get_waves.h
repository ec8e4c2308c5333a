#pragma once

#include "engine/scene/object.h"

namespace Velmora {

// The height of the sea with its swell. As a component, it keeps its object afloat.
class GetWaves : public Component {
 public:
  // In scene space. Without a player the calm level is 0.
  static float GetWaveHeight(Vec3 worldPosition);

 private:
  void OnFrame() override;
};

}  // namespace Velmora
