#include "engine/render/detail/painter.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/detail/gpu_resources.h"
#include "engine/render/draw_list.h"

namespace Velmora {
namespace {

constexpr float kDefaultShininess = 0.7f;

// A material's properties as one renderer sees them.
struct Properties {
  const Material& material;
  const PropertyBlock* overrides;

  const PropertyBlock& Holder(std::string_view name) const {
    return overrides && overrides->HasProperty(name) ? *overrides : material;
  }
  float GetFloat(std::string_view name, float fallback) const { return Holder(name).GetFloat(name, fallback); }
  Color GetColor(std::string_view name, Color fallback) const { return Holder(name).GetColor(name, fallback); }
  Texture* GetTexture(std::string_view name) const { return Holder(name).GetTexture(name); }
  Color MainColor() const { return GetColor("_CarColor2", GetColor("_CarColor", GetColor("_Color", kWhite))); }
};

ProgramKind KindOf(Shader shader) {
  switch (shader) {
    case Shader::Unlit:
    case Shader::Additive: return ProgramKind::Unlit;
    case Shader::Shade: return ProgramKind::Shade;
    case Shader::Paint:
    case Shader::Glass:
    case Shader::Water: return ProgramKind::Glossy;
    default: return ProgramKind::Lit;
  }
}

// The nearest lamps that reach an item.
struct LampRows {
  LampRows(const Lighting& lighting, const Bounds& bounds) {
    for (const Lighting::Lamp& lamp : lighting.lamps) {
      if (count == kMaxLamps) break;
      if (glm::all(glm::lessThan(glm::max(lamp.reach.min, bounds.min), glm::min(lamp.reach.max, bounds.max) + 0.01f))) {
        rows[count++] = lamp.rows;
      }
    }
  }

  std::array<std::array<Vec4, 3>, kMaxLamps> rows;
  int count = 0;
};

}  // namespace

Painter::Painter() {
  // What a mesh without that stream gets.
  glVertexAttrib3f(kNormal, 0, 1, 0);
  glVertexAttrib4f(kColor, 1, 1, 1, 1);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);

  glBindVertexArray(_flatArray);
  glBindBuffer(GL_ARRAY_BUFFER, _flatVertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _flatIndices);
  const auto describe = [](Attribute attribute, GLint components, GLenum type, GLsizeiptr offset) {
    glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, sizeof(DrawVertex), BufferOffset(offset));
    glEnableVertexAttribArray(attribute);
  };
  describe(kPosition, 2, GL_FLOAT, offsetof(DrawVertex, position));
  describe(kUv, 2, GL_FLOAT, offsetof(DrawVertex, uv));
  describe(kColor, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color));

  // A driver that cannot build our shaders is found out at start-up.
  _shaders.Use(ProgramKind::Lit, 0);
}

void Painter::DrawSurface(const DrawItem& item, const RenderQueue& queue, const Lighting& lighting) {
  const Material& material = *item.material;
  const Properties properties{material, item.overrides};
  const ProgramKind kind = KindOf(material.shader);
  Texture* picture = properties.GetTexture(kind == ProgramKind::Glossy ? "_Cube" : "_MainTex");
  const LampRows lamps(lighting, item.bounds);

  Features features = item.features;
  if (picture) features |= Feature::kTextured;
  if (material.IsBlended()) features |= Feature::kBlended;
  if (kind == ProgramKind::Lit || kind == ProgramKind::Glossy) {
    if (item.distance < queue.view.shadowDistance) features |= Feature::kShadows;
    if (lamps.count > 0 && item.distance < queue.view.range) features |= Feature::kLamps;
    if (queue.sea && item.bounds.min.y < queue.sea->level) features |= Feature::kSubmerged;
  }

  const Program& program = _shaders.Use(kind, features);
  if (picture) GpuTexture::Bind(*picture, kPictureUnit);
  glUniform4fv(program.color, 1, glm::value_ptr((properties.MainColor() * item.tint).Rgba()));
  glUniform4fv(program.uvTransform, 1, glm::value_ptr(Vec4(material.textureScale, material.textureOffset)));
  glUniform3fv(program.emission, 1, glm::value_ptr(properties.GetColor("_Emission", kBlack).Rgb()));
  if (kind == ProgramKind::Glossy) {
    glUniform3fv(program.sheen, 1, glm::value_ptr(properties.GetColor("_SpecColor", kBlack).Rgb()));
    glUniform4f(program.parameters, properties.GetFloat("_Shininess", kDefaultShininess),
                properties.GetFloat("_IsMate2", 0), 0, 0);
  } else if (features & Feature::kMottled) {
    glUniform4f(program.parameters, Render::Quality().terrainBaseMapDistance, 0, 0, 0);
  }
  if (features & Feature::kLamps) {
    glUniform1i(program.lampCount, lamps.count);
    glUniform4fv(program.lamps, lamps.count * 3, glm::value_ptr(lamps.rows[0][0]));
  }

  const Blend blend = material.shader == Shader::Additive ? Blend::Add
                      : material.IsBlended()              ? Blend::Over
                                                          : Blend::Opaque;
  SetState(blend, !material.doubleSided, true, material.decal);
  Submit(program, item, queue);
}

void Painter::DrawDepth(const DrawItem& item, const RenderQueue& queue) {
  // Only faces turned away from the sun are drawn: what is lit cannot then shadow itself, and flat ground is free.
  SetState(Blend::Opaque, !item.material->doubleSided);
  glCullFace(GL_FRONT);
  Submit(_shaders.Use(ProgramKind::Depth, item.features & Feature::kSkinned), item, queue);
  glCullFace(GL_BACK);
}

void Painter::DrawSky(const Mat4& clipToDirection, Features features, const Lighting& lighting) {
  const Program& program = _shaders.Use(ProgramKind::Sky, features);
  glUniformMatrix4fv(program.model, 1, GL_FALSE, glm::value_ptr(clipToDirection));
  glUniform4fv(program.color, 1, glm::value_ptr(lighting.cloud.Rgba()));
  SetState(Blend::Opaque, false);
  glDepthMask(GL_FALSE);
  CoverSurface();
}

void Painter::DrawSmoothed(GLuint scene) {
  _shaders.Use(ProgramKind::Smooth, 0);
  BindTexture(kPictureUnit, scene);
  SetState(Blend::Opaque, false, false);
  CoverSurface();
}

void Painter::DrawSea(const RenderQueue& queue, Features features) {
  const View& view = queue.view;
  DrawItem item{.mesh = Mesh::Quad().get(), .part = {0, 6}};
  item.matrix =
      ComposeMatrix({view.position.x, queue.sea->level, view.position.z}, AngleAxis(90, kRight), Vec3(view.range * 2));
  SetState(Blend::Over, false);
  Submit(_shaders.Use(ProgramKind::Water, features), item, queue);
}

void Painter::DrawFlat(const DrawList& list, const Mat4& toClip, bool depthTest) {
  if (list.indices.empty()) return;
  SetState(Blend::Over, false, depthTest, depthTest);
  glBindVertexArray(_flatArray);
  glBindBuffer(GL_ARRAY_BUFFER, _flatVertices);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(list.vertices) * sizeof(DrawVertex), list.vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(list.indices) * sizeof(uint32_t), list.indices.data(),
               GL_STREAM_DRAW);
  for (const DrawBatch& batch : list.batches) {
    const Program& program = _shaders.Use(ProgramKind::Flat, batch.texture ? Feature::kTextured : Features{});
    glUniformMatrix4fv(program.model, 1, GL_FALSE, glm::value_ptr(toClip));
    if (batch.texture) GpuTexture::Bind(*batch.texture, kPictureUnit);
    DrawTriangles(batch.firstIndex, batch.indexCount);
  }
}

void Painter::SetState(Blend blend, bool cull, bool depthTest, bool decal) {
  SetCapability(GL_BLEND, blend != Blend::Opaque);
  if (blend == Blend::Over) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (blend == Blend::Add) glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
  glDepthMask(blend == Blend::Opaque);
  SetCapability(GL_DEPTH_TEST, depthTest);
  SetCapability(GL_CULL_FACE, cull);
  SetCapability(GL_POLYGON_OFFSET_FILL, decal);
  if (decal) glPolygonOffset(-1.5f, -4);
}

void Painter::Submit(const Program& program, const DrawItem& item, const RenderQueue& queue) {
  const Mat3 axes(item.matrix);
  const bool mirrored = glm::determinant(axes) < 0;
  glFrontFace(mirrored != _topRowFirst ? GL_CCW : GL_CW);

  Mat4 model = item.matrix;
  model[3] -= Vec4(queue.view.position, 0);
  glUniformMatrix4fv(program.model, 1, GL_FALSE, glm::value_ptr(model));
  if (program.normalMatrix >= 0) {
    const Mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));
    glUniformMatrix3fv(program.normalMatrix, 1, GL_FALSE, glm::value_ptr(mirrored ? -cofactors : cofactors));
  }
  if (item.boneRowCount > 0) {
    glUniform4fv(program.bones, item.boneRowCount, glm::value_ptr(queue.boneRows[item.firstBoneRow]));
  }
  GpuMesh::Bind(*item.mesh);
  DrawTriangles(item.part.firstIndex, item.part.indexCount);
}

void Painter::CoverSurface() {
  glBindVertexArray(_noVertices);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  ++stats.drawCalls;
  stats.triangles += 2;
}

void Painter::DrawTriangles(uint32_t firstIndex, uint32_t indexCount) {
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(uint32_t)));
  ++stats.drawCalls;
  stats.triangles += static_cast<int>(indexCount / 3);
}

}  // namespace Velmora
