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

  GlName name{GlName::Kind::Texture};
  // For a camera's target: the camera draws into the first, and the second is what is shown.
  std::unique_ptr<RenderTarget> multisampled;
  std::unique_ptr<RenderTarget> resolved;
};

}  // namespace Velmora
