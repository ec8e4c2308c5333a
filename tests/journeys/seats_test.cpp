// Sitting on benches, in the town and in the mall, beside another player.

#include "characters/seats/seat.h"
#include "characters/seats/seats_controller.h"
#include "engine/physics/collider.h"
#include "other_players/enemie_script.h"
#include "other_players/enemies.h"
#include "places/interiors/interior.h"
#include "places/interiors/interior_changer.h"
#include "player/player.h"
#include "support/journey.h"
#include "world/world_sites.h"

namespace Velmora {
namespace {

// Facing the first bench south of where a new account starts, whose sitters face west.
constexpr Vec3 kBeforeTheBench{-2101.6f, 175.25f, 6858};
constexpr int kBench = 82;  // the id of its first seat; the second is one more
// Its two seats are 86 and 87, numbered like those of the first bench.
constexpr int kNextBench = 86;
// Only z differs from kBeforeTheBench, by 8, which is far more than the tolerances used when
// positions are compared.
constexpr Vec3 kBeforeTheNextBench{-2101.6f, 175.25f, 6850};
constexpr Vec3 kFarAway{-1500, 175.25f, 6880};

// The first byte of a seats packet, whose meaning depends on the direction. kSitDown is for
// requests, the other two for server events. The values overlap: 1 is kRemoteSitDown in an event,
// but getting up in a request.
enum SeatsSub : uint8_t { kSitDown, kRemoteSitDown, kRemoteGetUp };

SeatsController& Seats(const Journey& game) { return *game.GetPlayer().SeatsController; }
// Looks among the outdoor seats only; those of an interior are kept in its own InteriorSeats and
// may reuse the same ids.
Seat& WorldSeat(const Journey& game, int id) { return *game.GetPlayer()._worldSeats->GetSeatById(id); }

// What the other player has heard of seats, as (sub-operation, player id, seat id or -1).
std::vector<std::array<int, 3>> SeatNews(const ScriptedPlayer& other) {
  std::vector<std::array<int, 3>> news;
  for (PacketReadRequest packet : other.Received().All(ServerEvent::GetSeatsEvent)) {
    const int sub = packet.getByte();
    // The braces matter: an initializer list is evaluated from left to right, so the player id is
    // read before the seat id, as they lie in the packet.
    if (sub == kRemoteSitDown) news.push_back({sub, packet.getInt(), packet.getInt()});
    if (sub == kRemoteGetUp) news.push_back({sub, packet.getInt(), -1});
  }
  return news;
}

// Throws if this client has no record of the other player or no avatar for it, so the test fails
// with a message instead of following a null pointer.
EnemieScript& AvatarOf(Journey& game, const ScriptedPlayer& other) {
  const Enemie* record = game.GetPlayer().enemies->FindPlayer(other.Id());
  if (!record || !record->enemieScript) throw std::runtime_error("The other player is not shown");
  return *record->enemieScript;
}

// Writes the request by hand, sub-operation 0 and the seat id, since a scripted player has no seat
// controller to press a key for.
void SitOn(ScriptedPlayer& other, int seatId) {
  other.Send(ServerAction::Seats, PacketWriteRequest().addByte(0).addInt(seatId));
}

TEST(Seats, SitOnABenchBesideAnotherPlayerAndGetUp) {
  Journey game;
  ScriptedPlayer ann = game.Join("Ann");
  const WorldSites::Seat& annsSeat = WorldSites::Get().seats[kBench + 1];
  // The index in this array is also the seat's id, so 83 gives both where Ann stands and what she
  // asks for.
  double nextReport = 0;
  game.EveryFrame([&] {
    // Limits Ann's reports to one in 0.1 s of the server's time. They go on through the whole test
    // and keep her at her seat.
    if (Server::GameServer::Now() < nextReport) return;
    nextReport = Server::GameServer::Now() + 0.1;
    ann.ReportOnFoot(annsSeat.position, {0, annsSeat.heading, 0});
  });
  game.WalkTo(kBeforeTheBench, 0.3f);
  game.WaitForText(Translate("Seats/Sit"));
  game.Shot("bench_offer");

  // Ann has to sit first: with 83 taken, the player's request can only be for 82.
  SitOn(ann, kBench + 1);
  game.WaitUntil("Ann's seat is taken", [&] { return WorldSeat(game, kBench + 1).IsOccupied(); });
  EXPECT_EQ(AvatarOf(game, ann).SeatPose(), SeatPose::Sit);
  game.RunFor(0.5);
  const Vec3 standing = game.Position();
  game.Press(Key::E);
  game.RunFor(0.5);
  game.Press(Key::E);  // within the cool-down
  // Two presses but one packet, as the second falls in the cool-down. Ann's request does not
  // count, because Sent holds only what this client sent.
  EXPECT_EQ(game.Sent().Count(ServerAction::Seats), 1);
  PacketReadRequest request = game.Sent().Last(ServerAction::Seats);
  EXPECT_EQ(request.getByte(), kSitDown);
  EXPECT_EQ(request.getInt(), kBench) << "the only free seat";
  game.WaitUntil("the player sits", [&] { return Seats(game).IsSitting(); });
  game.RunFor(1);
  EXPECT_LT(Distance(game.Position(), WorldSites::Get().seats[kBench].position), 0.01f);
  // The enumerator is turned into an int because std::array deduces one type for all its elements;
  // the outer parentheses keep the commas from splitting the macro's arguments.
  EXPECT_EQ(SeatNews(ann).back(), (std::array{int{kRemoteSitDown}, game.GetSession().id, kBench}));
  game.WaitForText(Translate("Seats/GetUp"));
  game.Shot("bench_sitting");

  game.Hold(Key::W, 1);
  EXPECT_LT(Distance(game.Position(), WorldSites::Get().seats[kBench].position), 0.01f) << "pinned to the seat";
  game.Press(Key::E);
  game.RunFor(0.5);
  EXPECT_FALSE(Seats(game).IsSitting());
  EXPECT_FALSE(WorldSeat(game, kBench).IsOccupied());
  EXPECT_LT(Distance(game.Position(), standing), 0.05f) << "back where the player sat down";
  EXPECT_EQ(SeatNews(ann).back(), (std::array{int{kRemoteGetUp}, game.GetSession().id, -1}));

  // Getting up is sub-operation 1 and names no seat.
  ann.Send(ServerAction::Seats, PacketWriteRequest().addByte(1));
  game.WaitUntil("Ann's seat is free", [&] { return !WorldSeat(game, kBench + 1).IsOccupied(); });
  EXPECT_EQ(AvatarOf(game, ann).SeatPose(), SeatPose::None) << "she stands";
  game.Hold(Key::A, 0.6);
  EXPECT_GT(Distance(game.Position(), standing), 0.5f) << "walks again";

  // A seat of an interior that this player is not in has the same id as one outdoors, and must not take it.
  ann.GetSession().avatar.interiorId = 1;
  SitOn(ann, kBench);
  // Nothing is expected to change, so there is no condition to wait for; a fixed second gives the
  // news time to arrive.
  game.RunFor(1);
  EXPECT_FALSE(WorldSeat(game, kBench).IsOccupied());
  EXPECT_EQ(AvatarOf(game, ann).SeatPose(), SeatPose::None);
}

// The server refuses by not answering; getting up from such a seat must not move the player to where it last sat.
TEST(Seats, ARefusedSeatRestoresNoStalePosition) {
  Journey game;
  game.WalkTo(kBeforeTheBench, 0.3f);
  // This first sitting leaves a position that could be restored by mistake later; without it the
  // test would prove nothing.
  game.Press(Key::E);
  game.WaitUntil("the player sits", [&] { return Seats(game).IsSitting(); });
  // Lets the cool-down pass, or the press that gets the player up would be ignored.
  game.RunFor(1.1);
  game.Press(Key::E);
  game.RunFor(0.5);

  // Two players far away take both seats of the next bench, so this client never hears of it.
  ScriptedPlayer ann = game.Join("Ann");
  ScriptedPlayer bob = game.Join("Bob");
  ann.ReportOnFoot(kFarAway, {});
  bob.ReportOnFoot(kFarAway, {});
  // Both seats must be taken, since a free one would be granted.
  SitOn(ann, kNextBench);
  SitOn(bob, kNextBench + 1);
  game.WalkTo(kBeforeTheNextBench, 0.3f);
  game.RunFor(0.5);
  const Vec3 standing = game.Position();
  game.Press(Key::E);
  game.RunFor(1.5);
  // The last request before this was a get-up, 1, so reading 0 shows that the client did ask for
  // the seat and got no answer.
  EXPECT_EQ(game.Sent().Last(ServerAction::Seats).getByte(), kSitDown);
  EXPECT_FALSE(Seats(game).IsSitting()) << "never granted";
  game.Press(Key::E);
  game.RunFor(0.5);
  EXPECT_EQ(game.Sent().Last(ServerAction::Seats).getByte(), 1) << "the get-up goes out";
  EXPECT_FALSE(Seats(game).currentSeat);
  EXPECT_LT(Distance(game.Position(), standing), 0.1f) << "not back at the first bench";
  EXPECT_FALSE(WorldSeat(game, kNextBench).IsOccupied()) << "this client never thought it taken";
}

TEST(Seats, ABenchInTheMall) {
  Journey game({.account = R"({"position": [-2030, 175.25, 6860], "yaw": 180})"});
  game.WalkTo({-2030, 175.25f, 6853.6f});
  game.Tap("Interior/Enter");
  InteriorChanger& changer = *game.GetPlayer()._interiorChanger;
  game.WaitUntil("the player is inside", [&] { return changer.IsInInterior(); });
  game.RunFor(1.5);
  InteriorSeats& mall = *changer.GetInterior()->Seats;
  // Compares addresses: once inside, the player must use the mall's own seats, not the outdoor
  // ones.
  ASSERT_EQ(&game.GetPlayer().CurrentSeats(), &mall);
  ASSERT_FALSE(mall.seatGroups.empty());
  Object& bench = *mall.seatGroups.front()->GetObject().Parent();
  // A point one unit in front of the bench, in the bench's own axes. ToWorld then turns it into
  // the coordinates that WalkTo takes.
  const Vec3 front = bench.PointToWorld({0, 0, 1.0f});
  game.WalkTo(game.GetPlayer().ToWorld(front), 0.3f);
  game.Press(Key::E);
  game.WaitUntil("the player sits", [&] { return Seats(game).IsSitting(); });
  game.RunFor(1);
  game.Shot("mall_bench");
  // The bench's colliders are off while the player sits in it and must all come back after getting
  // up.
  for (const Ref<Collider>& collider : mall.seatGroups.front()->colliders) EXPECT_FALSE(collider->IsEnabled());
  game.Press(Key::E);
  game.RunFor(0.5);
  EXPECT_FALSE(Seats(game).IsSitting());
  for (const Ref<Collider>& collider : mall.seatGroups.front()->colliders) EXPECT_TRUE(collider->IsEnabled());
}

}  // namespace
}  // namespace Velmora
