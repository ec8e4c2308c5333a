/*
 * Tests the factories that players build together: raising a site after a delivery, feeding it,
 * its batches, its store and what survives a restart. A building goes through the work module
 * first, because the server accepts it only from a player whose job has just counted a delivery;
 * DeliverBuilding plays that sequence for the tests. Built sites and stocks belong to the server
 * and are shared by its players, while materials and products move in and out of each player's own
 * resources. Batches advance only as the server is ticked, so Wait moves the clock in small steps.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "server/login_answer.h"
#include "server/modules/factories.h"
#include "server/modules/works.h"
#include "support/scene_test.h"
#include "support/scripted_player.h"

namespace Velmora::Server {
namespace {

namespace fs = std::filesystem;

constexpr int kSawmill = 30;  // profession 6: wood to boards, 20 into 10 in 60 s
// A second site of the sawmill's profession, used to show that the stock belongs to the profession
// and not to the site.
constexpr int kSecondSawmill = 33;
// Indices into the account's resources array.
constexpr int kWood = 0, kBoards = 2;

class FactoriesTest : public SceneTest {
 public:
  FactoriesTest() { fs::create_directories(folder); }
  // This runs before the members are destroyed, so a server that keeps its state file in the
  // folder should be local to its test and gone by then.
  ~FactoriesTest() override { fs::remove_all(folder); }

  // Runs the server's clock in whole seconds.
  void Wait(GameServer& on, double seconds) {
    // Each pass is half a second and one tick, so waiting 1 second ticks twice. Batches can then
    // end and start one after another as they would in play, which a single long jump would not
    // show.
    for (double passed = 0; passed < seconds; passed += 0.5) {
      clock.Advance(0.5);
      on.Tick();
    }
  }

  // A fresh name for every test keeps runs side by side from reading each other's state.
  const fs::path folder = fs::path(testing::TempDir()) / Random::UniqueId();
  GameServer server{{}};
};

// Returns a reference into the live account, so assigning through it sets what the server will see
// next.
Json& Resources(ScriptedPlayer& player) { return player.GetSession().Account()["resources"]; }

// The factories list as it came last: built flags, and stocks of the built.
struct ListEntry {
  bool built = false;
  // A stock of -1 means that the packet carried none for this entry, which sets it apart from a
  // built factory with an empty store.
  int input = -1, output = -1;
  bool operator==(const ListEntry&) const = default;
};
std::vector<ListEntry> LastList(const ScriptedPlayer& player) {
  PacketReadRequest packet = player.Received().Last(ServerEvent::getFactoriesWindowUpdate);
  std::vector<ListEntry> entries(packet.getInt());
  for (size_t i = 0; i < entries.size(); ++i) {
    entries[i].built = packet.getBool();
    // The fourth entry sends its flag but no stocks even when built; reading two numbers there
    // would run past its data.
    if (entries[i].built && i != 3) {
      entries[i].input = packet.getInt();
      entries[i].output = packet.getInt();
    }
  }
  return entries;
}

// A building delivery as the job's cycle leaves it: the job of task 0 at the site with one delivery counted, ended.
void DeliverBuilding(GameServer& on, ScriptedPlayer& player, int site) {
  // Replaces the server's own starter for this kind of work and stays in place afterwards. It
  // counts one delivery at the start, so no driving is needed.
  on.Get<Works>().SetStarter(WorkTaskType::SingleCargoCarDelivery, [](Session&, Works::Job& job) { job.count = 1; });
  player.Send(ServerAction::StartWork, PacketWriteRequest().addInt(site).addInt(0));
  player.Send(ServerAction::EndWork);
  // Must follow EndWork, since the building is claimed from the job that has just ended.
  player.Send(ServerAction::EndWorkThird, PacketWriteRequest().addInt(site));
}

TEST_F(FactoriesTest, ASiteIsBuiltOnlyAfterItsDeliveryAndWithItsMaterials) {
  ScriptedPlayer ann(server, "ann"), bob(server, "bob");
  Factories& factories = server.Get<Factories>();

  ann.Send(ServerAction::EndWorkThird, PacketWriteRequest().addInt(kSawmill));
  EXPECT_FALSE(factories.IsBuilt(kSawmill)) << "no delivery was made";
  // The refusal names the action it answers.
  EXPECT_EQ(ann.Received().Last(ServerEvent::getCancelRequest).getInt(), int(ServerAction::EndWorkThird));

  // One unit short tests the edge of the price, and the failed attempt must leave the 119
  // untouched.
  Resources(ann)[1] = 119;  // one stone short of the sawmill's 120
  DeliverBuilding(server, ann, kSawmill);
  EXPECT_FALSE(factories.IsBuilt(kSawmill));
  EXPECT_EQ(Resources(ann)[1], 119) << "nothing is taken from a refused building";

  Resources(ann)[1] = 500;
  const int exp = ann.GetSession().Account()["exp"];
  DeliverBuilding(server, ann, kSawmill);
  ASSERT_TRUE(factories.IsBuilt(kSawmill));
  EXPECT_EQ(Resources(ann)[1], 380);
  EXPECT_EQ(Resources(ann)[4], 1000 - 60);
  PacketReadRequest expAdded = ann.Received().Last(ServerEvent::getAddExp);
  expAdded.getInt();
  expAdded.getInt();
  EXPECT_EQ(expAdded.getInt(), 400);
  EXPECT_GT(ann.GetSession().Account()["level"].get<int>() * 1000 + ann.GetSession().Account()["exp"].get<int>(), exp);

  // Every player hears of it, each with his own balances.
  PacketReadRequest told = bob.Received().Last(ServerEvent::getBuildConstruction);
  EXPECT_EQ(told.getInt(), 1'000'000);
  // Six more numbers lie between bob's money and the part about the building.
  for (int i = 0; i < 6; ++i) told.getInt();
  EXPECT_EQ(told.getInt(), 1);
  EXPECT_EQ(told.getInt(), kSawmill);

  DeliverBuilding(server, bob, kSawmill);
  EXPECT_EQ(Resources(bob)[1], 1000) << "a built site is not built again";
  // The one packet is the news of ann's building, so his own attempt has announced nothing.
  EXPECT_EQ(bob.Received().Count(ServerEvent::getBuildConstruction), 1);
}

// A buildable site offers its building until it stands, and its work only once it does.
TEST_F(FactoriesTest, ABuildableSiteOffersOnlyWhatItsStateAllows) {
  ScriptedPlayer ann(server, "ann");
  // A starter that does nothing lets a job begin without a real delivery, so only the site's state
  // decides between refusal and acceptance.
  server.Get<Works>().SetStarter(WorkTaskType::SingleCargoCarDelivery, [](Session&, Works::Job&) {});
  const auto refusals = [&] { return ann.Received().Count(ServerEvent::getCancelRequest); };

  ann.Send(ServerAction::StartWork, PacketWriteRequest().addInt(kSawmill).addInt(1));
  EXPECT_EQ(refusals(), 1) << "no input is brought to a sawmill that does not stand";
  EXPECT_EQ(server.Get<Works>().Current(ann.GetSession()), nullptr);

  DeliverBuilding(server, ann, kSawmill);
  ASSERT_TRUE(server.Get<Factories>().IsBuilt(kSawmill));
  // Taken after the building, so that only the two requests below are measured.
  const int before = refusals();
  // Task 0 of this site is its building and task 1 is bringing it input.
  ann.Send(ServerAction::StartWork, PacketWriteRequest().addInt(kSawmill).addInt(0));
  EXPECT_EQ(refusals(), before + 1) << "a standing sawmill is not built again";
  ann.Send(ServerAction::StartWork, PacketWriteRequest().addInt(kSawmill).addInt(1));
  EXPECT_EQ(refusals(), before + 1);
  EXPECT_NE(server.Get<Works>().Current(ann.GetSession()), nullptr);
}

TEST_F(FactoriesTest, AFactoryRunsInBatchesWhileItHasInputAndRoom) {
  ScriptedPlayer ann(server, "ann");
  Factories& factories = server.Get<Factories>();
  EXPECT_EQ(factories.AddInput(ann.GetSession(), 6, 10), -1) << "not built";

  DeliverBuilding(server, ann, kSecondSawmill);  // any site of the profession runs it
  // The request counts by place in the factories list, where the sawmill is 0, while AddInput and
  // RequestFactoryInfo use its profession, 6.
  ann.Send(ServerAction::FactoryAddResources, PacketWriteRequest().addInt(0).addInt(45));
  EXPECT_EQ(Resources(ann)[kWood], 955);
  EXPECT_EQ(LastList(ann), (std::vector<ListEntry>{{true, 45, 0}, {false}, {false}, {false}}));

  // One second is enough for the first batch to start, which takes its 20 from the 45 at once.
  Wait(server, 1);
  ann.Send(ServerAction::RequestFactoryInfo, PacketWriteRequest().addInt(6));
  PacketReadRequest info = ann.Received().Last(ServerEvent::getFactoryUpdate);
  EXPECT_EQ(info.getInt(), 6);
  EXPECT_EQ(info.getInt(), 20);
  EXPECT_EQ(info.getInt(), 10);
  EXPECT_EQ(info.getInt(), 25) << "a batch has taken its input";
  EXPECT_EQ(info.getInt(), 0);
  EXPECT_EQ(info.getInt(), 500);
  EXPECT_GE(info.getFloat(), 0);
  EXPECT_EQ(info.getFloat(), 60);

  // That makes 126 seconds in all: two batches have ended after 120, using 40 of the 45 and making
  // 20. The 5 left cannot start a third.
  Wait(server, 125);
  ann.Send(ServerAction::RequestFactoriesListUpdate);
  EXPECT_EQ(LastList(ann)[0], (ListEntry{true, 5, 20})) << "two batches, and too little for a third";

  ann.Send(ServerAction::FactoryRemoveResources, PacketWriteRequest().addInt(0));
  EXPECT_EQ(Resources(ann)[kBoards], 1020);
  EXPECT_EQ(LastList(ann)[0], (ListEntry{true, 5, 0}));

  Resources(ann)[kWood] = 2000;
  factories.AddInput(ann.GetSession(), 6, 2000);
  // An hour and a minute is more than the 3000 seconds that 50 batches need, so it is the full
  // store that stops the work and not the time.
  for (int i = 0; i < 60; ++i) Wait(server, 61);
  ann.Send(ServerAction::RequestFactoriesListUpdate);
  EXPECT_EQ(LastList(ann)[0].output, 500) << "the store stops at its capacity";
  // Filling 500 at 10 a batch takes 50 batches and 1000 input, which leaves 1005.
  EXPECT_EQ(LastList(ann)[0].input, 2005 - 50 * 20);

  ann.Send(ServerAction::RequestFactoryInfo, PacketWriteRequest().addInt(9));
  EXPECT_EQ(ann.Received().Last(ServerEvent::getFactoryUpdate).getInt(), -1) << "the workshop runs no factory";
}

TEST_F(FactoriesTest, OutOfRangeOrUnaffordableRemoteDeliveriesAreRefused) {
  ScriptedPlayer ann(server, "ann");
  DeliverBuilding(server, ann, kSawmill);
  Resources(ann)[kWood] = 30;
  // Indices outside the list, the workshop, a factory not yet built, and amounts that are zero,
  // negative or more than the 30 in hand.
  const std::pair<int, int> refused[] = {{-1, 5}, {3, 5}, {4, 5}, {0, 0}, {0, -5}, {0, 31}, {0, 201}, {1, 5}};
  for (const auto& [index, amount] : refused) {
    ann.Send(ServerAction::FactoryAddResources, PacketWriteRequest().addInt(index).addInt(amount));
    ann.Send(ServerAction::FactoryRemoveResources, PacketWriteRequest().addInt(index));
  }
  EXPECT_EQ(Resources(ann)[kWood], 30);
  // Four of the pairs name the sawmill, and emptying it succeeds even with nothing in store. The
  // other 12 of the 16 requests are refused.
  EXPECT_EQ(ann.Received().Count(ServerEvent::getFactoriesWindowUpdate), 4) << "only the sawmill's takes are taken";
  EXPECT_EQ(ann.Received().Count(ServerEvent::getCancelRequest), 2 * std::size(refused) - 4);
}

TEST_F(FactoriesTest, TheWorldIsKeptWithTheAccountsAndUnlocksMetal) {
  const GameServer::Options options{.stateFile = folder / "state.json"};
  {
    // The inner block destroys this server before the second one opens the same state file.
    GameServer first(options);
    ScriptedPlayer ann(first, "ann");
    Resources(ann)[kBoards] = 500;
    DeliverBuilding(first, ann, kSawmill);
    DeliverBuilding(first, ann, kMetalWorkSiteId);
    first.Get<Factories>().AddInput(ann.GetSession(), 6, 30);
    Wait(first, 30);
  }
  GameServer second(options);
  const Factories& factories = second.Get<Factories>();
  EXPECT_TRUE(factories.IsBuilt(kSawmill));
  EXPECT_TRUE(factories.IsBuilt(kMetalWorkSiteId));
  EXPECT_FALSE(factories.IsBuilt(kSecondSawmill));
  ASSERT_TRUE(factories.StockOf(6));
  // Of the 30 put in, the running batch holds 20, and they are not given back by the restart.
  EXPECT_EQ(factories.StockOf(6)->input, 10);
  // The batch was about 30 of its 60 seconds along; the 3 extra seconds cover what passed since
  // the clock was last kept.
  Wait(second, 33);  // the clock is kept each second
  EXPECT_EQ(factories.StockOf(6)->output, 10) << "the batch goes on where it was";

  ScriptedPlayer bob(second, "bob");
  LoginAnswer answer;
  // Called directly to fill a login answer, which lists each built site with a 1.
  second.Get<Factories>().OnLogin(bob.GetSession(), answer);
  EXPECT_EQ(answer.buildings, (std::vector<std::pair<int, int>>{{kSawmill, 1}, {kMetalWorkSiteId, 1}}));
}

TEST_F(FactoriesTest, MetalBuysACarOnlyOnceTheMetalWorkshopIsBuilt) {
  ScriptedPlayer ann(server, "ann");
  constexpr int kSleet = 9;  // priced in metal alone, 300
  constexpr int kPayInMetal = 1;
  Json& garage = ann.GetSession().Account()["garage"];
  // An empty garage slot is a null, and a purchase needs one to put the car in.
  garage.push_back(nullptr);
  const int slot = static_cast<int>(garage.size()) - 1;
  const auto buy = [&] {
    ann.Send(ServerAction::GarageBuyCar, PacketWriteRequest().addInt(slot).addInt(kSleet).addInt(kPayInMetal));
  };
  buy();
  EXPECT_TRUE(garage[slot].is_null());
  Resources(ann)[kBoards] = 500;
  DeliverBuilding(server, ann, kMetalWorkSiteId);
  // Read after the building, so that the difference is the car's price alone.
  const int metal = Resources(ann)[5];
  buy();
  EXPECT_EQ(garage[slot]["model"], kSleet);
  EXPECT_EQ(Resources(ann)[5], metal - 300);
}

}  // namespace
}  // namespace Velmora::Server
