#include "engine/render/detail/gpu_resources.h"

#include <utility>

#include <bit>
#include <cstring>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace Velmora {
namespace {

// One attribute of every vertex.
struct Stream {
  template <class T>
  Stream(Attribute attribute, const std::vector<T>& values, GLint components, GLenum type)
      : attribute(attribute),
        bytes(std::as_bytes(std::span(values))),
        size(sizeof(T)),
        components(components),
        type(type) {}

  Attribute attribute;
  std::span<const std::byte> bytes;
  size_t size;  // bytes of one vertex's
  GLint components;
  GLenum type;
};

void Upload(const MeshData& data, const GpuMesh& gpu, GLenum usage) {
  const Stream all[] = {
      {kPosition, data.positions, 3, GL_FLOAT},    {kNormal, data.normals, 3, GL_FLOAT},
      {kColor, data.colors, 4, GL_UNSIGNED_BYTE},  {kUv, data.uvs, 2, GL_FLOAT},
      {kJoints, data.joints, 4, GL_UNSIGNED_BYTE}, {kWeights, data.weights, 4, GL_FLOAT},
  };
  // Interleaved, so that every mesh with the same streams has the same layout. One stream after another, a small
  // mesh's streams lie so near each other that the driver binds them as one, at offsets that follow the mesh's count
  // of vertices, and builds its code for the draw anew for each such count: a stall at each mesh first drawn.
  const size_t count = data.positions.size();
  std::vector<const Stream*> streams;
  size_t stride = 0;
  for (const Stream& stream : all) {
    // A stream of another length than the positions' is left out, as if it were missing.
    if (stream.bytes.empty() || stream.bytes.size() != count * stream.size) {
      glDisableVertexAttribArray(stream.attribute);
      continue;
    }
    streams.push_back(&stream);
    stride += stream.size;
  }
  // Kept from upload to upload, so that a mesh that changes every frame costs no allocation.
  static std::vector<std::byte> vertices;
  vertices.resize(stride * count);
  size_t offset = 0;
  for (const Stream* stream : streams) {
    for (size_t vertex = 0; vertex < count; ++vertex) {
      std::memcpy(&vertices[vertex * stride + offset], &stream->bytes[vertex * stream->size], stream->size);
    }
    offset += stream->size;
  }
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), usage);
  offset = 0;
  for (const Stream* stream : streams) {
    glVertexAttribPointer(stream->attribute, stream->components, stream->type, stream->attribute == kColor,
                          static_cast<GLsizei>(stride), BufferOffset(static_cast<GLsizeiptr>(offset)));
    glEnableVertexAttribArray(stream->attribute);
    offset += stream->size;
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(data.indices) * sizeof(uint32_t), data.indices.data(), usage);
}

}  // namespace

void GpuMesh::Bind(Mesh& mesh) {
  const bool first = !mesh._gpu || !mesh._gpu->vertexArray.IsAlive();
  if (first) mesh._gpu = std::make_unique<GpuMesh>();
  glBindVertexArray(mesh._gpu->vertexArray);
  if (std::exchange(mesh._changed, false) || first) {
    Upload(mesh._data, *mesh._gpu, first ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);
  }
}

GpuTexture& GpuTexture::Of(Texture& texture) {
  if (texture._gpu && texture._gpu->name.IsAlive()) return *texture._gpu;
  GpuTexture& gpu = *(texture._gpu = std::make_unique<GpuTexture>());
  if (texture._format == Texture::Format::Target) {
    RenderTarget::Fit(gpu.resolved, {texture._width, texture._height});
    return gpu;
  }

  if (texture._bytes.empty() && !texture._builtIn.empty()) texture.Fill(Texture::DecodeBuiltIn(texture._builtIn));
  Allocate(texture, gpu.name);
  texture._changedFrom = 0;
  texture._changedTo = texture._height;
  return gpu;
}

void GpuTexture::Allocate(const Texture& texture, GLuint copy) {
  const bool coverage = texture._format == Texture::Format::Coverage;
  const bool mipmaps = texture._options.mipmaps;
  const auto levels = mipmaps ? std::bit_width(static_cast<unsigned>(std::max(texture._width, texture._height))) : 1;
  BindTexture(kPictureUnit, copy);
  glTexStorage2D(GL_TEXTURE_2D, levels, coverage ? GL_R8 : GL_RGBA8, texture._width, texture._height);
  SetSampling(mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, GL_LINEAR,
              texture._options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  if (coverage) {
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
  }
}

void GpuTexture::Bind(Texture& texture, Unit unit) {
  const bool isNew = !texture._gpu || !texture._gpu->name.IsAlive();
  GpuTexture& gpu = Of(texture);
  if (gpu.resolved) return BindTexture(unit, gpu.resolved->ColorTexture());
  int from = texture._changedFrom, to = texture._changedTo;
  if (from < to && !isNew) {
    // The driver may still be drawing the frame before with the copy that it showed, and would have to finish that
    // frame before the copy could change; the other copy, which no frame in flight reads, takes the change instead.
    if (!gpu.spare) {
      gpu.spare = std::make_unique<GlName>(GlName::Kind::Texture);
      Allocate(texture, *gpu.spare);
      gpu.hiddenLacks = {0, texture._height};
    }
    gpu.showsSpare = !gpu.showsSpare;
    if (gpu.hiddenLacks.x < gpu.hiddenLacks.y) {
      from = std::min(from, gpu.hiddenLacks.x);
      to = std::max(to, gpu.hiddenLacks.y);
    }
    gpu.hiddenLacks = {texture._changedFrom, texture._changedTo};
  }
  BindTexture(unit, gpu.showsSpare ? *gpu.spare : gpu.name);
  if (from >= to) return;

  const size_t firstByte = static_cast<size_t>(from) * texture._width * texture.BytesPerPixel();
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, from, texture._width, to - from, texture.BytesPerPixel() == 1 ? GL_RED : GL_RGBA,
                  GL_UNSIGNED_BYTE, &texture._bytes[firstByte]);
  if (texture._options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  texture._changedFrom = texture._changedTo = 0;
  // Nothing changes a built-in picture, and the file has it should the GPU lose it.
  if (!texture._builtIn.empty()) texture._bytes = std::vector<uint8_t>();
}

}  // namespace Velmora
