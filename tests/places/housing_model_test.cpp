// What the housing model makes of the server's messages, without a player: the flats of a building and where a flat
// stands, leave to enter, keys, calls and the intercom's lists.

#include "places/housing/complex.h"
#include "places/housing/housing.h"
#include "places/housing/intercom.h"
#include "protocol/wire/packet_read_request.h"
#include "support/scene_test.h"

namespace Velmora::Homes {
namespace {

// One flat as a test wants the server to list it. The writer below sends `mine` only when `owned`
// is set, so {1, false, false, true} would go out as a flat without an owner.
struct Listed {
  int id;
  bool selling = false;
  bool owned = false;
  bool mine = false;
};

// The body of the building's information after its first byte: floors of flats, in the wire's layout.
PacketReadRequest BuildingInfo(const std::vector<std::pair<int, std::vector<Listed>>>& floors) {
  PacketWriteRequest packet;
  // The first two numbers are what the tests later expect as MinBill and MaxBill. The counts of
  // floors and flats come ahead of their items, so the reader knows how many records follow.
  packet.addInt(10).addInt(20).addInt(static_cast<int>(floors.size()));
  for (const auto& [floor, flats] : floors) {
    packet.addInt(floor).addInt(static_cast<int>(flats.size()));
    for (const Listed& flat : flats) {
      // A flat's record varies in length: the price follows only when the flat is for sale, and
      // the owner's part only when it is owned. A flag out of step with its fields would shift
      // every later read in the packet.
      packet.addInt(flat.id).addBool(flat.selling);
      if (flat.selling) packet.addInt(30000);
      packet.addBool(flat.owned);
      // `mine` goes out twice because the wire has two separate flags here. The test of wire order
      // expects both IsOwner and HasEntryPermission on such a flat.
      if (flat.owned) packet.addBool(flat.mine).addBool(flat.mine).addString("TAG").addString("<b>Ann</b>");
    }
  }
  return PacketReadRequest(*packet.getBytes(0));
}

// The address that opens messages about a flat: complex, building, flat. Reading uses the packet
// up, so the tests build a new one for each message, even for the same flat.
PacketReadRequest Place(int complex, int building, int flat) {
  return PacketReadRequest(*PacketWriteRequest().addInt(complex).addInt(building).addInt(flat).getBytes(0));
}

class HousingModel : public SceneTest {
 public:
  HousingModel() {
    // This sets which building counts as the current one. In the tests below Place(0, 1, n) means
    // flat n of this building, and another building number means somewhere else.
    housing.SetCurrentBuilding(ComplexType::Apartments, 1);
    building._firstFloor = object.CreateChild("First", {0, 4, 0});
    building._lastFloor = object.CreateChild("Last", {0, 20, 0});
    // Five places a floor, ten units apart along x. A flat's expected position takes x and z from
    // its place and its height from the two floor markers at 4 and 20.
    for (int i = 0; i < 5; ++i) building._housesOnFloor.emplace_back(object.CreateChild("Place", {i * 10.0f, 0, 3}));
    building.housing = housing;
    // Given and removed keys go into one list, so a test can check their order across both events.
    // A null entry is an event raised for a flat that was not found.
    housing.OnKeyGiven.Subscribe(this, [this](Flat* flat) { keyEvents.push_back(flat); });
    housing.OnKeyRemoved.Subscribe(this, [this](Flat* flat) { keyEvents.push_back(flat); });
    housing.OnAcceptedCallAdded.Subscribe(this, [this] { ++accepted; });
  }

  // Members are initialised in the order they are declared, and each of the next three needs
  // `object`, while the intercom also needs `housing`. Moving one of them up would use a reference
  // before it is bound.
  Object& object = Object::Create("Housing");
  Housing& housing = object.Add<Housing>(nullptr);
  Intercom& intercom = object.Add<Intercom>(nullptr, housing);
  Building& building = object.Add<Building>();
  std::vector<Flat*> keyEvents;
  int accepted = 0;
};

TEST_F(HousingModel, TheBuildingsFlatsAreReadInWireOrderWithTheirFloor) {
  auto packet = BuildingInfo({{3, {{0, true}, {1, false, true, true}}}, {4, {{2}}}});
  housing.SetBuildingInfo(packet);
  ASSERT_EQ(housing.Flats.size(), 3u);
  EXPECT_EQ(housing.MinBill, 10);
  EXPECT_EQ(housing.MaxBill, 20);
  const Flat& forSale = *housing.Flats[0];
  EXPECT_TRUE(forSale.IsSelling && !forSale.HasOwner);
  EXPECT_EQ(forSale.Price, 30000);
  EXPECT_EQ(forSale.Floor, 3);
  const Flat& mine = *housing.Flats[1];
  EXPECT_TRUE(mine.IsOwner && mine.HasEntryPermission);
  EXPECT_EQ(mine.OwnerNickname, "<b>Ann</b>") << "kept as sent; the screens show it literally";
  EXPECT_EQ(housing.Flats[2]->Floor, 4);
  // Nothing is left unread, so the reader took exactly the fields that were written, optional ones
  // included.
  EXPECT_TRUE(packet.isEnd());
}

TEST_F(HousingModel, AFlatStandsAtItsFloorBetweenTheLowestAndTheHighest) {
  struct Case {
    std::vector<std::pair<int, std::vector<Listed>>> floors;
    int house, floor;
    Vec3 expected;
  };
  // The place is the flat's number modulo the five places, wrapped to stay positive: 7 gives 2 and
  // -1 gives 4. The height runs evenly between the markers over the listed floors: floor 3 of 1 to
  // 5 is halfway, so 4 + 16 / 2 = 12. Floors outside the range are held to its ends.
  const std::vector<Case> cases = {
      {{{2, {{0}, {1}}}}, 1, 2, {10, 4, 3}},           // all on one floor: the first floor's height
      {{{1, {{0}}}, {5, {{7}}}}, 7, 5, {20, 20, 3}},   // flat 7 of five places a floor takes place 2
      {{{1, {{0}}}, {5, {{1}}}}, 3, 3, {30, 12, 3}},   // half way up
      {{{1, {{0}}}, {5, {{1}}}}, -1, 9, {40, 20, 3}},  // past the highest, and a negative flat
      {{}, 0, 4, {0, 4, 3}},                           // no flats listed
  };
  for (const Case& test : cases) {
    auto packet = BuildingInfo(test.floors);
    // Each message replaces the flats of the one before. With floors 1 to 5 still held from the
    // previous case, the last case would give floor 4 a height of 16 and not 4.
    housing.SetBuildingInfo(packet);
    const Object* place = building.GetApartmentTransform(test.house, test.floor);
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->Position(), test.expected) << "flat " << test.house << " on floor " << test.floor;
  }
}

TEST_F(HousingModel, LeaveToEnterMarksOnlyAListedFlatOfTheCurrentBuilding) {
  auto info = BuildingInfo({{1, {{0, false, true}, {1, false, true}}}});
  housing.SetBuildingInfo(info);

  // Flat 1 is also listed in the current building, so this shows that the building's number is
  // compared and not just the flat's.
  auto elsewhere = Place(0, 2, 1);
  housing.EntryAccepted(elsewhere);
  EXPECT_EQ(accepted, 0) << "another building raises nothing";
  EXPECT_FALSE(housing.Flats[1]->HasEntryPermission);
  EXPECT_EQ(housing.AcceptedCalls.size(), 1u) << "but the leave is held";

  auto missing = Place(0, 1, 9);
  housing.EntryAccepted(missing);
  EXPECT_EQ(accepted, 1) << "a flat that is not listed gets no mark, and the event still comes";

  auto here = Place(0, 1, 1);
  housing.EntryAccepted(here);
  EXPECT_TRUE(housing.Flats[1]->HasEntryPermission);
  EXPECT_EQ(accepted, 2);
  // The last call held is the one for flat 1 here. Removing it takes the mark off the flat and
  // leaves the calls for the other building and the unlisted flat, so two of three remain.
  housing.RemoveAcceptedCall(housing.AcceptedCalls.back());
  EXPECT_FALSE(housing.Flats[1]->HasEntryPermission);
  EXPECT_EQ(housing.AcceptedCalls.size(), 2u);
}

TEST_F(HousingModel, KeysComeAndGoButAnOwnerKeepsHisWay) {
  auto info = BuildingInfo({{1, {{0, false, true, true}, {1, false, true}}}});
  housing.SetBuildingInfo(info);

  auto given = Place(0, 1, 1);
  housing.SetGivenKey(given);
  EXPECT_TRUE(housing.Flats[1]->IsKeyKeeper && housing.Flats[1]->HasEntryPermission);
  auto removed = Place(0, 1, 1);
  housing.SetRemovedKey(removed);
  EXPECT_FALSE(housing.Flats[1]->IsKeyKeeper || housing.Flats[1]->HasEntryPermission);

  // Flat 0 is the player's own, so its leave to enter rests on ownership and outlives the key.
  auto fromOwner = Place(0, 1, 0);
  housing.SetRemovedKey(fromOwner);
  EXPECT_TRUE(housing.Flats[0]->HasEntryPermission) << "taking a key does not shut an owner out";
  auto notListed = Place(0, 1, 5);
  housing.SetGivenKey(notListed);
  auto otherBuilding = Place(0, 0, 1);
  housing.SetRemovedKey(otherBuilding);
  // One entry for each of the five messages, in order: given and removed for flat 1, removed for
  // flat 0, then null for the unlisted flat and for the other building. Subscribers must therefore
  // accept a null flat.
  EXPECT_EQ(keyEvents, (std::vector<Flat*>{housing.Flats[1].get(), housing.Flats[1].get(), housing.Flats[0].get(),
                                           nullptr, nullptr}));
}

TEST_F(HousingModel, TheIntercomKeepsAnOwnersFiguresAndDropsARepeatedCall) {
  PacketWriteRequest owner;
  // After the owner flag come the figures, of which the first is expected as InstantSellPrice and
  // the fourth as Debt. Two counted lists follow, and the second, with two people, matches Guests.
  owner.addBool(true).addInt(17500).addInt(5).addInt(500).addInt(150).addInt(1000);
  owner.addInt(1).addInt(7).addString("").addString("Bob").addBool(true);
  owner.addInt(2)
      .addInt(7)
      .addString("")
      .addString("Bob")
      .addBool(true)
      .addInt(8)
      .addString("C")
      .addString("Cy")
      .addBool(false);
  PacketReadRequest ownerInfo(*owner.getBytes(0));
  intercom.SetIntercomInfo(ownerInfo);
  ASSERT_EQ(intercom.Guests.size(), 2u);
  EXPECT_TRUE(intercom.Guests[0]->HaveKey);
  EXPECT_FALSE(intercom.Guests[1]->HaveKey);

  PacketWriteRequest guest;
  // A non-owner's message goes from the flag straight to a single list, without figures. Keys must
  // end up empty, while the figures from the owner's message stay as they were.
  guest.addBool(false).addInt(1).addInt(8).addString("C").addString("Cy").addBool(true);
  PacketReadRequest guestInfo(*guest.getBytes(0));
  intercom.SetIntercomInfo(guestInfo);
  EXPECT_TRUE(intercom.Keys.empty());
  EXPECT_EQ(intercom.InstantSellPrice, 17500) << "a non-owner's information leaves the figures";
  EXPECT_EQ(intercom.Debt, 150);

  int rings = 0;
  intercom.OnCallAdded.Subscribe(this, [&](Call&) { ++rings; });
  for (int i = 0; i < 2; ++i) {
    PacketWriteRequest call;
    // The flat's address as in Place, then the caller in the same form as a listed person but
    // without the key flag.
    call.addInt(0).addInt(1).addInt(0).addInt(7).addString("").addString("Bob");
    PacketReadRequest packet(*call.getBytes(0));
    intercom.AddCall(packet);
    RunFrames(1, 600);
  }
  EXPECT_EQ(rings, 1) << "the same caller at the same flat, ten minutes later and never shown, is dropped";
  EXPECT_EQ(intercom.Calls.size(), 1u);
}

}  // namespace
}  // namespace Velmora::Homes
