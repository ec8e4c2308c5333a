#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/wire/tuning_type.h"

namespace Velmora {

class Player;
struct TuningLevels;
enum class CarType : int32_t;

// The tabs of the tuning garage's menus. The values are fixed; Camber has no place in the tree.
enum class TuningTabType : int32_t {
  Engine,
  Brakes,
  Wheels,
  Tires,
  Rims,
  Transmission,
  Chassis,
  Drivetrain,
  Suspension,
  Camber,
  Electronics,
  Weight,
  Fuel,
  FuelConsumption,
  FuelTankSize,
  Paint,
  PaintBody,
  PaintBodyRegular,
  PaintBodyMatte,
  PaintBodyChameleon,
  PaintBodyMatteChameleon,
  PaintRims,
  Tint,
  Music,
  Bodykit,
  BodykitBody,
  BodykitSpoiler,
};

// One tab of the tree: a leaf opens a panel, a branch a menu of its children.
struct TuningTabNode {
  TuningTabType TabType;
  std::optional<Velmora::TuningType> TuningType;  // none on branches and on Electronics
  std::vector<TuningTabNode> Children;

  bool IsLeaf() const { return Children.empty(); }
};

struct TuningTabUtility {
  // The twelve top-level nodes, in their order.
  static std::vector<TuningTabNode> BuildTabTree();
  // Depth first, each node before its children; null when there is none.
  static const TuningTabNode* FindNode(const std::vector<TuningTabNode>& nodes, TuningTabType tabType);
  // The icon's name, and the catalogue's key: "Engine", "Wheels", ...
  static const char* Name(TuningTabType tabType);
};

// The words of the tuning screens.
struct TuningLocalization {
  static std::string GetTabHeader(TuningTabType tabType, bool isElectric);
  // What a lot is called: "+9% power". A level beyond its table reads without a figure.
  static std::string GetTuningName(const TuningLevels& levels, CarType carType, TuningType tuningType, int tuningId,
                                   bool isElectric);
  static bool TryGetInfo(TuningType tuningType, bool isElectric, std::string& info);
  // A part's name: "Style 7" for a number, else its translation, else the name itself.
  static std::string GetCollectibleName(const std::string& name);
};

}  // namespace Velmora
