/*
 * Draws three boats: a hull lofted through cross-sections, then a cabin or windscreen, fittings,
 * patches of colour and a steered drive. The hull comes first, because it returns the deck that
 * cabins and rails stand on and fills the skin that patches are projected onto. The largest boat
 * is the middle one with an upper deck added, so a change to the middle one shows in both. Heights
 * count from the waterline at y 0, and z grows towards the bow.
 */
#include "bake/vehicles/designs.h"
#include "bake/vehicles/fittings.h"

namespace Velmora::Bake {
namespace {

constexpr Color32 kTeak = Rgb(0xC89A62);

// A cut across a hull, in metres above the waterline. `rake` carries its top forward of its keel.
struct Frame {
  float z, halfWidth, keel, chine, sheer, rake;
};

// Draws the planking and the deck, with a cockpit, and returns the deck as a shell for a cabin to stand on.
Shell DrawHull(Drawing& boat, const std::vector<Frame>& frames, const Well& cockpit) {
  // Frames must run from stern to bow with rising z: neighbours are joined in that order, the
  // first becomes the transom, and the first and last size the collision box. The cockpit must
  // begin and end exactly on the z of a frame, or its end walls are left out.
  constexpr float kCamber = 0.08f;
  // Half a cross-section in six points, from the keel on the centre line out to the side and back
  // to the crown of the deck on the centre line. The rake grows with height: a frame at z 2.0 with
  // rake 0.5 has its keel at 2.0, its chine at 2.15 and its deck edge at 2.5. The clamp on the
  // inner edge matters at the bow, where a half width of 0 would otherwise put it across the
  // centre line.
  auto outline = [&](const Frame& f) {
    const float z = f.z + f.rake, inner = std::max(f.halfWidth - Shell::kEdge, 0.0f);
    return Ring{{0, f.keel, f.z},
                {f.halfWidth * 0.8f, f.chine, f.z + f.rake * 0.3f},
                {f.halfWidth * 0.98f, f.sheer - 0.16f, f.z + f.rake * 0.9f},
                {f.halfWidth + 0.02f, f.sheer - 0.07f, z},
                {inner, f.sheer, z},
                {0, f.sheer + kCamber * f.halfWidth, z}};
  };
  Coachwork skin;
  skin.Mirrored([&] {
    for (size_t i = 1; i < frames.size(); ++i) {
      const Ring rear = outline(frames[i - 1]), front = outline(frames[i]);
      // A strip belongs to the cockpit if its front frame does. For a cockpit from -2.0 to 0.6 and
      // frames at -2.0, -0.6 and 0.6, the strips that end at -0.6 and 0.6 are open, and the one
      // that ends at -2.0 is closed.
      const bool open = frames[i].z > cockpit.rear && frames[i].z <= cockpit.front;
      // Five strips from the keel up, the last being the deck, which an open strip leaves out. The
      // array is made anew for each pair of frames because Trim sets a colour that stays on the
      // shared builder, and the teak floor below changes it.
      MeshBuilder* const strakes[] = {&skin.accent, &skin.paint, &skin.Trim(kPlastic), &skin.accent, &skin.accent};
      for (size_t s = 0; s < (open ? 4 : 5); ++s) strakes[s]->Quad(rear[s], rear[s + 1], front[s + 1], front[s]);
      if (!open) continue;
      // Drops a point of the deck's edge to the cockpit floor and draws it in towards the centre:
      // 0.85 makes the side walls lean, 0 gives the centre line.
      auto floor = [&](Vec3 above, float share) { return Vec3(above.x * share, cockpit.floor, above.z); };
      skin.accent.Quad(rear[4], floor(rear[4], 0.85f), floor(front[4], 0.85f), front[4]);
      skin.Trim(kTeak).Quad(floor(rear[4], 0.85f), floor(rear[4], 0), floor(front[4], 0), floor(front[4], 0.85f));
      // End walls, each facing into the cockpit. The keel point is compared since it alone carries
      // the frame's z without rake. Frames in the middle of the cockpit match neither end and get
      // no wall.
      for (auto [end, facing] : {std::pair(rear, kForward), std::pair(front, -kForward)}) {
        if (end[0].z != cockpit.rear && end[0].z != cockpit.front) continue;
        skin.accent.Polygon({end[4], end[5], floor(end[4], 0), floor(end[4], 0.85f)}, facing);
      }
    }
    skin.paint.Polygon(outline(frames.front()), -kForward);
  });
  // Each mesh is taken once and used twice: as the visible hull and as the surface that later
  // patches are laid on. Without the second use, the patches would find no hull beneath them.
  for (auto [from, to] :
       {std::pair(&skin.paint, &boat.paint), {&skin.accent, &boat.accent}, {&skin.trim, &boat.trim}}) {
    const MeshData mesh = from->Take();
    to->Append(mesh);
    boat.skin.Add(mesh);
  }

  Shell deck;
  for (const Frame& f : frames)
    deck.sections.push_back({f.z + f.rake, f.halfWidth, f.chine, f.sheer, kCamber * f.halfWidth});
  const Frame &stern = frames.front(), &bow = frames.back();
  // The box has the width of the stern, not of the widest frame, and ends 0.6 short of the bow's
  // keel, where the hull has narrowed. The speedboat's is 1.96 wide and runs from z -2.5 to 1.7.
  boat.AddHull({-stern.halfWidth, stern.keel, stern.z}, {stern.halfWidth, stern.sheer, bow.z - 0.6f});

  return deck;
}

// The steered drive: a motor or a rudder, and a screw below the waterline.
void AddDrive(Drawing& boat, Vec3 position, MeshData rudder) {
  // The scope undoes the turns after each blade, so the angles don't add up. The screw is a child
  // of the rudder node and therefore swings with it when the boat steers.
  MeshBuilder screw;
  for (float angle : {0.0f, 120.0f, 240.0f}) {
    const auto scope = screw.Push();
    screw.Paint(Palette::kGold).Turn({0, 0, angle}).Turn({0, 30, 0}).Box({0, 0.09f, 0}, {0.09f, 0.16f, 0.01f});
  }
  boat.groundParts.emplace_back("Rudder", position, std::move(rudder))
      .Add({"Screw", {0, 0, -0.22f}, screw.Take(kTrim)});
}

void DrawRail(Drawing& boat, const Shell& deck, const std::vector<float>& posts, float height) {
  if (!boat.near) return;
  boat.Mirrored([&] {
    Vec3 previous = deck.Top(1, posts.front() - 0.5f);
    for (float z : posts) {
      const Vec3 foot = deck.Top(1, z), head = foot + kUp * height;
      boat.Trim(kChrome).Beam(foot, head, 0.025f).Beam(previous, head, 0.03f);
      previous = head;
    }
    boat.Trim(kChrome).Beam(previous, {0, previous.y, previous.z + 0.2f}, 0.03f);
  });
}

}  // namespace

void DrawSpeedboat(Drawing& boat) {
  const Shell deck = DrawHull(boat,
                              {{-2.5f, 0.98f, -0.3f, -0.05f, 0.55f, 0},
                               {-2.0f, 1.03f, -0.3f, -0.05f, 0.58f, 0},
                               {-0.6f, 1.06f, -0.32f, -0.03f, 0.64f, 0},
                               {0.6f, 1.02f, -0.32f, 0.02f, 0.69f, 0},
                               {1.4f, 0.8f, -0.28f, 0.1f, 0.72f, 0.25f},
                               {2.0f, 0.42f, -0.16f, 0.22f, 0.73f, 0.5f},
                               {2.3f, 0, 0.05f, 0.32f, 0.72f, 0.75f}},
                              {-2.0f, 0.6f, 0.16f});
  // DrawTop is never called for this one, so the boat stays open. The rear of the roof only gives
  // Cabin::Roof its scale.
  const Cabin screen{.screenFoot = 0.6f,
                     .roofFront = 0.22f,
                     .roofRear = -1,
                     .height = 1.16f,
                     .roofHalfWidth = 0.8f,
                     .bow = 0.4f,
                     .accentPillars = true};
  screen.DrawWindscreen(boat, deck);
  boat.Mirrored([&] { boat.Window().Polygon({deck.Top(1, 0.6f), screen.Roof(1, 0.22f), deck.Top(1, -0.8f)}, kRight); });
  DrawInterior(boat, {0.34f, {-0.25f, -1.4f}, 0.42f, Palette::kCream, 0.76f, false}, 0.86f);
  // Outlines seen from the top are x and z, those from the side z and height. Patch mirrors them,
  // so half a stripe that starts at x 0 becomes a whole one.
  boat.Patch(boat.paint, View::Top, {{0, 1.1f}, {0.35f, 1.1f}, {0.06f, 2.85f}, {0, 2.85f}});
  boat.Patch(boat.accent, View::Side, {{-2.4f, 0.16f}, {1.6f, 0.4f}, {-2.4f, 0.28f}});
  boat.Patch(boat.Trim(kHeadlamp, 1), View::Side, Oval({2.1f, 0.5f}, {0.12f, 0.03f}, 6));

  // Built apart from the hull so that it can hang on the steered node. Its heights count from that
  // node at y -0.42: the cowl's centre at 1.22 is 0.8 above the waterline.
  Coachwork motor;
  motor.Trim(kPlastic).BevelBox({0, 1.22f, -0.08f}, {0.42f, 0.44f, 0.62f}, 0.11f);
  motor.Trim(Palette::kSilver).Box({0, 1.16f, -0.08f}, {0.43f, 0.06f, 0.4f});
  motor.Trim(kPlastic).Taper({0, -0.15f, -0.08f}, {0.05f, 0.2f}, {0, 1.05f, 0}, {0.2f, 0.36f});
  AddDrive(boat, {0, -0.42f, -2.68f}, motor.Take());
}

void DrawCruiser(Drawing& boat) {
  const Shell deck = DrawHull(boat,
                              {{-3.9f, 1.32f, -0.45f, 0, 0.9f, 0},
                               {-3.6f, 1.36f, -0.45f, 0, 0.92f, 0},
                               {-1.4f, 1.46f, -0.5f, 0.02f, 1.05f, 0},
                               {0.9f, 1.42f, -0.5f, 0.08f, 1.22f, 0},
                               {2.2f, 1.12f, -0.45f, 0.2f, 1.34f, 0.35f},
                               {3.1f, 0.58f, -0.28f, 0.38f, 1.42f, 0.7f},
                               {3.5f, 0, 0.05f, 0.55f, 1.46f, 1.05f}},
                              {-3.6f, 0.9f, 0.45f});
  const Cabin cabin{.screenFoot = 1.1f,
                    .roofFront = 0.3f,
                    .roofRear = -1.45f,
                    .rearFoot = -1.9f,
                    .height = 2.2f,
                    .roofHalfWidth = 1.05f,
                    .pillars = {-0.55f},
                    .rearPillar = 0.3f,
                    .bow = 0.45f,
                    .accentRoof = true,
                    .accentPillars = true};
  cabin.Draw(boat, deck);
  DrawInterior(boat, {0.98f, {-0.15f}, 0.55f, Palette::kCream, 1.4f, false}, 1.2f);
  if (boat.near) {
    boat.Trim(Palette::kCream).BevelBox({0, 0.62f, -3.25f}, {2.1f, 0.36f, 0.62f}, 0.06f);
    for (float x : {-0.5f, 0.5f}) AddSeat(boat, {x, 0.8f, -3.25f}, {0.12f, -0.3f, 0.5f});
  }

  boat.accent.BevelBox({0, 2.17f, -1.9f}, {2.1f, 0.09f, 1.3f}, 0.04f);
  boat.accent.Taper({0, 1.3f, 2.15f}, {1.5f, 1.7f}, {0, 1.58f, 1.95f}, {1.0f, 1.0f});
  boat.Trim(kFarGlass).Box({0, 1.585f, 2.0f}, {0.55f, 0.02f, 0.55f});
  // Runs from z -4.475 to -3.825, and so reaches 0.075 into the transom at -3.9, which closes the
  // joint.
  boat.Trim(kTeak).BevelBox({0, 0.22f, -4.15f}, {2.3f, 0.08f, 0.65f}, 0.04f);
  boat.accent.Taper({0, 2.15f, -0.8f}, {0.3f, 0.5f}, {0, 2.65f, -1.15f}, {0.12f, 0.18f});
  boat.accent.Cylinder({0, 2.42f, -0.75f}, {0, 2.54f, -0.75f}, 0.26f, 8);
  boat.Trim(kHeadlamp, 1).Sphere({0, 2.7f, -1.15f}, 0.06f, 5, 3);
  // The portholes climb with the sheer towards the bow: the height is 0.783 at z 0.9 and 0.881 at
  // z 2.3.
  for (float z : {0.9f, 1.6f, 2.3f})
    boat.Patch(boat.Trim(Palette::kGlass, 1), View::Side, Oval({z, 0.72f + z * 0.07f}, {0.2f, 0.08f}, 8));
  boat.Patch(boat.Trim(Palette::kGold), View::Side, Stroke({-3.8f, 0.3f}, {3.6f, 0.62f}, 0.05f));
  DrawRail(boat, deck, {1.5f, 2.55f, 3.5f, 4.2f}, 0.5f);

  Coachwork rudder;
  rudder.Trim(kPlastic).Taper({0, -0.15f, 0}, {0.04f, 0.3f}, {0, 0.6f, 0}, {0.08f, 0.4f});
  AddDrive(boat, {0, -0.6f, -3.9f}, rudder.Take());
}

// The cruiser with a flybridge on its cabin roof: a second helm in the open under a canopy, behind a rail.
void DrawYacht(Drawing& boat) {
  DrawCruiser(boat);
  // Tied to the cruiser's cabin, whose height is 2.2: if that changes, this deck must move with
  // it. The canopy's height is added to the rail's, which puts it at 2.22 + 0.5 + 1.15 = 3.87.
  constexpr float kDeck = 2.22f, kRail = 0.5f, kCanopy = 1.15f;  // metres over the roof's line and the deck
  // The rear lies well behind the cabin's roof, over the cruiser's accent overhang, which ends at
  // -2.55.
  constexpr float kFront = 0.2f, kRear = -2.5f, kHalfWidth = 0.95f;
  boat.Trim(kTeak).BevelBox({0, kDeck, (kFront + kRear) / 2}, {2 * kHalfWidth + 0.1f, 0.06f, kFront - kRear}, 0.02f);
  boat.accent.BevelBox({0, kDeck + 0.3f, kFront - 0.25f}, {0.7f, 0.55f, 0.35f}, 0.06f);
  boat.Trim(Palette::kGlass, 1).Box({0, kDeck + 0.62f, kFront - 0.12f}, {0.62f, 0.12f, 0.04f});
  boat.Trim(Palette::kCream).BevelBox({0, kDeck + 0.22f, kRear + 0.45f}, {1.6f, 0.4f, 0.5f}, 0.06f);
  boat.Mirrored([&] {
    const Vec3 bow{kHalfWidth, kDeck, kFront}, stern{kHalfWidth, kDeck, kRear};
    boat.Trim(kChrome).Beam(bow + kUp * kRail, stern + kUp * kRail, 0.03f);
    for (const Vec3& foot : {bow, stern}) {
      boat.Trim(kChrome).Beam(foot, foot + kUp * (kRail + kCanopy), 0.035f);
    }
  });
  // Spans both sides by itself, so it stays outside Mirrored, which would draw it twice.
  boat.Trim(kChrome).Beam({-kHalfWidth, kDeck + kRail, kRear}, {kHalfWidth, kDeck + kRail, kRear}, 0.03f);
  boat.Trim(Palette::kCream)
      .BevelBox({0, kDeck + kRail + kCanopy, (kFront + kRear) / 2},
                {2 * kHalfWidth + 0.3f, 0.06f, kFront - kRear + 0.3f}, 0.03f);
}

}  // namespace Velmora::Bake
