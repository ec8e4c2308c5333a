/*
 * Makes off-screen targets, copies between surfaces and reads pictures back. Fit is the way to
 * keep a target in a slot: it builds one only when the size or the sampling changes, and the
 * constructor has Attach give storage to the colour and the depth. Binding, copying, constructing
 * and reading all leave their framebuffers bound; Fit alone restores the draw framebuffer.
 */
#include "engine/render/detail/render_target.h"

namespace Velmora {
namespace {

constexpr GLsizei kSamples = 4;  // what every OpenGL ES 3.0 driver offers

GlName::Kind BufferKind(bool multisampled) { return multisampled ? GlName::Kind::Renderbuffer : GlName::Kind::Texture; }

}  // namespace

void Surface::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
}

void Surface::CopyTo(const Surface& destination, GLbitfield buffers) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination.framebuffer);
  // Equal sizes copy texel for texel. GL allows linear filtering for colour only, so a copy that
  // includes depth needs equal sizes, and so does resolving samples.
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, destination.size.x, destination.size.y, buffers,
                    size == destination.size ? GL_NEAREST : GL_LINEAR);
}

RenderTarget::RenderTarget(Int2 size, bool multisampled)
    : _size(size), _multisampled(multisampled), _color(BufferKind(multisampled)), _depth(BufferKind(multisampled)) {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  Attach(_color, GL_COLOR_ATTACHMENT0, GL_RGBA8, GL_LINEAR);
  // OpenGL ES does not filter depth textures linearly unless they compare, hence GL_NEAREST.
  Attach(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, GL_NEAREST);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

RenderTarget& RenderTarget::Fit(std::unique_ptr<RenderTarget>& slot, Int2 size, bool multisampled) {
  if (!slot || slot->_size != size || slot->_multisampled != multisampled) {
    // A target may be made in the middle of a pass.
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    // The old target's framebuffer goes away with it, so the default one is bound in its place.
    if (slot && slot->_framebuffer == static_cast<GLuint>(bound)) bound = 0;
    // The new target is complete before the old one is released, so both take up memory for a
    // moment. References from an earlier Fit of this slot end here.
    slot = std::make_unique<RenderTarget>(size, multisampled);
    glBindFramebuffer(GL_FRAMEBUFFER, bound);
  }
  return *slot;
}

void RenderTarget::Attach(GLuint name, GLenum attachment, GLenum format, GLint filter) const {
  // OpenGL ES 3.0 has no multisampled textures, so samples need a renderbuffer, which shaders
  // cannot read.
  if (_multisampled) {
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, _size.x, _size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, name);
  } else {
    BindTexture(kPictureUnit, name);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, _size.x, _size.y);
    SetSampling(filter, filter, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, name, 0);
  }
}

// The target must not be multisampled, as glReadPixels refuses such framebuffers; copy it to a
// plain one first.
ImageData RenderTarget::Read() const {
  ImageData image{_size.x, _size.y, std::vector<Color32>(static_cast<size_t>(_size.x) * _size.y)};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  const auto row = [&](int y) { return image.pixels.begin() + static_cast<ptrdiff_t>(y) * _size.x; };
  // GL returns the bottom row first. With 5 rows, 0 swaps with 4 and 1 with 3, while row 2 stays.
  for (int y = 0; y < _size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(_size.y - 1 - y));
  for (Color32& pixel : image.pixels) pixel.a = 255;
  return image;
}

}  // namespace Velmora
