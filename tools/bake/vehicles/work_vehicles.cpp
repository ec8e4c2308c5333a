// The warehouse's forklift and the building site's loader: small, slow, and built round what they lift.

#include "bake/vehicles/cargo.h"
#include "bake/vehicles/designs.h"
#include "bake/vehicles/fittings.h"

namespace Velmora::Bake {
namespace {

// A cage of four posts and a roof over the driver.
void DrawGuard(Drawing& car, float rear, float front, float halfWidth, float foot, float top) {
  // Mirrored repeats on the other side what is drawn inside it, so these two beams make the four
  // posts. The front pair leans: its top is 0.05 m nearer the middle and 0.15 m farther back than
  // its foot.
  car.Mirrored([&] {
    car.Trim(kPlastic).Beam({halfWidth, foot, rear}, {halfWidth, top, rear}, 0.07f);
    car.Trim(kPlastic).Beam({halfWidth, foot, front}, {halfWidth - 0.05f, top, front - 0.15f}, 0.07f);
  });
  // With the forklift's posts at -0.75 and 0.55 the roof runs from -0.87 to 0.53, past the rear
  // posts and past the leaning front ones, whose tops are at 0.4.
  car.Trim(kPlastic).Box({0, top, (rear + front) / 2 - 0.07f}, {2 * halfWidth + 0.08f, 0.06f, front - rear + 0.1f});
  for (float x = -halfWidth + 0.15f; x < halfWidth; x += 0.2f) {
    car.Trim(kCavity).Box({x, top + 0.04f, (rear + front) / 2}, {0.03f, 0.03f, front - rear - 0.2f});
  }
}

}  // namespace

// Counterweight at the back, mast and fork at the front; the fork rises with a load.
void DrawForklift(Drawing& car) {
  car.axles = {1.45f, 1.0f, {RimStyle::Steel, 0.3f, 0.2f, 0.55f}};
  constexpr float kRear = -1.15f, kFront = 0.85f, kHalf = 0.55f;
  car.paint.BevelBox({0, 0.62f, -0.1f}, {2 * kHalf, 0.55f, kFront - kRear - 0.1f}, 0.08f);
  // The round counterweight reaches back to -0.9 - 0.42 = -1.32, beyond kRear. Smooth is switched
  // off again because the paint builder is shared, and later shapes in it would lose their hard
  // edges.
  car.paint.Smooth(true, 40)
      .Cylinder({-kHalf, 0.72f, kRear + 0.25f}, {kHalf, 0.72f, kRear + 0.25f}, 0.42f, 12)
      .Smooth(false);
  // The 0.02 m of extra width lifts the stripe 1 cm off each flank, so that the two faces do not
  // fight for the same plane.
  car.accent.Box({0, 0.9f, -0.1f}, {2 * kHalf + 0.02f, 0.08f, kFront - kRear - 0.2f});
  car.Trim(kPlastic).Box({0, 0.36f, 0.05f}, {2 * kHalf - 0.1f, 0.08f, 1.6f});
  car.Trim(kUpholstery).BevelBox({0, 1.0f, -0.45f}, {0.5f, 0.14f, 0.45f}, 0.04f);
  car.Trim(kUpholstery).BevelBox({0, 1.3f, -0.7f}, {0.5f, 0.5f, 0.1f}, 0.04f);
  car.Trim(kPlastic)
      .Beam({0, 0.95f, 0.45f}, {0, 1.35f, 0.3f}, 0.05f)
      .Disc({0, 1.36f, 0.29f}, {0, 0.9f, -0.4f}, 0.15f, 10);
  DrawGuard(car, -0.75f, 0.55f, kHalf - 0.03f, 0.9f, 2.15f);
  car.Mirrored([&] {
    car.Trim(kHeadlamp, 1).Box({kHalf - 0.05f, 2.05f, 0.6f}, {0.1f, 0.08f, 0.04f});
    // At this height the counterweight's curve is at about z = -1.3, hence the offset from kRear
    // that sets the lamp on its surface.
    car.Trim(kTailLamp, 1).Box({kHalf - 0.12f, 0.85f, kRear - 0.16f}, {0.12f, 0.06f, 0.04f});
  });
  // The brake lamps are a mesh of their own, a little larger than the tail lamps and 5 mm farther
  // back, so that they cover them.
  car.brakeLamps.Paint(Rgb(0xFF4A3C)).Mirrored([&] {
    car.brakeLamps.Box({kHalf - 0.12f, 0.85f, kRear - 0.165f}, {0.13f, 0.07f, 0.04f});
  });
  car.Trim(kIndicator, 1).Cylinder({0, 2.2f, -0.5f}, {0, 2.3f, -0.5f}, 0.06f, 8);

  // The mast stands still; the fork slides on it between 0.068 and 0.5 m.
  constexpr float kMastZ = kFront + 0.05f;
  MeshBuilder mast;
  mast.Mirrored([&] {
    mast.Paint(Palette::kCharcoal).Box({0.32f, 1.2f, kMastZ}, {0.1f, 2.4f, 0.12f});
    mast.Paint(Palette::kSilver).Cylinder({0.2f, 0.5f, kMastZ - 0.2f}, {0.28f, 1.4f, kMastZ - 0.08f}, 0.04f, 6);
  });
  mast.Paint(Palette::kCharcoal).Box({0, 2.35f, kMastZ}, {0.74f, 0.1f, 0.12f});
  car.cabinParts.push_back({"Mast", {}, mast.Take(kTrim)});
  // The fork is drawn about its own node, not the car's origin as the mast is. Changing the node's
  // height therefore lifts the tines and the load together.
  MeshBuilder fork;
  fork.Paint(Palette::kCharcoal).Box({0, 0.35f, 0.1f}, {0.8f, 0.6f, 0.06f});
  fork.Mirrored([&] { fork.Paint(Palette::kSlate).Box({0.22f, 0.02f, 0.65f}, {0.1f, 0.04f, 1.1f}); });
  // Finish with these references before adding another cabin part, since a container that grows
  // may move its nodes.
  Node& forkNode = car.cabinParts.emplace_back("Fork", Vec3(0, 0.068f, kMastZ), fork.Take(kTrim));
  Node& load = forkNode.Add({"Load", {0, 0.04f, 0.7f}});
  // Every kind of cargo sits at the same spot and starts inactive, so the fork is empty until one
  // is switched on. The names count from 1.
  for (int kind = 1; kind <= kForkCargoKinds; ++kind) {
    load.Add({"Cargo" + std::to_string(kind), {}, ForkCargo(kind, kTrim)}).data.active = false;
  }

  AddSeat(car, {0, 1.05f, -0.45f}, {0.18f, -0.75f, 0.55f}, Vec3(0.2f, 0.35f, 0.6f));
  // The hull wraps the body and counterweight only; the guard, mast and fork are outside it.
  car.AddHull({-kHalf, 0.3f, kRear - 0.15f}, {kHalf, 1.0f, kFront});
}

// A skid-steer loader: a boxy body between four big tyres, a cage, and arms that carry a bucket ahead.
void DrawLoader(Drawing& car) {
  car.axles = {1.15f, 1.35f, {RimStyle::Steel, 0.38f, 0.28f, 0.5f}};
  constexpr float kRear = -1.0f, kFront = 0.75f, kHalf = 0.5f;
  car.paint.BevelBox({0, 0.75f, -0.1f}, {2 * kHalf, 0.7f, kFront - kRear}, 0.06f);
  car.paint.BevelBox({0, 1.3f, kRear + 0.3f}, {2 * kHalf, 0.5f, 0.6f}, 0.06f);
  car.accent.Box({0, 1.12f, -0.1f}, {2 * kHalf + 0.02f, 0.1f, kFront - kRear});
  car.Trim(Palette::kCharcoal).Box({0, 1.4f, kRear}, {0.7f, 0.3f, 0.04f});
  car.Trim(kUpholstery).BevelBox({0, 1.15f, -0.2f}, {0.5f, 0.14f, 0.45f}, 0.04f);
  car.Trim(kUpholstery).BevelBox({0, 1.45f, -0.45f}, {0.5f, 0.5f, 0.1f}, 0.04f);
  DrawGuard(car, -0.55f, 0.55f, kHalf - 0.04f, 1.1f, 2.1f);
  car.Mirrored([&] {
    car.Trim(kHeadlamp, 1).Box({kHalf - 0.08f, 2.0f, 0.5f}, {0.1f, 0.08f, 0.04f});
    car.Trim(kTailLamp, 1).Box({kHalf - 0.1f, 1.2f, kRear - 0.01f}, {0.12f, 0.06f, 0.04f});
    // The arms pivot high at the back and reach down to the bucket.
    car.Trim(Palette::kYellow).Beam({kHalf + 0.08f, 1.75f, kRear + 0.2f}, {kHalf + 0.08f, 1.45f, 0.6f}, 0.1f, 0.16f);
    // This beam starts exactly where the upper one ends, which closes the elbow, and it ends
    // inside the bucket's back wall. The arms are body trim, so moving the bucket's node does not
    // move them.
    car.Trim(Palette::kYellow).Beam({kHalf + 0.08f, 1.45f, 0.6f}, {kHalf + 0.08f, 0.55f, 1.2f}, 0.1f, 0.16f);
    car.Trim(Palette::kSilver).Cylinder({kHalf + 0.02f, 0.9f, -0.2f}, {kHalf + 0.06f, 1.5f, 0.55f}, 0.05f, 6);
  });
  car.brakeLamps.Paint(Rgb(0xFF4A3C)).Mirrored([&] {
    car.brakeLamps.Box({kHalf - 0.1f, 1.2f, kRear - 0.015f}, {0.13f, 0.07f, 0.04f});
  });

  MeshBuilder bucket;
  // The profile's points are distance ahead and height: floor, lip, then the back wall up to 0.6
  // m. The side plates below close its two ends.
  bucket.Paint(Palette::kCharcoal)
      .ExtrudeAcross({{0, 0}, {0.7f, 0}, {0.75f, 0.08f}, {0.1f, 0.12f}, {0.05f, 0.6f}, {-0.05f, 0.6f}}, -0.75f, 0.75f);
  bucket.Mirrored([&] { bucket.Paint(Palette::kSlate).Box({0.74f, 0.3f, 0.3f}, {0.04f, 0.5f, 0.7f}); });
  Node& bucketNode = car.cabinParts.emplace_back("Bucket", Vec3(0, 0.32f, 1.15f), bucket.Take(kTrim));
  bucketNode.Add({"Load", {0, 0.12f, 0.35f}}).Add({"Cargo1", {}, SoilLoad(0.62f, kTrim)}).data.active = false;

  AddSeat(car, {0, 1.2f, -0.2f}, {0.18f, -0.75f, 0.5f}, Vec3(0.2f, 0.35f, 0.55f));
  car.AddHull({-kHalf, 0.4f, kRear}, {kHalf, 1.3f, kFront});
}

}  // namespace Velmora::Bake
