// The models of the factories, the building sites and the warehouse's truck bays; and a check of the tables that the
// client and the stand-in read about them, which refuses a factory that cannot run or a cargo weight of nothing.

#include <fstream>
#include <sstream>

#include "bake/factories/factory_models.h"
#include "bake/kit/folders.h"
#include "bake/kit/output.h"
#include "jobs/catalogue/warehouse_cargo_data.h"
#include "jobs/catalogue/work_catalogue.h"

namespace Velmora::Bake {
namespace {

std::string Read(const std::filesystem::path& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

}  // namespace

void BakeFactories(const Folders& folders) {
  WorkCatalogue::Parse(Read(folders.source / "data/works.json"));
  WarehouseCargoData::Parse(Read(folders.source / "data/warehouse_cargo.json"));

  const std::filesystem::path out = folders.assets / "models/jobs";
  const std::pair<const char*, JobModel (*)()> models[] = {
      {"Sawmill", Sawmill},           {"BlockFactory", BlockFactory},
      {"SteelWorks", SteelWorks},     {"MetalWorkshop", MetalWorkshop},
      {"BuildingSite", BuildingSite}, {"BuildingSign", BuildingSign}};
  for (const auto& [name, make] : models) WriteModel(out / (std::string(name) + ".glb"), make().Finish());
  WriteModel(out / "LoadingBay.glb", LoadingBay(false).Finish());
  WriteModel(out / "UnloadingBay.glb", LoadingBay(true).Finish());
}

}  // namespace Velmora::Bake
