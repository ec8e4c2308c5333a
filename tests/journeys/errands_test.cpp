// The one-time errands, the truck rental and the taxi, played against the stand-in server.

#include <nlohmann/json.hpp>

#include "engine/ui/literal.h"
#include "jobs/catalogue/work_catalogue.h"
#include "jobs/errands/errands.h"
#include "jobs/errands/work_one_time.h"
#include "jobs/errands/world_works_one_time.h"
#include "jobs/legacy_interaction_area.h"
#include "jobs/player_works.h"
#include "jobs/rental/rental_views.h"
#include "jobs/rental/transport_rental_controller.h"
#include "jobs/taxi/taxi.h"
#include "jobs/work.h"
#include "jobs/work_windows.h"
#include "navigation/map/icon.h"
#include "navigation/map/map.h"
#include "player/hud/progress_bar.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "rewards/ads/ads.h"
#include "server/modules/errands.h"
#include "support/journey.h"
#include "world/zone_marker.h"

namespace Velmora {
namespace {

// These journeys play paid side jobs from the offer on the screen to the pay in the account:
// errands, a rented truck and a taxi ride. An errand is named by two indexes, its kind and its
// point, which lead both to the catalogue's fixed data through Kind and to the live point in the
// world through PointOf. Most tests walk up to a place, tap through the offer, wait for the
// server's answer and then compare the screen, the player and the server's account. Waiting comes
// first because money and resources change only with that answer. Some accounts are seeded with
// JSON so that a balance or a list of finished points is known from the start.
constexpr size_t kScrap = 4;  // of the account's resources

// Both this and PointOf index with at(), so a kind or point that does not exist throws instead of
// reading past the end.
const WorkOneTimeSite& Kind(int kind) { return WorkCatalogue::BuiltIn().oneTimeWorks.at(kind); }

// Finds the point anew on each call, so its flags are the current ones.
WorkOneTimePoint& PointOf(Journey& game, int kind, int point) {
  return game.GetPlayer().Find<WorldWorksOneTime>()->Work(kind)->workPoints.at(point);
}

// Walks up to a point's object until the action button offers its errand.
void WalkUpTo(Journey& game, int kind, int point) {
  const Vec3 at = Kind(kind).workPoints.at(point).position;
  game.JumpTo(at + Vec3(0, 0, -4));
  // The jump ends 4 m short of the point. The object has to be active before the last steps, or
  // there would be nothing to offer an errand on arrival.
  game.WaitUntil("the point's object", [&] { return PointOf(game, kind, point).isActive; });
  game.WalkTo(at + Vec3(0, 0, -0.8f));
  game.WaitUntil("the offer", [&] { return game.IsShown("Hud/Action"); });
}

// Read from the server's account and not from the client, so a change here proves that the server
// has paid.
int Scrap(Journey& game) { return game.Account().at("resources").at(kScrap); }

TEST(Errands, ScrapIsCarriedToTheNearestYardAndPaidInScrap) {
  Journey game;
  PlayerUI& ui = *game.GetPlayer().playerUI;
  WalkUpTo(game, 0, 0);
  game.Shot("errand_scrap");
  game.Tap("Hud/Action");
  EXPECT_EQ(game.Text("WorkOneTime/Scrap"), "6");
  EXPECT_FALSE(game.IsShown("WorkOneTime/Money"));
  game.Shot("errand_offer");
  game.Tap("WorkOneTime/Take");
  EXPECT_TRUE(ui.isWorkOneTime);
  EXPECT_TRUE(game.IsShown("Hud/WorkOneTimeWidget"));
  // Taking the errand is enough to disable its point, long before anything is delivered.
  EXPECT_TRUE(PointOf(game, 0, 0).isDisabled);
  EXPECT_FALSE(game.IsShown("Hud/Action")) << "no other errand is offered while one runs";

  // Of the three yards the one in town is the nearest.
  const Vec3 yard = Kind(0).warehousePoints.at(0).position;
  // Lands 9 m from the yard, so that the marker is then entered on foot.
  game.JumpTo(yard + Vec3(0, 0, 9));
  game.Shot("errand_scrap_yard");
  const int before = Scrap(game);
  // Touching the marker stops the character for the bar, which ends with the report.
  bool barRan = false;
  // Subscribed before the walk, since the bar starts as soon as the marker is touched.
  ui.progressBar->OnCompleted.Subscribe(&ui, [&] { barRan = true; });
  game.WalkTo(yard + Vec3(0, 0, 1.4f), 1);
  game.WaitUntil("the report", [&] { return game.Sent().Count(ServerAction::EarnChestReward) == 1; });
  EXPECT_TRUE(barRan);
  // The report has only been sent so far. The pay is in the account once the server's event has
  // arrived.
  game.WaitUntil("the pay", [&] { return game.Received().Count(ServerEvent::getWorkOneTime) == 1; });
  // A copy of the packet, read front to back. Both numbers are 0, for point 0 of kind 0.
  PacketReadRequest report = game.Sent().Last(ServerAction::EarnChestReward);
  EXPECT_EQ(report.getInt(), 0);
  EXPECT_EQ(report.getInt(), 0);
  EXPECT_EQ(Scrap(game), before + 6);
  EXPECT_FALSE(ui.isWorkOneTime);
  // -1 stands for no errand, as 0 is a valid index.
  EXPECT_EQ(ui.workOneTime_id_1, -1);
  EXPECT_FALSE(game.IsShown("Hud/WorkOneTimeWidget"));
  EXPECT_TRUE(PointOf(game, 0, 0).isDisabled) << "a done point stays done";
  EXPECT_EQ(game.Account().at("worksOneTimeDone"), nlohmann::json::array({0}));

  // The server believes no second report of the same point.
  game.GetNetwork().Send(ServerAction::EarnChestReward, PacketWriteRequest().addInt(0).addInt(0));
  game.ExpectError("CancelRequest. requestId: 31. errorId = 1");
  EXPECT_EQ(Scrap(game), before + 6);
}

TEST(Errands, DonePointsComeFromTheLoginAndAllReturnWhenTheServerSaysSo) {
  // Finished points are stored as one number each, the kind times 1000 plus the point: 2003 is
  // point 3 of kind 2, and 0 is point 0 of kind 0.
  Journey game({.account = R"({"worksOneTimeDone": [2003, 0]})"});
  EXPECT_TRUE(PointOf(game, 2, 3).isDisabled);
  // A finished point keeps its icon object, merely inactive, whereas a big chest has a null
  // pointer here. Code that touches the icon has to allow for both.
  EXPECT_FALSE(PointOf(game, 2, 3).rectTransformMiniMap->GetObject().IsActive());
  EXPECT_TRUE(PointOf(game, 0, 0).isDisabled);
  EXPECT_FALSE(PointOf(game, 0, 1).isDisabled);
  EXPECT_FALSE(PointOf(game, 2, 4).rectTransformMiniMap) << "a big chest has no icon";

  // An errand given up leaves its point as it was, and tells the server nothing.
  PlayerUI& ui = *game.GetPlayer().playerUI;
  WalkUpTo(game, 0, 1);
  game.Tap("Hud/Action", "WorkOneTime/Take");
  // Checked while the errand runs, so that the check after cancelling shows the point really being
  // given back.
  EXPECT_TRUE(PointOf(game, 0, 1).isDisabled);
  game.Tap("WorkOneTimeWidget/Cancel");
  EXPECT_FALSE(ui.isWorkOneTime);
  EXPECT_FALSE(PointOf(game, 0, 1).isDisabled);
  EXPECT_FALSE(game.IsShown("Hud/WorkOneTimeWidget"));
  EXPECT_EQ(game.Sent().Count(ServerAction::EarnChestReward), 0);

  // An offer that is walked away from closes.
  WalkUpTo(game, 0, 2);
  game.Tap("Hud/Action");
  EXPECT_TRUE(game.IsShown("WorkOneTime"));
  // Six metres away is out of reach of the point, so the open offer has to close by itself and
  // clear the selected errand.
  game.WalkTo(Kind(0).workPoints.at(2).position + Vec3(0, 0, -6));
  EXPECT_FALSE(game.IsShown("WorkOneTime"));
  EXPECT_EQ(ui.workOneTime_id_1, -1);

  // The reset happens on the server. The client hears of it later, hence the wait for one point
  // before the others are checked.
  game.GetServer().Get<Server::Errands>().Reset();
  game.WaitUntil("the reset", [&] { return !PointOf(game, 2, 3).isDisabled; });
  EXPECT_FALSE(PointOf(game, 0, 0).isDisabled);
  EXPECT_TRUE(PointOf(game, 2, 3).rectTransformMiniMap->GetObject().IsActive());
  EXPECT_TRUE(game.Account().at("worksOneTimeDone").empty());
}

TEST(Errands, ATruckRunIsDrivenToItsDropPoint) {
  Journey game;
  Player& player = game.GetPlayer();
  WalkUpTo(game, 1, 2);
  game.Tap("Hud/Action");
  EXPECT_EQ(game.Text("WorkOneTime/Money"), "600");
  game.Tap("WorkOneTime/Take");
  // An assert, because everything after it needs the player at the wheel. He is put there by the
  // tap itself, without walking to a door.
  ASSERT_TRUE(player.InCar());
  EXPECT_EQ(player.car_id, 13);
  PacketReadRequest truck = game.Sent().Last(ServerAction::GetTruckWork);
  EXPECT_LT(Distance(truck.getVec3(), Kind(1).workPoints.at(2).position), 0.01f);
  game.RunFor(1);
  game.Shot("errand_truck");

  // Driven across the island in a moment.
  const Vec3 drop = Kind(1).warehousePoints.at(2).position;
  const int money = player.money;
  // The player is in the truck, so the jump takes it along. The extra 0.3 m sets it down from just
  // above the ground.
  game.JumpTo(drop + Vec3(0, 0.3f, 0));
  game.WaitUntil("the bar", [&] { return player.playerUI->progressBar->isProgressBar; });
  game.Shot("errand_truck_drop");
  game.WaitUntil("the pay", [&] { return game.Received().Count(ServerEvent::getWorkOneTime) == 1; });
  EXPECT_EQ(player.money, money + 600);
  EXPECT_FALSE(player.InCar());
  EXPECT_FALSE(player.IsCar()) << "the truck goes";
  EXPECT_FALSE(player.playerUI->isWorkOneTime);
}

TEST(Errands, AChestOpensThroughAnAd) {
  Journey game;
  Player& player = game.GetPlayer();
  // The chest is paid for by watching an ad, so one has to be loaded before the offer is
  // confirmed.
  game.WaitUntil("an ad", [&] { return game.GetNetwork().ads->IsRewardedAdLoaded(); });
  WalkUpTo(game, 2, 0);
  game.Shot("errand_chest");
  game.Tap("Hud/Action");
  // The label called Price shows what the chest pays out: the same 500 is added to the player's
  // money below.
  EXPECT_EQ(game.Text("WorkOneTimeChest/Price"), "500");
  game.Shot("errand_chest_offer");
  const int money = player.money;
  game.Tap("WorkOneTimeChest/Confirm");
  // Gives the ad time to play to its end, on which the pay depends.
  game.RunFor(10.5);
  game.WaitUntil("the pay", [&] { return game.Received().Count(ServerEvent::getWorkOneTime) == 1; });
  EXPECT_EQ(player.money, money + 500);
  EXPECT_FALSE(game.IsShown("WorkOneTimeChest"));
  EXPECT_TRUE(PointOf(game, 2, 0).isDisabled);
}

TEST(TruckRental, IsChargedEachMinuteAndEndsWhenUnpaid) {
  // 400 covers two charges of 150 but not a third: 400, 250, 100, and then the rental has to end
  // with 100 left.
  Journey game({.account = R"({"money": 400})"});
  Player& player = game.GetPlayer();
  TransportRentalController& rental = *player.Find<TransportRentalController>();
  game.WaitUntil("the trucks", [&] { return rental.TransportRentalDatas.size() == 2; });

  // A truck driver's site on the pavement, whose first task's place is on the avenue beside it; its work window
  // offers the trucks.
  WorkSite site = *WorkCatalogue::BuiltIn().Site(10);
  ASSERT_EQ(site.professionId, 2);
  // The site is a copy, so changing its place leaves the built-in catalogue as it is for the other
  // tests.
  site.tasks.at(0).positions = {{.position = {-2085, 175.25f, 6877}, .localRotation = FromEuler(0, 90, 0)}};
  Object& place = Object::Create("TruckDriverSite");
  place.SetPosition(player.ToLocal({-2092, 175.25f, 6870}));
  MakeZone(place, 3);
  // The right side of an assignment is evaluated first, so the Work is already on the object when
  // the area is added and pointed at it.
  place.Add<LegacyInteractionArea>().work = place.Add<Work>(site);
  game.WalkTo({-2092, 175.25f, 6870});
  game.WaitUntil("the offer", [&] { return game.IsShown("Hud/Action"); });
  game.Tap("Hud/Action");
  game.Shot("rental_work_window");
  game.Tap("RentTruck");
  EXPECT_EQ(game.Text("TransportRental/Price"), "150") << "the cheapest first";
  game.Tap("TransportRental/Next");
  // Two trucks are on offer, so the second tap on Next leads back to the first.
  EXPECT_EQ(game.Text("TransportRental/Price"), "250");
  game.Tap("TransportRental/Next");
  EXPECT_EQ(game.Text("TransportRental/Price"), "150") << "it wraps round";
  game.Shot("rental");
  game.Tap("TransportRental/Rent");
  EXPECT_FALSE(game.IsShown("TransportRental"));
  EXPECT_FALSE(player.Find<PlayerWorks>()->workWindow->IsActive()) << "the work window closes on a rental";
  game.WaitUntil("the truck", [&] { return player.car_id == 13; });
  game.WaitUntil("the first charge", [&] { return player.money == 250; });
  EXPECT_TRUE(game.IsShown("Hud/EndRental"));
  game.RunFor(5);
  game.Shot("rental_running");

  // Together with the five seconds before, this passes the first full minute and stops well short
  // of the second, so exactly two requests have been sent.
  game.RunFor(60);
  EXPECT_EQ(game.Sent().Count(ServerAction::CarRent), 2);
  game.WaitUntil("the second charge", [&] { return player.money == 100; });
  game.WaitUntil(
      "the end", [&] { return !rental.IsRent; }, 80);
  // The third request does go out. It is the server's refusal that ends the rental.
  EXPECT_EQ(game.Sent().Count(ServerAction::CarRent), 3);
  EXPECT_EQ(player.money, 100) << "what could not be paid is not taken";
  game.WaitUntil("the truck's going", [&] { return !player.IsCar(); });
  EXPECT_FALSE(game.IsShown("Hud/EndRental"));
}

TEST(TruckRental, EndsFromTheHudAndAnEndWithoutOneLeavesTheOwnCar) {
  Journey game;
  Player& player = game.GetPlayer();
  TransportRentalController& rental = *player.Find<TransportRentalController>();
  game.WaitUntil("the trucks", [&] { return !rental.TransportRentalDatas.empty(); });
  // A bare site is enough here, because the rental is started by a direct call and not through a
  // work window. It needs one place for the truck to stand.
  WorkSite site{.id = 10, .professionId = 2};
  site.tasks.emplace_back().positions.push_back(
      {.position = {-2085, 175.25f, 6877}, .localRotation = FromEuler(0, 90, 0)});
  Work& work = Object::Create("TruckDriverSite").Add<Work>(site);
  // A second rental ends the first, which takes its truck with it.
  int ended = 0;
  // Counts the ends, to show that replacing one rental by another ends exactly one of them.
  rental.OnEndRental.Subscribe(&work, [&] { ++ended; });
  rental.RentalTruck(rental.TransportRentalDatas.back(), work);
  game.WaitUntil("the first truck", [&] { return player.car_id == 56; });
  // All of this happens within the call: the old rental ends, its truck goes and the new rental is
  // running, although the new truck has yet to arrive.
  rental.RentalTruck(rental.TransportRentalDatas.front(), work);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(player.IsCar());
  EXPECT_TRUE(rental.IsRent);
  game.WaitUntil("the truck", [&] { return player.car_id == 13; });
  // Still one: the arrival of the second truck must not count as another end.
  EXPECT_EQ(ended, 1);
  game.RunFor(2);
  game.Tap("Hud/EndRental");
  game.Shot("rental_end");
  game.Tap("EndRental/Confirm");
  EXPECT_FALSE(rental.IsRent);
  EXPECT_FALSE(player.IsCar());

  // With no rental running, the server's end changes nothing.
  game.Push(ServerEvent::GetCarRentEvent, PacketWriteRequest().addByte(0));
  game.RunFor(0.5);
  EXPECT_FALSE(rental.IsRent);
}

TEST(Taxi, ARideTakesThePlayerToTheChosenStand) {
  Journey game({.account = R"({"money": 5000})"});
  Player& player = game.GetPlayer();
  const WorkSite& from = *WorkCatalogue::BuiltIn().Site(20);
  const WorkSite& to = *WorkCatalogue::BuiltIn().Site(22);
  // The zone lies 1.2 m in front of the stand. The offset is turned by the stand's heading, so it
  // is right whichever way the stand faces.
  const Vec3 zone = from.position + FromEuler(0, from.heading, 0) * Vec3(0, 0, 1.2f);
  // Starts 3 m to the side, so that the zone is entered by walking.
  game.JumpTo(zone + Vec3(3, 0, 0));
  game.WalkTo(zone);
  game.WaitUntil("the offer", [&] { return game.IsShown("Hud/Action"); });
  game.Shot("taxi_stand");
  game.Tap("Hud/Action");
  Map& map = *player.playerUI->map;
  EXPECT_TRUE(map.IsTaxiMap);
  EXPECT_TRUE(game.IsShown("TaxiHint"));
  game.Shot("taxi_map");

  Taxi& taxi = *player.Find<Taxi>();
  taxi.TaxiClick(20);
  EXPECT_FALSE(game.IsShown("TaxiOffer")) << "no ride to the stand at hand";
  // A click on the stand's icon.
  Icon& icon = *Work::Find(22)->rectTransformMiniMap;
  // Calls the icon's click handler directly, which makes the test independent of where the map has
  // drawn the icon.
  icon.OnIconClickedLeft(icon);
  // Worked out with the game's own function, so the test ties the label and the money taken to one
  // fare without fixing the amount.
  const int fare = TaxiFare(from.position, to.position);
  EXPECT_EQ(game.Text("TaxiOffer/Price"), std::to_string(fare));
  game.Shot("taxi_offer");
  game.Tap("TaxiOffer/Go");
  // isTaxi alone could already be false before the ride has begun. Being within 12 m of the chosen
  // stand rules that out.
  game.WaitUntil("the ride", [&] { return !player.arrival.isTaxi && Distance(game.Position(), to.position) < 12; });
  EXPECT_EQ(player.money, 5000 - fare);
  EXPECT_FALSE(map.IsFullMap());
  EXPECT_FALSE(map.IsTaxiMap);
  game.Shot("taxi_arrival");
}

TEST(Taxi, ARideThatCannotBePaidIsNotOffered) {
  Journey game({.account = R"({"money": 10})"});
  Player& player = game.GetPlayer();
  const WorkSite& from = *WorkCatalogue::BuiltIn().Site(20);
  const Vec3 zone = from.position + FromEuler(0, from.heading, 0) * Vec3(0, 0, 1.2f);
  game.JumpTo(zone + Vec3(3, 0, 0));
  game.WalkTo(zone);
  game.WaitUntil("the offer", [&] { return game.IsShown("Hud/Action"); });
  game.Tap("Hud/Action");
  Taxi& taxi = *player.Find<Taxi>();
  taxi.TaxiClick(28);
  EXPECT_TRUE(game.IsShown("TaxiOffer/NoMoney"));
  // Opening the offer without enough money must leave no stand selected, and -1 stands for none.
  EXPECT_EQ(taxi.SelectIdTaxi, -1);
  game.Shot("taxi_no_money");
  // Called directly, as if the button could still be pressed. With no stand selected nothing may
  // be sent.
  taxi.TaxiGo();
  game.RunFor(0.5);
  EXPECT_EQ(game.Sent().Count(ServerAction::UseTaxi), 0);
}

// The errand's offer and widget, the chest, the taxi's offer and the rental screen, in the longest languages at the
// narrowest and widest screens; the journey fails on a clipped label.
void ShowTheScreens(LanguageType language, Int2 size, const std::string& name) {
  Journey game({.language = language, .size = size});
  Player& player = game.GetPlayer();
  WalkUpTo(game, 0, 0);
  game.Tap("Hud/Action");
  game.Shot("errand_offer_" + name);
  game.Tap("WorkOneTime/Take");
  game.RunFor(0.5);
  game.Shot("errand_widget_" + name);
  // Needed for the next part: while an errand runs no other is offered, and the chest would never
  // show its button.
  game.Tap("WorkOneTimeWidget/Cancel");

  WalkUpTo(game, 2, 0);
  game.Tap("Hud/Action");
  game.Shot("errand_chest_" + name);
  game.Tap("WorkOneTimeChest/Cancel");

  TransportRentalController& rental = *player.Find<TransportRentalController>();
  game.WaitUntil("the trucks", [&] { return !rental.TransportRentalDatas.empty(); });
  WorkSite site{.id = 10, .professionId = 2};
  site.tasks.emplace_back().positions.push_back({.position = {-2085, 175.25f, 6877}});
  Work& work = Object::Create("TruckDriverSite").Add<Work>(site);
  // Opens the screen directly, without a zone or a work window. The long title is passed as a
  // literal, so it stays the same in both languages.
  player.Find<TransportRentalView>()->Show(work, Literal("Harbour haulage"));
  game.RunFor(0.2);
  game.Shot("rental_" + name);
  game.Tap("TransportRental/Close");

  Taxi& taxi = *player.Find<Taxi>();
  // The map has to be open for a stand, here 20, before the click on 28 can lead to an offer.
  taxi.OpenTaxiMap(*Work::Find(20));
  taxi.TaxiClick(28);
  game.RunFor(0.2);
  game.Shot("taxi_offer_" + name);
}

TEST(Errands, TheScreensFitInRussianAtFourByThree) { ShowTheScreens(LanguageType::Russian, {960, 720}, "ru"); }

TEST(Errands, TheScreensFitInGermanAtTwentyByNine) { ShowTheScreens(LanguageType::German, {1600, 720}, "de"); }

}  // namespace
}  // namespace Velmora
