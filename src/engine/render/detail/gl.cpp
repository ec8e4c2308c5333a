/*
 * Makes and deletes GL objects with the calls that match their kind, and sets filtering and
 * wrapping on the bound texture; a GL context must be current for all of it.
 */
#include "engine/render/detail/gl.h"

namespace Velmora {

GlName::GlName(Kind kind) : _kind(kind) {
  switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &_name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
    case Kind::Texture: glGenTextures(1, &_name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
    case Kind::Program: _name = glCreateProgram(); break;
  }
}

GlName::~GlName() {
  // After its context has ended, the number may already belong to another object in a newer
  // context, and deleting it would destroy that one. So a name from an ended context is simply
  // dropped.
  if (!IsAlive()) return;
  switch (_kind) {
    case Kind::Buffer: glDeleteBuffers(1, &_name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
    case Kind::Texture: glDeleteTextures(1, &_name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
    case Kind::Program: glDeleteProgram(_name); break;
  }
}

void SetSampling(GLint minify, GLint magnify, GLint wrap) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace Velmora
