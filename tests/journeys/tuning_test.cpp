// The tuning garage: driving in, buying one lot of each kind, trying paint and parts, and driving out.

#include <nlohmann/json.hpp>

#include "engine/render/camera.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/slider.h"
#include "jobs/work.h"
#include "other_players/enemies.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "settings/game_settings.h"
#include "support/driver.h"
#include "support/journey.h"
#include "tuning/garage/garage_page.h"
#include "tuning/tuning_controller.h"
#include "tuning/ui/tuning_collectibles_view.h"
#include "tuning/ui/tuning_color_picker.h"
#include "tuning/ui/ui_tuning.h"
#include "vehicles/base/car_base.h"
#include "vehicles/base/car_colors.h"
#include "vehicles/car_player.h"
#include "vehicles/catalogue/my_cars.h"
#include "vehicles/display/tuning_camera.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/own_car/car_access.h"

namespace Velmora {
namespace {

// Both places are in the world's frame, 13 m apart along z. They need ToLocal before they are
// given to an object in the scene.
constexpr Vec3 kForecourt(-1700, 175.25f, 6872);
constexpr Vec3 kZone(-1700, 175.6f, 6859);

bool Interactable(Journey& game, std::string_view path) {
  return game.Find(path).GetObject().Require<ui::Button>().IsInteractable();
}

// Calls the first car of the garage before the tuning garage, gets in and rolls it into the zone.
CarPlayer& DriveIn(Journey& game, bool waitForLots = true) {
  CarPlayer& car = RollIntoTheTuningGarage(game);
  game.Shot("tuning_prompt");
  EXPECT_FALSE(game.Find("Hud/Actions").ScreenBox().Overlaps(game.Find("Hud/Menu").ScreenBox()))
      << "the offer and the way out stay clear of the menu";
  game.Tap("Hud/Action");
  // The Engine entry appears only once the lots have come from the server. Callers that pass false
  // get the garage while it is still waiting for them.
  if (waitForLots) game.WaitUntil("the menu", [&] { return game.IsShown("Tuning/MainMenu/Engine"); });
  return car;
}

// The last tuning request, after its sub-operation and slot.
PacketReadRequest LastTuning(Journey& game, uint8_t sub) {
  // The request is returned with its reader already past the first two fields, so callers go
  // straight on with the fields that belong to the sub-operation. Only the latest request is
  // looked at, so this has to be called before another one is sent.
  PacketReadRequest request = game.Sent().Last(ServerAction::Tuning);
  EXPECT_EQ(request.getByte(), sub);
  EXPECT_EQ(request.getInt(), 0) << "the slot of the car that is out";
  return request;
}

// The first tap only opens the confirmation, and the second one sends the request. A lot or a
// colour must have been picked before.
void Buy(Journey& game) { game.Tap("Tuning/BuyButton/Buy", "TuningConfirm/Confirm"); }

TEST(Tuning, EveryKindIsBoughtAndTheCarKeepsIt) {
  // A sports car that comes without traction control.
  Journey game({.account = R"({"garage": [{"model": 5, "tuning": {}}, null, null]})"});
  Player& player = game.GetPlayer();
  CarPlayer& car = DriveIn(game);
  UI_Tuning& tuning = *player.playerUI->tuning;
  EXPECT_TRUE(player.activity.Is(Activity::TuningGarage));
  game.Shot("tuning_menu");
  // Read before anything is bought, as the measure for the upgrade below.
  const double maxTorque = car.CarControllerKorvel->maxEngineTorque;

  // An upgrade level.
  game.Sent().Clear();
  game.Tap("MainMenu/Engine", "Lots/Lot2");
  game.Shot("tuning_lots");
  const int moneyBefore = player.money;
  Buy(game);
  auto request = LastTuning(game, 3);
  // After the slot come the kind of tuning and the level, here 2 for Lot2.
  EXPECT_EQ(request.getInt(), static_cast<int>(TuningType::Power));
  EXPECT_EQ(request.getInt(), 2);
  // The request is there as soon as the tap is done, but the car changes only later, so the effect
  // is waited for. The other purchases follow the same pattern.
  game.WaitUntil("the power", [&] { return car.tuning_power == 2; });
  EXPECT_GT(car.CarControllerKorvel->maxEngineTorque, maxTorque);
  EXPECT_LT(player.money, moneyBefore);
  EXPECT_EQ(player.playerUI->myCars.at(0).TuningData.Power, 2);
  EXPECT_TRUE(game.IsShown("Lots/Lot2/Bought"));
  game.Tap("Tuning/Back");

  // An assist, then switching it off.
  game.Tap("MainMenu/Electronics", "Lots/Lot3");
  Buy(game);
  request = LastTuning(game, 4);
  EXPECT_EQ(request.getInt(), static_cast<int>(TuningType::TCS));
  game.WaitUntil("the assist", [&] { return car.tuning_tcs == 1; });
  EXPECT_TRUE(car.CarControllerKorvel->TCS);
  // Picking a lot that is already bought offers a switch in place of the purchase. It sends the
  // kind and the wanted state under a sub-operation of its own.
  game.Tap("Lots/Lot3", "Tuning/BuyButton/Switch");
  request = LastTuning(game, 11);
  EXPECT_EQ(request.getInt(), static_cast<int>(TuningType::TCS));
  EXPECT_FALSE(request.getBool());
  game.WaitUntil("the assist off", [&] { return car.tuning_tcs == 0; });
  EXPECT_TRUE(game.IsShown("Lots/Lot3/Off"));
  game.Shot("tuning_assists");
  game.Tap("Tuning/Back");

  // Music.
  game.Tap("MainMenu/Music", "Lots/Lot1");
  Buy(game);
  EXPECT_EQ(LastTuning(game, 5).getInt(), 1);
  game.WaitUntil("the music", [&] { return car.tuning_music == 1; });
  game.Tap("Tuning/Back");

  // Paint: the picker tries the colour on the car, and the purchase sends it.
  game.Tap("MainMenu/Paint", "SubMenu/PaintBody", "SubMenu/PaintBodyRegular");
  EXPECT_FALSE(Interactable(game, "Tuning/BuyButton/Buy")) << "nothing picked yet";
  tuning.colorPicker->PickLine(0);
  tuning.colorPicker->PickPalette(255, 128);
  const Color32 red = tuning.colorPicker->PickedColor();
  EXPECT_EQ(std::tuple(red.r, red.g, red.b), std::tuple(196, 108, 108)) << "the formula's shade of the line's red";
  // The colour is on the car before it is paid for. The purchase is judged by the stored
  // TuningData further down, which a mere try-on does not fill.
  EXPECT_EQ(car.Base().Colors()->Color1, red);
  game.Shot("tuning_paint");
  Buy(game);
  request = LastTuning(game, 1);
  EXPECT_EQ(request.getInt(), 1);
  const std::string paint = request.getString();
  // Only the beginning is compared: two leading numbers and then the picked colour, so for this
  // shade 1:1:196:108:108.
  EXPECT_TRUE(paint.starts_with(fmt::format("1:1:{}:{}:{}", red.r, red.g, red.b))) << paint;
  game.WaitUntil("the paint", [&] { return !player.playerUI->myCars.at(0).TuningData.Colors.empty(); });
  EXPECT_EQ(player.playerUI->myCars.at(0).TuningData.Colors.front().Color, red);
  // One Back for each level that was opened: from the picker to PaintBody, to Paint, and to the
  // main menu. The next tap needs the main menu on the screen.
  game.Tap("Tuning/Back", "Tuning/Back", "Tuning/Back");

  // Window tint.
  game.Tap("MainMenu/Tint");
  tuning.colorPicker->PickPalette(10, 10);
  Buy(game);
  EXPECT_EQ(LastTuning(game, 2).getString().substr(0, 2), "1:");
  game.WaitUntil("the tint", [&] { return player.playerUI->myCars.at(0).TuningData.WindowsColor.has_value(); });
  game.Tap("Tuning/Back");

  // A wheel set, and then its rims colour.
  game.Tap("MainMenu/Wheels", "SubMenu/Rims");
  game.Shot("tuning_rims");
  game.Tap("Collectibles/Part2");
  EXPECT_EQ(car.Base().GetWheelsId(), 2) << "tried on";
  Buy(game);
  request = LastTuning(game, 6);
  EXPECT_EQ(request.getInt(), 2);
  // The wheel set is sent with a string of numbers as well, although no colour has been picked on
  // this page.
  EXPECT_EQ(request.getString(), "1:213:216:220");
  game.WaitUntil("the wheels", [&] { return player.playerUI->myCars.at(0).TuningData.Wheels == 2; });
  game.Tap("Tuning/Back", "Tuning/Back");
  game.Tap("MainMenu/Paint", "SubMenu/PaintRims");
  tuning.colorPicker->PickLine(170);
  tuning.colorPicker->PickPalette(200, 200);
  Buy(game);
  EXPECT_EQ(LastTuning(game, 7).getString().substr(0, 2), "1:");
  // RimsColor is a plain colour that cannot be asked whether it holds a value, as WindowsColor
  // can, so the wait goes by its alpha.
  game.WaitUntil("the rims", [&] { return player.playerUI->myCars.at(0).TuningData.RimsColor.a == 255; });
  game.Tap("Tuning/Back", "Tuning/Back");

  // A body and a spoiler.
  game.Tap("MainMenu/Bodykit", "SubMenu/BodykitBody", "Collectibles/Part2");
  game.Shot("tuning_bodies");
  Buy(game);
  EXPECT_EQ(LastTuning(game, 9).getInt(), 2);
  game.WaitUntil("the body", [&] { return car.Base().GetBodyId() == 2; });
  // A single Back, because the spoilers are in the same submenu as the bodies.
  game.Tap("Tuning/Back", "SubMenu/BodykitSpoiler", "Collectibles/Part1");
  Buy(game);
  EXPECT_EQ(LastTuning(game, 8).getInt(), 1);
  game.WaitUntil("the spoiler", [&] { return car.Base().GetSpoilerId() == 1; });
  game.Tap("Tuning/Back", "Tuning/Back");

  // The ride height.
  game.Tap("MainMenu/Chassis", "SubMenu/Suspension");
  ui::Slider& height = game.Find("Suspension/Height").GetObject().Require<ui::Slider>();
  // Counted from the slider's own minimum, so the test holds whatever range the car has. The
  // request must carry the same value as a whole number.
  height.SetValue(height.MinValue() + 2);
  Buy(game);
  EXPECT_EQ(LastTuning(game, 12).getInt(), static_cast<int>(height.MinValue()) + 2);
  game.WaitUntil("the height", [&] { return player.playerUI->myCars.at(0).TuningData.Suspension >= 0; });
  game.Tap("Tuning/Back", "Tuning/Back");

  // From the main menu, Back leaves the garage instead of going up a level.
  game.Tap("Tuning/Back");
  game.WaitUntil("the street", [&] { return !player.activity.Is(Activity::TuningGarage); });
  EXPECT_TRUE(car.CarControllerKorvel->canControl);
  // This spot is 8 m from the centre of the zone, far enough that the prompt does not come up
  // again at once.
  EXPECT_LT(Distance(game.Position(), Vec3(-1700, 175.7f, 6867)), 3);
  game.RunFor(1);
  EXPECT_FALSE(game.IsShown("Hud/Action")) << "the way out is clear of the zone";
  car.TeleportFix();
  // SetPosition works in the scene's frame, so the zone's world position is converted first.
  car.GetObject().SetPosition(player.ToLocal(kZone));
  game.WaitUntil("the prompt again", [&] { return game.IsShown("Hud/Action"); });
  game.Shot("tuning_out");

  // Read from the account and not from the game's own copy, so this shows that the purchases were
  // stored. The keys are numbers written as strings.
  const auto& stored = game.Account().at("garage").at(0).at("tuning");
  EXPECT_EQ(stored.at("2"), 2);
  EXPECT_EQ(stored.at("17"), 2);
  EXPECT_EQ(stored.at("15"), 2);
}

// By day, on the forecourt's grey paving: the ring shows from the chase camera, and a car that rolls through it is told
// to stop, until it has.
TEST(Tuning, TheRingShowsAheadAndSaysToStopInIt) {
  Journey game({.prepare = [] { GameSettings::Instance().SetDayNightMode(DayNightCycleMode::Day); }});
  Player& player = game.GetPlayer();
  CarPlayer& car = RollIntoTheTuningGarage(game);
  car.TeleportFix();
  // Ten metres behind the forecourt on the side away from the zone, and facing it: z is 6882
  // against 6859, so the car has 23 m to roll.
  car.GetObject().SetPose(player.ToLocal(kForecourt + Vec3(0, 0.3f, 10)), LookRotation(-kForward));
  game.RunFor(2);
  EXPECT_FALSE(game.IsShown("Hud/Action"));
  EXPECT_FALSE(game.IsShown("Hud/TuningStop"));
  game.Shot("tuning_ring_ahead");

  // The key is held in slices of a tenth of a second, with a look at the sign between them, so the
  // car stops accelerating as soon as it shows. After eight seconds the loop gives up, and the
  // assertion below reports it.
  for (double held = 0; !game.IsShown("Hud/TuningStop") && held < 8; held += 0.1) game.Hold(Key::W, 0.1);
  ASSERT_TRUE(game.IsShown("Hud/TuningStop")) << "rolling into the ring";
  // The same speed divides the two signs: at or above it the car is told to stop, below it the
  // garage is offered.
  EXPECT_GE(player.speed, UI_Tuning::kEnterSpeed);
  EXPECT_FALSE(game.IsShown("Hud/Action")) << "nothing is offered to a car on the move";
  EXPECT_EQ(game.Text("Hud/TuningStop"), "Stop in the ring to tune the car");
  game.Shot("tuning_ring_stop");

  // Brakes only until the car is below the entering speed, so that it comes to rest in the ring
  // and the prompt can appear.
  for (double held = 0; player.speed >= UI_Tuning::kEnterSpeed && held < 4; held += 0.1) game.Hold(Key::S, 0.1);
  game.WaitUntil(
      "the prompt", [&] { return game.IsShown("Hud/Action"); }, 3);
  EXPECT_FALSE(game.IsShown("Hud/TuningStop")) << "the offer takes its place";
}

// The phone's garage shows the car in the paint it was given, and does so again after the game has started over.
TEST(Tuning, TheGarageShowsTheNewPaintAlsoAfterARestart) {
  Journey game;
  Player& player = game.GetPlayer();
  DriveIn(game);
  UI_Tuning& tuning = *player.playerUI->tuning;
  game.Tap("MainMenu/Paint", "SubMenu/PaintBody", "SubMenu/PaintBodyRegular");
  tuning.colorPicker->PickLine(0);
  tuning.colorPicker->PickPalette(255, 128);
  const Color32 red = tuning.colorPicker->PickedColor();
  Buy(game);
  game.WaitUntil("the paint", [&] { return !player.playerUI->myCars.at(0).TuningData.Colors.empty(); });
  // Three steps back to the main menu, and a fourth out to the street.
  game.Tap("Tuning/Back", "Tuning/Back", "Tuning/Back", "Tuning/Back");
  game.WaitUntil("the street", [&] { return !player.activity.Is(Activity::TuningGarage); });

  // Opens the phone and returns the paint of the car on display. The phone may open on the garage
  // page by itself, so Garage is tapped only if that page is not up. The car arrives later than
  // the page and must be waited for before its colours are read.
  const auto stagePaint = [&] {
    game.Tap("Hud/Phone");
    if (!game.IsShown("GaragePage")) game.Tap("Garage");
    game.WaitUntil("the car on the stage", [&] { return static_cast<bool>(player.playerUI->garagePage->garage_car); });
    return player.playerUI->garagePage->garage_car.Get()->Base().Colors()->Color1;
  };
  EXPECT_EQ(stagePaint(), red);
  game.Shot("garage_after_paint");
  game.Tap("Phone/Close");

  // Taking the server down ends the connection, which the game reports as an error. The error is
  // expected here, and the test then waits for a new login.
  game.SetServerUp(false);
  game.ExpectError("Connection closed by the remote side");
  game.SetServerUp(true);
  game.WaitForPlayer();
  // The player is fetched again after the new login. stagePaint still refers to the earlier one,
  // so its steps are written out below with this player.
  Player& again = game.GetPlayer();
  EXPECT_EQ(again.playerUI->myCars.at(0).TuningData.Colors.at(0).Color, red);
  game.Tap("Hud/Phone");
  if (!game.IsShown("GaragePage")) game.Tap("Garage");
  game.WaitUntil("the car on the stage", [&] { return static_cast<bool>(again.playerUI->garagePage->garage_car); });
  EXPECT_EQ(again.playerUI->garagePage->garage_car.Get()->Base().Colors()->Color1, red);
  game.Shot("garage_after_paint_and_restart");
}

TEST(Tuning, APreviewIsUndoneAndTooDearALotIsRefused) {
  // Little enough money that the body kit picked below cannot be paid for.
  Journey game({.account = R"({"money": 500, "diamonds": 0})"});
  Player& player = game.GetPlayer();
  CarPlayer& car = DriveIn(game);
  // Kept to compare with after the paint preview has been left.
  const Color32 before = car.Base().Colors()->Color1;

  game.Tap("MainMenu/Bodykit", "SubMenu/BodykitBody", "Collectibles/Part2");
  EXPECT_EQ(car.Base().GetBodyId(), 2);
  EXPECT_TRUE(game.IsShown("Tuning/BuyButton/NotEnough")) << "500 is too little";
  game.Shot("tuning_not_enough");
  game.Tap("Tuning/Back");
  EXPECT_EQ(car.Base().GetBodyId(), -1) << "the preview is undone";
  game.Tap("Tuning/Back");

  game.Tap("MainMenu/Paint", "SubMenu/PaintBody", "SubMenu/PaintBodyMatte");
  // Opening the matte page is enough to change the type of paint, before a colour is picked. Going
  // back must therefore restore both the type and the colour.
  EXPECT_EQ(car.Base().Colors()->TypeColor, CarColorType::Matte);
  player.playerUI->tuning->colorPicker->PickPalette(128, 128);
  EXPECT_NE(car.Base().Colors()->Color1, before);
  game.Tap("Tuning/Back");
  EXPECT_EQ(car.Base().Colors()->Color1, before);
  EXPECT_EQ(car.Base().Colors()->TypeColor, CarColorType::Regular);

  // The server refuses a request that the screen would not send, and says so.
  game.Sent().Clear();
  // The lots came with this same event while driving in. Without the clearing, the count of
  // exactly one below would take them in too.
  game.Received().Clear();
  // Goes straight to the controller, past the buttons that would have held the purchase back.
  player.TuningController->BuyCarTuning(TuningType::Power, 5);
  game.WaitUntil("the refusal", [&] { return game.Received().Count(ServerEvent::GetTuningEvent) == 1; });
  // The first byte tells the kind of answer: 2 is the refusal here, while a list of lots begins
  // with 0.
  EXPECT_EQ(game.Received().Last(ServerEvent::GetTuningEvent).getByte(), 2);
  // -1 stands for no level bought, so the refused request has left the car as it was.
  EXPECT_EQ(car.tuning_power, -1);
}

TEST(Tuning, BackBeforeTheLotsLeavesTheGarage) {
  Journey game;
  Player& player = game.GetPlayer();
  // Does not wait for the lots, so the next lines meet the garage before its menu has been built.
  DriveIn(game, false);
  EXPECT_FALSE(game.IsShown("Tuning/MainMenu"));
  game.Tap("Tuning/Back");
  EXPECT_FALSE(player.activity.Is(Activity::TuningGarage));
  EXPECT_FALSE(game.IsShown("Tuning/Back"));
  // Leaving this early must still give the controls back to the driver.
  EXPECT_TRUE(player.car_Korvel->canControl);
}

// On a keyboard Escape steps back; a drag off the panel turns the camera round the car, which stays
// inside the workshop however far out and high it goes.
TEST(Tuning, EscapeStepsBackAndADragTurnsTheCamera) {
  Journey game;
  CarPlayer& car = DriveIn(game);
  game.Tap("MainMenu/Engine", "Lots/Lot1");
  const auto& picked = game.Find("Lots/Lot1").GetObject().Require<ui::Button>();
  EXPECT_TRUE(picked.IsSelected() && !picked.fadesWhenDisabled) << "shown as picked, not as out of reach";
  game.Shot("tuning_lot_picked");
  game.Tap("Tuning/BuyButton/Buy");
  game.Press(Key::Escape);
  EXPECT_FALSE(game.IsShown("TuningConfirm/Confirm"));
  EXPECT_TRUE(game.IsShown("Lots/Lot1")) << "Escape cancels the purchase, and no more";
  // The cancelled purchase has left the lot picked, so it can be bought without choosing it again.
  Buy(game);
  game.WaitUntil("the power", [&] { return car.tuning_power == 1; });
  game.Press(Key::Escape);
  EXPECT_TRUE(game.IsShown("Tuning/MainMenu/Engine"));
  game.Press(Key::Enter);
  EXPECT_FALSE(ui::InputField::Focused()) << "the hidden chat does not take the keys";

  // A reference to the camera's object, so each Position() below gives the place after the latest
  // drag.
  const Object& eye = Camera::Main()->GetObject();
  // The farthest distance is the hardest case for staying within the walls.
  game.Find("Distance").GetObject().Require<ui::Slider>().SetValue(TuningCamera::kMaxDistance);
  // Gives the camera time to take up the new distance before the first position is compared.
  game.RunFrames(2);
  const Vec3 car0 = car.GetObject().Position();
  constexpr float kWallDistance = 9, kCeiling = 6;  // metres from the car, which stands in the middle of the floor
  // The picture begins at the near plane and not at the eye. The eye has to keep at least that far
  // from walls and ceiling, or they would be cut open in view.
  const float nearPlane = Camera::Main()->nearClipPlane;
  // The first drag takes the tilt to one end, the next four turn the camera round the car there,
  // and the last one takes the tilt the other way. The limits are checked after each drag.
  for (const Vec2& drag : {Vec2(0, -900), Vec2(200, 0), Vec2(200, 0), Vec2(200, 0), Vec2(200, 0), Vec2(0, 900)}) {
    const Vec3 before = eye.Position();
    game.Drag("Tuning/Orbit", drag);
    EXPECT_GT(Distance(eye.Position(), before), 0.5f) << "the drag turns the camera";
    EXPECT_LT(Length(Horizontal(eye.Position() - car0)), kWallDistance - nearPlane);
    EXPECT_LT(eye.Position().y - car0.y, kCeiling - nearPlane);
    EXPECT_GT(eye.Position().y - car0.y, 1) << "above the floor, and the car's roof in view";
  }
  game.Shot("tuning_camera_farthest");

  // Escape at the main menu leaves the garage, just as Back does, and the cursor is locked again
  // for driving.
  game.Press(Key::Escape);
  EXPECT_FALSE(game.GetPlayer().activity.Is(Activity::TuningGarage));
  EXPECT_TRUE(Player::isCursorLock());
}

// Builds the first part of a lots packet: the byte 0, the number of lots, and five integers for
// each lot. The reader expects two more lists after these, the parts bought and the rewards, so
// the caller has to add both, even if they are empty.
PacketWriteRequest Lots(std::initializer_list<std::tuple<TuningType, int, int>> lots) {
  PacketWriteRequest packet;
  packet.addByte(0).addInt(static_cast<int>(lots.size()));
  for (const auto& [type, id, price] : lots) {
    packet.addInt(static_cast<int>(type))
        .addInt(1)
        .addInt(id)
        .addInt(static_cast<int>(PriceType::Moneys))
        .addInt(price);
  }
  return packet;
}

TEST(Tuning, TheControllerKeepsTheLotsAsTheyCame) {
  Journey game;
  TuningController& controller = *game.GetPlayer().TuningController;
  // Two blocks of the same type and id, then the parts bought and those waiting as rewards.
  PacketWriteRequest packet = Lots({{TuningType::Body, 3, 100}, {TuningType::Body, 3, 200}});
  // One bought part: its kind, its id and a string.
  packet.addInt(1).addInt(static_cast<int>(TuningType::Body)).addInt(3).addString("x");
  // Two rewards, given as pairs of kind and id. The pair is the same both times and must be
  // counted twice, not merged into one.
  packet.addInt(2)
      .addInt(static_cast<int>(TuningType::Body))
      .addInt(5)
      .addInt(static_cast<int>(TuningType::Body))
      .addInt(5);
  game.Push(ServerEvent::GetTuningEvent, packet);
  EXPECT_EQ(controller.GetLots(TuningType::Body).size(), 2u);
  // The price tells the two equal lots apart. GetLot finds the one at 100, and GetCollectible the
  // one at 200 that came after it.
  EXPECT_EQ(controller.GetLot(TuningType::Body, 3)->Price, 100) << "the first in arrival order";
  EXPECT_EQ(controller.GetCollectible(TuningType::Body, 3)->Price, 200) << "the table keeps the last";
  EXPECT_TRUE(controller.CollectibleIsBought(TuningType::Body, 3));
  // The id -1 means that no part is fitted, and this counts as bought without being in the list.
  EXPECT_TRUE(controller.CollectibleIsBought(TuningType::Body, -1));
  EXPECT_FALSE(controller.CollectibleIsBought(TuningType::Body, 4));
  EXPECT_EQ(controller.CountRewardCollectibles(TuningType::Body, 5), 2);

  PacketWriteRequest empty;
  // Three empty lists. A new packet replaces what the controller held, so nothing of the body
  // parts above may remain.
  game.Push(ServerEvent::GetTuningEvent, empty.addByte(0).addInt(0).addInt(0).addInt(0));
  EXPECT_FALSE(controller.HasType(TuningType::Body));
  EXPECT_FALSE(controller.CollectibleIsBought(TuningType::Body, 3));
  EXPECT_FALSE(controller.HasElectronics());

  game.Sent().Clear();
  controller.SwitchCarToggle(TuningType::Music, true);
  // No lots are held at this point, so switching the music on must not send a request.
  EXPECT_EQ(game.Sent().Count(ServerAction::Tuning), 0);
  game.Push(ServerEvent::GetTuningEvent, PacketWriteRequest().addByte(9));
}

// Each parameter is a language with the size of the screen it is shown on.
class TuningInLanguages : public testing::TestWithParam<std::pair<LanguageType, Int2>> {};

TEST_P(TuningInLanguages, NoLabelIsClipped) {
  const auto [language, size] = GetParam();
  Journey game({.language = language, .size = size});
  // Keeps the pictures of the runs apart, for example tuning_menu_1280x720 for the German one.
  const std::string suffix = fmt::format("_{}x{}", size.x, size.y);
  DriveIn(game);
  game.Shot("tuning_menu" + suffix);
  game.Tap("MainMenu/Fuel", "SubMenu/FuelConsumption", "Lots/Lot1");
  game.Shot("tuning_lots" + suffix);
  game.Tap("Tuning/BuyButton/Buy");
  game.Shot("tuning_confirm" + suffix);
  // After the cancel, two steps back lead from the lots through the Fuel submenu to the main menu,
  // from which the paint pages can be opened.
  game.Tap("TuningConfirm/Cancel", "Tuning/Back", "Tuning/Back", "MainMenu/Paint", "SubMenu/PaintBody",
           "SubMenu/PaintBodyChameleon");
  game.Shot("tuning_chameleon" + suffix);
}

INSTANTIATE_TEST_SUITE_P(Tuning, TuningInLanguages,
                         testing::Values(std::pair(LanguageType::German, Int2(1280, 720)),
                                         std::pair(LanguageType::Russian, Int2(960, 720))));

TEST(Tuning, OtherPlayersAreNotShownInTheWorkshop) {
  Journey game;
  ScriptedPlayer bob = game.Join("Bob");
  // Bob reports in every frame, so he cannot vanish for lack of news. He stands under four metres
  // from where the player will arrive.
  game.EveryFrame([&] { bob.ReportOnFoot(kForecourt + Vec3(3, 0, 2), {0, 270, 0}); });
  const Enemies& registry = *game.GetPlayer().enemies;
  // A record alone does not count: Bob is shown only while the record also has its enemieScript.
  // The record is looked up anew on each call, because it may come and go during the test.
  const auto shown = [&] {
    const Enemie* record = registry.FindPlayer(bob.Id());
    return record && record->enemieScript;
  };
  game.JumpTo(kForecourt);
  game.WaitUntil("Bob", shown);
  DriveIn(game);
  // Bob's reports go on during these two seconds, so a report that brought him back into the
  // workshop would be noticed.
  game.RunFor(2);
  EXPECT_FALSE(shown()) << "despawned, and his movements are not followed";
  game.Tap("Tuning/Back");
  // He must come back from his reports alone, without joining again.
  game.WaitUntil("Bob again", shown);
}

}  // namespace
}  // namespace Velmora
