// The apartments: buying a flat, going up into it and out again, the intercom between two players, and selling.

#include <nlohmann/json.hpp>

#include "engine/services/prefs.h"
#include "engine/services/terms.h"
#include "places/housing/complex.h"
#include "places/housing/housing.h"
#include "places/housing/intercom.h"
#include "places/interiors/interior.h"
#include "places/interiors/interior_changer.h"
#include "player/player.h"
#include "protocol/wire/housing_codes.h"
#include "support/journey.h"

namespace Velmora {
namespace {

// World space: before the door of building 0, the door's zone, and where its flats' door leads.
constexpr Vec3 kBeforeTheDoor{-1124, 175.25f, 7035.6f};
constexpr Vec3 kEntrance{-1119.3f, 175.22f, 7035.6f};
constexpr Vec3 kWayOut{-1121.9f, 175.22f, 7035.6f};
// An account's JSON that starts the player 4.7 units short of kEntrance in x, so OpenBuilding has
// a walk to make before the offer shows.
constexpr const char* kAtTheApartments = R"({"position": [-1124, 175.25, 7035.6], "yaw": 90})";

// The lookup goes through the game's current player on every call, so take it anew after a login
// instead of holding the reference. The pointer is dereferenced unchecked: the player must have
// the component.
Homes::Housing& HousingOf(const Journey& game) { return *game.GetPlayer().Find<Homes::Housing>(); }
InteriorChanger& Changer(const Journey& game) { return *game.GetPlayer()._interiorChanger; }
// `building` counts from 0, while the screens number buildings from 1. The result of FindBuilding
// is dereferenced unchecked, so the building must exist.
const Object& Shell(const Journey& game, int building) {
  return *HousingOf(game).GetComplex(ComplexType::Apartments)->FindBuilding(building)->_buildingObject;
}
int AccountId(const Journey& game) { return game.Account().at("id"); }
// Reads the server's own JSON, not the client's screens, so a test can tell a stored change from
// one that is merely displayed. Both numbers count from 0: the screens' flat 5 in building 0 is
// `at(4)` under the key "0/0". A flat that is not there makes `at` throw.
Server::Json& FlatState(Journey& game, int building, int flat) {
  return game.GetServer().World()["housing"]["0/" + std::to_string(building)].at(flat);
}

// The order of the fields is the wire format: one byte, then three ints. Requests that need more
// get it appended by the caller, such as the visitor's account id for AllowEntry or the number of
// keys for BuyKeys.
PacketWriteRequest Request(HousingRequest request, int building, int flat) {
  PacketWriteRequest packet;
  packet.addByte(static_cast<uint8_t>(request)).addInt(0).addInt(building).addInt(flat);
  return packet;
}

// The sub-events of the housing message that the player was sent.
int CountEvents(const PacketLog<ServerEvent>& log, HousingEvent event) {
  // The count covers the whole log, so a caller that waits for the first event of a kind compares
  // with 1.
  int count = 0;
  // Reading moves on through a packet and the log is const, so the loop reads from copies. The
  // sub-event is the message's first byte.
  for (PacketReadRequest packet : log.All(ServerEvent::GetHousingEvent))
    count += packet.getByte() == static_cast<uint8_t>(event);
  return count;
}

// The player must be outdoors with a clear walk to building 0's door. On return the building's
// screen is open and filled, so callers can read its texts straight away.
void OpenBuilding(Journey& game) {
  game.WalkTo(kEntrance, 0.4f);
  game.WaitUntil("the offer of the building", [&] { return game.IsShown("Hud/Open"); });
  game.Tap("Hud/Open");
  // The screen appears before its data does, so its own loading sign must have gone as well.
  game.WaitUntil("the building's information",
                 [&] { return game.IsShown("Building") && !game.IsShown("Building/Loading"); });
}

// `row` is the screens' name for the flat, counted from 1, and the player must already hold its
// key: without one the Enter button leads to the HaventKeys notice. The last second lets the
// player settle before a position is read.
void EnterOwnFlat(Journey& game, const std::string& row) {
  OpenBuilding(game);
  game.Tap("Building/Enter", row + "/EnterByKey");
  game.WaitUntil("the flat", [&] { return Changer(game).IsInInterior(); });
  game.RunFor(1);
}

// Flat `number` counts from 1, as the screens do.
void BuyFlat(Journey& game, int number) {
  const std::string row = "Flat" + std::to_string(number);
  OpenBuilding(game);
  game.Tap("Building/AllFlats", row + "/More");
  game.WaitUntil("the flat for sale", [&] { return game.IsShown("Purchase"); });
  game.Tap("Purchase/Buy", "ConfirmFlatPurchase/Confirm");
  // The purchase is complete once the client's own list marks the flat as owned. The length is
  // checked first because the list may still be too short to index: flat 6 needs six entries and
  // is read at index 5.
  game.WaitUntil("the purchase", [&] {
    const auto& flats = HousingOf(game).Flats;
    return std::ssize(flats) >= number && flats[number - 1]->IsOwner;
  });
}

// The player must be inside a flat whose intercom zone is active, so as its owner or a key holder.
// The zone's position is relative to the moving origin, and WalkTo takes world space, hence
// ToWorld.
void OpenIntercom(Journey& game) {
  const Object* zone = Changer(game).GetInterior()->GetObject().FindDescendant("Intercom");
  game.WalkTo(game.GetPlayer().ToWorld(zone->Position()), 0.4f);
  game.WaitUntil("the offer of the intercom", [&] { return game.IsShown("Hud/Open"); });
  game.Tap("Hud/Open");
  game.WaitUntil("the intercom", [&] { return game.IsShown("Intercom"); });
  game.RunFor(0.5);
}

// Follows one flat through its whole use: the refusal without a key, the purchase, the way in, a
// shift of the origin, a lost connection and the way out. Each stage starts from the state that
// the one before left, so their order matters.
TEST(Housing, AFlatIsBoughtEnteredKeptAcrossALoginAndLeftByTheDoor) {
  Journey game({.account = kAtTheApartments, .language = LanguageType::German});
  Player& player = game.GetPlayer();
  OpenBuilding(game);
  EXPECT_EQ(game.Text("Building/BuildingNumber"), "1");
  EXPECT_EQ(game.Text("Building/AvailableFlats"), "20");
  EXPECT_EQ(game.Text("Building/Bill"), "12 - 20");
  game.Shot("housing_entrance");
  // Before the purchase the player has no key, so the same button that later lists his flat shows
  // a notice here.
  game.Tap("Building/Enter");
  EXPECT_TRUE(game.IsShown("Entrance/HaventKeys"));
  game.Shot("housing_entrance_no_keys");
  game.Tap("Entrance/Back", "Building/AllFlats");
  EXPECT_EQ(game.Text("Flats/Flat1/Owner/Nickname"), Translate("Housing/Developer"));
  game.Shot("housing_all_flats");
  game.Tap("Flat1/More");
  // Housing prices group their digits with a space even in German, where the phone's balance uses
  // dots.
  EXPECT_EQ(game.Text("Purchase/Price"), "25 000");
  game.Shot("housing_purchase");
  // The balance is taken before the purchase because the wait below looks for an exact drop of
  // 25000.
  const int money = player.money;
  game.Tap("Purchase/Buy");
  game.Shot("housing_purchase_confirmation");
  game.Tap("ConfirmFlatPurchase/Confirm");
  game.WaitUntil("the purchase", [&] { return player.money == money - 25000; });
  EXPECT_EQ(FlatState(game, 0, 0).at("owner"), AccountId(game));
  EXPECT_FALSE(game.IsShown("Purchase")) << "no screen of the entrance stays open after a purchase";

  EnterOwnFlat(game, "Flat1");
  // Building 1 is checked as well, to show that just the entered building's shell is hidden.
  EXPECT_FALSE(Shell(game, 0).IsActive()) << "the building's shell is hidden while its player is inside";
  EXPECT_TRUE(Shell(game, 1).IsActive());
  const Vec3 inFlat = game.Position();
  EXPECT_NEAR(inFlat.y, 175.22f + 4.45f, 0.5f) << "flat 1 is on the lowest floor";
  EXPECT_EQ(game.Account().at("flat").at("flat"), 0);
  game.Shot("housing_flat_day");

  // The origin moves while the player is inside: the flat moves with it and the player stays on its floor.
  const Vec3 flatBefore = player.ToWorld(Changer(game).GetInterior()->GetObject().Position());
  // Local coordinates change with the origin, so the comparison is made in world space. The flat
  // has to match within 0.01; the player gets 0.3.
  player.UpdateWorldPositionDifference();
  game.RunFor(1);
  EXPECT_LT(Distance(player.ToWorld(Changer(game).GetInterior()->GetObject().Position()), flatBefore), 0.01f);
  EXPECT_LT(Distance(game.Position(), inFlat), 0.3f);

  // Taking the server down drops the connection, which is logged as an error that the test has to
  // declare. The server must be up again before the wait, or no login could succeed.
  game.SetServerUp(false);
  game.ExpectError("Connection closed by the remote side");
  game.SetServerUp(true);
  // After the new login the player is fetched through the game again, not through the reference
  // taken at the start.
  game.WaitForPlayer();
  game.WaitUntil("the flat again", [&] { return Changer(game).IsInInterior(); });
  game.RunFor(1);
  EXPECT_FALSE(Shell(game, 0).IsActive());
  EXPECT_LT(Distance(game.Position(), inFlat), 1.5f) << "at home after the login";
  EXPECT_EQ(HousingOf(game).CurrentFlat->Id, 0);

  const Object* door = Changer(game).GetInterior()->GetObject().FindDescendant("Exit");
  game.WalkTo(game.GetPlayer().ToWorld(door->Position()), 0.5f);
  game.Shot("housing_flat_door");
  game.Press(Key::E);
  game.RunFor(1.5);
  EXPECT_FALSE(Changer(game).IsInInterior());
  EXPECT_LT(Distance(game.Position(), kWayOut), 1.5f) << "the door of the building the player came in by";
  EXPECT_TRUE(Shell(game, 0).IsActive());
  EXPECT_FALSE(HousingOf(game).InFlat());
  // The server's account held the flat while the player was inside; leaving has to remove that
  // entry.
  EXPECT_FALSE(game.Account().contains("flat"));
}

TEST(Housing, TheFlatAtNight) {
  // The night is chosen in the preferences through `prepare`, so the game starts with it.
  Journey game({.account = kAtTheApartments, .prepare = [] { Prefs::SetInt("day_night", 2); }});
  BuyFlat(game, 6);
  EnterOwnFlat(game, "Flat6");
  // Flat 6 is at index 5. Flat 5, which the visitor enters in a later test, is on floor 2 as well.
  EXPECT_EQ(HousingOf(game).CurrentFlat->Floor, 2);
  game.Shot("housing_flat_night");
  // Through the doorways to the kitchen and to the bedroom, in the flat's own frame.
  const Object& flat = Changer(game).GetInterior()->GetObject();
  // The model's converter may mirror an axis: the intercom's handset, drawn at (-4.6, 0, -0.1), says which.
  const Vec3 handset = flat.FindDescendant("Intercom")->LocalPosition();
  // A handset found at x = 4.6 means that x is mirrored, so its factor is -1 and the walk to (1.3,
  // 0, -2) goes to (-1.3, 0, -2). An axis whose sign agrees with the drawing keeps the factor 1.
  const Vec3 mirror(handset.x < 0 ? 1 : -1, 1, handset.z < 0 ? 1 : -1);
  // Three frames are chained here: the drawing's, corrected by `mirror`, then the engine's,
  // relative to the moving origin, then the world's.
  const auto walk = [&](Vec3 local) { game.WalkTo(game.GetPlayer().ToWorld(flat.PointToWorld(local * mirror)), 0.4f); };
  // The walks are straight lines, so the player first lines up with the doorway at x = -0.7 and
  // then goes through it.
  walk({-0.7f, 0, -2.0f});
  walk({1.3f, 0, -2.0f});
  game.RunFor(1);
  game.Shot("housing_flat_bedroom");
  // The way back retraces the bedroom's doorway before going along to the kitchen's; a straight
  // walk from room to room would meet the walls.
  for (const Vec3& step : {Vec3(-0.7f, 0, -2.0f), Vec3(-0.7f, 0, 2.0f), Vec3(1.3f, 0, 2.0f)}) walk(step);
  game.RunFor(1);
  game.Shot("housing_flat_kitchen");
}

// A login that names a flat that the building does not list leaves the player at the building's door.
TEST(Housing, ALoginIntoAFlatThatIsNotListedStartsAtTheDoor) {
  Journey game(
      {.account = R"({"position": [-1109.7, 181, 7035.6], "yaw": 90})", .answer = [](Server::LoginAnswer& answer) {
         // The login answer is altered on its way out, so the account itself stays an ordinary
         // one. Flat 99 lies far beyond the 20 flats that the building offers.
         answer.apartment = Server::LoginAnswer::Apartment{0, 0, 99, 3};
         answer.interiorId = 10;
       }});
  game.ExpectError("The login puts the player in flat 99 of building 0");
  game.RunFor(1);
  EXPECT_FALSE(Changer(game).IsInInterior());
  EXPECT_FALSE(HousingOf(game).InFlat());
  EXPECT_TRUE(Shell(game, 0).IsActive());
  // The account's position is about 12 units from here in x, so the player can't have passed this
  // check by staying where the login put him.
  EXPECT_LT(Distance(game.Position(), kWayOut), 1.5f);
}

// The owner is the player; a visitor rings, is let in, gets a key and gives it back. Then the flat is put up for sale
// and sold to the developer, which puts both out of it.
TEST(Housing, TheOwnerAnswersTheIntercomGivesAKeyAndSells) {
  Journey game({.account = kAtTheApartments, .language = LanguageType::Russian});
  // Bob has no screens: he acts by sending packets, and the test follows him through the messages
  // he has received.
  ScriptedPlayer bob = game.Join("Bob");
  BuyFlat(game, 1);

  // The bank's bills screen, which comes later, asks for the bills and pays one; the list goes at once, unannounced.
  Homes::Housing& housing = HousingOf(game);
  int billUpdates = 0;
  housing.OnBillsUpdated.Subscribe(&game.GetPlayer(), [&] { ++billUpdates; });
  // The list that comes of this has one bill, whose Debt is the packet's last int.
  game.Push(ServerEvent::GetHousingEvent, PacketWriteRequest()
                                              .addByte(static_cast<uint8_t>(HousingEvent::SetBills))
                                              .addInt(1)
                                              .addInt(0)
                                              .addInt(0)
                                              .addInt(0)
                                              .addInt(150));
  game.WaitUntil("the bills", [&] { return billUpdates == 1; });
  // An assertion that stops the test, since `front` of an empty list is undefined.
  ASSERT_EQ(housing.Bills.size(), 1u);
  EXPECT_EQ(housing.Bills.front().Debt, 150);
  housing.PayBill(housing.Bills.front());
  EXPECT_TRUE(housing.Bills.empty());
  // The list is already empty here but the event has not been raised; it comes with the server's
  // answer, within the next two frames.
  EXPECT_EQ(billUpdates, 1);
  game.RunFrames(2);
  EXPECT_EQ(billUpdates, 2) << "the server answers a payment with the bills that are left";

  EnterOwnFlat(game, "Flat1");
  OpenIntercom(game);
  EXPECT_TRUE(game.IsShown("Intercom/Keys")) << "an owner sees the keys and the flat";
  EXPECT_TRUE(game.Sees(Translate("Housing/NoCalls")));
  game.Shot("intercom_no_calls");

  bob.Send(ServerAction::Housing, Request(HousingRequest::CallInFlat, 0, 0));
  game.WaitUntil("the call", [&] { return game.IsShown("Intercom/Call"); });
  EXPECT_THAT(game.Text("Intercom/Call/Nickname"), testing::HasSubstr("Bob"));
  game.Shot("intercom_call");
  game.Tap("Intercom/Call/Open");
  game.WaitUntil("the leave", [&] { return CountEvents(bob.Received(), HousingEvent::EntryAccepted) == 1; });
  EXPECT_FALSE(game.IsShown("Intercom/Call"));

  // Bob asks to enter after EntryAccepted has reached him, since he has no key and comes in on the
  // owner's leave.
  bob.Send(ServerAction::Housing, Request(HousingRequest::RequestEnterFlat, 0, 0));
  game.WaitUntil("bob inside", [&] { return CountEvents(bob.Received(), HousingEvent::EnterFlat) == 1; });
  game.Tap("Intercom/Guests");
  game.WaitUntil("the guest", [&] { return game.IsShown("Intercom/Guest"); });
  game.Shot("intercom_guests");

  game.Tap("Intercom/Keys", "Intercom/MakeKeys");
  game.Tap("MakeKeys/Count/Plus");
  // One press of Plus makes the order two keys, so 1000 is the price of both.
  EXPECT_EQ(game.Text("MakeKeys/Price"), "1000");
  game.Shot("intercom_make_keys");
  game.Tap("MakeKeys/Create");
  game.WaitUntil("two keys made", [&] { return FlatState(game, 0, 0).at("keysMade") == 2; });
  game.Tap("Intercom/Guests", "Intercom/Guest/Issue");
  game.Shot("intercom_confirm_key");
  game.Tap("IntercomConfirm/Issue");
  game.WaitUntil("bob's key", [&] { return CountEvents(bob.Received(), HousingEvent::SetGivenKey) == 1; });
  game.Tap("Intercom/Keys");
  game.WaitUntil("the key in the list", [&] { return game.IsShown("Intercom/Key"); });
  // One key issued out of two made.
  EXPECT_EQ(game.Text("Intercom/KeysPage/Count/Value"), "1/2");
  game.Shot("intercom_keys");
  game.Tap("Intercom/Key/TakeAway", "IntercomConfirm/TakeAway");
  game.WaitUntil("bob's key taken", [&] { return CountEvents(bob.Received(), HousingEvent::SetRemovedKey) == 1; });

  game.Tap("Intercom/House");
  game.Shot("intercom_flat");
  game.Tap("Intercom/SellPlayers");
  game.Shot("intercom_sell_to_players");
  game.Tap("SellPlayers/Price");
  // Five presses clear the five digits of 17500, so that the field holds just 100 when editing
  // ends.
  for (int i = 0; i < 5; ++i) game.Press(Key::Backspace);
  game.Type("100");
  game.Tap("SellPlayers/Frame");  // a tap beside the field ends its editing
  EXPECT_EQ(game.Text("SellPlayers/Price"), "17500") << "a price below the developer's is reset";
  game.Tap("SellPlayers/Price");
  // The digit is added to the price that was reset: 17500 becomes 175000, which the server must
  // then store.
  game.Type("0");
  game.Tap("SellPlayers/Confirm");
  game.WaitUntil("the flat for sale", [&] { return FlatState(game, 0, 0).at("selling") == true; });
  EXPECT_EQ(FlatState(game, 0, 0).at("price"), 175000);
  EXPECT_TRUE(game.IsShown("Intercom/Withdraw"));
  game.Tap("Intercom/Withdraw");
  game.Shot("intercom_confirm_withdraw");
  game.Tap("IntercomConfirm/Withdraw");
  EXPECT_TRUE(game.IsShown("Intercom/SellDeveloper")) << "the two sale buttons come back at once";
  game.WaitUntil("off sale", [&] { return FlatState(game, 0, 0).at("selling") == false; });

  // Read as late as this because the flat and the keys have changed the balance since the start.
  const int money = game.GetPlayer().money;
  game.Tap("Intercom/SellDeveloper");
  game.Shot("intercom_sell_to_developer");
  game.Tap("SellDeveloper/Confirm");
  game.WaitUntil("outside", [&] { return !Changer(game).IsInInterior(); });
  game.RunFor(1);
  EXPECT_EQ(game.GetPlayer().money, money + 17500);
  // An owner of -1 marks a flat that belongs to no player.
  EXPECT_EQ(FlatState(game, 0, 0).at("owner"), -1);
  EXPECT_LT(Distance(game.Position(), kWayOut), 1.5f);
  EXPECT_GE(bob.Received().Count(ServerEvent::Teleport), 1) << "the guest inside is put out too";
}

// The player is the visitor: he rings, the owner opens, and inside a key comes and goes.
TEST(Housing, AVisitorRingsIsLetInAndHoldsAKeyForAWhile) {
  Journey game({.account = kAtTheApartments, .language = LanguageType::Spanish});
  ScriptedPlayer ann = game.Join("Ann");
  ann.Send(ServerAction::Housing, Request(HousingRequest::BuyFlat, 0, 4));
  // Ann has no screen to wait for, so the server's record tells when the flat is hers. Index 4 is
  // the flat that the screens call Flat5.
  game.WaitUntil("ann's flat", [&] { return FlatState(game, 0, 4).at("owner") != -1; });
  ann.Send(ServerAction::Housing, Request(HousingRequest::RequestEnterFlat, 0, 4));

  OpenBuilding(game);
  game.Tap("Building/AllFlats");
  EXPECT_THAT(game.Text("Flats/Flat5/Owner/Nickname"), testing::HasSubstr("Ann"));
  game.Tap("Flat5/Call");
  game.WaitUntil("the ring", [&] { return CountEvents(ann.Received(), HousingEvent::AddCall) == 1; });
  EXPECT_TRUE(game.IsShown("Flat5/Timer")) << "one call holds off every flat of the building that is not for sale";
  EXPECT_FALSE(game.IsShown("Flat5/Call"));
  EXPECT_TRUE(game.IsShown("Flat1/More"));
  EXPECT_FALSE(game.IsShown("Flat1/Timer"));
  game.Shot("housing_call_countdown");

  // The leave is given to one visitor, so the request carries his account id after the flat.
  ann.Send(ServerAction::Housing, Request(HousingRequest::AllowEntry, 0, 4).addInt(AccountId(game)));
  game.Tap("Flats/Back", "Building/Enter");
  game.WaitUntil("the open door", [&] { return game.IsShown("Entrance/Flat5/EnterByCall"); });
  // The leave runs out, and its time is shown counting down. The pattern accepts two or three
  // minutes and any seconds, so the time spent getting here does not matter.
  EXPECT_THAT(game.Text("Entrance/Flat5/Key"), testing::MatchesRegex("0[23]:[0-5][0-9]"));
  EXPECT_EQ(game.Text("DoorOpenedToast"), "+ " + Terms::Translate("Housing/DoorOpened", LanguageType::Spanish));
  game.Shot("housing_door_opened");
  game.Tap("Entrance/Flat5/EnterByCall");
  game.WaitUntil("ann's flat", [&] { return Changer(game).IsInInterior(); });
  game.RunFor(1);
  EXPECT_EQ(HousingOf(game).CurrentFlat->Floor, 2);

  const auto zoneShown = [&] {
    const Object* zone = Changer(game).GetInterior()->GetObject().FindDescendant("Intercom");
    return zone->IsActive();
  };
  EXPECT_FALSE(zoneShown()) << "a guest let in by a call has no intercom";
  // A key has to be made before it can be issued, so the order of these two requests matters.
  ann.Send(ServerAction::Housing, Request(HousingRequest::BuyKeys, 0, 4).addInt(1));
  ann.Send(ServerAction::Housing, Request(HousingRequest::IssueKey, 0, 4).addInt(AccountId(game)));
  // A fixed three frames, not an open wait, so a slow reaction would fail the check for "at once".
  game.RunFrames(3);
  EXPECT_TRUE(zoneShown()) << "a key given while inside opens the intercom at once";
  EXPECT_TRUE(game.IsShown("FlatKeyToast"));
  EXPECT_EQ(game.Text("FlatKeyToast"), "+ " + Terms::Translate("Housing/GivenKey", LanguageType::Spanish));
  game.RunFor(0.5);
  game.Shot("housing_key_given_toast");
  OpenIntercom(game);
  EXPECT_FALSE(game.IsShown("Intercom/Keys")) << "a key holder sees only the calls and the guests";
  game.Tap("Intercom/Guests");
  game.Shot("intercom_key_holder_guests");
  game.Tap("Intercom/Close");
  // Both toasts use the same element. Waiting for the first to go ensures that the text read below
  // belongs to the key's removal.
  game.WaitUntil("the key's toast to end", [&] { return !game.IsShown("FlatKeyToast"); });
  ann.Send(ServerAction::Housing, Request(HousingRequest::RemoveKey, 0, 4).addInt(AccountId(game)));
  game.RunFrames(3);
  EXPECT_FALSE(zoneShown()) << "the key taken back closes it again";
  EXPECT_EQ(game.Text("FlatKeyToast"), "- " + Terms::Translate("Housing/RemovedKey", LanguageType::Spanish))
      << "the gift's toast had ended";
}

}  // namespace
}  // namespace Velmora
