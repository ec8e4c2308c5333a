#pragma once

#include <map>
#include <string>

#include "engine/render/detail/gl.h"

namespace Velmora {

// The pairs of files in content/shaders. Those before Sky draw meshes.
enum class ProgramKind { Lit, Unlit, Glossy, Shade, Depth, Water, Sky, Flat, Smooth };

// Each is a macro of the same name in the shaders: a program pays only for the features that a draw needs.
using Features = uint32_t;
namespace Feature {
enum : Features {
  kSkinned = 1 << 0,
  kTextured = 1 << 1,
  kBlended = 1 << 2,
  kShadows = 1 << 3,
  kLamps = 1 << 4,
  kSubmerged = 1 << 5,
  kMottled = 1 << 6,
  kRipples = 1 << 7,
  kGlitter = 1 << 8,
  kFoam = 1 << 9,
  kStars = 1 << 10,
  kGround = 1 << 11,  // the backdrop carries it on beyond the far plane
};
}

inline constexpr int kMaxLamps = 4;        // on one surface
inline constexpr GLuint kViewBinding = 0;  // of the uniform block "View"

// A linked program and where its uniforms are; -1, which GL ignores, for those that it lacks.
struct Program {
  GlName name{GlName::Kind::Program};
  GLint model, normalMatrix, bones, color, uvTransform, emission, sheen, parameters, lampCount, lamps;
};

// Compiles each variant of a program when it is first asked for.
class ShaderLibrary {
 public:
  // Makes it current. Throws GraphicsError when it cannot be built.
  const Program& Use(ProgramKind kind, Features features);
  // The variants built so far.
  int Count() const { return static_cast<int>(_programs.size()); }

 private:
  void Build(Program& program, ProgramKind kind, Features features);
  const std::string& Source(const std::string& file);

  std::map<std::pair<ProgramKind, Features>, Program> _programs;
  std::map<std::string, std::string> _sources;
  const Program* _current = nullptr;
};

}  // namespace Velmora
