/*
 * Draws small scenes into an offscreen frame of 160 by 90 and judges them by single pixels. A test
 * places objects in front of the fixture's camera, and At projects a world point to the screen and
 * has Pixel capture a frame and read the colour there. Since a capture draws the scene as it
 * stands, two reads around a change show its effect, and Render::Stats then describes the latest
 * frame. Quality and environment are reached through Render and changed in place between reads.
 */
#include "engine/render/render.h"

#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/terrain.h"
#include "engine/render/texture.h"
#include "engine/render/water_surface.h"
#include "support/scene_test.h"

namespace Velmora {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// A camera at the origin that looks along +z at a black background.
class Rendering : public SceneTest {
 public:
  Rendering() { camera.background = Camera::Background::Color; }

  // A square that faces the camera.
  MeshRenderer& Card(Vec3 position, float size, Color color, Shader shader = Shader::Unlit) {
    Object& object = Object::Create("Card");
    object.SetPosition(position);
    object.SetLocalScale(Vec3(size));
    return object.Add<MeshRenderer>(Mesh::Quad(), Material::Create(shader, color));
  }
  MeshRenderer& Floor(Vec3 position, float size, Color color = kWhite) {
    MeshRenderer& floor = Card(position, size, color, Shader::Lit);
    // A quad faces -z when unturned; pitching it by 90 degrees makes it face up.
    floor.GetObject().SetEuler({90, 0, 0});
    return floor;
  }
  Light& Sun(Vec3 euler) {
    Object& object = Object::Create("Sun");
    object.SetEuler(euler);
    return object.Add<Light>(Light::Kind::Sun);
  }

  // The capture stores its top row first, so y is flipped: with 90 rows, y = 0 reads row 89.
  // Fractions are cut off, and the point must lie inside the frame.
  Color Pixel(Vec2 fromBottomLeft) {
    const ImageData frame = Render::Capture();
    const Int2 at(fromBottomLeft);
    return frame.pixels.at((frame.height - 1 - at.y) * frame.width + at.x).ToColor();
  }
  // Reads whatever is nearest on the ray through the point, which need not be the thing at the
  // point itself.
  Color At(Vec3 point) { return Pixel(camera.WorldToScreen(point)); }

  // Declared before the camera because members are initialised in this order, so rendering is up
  // when the camera is created.
  RenderSystem system{{.display = Display::Offscreen, .size = {160, 90}}};
  Camera& camera = Object::Create("Camera").Add<Camera>();
};

TEST_F(Rendering, ThingsAppearWhereTheCameraSaysAndNearerOnesCover) {
  Card({2, 1, 6}, 3, kGreen);
  Card({2, 1, 5}, 1, kRed);
  Card({-2, 0, 5}, 1, kRed).GetObject().SetEuler({0, 180, 0});
  // A negative scale reverses the winding of the triangles, yet the front must still count as the
  // front.
  Card({-2, -2, 5}, 1, kBlue).GetObject().SetLocalScale({-1, 1, 1});

  const Vec3 screen = camera.WorldToScreen({2, 1, 5});
  EXPECT_GT(screen.x, 80);
  EXPECT_GT(screen.y, 45);
  // The camera stands at the origin, so the length of the point is also its distance along the
  // ray.
  EXPECT_LT(Distance(camera.ScreenRay(screen).At(Length({2, 1, 5})), {2, 1, 5}), 1e-3f);
  EXPECT_EQ(At({2, 1, 5}), kRed);
  // The green card spans x 0.5 to 3.5. The ray to x = 1 passes z = 5 at x = 0.83, left of the red
  // card, which starts at 1.5.
  EXPECT_EQ(At({1, 0, 6}), kGreen);
  EXPECT_EQ(At({-2, 0, 5}), kBlack) << "a back face";
  EXPECT_EQ(At({-2, -2, 5}), kBlue) << "mirrored";
}

TEST_F(Rendering, WhatCannotBeSeenCostsNoDrawCall) {
  // Each red card drops out for a reason of its own: behind the camera, off to the side, past the
  // far plane, on a masked layer, disabled, or too far for its own range.
  Card({0, 0, -5}, 1, kRed);
  Card({50, 0, 5}, 1, kRed);
  Card({0, 0, 250}, 1, kRed);
  Card({0, 0, 5}, 1, kRed).GetObject().SetLayer(6);
  Card({0, 0, 5}, 1, kRed).SetEnabled(false);
  Card({0, 0, 20}, 5, kRed).farDistance = 15;
  // Counterpart of the card before it: at 20 units the red one has ended at 15 and this one has
  // begun, so one quad of two triangles is left to draw.
  Card({0, 0, 20}, 5, kGreen).nearDistance = 15;
  camera.cullingMask = ~MaskOf(6);

  EXPECT_EQ(At({0, 0, 5}), kGreen);
  EXPECT_EQ(Render::Stats().drawCalls, 1);
  EXPECT_EQ(Render::Stats().triangles, 2);
}

TEST_F(Rendering, OverridesAndCopiesLeaveASharedMaterialAlone) {
  const auto shared = Card({-2, 0, 5}, 1, kRed).materials[0];
  MeshRenderer& overridden = Card({0, 0, 5}, 1, kRed);
  // Both cards now hold the very same material, so the override has to live in the renderer. Were
  // it written to the material, the first card would turn green too.
  overridden.materials = {shared};
  overridden.Overrides(0).SetColor("_Color", kGreen);
  (Card({2, 0, 5}, 1, kRed).materials[0] = shared->Copy())->SetColor("_CarColor", kBlue);

  EXPECT_EQ(At({-2, 0, 5}), kRed);
  EXPECT_EQ(At({0, 0, 5}), kGreen);
  EXPECT_EQ(At({2, 0, 5}), kBlue);
}

TEST_F(Rendering, ATargetShowsUprightInAnOverlayAtEveryQuality) {
  Camera& preview = Object::Create("Preview").Add<Camera>();
  // Standing 100 units aside keeps the preview's card out of the main view and the main scene out
  // of the preview.
  preview.GetObject().SetPosition({100, 0, 0});
  preview.background = Camera::Background::Color;
  preview.backgroundColor = kClear;
  preview.target = Texture::CreateTarget(32, 32);
  // Spans y 0.25 to 2.75, so it fills only the upper half of the target. An upside-down picture
  // would swap the two colours checked below.
  Card({100, 1.5f, 5}, 2.5f, kRed);
  Card({0, 0, 5}, 20, kBlue);
  // Overlay positions count y from the bottom while v counts from the top: the corners at y = 40
  // take v = 0. Pixel (20, 30) thus samples v = 0.25, in the red upper half, and (20, 10) samples
  // v = 0.75, where the clear background lets the blue card through.
  const DrawList list{{{{0, 0}, {0, 1}}, {{0, 40}, {0, 0}}, {{40, 40}, {1, 0}}, {{40, 0}, {1, 1}}},
                      {0, 1, 2, 0, 2, 3},
                      {{preview.target, 0, 6}}};
  // The overlay is handed in anew for each frame collected. The lambda holds the list by
  // reference, so the list must outlive the captures.
  Render::OnCollect().Subscribe(this, [&] { Render::DrawOverlay(list); });

  for (const RenderQuality quality : {RenderQuality{},
                                      {.renderScale = 0.5f},
                                      {.edges = EdgeSmoothing::Filter},
                                      {.edges = EdgeSmoothing::Multisample}}) {
    Render::Quality() = quality;
    EXPECT_EQ(Pixel({20, 30}), kRed);
    EXPECT_EQ(Pixel({20, 10}), kBlue);
  }
  // The argument multiplies the frame size: 160 * 3 = 480.
  EXPECT_EQ(Render::Capture(3).width, 480);
}

TEST_F(Rendering, AnAtlasShowsItsLatestUpdate) {
  const auto atlas = Texture::CreateCoverage(3, 3);
  const Color32 green = Color32::From(kGreen);
  // All corners share this coordinate, so the whole triangle shows one texel: 0.5 * 3 = 1.5 is the
  // centre of texel 1.
  const Vec2 middle(0.5f);
  const DrawList list{
      {{{-1, -1}, middle, green}, {{0, 1}, middle, green}, {{1, -1}, middle, green}}, {0, 1, 2}, {{atlas, 0, 3}}};
  Render::OnCollect().Subscribe(this, [&] { Render::DrawInWorld(list, ComposeMatrix({1, 0, 5}, {}, Vec3(1)), 0); });

  EXPECT_EQ(At({1, 0, 5}), kBlack);
  atlas->Update(1, 1, 1, 1, std::vector<uint8_t>{255});
  EXPECT_EQ(At({1, 0, 5}), kGreen);
  // A later change elsewhere keeps what was there.
  atlas->Update(0, 0, 1, 1, std::vector<uint8_t>{255});
  EXPECT_EQ(At({1, 0, 5}), kGreen);
  // Two texels from x = 2 would end at 4 in an atlas 3 wide. The byte count matches the area, so
  // the range alone is at fault.
  EXPECT_THROW(atlas->Update(2, 2, 2, 1, std::vector<uint8_t>(2)), std::out_of_range);
}

TEST_F(Rendering, ABuiltInPictureIsSharedWhileUsedAndLetsGoOfItsPixelsOnceDrawn) {
  std::shared_ptr<Texture> picture = Texture::BuiltIn("pictures/metal.svg");
  EXPECT_EQ(Texture::BuiltIn("pictures/metal.svg"), picture);
  // Only a weak reference remains after this statement, so the picture must be gone: the sharing
  // itself keeps nothing alive.
  const std::weak_ptr<Texture> unused = Texture::BuiltIn("pictures/money.svg");
  EXPECT_TRUE(unused.expired());

  // Every corner samples the middle of its lightest face, #D5DEEA.
  const Color32 white = Color32::From(kWhite);
  const Vec2 face(0.5f, 0.4f);
  const DrawList list{
      {{{-1, -1}, face, white}, {{0, 1}, face, white}, {{1, -1}, face, white}}, {0, 1, 2}, {{picture, 0, 3}}};
  Render::OnCollect().Subscribe(this, [&] { Render::DrawInWorld(list, ComposeMatrix({1, 0, 5}, {}, Vec3(1)), 0); });
  // Allows about 8 of 255 steps per channel, as filtering and rasterising may shift the colour
  // slightly.
  const auto isFace = [](Color color) {
    return std::abs(color.r - 0xD5 / 255.f) < 0.03f && std::abs(color.b - 0xEA / 255.f) < 0.03f;
  };
  EXPECT_PRED1(isFace, At({1, 0, 5}));
  EXPECT_TRUE(picture->Bytes().empty());

  // A new window ends the old graphics context, and with it what the GPU held.
  const RenderSystem again({.display = Display::Offscreen, .size = {160, 90}});
  // The pixels were already let go, so the texture has to be filled again from its source for the
  // new context.
  EXPECT_PRED1(isFace, At({1, 0, 5}));
}

TEST_F(Rendering, ShadowsFallAwayFromTheSun) {
  camera.background = Camera::Background::Sky;
  Sun({45, 90, 0});
  Floor({0, -2, 8}, 30);
  // The light falls towards +x at 45 degrees. This sheet hangs 2 above the floor, so its shadow
  // lands 2 further along x, centred on x = 0 and reaching from -1 to 1.
  Floor({-2, 0, 7}, 2).materials[0]->doubleSided = true;
  const Vec3 shaded(0, -2, 7), open(3, -2, 7);

  // Default quality casts no shadow here, which gives the baseline for the comparison after
  // shadowDistance is set.
  EXPECT_NEAR(At(shaded).r, At(open).r, 0.02f);
  Render::Quality().shadowDistance = 20;
  EXPECT_LT(At(shaded).r, At(open).r - 0.2f);
  Object::Create("Walker").Add<BlobShadow>(Vec2(3)).GetObject().SetPosition(open);
  // The blob now darkens the open point, so a third point, clear of both shadows, serves as the
  // lit reference from here on.
  EXPECT_LT(At(open).r, At({-3, -2, 7}).r - 0.1f);

  // By night the same light is the moon's, whose shadows are faint.
  const float byDay = At({-3, -2, 7}).r - At(shaded).r;
  Render::GetEnvironment().sky->SetFloat(Environment::kNightProperty, 1);
  const float byNight = At({-3, -2, 7}).r - At(shaded).r;
  EXPECT_GT(byNight, 0) << "still there";
  EXPECT_LT(byNight, byDay * 0.4f);
}

TEST_F(Rendering, WindowsAndLampsLightUpAtNight) {
  MeshData pane = Mesh::Quad()->Data();
  // One colour for each of the quad's four corners. These dark values with alpha 0 are all that
  // sets the pane apart from a plain lit card.
  pane.colors.assign(4, {40, 50, 70, 0});
  Card({0, 1, 5}, 1, kWhite, Shader::Lit).mesh = Mesh::Create(pane);
  Floor({0, -2, 8}, 30, Color::Hex(0x404040));
  Light& spot = Object::Create("Lamp").Add<Light>(Light::Kind::Spot);
  // Hangs 2 above the floor and points straight down, so it reaches the point below it but not the
  // one 3 units aside.
  spot.GetObject().SetPose({0, 0, 6}, FromEuler(90, 0, 0));
  spot.nightOnly = true;

  EXPECT_LT(At({0, 1, 5}).r, 0.2f);
  // Exact equality holds only if the lamp adds nothing at all by day.
  EXPECT_EQ(At({0, -2, 6}), At({3, -2, 6}));
  Render::GetEnvironment().sky->SetFloat(Environment::kNightProperty, 1);
  EXPECT_GT(At({0, 1, 5}).r, 0.9f);
  EXPECT_GT(At({0, -2, 6}).r, At({3, -2, 6}).r + 0.1f);
}

TEST_F(Rendering, HazeMeetsTheSkyAtTheFarPlane) {
  camera.background = Camera::Background::Sky;
  // Read before the card exists, since the card will cover this very pixel.
  const Color sky = At({0, 10, 199});
  // One unit short of the far plane, where the haze must have replaced nearly all of the red;
  // otherwise things would pop against the sky as they cross the plane.
  Card({0, 0, 199}, 40, kRed);
  EXPECT_LT(Distance(At({0, 10, 199}).Rgb(), sky.Rgb()), 0.03f);
}

TEST_F(Rendering, TheBackdropShowsBeyondTheFarPlaneAndBehindEverything) {
  camera.background = Camera::Background::Sky;
  const Color sky = At({0, -20, 1000});
  Floor({0, -20, 0}, 4000, kBlack).materials[0]->shader = Shader::Backdrop;
  EXPECT_LT(At({0, -20, 1000}).b, sky.b - 0.15f);
  // Lies wholly below the backdrop's plane at y = -20, which the ray to it crosses at z = 113,
  // before the card. Plain depth order would hide the card, but the backdrop must stay behind it.
  Card({0, -30, 170}, 10, kRed);
  EXPECT_GT(At({0, -30, 170}).r, At({0, -30, 170}).b);
}

TEST_F(Rendering, EveryWaterTintsWhatLiesUnderIt) {
  camera.background = Camera::Background::Sky;
  camera.depthTexture = true;
  Floor({0, -9, 20}, 30, kRed);
  WaterSurface& water = Object::Create("Sea").Add<WaterSurface>();
  water.GetObject().SetPosition({0, -3, 0});
  using enum WaterSurface::Detail;
  for (const auto detail : {Still, Ripples, Glitter, Surf}) {
    water.detail = detail;
    // The ray enters the water at z = 6.7, where it has sunk by 3, and goes on to the red floor.
    // Blue can only win there through the water's tint.
    const Color color = At({0, -9, 20});
    EXPECT_GT(color.b, color.r + 0.2f);
  }
}

TEST_F(Rendering, PaintAndGlassKeepTheirColours) {
  Card({0, 0, 9}, 20, kGreen);
  Card({-1, 0, 5}, 1, kRed, Shader::Paint)
      .materials[0]
      ->SetTexture("_Cube", Texture::BuiltIn("pictures/reflection.svg"));
  Card({1, 0, 5}, 1, kBlack.WithAlpha(0.5f), Shader::Glass);
  // The reflection may add other colours to the paint, so the test asks for a clear lead of red,
  // not for pure red.
  EXPECT_GT(At({-1, 0, 5}).r, At({-1, 0, 5}).g + 0.3f);
  // Half-transparent black leaves half of the green behind it.
  EXPECT_NEAR(At({1, 0, 5}).g, 0.5f, 0.1f);
}

TEST_F(Rendering, ASkinFollowsItsBone) {
  MeshData data = Mesh::Quad()->Data();
  // Ties all four corners fully to joint 1, the arm, which sits 1 to the right of the body. The
  // quad must therefore leave the body's own place empty.
  data.joints.assign(4, {1, 0, 0, 0});
  data.weights.assign(4, {1, 0, 0, 0});
  Object& body = Object::Create("Body");
  body.SetPosition({0, 0, 5});
  auto& skin = body.Add<SkinnedMeshRenderer>();
  skin.mesh = Mesh::Create(data);
  skin.materials = {Material::Create(Shader::Lit, kRed)};
  skin.bones = {body, body.CreateChild("Arm", {1, 0, 0})};
  skin.inverseBindMatrices = std::make_shared<std::vector<Mat4>>(2);

  EXPECT_GT(At({1, 0, 5}).r, 0.3f);
  EXPECT_EQ(At({0, 0, 5}), kBlack);
}

TEST_F(Rendering, LinesSkipRepeatedPoints) {
  auto& line = Object::Create("Line").Add<LineRenderer>();
  line.materials = {Material::CreateDecal(kGreen)};
  // The last point repeats the one before it, giving a segment of no length and hence no direction
  // to widen. It must neither spoil the corner nor add stray triangles.
  line.points = {{-2, 0, 5}, {0, 0, 5}, {0, 2, 5}, {0, 2, 5}};
  line.width = 0.4f;
  EXPECT_EQ(At({-1, 0, 5}), kGreen);
  EXPECT_EQ(At({0, 1.5f, 5}), kGreen);
  EXPECT_EQ(At({-1, 1, 5}), kBlack);
}

TEST_F(Rendering, ParticlesFollowTheOriginAndDieOut) {
  auto& effect = Object::Create("Sparks").Add<ParticleEffect>(ParticleSettings{
      .rate = 50, .duration = 0.5f, .speed = {0, 0}, .size = {1, 1}, .startColor = kRed, .glowing = true});
  effect.GetObject().SetPosition({0, 0, 5});
  effect.Play();
  RunFor(0.6);
  // 50 per second for 0.5 s make 25; emission has ended by 0.6 s.
  EXPECT_NEAR(effect.ParticleCount(), 25, 1);

  // Moving the origin by +2 puts the effect at x = -2. Particles already in flight have to move
  // along, or they would stay at the old place.
  Render::ShiftOrigin({2, 0, 0});
  EXPECT_GT(At({-2, 0, 5}).r, 0.9f);
  EXPECT_EQ(At({0, 0, 5}), kBlack);
  RunFor(1.5);
  EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(Rendering, TerrainCoarsensWithoutRisingOverAValley) {
  constexpr int kSide = 17;
  // A valley one column wide, at index 3 of a grid spaced 8 apart. Halving the grid would skip
  // that odd column and lay flat ground over the valley.
  const auto height = [](float x) { return x == 24 ? -0.3f : 0.0f; };
  MeshData grid;
  for (int i = 0; i < kSide * kSide; ++i)
    grid.positions.emplace_back(i % kSide * 8, height(i % kSide * 8), i / kSide * 8);
  const auto geometry = std::make_shared<TerrainGeometry>(grid, TerrainData{kSide, {128, 128}});
  Object::Create("Tile").Add<Terrain>(geometry);
  // The strip spans x 22 to 26 at height -0.2. The valley walls are already down to -0.225 at its
  // edges, so it shows in full while the valley is kept, and vanishes if the ground closes at
  // height 0.
  Floor({24, -0.2f, 64}, 4, kRed).GetObject().SetLocalScale({4, 100, 1});
  camera.GetObject().SetPose({24, 60, 64}, FromEuler(90, 0, 0));

  Render::Quality().terrainPixelError = 1;
  EXPECT_EQ(At({24, 0, 64}).g, 0);
  const int fine = Render::Stats().triangles;
  Render::Quality().terrainPixelError = 100;
  EXPECT_EQ(At({24, 0, 64}).g, 0);
  EXPECT_GT(At({44, 0, 64}).g, 0.3f);
  // The triangle count belongs to the latest frame, which is why the fine one was saved before the
  // quality changed.
  EXPECT_LT(Render::Stats().triangles, fine / 4);
  // A side of 33 needs 1089 points, but the grid has 17 * 17 = 289.
  EXPECT_THROW(TerrainGeometry(grid, {33, {128, 128}}), std::invalid_argument);
}

TEST(Headless, HasAScreenAndCapturesBlack) {
  const RenderSystem system({.display = Display::Headless, .size = {40, 30}});
  Screen::Resize({50, 20});
  const ImageData frame = Render::Capture(2);
  // The resized screen counts, not the size given at the start: 50 by 20, doubled by the capture.
  EXPECT_EQ(Int2(frame.width, frame.height), Int2(100, 40));
  EXPECT_EQ(frame.pixels.back().ToColor(), kBlack);
}

}  // namespace
}  // namespace Velmora
