// The tow errands' truck: the box truck's cab, a flat deck on which the towed car rides, a headboard with its winch,
// a light bar, and at the back the tow bar (a boom, a cross-bar and the wheel-lift forks) in yellow and black so that
// it reads from the road.

#include "bake/vehicles/designs.h"
#include "bake/vehicles/fittings.h"

namespace Velmora::Bake {

void DrawTowTruck(Drawing& car) {
  DrawTruckCab(car);
  constexpr float kDeck = 1.05f, kRear = -3.55f, kFront = 0.85f, kMid = (kRear + kFront) / 2;
  DrawTruckChassis(car, -3.3f, 1.0f);

  // The deck, its rails and the ramps folded at its back.
  car.paint.BevelBox({0, kDeck, kMid}, {2.3f, 0.14f, kFront - kRear}, 0.03f);
  car.Trim(Palette::kSlate).Box({0, kDeck - 0.12f, kMid}, {2.0f, 0.1f, kFront - kRear - 0.2f});
  car.Mirrored([&] {
    car.Trim(Palette::kSilver).Box({1.13f, kDeck + 0.1f, kMid}, {0.06f, 0.08f, kFront - kRear});
    car.Trim(Palette::kCharcoal).Box({0.75f, kDeck + 0.12f, kRear + 0.25f}, {0.5f, 0.1f, 0.4f});
    for (float z = kRear + 0.5f; z < kFront - 0.3f; z += 0.9f)
      car.Trim(Palette::kSilver).Box({1.13f, kDeck + 0.02f, z}, {0.05f, 0.12f, 0.07f});
  });
  // Black and yellow on the deck's back edge.
  for (int stripe = 0; stripe < 8; ++stripe) {
    const float x = -1.0f + 0.25f * static_cast<float>(stripe) + 0.125f;
    car.Trim(stripe % 2 ? Palette::kBlack : Palette::kYellow).Box({x, kDeck, kRear - 0.01f}, {0.25f, 0.12f, 0.03f});
  }

  // The headboard, with the winch's drum and its cable to the deck's front.
  car.accent.BevelBox({0, kDeck + 0.75f, kFront - 0.05f}, {2.2f, 1.3f, 0.12f}, 0.02f);
  car.Trim(Palette::kCharcoal)
      .Smooth(true, 40)
      .Cylinder({-0.5f, kDeck + 0.32f, kFront - 0.3f}, {0.5f, kDeck + 0.32f, kFront - 0.3f}, 0.2f, 12)
      .Smooth(false);
  car.Trim(Palette::kSilver).Beam({0, kDeck + 0.32f, kFront - 0.5f}, {0, kDeck + 0.12f, kFront - 1.4f}, 0.03f);
  car.Trim(kChrome).Torus({0, kDeck + 0.12f, kFront - 1.45f}, 0.07f, 0.02f, 8, 4);

  // The light bar over the cab.
  car.Trim(Palette::kCharcoal).Box({0, 2.38f, 1.7f}, {1.3f, 0.06f, 0.24f});
  car.Mirrored([&] { car.Trim(kIndicator, 1).BevelBox({0.35f, 2.46f, 1.7f}, {0.5f, 0.12f, 0.2f}, 0.03f); });

  // The tow bar: a boom from under the deck down to the cross-bar, and the forks that lift a car's wheels.
  car.Trim(Palette::kYellow).Beam({0, kDeck - 0.2f, kRear + 0.1f}, {0, 0.62f, kRear - 0.95f}, 0.26f, 0.2f);
  car.Trim(Palette::kYellow).Box({0, 0.56f, kRear - 1.05f}, {1.7f, 0.16f, 0.2f});
  for (int stripe = 0; stripe < 6; ++stripe) {
    const float x = -0.75f + 0.3f * static_cast<float>(stripe);
    if (stripe % 2) car.Trim(Palette::kBlack).Box({x, 0.56f, kRear - 1.16f}, {0.3f, 0.17f, 0.02f});
  }
  car.Mirrored([&] {
    car.Trim(Palette::kCharcoal).Box({0.7f, 0.5f, kRear - 1.35f}, {0.12f, 0.12f, 0.5f});
    car.Trim(Palette::kCharcoal).Box({0.55f, 0.5f, kRear - 1.58f}, {0.42f, 0.12f, 0.1f});
    car.Trim(kTailLamp, 1).Box({1.05f, kDeck - 0.05f, kRear - 0.02f}, {0.14f, 0.08f, 0.04f});
  });
  car.brakeLamps.Paint(Rgb(0xFF4A3C)).Mirrored([&] {
    car.brakeLamps.Box({1.05f, kDeck - 0.05f, kRear - 0.03f}, {0.15f, 0.09f, 0.04f});
  });
  car.AddHull({-1.15f, 0.5f, kRear}, {1.15f, kDeck + 0.1f, kFront});

  // Where the towed car stands: the load that the truck shows and reports.
  car.cabinParts.emplace_back("TowPlatform", Vec3(0, kDeck + 0.07f, kMid - 0.1f));
}

}  // namespace Velmora::Bake
