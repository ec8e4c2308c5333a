/*
 * Sorts the pieces of one tile into grid cells, layer by layer, and writes a parent node with
 * children for each cell that has something to draw. Scattered pieces become children that share
 * one mesh per source mesh; the others are merged into a single mesh, which gets the lamplight
 * unless it is a shadow. Afterwards the collision triangles of all pieces are welded into up to
 * four collider nodes. Positions are relative to the origin that is passed in, and the layers
 * refer to material 0, so the material list is set first.
 */
#include "bake/world/chunk_model.h"

#include "bake/world/terrain_tile.h"
#include "engine/assets/merge_children.h"

namespace Velmora::Bake {
namespace {

// How one mesh of the shapes is drawn. Smaller cells follow the distance more closely, and cost more draw calls.
struct Layer {
  const char* name;
  // Picks the mesh out of a Shape. AddCell also compares it with `&Shape::shadow` to tell shadows
  // from the rest.
  MeshData Shape::*mesh;
  // Along one side of the tile, so 8 means 64 cells.
  int cellsAcross;
  float distance;  // metres from a cell's bounds
};

constexpr Layer kLayers[] = {
    {"Scenery", &Shape::body, 4, kInfinity},
    {"Trim", &Shape::trim, 5, 75},
    {"Details", &Shape::detail, 8, 40},
    {"Shadows", &Shape::shadow, 4, 75},
};

constexpr float kLampReach = 15;
constexpr float kLampStrength = 0.5f;
constexpr float kMostLamplight = 0.42f;  // where lamps overlap
// Corners are rounded to a grid of 5 mm before they are compared.
constexpr float kWeldsPerMetre = 200;

// Binary fractions are short in the file's text.
Vec3 Snapped(Vec3 value) { return glm::round(value * 32.0f) / 32.0f; }

Bounds BoundsOf(const MeshData& mesh) {
  Bounds bounds;
  for (const Vec3& position : mesh.positions) bounds.Add(position);
  return bounds;
}

// Writes the light into the alpha of the vertex colours, where 255 is unlit and lower is brighter.
// A lamp 3 m straight above a floor gives its full 0.5, which the cap cuts to 0.42, so alpha
// becomes 255 * 0.58, stored as 147.
void BakeLamplight(MeshData& mesh, const std::vector<Vec3>& allLamps) {
  const Bounds bounds = BoundsOf(mesh);
  // Lamps outside the mesh's box grown by their reach can't touch a vertex, so they are dropped
  // once here and not for every vertex.
  const Bounds reached{bounds.min - kLampReach, bounds.max + kLampReach};
  std::vector<Vec3> lamps;
  std::ranges::copy_if(allLamps, std::back_inserter(lamps), [&](Vec3 lamp) { return reached.Contains(lamp); });
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    // An alpha below 255 is already taken, as by the lit panes with their 0, and must not be
    // overwritten.
    if (mesh.colors[i].a < 255) continue;
    float light = 0;
    for (const Vec3& lamp : lamps) {
      const Vec3 toLamp = lamp - mesh.positions[i];
      if (SquareLength(toLamp) >= Square(kLampReach)) continue;
      // A surface edge-on to the lamp still gets 0.35 of the light; it falls to nothing once the
      // surface is turned well away, at a dot product of about -0.54.
      const float facing = 0.35f + 0.65f * glm::dot(Normalized(toLamp), mesh.normals[i]);
      light += kLampStrength * Clamp01(facing) * (1 - SmoothStep(0.25f * kLampReach, kLampReach, Length(toLamp)));
    }
    mesh.colors[i].a = static_cast<uint8_t>(255 * (1 - std::min(light, kMostLamplight)));
  }
}

// Triangles for a collider, sharing their corners.
class CollisionMesh {
 public:
  void Add(const MeshData& source, const Piece& piece, Vec3 origin) {
    std::vector<uint32_t> welded;
    for (const Vec3& position : source.positions) {
      const Vec3 point = piece.position - origin + piece.rotation * (position * piece.scale);
      const glm::i64vec3 cell(glm::round(point * kWeldsPerMetre));
      // Packs the three cell numbers into one key. Keys stay distinct while y and z are within
      // 2^20 cells of zero, about 5.2 km. The size passed along is the index the point gets if it
      // is new.
      const auto [known, isNew] =
          _corners.try_emplace((cell.x << 42) + (cell.y << 21) + cell.z, _mesh.positions.size());
      if (isNew) _mesh.positions.push_back(point);
      welded.push_back(known->second);
    }
    // The source's indices are translated through `welded`, which has one entry for each source
    // position.
    for (const uint32_t index : source.indices) _mesh.indices.push_back(welded[index]);
  }

  void AddTo(ModelData& model, std::string name, int layer, std::string material) {
    if (_mesh.indices.empty()) return;
    // The mesh index is read before the push below, so it is the slot that the mesh is about to
    // take. The mesh is moved out, so this is called once per collider.
    const ColliderData collider{.shape = ColliderData::Shape::Mesh,
                                .mesh = static_cast<int>(model.meshes.size()),
                                .material = std::move(material)};
    model.meshes.push_back(std::move(_mesh));
    model.nodes.push_back({.name = std::move(name), .layer = layer, .colliders = {collider}});
  }

 private:
  MeshData _mesh;
  std::unordered_map<int64_t, uint32_t> _corners;
};

class ChunkModelBuilder {
 public:
  ChunkModelBuilder(Vec3 origin, std::span<const Vec3> lamps) : _origin(origin) {
    // Lamps up to half a tile outside are kept, since their light crosses the border. Height
    // doesn't matter here.
    const Bounds reached{Vec3(-kTileSize / 2, -kInfinity, -kTileSize / 2),
                         Vec3(1.5f * kTileSize, kInfinity, 1.5f * kTileSize)};
    for (const Vec3& lamp : lamps) {
      if (reached.Contains(lamp - origin)) _lamps.push_back(lamp - origin);
    }
  }

  ModelData Build(std::span<const Piece* const> pieces) {
    // Must stay the first material: AddMesh gives shadow meshes index 0.
    _model.materials = {{.name = "Shadow", .shader = "shade", .transparent = true}};
    for (const Layer& layer : kLayers) AddLayer(pieces, layer);

    // Kept apart because the four differ in layer or physics material, which belong to a whole
    // node.
    CollisionMesh solid;
    CollisionMesh posts;
    CollisionMesh paving;
    CollisionMesh lawn;
    for (const Piece* piece : pieces) {
      solid.Add(piece->shape->solid, *piece, _origin);
      posts.Add(piece->shape->posts, *piece, _origin);
      paving.Add(piece->shape->paving, *piece, _origin);
      lawn.Add(piece->shape->lawn, *piece, _origin);
    }
    solid.AddTo(_model, "Obstacles", 0, "");
    posts.AddTo(_model, "Posts", kPostLayer, "");
    paving.AddTo(_model, "Roads", kRoadLayer, kAsphaltPhysics);
    lawn.AddTo(_model, "Lawns", kGroundLayer, kGrassPhysics);
    return std::move(_model);
  }

 private:
  int AddMesh(MeshData mesh, bool isShadow) {
    // One part spans all the indices.
    mesh.parts = {{0, static_cast<uint32_t>(mesh.indices.size()), isShadow ? 0 : -1}};
    _model.meshes.push_back(std::move(mesh));
    return static_cast<int>(_model.meshes.size()) - 1;
  }

  void AddLayer(std::span<const Piece* const> pieces, const Layer& layer) {
    std::vector<std::vector<const Piece*>> cells(layer.cellsAcross * layer.cellsAcross);
    for (const Piece* piece : pieces) {
      const Vec2 place = Plan::Flat(piece->position - _origin) * (static_cast<float>(layer.cellsAcross) / kTileSize);
      // A piece whose position lies on or past the tile's edge goes into the outermost cell
      // instead of indexing outside the grid.
      const Int2 cell = glm::clamp(Int2(place), 0, layer.cellsAcross - 1);
      cells[cell.y * layer.cellsAcross + cell.x].push_back(piece);
    }
    for (const auto& cell : cells) AddCell(cell, layer);
  }

  // One node that draws this layer of all the pieces.
  void AddCell(const std::vector<const Piece*>& pieces, const Layer& layer) {
    const bool isShadow = layer.mesh == &Shape::shadow;
    // The parent's index is fixed before the parent exists. This holds because nothing adds nodes
    // until the parent is pushed, right before its children.
    const int parent = static_cast<int>(_model.nodes.size());
    std::vector<NodeData> children;
    MeshData built;
    for (const Piece* piece : pieces) {
      const MeshData& mesh = (*piece->shape).*layer.mesh;
      if (mesh.indices.empty()) continue;
      if (!piece->scattered) {
        AppendMesh(built, mesh, piece->position - _origin, piece->rotation, piece->scale);
        continue;
      }
      // Keyed by the address of the mesh, so pieces with the same shape share one copy throughout
      // the tile, across cells too. These shared meshes get no lamplight, as it would differ from
      // place to place.
      const auto [shared, isNew] = _sharedMeshes.try_emplace(&mesh);
      if (isNew) shared->second = AddMesh(mesh, isShadow);
      children.push_back({.parent = parent,
                          .position = Snapped(piece->position - _origin),
                          .rotation = piece->rotation,
                          .scale = Snapped(Vec3(piece->scale)),
                          .mesh = shared->second});
    }
    if (!built.indices.empty()) {
      if (!isShadow) BakeLamplight(built, _lamps);
      children.push_back({.parent = parent, .mesh = AddMesh(std::move(built), isShadow)});
    }
    // An empty cell leaves no node behind.
    if (children.empty()) return;
    _model.nodes.push_back(
        {.name = layer.name, .castsShadow = !isShadow, .mergesChildren = true, .farDistance = layer.distance});
    std::ranges::move(children, std::back_inserter(_model.nodes));
  }

  Vec3 _origin;
  std::vector<Vec3> _lamps;  // in the chunk's space
  ModelData _model;
  std::map<const MeshData*, int> _sharedMeshes;
};

}  // namespace

ModelData BuildChunkModel(Vec3 origin, std::span<const Piece* const> pieces, std::span<const Vec3> lamps) {
  return ChunkModelBuilder(origin, lamps).Build(pieces);
}

}  // namespace Velmora::Bake
