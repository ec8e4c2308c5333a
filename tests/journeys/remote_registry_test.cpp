// How the client takes what the server says of other players and cars, message by message, including the bad ones.

#include "characters/rig/hand_cargo_changer.h"
#include "characters/rig/hand_item_changer.h"
#include "characters/rig/hat_changer.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "other_players/enemie_canvas_script.h"
#include "other_players/enemie_script.h"
#include "other_players/enemies.h"
#include "player/player.h"
#include "protocol/network.h"
#include "protocol/wire/alt_server.h"
#include "server/login_answer.h"
#include "server/modules/presence.h"
#include "support/journey.h"
#include "vehicles/enemy_car.h"
#include "vehicles/features/cabriolet.h"

#include <set>

namespace Velmora {
namespace {

constexpr Vec3 kEast(0, 90, 0);
const Vec3 kNearby = Server::Presence::kStartPosition + Vec3(6, 0, -3);

Enemies& Registry(Journey& game) { return *game.GetPlayer().enemies; }

// The fields in the order of getPlayers: id, position, rotation, time, then the two flags.
// Position is in world space and time is the server's.
PacketWriteRequest PlayerSample(int id, Vec3 world, double time, bool gesture = false, bool afk = false) {
  return PacketWriteRequest().addInt(id).addVec3(world).addVec3(kEast).addDouble(time).addBool(gesture).addBool(afk);
}

// As for a player, but with the time right after the id, then a flag for the trailer (none here)
// and a byte of toggles.
PacketWriteRequest CarSample(int id, Vec3 world, double time) {
  return PacketWriteRequest().addInt(id).addDouble(time).addVec3(world).addVec3(kEast).addBool(false).addByte(0);
}

struct Seat {
  // -1 marks an empty seat, so a default Seat, written {} in the tests, is one that nobody sits
  // in.
  int playerId = -1;
  std::string name;
  int skin = 0;
};

struct Car {
  int carId;
  int model;
  // Written as given and not taken from seats, so the two must agree or a reader would run into
  // the next car's bytes.
  int seatCount;
  std::vector<Seat> seats;
};

void AddCar(PacketWriteRequest& packet, const Car& car) {
  const auto& [carId, model, seatCount, seats] = car;
  packet.addInt(carId).addShort(static_cast<int16_t>(model)).addInt(1).addBool(false);
  packet.addInt(-1).addInt(-1).addFloat(0).addShort(static_cast<int16_t>(seatCount));
  Server::WriteTuning(packet, {});
  for (const Seat& seat : seats) {
    packet.addInt(seat.playerId);
    // An empty seat is its id alone. Four seats with one person make one long entry and three bare
    // -1s; anything more would shift all that follows.
    if (seat.playerId == -1) continue;
    packet.addInt(seat.skin).addInt(-1).addString(seat.name).addString("");
    for (int top = 0; top < 3; ++top) packet.addInt(-1);
  }
}

PacketWriteRequest CarsDescription(const std::vector<Car>& cars) {
  PacketWriteRequest packet;
  packet.addShort(static_cast<int16_t>(cars.size()));
  for (const Car& car : cars) AddCar(packet, car);
  return packet;
}

PacketWriteRequest CarDescription(int carId, int model, int seatCount, const std::vector<Seat>& seats) {
  return CarsDescription({{carId, model, seatCount, seats}});
}

// A second player who stands near and reports every frame until the test is over.
struct Standing {
  Standing(Journey& game, const std::string& name, const std::string& account = "{}", bool gesture = false,
           bool away = false)
      : player(game.Join(name, account)) {
    // The callback captures this, so a Standing must stay where it was made; isReporting silences
    // it without taking the callback away.
    game.EveryFrame([this, gesture, away] {
      if (isReporting) player.ReportOnFoot(kNearby, kEast, gesture, away);
    });
  }

  ScriptedPlayer player;
  bool isReporting = true;
};

// Returns the registry's own record, so later changes show through the reference.
const Enemie& WaitShown(Journey& game, int id) {
  game.WaitUntil("the other player", [&] {
    const Enemie* record = Registry(game).FindPlayer(id);
    return record && record->isInit && record->isInitPosition;
  });
  return *Registry(game).FindPlayer(id);
}

TEST(RemoteRegistry, NewIdsAreDescribedOnceInOneRequestInTheOrderTheyCame) {
  Journey game;
  // Drops what the client sent while the journey started, so that the count below is of this
  // test's requests alone.
  game.Sent().Clear();
  const double now = Registry(game).GetCurrentServerTime();
  // Four samples of three ids: the repeated 901 must neither be asked for twice nor change the
  // order.
  for (const int id : {901, 902, 901, 903}) game.Push(ServerEvent::getPlayers, PlayerSample(id, kNearby, now));
  // Long enough for the ids to be gathered into one request.
  game.RunFor(1.1);
  ASSERT_EQ(game.Sent().Count(ServerAction::RequestEnemiesInfo), 1);
  PacketReadRequest request = game.Sent().Last(ServerAction::RequestEnemiesInfo);
  EXPECT_EQ(request.getShort(), 3);
  for (const int id : {901, 902, 903}) EXPECT_EQ(request.getInt(), id);

  // None of them is described: each is forgotten 15 s after it was first seen.
  game.RunFor(12.5);
  EXPECT_TRUE(Registry(game).FindPlayer(902));
  game.RunFor(2);
  EXPECT_FALSE(Registry(game).FindPlayer(902));
}

// Each request of these ids fits in one write of the transport, and between them they ask for every id once.
std::set<int> RequestedOnce(Journey& game, ServerAction action) {
  std::set<int> ids;
  for (PacketReadRequest request : game.Sent().All(action)) {
    EXPECT_LE(request.size(), static_cast<int>(AltServer::READ_WRITE_SIZE));
    const int count = request.getShort();
    EXPECT_GT(count, 0);
    // insert says whether the id was new, and the set spans all the requests, so a repeat is
    // caught within one request and between two.
    for (int i = 0; i < count; ++i) EXPECT_TRUE(ids.insert(request.getInt()).second) << "asked for twice";
    // Nothing may follow the ids that the leading count announces.
    EXPECT_TRUE(request.isEnd());
  }
  return ids;
}

// Ids past 32,767 too. Far ones come first, then near ones, each once, and nobody answers: the registry keeps the
// nearest up to its bound, and asks for each of them.
TEST(RemoteRegistry, AFloodOfPlayersAndCarsIsBoundedToTheNearestAndAskedForInRequestsThatFit) {
  struct Flood {
    int first, farCount, nearCount;
    // The registry's bound for this kind, which the number kept must reach exactly.
    size_t most;
    ServerAction request;
  };
  // Players take ids 40,000 to 46,999 and cars 60,000 to 62,999; as they do not overlap, one map
  // of distances serves both.
  const Flood players{40'000, 6000, 1000, Enemies::kMostPlayers, ServerAction::RequestEnemiesInfo};
  const Flood cars{60'000, 2500, 500, Enemies::kMostCars, ServerAction::RequestEnemyCarsInfo};
  Journey game;
  Enemies& registry = Registry(game);
  const Vec3 centre = game.Position();
  Server::Session& session = game.GetSession();
  game.Sent().Clear();
  std::map<int, float> distances;  // metres from the local player, by id
  const double now = registry.GetCurrentServerTime();
  for (const Flood* flood : {&players, &cars}) {
    const int total = flood->farCount + flood->nearCount;
    for (int i = 0; i < total; ++i) {
      const bool isNear = i >= flood->farCount;
      // Near ones lie from 3 m to just under 30 m, far ones from 40 m to just under 140 m, so any
      // near one is closer than any far one. Player 6500 is near number 500 of 1000: 3 + 27 * 0.5
      // = 16.5 m.
      const float radius = isNear ? 3 + 27.0f * static_cast<float>(i - flood->farCount) / flood->nearCount
                                  : 40 + 100.0f * static_cast<float>(i) / flood->farCount;
      // A large turn from one id to the next spreads them all round the player, so direction does
      // not go with distance.
      const float angle = static_cast<float>(i) * 2.4f;
      const Vec3 world = centre + Vec3(std::cos(angle), 0, std::sin(angle)) * radius;
      const int id = flood->first + i;
      distances[id] = Distance(world, centre);
      if (flood == &players) session.Send(ServerEvent::getPlayers, PlayerSample(id, world, now));
      if (flood == &cars) session.Send(ServerEvent::getCars, CarSample(id, world, now));
    }
  }
  game.RunFor(2.5);

  for (const Flood* flood : {&players, &cars}) {
    const std::map<int, Enemie>& kept = flood == &players ? registry.enemies : registry.cars;
    EXPECT_EQ(kept.size(), flood->most);
    float farthestKept = 0, nearestDropped = kInfinity;
    for (int id = flood->first; id < flood->first + flood->farCount + flood->nearCount; ++id) {
      // Picks which of the two extremes this id can move: the largest distance among the kept, or
      // the smallest among the dropped.
      float& bound = kept.contains(id) ? farthestKept : nearestDropped;
      bound = kept.contains(id) ? std::max(bound, distances[id]) : std::min(bound, distances[id]);
    }
    EXPECT_LE(farthestKept, nearestDropped) << "the nearest are kept";
    for (int id = flood->first + flood->farCount; id < flood->first + flood->farCount + flood->nearCount; ++id) {
      EXPECT_TRUE(kept.contains(id));
    }
    // Ids that were asked for and later pushed out by nearer ones may be in here too, so the check
    // runs one way: each kept id must have been requested.
    const std::set<int> requested = RequestedOnce(game, flood->request);
    for (const auto& [id, record] : kept) EXPECT_TRUE(requested.contains(id)) << id << " was not asked for";
  }
}

// One player, behind a count of 1, with no clan and -1 in the fields that may stay unset.
PacketWriteRequest PlayerDescription(int id, const std::string& name) {
  PacketWriteRequest packet;
  packet.addShort(1).addInt(id).addString(name).addString("").addInt(0);
  return packet.addInt(-1).addInt(-1).addInt(-1).addInt(-1).addInt(-1).addInt(0).addBool(false);
}

// Samples stamped ahead of the server's clock are kept only up to a bound; of those that come later than the moment
// shown, only the last two are kept.
TEST(RemoteRegistry, ASampleListStaysShortWhenSamplesComeTooEarlyOrTooLate) {
  constexpr int kEarly = 950, kLate = 951;
  Journey game;
  Enemies& registry = Registry(game);
  const auto now = [&] { return registry.GetCurrentServerTime(); };
  for (const int id : {kEarly, kLate}) {
    // The sample comes first, for it makes the record that the description then fills in. Push
    // takes effect at once: isInit is checked without a frame between.
    game.Push(ServerEvent::getPlayers, PlayerSample(id, kNearby, now()));
    game.Push(ServerEvent::getPlayersInit, PlayerDescription(id, "Flood"));
    ASSERT_TRUE(registry.FindPlayer(id)->isInit);
  }
  const auto samples = [&](int id) { return registry.FindPlayer(id)->positions.size(); };

  Server::Session& session = game.GetSession();
  // Forty frames of timely samples get this player placed before the late ones begin.
  for (int frame = 0; frame < 40; ++frame) {
    session.Send(ServerEvent::getPlayers, PlayerSample(kLate, kNearby, now()));
    game.RunFrames();
  }
  ASSERT_TRUE(registry.FindPlayer(kLate)->isInitPosition);
  // These lie from 60 s to 259 s ahead, so the moment shown does not reach them during the test
  // and none can be dropped as past. Only the bound keeps the list short.
  for (int i = 0; i < 200; ++i) session.Send(ServerEvent::getPlayers, PlayerSample(kEarly, kNearby, now() + 60 + i));
  // Late ones: a second behind the moment shown, three a frame.
  for (int frame = 0; frame < 60; ++frame) {
    // What is shown is kInterpolationDelay behind now; one second more puts these samples before
    // it, 180 of them in all.
    const double late = now() - Enemies::kInterpolationDelay - 1;
    for (int i = 0; i < 3; ++i) session.Send(ServerEvent::getPlayers, PlayerSample(kLate, kNearby, late + 0.01 * i));
    game.RunFrames();
  }
  // Exactly the bound, for 200 were sent and none has had its turn.
  EXPECT_EQ(samples(kEarly), Enemies::kMostSamples);
  EXPECT_LE(samples(kLate), 2u);
  EXPECT_TRUE(registry.FindPlayer(kLate)->isInit) << "still shown, for its samples still come";
}

TEST(RemoteRegistry, ASampleThatIsNotFiniteIsDropped) {
  Journey game;
  const double now = Registry(game).GetCurrentServerTime();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // One bad value in each message, each in another place: a player's position, a player's time, a
  // car's height.
  game.Push(ServerEvent::getPlayers, PlayerSample(901, {nan, 175, 6870}, now));
  game.Push(ServerEvent::getPlayers, PlayerSample(902, kNearby, std::numeric_limits<double>::infinity()));
  game.Push(ServerEvent::getCars, CarSample(903, {-2100, kInfinity, 6870}, now));
  // Not even a record is made, so a bad sample cannot lead to a request for a description.
  EXPECT_FALSE(Registry(game).FindPlayer(901));
  EXPECT_FALSE(Registry(game).FindPlayer(902));
  EXPECT_FALSE(Registry(game).FindCar(903));
}

TEST(RemoteRegistry, APlayerWhoGesturesWhenFirstDescribedIsStillPlaced) {
  Journey game;
  Standing other(game, "Mira", "{}", true);
  const Enemie& record = WaitShown(game, other.player.Id());
  // The gesture flag is set from the very first report; the avatar must still be put where the
  // reports say.
  EXPECT_LT(Distance(game.GetPlayer().ToWorld(record.transform->Position()), kNearby), 0.01f);
  EXPECT_TRUE(record.IsGesturesState);
}

TEST(RemoteRegistry, OthersKeepTheirPlaceWhenTheOriginMovesAndGoBeyond150Metres) {
  Journey game;
  Standing other(game, "Ines");
  const Enemie& record = WaitShown(game, other.player.Id());
  Player& player = game.GetPlayer();
  // Moves the player 5 m and has the offset between local and world space worked out anew. The
  // other's local position must shift with it for the world position to stay.
  player.transform_PlayerController->Translate({5, 0, 0});
  player.UpdateWorldPositionDifference();
  game.RunFrames();
  EXPECT_LT(Distance(player.ToWorld(record.transform->Position()), kNearby), 0.01f);

  // Farther than the server relays, so told by hand.
  const Vec3 far = kNearby + Vec3(0, 0, 160);
  for (int i = 0; i < 10; ++i) {
    // The player's own reports from nearby must stop, or they would mix with the far samples.
    other.isReporting = false;
    game.Push(ServerEvent::getPlayers, PlayerSample(other.player.Id(), far, Registry(game).GetCurrentServerTime()));
  }
  // No frame ran in between: the samples themselves take the player out of view.
  EXPECT_FALSE(record.isInit);
}

TEST(RemoteRegistry, AnUnknownSkinShowsTheFirstAndAPooledAvatarForgetsItsLastPlayer) {
  Journey game;
  auto away = std::make_unique<Standing>(game, "Anton", R"({"skins": [99]})", false, true);
  const Enemie& first = WaitShown(game, away->player.Id());
  // The record keeps the number it was told, even though the avatar shown for it is that of the
  // first skin.
  EXPECT_EQ(first.model, 99);
  // A reference of its own, to follow the avatar after its player has left.
  Ref<EnemieScript> avatar = first.enemieScript;
  game.RunFor(1);
  EXPECT_TRUE(avatar->IsAFK());
  avatar->IsOutside = false;  // as if it sat inside

  // The reports must end before the player quits, for the frame callback goes on running.
  away->isReporting = false;
  away->player.Quit();
  game.WaitUntil("the first to go", [&] { return !avatar->GetObject().IsActive(); });
  Standing next(game, "Jules", R"({"skins": [0]})");
  const Enemie& second = WaitShown(game, next.player.Id());
  // The checks that follow mean something only if this is the used avatar and not a fresh one.
  ASSERT_EQ(second.enemieScript, avatar) << "the same avatar, back from the pool of the first skin";
  const Object& plate = avatar->enemieCanvasScript->GetObject();
  const Object& camera = game.GetPlayer().cameraActive();
  // A cosine above 0.99 means the two directions are within about 8 degrees.
  EXPECT_GT(glm::dot(plate.Rotation() * kForward, camera.Rotation() * kForward), 0.99f) << "the plate faces the camera";
  EXPECT_FALSE(avatar->IsAFK());
  EXPECT_TRUE(avatar->IsOutside);
  game.RunFor(1);
  // Checked after a second, like the first player's being away, so a phone left over from that
  // state would show.
  EXPECT_NE(avatar->HandItemChanger().Item(), HandItem::Phone);
}

TEST(RemoteRegistry, CarsOfUnknownModelsOrTooManySeatsAreSkippedAndANewOccupantGetsANewPlate) {
  Journey game;
  constexpr int kCar = 555, kSaloon = 1;
  const Vec3 road = Server::Presence::kStartPosition + Vec3(8, 0, 7);
  const double now = Registry(game).GetCurrentServerTime();
  // The samples make the record that the descriptions below refer to.
  game.Push(ServerEvent::getCars, CarSample(kCar, road, now));
  game.Push(ServerEvent::getCars, CarSample(kCar, road, now + 0.1));

  game.Push(ServerEvent::getCarsInit, CarDescription(kCar, 999, 1, {{}}));
  game.ExpectError("unknown model 999");
  game.Push(ServerEvent::getCarsInit, CarDescription(kCar, kSaloon, 40, std::vector<Seat>(40)));
  game.ExpectError("with 40 seats");
  // The record made by the samples is still there, only not described: a refused description
  // leaves it as it was.
  EXPECT_FALSE(Registry(game).FindCar(kCar)->isInit);

  // The occupied seat of the car that is skipped is read, so that the next car of the message is read right.
  game.Push(ServerEvent::getCarsInit, CarsDescription({{kCar, 999, 2, {{900, "Skipped", 0}, {}}},
                                                       {kCar, kSaloon, 4, {{901, "<b>A", 0}, {}, {}, {}}}}));
  game.ExpectError("unknown model 999");
  // Held through the descriptions that follow, which change this same car instead of making a new
  // one.
  const EnemyCar& view = *Registry(game).FindCar(kCar)->enemyCar;
  const Ref<EnemieCanvasScript> plate = view.playersPlacesTemp.at(0);
  ASSERT_TRUE(plate);
  EXPECT_EQ(plate->userId, 901);
  EXPECT_EQ(plate->textMesh->PlainText(), "<b>A");
  EXPECT_TRUE(view.isDriverPlace);
  // One of the four seats is taken.
  EXPECT_FALSE(Registry(game).FindCar(kCar)->isFullCar);

  // The same seat of the same car with another person in it: id, skin and name must all be the new
  // one's.
  game.Push(ServerEvent::getCarsInit, CarDescription(kCar, kSaloon, 4, {{902, "B", 3}, {}, {}, {}}));
  const Ref<EnemieCanvasScript> taken = view.playersPlacesTemp.at(0);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->userId, 902);
  EXPECT_EQ(taken->skin, 3);
  EXPECT_EQ(taken->textMesh->PlainText(), "B");

  // With all seats empty, both the plate and the mark of a driver have to go.
  game.Push(ServerEvent::getCarsInit, CarDescription(kCar, kSaloon, 4, {{}, {}, {}, {}}));
  EXPECT_FALSE(view.playersPlacesTemp.at(0));
  EXPECT_FALSE(view.isDriverPlace);
}

TEST(RemoteRegistry, ABubbleShowsTheMessageAsTypedAndClosesAfterTenSeconds) {
  Journey game;
  Standing other(game, "Nadia", R"({"clan": "Harbour Crew", "clanTag": "HRB"})");
  const Enemie& record = WaitShown(game, other.player.Id());
  const EnemieCanvasScript& plate = *record.enemieScript->enemieCanvasScript;
  // Handed straight to the registry, with no message from the server; the text holds markup so
  // that the bubble is tested for showing it plain.
  Registry(game).ShowChatMessage(other.player.Id(), "<color=red>x");
  game.RunFrames();
  game.Shot("remote_player_bubble");
  EXPECT_TRUE(plate.IsChatShown());
  EXPECT_EQ(plate.textMeshChat->PlainText(), "<color=red>x");

  PacketWriteRequest noClan;
  // An empty clan takes the clan's line off the plate and leaves the bubble open.
  game.Push(ServerEvent::ChangeClanEnemy, noClan.addInt(other.player.Id()).addString(""));
  EXPECT_FALSE(game.Sees("Harbour Crew"));
  // 9.5 s and then 0.6 s lie on either side of the ten seconds, which run from the message.
  game.RunFor(9.5);
  EXPECT_TRUE(plate.IsChatShown());
  game.RunFor(0.6);
  EXPECT_FALSE(plate.IsChatShown());
}

TEST(RemoteRegistry, EventsChangeADescribedPlayerAndBadgesTakeTheColoursOfTheirPlaces) {
  Journey game;
  Standing other(game, "Lena", R"({"hat": 3})");
  Enemie& record = const_cast<Enemie&>(WaitShown(game, other.player.Id()));
  const Ref<EnemieScript> avatar = record.enemieScript;
  EXPECT_EQ(avatar->HatChanger().CurrentHatType(), HatType::Cowboy);

  // Hats travel as numbers: the account's 3 was the cowboy hat, and this 8 is the top hat.
  game.Push(ServerEvent::GetRemotePlayerHat, PacketWriteRequest().addInt(record.id).addInt(8));
  EXPECT_EQ(avatar->HatChanger().CurrentHatType(), HatType::TopHat);
  game.Push(ServerEvent::GetRemotePlayerHandCargo, PacketWriteRequest().addInt(record.id).addInt(0).addInt(2));
  EXPECT_TRUE(avatar->HandCargoChanger().IsCarrying());
  // Someone who is not shown: what would follow the id is not read, so the message may end there.
  game.Push(ServerEvent::GetRemotePlayerHat, PacketWriteRequest().addInt(999));

  EnemieCanvasScript& plate = *avatar->enemieCanvasScript;
  // Place 1 takes the first colour and place 7 the third, while -1 means no place and hides the
  // badge.
  plate.SetTops({1, 7, -1}, {Network::top_color_1, Network::top_color_2, Network::top_color_3});
  EXPECT_EQ(Color32::From(plate.tops[0]->GetColor()), Network::top_color_1);
  EXPECT_EQ(Color32::From(plate.tops[1]->GetColor()), Network::top_color_3);
  EXPECT_FALSE(plate.tops[2]->IsActive());

  // A new skin takes the avatar away; the next sample brings one of the new skin.
  game.Push(ServerEvent::GetRemotePlayerSelectSkin, PacketWriteRequest().addInt(record.id).addInt(5));
  // The record stays and knows its new skin at once; it is the avatar that goes back, switched
  // off.
  EXPECT_FALSE(record.isInit);
  EXPECT_FALSE(avatar->GetObject().IsActive());
  EXPECT_EQ(record.model, 5);
}

TEST(RemoteRegistry, TogglesMusicAndTheRaceCarsExtrapolation) {
  constexpr int kCar = 556, kRoadster = 6, kSpoilerAndRoof = 0x05;
  Journey game;
  Enemies& registry = Registry(game);
  const Vec3 road = Server::Presence::kStartPosition + Vec3(4, 0, 0);
  // Unlike CarSample, this one lets the test choose the byte of toggles.
  const auto sample = [&](double time, uint8_t toggles) {
    return PacketWriteRequest().addInt(kCar).addDouble(time).addVec3(road).addVec3(kEast).addBool(false).addByte(
        toggles);
  };
  double now = registry.GetCurrentServerTime();
  game.Push(ServerEvent::getCars, sample(now, 0));
  PacketWriteRequest description;
  description.addShort(1).addInt(kCar).addShort(kRoadster).addInt(1).addBool(false);
  description.addInt(1).addInt(0).addFloat(0).addShort(2);  // music of mode 1, the first track from its start
  Server::WriteTuning(description, {});
  // Two seats, both empty.
  description.addInt(-1).addInt(-1);
  game.Push(ServerEvent::getCarsInit, description);
  const Enemie& record = *registry.FindCar(kCar);
  ASSERT_TRUE(record.isInit);

  // The first six samples have the toggles off and the last six on, so the roof is seen to open
  // while the samples run, not just to start open.
  for (int i = 1; i <= 12; ++i) {
    game.Push(ServerEvent::getCars, sample(registry.GetCurrentServerTime(), i > 6 ? kSpoilerAndRoof : 0));
  }
  const Cabriolet* roof = record.enemyCar->Features()._cabriolet.Get();
  ASSERT_TRUE(roof);
  EXPECT_TRUE(roof->IsOpen());
  ASSERT_TRUE(record.player_music_AudioSource);
  // 4 m away, of a reach of 8 m.
  EXPECT_NEAR(record.player_music_AudioSource->volume, 0.5f, 0.05f);
  EXPECT_TRUE(record.player_music_AudioSource->IsPlaying());
}

TEST(RemoteRegistry, ATrucksTrailerFollowsItsSamplesOnlyWhileBothCarryIt) {
  constexpr int kCar = 558, kLorry = 56;
  Journey game;
  Enemies& registry = Registry(game);
  const Vec3 road = Server::Presence::kStartPosition + Vec3(10, 0, 7);
  // The trailer swings from side to side, a degree per sample; the last samples have none.
  int count = 0;
  const auto sample = [&](bool hasTrailer) {
    PacketWriteRequest packet;
    packet.addInt(kCar).addDouble(registry.GetCurrentServerTime()).addVec3(road).addVec3(kEast).addBool(hasTrailer);
    // The trailer's fields stand between its flag and the toggles and are left out when the flag
    // is false. Count goes up only here, so yaws run 0, 1, 2 and so on without gaps.
    if (hasTrailer) packet.addByte(0).addVec3({0, 0, -1}).addVec3({0, static_cast<float>(count++), 0});
    return packet.addByte(0);
  };
  // One sample with a yaw of 0 before the description, then twenty with 1 to 20 after it, which
  // leaves count at 21.
  game.Push(ServerEvent::getCars, sample(true));
  game.Push(ServerEvent::getCarsInit, CarDescription(kCar, kLorry, 2, {{}, {}}));
  const EnemyCar& view = *registry.FindCar(kCar)->enemyCar;
  ASSERT_TRUE(view.isTruck && view.truck);
  for (int i = 0; i < 20; ++i) game.Push(ServerEvent::getCars, sample(true));
  const float swing = view.truck->LocalEuler().y;
  // The yaw must lie strictly between 1 and 21: the trailer has swung, but not past what was sent.
  EXPECT_GT(swing, 1);
  EXPECT_LT(swing, static_cast<float>(count));
  EXPECT_NEAR(view.truck->LocalPosition().z, -1, 0.001f);

  for (int i = 0; i < 20; ++i) game.Push(ServerEvent::getCars, sample(false));
  // Read only after twenty samples without a trailer, so that five more frames should leave it
  // exactly the same.
  const float held = view.truck->LocalEuler().y;
  game.RunFrames(5);
  EXPECT_EQ(view.truck->LocalEuler().y, held) << "without a trailer in the samples it is left as it was";
}

TEST(RemoteRegistry, ARaceCarRunsAheadOfItsSamplesStaysOnEqualTimesAndJumpsWhenFarBehind) {
  constexpr int kCar = 557, kSaloon = 1;
  constexpr Vec3 kVelocity(10, 0, 0);
  Journey game;
  Enemies& registry = Registry(game);
  const Vec3 start = Server::Presence::kStartPosition + Vec3(-10, 0, 7);
  const double first = registry.GetCurrentServerTime();
  // A race sample also has the velocity, and a second vector that is zero here, between the
  // rotation and the trailer's flag.
  const auto race = [&](double time, Vec3 position) {
    PacketWriteRequest packet;
    packet.addInt(kCar).addDouble(time).addVec3(position).addVec3(kEast).addVec3(kVelocity).addVec3({});
    return packet.addBool(false).addByte(0);
  };
  // Kept outside drive, so that the last sample can be sent again with the very same time and
  // place.
  double newest = first;
  const auto drive = [&](double seconds) {
    for (double end = registry.GetCurrentServerTime() + seconds; registry.GetCurrentServerTime() < end;) {
      newest = registry.GetCurrentServerTime();
      // The place is worked out from the sample's own time, so positions and velocity agree
      // however unevenly the samples come.
      game.Push(ServerEvent::getCarsRace, race(newest, start + kVelocity * static_cast<float>(newest - first)));
    }
  };
  // A little driving first, so there are samples before the description, then enough to be placed
  // and up to speed.
  drive(0.2);
  game.Push(ServerEvent::getCarsInit, CarDescription(kCar, kSaloon, 1, {{}}));
  drive(1.5);
  const Enemie& record = *registry.FindCar(kCar);
  ASSERT_TRUE(record.isInitPosition);
  const auto shownX = [&] { return game.GetPlayer().ToWorld(record.transform->Position()).x; };
  // Extrapolated to the present, not half a second behind like others.
  const double now = registry.GetCurrentServerTime();
  // At 10 m/s a view half a second behind would be 5 m short, far outside the margin of 1.5 m.
  EXPECT_NEAR(shownX(), start.x + kVelocity.x * (now - first), 1.5);

  // Between this and the sample before it no time passes, which gives nothing to extrapolate
  // along: the car must stand exactly still.
  game.Push(ServerEvent::getCarsRace, race(newest, start + kVelocity * static_cast<float>(newest - first)));
  const float standing = shownX();
  game.RunFrames(3);
  EXPECT_EQ(shownX(), standing) << "two newest samples of one time";

  const double later = registry.GetCurrentServerTime();
  // By now the car has gone some 17 m from the start, so 60 m is a large leap ahead.
  game.Push(ServerEvent::getCarsRace, race(later, start + Vec3(60, 0, 0)));
  // Checked with no frame in between: the car is there at once instead of gliding over, and is
  // already carried on by its velocity for the time since the sample.
  EXPECT_NEAR(shownX(), start.x + 60 + kVelocity.x * (registry.GetCurrentServerTime() - later), 1);
}

}  // namespace
}  // namespace Velmora
