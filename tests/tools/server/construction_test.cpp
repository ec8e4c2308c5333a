/*
 * Checks a building project that the players of a server share, through its stages to the end.
 * Progress comes from two sources, work cycles at the site and invested resources, and each counts
 * no further than the current stage needs. The fixture replaces the real jobs with empty starters,
 * so Cycle can report a finished cycle directly, while Invest sends the ordinary packet. LastState
 * reads back what a player was told, which the tests compare with the server's own project and
 * with the built-in data.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "jobs/catalogue/construction_data.h"
#include "protocol/wire/feature_codes.h"
#include "server/modules/construction.h"
#include "server/modules/works.h"
#include "support/scene_test.h"
#include "support/scripted_player.h"

namespace Velmora::Server {
namespace {

constexpr int kSite = 16;
// The task numbers at the site, which are also the places of the same jobs in the data's list of
// works.
constexpr int kBuilder = 0, kLoader = 1, kDumpTruck = 2;
constexpr int kOtherSite = 0;  // a lumberyard, which builds nothing

class ConstructionTest : public SceneTest {
 public:
  ConstructionTest() {
    // With starters that do nothing, StartWork still makes a job current but sets up no cargo or
    // car, so no test has to play the work through.
    for (const WorkTaskType type :
         {WorkTaskType::Harvest, WorkTaskType::MultiCargoCarDelivery, WorkTaskType::SingleCargoCarDelivery}) {
      server.Get<Works>().SetStarter(type, [](Session&, Works::Job&) {});
    }
  }

  // One paid cycle of a task, as the kinds of cycle report it.
  void Cycle(ScriptedPlayer& player, int site, int task) {
    player.Send(ServerAction::StartWork, PacketWriteRequest().addInt(site).addInt(task));
    Works& works = server.Get<Works>();
    // CycleDone needs the job that StartWork has just made current, so it comes before EndWork,
    // which leaves the player free to start another task.
    works.CycleDone(player.GetSession(), *works.Current(player.GetSession()));
    player.Send(ServerAction::EndWork);
  }

  void Invest(ScriptedPlayer& player, int wood, int stones, int boards, int blocks) {
    player.Send(ServerAction::Construction, PacketWriteRequest()
                                                .addByte(static_cast<uint8_t>(ConstructionAction::Invest))
                                                .addInt(wood)
                                                .addInt(stones)
                                                .addInt(boards)
                                                .addInt(blocks));
  }

  // The last state that the player was told: finished, stage and progress.
  struct Told {
    // The fields stand in the order of the packet, which Read relies on.
    bool finished;
    int stage, stages;
    ConstructionStage progress, target;
  };
  static Told LastState(const ScriptedPlayer& player) {
    std::vector<PacketReadRequest> all = player.Received().All(ServerEvent::GetConstructionEvent);
    // The loop has no condition of its own: it ends by returning the newest state or by throwing.
    // Other replies share the same event, so the code byte is read first to pass over them, which
    // also leaves the packet at the state's first field.
    for (auto packet = all.rbegin();; ++packet) {
      if (packet == all.rend()) throw std::runtime_error("no state was told");
      if (packet->getByte() != static_cast<uint8_t>(ConstructionResponse::GetState)) continue;
      return Read(*packet);
    }
  }
  static Told Read(PacketReadRequest& packet) {
    {
      // Values in braces are evaluated from left to right, so the three reads happen in the
      // packet's order. As arguments in parentheses they could run in any order.
      Told told{packet.getBool(), packet.getInt(), packet.getInt(), {}, {}};
      std::array<int, ConstructionStage::kFields> fields{};
      for (int& field : fields) field = packet.getInt();
      told.progress = ConstructionStage::FromFields(fields);
      for (int& field : fields) field = packet.getInt();
      told.target = ConstructionStage::FromFields(fields);
      return told;
    }
  }

  GameServer server{{}};
  const ConstructionData& data = ConstructionData::BuiltIn();
};

TEST_F(ConstructionTest, EachJobOfTheSiteAddsItsWorkUpToWhatTheStageNeedsAndTheStagesFollow) {
  ScriptedPlayer ann(server, "ann"), bob(server, "bob");
  ann.GetSession().Account()["resources"] = {1000, 1000, 1000, 1000, 0, 0};
  Construction& project = server.Get<Construction>();

  // The first stage wants wood and stone alone: work there counts for the workers' list, not for the stage.
  Cycle(ann, kSite, kBuilder);
  // The cycle is credited to ann below although the stage has no use for it.
  EXPECT_EQ(project.Progress().BuilderExp, 0);
  EXPECT_EQ(ann.GetSession().Account()["constructionWorked"], data.works[0].expPerCycle);
  Invest(ann, 1000, 1000, 1000, 1000);
  // Stages count from 0, so this is the second, and its needs are at index 1 of the data.
  EXPECT_EQ(project.Stage(), 1);
  // Of the 1000 offered of each, the stage took 40 wood and 60 stones. The rest stays with the
  // player and is not carried into the next stage.
  EXPECT_EQ(ann.GetSession().Account()["resources"], (Json{960, 940, 1000, 1000, 0, 0})) << "only what was needed";
  // Bob has sent nothing to the project, so what he was told went out to him unasked.
  const Told told = LastState(bob);
  EXPECT_EQ(told.stage, 1) << "every player hears of the new stage";
  EXPECT_EQ(told.progress, ConstructionStage{});
  EXPECT_EQ(told.target, data.stages[1]);

  Cycle(ann, kSite, kLoader);
  Cycle(bob, kSite, kDumpTruck);
  // Task 0 is also the builder's number at the building site, so the site alone tells the two
  // apart.
  Cycle(bob, kOtherSite, 0);
  EXPECT_EQ(project.Progress().LoaderExp, data.works[1].expPerCycle);
  EXPECT_EQ(project.Progress().DumpTruckExp, data.works[2].expPerCycle);
  EXPECT_EQ(project.Progress().BuilderExp, 0) << "a lumberyard builds nothing";
  EXPECT_EQ(LastState(ann).progress, project.Progress());

  // Work beyond the need is not kept for the stage.
  for (int i = 0; i < 100; ++i) Cycle(bob, kSite, kDumpTruck);
  // A hundred more cycles leave the progress exactly at the need, and the stage does not advance
  // because its other needs are still open.
  EXPECT_EQ(project.Progress().DumpTruckExp, data.stages[1].DumpTruckExp);
  EXPECT_EQ(server.World()["construction"]["stage"], 1) << "kept with the world";
}

TEST_F(ConstructionTest, TheLastStageFinishesTheProjectWhichThenTakesNothing) {
  ScriptedPlayer ann(server, "ann");
  Construction& project = server.Get<Construction>();
  ann.GetSession().Account()["resources"] = {100000, 100000, 100000, 100000, 0, 0};
  for (int stage = 0; stage < static_cast<int>(data.stages.size()); ++stage) {
    // Does a round of each kind of work until the stage moves on, as stages differ in what they
    // need. The limit of 100 rounds lets a stage that cannot be completed end in a failed
    // assertion below and not in an endless loop.
    for (int i = 0; i < 100 && !project.IsFinished() && project.Stage() == stage; ++i) {
      Cycle(ann, kSite, kBuilder);
      Cycle(ann, kSite, kLoader);
      Cycle(ann, kSite, kDumpTruck);
      Invest(ann, 1000, 1000, 1000, 1000);
    }
  }
  ASSERT_TRUE(project.IsFinished());
  const Told told = LastState(ann);
  EXPECT_TRUE(told.finished);
  // A finished project stays at the index of its last stage and does not go one past it.
  EXPECT_EQ(told.stage, told.stages - 1);
  EXPECT_EQ(told.progress, told.target) << "a finished project reads as complete";

  const Json resources = ann.GetSession().Account()["resources"];
  // The rounds above may have drawn refusals of their own, so the count is compared with what it
  // was just before.
  const int refusals = ann.Received().Count(ServerEvent::getCancelRequest);
  Invest(ann, 10, 10, 10, 10);
  EXPECT_EQ(ann.GetSession().Account()["resources"], resources);
  EXPECT_EQ(ann.Received().Count(ServerEvent::getCancelRequest), refusals + 1);
}

TEST_F(ConstructionTest, ATopListRanksThoseWhoHelpedAndTellsTheAskerHisPlace) {
  ScriptedPlayer ann(server, "ann"), bob(server, "bob"), cid(server, "cid");
  ann.GetSession().Account()["resources"] = {5, 5, 0, 0, 0, 0};
  bob.GetSession().Account()["resources"] = {20, 0, 0, 0, 0, 0};
  cid.GetSession().Account()["resources"] = {0, 0, 0, 0, 0, 0};
  // Ann's 5 wood and 5 stones count together as 10, which puts her behind bob's 20.
  Invest(ann, 5, 5, 0, 0);
  Invest(bob, 20, 0, 0, 0);
  Invest(cid, 10, 0, 0, 0);  // holds nothing
  cid.Send(ServerAction::Construction,
           PacketWriteRequest().addByte(static_cast<uint8_t>(ConstructionAction::InvestorsTop)));

  std::vector<PacketReadRequest> told = cid.Received().All(ServerEvent::GetConstructionEvent);
  // The request is answered by two packets, the list and then the asker's own entry, so the list
  // is the last but one. The assertion also keeps the unsigned subtraction below from wrapping
  // round.
  ASSERT_GE(told.size(), 2u);
  PacketReadRequest top = told[told.size() - 2];
  EXPECT_EQ(top.getByte(), static_cast<uint8_t>(ConstructionResponse::GetTops));
  EXPECT_EQ(top.getInt(), static_cast<int>(ConstructionExpSource::Investments));
  // Two entries, for cid's offer of wood that he does not hold earned him nothing. Each entry is a
  // place, an amount and a name.
  ASSERT_EQ(top.getInt(), 2);
  const std::string bobName = bob.GetSession().Account()["name"], annName = ann.GetSession().Account()["name"];
  EXPECT_EQ(top.getInt(), 1);
  EXPECT_EQ(top.getInt(), 20);
  EXPECT_EQ(top.getString(), bobName);
  EXPECT_EQ(top.getInt(), 2);
  EXPECT_EQ(top.getInt(), 10);
  EXPECT_EQ(top.getString(), annName);

  PacketReadRequest mine = cid.Received().Last(ServerEvent::GetConstructionEvent);
  EXPECT_EQ(mine.getByte(), static_cast<uint8_t>(ConstructionResponse::GetPlayerTopEntry));
  // Passed over to reach the two numbers of cid's own standing, both 0 for a player outside the
  // list.
  mine.getInt();
  EXPECT_EQ(mine.getInt(), 0) << "one who has not helped has no place";
  EXPECT_EQ(mine.getInt(), 0);
}

}  // namespace
}  // namespace Velmora::Server
