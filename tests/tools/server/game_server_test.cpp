/*
 * Drives GameServer instances through scripted clients and raw bytes, then judges them by their
 * sessions, by the packets the clients received and by what is read back from disk. The
 * persistence tests run two servers in turn on one state file, so the second knows just what the
 * first left there. Where a client quits or sends a malformed packet, the test calls Tick before
 * it looks at the outcome. The last test needs no game server: it calls the WebSite handler
 * directly with request paths.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "engine/services/files.h"
#include "server/modules/balances.h"
#include "server/modules/cars.h"
#include "server/web_site.h"
#include "support/hex.h"
#include "support/scene_test.h"
#include "support/scripted_player.h"

namespace Velmora::Server {
namespace {

namespace fs = std::filesystem;

// The folder name is random, so test processes that share the temp directory do not meet. It goes
// with all its contents after each test, passed or failed.
class ServerTest : public SceneTest {
 public:
  ServerTest() { fs::create_directories(folder); }
  ~ServerTest() override { fs::remove_all(folder); }

  const fs::path folder = fs::path(testing::TempDir()) / Random::UniqueId();
  GameServer server{{}};
};

TEST_F(ServerTest, AccountsAreKeptByDeviceIdAndGainTheKeysTheyLack) {
  const GameServer::Options options{.stateFile = folder / "state.json"};
  {
    // The inner scope destroys this server before the second one opens the same file.
    GameServer first(options);
    Session& ann = ScriptedPlayer(first, "ann").GetSession();
    ann.Account()["money"] = 50;
    // A refused spend must leave the balance whole: 50 stays 50 after asking for 51, and 20 then
    // leaves the 30 that the second server has to read.
    EXPECT_FALSE(Balances::Spend(ann, PriceType::Moneys, 51));
    EXPECT_TRUE(Balances::Spend(ann, PriceType::Moneys, 20));
    // Saves an account without this key, so that the reload has to fill it in with a positive
    // amount.
    ann.Account().erase("diamonds");
    // This client must leave nothing in the saved accounts: the reloaded server counts ann's
    // alone.
    LocalClient(first, "bot");
  }
  GameServer second(options);
  EXPECT_EQ(second.Accounts().size(), 1u);
  const Session& ann = ScriptedPlayer(second, "ann").GetSession();
  EXPECT_EQ(Balances::Amount(ann, PriceType::Moneys), 30);
  EXPECT_GT(Balances::Amount(ann, PriceType::Diamonds), 0);
  // A device first seen after the reload must not be given the id already stored for ann.
  EXPECT_NE(ScriptedPlayer(second, "bob").GetSession().Account()["id"], ann.Account()["id"]);
}

TEST_F(ServerTest, AFileThatIsNotAStateFileIsLeftAlone) {
  std::ofstream(folder / "notes") << "notes";
  // The constructor has to throw before it writes; the next line reads the file back to prove
  // that.
  EXPECT_THROW(GameServer({.stateFile = folder / "notes"}), std::runtime_error);
  EXPECT_EQ(ReadFile(folder / "notes"), "notes");
}

TEST_F(ServerTest, AMalformedPacketDropsOnlyItsSender) {
  ScriptedPlayer shortBody(server, "a"), badFrame(server, "b"), unknownAction(server, "c");
  // The action is sent with no body, so the server runs out of data while reading the transform.
  shortBody.Send(ServerAction::SendPlayerTransform);
  server.ReceiveBytes(badFrame.Id(), Hex("00 01"));
  server.ReceiveBytes(unknownAction.Id(), Hex("00 03 F0"));
  server.Tick();
  // The || makes this fail if either of the two is still connected.
  EXPECT_FALSE(server.Find(shortBody.Id()) || server.Find(badFrame.Id()));
  EXPECT_TRUE(server.Find(unknownAction.Id()));
}

TEST_F(ServerTest, SamplesReachOnlyOthersWithinSight) {
  ScriptedPlayer walker(server, "a"), near(server, "b"), far(server, "c");
  // The other two report first, so that they already stand 140 and 300 from the origin when the
  // walker's sample arrives there.
  near.ReportOnFoot({140, 0, 0}, {});
  far.ReportOnFoot({300, 0, 0}, {});
  walker.ReportOnFoot({}, {});
  EXPECT_EQ(near.Received().Last(ServerEvent::getPlayers).getInt(), walker.Id());
  // Counts cannot be negative, so a sum of 0 means that neither got a sample; the walker is not
  // sent its own.
  EXPECT_EQ(far.Received().Count(ServerEvent::getPlayers) + walker.Received().Count(ServerEvent::getPlayers), 0);
}

TEST_F(ServerTest, ThoseInSightAreToldWhenAPlayerOnFootLeaves) {
  ScriptedPlayer leaver(server, "a"), near(server, "b"), far(server, "c");
  near.ReportOnFoot({10, 0, 0}, {});
  far.ReportOnFoot({300, 0, 0}, {});
  leaver.ReportOnFoot({}, {});
  // Quit alone is not enough for the checks below; the Tick after it lets the server deal with the
  // departure.
  leaver.Quit();
  server.Tick();
  EXPECT_EQ(near.Received().Last(ServerEvent::getEnterExitCarEnemy).getInt(), leaver.Id());
  EXPECT_EQ(far.Received().Count(ServerEvent::getEnterExitCarEnemy), 0);
}

TEST_F(ServerTest, ThoseWhoStartTogetherStandApartAndFindTheirCarsApartAtTheKerb) {
  // Set before the first player connects, as the car is looked up right after each one joins.
  server.Get<Cars>().parksFirstCar = true;
  std::vector<Vec3> parked, standing;
  for (const char* device : {"a", "b", "c"}) {
    const ScriptedPlayer player(server, device);
    const Car* car = server.Get<Cars>().CarOf(player.GetSession());
    ASSERT_TRUE(car) << device;
    // Compares with the earlier cars alone, so the three turns make 0, 1 and 2 comparisons and
    // cover each pair once. Positions are copied out because the player object lives for one turn
    // of the loop.
    for (const Vec3& other : parked) EXPECT_GT(Distance(car->position, other), 5) << device;
    parked.push_back(car->position);
    for (const Vec3& other : standing) EXPECT_GT(Distance(player.GetSession().avatar.position, other), 0.9f) << device;
    standing.push_back(player.GetSession().avatar.position);
  }
}

TEST_F(ServerTest, APassengerNeedsOpenDoorsAndIsFreedWhenTheOwnerLeaves) {
  ScriptedPlayer owner(server, "a"), guest(server, "b");
  owner.SpawnCar(0, owner.GetSession().avatar.position, {});
  const int carId = server.Get<Cars>().CarOf(owner.GetSession())->id;
  // Sets the owner's doors, lets the guest try to enter and returns the car the guest then sits
  // in, or kNone. The flag on the wire means closed, so true has to keep the guest out.
  const auto board = [&](bool areDoorsClosed) {
    owner.Send(ServerAction::OpenOrCloseCarDoors, PacketWriteRequest().addBool(areDoorsClosed));
    guest.Send(ServerAction::EnterEnemyCar, PacketWriteRequest().addInt(carId));
    return guest.GetSession().avatar.carId;
  };
  guest.Send(ServerAction::EnterEnemyCar, PacketWriteRequest().addInt(carId));
  EXPECT_EQ(guest.GetSession().avatar.carId, kNone) << "a new car's doors are locked";
  EXPECT_EQ(board(true), kNone);
  EXPECT_EQ(board(false), carId);

  owner.Quit();
  server.Tick();
  EXPECT_EQ(guest.Received().Last(ServerEvent::getCarRemove).getInt(), carId);
  // The guest must not stay bound to a car that no longer exists, so the seat is cleared on the
  // server besides the message to the client.
  EXPECT_EQ(guest.GetSession().avatar.carId, kNone);
}

TEST_F(ServerTest, OneWhoLeavesInACarComesBackWhereTheCarWas) {
  const GameServer::Options options{.stateFile = folder / "state.json"};
  const Vec3 farAway(-1500, 176, 7400);
  {
    GameServer first(options);
    ScriptedPlayer driver(first, "ann");
    driver.SpawnCar(0, driver.GetSession().avatar.position, {});
    driver.EnterOwnCar();
    // Without a seat in the car the report below would prove nothing, so the test stops here if
    // entering failed.
    ASSERT_NE(driver.GetSession().avatar.carId, kNone);
    // The far position is told through the car alone, never on foot, so finding ann there after
    // the restart shows that the car's place was saved for her.
    driver.ReportCar(farAway, {});
    driver.Quit();
    first.Tick();
  }
  GameServer second(options);
  EXPECT_LT(Distance(ScriptedPlayer(second, "ann").GetSession().avatar.position, farAway), 1);
}

TEST_F(ServerTest, NoPathLeadsOutOfTheContentFolder) {
  fs::create_directories(folder / "content/files");
  std::ofstream(folder / "content/files/a b.txt") << "public";
  std::ofstream(folder / "secret") << "secret";
  // The link itself lies inside the content folder and just its target is outside, so a check of
  // the path's text would not catch it.
  fs::create_symlink(folder / "secret", folder / "content/link");
  const WebSite site{folder / "content"};

  // The good case comes first: it shows that %20 is decoded and the query cut off, so the 404s
  // below do not come from a folder that serves nothing.
  EXPECT_EQ(site({"GET", "/content/files/a%20b.txt?session=1"}).body, "public");
  // Covers a plain parent step, escaped dots and slash in both letter cases, the link, a
  // directory, an escaped NUL after a valid name, an escape cut short and an absolute path. The
  // last matters because joining a filesystem path with an absolute one discards the left side.
  for (const std::string& path :
       {std::string("../secret"), std::string("files/%2e%2e/%2E%2E%2Fsecret"), std::string("link"),
        std::string("files"), std::string("files/a%20b.txt%00"), std::string("%"), (folder / "secret").string()}) {
    EXPECT_EQ(site({"GET", "/content/" + path}).status, 404) << path;
  }
}

}  // namespace
}  // namespace Velmora::Server
