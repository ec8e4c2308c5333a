#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "protocol/wire/currencies.h"

namespace Velmora {

// What one stage of the construction project has got, or needs: four resources in units, and three kinds of work in
// points. Seven int32 in this order on the wire.
struct ConstructionStage {
  int Wood = 0;
  int Stones = 0;
  int Boards = 0;
  int Blocks = 0;
  int BuilderExp = 0;
  int LoaderExp = 0;
  int DumpTruckExp = 0;

  static constexpr int kFields = 7;

  // Saturated at the limits of an int: the fields come from outside.
  int GetResourcesSum() const { return Sum({Wood, Stones, Boards, Blocks}); }
  int GetWorkSum() const { return Sum({BuilderExp, LoaderExp, DumpTruckExp}); }
  int GetSum() const { return Sum({GetResourcesSum(), GetWorkSum()}); }
  // Wood, Stone, Boards and Blocks; 0 for any other type.
  int GetResource(ResourceType type) const;
  int* Resource(ResourceType type);
  // Every field at least the target's.
  bool IsComplete(const ConstructionStage& target) const;
  bool IsNotZero() const;
  bool IsZero() const { return !IsNotZero(); }

  std::array<int, kFields> Fields() const {
    return {Wood, Stones, Boards, Blocks, BuilderExp, LoaderExp, DumpTruckExp};
  }
  static ConstructionStage FromFields(const std::array<int, kFields>& fields);
  bool operator==(const ConstructionStage&) const = default;

 private:
  static int Sum(std::initializer_list<int> fields);
};

// The kinds of work that the project counts, each done as a task of the construction site.
enum class ConstructionWork { Builder, Loader, DumpTruck };

// The construction project as authored, data/construction.json, which the client and the stand-in both read: the site
// whose jobs build it, the requirements of each stage, and what a cycle of each job adds to its kind of work.
class ConstructionData {
 public:
  static const ConstructionData& BuiltIn();
  // Throws for a malformed text, a stage with a negative or no requirement, or a work without its task.
  static ConstructionData Parse(std::string_view json);

  struct Work {
    ConstructionWork kind = ConstructionWork::Builder;
    int task = -1;        // index among the site's tasks
    int expPerCycle = 0;  // points that a paid cycle adds
    std::string nameTerm;
    Color color;  // of the percentage in the window
  };

  // Null for a task that builds nothing.
  const Work* WorkOfTask(int task) const;

  int siteId = -1;
  Vec3 iconPosition{0};  // world
  std::vector<ConstructionStage> stages;
  std::vector<Work> works;  // builder, loader, dump truck
};

}  // namespace Velmora
