// The construction project on the mountain: the building as it stands after each stage, the works around it while it
// is being built, and the board that shows its progress; and a check of the project's table, which the client and the
// stand-in read.

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "bake/construction/construction_models.h"
#include "bake/kit/folders.h"
#include "bake/kit/output.h"
#include "jobs/catalogue/construction_data.h"
#include "jobs/catalogue/work_catalogue.h"

namespace Velmora::Bake {
namespace {

std::string Read(const std::filesystem::path& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

}  // namespace

void BakeConstruction(const Folders& folders) {
  const ConstructionData data = ConstructionData::Parse(Read(folders.source / "data/construction.json"));
  const WorkCatalogue works = WorkCatalogue::Parse(Read(folders.source / "data/works.json"));
  const WorkSite* site = works.Site(data.siteId);
  if (!site || site->professionId != 16) throw std::runtime_error("the construction's site is no construction site");
  for (const ConstructionData::Work& work : data.works) {
    if (work.task >= static_cast<int>(site->tasks.size())) {
      throw std::runtime_error("the construction site has no task " + std::to_string(work.task));
    }
  }
  if (data.stages.size() + 1 != kConstructionModels) {
    throw std::runtime_error("the building is drawn for " + std::to_string(kConstructionModels - 1) + " stages");
  }

  const std::filesystem::path out = folders.assets / "models/construction";
  for (int stage = 0; stage < kConstructionModels; ++stage) {
    WriteModel(out / ("Stage" + std::to_string(stage) + ".glb"), BuildingAfter(stage).Finish());
  }
  WriteModel(out / "Works.glb", SiteWorks().Finish());
  WriteModel(out / "Board.glb", ProgressBoard().Finish());
  WriteModel(out / "RoadClosure.glb", RoadClosure().Finish());
}

}  // namespace Velmora::Bake
