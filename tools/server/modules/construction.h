#pragma once

#include "jobs/catalogue/construction_data.h"
#include "jobs/catalogue/work_catalogue.h"
#include "protocol/wire/feature_codes.h"
#include "server/module.h"

namespace Velmora::Server {

class Works;

// The island's construction project, one for every player and kept in the world's record under "construction": the
// stage, its progress, and whether it is finished. Players invest resources they hold, up to what the stage still
// needs, and each paid cycle of a job at the construction site adds its points of work; a stage that has all it needs
// makes way for the next. Each account keeps what it has invested and worked, for the two top lists.
class Construction : public Module {
 public:
  static constexpr int kTopPlaces = 10;

  explicit Construction(GameServer& server);

  int Stage() const { return _stage; }
  bool IsFinished() const { return _finished; }
  const ConstructionStage& Progress() const { return _progress; }

  void NewAccount(Json& account) override;
  void OnLoaded(Session& session) override;

 private:
  void Request(Session& session, PacketReadRequest& request);
  void Invest(Session& session, PacketReadRequest& request);
  void AddWork(Session& session, const WorkSite& site, int task);
  // Moves on to the next stage when this one is complete, then tells every player.
  void Advance();
  void SendState(Session& session) const;
  void SendTop(Session& session, ConstructionExpSource source) const;
  void Keep();

  const ConstructionData& _data;
  int _stage = 0;
  bool _finished = false;
  ConstructionStage _progress;
};

}  // namespace Velmora::Server
