// velmora-bake: turns the sources under content/ into models, pictures, sounds and the streamed world.

#include <CLI/CLI.hpp>

#include "bake/kit/folders.h"
#include "engine/core/log.h"

namespace Velmora::Bake {

// The step list is included twice under different macros: here it declares each function, below it
// pairs each name with its function, so the two cannot drift apart.
#define VELMORA_STEP(name, function) void function(const Folders&);
#include "steps.inc"
#undef VELMORA_STEP

namespace {

struct Step {
  std::string name;
  void (*run)(const Folders&);
};

// The order of this table is the order of running, whatever order the command line names the steps
// in.
const std::vector<Step> kSteps = {
#define VELMORA_STEP(name, function) {name, function},
#include "steps.inc"
#undef VELMORA_STEP
};

}  // namespace
}  // namespace Velmora::Bake

int main(int argc, char** argv) {
  using namespace Velmora;

  std::filesystem::path source = "content";
  std::filesystem::path output = "build";
  std::vector<std::string> known;
  for (const Bake::Step& step : Bake::kSteps) known.push_back(step.name);
  // Starts as the full list, which stays in place when no step is named.
  std::vector<std::string> wanted = known;

  CLI::App options("Bakes Velmora's models, pictures, sounds and world.");
  options.add_option("--source", source, "The folder of sources")->check(CLI::ExistingDirectory);
  options.add_option("--output", output, "The folder that receives assets/ and content/");
  options.add_option("steps", wanted, "The steps to run; all by default")->check(CLI::IsMember(known));
  CLI11_PARSE(options, argc, argv);

  const Bake::Folders folders{source, output / "assets", output / "content"};
  for (const Bake::Step& step : Bake::kSteps) {
    if (std::ranges::find(wanted, step.name) == wanted.end()) continue;
    try {
      step.run(folders);
    } catch (const std::exception& error) {
      // The first failure ends the run with exit code 1, so later steps do not run after a failed
      // one.
      Log::Error("Baking {} failed: {}", step.name, error.what());
      return 1;
    }
  }
  return 0;
}
