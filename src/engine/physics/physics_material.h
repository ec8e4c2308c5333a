#pragma once

#include <memory>
#include <string>

namespace Velmora {

// What a surface is made of. Two touching surfaces multiply their frictions and their bounciness.
struct PhysicsMaterial {
  std::string name;
  float friction = 0.6f;
  float bounciness = 0;

  // The one shared material of that name, made with default values at first use. Any thread may ask.
  static std::shared_ptr<const PhysicsMaterial> Named(const std::string& name);
};

}  // namespace Velmora
