#pragma once

#include "engine/scene/component.h"

namespace Velmora {

class Enemies;

// Keeps a crowd's nameplates apart on the screen: the nearer plate is read, and one that it would cover fades out
// until it stands clear again.
class NameplateLayout : public Component {
 public:
  // With the plates, which have placed themselves by then; the name sorts it after them.
  static constexpr CallOrder kOrder = CallOrder::AfterCamera;

  Ref<Enemies> enemies;

 private:
  void OnAfterFrame() override;
};

}  // namespace Velmora
