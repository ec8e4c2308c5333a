/*
 * Turns queued items and flat lists into GL draw calls. A surface goes from DrawSurface, which
 * picks the shader features for its place and light, through Paint, which sets the material's
 * uniforms and state, to Submit, which sets the transform and draws the mesh. Rehearse sends items
 * through the same Paint and Submit, so that what it builds matches what play will ask for. The
 * sky, the smoothing pass and the flat lists take shorter ways of their own. GL's state is shared
 * by all of them, so a draw sets what it needs before it submits.
 */
#include "engine/render/detail/painter.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/detail/gpu_resources.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace Velmora {
namespace {

constexpr float kDefaultShininess = 0.7f;

// A material's properties as one renderer sees them.
struct Properties {
  const Material& material;
  const PropertyBlock* overrides;

  // The choice is made for each property by itself: one missing from the overrides still comes
  // from the material.
  const PropertyBlock& Holder(std::string_view name) const {
    return overrides && overrides->HasProperty(name) ? *overrides : material;
  }
  float GetFloat(std::string_view name, float fallback) const { return Holder(name).GetFloat(name, fallback); }
  Color GetColor(std::string_view name, Color fallback) const { return Holder(name).GetColor(name, fallback); }
  Texture* GetTexture(std::string_view name) const { return Holder(name).GetTexture(name); }
  // The first of these names that is set wins. As each name is looked up in both places before the
  // next, a _CarColor in the material beats a _Color in the overrides.
  Color MainColor() const { return GetColor("_CarColor2", GetColor("_CarColor", GetColor("_Color", kWhite))); }
};

// Additive shares the unlit program and differs only in its blending, which Paint sets. A shader
// not named here is drawn as lit.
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
      // The margin lets boxes without thickness pass the strict comparison: flat ground at height
      // 0 under a lamp that reaches from -5 to 5 compares 0 with 0 + 0.01.
      if (glm::all(glm::lessThan(glm::max(lamp.reach.min, bounds.min), glm::min(lamp.reach.max, bounds.max) + 0.01f))) {
        rows[count++] = lamp.rows;
      }
    }
  }

  // A view into this object, which must outlive the draw that reads it.
  std::span<const std::array<Vec4, 3>> Rows() const { return {rows.data(), static_cast<size_t>(count)}; }

  std::array<std::array<Vec4, 3>, kMaxLamps> rows;
  int count = 0;
};

bool TakesLight(ProgramKind kind) { return kind == ProgramKind::Lit || kind == ProgramKind::Glossy; }

// A glossy material's picture is its reflection, and it takes the same texture unit that a plain
// picture would.
Texture* PictureOf(const Properties& properties, ProgramKind kind) {
  return properties.GetTexture(kind == ProgramKind::Glossy ? "_Cube" : "_MainTex");
}

// Those that follow from the item and its material, whatever the place and the light.
Features OwnFeatures(const DrawItem& item, const Properties& properties, ProgramKind kind) {
  Features features = item.features;
  if (PictureOf(properties, kind)) features |= Feature::kTextured;
  if (item.material->IsBlended()) features |= Feature::kBlended;
  return features;
}

}  // namespace

Painter::Painter() {
  // What a mesh without that stream gets.
  glVertexAttrib3f(kNormal, 0, 1, 0);
  glVertexAttrib4f(kColor, 1, 1, 1, 1);
  // Rows of pixels are packed without padding. At GL's default of 4, a one-byte picture whose
  // width is not a multiple of 4 would be read askew.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);

  // The vertex array must be bound first, since it records the index buffer and the attribute
  // pointers that follow. A pointer also keeps the vertex buffer that was bound when it was set.
  glBindVertexArray(_flatArray);
  glBindBuffer(GL_ARRAY_BUFFER, _flatVertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _flatIndices);
  const auto describe = [](Attribute attribute, GLint components, GLenum type, GLsizeiptr offset) {
    // Whatever is not float is normalized, so a colour byte of 255 reaches the shader as 1.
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
  const Properties properties{*item.material, item.overrides};
  const ProgramKind kind = KindOf(item.material->shader);
  const LampRows lamps(lighting, item.bounds);

  Features features = OwnFeatures(item, properties, kind);
  if (TakesLight(kind)) {
    // Features that depend on distance are left off beyond it, so far items run a cheaper program.
    // Any feature added here needs its counterpart in Rehearse, or its variant is first built in
    // play.
    if (item.distance < queue.view.shadowDistance) features |= Feature::kShadows;
    if (lamps.count > 0 && item.distance < queue.view.range) features |= Feature::kLamps;
    if (queue.sea && item.bounds.min.y < queue.sea->level) features |= Feature::kSubmerged;
  }
  Paint(item, queue, lamps.Rows(), features);
}

void Painter::Paint(const DrawItem& item, const RenderQueue& queue, std::span<const std::array<Vec4, 3>> lamps,
                    Features features) {
  const Material& material = *item.material;
  const Properties properties{material, item.overrides};
  const ProgramKind kind = KindOf(material.shader);
  Texture* picture = PictureOf(properties, kind);
  // Uniforms go to the program in use, so this has to come before all of the glUniform calls
  // below.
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
    // The count is sent even when it is zero, for a rehearsal asks for the lamp variant where no
    // lamp reaches. Without it the program would keep the count of an earlier draw.
    glUniform1i(program.lampCount, static_cast<GLint>(lamps.size()));
    // Three rows for each lamp, so two lamps send six vectors.
    if (!lamps.empty()) glUniform4fv(program.lamps, std::ssize(lamps) * 3, glm::value_ptr(lamps[0][0]));
  }

  // Additive is tested first, so it adds its light whether or not the material also counts as
  // blended.
  const Blend blend = material.shader == Shader::Additive ? Blend::Add
                      : material.IsBlended()              ? Blend::Over
                                                          : Blend::Opaque;
  SetState(blend, !material.doubleSided, true, material.decal);
  Submit(program, item, queue);
}

void Painter::Rehearse(const RenderQueue& everything, const Lighting& lighting, bool hasSky) {
  // One pixel of one triangle each: the driver builds its code for a program and the state of the draw, not for
  // what it covers. So each program is drawn once with each state and each set of the mesh's streams, and not once for
  // every loaded thing, of which there are thousands.
  const auto start = std::chrono::steady_clock::now();
  bool hasDrawnNew = false;
  const auto firstOf = [&, this](const DrawItem& item, ProgramKind kind, Features features) {
    if (rehearsalCut) return false;
    const Material& material = *item.material;
    const MeshData& mesh = item.mesh->Data();
    // One bit for each optional stream: a mesh with normals and colours alone gives 1 + 4 = 5.
    const int streams = (mesh.normals.empty() ? 0 : 1) | (mesh.uvs.empty() ? 0 : 2) | (mesh.colors.empty() ? 0 : 4) |
                        (mesh.joints.empty() ? 0 : 8);
    const int state = (material.shader == Shader::Additive ? 1 : 0) | (material.IsBlended() ? 2 : 0) |
                      (material.doubleSided ? 4 : 0) | (material.decal ? 8 : 0);
    // Asked before the clock is read, so a later call passes quickly over what earlier ones drew,
    // and repeats alone cannot cut a rehearsal.
    if (_rehearsed.contains({kind, features, state, streams})) return false;
    // What was drawn within the budget was built then, or before; the rest waits for another rehearsal.
    rehearsalCut = hasDrawnNew && rehearsalBudget && std::chrono::steady_clock::now() - start > *rehearsalBudget;
    if (rehearsalCut) return false;
    _rehearsed.insert({kind, features, state, streams});
    // The budget is checked only once something new was drawn. Even a budget of zero thus draws
    // one new variant in a call, and repeated calls come to an end.
    hasDrawnNew = true;
    return true;
  };
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 1, 1);
  const Features shadows = everything.view.shadowDistance > 0 ? Feature::kShadows : Features{};
  const Features submerged = everything.sea ? Feature::kSubmerged : Features{};
  const std::vector<DrawItem> standIns = GlossyStandIns(everything.sea ? everything.sea->level + 1 : 0);
  for (const auto* items : {&everything.opaque, &everything.backdrop, &everything.blended, &standIns}) {
    // A copy, since its index count is cut to one triangle and the queue's own item must stay
    // whole.
    for (DrawItem item : *items) {
      item.part.indexCount = std::min(item.part.indexCount, 3u);
      const ProgramKind kind = KindOf(item.material->shader);
      const LampRows lamps(lighting, item.bounds);
      Features features = OwnFeatures(item, {*item.material, item.overrides}, kind);
      if (!TakesLight(kind)) {
        if (firstOf(item, kind, features)) Paint(item, everything, lamps.Rows(), features);
        continue;
      }
      // The ground is mottled only near the camera, shadows and lamps come and go with the place and the hour, and
      // whatever moves or streams in by the shore may come under the sea's level; the backdrop, beyond the far plane,
      // has no shadows or lamps.
      features &= ~(Feature::kMottled | Feature::kSubmerged);
      const bool isBackdrop = items == &everything.backdrop;
      const Features mottled = features & Feature::kGround && !isBackdrop ? Feature::kMottled : Features{};
      const Features lamp = isBackdrop ? Features{} : Features{Feature::kLamps};
      // A feature that cannot apply leaves both values of its loop empty, and firstOf drops the
      // repeats. Ground with shadows and a sea gives 2 * 2 * 2 * 2 = 16 variants; a backdrop gives
      // two with a sea and one without.
      for (const Features near : {Features{}, mottled}) {
        for (const Features shadowed : {Features{}, isBackdrop ? Features{} : shadows}) {
          for (const Features lit : {Features{}, lamp}) {
            for (const Features under : {Features{}, submerged}) {
              const Features all = features | near | shadowed | lit | under;
              if (firstOf(item, kind, all)) Paint(item, everything, lamps.Rows(), all);
            }
          }
        }
      }
      // The shadow map's own pass; an hour without sun has none.
      const Features depth = item.features & Feature::kSkinned;
      if (shadows && items == &everything.opaque && firstOf(item, ProgramKind::Depth, depth)) {
        DrawDepth(item, everything);
      }
    }
  }
  // The sky and the sea do not go through firstOf, so they are drawn in every call, a cut one
  // included, and do not count towards the budget.
  if (hasSky) {
    const Features sea = everything.sea ? Feature::kSubmerged : Features{};
    for (const Features stars : {Features{}, Features{Feature::kStars}}) DrawSky(Mat4(1), sea | stars, lighting);
  }
  if (everything.sea) {
    // Each finer water has the features of the plainer ones; a plainer one may stream in, and surf needs a shore.
    for (const Features detail :
         {Features{}, Features{Feature::kRipples}, Features{Feature::kRipples | Feature::kGlitter},
          Features{Feature::kRipples | Feature::kGlitter | Feature::kFoam}}) {
      // The mask keeps a detail only where the sea has it, so a plain sea draws the same variant
      // several times.
      DrawSea(everything, everything.sea->features & detail);
    }
  }
  glDisable(GL_SCISSOR_TEST);
}

// The meshes and materials are made on the first call and kept; the items point at them, so they
// are valid only as long as this painter. The bounds are a single point at the given height.
std::vector<DrawItem> Painter::GlossyStandIns(float height) {
  if (_glossyStandIns.empty()) {
    // With the streams of a vehicle's body, for the driver builds its code for the streams of the draw too.
    _glossyStandInMesh = Mesh::Create({.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}},
                                       .normals = std::vector(3, -kForward),
                                       .colors = std::vector(3, Color32::From(kWhite)),
                                       .indices = {0, 1, 2}});
    const auto reflection = Texture::Create({1, 1, {Color32::From(kWhite)}});
    for (const Shader shader : {Shader::Paint, Shader::Glass}) {
      _glossyStandIns.push_back(Material::Create(shader));
      // Two materials for each shader, the second with a reflection, so that both the textured and
      // the untextured variant are rehearsed.
      _glossyStandIns.push_back(Material::Create(shader));
      _glossyStandIns.back()->SetTexture("_Cube", reflection);
    }
  }
  const Vec3 place(0, height, 0);
  std::vector<DrawItem> items;
  for (const auto& material : _glossyStandIns) {
    items.push_back({.mesh = _glossyStandInMesh.get(),
                     .part = {0, 3},
                     .material = material.get(),
                     .matrix = Mat4(1),
                     .bounds = {place, place}});
  }
  return items;
}

void Painter::DrawDepth(const DrawItem& item, const RenderQueue& queue) {
  // Only faces turned away from the sun are drawn: what is lit cannot then shadow itself, and flat ground is free.
  SetState(Blend::Opaque, !item.material->doubleSided);
  // A double-sided material has culling switched off, so both its sides are drawn and this has no
  // effect. The other draws count on back faces being culled, hence the reset below.
  glCullFace(GL_FRONT);
  Submit(_shaders.Use(ProgramKind::Depth, item.features & Feature::kSkinned), item, queue);
  glCullFace(GL_BACK);
}

void Painter::DrawSky(const Mat4& clipToDirection, Features features, const Lighting& lighting) {
  const Program& program = _shaders.Use(ProgramKind::Sky, features);
  // The sky has no model, so the slot for its matrix carries the way from clip space to a
  // direction.
  glUniformMatrix4fv(program.model, 1, GL_FALSE, glm::value_ptr(clipToDirection));
  glUniform4fv(program.color, 1, glm::value_ptr(lighting.cloud.Rgba()));
  SetState(Blend::Opaque, false);
  // Must follow SetState, which turns depth writes on for anything opaque. The depth test stays
  // on, so the sky is hidden by nearer things without leaving a depth of its own.
  glDepthMask(GL_FALSE);
  CoverSurface();
}

void Painter::DrawSmoothed(GLuint scene) {
  _shaders.Use(ProgramKind::Smooth, 0);
  BindTexture(kPictureUnit, scene);
  // With the depth test off GL writes no depth either, so whatever depth the surface holds neither
  // hides the picture nor changes.
  SetState(Blend::Opaque, false, false);
  CoverSurface();
}

void Painter::DrawSea(const RenderQueue& queue, Features features) {
  const View& view = queue.view;
  DrawItem item{.mesh = Mesh::Quad().get(), .part = {0, 6}};
  // The sheet follows the camera across the water but keeps to the sea's level, so the camera
  // cannot come to its edge by travelling. It is not culled, so it also shows from below.
  item.matrix =
      ComposeMatrix({view.position.x, queue.sea->level, view.position.z}, AngleAxis(90, kRight), Vec3(view.range * 2));
  SetState(Blend::Over, false);
  Submit(_shaders.Use(ProgramKind::Water, features), item, queue);
}

void Painter::DrawFlat(const DrawList& list, const Mat4& toClip, bool depthTest) {
  if (list.indices.empty()) return;
  // A list that is tested against depth also gets the decal's offset, which keeps it from
  // flickering on a surface that it lies on.
  SetState(Blend::Over, false, depthTest, depthTest);
  glBindVertexArray(_flatArray);
  // The index buffer comes back with the vertex array, but the GL_ARRAY_BUFFER binding is no part
  // of it, and a mesh's upload may have changed it.
  glBindBuffer(GL_ARRAY_BUFFER, _flatVertices);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(list.vertices) * sizeof(DrawVertex), list.vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(list.indices) * sizeof(uint32_t), list.indices.data(),
               GL_STREAM_DRAW);
  // Batches are drawn in the order of the list, as there is no sorting: a later one covers an
  // earlier one.
  for (const DrawBatch& batch : list.batches) {
    const Program& program = _shaders.Use(ProgramKind::Flat, batch.texture ? Feature::kTextured : Features{});
    glUniformMatrix4fv(program.model, 1, GL_FALSE, glm::value_ptr(toClip));
    if (batch.texture) GpuTexture::Bind(*batch.texture, kPictureUnit);
    DrawTriangles(batch.firstIndex, batch.indexCount);
  }
}

// Sets all of these switches on each call, so a draw does not inherit them from the one before.
// Whatever is blended leaves depth unwritten and so cannot hide things drawn after it.
void Painter::SetState(Blend blend, bool cull, bool depthTest, bool decal) {
  SetCapability(GL_BLEND, blend != Blend::Opaque);
  // Expects colours already multiplied by their alpha: white at 0.5 arrives as 0.5, and over 0.2
  // gives 0.5 + 0.5 * 0.2 = 0.6.
  if (blend == Blend::Over) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // The second pair keeps the alpha that the surface already has, so added light does not change
  // its coverage.
  if (blend == Blend::Add) glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
  glDepthMask(blend == Blend::Opaque);
  SetCapability(GL_DEPTH_TEST, depthTest);
  SetCapability(GL_CULL_FACE, cull);
  SetCapability(GL_POLYGON_OFFSET_FILL, decal);
  // Negative values pull the depth towards the viewer, so a decal wins over the surface in the
  // same plane.
  if (decal) glPolygonOffset(-1.5f, -4);
}

void Painter::Submit(const Program& program, const DrawItem& item, const RenderQueue& queue) {
  const Mat3 axes(item.matrix);
  const bool mirrored = glm::determinant(axes) < 0;
  // Front faces run clockwise. A mirroring matrix turns that round, and so does a surface with its
  // top row first; when both apply they cancel out. Otherwise culling would remove the wrong side.
  glFrontFace(mirrored != _topRowFirst ? GL_CCW : GL_CW);

  Mat4 model = item.matrix;
  // The vertices are placed relative to the camera, which keeps floats precise far from the
  // origin: an item at 10003 seen from 10000 is drawn at 3. The projection used with it must leave
  // out the camera's position too.
  model[3] -= Vec4(queue.view.position, 0);
  glUniformMatrix4fv(program.model, 1, GL_FALSE, glm::value_ptr(model));
  if (program.normalMatrix >= 0) {
    // Cofactors keep normals upright under uneven scale without an inverse, and so without
    // dividing by a determinant that may be zero. A scale of (2, 1, 1) gives (1, 2, 2). The
    // lengths change, and under mirroring the signs would flip, hence the negation.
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
  // No vertex data is supplied: the program has to place the four corners itself. The strip makes
  // two triangles.
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  ++stats.drawCalls;
  stats.triangles += 2;
}

void Painter::DrawTriangles(uint32_t firstIndex, uint32_t indexCount) {
  // With an index buffer bound, the pointer is an offset in bytes: first index 6 becomes 24.
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(uint32_t)));
  ++stats.drawCalls;
  stats.triangles += static_cast<int>(indexCount / 3);
}

}  // namespace Velmora
