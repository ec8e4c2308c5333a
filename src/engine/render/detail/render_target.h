#pragma once

#include <memory>

#include "engine/assets/model_data.h"
#include "engine/render/detail/gl.h"

namespace Velmora {

// Somewhere to draw: the window, or a RenderTarget.
struct Surface {
  GLuint framebuffer = 0;
  Int2 size;
  bool multisampled = false;
  bool topRowFirst = false;  // as textures are; the window has its bottom row first

  void Bind() const;
  // Stretches, or resolves the samples; only the former when the sizes differ.
  void CopyTo(const Surface& destination, GLbitfield buffers = GL_COLOR_BUFFER_BIT) const;
};

// A colour and a depth buffer. Unless they are multisampled, both are textures.
class RenderTarget {
 public:
  RenderTarget(Int2 size, bool multisampled);

  // The target in the slot, made anew when it does not fit.
  static RenderTarget& Fit(std::unique_ptr<RenderTarget>& slot, Int2 size, bool multisampled = false);

  Surface GetSurface() const { return {_framebuffer, _size, _multisampled}; }
  GLuint ColorTexture() const { return _color; }
  GLuint DepthTexture() const { return _depth; }
  // Opaque, as a window would show it.
  ImageData Read() const;

 private:
  void Attach(GLuint name, GLenum attachment, GLenum format, GLint filter) const;

  Int2 _size;
  bool _multisampled;
  GlName _framebuffer{GlName::Kind::Framebuffer};
  GlName _color;
  GlName _depth;
};

}  // namespace Velmora
