/*
 * Reads the plan and the tables of jobs and gas stations, and writes the island's models, the
 * world data that places them and the list of sites. The constructor reserves ground for yards and
 * forecourts before anything is drawn. Bake then sorts the area into land tiles and open sea,
 * draws the built scenery and only after that bakes the tiles, because they read the finished
 * pieces and lamps from several threads without a lock. Records are gathered as models are
 * written, and at the end they decide which old files go.
 */
#include <atomic>
#include <future>
#include <nlohmann/json.hpp>
#include <thread>

#include "bake/kit/folders.h"
#include "bake/kit/output.h"
#include "bake/world/backdrop.h"
#include "bake/world/chunk_model.h"
#include "bake/world/job_yards.h"
#include "bake/world/scenery.h"
#include "bake/world/shadows.h"
#include "bake/world/site_list.h"
#include "bake/world/terrain_tile.h"
#include "engine/services/files.h"
#include "vehicles/catalogue/fuel_station_data.h"
#include "world/world_data/world_data.h"

namespace Velmora::Bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolder = "Worlds/Island/";
constexpr int kTilesPerSeaBed = 4;   // along a side
constexpr float kSeaBedDrop = 0.5f;  // metres below the coastal tiles, which it runs under

using TileKey = std::pair<int, int>;

// Does the work for 0..count-1 on all cores, and passes on what it throws.
void InParallel(size_t count, const std::function<void(size_t)>& work) {
  // Workers draw indices from this counter, so each index is handed out once and a slow item holds
  // up only one of them. It is declared before the futures, whose destructors wait for their
  // threads, so it outlives them even when get() throws.
  std::atomic<size_t> next = 0;
  std::vector<std::future<void>> workers;
  // hardware_concurrency() may return 0 when the number is unknown, hence at least one worker.
  for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
    workers.push_back(std::async(std::launch::async, [&] {
      for (size_t index = next++; index < count; index = next++) work(index);
    }));
  }
  for (auto& worker : workers) worker.get();
}

WorldObjectData SquareRecord(std::string address, Vec3 corner, float size, float groundLevel, bool isTerrain) {
  // A record as large as a chunk would be streamed by itself instead of with its chunk.
  return {.Address = std::move(address),
          .X = corner.x,
          .Y = corner.y,
          .Z = corner.z,
          .BoundsX = corner.x + size / 2,
          .BoundsY = groundLevel,
          .BoundsZ = corner.z + size / 2,
          .BoundsSize = isTerrain ? size : size - 1,
          .IsTerrain = isTerrain};
}

std::string ReadSource(const fs::path& file) {
  auto text = ReadFile(file);
  if (!text) throw std::runtime_error(file.string() + " cannot be read");
  return std::move(*text);
}

// The English of every term of the sites' titles.
SiteTitles ReadTitles(const fs::path& terms) {
  SiteTitles titles;
  for (const fs::directory_entry& file : fs::directory_iterator(terms)) {
    if (file.path().extension() != ".json") continue;
    // Kept in a variable because items() only refers to the JSON; a temporary would be gone before
    // the loop runs.
    const nlohmann::json terms = nlohmann::json::parse(ReadSource(file.path()));
    for (const auto& [key, languages] : terms.items()) {
      if (key.starts_with("Work/") && languages.contains("en")) titles[key] = languages.at("en");
    }
  }
  return titles;
}

// The ground that a gas station's forecourt takes, from the back of its shop to the road, as a yard of the plan.
Plan::Place Forecourt(const FuelStationEntry& station) {
  const Vec2 forward = Plan::DirectionOf(station.heading);
  constexpr float back = FuelStationData::kForecourtBack, front = FuelStationData::kForecourtFront;
  Plan::Place place{.id = fmt::format("fuel_{}", station.id),
                    .kind = Plan::PlaceKind::Yard,
                    .position = station.position,
                    .heading = station.heading,
                    .width = 2 * FuelStationData::kForecourtHalfWidth,
                    .front = front,
                    .back = back};
  // The station need not be in the middle of its ground. With a front of 12 and a back of 8, for
  // example, the centre moves 2 metres forward and the half-length is 10.
  place.ground = {Plan::Flat(station.position) + forward * ((front - back) / 2),
                  Vec2(FuelStationData::kForecourtHalfWidth, (front + back) / 2), forward};
  return place;
}

// Bakes the plan into a terrain model and a scenery model for each tile, and the world data that lists them.
class WorldBaker {
 public:
  // Members are initialised in the order of their declaration, which matters here: the yards are
  // laid out from the plan and the works, and while the plan does not yet hold the yards
  // themselves.
  explicit WorldBaker(const Folders& folders)
      : _folders(folders),
        _plan(Plan::WorldPlan::Load(folders.source / "world")),
        _works(WorkCatalogue::Parse(ReadSource(folders.source / "data/works.json"))),
        _yards(LayOutYards(_plan, _works, ReadTitles(folders.source / "terms"))) {
    // Faults are only reported; the bake goes on with the yards as they are.
    for (const std::string& fault : YardFaults(_plan, _yards)) fmt::print(stderr, "warning: job {}\n", fault);
    // What else is laid out keeps off the yards.
    for (const JobYard& yard : _yards) {
      if (!yard.hosted && !yard.kerbside) _plan.places.push_back(yard.place);
    }
    // And off the forecourts of the gas stations, which the game stands on the ground from their own table.
    const auto stations = FuelStationData::Parse(ReadSource(folders.source / "data/fuel_stations.json"));
    for (const FuelStationEntry& station : stations.stations) {
      if (station.kind != FuelStationKind::Pier) _plan.places.push_back(Forecourt(station));
    }
  }

  void Bake() {
    DivideIntoTiles();
    DrawBuiltScenery();
    // Sized beforehand so that each tile writes to its own slot without a lock, and the records
    // keep the order of the tiles whichever thread finishes first.
    std::vector<std::vector<WorldObjectData>> records(_tiles.size());
    InParallel(_tiles.size(), [&](size_t i) { records[i] = BakeTile(_tiles[i]); });

    WorldData data{BakeSeaBed()};
    data.Objects.push_back(BakeBackdrop());
    for (const auto& ofTile : records) data.Objects.insert(data.Objects.end(), ofTile.begin(), ofTile.end());
    const fs::path dataFolder = _folders.Hosted() / WorldData::kAddressPrefix;
    fs::create_directories(dataFolder);
    WorldData::Serialize(data, dataFolder, std::string(WorldData::kStarterWorld));
    WriteFile(_folders.assets / "world/sites.json", ListSites(_plan, _scenery));
    BakeWreck();
    // Comes last because it needs the complete list of records; a bake that throws earlier deletes
    // nothing.
    RemoveStaleModels(data);
  }

 private:
  void DivideIntoTiles() {
    // Rounding down takes in tiles that the sea's rectangle only partly covers: from -1000 to 1000
    // metres gives tiles -4 to 3.
    const Int2 first(glm::floor((_plan.sea.centre - _plan.sea.halfSize) / kTileSize));
    const Int2 last(glm::floor((_plan.sea.centre + _plan.sea.halfSize) / kTileSize));
    for (int z = first.y; z <= last.y; ++z) {
      for (int x = first.x; x <= last.x; ++x) {
        if (TerrainTile::IsOpenSea(_plan, {x, z})) {
          // Dividing as floating point and rounding down puts tile -1 into bed -1, where integer
          // division would give 0. The set keeps one bed for up to 16 tiles.
          _seaBeds.emplace(FloorToInt(1.0 * x / kTilesPerSeaBed), FloorToInt(1.0 * z / kTilesPerSeaBed));
        } else {
          _tiles.emplace_back(x, z);
        }
      }
    }
  }

  void DrawBuiltScenery() {
    // The jobs hold references into the plan and the yards, so neither may change until they have
    // run.
    std::vector<std::function<void(Pieces&)>> jobs;
    for (const auto& block : _plan.blocks) jobs.push_back([&](Pieces& pieces) { AddBlock(pieces, _plan, block); });
    for (const auto& place : _plan.places) jobs.push_back([&](Pieces& pieces) { AddPlace(pieces, _plan, place); });
    for (const auto& yard : _yards) jobs.push_back([&](Pieces& pieces) { AddJobYard(pieces, _plan, yard); });
    for (const auto& junction : _plan.roads.Junctions())
      jobs.push_back([&](Pieces& pieces) { AddJunction(pieces, _plan, junction); });
    for (const auto& road : _plan.roads.Roads()) {
      jobs.push_back([&](Pieces& pieces) { AddRoad(pieces, _plan, road); });
      jobs.push_back([&](Pieces& pieces) { AddRoadside(pieces, _plan, road); });
    }
    // Each job fills its own list, so the lists must all exist before the threads start.
    _scenery.resize(jobs.size());
    InParallel(jobs.size(), [&](size_t i) { jobs[i](_scenery[i]); });

    std::vector<const Piece*> casters;
    for (const Pieces& pieces : _scenery) {
      for (const Piece& piece : pieces) casters.push_back(&piece);
    }
    // The shadows join the scenery as pieces of their own. This must happen before pointers are
    // collected below, which have to stay valid for the rest of the bake.
    _scenery.push_back(CastShadows(_plan, casters));

    for (const Pieces& pieces : _scenery) {
      for (const Piece& piece : pieces) {
        // A piece belongs to the tile that holds its origin, even if it reaches over the border.
        _piecesOnTile[{FloorToInt(piece.position.x / kTileSize), FloorToInt(piece.position.z / kTileSize)}].push_back(
            &piece);
        for (const Vec3& lamp : piece.shape->lamps) _lamps.push_back(piece.ToWorld(lamp));
      }
    }
  }

  std::string Host(const std::string& name, const ModelData& model) const {
    const std::string address = std::string(kFolder) + name;
    // The extension is on the file only, not in the address; RemoveStaleModels compares file names
    // without it.
    WriteModel(_folders.Hosted() / (address + ".glb"), model);
    return address;
  }

  std::vector<WorldObjectData> BakeTile(Int2 index) const {
    const TerrainTile tile(_plan, index);
    const Vec3 origin = Plan::AtHeight(tile.Origin(), 0);
    // The height at the middle of the tile stands for the whole of it in the bounds.
    const float level = tile.GroundAt(tile.Origin() + kTileSize / 2).y;
    const std::string suffix = fmt::format("{}_{}", index.x, index.y);
    std::vector records{SquareRecord(Host("Terrain_" + suffix, tile.ToModel()), origin, kTileSize, level, true)};

    // Must be filled before pointers to its elements are taken, since growing would move them, and
    // must live until the model is built.
    Pieces plants;
    AddCountryside(plants, _plan, tile);
    std::vector<const Piece*> pieces;
    // Looked up with find because operator[] would insert missing tiles, while other threads read
    // the same map.
    if (const auto built = _piecesOnTile.find({index.x, index.y}); built != _piecesOnTile.end()) pieces = built->second;
    for (const Piece& piece : plants) pieces.push_back(&piece);
    if (!pieces.empty()) {
      // The lamps of the whole island are passed, not just those standing on this tile.
      records.push_back(SquareRecord(Host("Scenery_" + suffix, BuildChunkModel(origin, pieces, _lamps)), origin,
                                     kTileSize, level, false));
    }
    return records;
  }

  std::vector<WorldObjectData> BakeSeaBed() const {
    constexpr float kSize = kTileSize * kTilesPerSeaBed;
    const float level = _plan.relief.SeaLevel() - Plan::Relief::kSeaDepth - kSeaBedDrop;
    // One model serves all the beds; the records differ only in where they place it.
    const std::string address = Host("SeaBed", TerrainTile::SeaBed(kSize));
    std::vector<WorldObjectData> records;
    for (const auto& [x, z] : _seaBeds)
      records.push_back(SquareRecord(address, Plan::AtHeight(Vec2(x, z) * kSize, level), kSize, level, true));
    return records;
  }

  // As large as the sea, so that it is always loaded.
  WorldObjectData BakeBackdrop() const {
    return {.Address = Host("Backdrop", BuildBackdrop(_plan)),
            .BoundsX = _plan.sea.centre.x,
            .BoundsY = _plan.relief.SeaLevel(),
            .BoundsZ = _plan.sea.centre.y,
            .BoundsSize = 2 * glm::length(_plan.sea.halfSize)};
  }

  // It is no part of the world data: the scene loads it by itself.
  void BakeWreck() const {
    const Plan::Place& islet = _plan.FindPlace("islet");
    Pieces wreck;
    AddWreck(wreck, _plan, islet);
    std::vector<const Piece*> pieces;
    for (const Piece& piece : wreck) pieces.push_back(&piece);
    // Written outside kFolder, so RemoveStaleModels does not come across it although no record
    // names it.
    WriteModel(_folders.Hosted() / "Worlds/Objects/Wreck.glb", BuildChunkModel(islet.position, pieces, {}));
  }

  // Those of an earlier plan would still be listed by the catalogue.
  void RemoveStaleModels(const WorldData& data) const {
    std::set<std::string> addresses;
    for (const WorldObjectData& record : data.Objects) addresses.insert(record.Address);
    for (const fs::directory_entry& file : fs::directory_iterator(_folders.Hosted() / kFolder)) {
      if (!addresses.contains(std::string(kFolder) + file.path().stem().string())) fs::remove(file);
    }
  }

  // Only referred to, so the caller's folders must outlive the baker.
  const Folders& _folders;
  Plan::WorldPlan _plan;
  const WorkCatalogue _works;
  const std::vector<JobYard> _yards;
  std::vector<Int2> _tiles;
  std::set<TileKey> _seaBeds;
  std::vector<Pieces> _scenery;  // by job, so that their order does not depend on the threads
  // Points into _scenery, which must not change once this is filled.
  std::map<TileKey, std::vector<const Piece*>> _piecesOnTile;
  std::vector<Vec3> _lamps;
};

}  // namespace

void BakeWorld(const Folders& folders) { WorldBaker(folders).Bake(); }

}  // namespace Velmora::Bake
