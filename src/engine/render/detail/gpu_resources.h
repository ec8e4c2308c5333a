#pragma once

#include "engine/render/detail/render_target.h"

namespace Velmora {

class Mesh;
class Texture;

// The GPU's copy of a Mesh.
struct GpuMesh {
  // Uploads what has changed, and binds the vertex array.
  static void Bind(Mesh& mesh);

  GlName vertexArray{GlName::Kind::VertexArray};
  GlName vertices{GlName::Kind::Buffer};
  GlName indices{GlName::Kind::Buffer};
};

// The GPU's copy of a Texture.
struct GpuTexture {
  // Uploads what has changed, and binds it.
  static void Bind(Texture& texture, Unit unit);
  static GpuTexture& Of(Texture& texture);
  static void Allocate(const Texture& texture, GLuint copy);

  GlName name{GlName::Kind::Texture};
  // For a texture that changes after it was first drawn, a second copy, which trades places with the first at each
  // change, and the rows that the copy not shown lacks.
  std::unique_ptr<GlName> spare;
  bool showsSpare = false;
  Int2 hiddenLacks{0, 0};
  // For a camera's target: the camera draws into the first, and the second is what is shown.
  std::unique_ptr<RenderTarget> multisampled;
  std::unique_ptr<RenderTarget> resolved;
};

}  // namespace Velmora
