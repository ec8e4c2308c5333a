/*
 * Draws one camera's view into a surface. Draw works out the lighting and the View, renders the
 * shadow map, fills the queue and uploads the uniforms, then paints opaque surfaces, backdrop and
 * sky, sea, blended surfaces and world lists. Matrices are relative to the eye, so positions must
 * have the camera's position taken off first. The shadow tiles use the same queue and uniform
 * buffer as the main pass, so they must be finished before both are filled for it.
 */
#include "engine/render/detail/camera_pass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/detail/gpu_resources.h"
#include "engine/render/detail/noise_texture.h"

namespace Velmora {
namespace {

constexpr float kHazeStart = 0.12f;     // of the way to the far plane
constexpr double kClockPeriod = 36000;  // seconds; keeps the shaders' clock within a float's precision
// The rest, from 0.9 to 1, is for the backdrop and the sky, which therefore cannot cover anything
// nearer.
constexpr float kSceneDepth = 0.9f;     // the share of the depth buffer for what lies within the far plane
constexpr float kBackdropStart = 0.5f;  // of the way to the far plane
constexpr float kBackdropEnd = 20'000;  // metres

void Clear(const Camera& camera) {
  const Color color = camera.backgroundColor;
  // The colour is multiplied by its alpha: red 0.8 at alpha 0.5 clears to 0.4.
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  // glClear obeys the depth mask, so a draw that left it off would keep the old depths.
  glDepthMask(GL_TRUE);
  // Even Keep clears the depth, so this camera's objects go over the earlier picture.
  glClear(GL_DEPTH_BUFFER_BIT | (camera.background == Camera::Background::Keep ? 0 : GL_COLOR_BUFFER_BIT));
}

}  // namespace

// The block "View" of content/shaders/common.glsl.
struct CameraPass::Uniforms {
  // Copied to the GPU byte for byte, so the order of members must match the block.
  Mat4 viewProjection, shadowMatrix, shadowMatrixNear;
  Vec4 camera, sunDirection, sunColor, ambientAbove, ambientBelow, horizon, zenith, sunHalo, haze, shadow, sea, lens,
      shadowTiles;
};

CameraPass::CameraPass(Painter& painter) : _painter(painter), _noise(MakeNoiseTexture()) {}

void CameraPass::Draw(const Camera& camera, const Surface& surface, std::span<const WorldList> lists, bool rehearse) {
  const Object& eye = camera.GetObject();
  const bool hasSky = camera.background == Camera::Background::Sky;
  Mat4 projection = camera.ProjectionMatrix();
  // Flipping y also reverses the winding of triangles, so the painter is told below. The sign is
  // dropped again for `pixelsPerRadian`.
  if (surface.topRowFirst) projection[1][1] = -projection[1][1];
  // Only the rotation goes in. Leaving out the eye's position keeps precision when the camera is
  // far from the origin.
  const Mat4 viewProjection = projection * glm::mat4_cast(Inverse(eye.Rotation()));

  Lighting lighting(camera);
  const bool hasShadows = hasSky && !camera.target && lighting.sun != Vec3(0);
  const View view{.position = eye.Position(),
                  .rotation = eye.Rotation(),
                  .frustum = Frustum(viewProjection, eye.Position()),
                  .range = camera.farClipPlane,
                  .pixelsPerRadian = std::abs(projection[1][1]) * static_cast<float>(surface.size.y) / 2,
                  .shadowDistance = hasShadows ? Render::Quality().shadowDistance : 0,
                  .brightness = lighting.Brightness(),
                  .mask = camera.cullingMask};
  // Lamps are gathered against the view, which itself needs the brightness from `lighting`, hence
  // the two stages.
  lighting.GatherLamps(view);

  // Scale and offset of a straight line: with the far plane at 200 m it is 0 at 24 m and 1 at 200
  // m.
  const float hazeDepth = camera.farClipPlane * (1 - kHazeStart);
  Uniforms uniforms{.viewProjection = viewProjection,
                    .camera = Vec4(view.position, std::fmod(Time::Now(), kClockPeriod)),
                    .sunDirection = Vec4(lighting.toSun, lighting.night),
                    .sunColor = Vec4(lighting.sun, 0),
                    .ambientAbove = Vec4(lighting.ambientAbove, 0),
                    .ambientBelow = Vec4(lighting.ambientBelow, 0),
                    .horizon = Vec4(lighting.horizon, 0),
                    .zenith = Vec4(lighting.zenith, 0),
                    .sunHalo = Vec4(lighting.halo, 0),
                    .haze = hasSky ? Vec4(1 / hazeDepth, -kHazeStart / (1 - kHazeStart), 0, 0) : Vec4(0),
                    .lens = Vec4(camera.nearClipPlane, camera.farClipPlane, kSceneDepth, 0)};
  // Comes before the upload because it fills in the shadow fields, and before surface.Bind because
  // it binds the shadow map.
  if (view.shadowDistance > 0) DrawShadows(view, lighting, uniforms);

  _queue.Fill(view);
  // `w` is the water's height relative to the eye, negative when the eye is above it.
  if (_queue.sea) uniforms.sea = Vec4(_queue.sea->deep.Rgb() * view.brightness, _queue.sea->level - view.position.y);
  Upload(uniforms);
  GpuTexture::Bind(*_noise, kNoiseUnit);
  surface.Bind();
  _painter.SetTopRowFirst(surface.topRowFirst);
  // Into one pixel, which the clear then covers: the frame that rehearses is fit to be shown.
  if (rehearse) Rehearse(view, lighting, hasSky, hasSky && !camera.target);
  Clear(camera);

  glDepthRangef(0, kSceneDepth);
  // Opaque surfaces lay down the depths that later draws are tested against. Blended ones come
  // after the sky and the sea, since they mix with what is already painted.
  for (const DrawItem& item : _queue.opaque) _painter.DrawSurface(item, _queue, lighting);
  if (hasSky) DrawBackground(projection, lighting, uniforms);
  // When the eye is farther above or below the water than the view reaches, none of it can be
  // seen.
  if (_queue.sea && std::abs(uniforms.sea.w) < view.range) DrawSea(camera, surface);
  for (const DrawItem& item : _queue.blended) _painter.DrawSurface(item, _queue, lighting);
  DrawLists(lists, viewProjection);
}

void CameraPass::Rehearse(const View& view, const Lighting& lighting, bool hasSky, bool mayShadow) {
  // The shadows of the preset, even in an hour without sun: the hours pass.
  View everywhere = view;
  everywhere.frustum = {};  // which has no planes, and so holds everything
  // The whole island, wherever the camera stands: at the loading step it has not yet come to the player.
  everywhere.range = kBackdropEnd;
  everywhere.shadowDistance = mayShadow ? Render::Quality().shadowDistance : 0;
  // A queue of its own, so that the one just filled for this frame stays as it is.
  _everything.FillUnculled(everywhere);
  _painter.Rehearse(_everything, lighting, hasSky);
}

void CameraPass::Upload(const Uniforms& uniforms) const {
  glBindBufferBase(GL_UNIFORM_BUFFER, kViewBinding, _uniforms);
  // Replaces the whole store, so draws already issued keep the values they were given, and one
  // frame can upload several times.
  glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
}

void CameraPass::DrawShadows(View view, const Lighting& lighting, Uniforms& uniforms) {
  const RenderQuality& quality = Render::Quality();
  const int resolution = quality.shadowResolution;
  // A near tile that reached as far as the far one would add nothing, so then there is only one.
  const bool hasNear = quality.shadowNearDistance > 0 && quality.shadowNearDistance < view.shadowDistance;
  const int tiles = hasNear ? 2 : 1;
  // The map is kept from frame to frame and made anew only when the resolution or number of tiles
  // changes.
  if (!_shadowMap || _shadowMap->Resolution() != resolution || _shadowMap->Tiles() != tiles) {
    _shadowMap = std::make_unique<ShadowMap>(resolution, tiles);
  }
  _shadowMap->GetSurface().Bind();
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // The main pass leaves the range at 0 to kSceneDepth; the shadow map uses all of it.
  glDepthRangef(0, 1);
  _painter.SetTopRowFirst(false);

  const Vec3 forward = view.rotation * kForward;
  // Takes clip space, -1 to 1, to texture space, 0 to 1.
  const Mat4 toTexture = ComposeMatrix(Vec3(0.5f), {}, Vec3(0.5f));
  const ShadowMap::Fit far = _shadowMap->Cover(view.position, forward, lighting.toSun, view.shadowDistance);
  DrawShadowTile(view, far, 0, uniforms);
  // Drawing the near tile overwrites `shadowMatrix`, so the far one is saved here and put back
  // after it.
  const Mat4 farLookup = uniforms.shadowMatrix;
  uniforms.shadow = Vec4(view.shadowDistance, far.texel, 0, 0);
  if (hasNear) {
    const ShadowMap::Fit near = _shadowMap->Cover(view.position, forward, lighting.toSun, quality.shadowNearDistance);
    DrawShadowTile(view, near, 1, uniforms);
    uniforms.shadowMatrixNear = toTexture * near.toClip;
    uniforms.shadow.z = near.texel;
  }
  uniforms.shadowMatrix = farLookup;
  // The softness goes from texels to a share of a tile: 2 texels at a resolution of 2048 give
  // about 0.001.
  uniforms.shadowTiles =
      Vec4(1.0f / static_cast<float>(tiles), quality.shadowSoftness / static_cast<float>(resolution), 0, 0);
  BindTexture(kShadowUnit, _shadowMap->DepthTexture());
}

void CameraPass::DrawShadowTile(View view, const ShadowMap::Fit& fit, int tile, Uniforms& uniforms) {
  // The depth pass reads the tile's own matrix.
  uniforms.shadowMatrix = ComposeMatrix(Vec3(0.5f), {}, Vec3(0.5f)) * fit.toClip;
  Upload(uniforms);
  // Culls against the light's box instead of the camera's view, so that objects out of sight still
  // cast shadows into it. `view` is a copy, so the caller's stays unchanged.
  view.frustum = Frustum(fit.toClip, view.position);
  view.isShadowPass = true;
  _queue.Fill(view);
  _shadowMap->SetViewport(tile);
  for (const DrawItem& item : _queue.opaque) _painter.DrawDepth(item, _queue);
}

void CameraPass::DrawBackground(const Mat4& projection, const Lighting& lighting, const Uniforms& uniforms) {
  const View& view = _queue.view;
  glDepthRangef(kSceneDepth, 1);
  if (!_queue.backdrop.empty()) {
    // Only the depth columns are used, so the angle and aspect of 1 do not matter. With a far
    // plane at 200 m, the backdrop runs from 100 m to 20 km.
    const Mat4 depths = glm::perspective(1.0f, 1.0f, view.range * kBackdropStart, kBackdropEnd);
    Uniforms distant = uniforms;
    // The first two columns come from the camera's projection, so the backdrop lines up with the
    // scene on the screen.
    distant.viewProjection =
        Mat4(projection[0], projection[1], depths[2], depths[3]) * glm::mat4_cast(Inverse(view.rotation));
    Upload(distant);
    for (const DrawItem& item : _queue.backdrop) _painter.DrawSurface(item, _queue, lighting);
    // Later draws need the scene's own matrix again.
    Upload(uniforms);
  }

  Features features = 0;
  if (lighting.night > 0) features |= Feature::kStars;
  if (_queue.sea) features |= Feature::kSubmerged;
  // Undoes the projection's scaling, so the matrix below turns screen positions into scene
  // directions. A flipped y carries through by its sign.
  const Vec3 spread(1 / projection[0][0], 1 / projection[1][1], 1);
  _painter.DrawSky(glm::scale(glm::mat4_cast(view.rotation), spread), features, lighting);
  glDepthRangef(0, kSceneDepth);
}

void CameraPass::DrawSea(const Camera& camera, const Surface& surface) {
  Features features = _queue.sea->features;
  // Foam needs something opaque that reaches below the water; without it the depth copy is saved.
  const bool seesShore =
      std::ranges::any_of(_queue.opaque, [&](const DrawItem& item) { return item.bounds.min.y < _queue.sea->level; });
  // The window's own depth buffer cannot be copied.
  if (!seesShore || !camera.depthTexture || surface.framebuffer == 0) features &= ~Feature::kFoam;
  if (features & Feature::kFoam) {
    const RenderTarget& copy = RenderTarget::Fit(_depthCopy, surface.size);
    // Depth cannot be read from a buffer while it is being drawn into, so the shader gets a copy.
    // The surface is bound again for the draws that follow.
    surface.CopyTo(copy.GetSurface(), GL_DEPTH_BUFFER_BIT);
    surface.Bind();
    BindTexture(kSceneDepthUnit, copy.DepthTexture());
  }
  _painter.DrawSea(_queue, features);
}

void CameraPass::DrawLists(std::span<const WorldList> lists, const Mat4& viewProjection) {
  const View& view = _queue.view;
  std::vector<WorldList> seen;
  for (WorldList list : lists) {
    // The list is a copy, so the shift into eye space does not reach the caller's.
    list.localToWorld[3] -= Vec4(view.position, 0);
    if (view.mask & MaskOf(list.layer)) seen.push_back(list);
  }
  // The negated distance sorts the farthest first, so nearer lists blend over those behind; equal
  // ones keep the given order.
  std::ranges::stable_sort(seen, {}, [](const WorldList& list) { return -SquareLength(Vec3(list.localToWorld[3])); });
  for (const WorldList& list : seen) _painter.DrawFlat(*list.list, viewProjection * list.localToWorld, list.depthTest);
}

}  // namespace Velmora
