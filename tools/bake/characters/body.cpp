/*
 * Builds a figure from stacked cross-sections: the trunk, limbs and shoes are each a Form, and
 * clothes are painted stretches of those forms or thin layers held just off them. Tailor draws all
 * parts into one MeshBuilder, and Weigh then turns the region marked on the vertices into joint
 * weights. The near level has more sides, extra sections and trimmings. The builder keeps its bone
 * and smoothing from call to call, so the order of drawing matters: trimmings take the trunk's
 * region and shoes take the leg's.
 */
#include "bake/characters/body.h"

#include <utility>

#include "bake/characters/form.h"
#include "bake/characters/hats.h"
#include "bake/characters/skeleton.h"
#include "bake/kit/palette.h"

namespace Velmora::Bake {
namespace {

using Detail = Look::Detail;

constexpr float kCrotchY = 0.82f, kHemY = 0.97f, kBibY = 1.1f, kCollarY = 1.46f, kShoulderTopY = 1.418f, kCuffY = 0.1f;
constexpr float kCloth = 0.007f;   // how far a garment stands off what it covers
constexpr float kSoftCrease = 68;  // degrees

// A row holds a height, half width, front and back, and true marks a row that the far level drops.
// Rows must rise in height, because Form searches them in that order. Broad leaves the switch and
// gets the last table.
std::vector<Section> TrunkSections(Look::Figure figure) {
  // clang-format off
  switch (figure) {
    case Look::Figure::Slim:
      return {{kCrotchY, 0.13f, 0.055f, -0.075f}, {0.90f, 0.166f, 0.084f, -0.114f},
              {kHemY, 0.155f, 0.088f, -0.105f, true}, {1.10f, 0.120f, 0.080f, -0.072f},
              {1.26f, 0.146f, 0.130f, -0.085f}, {1.36f, 0.188f, 0.082f, -0.088f, true},
              {kShoulderTopY - 0.018f, 0.208f, 0.046f, -0.058f}, {kCollarY, 0.052f, 0.036f, -0.048f}};
    case Look::Figure::Stout:
      return {{kCrotchY, 0.15f, 0.072f, -0.085f}, {0.90f, 0.178f, 0.112f, -0.118f},
              {kHemY, 0.182f, 0.150f, -0.115f, true}, {1.10f, 0.186f, 0.170f, -0.112f},
              {1.25f, 0.182f, 0.142f, -0.118f}, {1.36f, 0.208f, 0.110f, -0.112f, true},
              {kShoulderTopY, 0.214f, 0.066f, -0.078f}, {kCollarY + 0.008f, 0.07f, 0.050f, -0.060f}};
    case Look::Figure::Broad: break;
  }
  return {{kCrotchY, 0.14f, 0.064f, -0.078f}, {0.90f, 0.166f, 0.090f, -0.108f},
          {kHemY, 0.160f, 0.098f, -0.102f, true}, {1.10f, 0.152f, 0.100f, -0.090f},
          {1.25f, 0.172f, 0.118f, -0.105f}, {1.36f, 0.206f, 0.102f, -0.104f, true},
          {kShoulderTopY, 0.214f, 0.060f, -0.072f}, {kCollarY + 0.008f, 0.062f, 0.044f, -0.054f}};
  // clang-format on
}

// A radius of 0.05 at z -0.01 gives a front of 0.04 and a back of -0.06.
Section Round(float y, float radius, float z = 0, bool isFine = false) {
  return {y, radius, z + radius, z - radius, isFine};
}

// Draws one look at one level of detail.
class Tailor {
 public:
  // IsNear reads _level while _trunk is being made, so _level must stay declared before _trunk.
  Tailor(const Look& look, Level level)
      : _look(look),
        _level(level),
        _girth(look.figure == Look::Figure::Slim    ? 0.82f
               : look.figure == Look::Figure::Stout ? 1.08f
                                                    : 1),
        _trunk(TrunkSections(look.figure), IsNear() ? 10 : 6, IsNear()) {}

  // Arm, leg and shoe are drawn for one side and mirrored to the other. The head and hat come
  // after the move to the head bone, since they are drawn in its space. Weigh must come last:
  // until then the vertices carry regions, not joints.
  MeshData Build() {
    _mesh.Smooth(true, kSoftCrease).Glow(kNightFill);
    DrawTrunk();
    if (IsNear()) DrawTrimmings();
    if (_look.legs == Look::Legs::Skirt) DrawSkirt();
    _mesh.Mirrored([this] {
      DrawArm();
      DrawLeg();
      DrawShoe();
    });
    _mesh.Move({0, kHeadY, 0});
    DrawHead(_mesh, _look, _level);
    if (_look.builtInHat != HatType::None) DrawHat(_mesh.Bone(kHeadRegion), _look.builtInHat);

    MeshData body = _mesh.Take();
    Weigh(body);
    return body;
  }

 private:
  bool IsNear() const { return _level == Level::Near; }
  Form Limb(std::vector<Section> sections, float x) const {
    return {std::move(sections), IsNear() ? 6 : 4, IsNear(), x};
  }

  // The lower and upper edge of each ring of the trim colour.
  std::vector<Vec2> Stripes() const {
    // Stripes win if a look has both details. The rings are listed from the bottom up, as
    // DrawTrunk fills the gaps between them in one pass.
    if (_look.Has(Detail::Stripes)) return {{1.01f, 1.05f}, {1.1f, 1.14f}, {1.19f, 1.23f}, {1.28f, 1.32f}};
    if (_look.Has(Detail::ChestBand)) return {{1.19f, 1.25f}};
    return {};
  }

  // Stacks bands of colour on one form, each starting where the last ended. With a chest band and
  // no bib, the bottom colour runs from 0.82 to 0.97, the top colour to 1.19, the trim to 1.25 and
  // the top colour again to 1.468.
  void DrawTrunk() {
    _mesh.Bone(kTrunkRegion);
    _trunk.Draw(_mesh.Paint(_look.bottom), kCrotchY, _look.Has(Detail::Bib) ? kBibY : kHemY);
    float from = _look.Has(Detail::Bib) ? kBibY : kHemY;
    for (const Vec2& stripe : Stripes()) {
      _trunk.Draw(_mesh.Paint(_look.top), from, stripe.x);
      _trunk.Draw(_mesh.Paint(_look.trim), stripe.x, stripe.y);
      from = stripe.y;
    }
    _trunk.Draw(_mesh.Paint(_look.top), from, kCollarY + 0.008f);
    _mesh.Polygon(_trunk.RingAt(kCollarY + 0.008f), kUp);
    // The underside is drawn unsmoothed to keep a hard edge. Smoothing is then restored for the
    // parts that follow.
    _mesh.Smooth(false).Paint(_look.bottom).Polygon(_trunk.RingAt(kCrotchY), kDown).Smooth(true, kSoftCrease);
    // The neck runs 0.07 past the head bone, so that it ends inside the head.
    Limb({Round(kNeckY, 0.052f * _girth, -0.004f), Round(kHeadY + 0.07f, 0.05f * _girth)}, 0)
        .Draw(_mesh.Paint(_look.skin), kNeckY, kHeadY + 0.07f);
  }

  void DrawTrimmings() {
    const Color32 seam = Shade(_look.top, 0.8f);
    // Layers are 3 mm apart, so overlapping strips do not share a surface. A negative layer puts
    // the strip on the back. The buckle's layer 4 lies at 0.012 and so clears the belt, which
    // stands off by 0.007.
    const auto strip = [this](Color32 color, float x, Vec2 heights, Vec2 halfWidths, int layer) {
      _trunk.DrawStrip(_mesh.Paint(color), x, heights, halfWidths, 0.003f * static_cast<float>(layer));
    };
    if (_look.Has(Detail::Belt)) {
      // Over a skirt the belt sits above the skirt's top edge at 0.97; otherwise it spans 0.955 to
      // 1.0, across the hem.
      const float y = _look.legs == Look::Legs::Skirt ? 1.07f : kHemY - 0.015f;
      _trunk.Draw(_mesh.Paint(_look.trim), y, y + 0.045f, kCloth);
      strip(Palette::kSilver, 0, {y, y + 0.045f}, Vec2(0.026f), 4);
    } else if (!_look.Has(Detail::Bib)) {
      _trunk.Draw(_mesh.Paint(seam), kHemY - 0.035f, kHemY + 0.005f, kCloth);
    }
    if (_look.Has(Detail::Open)) {
      // A tie means a jacket closed below the chest, so the opening narrows almost to a point at
      // 1.08 instead of running down to the hem. The trim strip is narrower than the seam strip
      // under it, which leaves the seam showing as a border.
      const bool buttoned = _look.Has(Detail::Tie);
      strip(seam, 0, {buttoned ? 1.08f : kHemY, kCollarY - 0.02f}, {buttoned ? 0.005f : 0.045f, 0.085f}, 1);
      strip(_look.trim, 0, {buttoned ? 1.14f : kHemY, kCollarY - 0.005f}, {buttoned ? 0.0f : 0.034f, 0.05f}, 2);
    }
    if (_look.Has(Detail::Tie)) strip(Palette::kWine, 0, {1.17f, kCollarY - 0.015f}, {0.02f, 0.011f}, 3);
    // Two strips meet at their widest to form a diamond, 0.12 wide and 0.16 high.
    if (_look.Has(Detail::Emblem)) {
      strip(_look.trim, 0, {1.19f, 1.27f}, {0, 0.06f}, 2);
      strip(_look.trim, 0, {1.27f, 1.35f}, {0.06f, 0}, 2);
    }
    if (_look.Has(Detail::Bib)) {
      strip(_look.trim, 0, {kBibY, 1.3f}, {0.1f, 0.085f}, 1);
      // The front straps start at the top of the bib, at x 0.066, and reach out to 0.082, just
      // inside the bib's half width of 0.085 there. The back has no panel, so its straps start
      // lower, at kBibY.
      for (const float x : {-0.055f, 0.055f}) {
        strip(_look.trim, x * 1.2f, {1.3f, kShoulderTopY + 0.012f}, Vec2(0.016f), 1);
        strip(_look.trim, x, {kBibY, kShoulderTopY + 0.012f}, Vec2(0.016f), -1);
        strip(Palette::kGold, x * 1.2f, {1.275f, 1.295f}, Vec2(0.01f), 2);
      }
    }
    if (_look.Has(Detail::Hood)) {
      _mesh.Paint(seam).Sphere({0, 1.43f, -0.075f}, {0.125f * _girth, 0.075f, 0.085f}, 7, 3);
      for (const float x : {-0.032f, 0.032f}) strip(_look.trim, x, {1.29f, kShoulderTopY}, Vec2(0.005f), 2);
    }
    if (_look.Has(Detail::Collar)) {
      _mesh.Paint(seam).Cone({0, kCollarY - 0.022f, -0.012f}, {0, kCollarY + 0.03f, -0.014f}, 0.085f * _girth,
                             0.066f * _girth, 6);
    }
  }

  void DrawSkirt() {
    // The top section is read from the trunk itself, so the waist fits each figure. It comes back
    // without the fine mark and therefore survives at the far level too.
    const Form skirt({{0.56f, 0.215f, 0.135f, -0.16f},
                      {0.78f, 0.196f, 0.112f, -0.138f},
                      {0.9f, 0.174f, 0.094f, -0.124f, true},
                      _trunk.At(kHemY)},
                     IsNear() ? 10 : 6, IsNear());
    skirt.Draw(_mesh.Bone(kSkirtRegion).Paint(_look.bottom), 0.56f, kHemY, 0.002f, true);
  }

  void DrawArm() {
    const float g = _girth, topY = kShoulderY + 0.04f * g;
    const Form arm = Limb(
        {Round(kWristY, 0.031f * g), Round(kElbowY - 0.05f, 0.044f * g, 0, true), Round(kElbowY, 0.044f * g),
         Round(kElbowY + 0.05f, 0.047f * g, 0, true), Round(kShoulderY - 0.012f, 0.056f * g), Round(topY, 0.03f * g)},
        kShoulderX);
    // Without sleeves the cuff lies at the top of the arm: no cloth is drawn and the skin covers
    // the whole length.
    const float cuffY = _look.sleeves == Look::Sleeves::Long    ? kWristY + 0.015f
                        : _look.sleeves == Look::Sleeves::Short ? kElbowY + 0.11f
                                                                : topY;
    _mesh.Bone(kArmRegion);
    if (cuffY < topY) arm.Draw(_mesh.Paint(_look.top), cuffY, topY, kCloth, true);
    // Under a long sleeve only 0.015 of skin shows above the wrist, too little to draw at the far
    // level.
    if (IsNear() || _look.sleeves != Look::Sleeves::Long)
      arm.Draw(_mesh.Paint(_look.skin), kWristY, cuffY, 0, cuffY == topY);

    // The square root softens the effect of girth on length: a slim hand is about 0.122 long and a
    // stout one 0.140.
    const float tipY = kWristY - 0.135f * std::sqrt(g);
    const Form hand = Limb({{tipY, 0.013f, 0.028f * g, -0.026f * g},
                            {kWristY - 0.07f, 0.025f * g, 0.046f * g, -0.042f * g, true},
                            Round(kWristY, 0.031f * g)},
                           kShoulderX);
    hand.Draw(_mesh.Paint(_look.skin), tipY, kWristY, 0, true);
    if (IsNear()) {
      _mesh.Cone({kShoulderX - 0.004f, kWristY - 0.03f, 0.02f}, {kShoulderX - 0.012f, kWristY - 0.07f, 0.076f * g},
                 0.02f, 0.012f, 4);
    }
  }

  void DrawLeg() {
    // Here g is the root of the girth, so g * g at the calf is the full girth, while the knee and
    // thigh vary less between figures.
    const float g = std::sqrt(_girth), topY = kThighY + 0.04f;
    const Form leg = Limb({Round(kCuffY, 0.04f * g * g), Round(0.35f, 0.057f * g * g, -0.01f, true),
                           Round(kKneeY - 0.05f, 0.055f * g, 0, true), Round(kKneeY, 0.058f * g, 0.004f),
                           Round(kKneeY + 0.06f, 0.062f * g, 0, true), Round(0.82f, 0.083f * g, -0.007f),
                           Round(topY, IsNear() ? 0.066f * g : 0.05f, -0.008f)},
                          kLegX);
    // Under a skirt the bare leg ends at 0.7, well inside the cloth, whose lower edge is at 0.56.
    const float hemY = _look.legs == Look::Legs::Trousers ? kCuffY : _look.legs == Look::Legs::Shorts ? 0.6f : 0.7f;
    _mesh.Bone(kLegRegion);
    // Bare skin starts at 0.08, below the shoe's upper edge at 0.105, so that no gap shows at the
    // ankle.
    if (hemY > kCuffY) leg.Draw(_mesh.Paint(_look.skin), kCuffY - 0.02f, hemY);
    if (_look.legs != Look::Legs::Skirt) leg.Draw(_mesh.Paint(_look.bottom), hemY, topY, kCloth, true);
  }

  void DrawShoe() {
    constexpr float kSoleY = 0.025f;
    const float width = 0.056f * std::sqrt(_girth), toe = kBallZ + 0.055f * _girth;
    const Form shoe = Limb({{0, width, toe, kHeelZ - 0.012f},
                            {0.055f, width, toe - 0.012f, kHeelZ - 0.012f, true},
                            {kCuffY + 0.005f, width * 0.8f, 0.055f, kHeelZ + 0.004f}},
                           kLegX);
    // The far level has no separate sole; there the upper reaches down to the ground instead.
    if (IsNear()) shoe.Draw(_mesh.Paint(Mix(_look.shoes, Palette::kSilver, 0.55f)), 0, kSoleY, 0, true);
    shoe.Draw(_mesh.Paint(_look.shoes), IsNear() ? kSoleY : 0, kCuffY + 0.005f, 0, true);
  }

  // Held by reference, so the look must outlive the Tailor.
  const Look& _look;
  Level _level;
  float _girth;  // of the limbs; 1 for the broad figure
  Form _trunk;
  MeshBuilder _mesh;
};

}  // namespace

MeshData BuildBody(const Look& look, Level level) { return Tailor(look, level).Build(); }

}  // namespace Velmora::Bake
