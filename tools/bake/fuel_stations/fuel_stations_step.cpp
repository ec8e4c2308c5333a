// The service stations' models: a gas station with its canopy and pumps, a charging station with its chargers, and a
// fuel dock on the water. Each stands in its station's frame: x right, z toward the road or the open water, the
// origin at the middle of the pumps, metres.

#include "bake/kit/folders.h"
#include "bake/kit/output.h"
#include "bake/kit/palette.h"
#include "bake/kit/solid_model.h"
#include "vehicles/catalogue/fuel_station_data.h"

namespace Velmora::Bake {
namespace {

using namespace Palette;

constexpr float kSlabTop = 0.06f;  // the forecourt over the ground it covers
constexpr float kSkirt = 0.6f;     // how far its edges reach down, over a ground that falls away
constexpr float kCanopyHeight = 5.2f;

// Paving from the back of the shop to the road, with painted lanes and a darker driveway that meets the road.
void Forecourt(SolidModel& model, Color32 lanes) {
  constexpr float back = FuelStationData::kForecourtBack, front = FuelStationData::kForecourtFront;
  constexpr float half = FuelStationData::kForecourtHalfWidth;
  // Solid, so that it drives as a road does, but for its front, where a car comes up off the road onto the ground.
  constexpr float solidFront = front - 4;
  model.Block({0, kSlabTop - kSkirt, (solidFront - back) / 2}, {2 * half, kSkirt, solidFront + back}, kConcrete);
  model.lit.Paint(kConcrete).Box({0, kSlabTop - kSkirt / 2, (front + solidFront) / 2},
                                 {2 * half, kSkirt, front - solidFront});
  model.lit.Paint(kAsphalt).Box({0, kSlabTop + 0.005f, 17}, {12, 0.01f, 10});
  for (const float x : {-9.0f, 0.0f, 9.0f}) {
    model.lit.Paint(lanes).Box({x, kSlabTop + 0.006f, 0}, {0.18f, 0.01f, 10});
  }
  // The kerb round its sides, which cars do not cross.
  for (const float side : {-1.0f, 1.0f}) {
    model.lit.Paint(Shade(kConcrete, 0.85f)).Box({side * (half - 0.2f), kSlabTop + 0.08f, 3}, {0.4f, 0.16f, 38});
  }
}

// A roof on four posts over both islands, its edge painted in the station's colour and its underside lit.
void Canopy(SolidModel& model, Color32 band) {
  for (const float x : {-6.0f, 6.0f}) {
    for (const float z : {-3.5f, 3.5f}) model.Block({x, kSlabTop, z}, {0.45f, kCanopyHeight, 0.45f}, kWhite);
  }
  model.lit.Paint(kWhite).Box({0, kCanopyHeight + 0.45f, 0}, {17, 0.9f, 11});
  for (const float z : {-5.55f, 5.55f}) model.lit.Paint(band).Box({0, kCanopyHeight + 0.45f, z}, {17.1f, 0.7f, 0.1f});
  for (const float x : {-8.55f, 8.55f}) model.lit.Paint(band).Box({x, kCanopyHeight + 0.45f, 0}, {0.1f, 0.7f, 11.1f});
  for (const float x : {-5.0f, 0.0f, 5.0f}) {
    model.glowing.Paint(kLamplight).Box({x, kCanopyHeight - 0.02f, 0}, {2.4f, 0.04f, 7});
  }
}

// An island with two pumps (or chargers) back to back, a lit display on each face.
void Island(SolidModel& model, float x, bool electric) {
  model.lit.Paint(Shade(kConcrete, 0.9f)).Box({x, kSlabTop + 0.1f, 0}, {1.4f, 0.2f, 7});
  for (const float z : {-1.8f, 1.8f}) {
    const Vec3 base(x, kSlabTop + 0.2f, z);
    if (electric) {
      model.Block(base, {0.5f, 1.7f, 0.7f}, kWhite);
      model.lit.Paint(kGreen).Box(base + Vec3(0, 1.72f, 0), {0.52f, 0.08f, 0.72f});
      for (const float side : {-1.0f, 1.0f}) {
        model.glowing.Paint(kLime).Box(base + Vec3(side * 0.26f, 1.25f, 0), {0.02f, 0.3f, 0.4f});
        model.lit.Paint(kCharcoal).Cylinder(base + Vec3(side * 0.27f, 0.9f, 0.2f),
                                            base + Vec3(side * 0.27f, 0.5f, 0.25f), 0.04f, 6);
      }
    } else {
      model.Block(base, {0.7f, 1.9f, 1.1f}, kRed);
      model.lit.Paint(kWhite).Box(base + Vec3(0, 1.0f, 0), {0.72f, 0.5f, 1.12f});
      for (const float side : {-1.0f, 1.0f}) {
        model.glowing.Paint(kLamplight).Box(base + Vec3(side * 0.37f, 1.45f, 0), {0.02f, 0.25f, 0.6f});
        model.lit.Paint(kBlack).Box(base + Vec3(side * 0.38f, 0.75f, 0.3f), {0.08f, 0.35f, 0.12f});
        model.lit.Paint(kBlack).Box(base + Vec3(side * 0.38f, 0.75f, -0.3f), {0.08f, 0.35f, 0.12f});
      }
    }
  }
}

// The shop behind the pumps, with its lit windows toward them.
void Shop(SolidModel& model, Color32 band) {
  model.Block({0, kSlabTop, -11.5f}, {14, 3.6f, 6}, kCream);
  model.lit.Paint(band).Box({0, kSlabTop + 3.8f, -11.5f}, {14.2f, 0.4f, 6.2f});
  for (const float x : {-4.5f, -1.5f, 3.0f}) {
    model.lit.Paint(kCharcoal).Box({x, kSlabTop + 1.6f, -8.48f}, {2.4f, 2.0f, 0.04f});
    model.glowing.Paint(kLamplight).Box({x, kSlabTop + 1.6f, -8.45f}, {2.2f, 1.8f, 0.02f});
  }
  model.lit.Paint(kGlass).Box({1.0f, kSlabTop + 1.1f, -8.48f}, {1.2f, 2.1f, 0.05f});  // the door
}

// The tall sign by the road, which a driver sees from afar.
void Pylon(SolidModel& model, Color32 band, Color32 light) {
  const Vec3 foot(12.5f, kSlabTop, 19);
  model.Block(foot, {0.5f, 5.0f, 0.5f}, kSlate);
  model.lit.Paint(band).Box(foot + Vec3(0, 6.2f, 0), {2.6f, 2.6f, 0.5f});
  for (const float y : {5.5f, 6.2f, 6.9f}) {
    for (const float side : {-1.0f, 1.0f}) {
      model.glowing.Paint(light).Box(foot + Vec3(0, y, side * 0.26f), {2.0f, 0.4f, 0.02f});
    }
  }
}

SolidModel GasStation(bool electric) {
  SolidModel model;
  const Color32 band = electric ? kGreen : kRed;
  Forecourt(model, electric ? kLime : kWhite);
  Canopy(model, band);
  Island(model, -4.5f, electric);
  Island(model, 4.5f, electric);
  Shop(model, band);
  Pylon(model, band, electric ? kLime : kLamplight);
  return model;
}

// A jetty from the shore to a pontoon with a pump; the boats come alongside before it. The origin is at the water.
SolidModel FuelDock() {
  SolidModel model;
  constexpr float deck = 0.45f;
  model.Block({0, deck - 0.3f, -13}, {2.6f, 0.3f, 26}, kWood);
  for (float z = -25; z <= 0; z += 5) {
    for (const float x : {-1.2f, 1.2f}) model.lit.Paint(kBark).Cylinder({x, -3, z}, {x, deck, z}, 0.14f, 6);
  }
  model.Block({0, deck - 0.4f, 0}, {10, 0.4f, 3.2f}, kConcrete);
  for (const float x : {-4.8f, 4.8f}) {
    model.lit.Paint(kYellow).Box({x, deck + 0.05f, 1.55f}, {0.4f, 0.1f, 0.1f});
  }
  for (const float x : {-4.5f, 4.5f})
    model.lit.Paint(kRubber).Cylinder({x, deck - 0.3f, 1.7f}, {x, deck + 0.2f, 1.7f}, 0.2f, 8);
  const Vec3 pump(2.5f, deck, -0.6f);
  model.Block(pump, {0.7f, 1.8f, 0.9f}, kRed);
  model.lit.Paint(kWhite).Box(pump + Vec3(0, 0.95f, 0), {0.72f, 0.5f, 0.92f});
  model.glowing.Paint(kLamplight).Box(pump + Vec3(0, 1.45f, 0.46f), {0.5f, 0.25f, 0.02f});
  model.lit.Paint(kBlack).Cylinder(pump + Vec3(0, 0.8f, 0.46f), {1.2f, deck + 0.1f, 1.3f}, 0.05f, 6);
  // A post with a lamp and the station's sign, seen across the water.
  model.Block({-3.5f, deck, -0.9f}, {0.3f, 4.2f, 0.3f}, kSlate);
  model.lit.Paint(kRed).Box({-3.5f, deck + 4.6f, -0.9f}, {2.2f, 1.2f, 0.3f});
  for (const float side : {-1.0f, 1.0f}) {
    model.glowing.Paint(kLamplight).Box({-3.5f, deck + 4.6f, -0.9f + side * 0.16f}, {1.8f, 0.35f, 0.02f});
  }
  return model;
}

}  // namespace

void BakeFuelStations(const Folders& folders) {
  const std::filesystem::path out = folders.assets / "models/fuel";
  WriteModel(out / "GasStation.glb", GasStation(false).Finish());
  WriteModel(out / "ChargingStation.glb", GasStation(true).Finish());
  WriteModel(out / "FuelDock.glb", FuelDock().Finish());
}

}  // namespace Velmora::Bake
