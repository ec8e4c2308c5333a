#pragma once

#include "engine/physics/detail/native.h"

namespace Velmora {

// Pairs a body with whatever the layer matrix lets it meet, and never two obstacles.
class LayerFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

// Gives every new contact its materials, and smooths away the seams between triangles.
void InstallContactRules();

// Tells each body what it touched in the sub-step just solved.
void ReportContacts(btDispatcher& dispatcher);

}  // namespace Velmora
