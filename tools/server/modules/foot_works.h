#pragma once

#include "server/modules/works.h"

namespace Velmora::Server {

// The jobs on foot. Harvest: the client is sent to an item, fells or breaks it (11), carries it to the warehouse (12)
// and is paid for the cycle (15). Planting: the client takes saplings at the warehouse (14), is sent to three spots
// (17), plants them (15) and is paid (15). A step that comes sooner than its work bar allows, out of turn, or from a
// player whose reports put them elsewhere than the step's marker, is refused (11). Onlookers see the item that a player
// works at, and what a player has planted.
class FootWorks : public Module {
 public:
  explicit FootWorks(GameServer& server);

 private:
  enum Phase { kAtItem, kToWarehouse };

  void StartHarvest(Session& session, Works::Job& job);
  void StartPlanting(Session& session, Works::Job& job);
  void ItemDone(Session& session, PacketReadRequest& request);       // 11
  void Delivered(Session& session, PacketReadRequest& request);      // 12
  void SaplingsTaken(Session& session, PacketReadRequest& request);  // 14
  void Planted(Session& session, PacketReadRequest& request);        // 15
  // The job that the step belongs to, or null, with the step refused, when it is not its turn, comes too soon, or
  // the player's last reported place is not where the step is done.
  Works::Job* Stepping(Session& session, WorkTaskType type, int phase, float seconds, ServerAction step);
  // Where the step of the job's phase is done: the item or the last planting spot, or the warehouse.
  Vec3 StepPlace(const Works::Job& job, int phase) const;
  void SendToItem(Session& session, Works::Job& job);
  void Pay(Session& session, Works::Job& job);
  int ShowToOnlookers(Session& session, const Works::Job& job, int position);
  void HideFromOnlookers(Session& session, Works::Job& job);

  Works& _works;
  int _nextObjectId = 1;
};

}  // namespace Velmora::Server
