/*
 * Models the loads that work vehicles carry and the sites where they collect them. A load is a
 * single mesh on a pallet, or a heap of soil, and can be asked for alone or set four in a row as a
 * stack. A stack keeps each load in a node of its own, so that they can be handled one by one,
 * while the fuel and container markers are one mesh each. The builder keeps its colour, smoothing
 * and glow from call to call, so helpers that change smoothing or glow set them back.
 */
#include "bake/vehicles/cargo.h"

#include <fmt/format.h>

#include "bake/kit/output.h"
#include "bake/kit/palette.h"
#include "engine/assets/model_data.h"

namespace Velmora::Bake {
namespace {

using namespace Palette;

constexpr Color32 kCardboard = Rgb(0xC49A64), kTape = Rgb(0xE8D9B8);
constexpr float kPlaceSpacing = 1.8f;  // metres between the places of a stack
constexpr float kGreenPointAhead = 4;  // metres ahead of a stack's front, where the vehicle stops
constexpr int kStackPlaces = 4;

// The runners lie along z, which leaves the openings for the forks at +z and -z. The boards end at
// 0.135, just under kPalletHeight, where the loads begin.
void Pallet(MeshBuilder& mesh) {
  mesh.Paint(kWood);
  for (float x : {-0.5f, 0.0f, 0.5f}) mesh.Box({x, 0.05f, 0}, {0.12f, 0.1f, kPalletSide});
  for (float z : {-0.52f, -0.17f, 0.17f, 0.52f}) mesh.Box({0, 0.12f, z}, {kPalletSide, 0.03f, 0.16f});
}

void Crate(MeshBuilder& mesh) {
  mesh.Paint(kWood).BevelBox({0, kPalletHeight + 0.5f, 0}, {1.1f, 1.0f, 1.1f}, 0.03f);
  mesh.Paint(kBark);
  // The bands are 0.01 proud of the crate on each side, since faces in the same plane would
  // flicker.
  for (float y : {0.25f, 0.75f}) {
    mesh.Box({0, kPalletHeight + y, 0}, {1.12f, 0.08f, 1.12f});
  }
  mesh.Mirrored([&] { mesh.Beam({0.56f, kPalletHeight, -0.55f}, {0.56f, kPalletHeight + 1, 0.55f}, 0.05f); });
}

void WrappedBox(MeshBuilder& mesh) {
  mesh.Paint(kBlue).BevelBox({0, kPalletHeight + 0.55f, 0}, {1.12f, 1.1f, 1.12f}, 0.06f);
  mesh.Paint(kWhite).Box({0, kPalletHeight + 0.55f, 0}, {1.14f, 0.12f, 1.14f});
  mesh.Paint(kYellow).Box({0, kPalletHeight + 0.8f, 0.575f}, {0.4f, 0.25f, 0.01f});
}

void Sacks(MeshBuilder& mesh, Color32 color) {
  mesh.Smooth(true, 40).Paint(color);
  // Every other layer is turned by a quarter, as sacks are stacked. Layers are 0.24 apart and
  // sacks 0.26 high, so they sink into each other a little and look soft.
  for (int layer = 0; layer < 3; ++layer) {
    const float y = kPalletHeight + 0.13f + layer * 0.24f;
    for (int i = 0; i < 2; ++i) {
      const float offset = (i - 0.5f) * 0.56f;
      const bool across = layer % 2 == 1;
      mesh.Sphere({across ? offset : 0, y, across ? 0 : offset},
                  across ? Vec3(0.27f, 0.13f, 0.55f) : Vec3(0.55f, 0.13f, 0.27f), 10, 5);
    }
  }
  mesh.Smooth(false);
}

void Drums(MeshBuilder& mesh, Color32 color) {
  for (float x : {-0.3f, 0.3f}) {
    for (float z : {-0.3f, 0.3f}) {
      const Vec3 foot(x, kPalletHeight, z);
      mesh.Paint(color).Smooth(true, 60).Cylinder(foot, foot + kUp * 0.88f, 0.28f, 12).Smooth(false);
      mesh.Paint(Shade(color, 0.7f));
      // The hoops are wider than the drum by 0.01 and the lid lies 0.005 above its end, so that
      // neither is lost in the surface below.
      for (float y : {0.3f, 0.6f}) mesh.Cylinder(foot + kUp * (y - 0.02f), foot + kUp * (y + 0.02f), 0.29f, 12);
      mesh.Paint(kSilver).Disc(foot + kUp * 0.885f, kUp, 0.24f, 12);
    }
  }
}

void Cartons(MeshBuilder& mesh) {
  for (int layer = 0; layer < 3; ++layer) {
    for (float x : {-0.28f, 0.28f}) {
      for (float z : {-0.28f, 0.28f}) {
        const Vec3 centre(x, kPalletHeight + 0.17f + layer * 0.34f, z);
        // Three shades, 0.92, 0.96 and 1.0, given out by place so that cartons side by side or on
        // top of each other differ. The gaps of 0.01 to 0.02 between them show as lines.
        mesh.Paint(Shade(kCardboard, 0.92f + 0.04f * ((layer + (x > 0) + (z > 0)) % 3)))
            .BevelBox(centre, {0.54f, 0.33f, 0.54f}, 0.02f);
        mesh.Paint(kTape).Box(centre + kUp * 0.166f, {0.1f, 0.005f, 0.55f});
      }
    }
  }
}

// A flat ring that glows, so that a marker is read from afar; it stands clear of a kerb or a road.
void GlowRing(MeshBuilder& mesh, float radius, Color32 color) {
  // The glow goes back to 0 because the callers go on drawing on the same builder.
  mesh.Paint(color).Glow(0.6f).Torus({0, 0.22f, 0}, radius, 0.08f, 24, 4).Glow(0);
}

// A stack: its places as nodes Cargo0.. in a row across, and the point ahead where the vehicle stops.
ModelData Stack(const std::function<MeshData(int place)>& place) {
  // Node 0 is the parent of all the others, so it must be pushed first. Mesh i belongs to place i,
  // and the floor must follow directly after the places, as its node refers to mesh kStackPlaces.
  ModelData model;
  model.nodes.push_back({.name = "Stack"});
  for (int i = 0; i < kStackPlaces; ++i) {
    model.meshes.push_back(place(i));
    // The row is centred on x 0: four places stand at -2.7, -0.9, 0.9 and 2.7.
    model.nodes.push_back({.name = fmt::format("Cargo{}", i),
                           .parent = 0,
                           .position = {(i - (kStackPlaces - 1) / 2.0f) * kPlaceSpacing, 0, 0},
                           .mesh = i});
  }
  MeshBuilder floor;
  floor.Paint(kYellow);
  // The yellow frame reaches 3.6 to each side and 0.9 to the front and back, which puts GreenPoint
  // at z 4.9.
  const float halfWidth = kStackPlaces * kPlaceSpacing / 2, depth = kPalletSide / 2 + 0.3f;
  for (float side : {-1.0f, 1.0f}) {
    floor.Box({side * halfWidth, 0.01f, 0}, {0.12f, 0.02f, 2 * depth});
    floor.Box({0, 0.01f, side * depth}, {2 * halfWidth, 0.02f, 0.12f});
  }
  model.meshes.push_back(floor.Take());
  model.nodes.push_back({.name = "Floor", .parent = 0, .mesh = kStackPlaces, .castsShadow = false});
  model.nodes.push_back({.name = "GreenPoint", .parent = 0, .position = {0, 0, depth + kGreenPointAhead}});
  return model;
}

ModelData Marker(MeshData mesh) { return {.nodes = {{.name = "Marker", .mesh = 0}}, .meshes = {std::move(mesh)}}; }

}  // namespace

// The pallet is part of the mesh, so load and pallet move as one. Kind 7 and any number outside
// the list give cartons, without an error.
MeshData ForkCargo(int kind, int material) {
  MeshBuilder mesh;
  Pallet(mesh);
  switch (kind) {
    case 1: Crate(mesh); break;
    case 2: WrappedBox(mesh); break;
    case 3: Sacks(mesh, kCream); break;
    case 4: Sacks(mesh, kOlive); break;
    case 5: Drums(mesh, kBlue); break;
    case 6: Drums(mesh, kRed); break;
    default: Cartons(mesh); break;
  }
  return mesh.Take(material);
}

// Centred on y 0, so on level ground the lower half is buried and the rest looks like a heap. The
// darker lump sits off centre to break the outline.
MeshData SoilLoad(float scale, int material) {
  MeshBuilder mesh;
  mesh.Smooth(true, 70).Paint(kEarth).Sphere({0, 0, 0}, Vec3(0.9f, 0.45f, 0.75f) * scale, 10, 5);
  mesh.Paint(Shade(kEarth, 0.8f))
      .Sphere({0.3f * scale, 0.2f * scale, 0.1f * scale}, Vec3(0.4f, 0.25f, 0.35f) * scale, 8, 4);
  return mesh.Take(material);
}

void BakeWorkCargo(const Folders& folders) {
  const std::filesystem::path out = folders.assets / "models/work";
  for (int kind = 1; kind <= kForkCargoKinds; ++kind) {
    // All four places hold the same load, so the place is ignored.
    WriteModel(out / fmt::format("stack_{}.glb", kind), Stack([kind](int) { return ForkCargo(kind); }));
  }
  // A heap that the loader takes away in portions: the last is the biggest.
  WriteModel(out / "soil_heap.glb", Stack([](int place) { return SoilLoad(1.3f + 0.15f * place); }));

  // The tanker stops in the ring, beside the station's filler.
  MeshBuilder pump;
  constexpr float kFiller = 3.2f;
  // The ring reaches 2.68 from the centre and the pump's housing starts at 2.9, which keeps it out
  // of the vehicle's place.
  GlowRing(pump, 2.6f, kOrange);
  pump.Paint(kRed).BevelBox({kFiller, 0.8f, 0}, {0.6f, 1.6f, 0.45f}, 0.05f);
  pump.Paint(kWhite).Box({kFiller, 1.2f, 0.23f}, {0.4f, 0.3f, 0.02f});
  pump.Paint(kCharcoal).Cylinder({kFiller - 0.32f, 1.1f, 0}, {kFiller - 0.5f, 0.4f, 0.1f}, 0.04f, 6);
  WriteModel(out / "fuel_point.glb", Marker(pump.Take()));

  // The truck stops in the ring, beside the container that it takes.
  MeshBuilder dock;
  GlowRing(dock, 3.4f, kTeal);
  constexpr float kBeside = 4.2f;
  dock.Paint(kTeal).Box({kBeside, 1.3f, 0}, {2.4f, 2.6f, 6.0f});
  dock.Paint(Shade(kTeal, 0.8f));
  // Thirteen ribs, from -2.7 to 2.7. The limit is 2.8 because the repeated addition of 0.45 may
  // land slightly above 2.7 and would then lose the last rib.
  for (float z = -2.7f; z <= 2.8f; z += 0.45f) dock.Box({kBeside, 1.3f, z}, {2.44f, 2.5f, 0.08f});
  dock.Paint(kWhite).Box({kBeside, 2.2f, 3.01f}, {1.2f, 0.3f, 0.02f});
  WriteModel(out / "container_mark.glb", Marker(dock.Take()));
}

}  // namespace Velmora::Bake
