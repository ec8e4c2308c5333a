/*
 * Keeps the client's copy of the shared construction project and sends requests about it. Requests
 * go out through Send and Invest; answers come in through GetState, GetTop and GetPlayerTopEntry,
 * which read a packet in a fixed field order and then raise an event. GetState also brings the
 * scene into line with the new state: route graph, site objects, building model, map icon and the
 * player's construction work.
 */
#include "jobs/construction/construction.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/log.h"
#include "jobs/player_works.h"
#include "jobs/work.h"
#include "navigation/map/icon.h"
#include "navigation/map/map.h"
#include "navigation/player_gps.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "protocol/wire/packet_read_request.h"
#include "protocol/wire/packet_write_request.h"
#include "world/gps_points_game.h"

namespace Velmora {
namespace {

constexpr int kSmallestTopEntry = 4 + 4 + 2;  // place, exp and an empty name

bool IsInvestable(ResourceType type) {
  return type == ResourceType::Wood || type == ResourceType::Stone || type == ResourceType::Boards ||
         type == ResourceType::Blocks;
}

}  // namespace

void Construction::Send(ConstructionAction action) {
  if (_player && _player->network) {
    _player->network->Send(ServerAction::Construction, PacketWriteRequest().addByte(static_cast<uint8_t>(action)));
  }
}

void Construction::RequestState() { Send(ConstructionAction::State); }
void Construction::RequestInvestorsTop() { Send(ConstructionAction::InvestorsTop); }
void Construction::RequestWorkersTop() { Send(ConstructionAction::WorkersTop); }

void Construction::Invest(ResourceType resourceType, int amount) {
  if (!IsInvestable(resourceType)) return;
  ConstructionStage investment;
  *investment.Resource(resourceType) = amount;
  Invest(investment.Wood, investment.Stones, investment.Boards, investment.Blocks);
}

void Construction::Invest(int wood, int stones, int boards, int blocks) {
  if (!_player || !_player->network) return;
  _player->network->Send(ServerAction::Construction, PacketWriteRequest()
                                                         .addByte(static_cast<uint8_t>(ConstructionAction::Invest))
                                                         .addInt(wood)
                                                         .addInt(stones)
                                                         .addInt(boards)
                                                         .addInt(blocks));
}

int Construction::GetRequiredResourcesCount(ResourceType resourceType) const {
  if (!IsInvestable(resourceType)) return 0;
  // Taken in 64 bits because the difference of two ints can overflow one. A target of 500 with
  // progress 620 gives -120, which is raised to 0.
  const int64_t need = int64_t{_target.GetResource(resourceType)} - _progress.GetResource(resourceType);
  return static_cast<int>(std::clamp<int64_t>(need, 0, INT32_MAX));
}

ConstructionStage Construction::GetStage(PacketReadRequest& packet) {
  std::array<int, ConstructionStage::kFields> fields{};
  for (int& field : fields) field = packet.getInt();
  return ConstructionStage::FromFields(fields);
}

void Construction::GetState(PacketReadRequest& packet) {
  // Read into locals first, so a message dropped below leaves the previous state as it was and
  // raises no event.
  const bool finished = packet.getBool();
  const int stage = packet.getInt();
  const int stages = packet.getInt();
  const ConstructionStage progress = GetStage(packet);
  const ConstructionStage target = GetStage(packet);
  if (stages < 0 || stage < 0) {
    Log::Warning("A construction state with stage {} of {} was dropped", stage, stages);
    return;
  }
  _stage = stage;
  _stages = stages;
  _progress = progress;
  _target = target;
  // Keeps the old value to spot the moment of finishing. IsFinished starts false, so a first state
  // that is already finished counts as that moment too.
  const bool wasFinished = std::exchange(IsFinished, finished);
  HasState = true;

  if (_player && _player->gps) {
    if (finished && !wasFinished) _player->gps->OffGPS();
    // From now on Player::GPS answers with the island's roads.
    GPS_Points_Game* active = finished ? _player->_gps.Get() : _gps.Get();
    if (active) _player->gps->UseGraph(*active);
  }
  for (const Ref<Object>& object : _constructionObjects) {
    if (object) object->SetActive(!finished);
  }
  ShowStage();
  if (finished && _player && _player->isWork && _player->currentWork &&
      _player->currentWork->professionId == kProfession) {
    if (const Ref<PlayerWorks> works = _player->Find<PlayerWorks>()) works->EndWork();
  }
  // Created with the first state that finds the map's UI ready, and tried again with the next one
  // otherwise. A finished project gets one too, hidden just below.
  if (!_mapIcon && _player && _player->playerUI && _player->playerUI->map) {
    _mapIcon = _player->playerUI->map->CreateIcon(IconType::Construction, ConstructionData::BuiltIn().iconPosition, -1);
  }
  if (_mapIcon) _mapIcon->GetObject().SetActive(!finished);
  // Raised last, so listeners that read the members find them already updated.
  StateChanged(_stage, _stages, _progress, _target);
}

// The building as far as it stands: one model for each stage begun, and the last once the project is finished.
void Construction::ShowStage() {
  // Without models last would be -1 and clamp would get a high bound under its low one.
  if (_stageObjects.empty()) return;
  const int last = static_cast<int>(_stageObjects.size()) - 1;
  // With three models, stage 1 shows index 1, stage 5 is held to 2, and a finished project shows 2
  // at any stage.
  const int shown = IsFinished ? last : std::clamp(_stage, 0, last);
  for (int index = 0; index <= last; ++index) {
    if (_stageObjects[index]) _stageObjects[index]->SetActive(index == shown);
  }
}

void Construction::GetTop(PacketReadRequest& packet) {
  const auto source = ConstructionExpSource{packet.getInt()};
  std::vector<ConstructionTopEntry> entries;
  for (int left = packet.getCount(kSmallestTopEntry); left > 0; --left) {
    ConstructionTopEntry& entry = entries.emplace_back();
    entry.Place = packet.getInt();
    entry.Exp = packet.getInt();
    entry.Name = packet.getString();
  }
  // The list is not kept and ends with this call, so a listener that needs it later must copy it.
  TopChanged(source, entries);
}

// Unlike the lists, the player's own row is kept, one for each of the two kinds; any source but
// Investments goes to the work row.
void Construction::GetPlayerTopEntry(PacketReadRequest& packet) {
  const auto source = ConstructionExpSource{packet.getInt()};
  ConstructionTopEntry entry;
  entry.Place = packet.getInt();
  entry.Exp = packet.getInt();
  entry.Name = packet.getString();
  (source != ConstructionExpSource::Investments ? _workPlayerTopEntry : _investmentsPlayerTopEntry) = entry;
  PlayerTopEntryChanged(source, entry);
}

void ConstructionRequest::OnEnable() {
  if (construction) construction->RequestState();
}

}  // namespace Velmora
