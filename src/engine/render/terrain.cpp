/*
 * Cuts a terrain grid into square patches and builds several levels of detail for each, all as
 * index ranges of one shared mesh. PatchBuilder compares each coarse cell with the full grid,
 * lowers the coarse vertices accordingly and hangs a skirt around the rim. When a camera collects
 * the terrain, each patch is culled by itself and drawn at a level whose recorded error is small
 * enough for its distance.
 */
#include "engine/render/terrain.h"

#include <bit>

#include "engine/render/detail/render_queue.h"
#include "engine/render/render.h"

namespace Velmora {
namespace {

constexpr int kPatchCells = 16;   // along a side, at the finest level
constexpr int kCoarsestStep = 4;  // cells that one coarse cell spans
constexpr float kPixelErrorUnit = 0.02f;
constexpr float kSkirtMargin = 2;  // metres that a skirt hangs below the patch's coarsest level

// Builds the levels of one patch. Every cell is split from its (x + 1, z) corner to its (x, z + 1) corner.
class PatchBuilder {
 public:
  PatchBuilder(const MeshData& grid, int resolution, Int2 corner, int cells, MeshData& out)
      : _grid(grid), _resolution(resolution), _corner(corner), _cells(cells), _out(out) {}

  TerrainGeometry::Patch Build() {
    TerrainGeometry::Patch patch;
    for (int z = 0; z <= _cells; ++z) {
      for (int x = 0; x <= _cells; ++x) patch.bounds.Add(_grid.positions[Source({x, z})]);
    }
    const int coarsest = std::min(kCoarsestStep, _cells);
    // Must be set before any level is built, because every level hangs its hem by this one depth.
    // If the coarsest level sinks by 0.5 m at most, the hem lies 0.5 * 2 + 2 = 3 m under the grid.
    _skirtDepth = std::ranges::max(Drops(coarsest)) * 2 + kSkirtMargin;
    // A patch of 16 cells gets steps 1, 2 and 4; one of 2 cells gets only 1 and 2. The cell count
    // is a power of two, so each step divides it evenly.
    for (int step = 1; step <= coarsest; step *= 2) patch.levels.push_back(BuildLevel(step));
    return patch;
  }

 private:
  // Turns a point of the patch into an index of the whole grid. With a resolution of 33 and the
  // corner (16, 0), the point (2, 1) is vertex 1 * 33 + 16 + 2 = 51.
  size_t Source(Int2 point) const { return (_corner.y + point.y) * _resolution + _corner.x + point.x; }
  float Height(Int2 point) const { return _grid.positions[Source(point)].y; }

  // How far the coarse cell at `origin` lies above (x) and below (y) the full grid.
  Vec2 Straying(Int2 origin, int step) const {
    const float h00 = Height(origin), h10 = Height(origin + Int2(step, 0));
    const float h01 = Height(origin + Int2(0, step)), h11 = Height(origin + step);
    Vec2 worst;
    for (int z = 0; z <= step; ++z) {
      for (int x = 0; x <= step; ++x) {
        const Vec2 t = Vec2(x, z) / static_cast<float>(step);
        // Chooses the triangle of the coarse cell that holds the point and interpolates from its
        // right-angled corner. With step 2 and corner heights h00 = h11 = 0 and h10 = h01 = 2, the
        // middle comes to 0 + 1 + 1 = 2; if the grid is 1 m high there, the rise is 1.
        const float coarse = x + z <= step ? h00 + (h10 - h00) * t.x + (h01 - h00) * t.y
                                           : h11 + (h01 - h11) * (1 - t.x) + (h10 - h11) * (1 - t.y);
        const float rise = coarse - Height(origin + Int2(x, z));
        worst = glm::max(worst, Vec2(rise, -rise));
      }
    }
    return worst;
  }

  // How far each vertex of a level sinks so that the level never rises through a road that lies on the full grid.
  std::vector<float> Drops(int step) const {
    const int side = _cells / step + 1;
    std::vector<float> drops(static_cast<size_t>(side) * side);
    for (int z = 0; z + 1 < side; ++z) {
      for (int x = 0; x + 1 < side; ++x) {
        const float rise = Straying(Int2(x, z) * step, step).x;
        const int first = z * side + x;
        // All four corners sink by at least the cell's rise, so the flat triangles between them
        // sink by as much everywhere. A vertex shared by several cells keeps the largest value.
        for (const int i : {first, first + 1, first + side, first + side + 1}) drops[i] = std::max(drops[i], rise);
      }
    }
    return drops;
  }

  uint32_t AddVertex(Int2 point, float drop) {
    const size_t source = Source(point);
    _out.positions.push_back(_grid.positions[source] + kDown * drop);
    if (!_grid.normals.empty()) _out.normals.push_back(_grid.normals[source]);
    if (!_grid.colors.empty()) _out.colors.push_back(_grid.colors[source]);
    if (!_grid.uvs.empty()) _out.uvs.push_back(_grid.uvs[source]);
    return _out.positions.size() - 1;
  }

  TerrainGeometry::Level BuildLevel(int step) {
    const int count = _cells / step;
    const auto base = static_cast<uint32_t>(_out.positions.size());
    const auto firstIndex = static_cast<uint32_t>(_out.indices.size());
    const auto vertex = [&](Int2 point) -> uint32_t { return base + point.y * (count + 1) + point.x; };
    const auto addQuad = [&](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
      // The two triangles share the edge from b to c. For a surface cell that is the diagonal from
      // (x, z + 1) to (x + 1, z), which Straying assumes; splitting the other way would make its
      // measurements wrong.
      _out.indices.insert(_out.indices.end(), {a, b, c, c, b, d});
    };

    const std::vector<float> drops = Drops(step);
    // The vertices must be appended in the order of the drops, row by row, because vertex()
    // computes their indices from base. With 4 cells a side, the seventh drop counted from zero
    // belongs to point (2, 1) before scaling by the step.
    for (int i = 0; i < std::ssize(drops); ++i) AddVertex(Int2(i % (count + 1), i / (count + 1)) * step, drops[i]);
    float error = 0;
    for (int z = 0; z < count; ++z) {
      for (int x = 0; x < count; ++x) {
        addQuad(vertex({x, z}), vertex({x, z + 1}), vertex({x + 1, z}), vertex({x + 1, z + 1}));
        error = std::max(error, Straying(Int2(x, z) * step, step).y + drops[vertex({x, z}) - base]);
      }
    }

    Int2 point;
    uint32_t hem = AddVertex(point, _skirtDepth);
    // Goes once around the rim, count cells in each direction, and ends where it began. Each quad
    // joins two rim vertices to two hem vertices and passes its second hem vertex on to the next
    // quad.
    for (const Int2& way : {Int2(1, 0), Int2(0, 1), Int2(-1, 0), Int2(0, -1)}) {
      for (int i = 0; i < count; ++i, point += way) {
        const uint32_t nextHem = AddVertex((point + way) * step, _skirtDepth);
        addQuad(hem, vertex(point), nextHem, vertex(point + way));
        hem = nextHem;
      }
    }
    // The range covers the surface and its skirt, so one draw shows both.
    return {{firstIndex, static_cast<uint32_t>(_out.indices.size()) - firstIndex}, error};
  }

  const MeshData& _grid;
  int _resolution;
  Int2 _corner;
  int _cells;
  MeshData& _out;
  float _skirtDepth = 0;
};

}  // namespace

TerrainGeometry::TerrainGeometry(const MeshData& grid, const TerrainData& data) {
  const int cells = data.resolution - 1;
  // A resolution of 33 gives 32 cells and passes; 34 gives 33 and throws. The power of two lets
  // patches tile the grid exactly and steps halve evenly. The product is computed in 64 bits so
  // that a large resolution cannot overflow it.
  if (cells < 1 || !std::has_single_bit(static_cast<unsigned>(cells)) ||
      std::ssize(grid.positions) != int64_t{data.resolution} * data.resolution) {
    throw std::invalid_argument("A terrain tile's mesh is not a grid of its resolution");
  }
  const int patchCells = std::min(cells, kPatchCells);
  MeshData levels;
  Bounds bounds;
  for (int z = 0; z < cells; z += patchCells) {
    for (int x = 0; x < cells; x += patchCells) {
      patches.push_back(PatchBuilder(grid, data.resolution, {x, z}, patchCells, levels).Build());
      bounds.Add(patches.back().bounds);
    }
  }
  size = {data.size.x, bounds.Size().y, data.size.y};
  mesh = Mesh::Create(std::move(levels));
}

Terrain::Terrain(std::shared_ptr<const TerrainGeometry> geometry) : _geometry(std::move(geometry)) {}

Bounds Terrain::WorldBounds() const { return _geometry->mesh->LocalBounds().Transformed(GetObject().WorldMatrix()); }

void Terrain::Collect(RenderQueue& queue, float) {
  const View& view = queue.view;
  if (view.isShadowPass) return;
  const RenderQuality& quality = Render::Quality();
  const Mat4& matrix = GetObject().WorldMatrix();
  for (const TerrainGeometry::Patch& patch : _geometry->patches) {
    const Bounds bounds = patch.bounds.Transformed(matrix);
    const float distance = DistanceToBounds(view.position, bounds);
    if (distance > view.range || !view.frustum.Touches(bounds)) continue;

    // Turns an error in pixels into metres at this distance. With a quality value of 5, 100 m and
    // 1000 pixels per radian, it is 5 * 0.02 * 100 / 1000 = 0.01 m.
    const float allowed = quality.terrainPixelError * kPixelErrorUnit * distance / view.pixelsPerRadian;
    // Stops before the first level that strays too far: with errors 0, 0.05 and 0.2 and 0.1 m
    // allowed, level 1 is drawn. At distance zero nothing is allowed, so the finest level stays.
    size_t level = 0;
    while (level + 1 < patch.levels.size() && patch.levels[level + 1].error < allowed) ++level;
    queue.Add(
        *this, 0,
        {.mesh = _geometry->mesh.get(),
         .part = patch.levels[level].part,
         .matrix = matrix,
         .bounds = bounds,
         .distance = distance,
         .features = Feature::kGround | (distance < quality.terrainBaseMapDistance ? Feature::kMottled : Features{})});
  }
}

}  // namespace Velmora
