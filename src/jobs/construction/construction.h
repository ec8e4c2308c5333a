#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "jobs/catalogue/construction_data.h"
#include "jobs/warehouse_cargo/construction_needs.h"
#include "protocol/wire/feature_codes.h"

namespace Velmora {

class GPS_Points_Game;
class Icon;
class PacketReadRequest;
class Player;

// A row of one of the project's two top lists.
struct ConstructionTopEntry {
  int Place = 0;
  int Exp = 0;
  std::string Name;  // another player's text, drawn as typed
};

// The island's shared construction project, as the server keeps it: the current stage with its progress and
// requirements, and the two top lists. While it is unfinished its site's objects and map icon show and route searches
// use its own road graph; once finished they go, and the island's graph is the active one again.
class Construction : public ConstructionNeeds {
 public:
  static constexpr int kProfession = 16;  // the construction site's jobs

  void RequestState();
  void RequestInvestorsTop();
  void RequestWorkersTop();
  // Only Wood, Stone, Boards and Blocks are sent; any other type sends nothing.
  void Invest(ResourceType resourceType, int amount) override;
  void Invest(int wood, int stones, int boards, int blocks);
  // What the current stage still needs of a resource; never below 0, and 0 for types outside the four.
  int GetRequiredResourcesCount(ResourceType resourceType) const override;

  // The readers of message 136.
  void GetState(PacketReadRequest& packet);
  void GetTop(PacketReadRequest& packet);
  void GetPlayerTopEntry(PacketReadRequest& packet);
  static ConstructionStage GetStage(PacketReadRequest& packet);

  Ref<Player> _player;
  Ref<GPS_Points_Game> _gps;                      // the roads while the project is unfinished
  std::vector<Ref<Object>> _constructionObjects;  // shown only while unfinished
  std::vector<Ref<Object>> _stageObjects;         // the building as it stands after each stage: one shown at a time

  bool IsFinished = false;
  bool HasState = false;  // a state has come since the scene began
  int _stage = 0;         // 0-based
  int _stages = 0;
  ConstructionStage _progress, _target;
  ConstructionTopEntry _investmentsPlayerTopEntry, _workPlayerTopEntry;
  Ref<Icon> _mapIcon;

  Event<ConstructionExpSource, const std::vector<ConstructionTopEntry>&> TopChanged;
  Event<ConstructionExpSource, const ConstructionTopEntry&> PlayerTopEntryChanged;

 private:
  void Send(ConstructionAction action);
  void ShowStage();
};

// Asks for the project's state each time it is enabled: on the screens that show it.
class ConstructionRequest : public Component {
 public:
  Ref<Construction> construction;

 private:
  void OnEnable() override;
};

}  // namespace Velmora
