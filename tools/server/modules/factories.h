#pragma once

#include <map>
#include <set>

#include "jobs/catalogue/work_catalogue.h"
#include "server/module.h"

namespace Velmora::Server {

// The sites that must be built before they work, and the factories that run at them. Both are the world's, shared by
// every player and kept with the accounts under "buildings" and "factories": a site is built once, by whoever brings
// the materials first, and a factory's stores are filled and emptied by everyone. A factory runs once any site of its
// profession is built, a batch at a time, and its clock is checked each second.
class Factories : public Module {
 public:
  explicit Factories(GameServer& server);

  // The stores of one factory, in units of its input and output resource.
  struct Stock {
    int input = 0;
    int output = 0;
    double batchStart = -1;  // GameServer::Now() when the running batch began; -1 while none runs
  };

  bool IsBuilt(int siteId) const { return _built.contains(siteId); }
  // Null for a profession that runs no factory.
  const Stock* StockOf(int professionId) const;

  // A delivery of input (task 1) or a collection of output (task 2) at a factory: up to `amount` of the player's input
  // goes into the store, or the whole output store into the player's. Each answers the player's new count of that
  // resource, or -1, with nothing moved, where the profession has no built factory.
  int AddInput(Session& session, int professionId, int amount);
  int TakeOutput(Session& session, int professionId);

  // The building delivery has been made: takes the materials, builds the site, grants the experience and tells every
  // player. False, with nothing changed, when the site is built already or the player lacks a material.
  bool Build(Session& session, int siteId);

  // Message 42: the player's money and resources with the list of built sites, which also serves to tell a client its
  // new resources.
  void SendBuildings(Session& session) const;

  void OnLogin(Session& session, LoginAnswer& answer) override;
  void OnLeave(Session& session) override;
  void OnTick() override;

 private:
  void RequestFactoryInfo(Session& session, PacketReadRequest& request);
  void RequestFactoriesListUpdate(Session& session, PacketReadRequest& request);
  void FactoryAddResources(Session& session, PacketReadRequest& request);
  void FactoryRemoveResources(Session& session, PacketReadRequest& request);
  void NoteEndedJob(Session& session, PacketReadRequest& request);
  void EndWorkThird(Session& session, PacketReadRequest& request);

  bool IsRunning(const FactoryKind& factory) const;
  void SendFactoriesList(Session& session) const;
  void Keep();  // writes the state into the world's record

  const WorkCatalogue& _catalogue;
  std::set<int> _built;
  std::map<int, Stock> _stocks;           // by profession
  std::map<int, int> _deliveredBuilding;  // by session id: the site whose building delivery the ended job made
  double _nextCheck = 0;
};

}  // namespace Velmora::Server
