// The models and pictures of everything in data/cars.json.

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "bake/kit/folders.h"
#include "bake/kit/icon_renderer.h"
#include "bake/kit/output.h"
#include "bake/vehicles/cargo.h"
#include "bake/vehicles/spoilers.h"
#include "bake/vehicles/vehicle_model.h"

namespace Velmora::Bake {
namespace {

using Json = nlohmann::json;

constexpr Color kSilverRims = Color::Hex(0xD5D8DC);
const Livery kPartLivery{Palette::kRed.ToColor(), Palette::kCharcoal.ToColor(), kSilverRims};
const IconView kVehicleView{
    .width = 384, .height = 216, .yaw = -42, .pitch = 13, .margin = 0.07f, .groundShadow = true, .supersampling = 2};
const IconView kWheelView{.width = 160, .height = 160, .yaw = 68, .pitch = 8};
const IconView kSpoilerView{.width = 256, .height = 144, .yaw = 140, .pitch = 20};

Color ColorOf(const Json& text) { return Color::Parse(text.get<std::string>()).value(); }

// Each id ends up in a file name, so a repeat would write over the earlier entry's files. Every
// list is checked by itself: a car, a wheel set and a spoiler may all have id 2, as the prefixes
// wheel_ and spoiler_ keep their files apart.
void CheckIds(const Json& list) {
  std::set<int> seen;
  for (const Json& entry : list) {
    const int id = entry.at("id");
    if (id < 1 || !seen.insert(id).second) throw std::runtime_error(fmt::format("The id {} is taken or below 1", id));
  }
}

// One name serves both files: spoiler_2 gives models/cars/spoiler_2.glb and
// pictures/cars/spoiler_2.png.
void WritePart(const Folders& folders, const std::string& name, const ModelData& model, const IconView& view) {
  WriteModel(folders.assets / "models/cars" / (name + ".glb"), model);
  WritePicture(folders.assets / "pictures/cars" / (name + ".png"), RenderIcon(model, view));
}

void BakeVehicle(const Folders& folders, const Json& entry) {
  const int id = entry.at("id");
  // A car that lists no bodies counts as having one, with id 1, so the loops below need no special
  // case.
  const Json bodies = entry.value("bodies", Json::array({{{"id", 1}}}));
  CheckIds(bodies);
  std::vector<int> bodyIds;
  for (const Json& body : bodies) bodyIds.push_back(body.at("id"));

  const VehicleModel vehicle(entry.at("model").get<std::string>(), bodyIds,
                             {ColorOf(entry.at("color1")), ColorOf(entry.at("color2")), kSilverRims});
  const ModelData model = vehicle.Build(entry.contains("wheelSets"));
  // Counts nodes by the start of their names, so any other node named Seat... would count as a
  // seat too. The check stands before the first write: a car that disagrees with the catalogue
  // writes nothing and ends the bake.
  const auto seats =
      std::ranges::count_if(model.nodes, [](const NodeData& node) { return node.name.starts_with("Seat"); });
  if (seats != entry.at("seats")) throw std::runtime_error(fmt::format("Car {} is drawn with {} seats", id, seats));

  WriteModel(folders.assets / fmt::format("models/cars/{}.glb", id), model);
  // The first body in the list takes the bare id, whatever its own id is. Car 7 with bodies 1 and
  // 3 gives 7.png and 7_3.png. Portrait takes the position in the list, not the body's id.
  for (size_t i = 0; i < bodyIds.size(); ++i) {
    const std::string name = i == 0 ? std::to_string(id) : fmt::format("{}_{}", id, bodyIds[i]);
    WritePicture(folders.assets / "pictures/cars" / (name + ".png"), RenderIcon(vehicle.Portrait(i), kVehicleView));
  }
  if (!entry.contains("wheelSets")) return;
  WritePicture(folders.assets / fmt::format("pictures/cars/{}_wheel.png", id),
               RenderIcon(vehicle.FactoryWheel(), kWheelView));
}

// The materials that cars load by address, each the only one of a model of its own.
void BakeMaterials(const Folders& folders) {
  // No nodes are needed, as just the materials and images are used. The values of VehicleMaterial
  // serve as indices into the material list, so the two must keep the same order.
  const ModelData all = ToModel({}, kPartLivery);
  for (VehicleMaterial index : {kPaint, kAccent, kGlass, kRim, kTread}) {
    const MaterialData& material = all.materials[index];
    WriteModel(folders.Hosted() / "Cars/Materials" / (material.name + ".glb"),
               {.materials = {material}, .images = all.images});
  }
}

}  // namespace

void BakeVehicles(const Folders& folders) {
  const Json catalogue = Json::parse(std::ifstream(folders.source / "data/cars.json"));
  // Runs ahead of all baking, so a bad id in these lists stops the run before a file is written.
  // The ids of bodies are checked later, when their car's turn comes.
  for (const char* list : {"cars", "wheelSets", "spoilers"}) CheckIds(catalogue.at(list));

  for (const Json& entry : catalogue.at("cars")) BakeVehicle(folders, entry);
  for (const Json& entry : catalogue.at("wheelSets")) {
    const Node wheel = WheelNode("Tyre", WheelSetShape(entry.at("model").get<std::string>()));
    WritePart(folders, fmt::format("wheel_{}", entry.at("id").get<int>()),
              ToModel({wheel}, {.rims = ColorOf(entry.at("baseColor"))}), kWheelView);
  }
  for (const Json& entry : catalogue.at("spoilers")) {
    const Node wing("Wing", {}, DrawSpoiler(entry.at("model").get<std::string>()));
    WritePart(folders, fmt::format("spoiler_{}", entry.at("id").get<int>()), ToModel({wing}, kPartLivery),
              kSpoilerView);
  }
  BakeMaterials(folders);
  BakeWorkCargo(folders);
}

}  // namespace Velmora::Bake
