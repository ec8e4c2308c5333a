// The apartment building, whose shell the game hides while its player is in one of its flats, the flat itself, and the
// intercom's ring.

#include <fstream>
#include <nlohmann/json.hpp>

#include "bake/kit/folders.h"
#include "bake/kit/output.h"
#include "bake/kit/palette.h"
#include "bake/kit/sound.h"
#include "bake/world/buildings.h"
#include "bake/world/shape.h"
#include "engine/core/random.h"

namespace Velmora::Bake {
namespace {

using namespace Palette;

constexpr int kFloorLayer = 19;  // the game's layer of roads: a ground search may end on it

// Metres. The flat is drawn about the middle of its floor, its windows to +z and -z.
constexpr float kHalfWidth = 5.3f;
constexpr float kHalfDepth = 3.85f;
constexpr float kHeight = 2.9f;
constexpr float kWall = 0.12f;
constexpr float kPartition = 0.5f;  // x of the wall between the living room and the other two rooms
constexpr float kDoorWidth = 1.2f;
constexpr float kDoorHeight = 2.2f;

nlohmann::json ReadJson(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("Cannot read " + path.string());
  return nlohmann::json::parse(file);
}

int AddMesh(ModelData& model, MeshData mesh) {
  model.meshes.push_back(std::move(mesh));
  return static_cast<int>(model.meshes.size()) - 1;
}

std::vector<ColliderData> MeshCollider(ModelData& model, MeshBuilder& mesh) {
  return {{.shape = ColliderData::Shape::Mesh, .mesh = AddMesh(model, mesh.Take())}};
}

// The tower of flats, its door to +z.
void BakeBuilding(const Folders& folders, const nlohmann::json& complex) {
  Rng rng(21);
  const int storeys = static_cast<int>(complex.at("floors").size());
  const ShapePtr tower = BuildTower(rng, {22, 16}, storeys);
  ModelData model;
  model.materials = {{.name = "Lit"}};
  MeshData look = Join({tower->body, tower->trim, tower->detail});
  look.parts = {{0, static_cast<uint32_t>(look.indices.size()), 0}};
  model.nodes.push_back({.name = "Shell", .mesh = AddMesh(model, std::move(look))});
  MeshData solid = Join({tower->solid, tower->posts});
  solid.parts = {{0, static_cast<uint32_t>(solid.indices.size()), -1}};
  model.nodes.push_back(
      {.name = "Walls", .colliders = {{.shape = ColliderData::Shape::Mesh, .mesh = AddMesh(model, std::move(solid))}}});
  WriteModel(folders.assets / complex.at("model").get<std::string>(), model);
}

struct Flat {
  MeshBuilder look;
  MeshBuilder lights;  // at full brightness
  MeshBuilder solid;
  MeshBuilder floor;
  std::vector<NodeData> nodes;

  // A wall from `from` to `to` along x or z, with openings (from, to along the wall) cut as doors.
  void Wall(Vec2 from, Vec2 to, Color32 color, std::vector<std::pair<float, float>> doors = {}) {
    const bool alongX = from.y == to.y;
    const float start = alongX ? from.x : from.y, end = alongX ? to.x : to.y;
    float at = start;
    doors.emplace_back(end, end);
    for (const auto& [doorFrom, doorTo] : doors) {
      if (doorFrom > at) Segment(alongX, at, doorFrom, alongX ? from.y : from.x, 0, kHeight, color);
      if (doorTo > doorFrom) Segment(alongX, doorFrom, doorTo, alongX ? from.y : from.x, kDoorHeight, kHeight, color);
      at = doorTo;
    }
  }

  void Segment(bool alongX, float a, float b, float across, float bottom, float top, Color32 color) {
    const float length = b - a, middle = (a + b) / 2;
    const Vec3 centre = alongX ? Vec3(middle, (bottom + top) / 2, across) : Vec3(across, (bottom + top) / 2, middle);
    const Vec3 size = alongX ? Vec3(length, top - bottom, kWall) : Vec3(kWall, top - bottom, length);
    look.Paint(color).Box(centre, size);
    solid.Box(centre, size);
  }

  // A window on the outer wall at z, seen from inside, with its sill.
  void Window(float x, float z, float inward) {
    const Vec3 centre(x, 1.55f, z + inward * 0.07f);
    look.Paint(kWhite).Box(centre, {1.9f, 1.5f, 0.03f});
    look.Paint(Mix(kSky, kWhite, 0.35f)).Box(centre + Vec3(0, 0, inward * 0.02f), {1.7f, 1.3f, 0.03f});
    look.Paint(kWhite).Box(centre + Vec3(0, 0, inward * 0.04f), {0.06f, 1.3f, 0.03f});
    look.Paint(kWhite).Box({x, 0.78f, z + inward * 0.16f}, {2.0f, 0.06f, 0.22f});
  }

  void Block(Vec3 base, Vec3 size, Color32 color) {
    Stand(look.Paint(color), base, size);
    solid.Box(base + Vec3(0, size.y / 2, 0), size);
  }

  // A lamp under the ceiling that lights up at night.
  void CeilingLamp(Vec3 at) {
    look.Paint(kWhite).Cylinder({at.x, kHeight - 0.12f, at.z}, {at.x, kHeight, at.z}, 0.35f, 14);
    lights.Paint(kLamplight).Disc({at.x, kHeight - 0.125f, at.z}, {0, -1, 0}, 0.3f, 14);
  }

  // A node "Bench" whose children "Seat" face its +z.
  void Seats(Vec3 at, float yaw, std::vector<Vec3> seats) {
    const int node = static_cast<int>(nodes.size());
    nodes.push_back({.name = "Bench", .position = at, .rotation = AngleAxis(yaw, {0, 1, 0})});
    for (const Vec3& seat : seats) nodes.push_back({.name = "Seat", .parent = node, .position = seat});
  }
};

void DrawRooms(Flat& flat) {
  const Color32 living = Rgb(0xF3EADB), kitchen = Rgb(0xE6F1EA), bedroom = Rgb(0xEDE6F3);
  // Floors: boards in the living room and the bedroom, tiles in the kitchen.
  for (float x = -kHalfWidth; x < kPartition - 0.01f; x += 0.6f) {
    Floor(flat.look.Paint(static_cast<int>((x + kHalfWidth) / 0.6f) % 2 ? Rgb(0xB98A5A) : Rgb(0xAE7F50)),
          {x + 0.3f, 0.01f, 0}, {0.6f, 2 * kHalfDepth});
  }
  for (float x = kPartition; x < kHalfWidth - 0.01f; x += 0.6f) {
    for (float z = 0; z < kHalfDepth - 0.01f; z += 0.6f) {
      const bool dark = (static_cast<int>(x / 0.6f) + static_cast<int>(z / 0.6f)) % 2;
      Floor(flat.look.Paint(dark ? Rgb(0xC8CFCF) : Rgb(0xEDEFEA)), {x + 0.3f, 0.01f, z + 0.3f}, {0.6f, 0.6f});
    }
  }
  Floor(flat.look.Paint(Rgb(0x9C7A60)), {(kPartition + kHalfWidth) / 2, 0.01f, -kHalfDepth / 2},
        {kHalfWidth - kPartition, kHalfDepth});
  flat.floor.Box({0, -0.1f, 0}, {2 * kHalfWidth, 0.2f, 2 * kHalfDepth});
  flat.look.Paint(Rgb(0xF4F1EA)).Box({0, kHeight + 0.05f, 0}, {2 * kHalfWidth, 0.1f, 2 * kHalfDepth});

  // The outer walls, and the windows in them.
  flat.Wall({-kHalfWidth, kHalfDepth}, {kHalfWidth, kHalfDepth}, living);
  flat.Wall({-kHalfWidth, -kHalfDepth}, {kHalfWidth, -kHalfDepth}, living);
  flat.Wall({-kHalfWidth, -kHalfDepth}, {-kHalfWidth, kHalfDepth}, living);
  flat.Wall({kHalfWidth, -kHalfDepth}, {kHalfWidth, kHalfDepth}, bedroom);
  for (const float x : {-3.6f, -1.2f, 3.0f}) flat.Window(x, kHalfDepth, -1);
  for (const float x : {-2.4f, 3.0f}) flat.Window(x, -kHalfDepth, 1);
  // Paint inside the kitchen and the bedroom over the outer walls' colour.
  flat.look.Paint(kitchen).Box({(kPartition + kHalfWidth) / 2, kHeight / 2, kHalfDepth - 0.07f},
                               {kHalfWidth - kPartition - 0.02f, kHeight - 0.02f, 0.01f});
  flat.look.Paint(bedroom).Box({(kPartition + kHalfWidth) / 2, kHeight / 2, -kHalfDepth + 0.07f},
                               {kHalfWidth - kPartition - 0.02f, kHeight - 0.02f, 0.01f});

  // The partitions: doorways from the living room to the kitchen and to the bedroom.
  flat.Wall({kPartition, -kHalfDepth}, {kPartition, kHalfDepth}, Rgb(0xEDE6D8),
            {{-2.6f, -2.6f + kDoorWidth}, {1.4f, 1.4f + kDoorWidth}});
  flat.Wall({kPartition, 0}, {kHalfWidth, 0}, Rgb(0xE6E2EC));

  // The front door, with its frame and handle, on the left wall; and the intercom's handset beside it.
  const float doorZ = -2.3f;
  flat.look.Paint(kBark).Box({-kHalfWidth + 0.08f, 1.05f, doorZ}, {0.06f, 2.1f, 1.0f});
  flat.look.Paint(kWhite).Box({-kHalfWidth + 0.07f, 1.1f, doorZ}, {0.04f, 2.24f, 1.14f});
  flat.look.Paint(kGold).Box({-kHalfWidth + 0.14f, 1.0f, doorZ + 0.35f}, {0.06f, 0.04f, 0.14f});
  flat.look.Paint(kCharcoal).Box({-kHalfWidth + 0.09f, 1.45f, -0.1f}, {0.05f, 0.34f, 0.22f});
  flat.lights.Paint(Rgb(0x7FE0C8)).Box({-kHalfWidth + 0.12f, 1.52f, -0.1f}, {0.01f, 0.12f, 0.16f});
  flat.look.Paint(kSlate).Box({-kHalfWidth + 0.12f, 1.36f, -0.1f}, {0.02f, 0.08f, 0.08f});
  flat.nodes.push_back({.name = "Exit", .position = {-kHalfWidth + 0.8f, 0, doorZ}});
  flat.nodes.push_back({.name = "TeleportPoint", .position = {-2.5f, 0.05f, doorZ + 0.3f}});
  flat.nodes.push_back({.name = "Intercom", .position = {-kHalfWidth + 0.7f, 0, -0.1f}});
  flat.nodes.push_back({.name = "Ring", .position = {-kHalfWidth + 0.2f, 1.5f, -0.1f}});

  for (const Vec3& lamp : {Vec3(-2.4f, 0, 0.8f), Vec3(2.9f, 0, 1.9f), Vec3(2.9f, 0, -1.9f)}) flat.CeilingLamp(lamp);
}

void FurnishLivingRoom(Flat& flat) {
  // A sofa under the windows, facing the television.
  const Vec3 sofa(-2.4f, 0, kHalfDepth - 0.55f);
  flat.Block(sofa + Vec3(0, 0, 0), {2.4f, 0.45f, 0.9f}, kTeal);
  flat.look.Paint(Shade(kTeal, 0.85f)).Box(sofa + Vec3(0, 0.75f, 0.35f), {2.4f, 0.6f, 0.2f});
  for (const float side : {-1.0f, 1.0f}) {
    flat.look.Paint(Shade(kTeal, 0.8f)).Box(sofa + Vec3(side * 1.12f, 0.6f, 0), {0.18f, 0.3f, 0.9f});
  }
  for (const float x : {-0.55f, 0.55f}) {
    flat.look.Paint(Mix(kTeal, kWhite, 0.3f)).BevelBox(sofa + Vec3(x, 0.52f, -0.05f), {1.0f, 0.14f, 0.7f}, 0.04f);
  }
  flat.look.Paint(kYellow).BevelBox(sofa + Vec3(-0.85f, 0.75f, 0.18f), {0.4f, 0.36f, 0.12f}, 0.05f);
  flat.Seats(sofa + Vec3(0, 0, 0.05f), 180, {{-0.55f, 0.5f, 0}, {0.55f, 0.5f, 0}});
  // A rug and a low table.
  Floor(flat.look.Paint(kCoral), {-2.4f, 0.02f, 1.1f}, {2.6f, 1.8f});
  Floor(flat.look.Paint(Mix(kCoral, kWhite, 0.4f)), {-2.4f, 0.025f, 1.1f}, {2.2f, 1.4f});
  flat.Block({-2.4f, 0, 1.3f}, {1.2f, 0.4f, 0.6f}, kWood);
  flat.look.Paint(kWhite).Cylinder({-2.1f, 0.4f, 1.3f}, {-2.1f, 0.5f, 1.3f}, 0.08f, 8);
  flat.look.Paint(kGreen).Sphere({-2.7f, 0.52f, 1.3f}, 0.12f);
  // The television on its stand against the back wall.
  flat.Block({-2.4f, 0, -kHalfDepth + 0.3f}, {1.8f, 0.5f, 0.45f}, kCharcoal);
  flat.look.Paint(kBlack).Box({-2.4f, 1.15f, -kHalfDepth + 0.12f}, {1.5f, 0.85f, 0.05f});
  flat.look.Paint(Rgb(0x203A5A)).Box({-2.4f, 1.15f, -kHalfDepth + 0.15f}, {1.4f, 0.76f, 0.01f});
  // A standard lamp, a bookshelf and a plant.
  flat.look.Paint(kSlate).Cylinder({-4.7f, 0, 3.2f}, {-4.7f, 1.5f, 3.2f}, 0.03f, 6);
  flat.lights.Paint(kLamplight).Cone({-4.7f, 1.35f, 3.2f}, {-4.7f, 1.7f, 3.2f}, 0.25f, 0.15f, 10);
  flat.Block({0.1f, 0, 0.1f}, {0.6f, 2.0f, 1.8f}, kWood);
  for (const float y : {0.45f, 0.95f, 1.45f}) {
    for (int i = 0; i < 6; ++i) {
      const Color32 books[] = {kRed, kNavy, kGold, kGreen, kWine, kSky};
      flat.look.Paint(books[i]).Box({-0.22f, y + 0.17f, -0.6f + i * 0.24f}, {0.04f, 0.34f, 0.18f});
    }
  }
  flat.look.Paint(kTerracotta).Cone({-4.7f, 0, 1.9f}, {-4.7f, 0.45f, 1.9f}, 0.22f, 0.28f, 10);
  flat.look.Paint(kLeaf).Sphere({-4.7f, 0.85f, 1.9f}, 0.4f, 8, 5);
  // A coat rack by the door.
  flat.look.Paint(kBark).Box({-4.0f, 1.6f, -kHalfDepth + 0.08f}, {1.0f, 0.08f, 0.06f});
  flat.look.Paint(kNavy).Box({-4.2f, 1.25f, -kHalfDepth + 0.14f}, {0.35f, 0.65f, 0.1f});
}

void FurnishKitchen(Flat& flat) {
  // A counter along the front wall, with the hob, the sink and the cupboards above.
  const float z = kHalfDepth - 0.4f;
  flat.Block({3.1f, 0, z}, {4.0f, 0.9f, 0.62f}, kWhite);
  flat.look.Paint(kSlate).Box({3.1f, 0.92f, z}, {4.04f, 0.04f, 0.66f});
  flat.look.Paint(kCharcoal).Box({4.2f, 0.945f, z}, {0.6f, 0.01f, 0.5f});
  for (const Vec2& ring : {Vec2(4.05f, z - 0.12f), Vec2(4.35f, z + 0.12f)}) {
    flat.look.Paint(kRed).Disc({ring.x, 0.952f, ring.y}, {0, 1, 0}, 0.09f, 12);
  }
  flat.look.Paint(kSilver).Box({2.2f, 0.93f, z}, {0.6f, 0.02f, 0.42f});
  flat.look.Paint(kSilver).Cylinder({2.2f, 0.94f, z + 0.25f}, {2.2f, 1.2f, z + 0.25f}, 0.02f, 6);
  flat.Block({3.1f, 1.6f, kHalfDepth - 0.2f}, {4.0f, 0.7f, 0.34f}, Mix(kTeal, kWhite, 0.5f));
  for (float x = 1.35f; x < 5; x += 0.7f) {
    flat.look.Paint(kSilver).Box({x, 1.95f, kHalfDepth - 0.36f}, {0.12f, 0.02f, 0.02f});
  }
  // The fridge by the partition, and a table for two.
  flat.Block({kHalfWidth - 0.4f, 0, 0.45f}, {0.7f, 1.9f, 0.7f}, kWhite);
  flat.look.Paint(kSilver).Box({kHalfWidth - 0.76f, 1.2f, 0.6f}, {0.02f, 0.5f, 0.04f});
  flat.Block({2.6f, 0, 1.5f}, {1.0f, 0.75f, 0.8f}, kWood);
  flat.look.Paint(kWhite).Cylinder({2.6f, 0.75f, 1.5f}, {2.6f, 0.8f, 1.5f}, 0.12f, 10);
  flat.look.Paint(kOrange).Sphere({2.75f, 0.85f, 1.4f}, 0.07f);
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 chair(2.6f + side * 0.8f, 0, 1.5f);
    flat.Block(chair, {0.45f, 0.45f, 0.45f}, kCoral);
    flat.look.Paint(Shade(kCoral, 0.85f)).Box(chair + Vec3(side * 0.2f, 0.75f, 0), {0.06f, 0.6f, 0.45f});
    flat.Seats(chair, side > 0 ? 270 : 90, {{0, 0.45f, 0}});
  }
}

void FurnishBedroom(Flat& flat) {
  // A double bed, its head to the outer wall.
  const Vec3 bed(kHalfWidth - 1.1f, 0, -1.9f);
  flat.Block(bed, {2.0f, 0.45f, 1.6f}, kWood);
  flat.look.Paint(kWhite).BevelBox(bed + Vec3(0, 0.55f, 0), {1.95f, 0.2f, 1.55f}, 0.05f);
  flat.look.Paint(kPurple).BevelBox(bed + Vec3(-0.3f, 0.67f, 0), {1.35f, 0.06f, 1.6f}, 0.02f);
  for (const float z : {-0.4f, 0.4f}) {
    flat.look.Paint(kWhite).BevelBox(bed + Vec3(0.75f, 0.72f, z), {0.35f, 0.14f, 0.6f}, 0.05f);
  }
  flat.look.Paint(kBark).Box(bed + Vec3(1.02f, 0.7f, 0), {0.06f, 1.4f, 1.7f});
  // Night stands with a lamp, and a wardrobe.
  for (const float z : {-0.45f, -3.35f}) {
    flat.Block({kHalfWidth - 0.3f, 0, z}, {0.45f, 0.5f, 0.4f}, kWood);
    flat.lights.Paint(kLamplight).Sphere({kHalfWidth - 0.3f, 0.68f, z}, 0.12f, 8, 4);
  }
  flat.Block({1.5f, 0, -kHalfDepth + 0.35f}, {1.6f, 2.1f, 0.6f}, Mix(kWood, kWhite, 0.3f));
  flat.look.Paint(kBark).Box({1.5f, 1.05f, -kHalfDepth + 0.66f}, {0.02f, 2.0f, 0.02f});
  Floor(flat.look.Paint(kCream), {2.6f, 0.02f, -1.9f}, {1.2f, 1.8f});
}

void BakeFlat(const Folders& folders, const std::string& address) {
  Flat flat;
  DrawRooms(flat);
  FurnishLivingRoom(flat);
  FurnishKitchen(flat);
  FurnishBedroom(flat);

  ModelData model{.nodes = std::move(flat.nodes)};
  model.materials = {{.name = "Lit"}, {.name = "Lights", .shader = "unlit"}};
  const int rooms = AddMesh(model, Join({flat.look.Take(0), flat.lights.Take(1)}));
  model.nodes.push_back({.name = "Rooms", .mesh = rooms, .castsShadow = false});
  model.nodes.push_back({.name = "Walls", .colliders = MeshCollider(model, flat.solid)});
  model.nodes.push_back({.name = "Floors", .layer = kFloorLayer, .colliders = MeshCollider(model, flat.floor)});
  WriteModel(folders.Hosted() / (address + ".glb"), model);
}

// Two notes of a door chime, twice.
void BakeRing(const Folders& folders) {
  Sound ring(1.6);
  for (const auto& [at, frequency] : {std::pair(0.0, 659.3), {0.35, 523.3}, {0.8, 659.3}, {1.15, 523.3}}) {
    Sound note(0.45, [frequency](double time) {
      return (Sine(frequency * time) + 0.35 * Sine(2 * frequency * time)) * std::exp(-time * 6);
    });
    ring.Mix(note, at);
  }
  ring.Fade(0.005, 0.05).Normalize(0.6);
  WriteFile(folders.assets / "sounds/housing/intercom_ring.wav", ring.ToWav());
}

}  // namespace

void BakeHousing(const Folders& folders) {
  const auto data = ReadJson(folders.source / "data/housing.json");
  for (const auto& complex : data.at("complexes")) BakeBuilding(folders, complex);
  BakeFlat(folders, data.at("flatScene"));
  BakeRing(folders);
}

}  // namespace Velmora::Bake
