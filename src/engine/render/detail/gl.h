#pragma once

#include <GLES3/gl3.h>

namespace Velmora {

// Counts the graphics contexts that have ended. A name made in one of those went with it.
inline unsigned endedContexts = 0;

// Owns the name of a GL object. It may outlive its context, as the textures in a cache do.
class GlName {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

  explicit GlName(Kind kind);
  GlName(const GlName&) = delete;
  ~GlName();

  bool IsAlive() const { return _context == endedContexts; }
  operator GLuint() const { return _name; }

 private:
  Kind _kind;
  GLuint _name = 0;
  unsigned _context = endedContexts;
};

// The vertex attributes, as content/shaders/mesh.glsl numbers them.
enum Attribute : GLuint { kPosition, kNormal, kColor, kUv, kJoints, kWeights };
// The texture units.
enum Unit : GLint { kPictureUnit, kNoiseUnit, kShadowUnit, kSceneDepthUnit };

// An offset into the bound buffer, in the form that GL takes it.
inline const void* BufferOffset(GLsizeiptr bytes) { return reinterpret_cast<const void*>(bytes); }

inline void BindTexture(Unit unit, GLuint texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
}

inline void SetCapability(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// For the bound texture.
void SetSampling(GLint minify, GLint magnify, GLint wrap);

}  // namespace Velmora
