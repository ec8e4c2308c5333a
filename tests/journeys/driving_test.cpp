// Getting into a car, driving it with every kind of control, and getting out again.

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/render.h"
#include "player/layers.h"
#include "player/player.h"
#include "server/modules/cars.h"
#include "settings/game_settings.h"
#include "support/driver.h"
#include "vehicles/cameras/korvel_camera.h"
#include "vehicles/driving/korvel.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/own_car/car_access.h"
#include "vehicles/own_car/places_for_cars.h"
#include "world/world_sites.h"

namespace Velmora {
namespace {

// Each test plays a whole session through its own Journey: it puts the player and a car in place,
// feeds in keys, taps or raw events, lets game time pass, and then checks the game's state, the
// screen and the packets sent. Positions come in two kinds, which must not be mixed: world
// positions, as in WorldSites and game.Position(), and local ones, as in object transforms, with
// player.ToLocal leading from the first to the second. Keys and fingers pressed through
// Input::Post stay down until a matching release is posted, and several tests rely on that.
// Actions the server has to answer are followed by WaitUntil, while checks made directly after a
// tap or call demand an immediate effect.
void Touch(int finger, FingerEvent::Kind kind, Vec2 position) { Input::Post(FingerEvent{finger, kind, position}); }

TEST(Driving, CallACarGetInDriveSlideAndGetOut) {
  Journey game;
  Player& player = game.GetPlayer();
  player.carAccess->SpawnCar(0);
  player.carAccess->SpawnCar(0);
  game.WaitUntil("the car", [&] { return player.IsCar(); });
  EXPECT_EQ(game.Sent().Count(ServerAction::SpawnCar), 1) << "not twice within two seconds";
  EXPECT_TRUE(player.carAccess->IsCurrentCarAvailable());
  // Lets the two seconds between calls run out, so that the refusal below is due to the place and
  // not to the interval.
  game.RunFor(2.1);
  const Vec3 offshore = WorldSites::Get().Find("beach").position + Vec3(0, 0, 400);
  // The site's position is a world one and SpawnCar takes a local one, hence the conversion.
  player.carAccess->SpawnCar(1, player.ToLocal(offshore), {});
  EXPECT_EQ(game.Sent().Count(ServerAction::SpawnCar), 1) << "there is no place for a car at sea";
  // The first call stored 0. The refused call for car 1 must leave that number alone.
  EXPECT_EQ(player.carAccess->garage_select_car_id_SpawnCar_Temp, 0);

  Korvel_VehicleController& car = ParkCar(game, 1, {-2092, 175.13f, 6877});
  EXPECT_FALSE(game.IsShown("GetIn"));
  game.Sent().Clear();
  game.RunFor(2);
  // Eight to ten reports pass, which is four or five a second. The log was cleared just before the
  // two seconds, so earlier reports do not count.
  EXPECT_NEAR(game.Sent().Count(ServerAction::SendCarTransform), 9, 1) << "a parked car reports too";
  game.WalkTo({-2093, 175.25f, 6875});
  game.Shot("car_door");
  game.Press(Key::F);
  game.WaitUntil("the engine", [&] { return car.engineRunning; });

  // Starts the log afresh, so that the check for SendPlayerTransform below covers only the time at
  // the wheel.
  game.Sent().Clear();
  game.Hold(Key::W, 7);
  game.Shot("car_driving");
  EXPECT_GT(car.speed, 65);
  // The dashboard shows "N" while the clutch is out for a change.
  game.WaitUntil(
      "the gear to engage", [&] { return !car.changingGear; }, 1);
  EXPECT_EQ(game.Text("Dashboard/Gear"), "3");
  EXPECT_FALSE(game.IsShown("GetOut"));
  EXPECT_EQ(game.Sent().Count(ServerAction::SendPlayerTransform), 0);
  // No player transform was sent on the drive, so the session's avatar can only have kept up by
  // following the car's reports.
  EXPECT_LT(Distance(game.GetSession().avatar.position, game.Position()), 4);

  // Space is posted without a release and so stays down after A is let go, which slows the car
  // until the exit is offered.
  Input::Post(KeyEvent{Key::Space, true});
  game.Hold(Key::A, 0.7);
  game.Shot("car_sliding");
  game.WaitUntil("the exit", [&] { return game.IsShown("GetOut"); });
  game.Tap("DoorLock");
  EXPECT_FALSE(game.Sent().Last(ServerAction::OpenOrCloseCarDoors).getBool());

  game.RunFor(1);
  game.Press(Key::F);
  game.WaitUntil("the pavement", [&] { return !player.InCar(); });
  // Reading a packet moves through it, so the flag has to be taken before the position. One copy
  // is kept for both reads.
  auto request = game.Sent().Last(ServerAction::EnterExitCar);
  EXPECT_FALSE(request.getBool());
  game.RunFor(1);
  EXPECT_LT(Distance(request.getVec3(), game.Position()), 0.3f);
  // Measured in the car's own space: the player stands beside the car, 1.3 to 1.7 m from its
  // middle on the negative x side, whichever way the slide has left it pointing.
  EXPECT_NEAR(player.car->PointToLocal(player.GetTransformPlayer()->Position()).x, -1.5f, 0.2f);
  EXPECT_FALSE(car.engineRunning);
  EXPECT_FALSE(game.IsShown("Dashboard"));
  game.Shot("car_left");
}

TEST(Driving, ACalledCarComesInViewAndClearOfTraffic) {
  Journey game;
  Player& player = game.GetPlayer();
  const Vec3 here = player.GetTransformPlayer()->Position();
  const float yaw = player.GetTransformPlayer()->Euler().y;
  const Vec3 view = Normalized(Horizontal(player.cameraActive().Forward()));
  for (int call = 0; call < 10; ++call) {
    const std::optional<Vec3> place = TryFindSpawnCarPosition(player, here, yaw);
    ASSERT_TRUE(place);
    // Both vectors have length 1, so 0.75 is the cosine of about 41 degrees: each place has to lie
    // within that angle of the camera's direction, to either side.
    EXPECT_GT(glm::dot(Normalized(Horizontal(*place - here)), view), 0.75f) << "the player sees his car arrive";
  }

  // Stuck traffic, and then a wall of street furniture, all round the player.
  constexpr float kRingRadius = 6;
  // The two layers are tried one at a time. The ring is destroyed at the end of each pass, so the
  // second kind of obstacle is tested without the first.
  for (const int layer : {Layers::kRemoteCar, Layers::kDefault}) {
    Object& ring = Object::Create("Ring");
    ring.SetPosition(here);
    for (int i = 0; i < 8; ++i) {
      // Eight blocks at steps of 45 degrees, each turned to face outwards. At a radius of 6 m a 5
      // m wide block just meets its neighbours, so the ring has no gap. It is 2 m deep and thus
      // fills the band from about 5 to 7 m.
      const Quat heading = FromEuler(0, i * 45.0f, 0);
      Object& block = Object::Create("Block");
      block.SetParent(&ring);
      block.SetLayer(layer);
      block.SetLocalPose(heading * kForward * kRingRadius + kUp * 0.9f, heading);
      block.Add<BoxCollider>(Vec3(5, 1.8f, 2));
    }
    // Lets the new colliders take their places before the search for a free spot looks at them.
    game.RunFrames(2);
    for (int call = 0; call < 10; ++call) {
      const std::optional<Vec3> place = TryFindSpawnCarPosition(player, here, yaw);
      ASSERT_TRUE(place);
      // Accepts places nearer than 4.5 m or farther than 7.5 m. The outer corners of the blocks
      // lie about 7.4 m out, so even those are cleared.
      EXPECT_GT(std::abs(Length(Horizontal(*place - here)) - kRingRadius), 1.5f) << "not inside what stands there";
    }
    DestroyNow(ring);
  }
}

// Whichever way the character faces the avenue, the car comes along it, and the nearer way round.
TEST(Driving, ACalledCarPointsAlongTheRoad) {
  Journey game;
  Player& player = game.GetPlayer();
  // A yaw of 20 is 70 degrees from kRight and 110 from its opposite, so kRight is the nearer way
  // along the road. At 200 it is the other way about.
  for (const auto& [yaw, along] : {std::pair(20.0f, kRight), std::pair(200.0f, -kRight)}) {
    // On the second pass this outlasts the two seconds in which a repeated call is ignored.
    game.RunFor(2.1);
    player.GetTransformPlayer()->SetRotation(FromEuler(0, yaw, 0));
    player.carAccess->SpawnCar(0);
    game.WaitUntil("the car", [&] { return player.IsCar(); });
    game.RunFor(1);
    // A cosine of 0.99 allows about 8 degrees of error.
    EXPECT_GT(glm::dot(player.car->Forward(), along), 0.99f) << yaw;
    game.Shot("called_car_" + std::to_string(static_cast<int>(yaw)));
    // Without this the next pass would find IsCar() true at once and check the old car's heading.
    player.carAccess->RemoveCurrentCar();
  }
}

TEST(Driving, FromTheTownToTheVillageAcrossOriginShifts) {
  Journey game;
  Player& player = game.GetPlayer();
  Korvel_VehicleController& car = StartDriving(game, 6);
  Tracked owner;
  int shifts = 0;
  int crashes = 0;
  player.OnDifferencePosition.Subscribe(&owner, [&] { ++shifts; });
  car.OnCrash.Subscribe(&owner, [&] { ++crashes; });
  Vec3 position = game.Position();
  Vec3 velocity;
  float worstJump = 0;
  float worstJolt = 0;
  game.EveryFrame([&] {
    // std::exchange hands back the previous position while storing the new one, so moved is this
    // frame's step. It is taken from world positions, which an origin shift should leave
    // unchanged.
    const Vec3 moved = game.Position() - std::exchange(position, game.Position());
    // Not the step itself but its difference from what the velocity accounts for in one frame.
    // Fast driving therefore adds little, while a teleport or a badly handled shift shows up in
    // full.
    worstJump = std::max(worstJump, Distance(moved, car.rigid->Velocity() * static_cast<float>(Journey::kFrame)));
    // The same exchange for the velocity: the old value comes back and is compared with the new
    // one, giving the change in one frame.
    worstJolt = std::max(worstJolt, Distance(std::exchange(velocity, car.rigid->Velocity()), car.rigid->Velocity()));
  });

  const Vec3 village = WorldSites::Get().Find("village").position;
  DriveTo(game, village);
  game.Shot("car_village");
  EXPECT_LT(Distance(game.Position(), village), 40);
  // Guards the test itself: without several shifts on the way, the limits on jumps and jolts would
  // prove nothing about them.
  EXPECT_GE(shifts, 3);
  EXPECT_EQ(crashes, 0);
  EXPECT_LT(worstJump, 0.1f);
  EXPECT_LT(worstJolt, 1) << "m/s in one frame";
}

TEST(Driving, EachTouchLayoutSteers) {
  using enum FingerEvent::Kind;
  Journey game({.device = DeviceKind::Android, .language = LanguageType::Russian});
  Korvel_VehicleController& car = ParkCar(game, 5, {-2100, 175.25f, 6872.5f});
  GetIn(game);
  const auto layout = [&](MobileController type) {
    Korvel::SetMobileController(type);
    game.RunFrames(2);
  };
  // Reads the steering while the finger is still down, then lifts finger 0 and waits for the
  // wheels to straighten. The order matters: read after the release, the value would be fading,
  // and without the second wait the next layout would start off centre.
  const auto steering = [&](const std::string& shot) {
    game.RunFor(0.4);
    game.Shot(shot);
    const float steer = car.steerInput;
    Touch(0, Up, {});
    game.RunFor(0.6);
    return steer;
  };

  Touch(0, Down, game.Middle("Steering/Left"));
  EXPECT_EQ(steering("touch_arrows"), -1);

  layout(MobileController::SteeringWheel);
  EXPECT_FALSE(game.IsShown("Steering/Left"));
  const Vec2 hub = game.Middle("Steering/SteeringWheel");
  Touch(0, Down, hub + Vec2(0, 80));
  // Seen from the hub the finger goes 90 degrees round and then 45 more. These 135 degrees have to
  // give exactly half of full steering, although the finger's distance from the hub changes from
  // 80 to about 85.
  for (const Vec2& point : {Vec2(80, 0), Vec2(60, -60)}) {
    // Frames pass between the touches so that each one is handled on its own, as part of one
    // continuous turn.
    game.RunFrames(2);
    Touch(0, Move, hub + point);
  }
  EXPECT_EQ(steering("touch_wheel"), 0.5f);

  layout(MobileController::Joystick);
  Touch(0, Down, game.Middle("Steering/Joystick"));
  game.RunFrames(2);
  // Far beyond the stick's travel: 40 gives about 0.4 further down, so 250 has to be cut off at 1.
  Touch(0, Move, game.Middle("Steering/Joystick") + Vec2(250, 0));
  EXPECT_EQ(steering("touch_joystick"), 1);
  EXPECT_EQ(car.steerInput, 0);
  // The lowest preset halves the scene's resolution, not the screen's: the same drag steers as far at every one.
  for (const GraphicType preset : {GraphicType::Worst, GraphicType::Low, GraphicType::Maximum}) {
    GameSettings::Instance().SetGraphic(preset);
    Touch(0, Down, game.Middle("Steering/Joystick"));
    game.RunFrames(2);
    Touch(0, Move, game.Middle("Steering/Joystick") + Vec2(40, 0));
    EXPECT_NEAR(steering("touch_joystick_preset"), 0.4f, 0.05f) << static_cast<int>(preset);
  }

  layout(MobileController::Gyro);
  EXPECT_TRUE(game.IsShown("Steering/Brake"));
  Input::Post(TiltEvent{{-0.1f, 0, 0}});
  // Finger 1 holds the pedal because the steering helper lifts finger 0. The gas thus stays down
  // for the helper's whole second, and the car is moving when its speed is checked.
  Touch(1, Down, game.Middle("Pedals/Gas"));
  // The tilt of -0.1 comes out doubled.
  EXPECT_FLOAT_EQ(steering("touch_tilt"), -0.2f);
  EXPECT_GT(car.ForwardSpeed(), 2);
}

// 0 to 1, as the eye weighs the channels.
float Brightness(Color32 pixel) { return (0.3f * pixel.r + 0.59f * pixel.g + 0.11f * pixel.b) / 255; }

// At night on the road to the beach, far from the lamps: each control's edge stands out from the ground around it.
TEST(Driving, TheTouchControlsStandOutOverDarkGround) {
  Journey game({.device = DeviceKind::Android, .drawn = true, .prepare = [] {
                  GameSettings::Instance().SetDayNightMode(DayNightCycleMode::Night);
                }});
  constexpr Vec3 kRoad(-1760, 156, 7560);
  // Puts the player 2.5 m to the side, so that the car does not appear on top of him.
  game.JumpTo(kRoad + kRight * 2.5f);
  ParkCar(game, 5, kRoad, 180);
  GetIn(game);
  game.RunFor(1);
  game.Shot("touch_pedals_dark");
  const ImageData frame = Render::Capture();
  const auto at = [&](Vec2 point) {
    // Clamping matters for controls near the border of the screen, where a sample taken 8 pixels
    // outside the box could fall off the image. Such a sample reads the outermost pixel instead.
    const int x = Clamp(static_cast<int>(point.x), 0, frame.width - 1);
    // The capture's rows run from the bottom up.
    const int y = frame.height - 1 - Clamp(static_cast<int>(point.y), 0, frame.height - 1);
    return Brightness(frame.pixels[static_cast<size_t>(y) * frame.width + x]);
  };
  for (const char* control : {"Pedals/Gas", "Pedals/Brake", "Steering/Left", "Steering/Right"}) {
    const ui::Box box = game.Find(control).ScreenBox();
    // Along the middle of each side, clear of the rounded corners: just inside the edge, and a little outside it.
    float edge = 0, ground = 0;
    int samples = 0;
    // The count grows with the loop, four samples a step, so the averages hold whether or not
    // rounding lets the last step at 0.7 in.
    for (float t = 0.3f; t <= 0.7f; t += 0.05f, samples += 4) {
      // One point slides along the side at box.min.y, the other along the side at box.min.x.
      // Adding the height or the width below reaches the two opposite sides.
      const Vec2 across = box.min + box.Size() * Vec2(t, 0), down = box.min + box.Size() * Vec2(0, t);
      const float width = box.Size().x, height = box.Size().y;
      edge += at(across + Vec2(0, 2)) + at(across + Vec2(0, height - 2)) + at(down + Vec2(2, 0)) +
              at(down + Vec2(width - 2, 0));
      ground += at(across - Vec2(0, 8)) + at(across + Vec2(0, height + 8)) + at(down - Vec2(8, 0)) +
                at(down + Vec2(width + 8, 0));
    }
    // The sign is dropped, so an edge may be lighter or darker than the ground. Both sums are over
    // the same number of samples, and dividing their difference gives the difference of the
    // averages.
    EXPECT_GT(std::abs(edge - ground) / samples, 0.25f)
        << control << ": edge " << edge / samples << ", ground " << ground / samples;
  }
}

TEST(Driving, EveryCameraModeComesRound) {
  Journey game;
  StartDriving(game, 7);
  const Korvel_Camera& camera = *game.GetPlayer().carAccess->camera_Korvel;
  // The trigger is left half pressed, so the modes are looked at from a moving car.
  Input::Post(GamepadAxisEvent{GamepadAxis::RightTrigger, 0.5f});
  // Each pass checks the mode before pressing C, so the sixth press leads from mode 5 back to the
  // first one, which is checked after the loop.
  for (int mode = 0; mode < 6; ++mode) {
    game.RunFor(1);
    EXPECT_EQ(static_cast<int>(camera.cameraMode), mode);
    EXPECT_LT(Distance(camera.GetObject().Position(), game.GetPlayer().car->Position()), 60);
    game.Shot("car_camera_" + std::to_string(mode));
    game.Press(Key::C);
  }
  EXPECT_EQ(camera.cameraMode, CameraMode::TPS);
}

// Backed up to a wall, and with a lamp post just beside the line to the camera: it stays out of the car and clear of
// the post, and the car stays in view.
TEST(Driving, TheChaseCameraKeepsOutOfTheCarAndClearOfPosts) {
  Journey game;
  Player& player = game.GetPlayer();
  StartDriving(game);
  const Object& view = player.carAccess->camera_Korvel->GetObject();
  // The saloon is 4.7 m long and 1.45 m high, with its origin half way along.
  const auto carSees = [&] {
    // In the car's space its tail is at -2.35, so a camera counts as outside when it is at least
    // 0.55 m behind that, or when it is above 2.6 m.
    const Vec3 inCar = player.car->PointToLocal(view.Position());
    return inCar.z < -2.9f || inCar.y > 2.6f;
  };

  Object& wall = Object::Create("Wall");
  // The wall's near face is at -3.15, only 0.8 m behind the tail. A camera kept low between the
  // two has just 0.25 m in which to pass, so it will mostly have to rise.
  wall.SetPose(player.car->PointToWorld({0, 1.5f, -3.3f}), player.car->Rotation());
  wall.Add<BoxCollider>(Vec3(14, 3, 0.3f));
  game.RunFor(2);
  game.Shot("camera_wall");
  EXPECT_TRUE(carSees()) << "the camera is over the car's rear window, at "
                         << player.car->PointToLocal(view.Position()).y << " m up and "
                         << player.car->PointToLocal(view.Position()).z << " m along it";
  DestroyNow(wall);

  // The street lamp a little to the left of the line behind the car, nearly as far back as the camera.
  const Vec3 lamp(-2053.65f, 175.25f, 6871.6f);
  // Heading along x, the car has the lamp 5.4 m behind its origin, about 3 m behind its tail, and
  // half a metre off its middle line.
  ParkCar(game, 1, lamp + Vec3(5.4f, 0.1f, 0.5f), 90);
  game.RunFor(2);
  game.Shot("camera_lamp_post");
  const Vec3 post = player.ToLocal(lamp);
  EXPECT_GT(Length(Horizontal(view.Position() - post)), 1) << "metres from the post";
  EXPECT_TRUE(carSees());
}

TEST(Driving, TheServerReplacesAndTakesAwayTheCar) {
  Journey game;
  Player& player = game.GetPlayer();
  StartDriving(game);
  // Car 777 does not exist. The event has to end in an error and leave the player with car 1.
  game.Push(ServerEvent::getSpawnCar, PacketWriteRequest().addInt(777).addInt(0).addVec3({}).addVec3({}));
  game.ExpectError("777");
  EXPECT_EQ(player.car_id, 1);

  // The lorry arrives while the player is at the wheel of another car, and he must be driving it
  // at once, without getting in again.
  EXPECT_TRUE(ParkCar(game, 56, game.Position() + kRight * 30.0f).engineRunning);
  game.Hold(Key::W, 6);
  game.Shot("car_lorry");
  auto report = game.Sent().Last(ServerAction::SendCarTransform);
  // Fields can only be read in order, so the leading number is read and dropped to reach the
  // position. The second vector is skipped below for the same reason.
  report.getDouble();
  EXPECT_LT(Distance(report.getVec3(), game.Position()), 3);
  report.getVec3();
  EXPECT_TRUE(report.getBool());
  EXPECT_EQ(report.getByte(), 0) << "a trailer";
  EXPECT_LT(Distance(report.getVec3(), player.car->Find("Trailer")->LocalPosition()), 0.1f);

  game.Push(ServerEvent::getEnterExitCarDelivery);
  EXPECT_FALSE(player.IsCar() || player.InCar());
  EXPECT_TRUE(player.arrival.isExitCarDelivery);
  const Vec3 held = game.Position();
  // Close to the local origin, a shift would move next to nothing and the check below would pass
  // without testing anything.
  ASSERT_GT(Length(player.GetTransformPlayer()->Position()), 5);
  player.UpdateWorldPositionDifference();
  game.RunFrames(3);
  EXPECT_LT(Distance(game.Position(), held), 0.2f) << "the origin has moved while the player is held";
  game.WaitUntil("the wait to end", [&] { return !player.arrival.IsPending(); });
  EXPECT_LT(Distance(game.Position(), held), 0.5f);
}

TEST(Driving, AWalledInDriverStaysUntilTheCarIsTurnedAndASoldCarGoes) {
  Journey game;
  Player& player = game.GetPlayer();
  StartDriving(game);
  Object& walls = Object::Create("Walls");
  walls.SetPose(player.car->Position(), player.car->Rotation());
  // The inner faces stand 1.5 m from the car's middle on both sides, just where a driver would
  // step out, so neither side is free.
  for (const float side : {-1.6f, 1.6f}) walls.Add<BoxCollider>(Vec3(0.2f, 3, 1), Vec3(side, 0, 0));
  game.Sent().Clear();
  game.Tap("GetOut");
  EXPECT_EQ(game.Sent().Count(ServerAction::EnterExitCar), 0);

  DestroyNow(walls);
  game.RunFor(4);
  game.Tap("RotateCar");
  // Checked directly after the tap, while the car is still lifted. The three seconds that follow
  // let it come down.
  EXPECT_GT(game.Position().y, 176.5f);
  game.RunFor(3);

  // Selects number 0 by hand, so that the car to be removed below is the one in use.
  player.carAccess->garage_select_car_id_SpawnCar_Temp = 0;
  player.carAccess->CheckCarToRemove(0);
  EXPECT_TRUE(player.IsCar()) << "until the server has answered";
  game.WaitUntil("the car to go", [&] { return !player.IsCar(); });
}

TEST(Driving, CarsThatFallOutOfTheWorldComeBack) {
  Journey game;
  Player& player = game.GetPlayer();
  StartDriving(game);
  player.car->Translate(kDown * 30.0f);
  // The ground here is at about 175 and the push leads to about 145, so a height above 170 can
  // only come from a rescue.
  game.WaitUntil("the rescue", [&] { return game.Position().y > 170; });
  game.RunFor(3);
  game.Tap("GetOut");
  game.WaitUntil("the ground", [&] { return !player.InCar(); });

  // This time the car falls empty. Only the car may be brought back, so the player's place is
  // noted and compared.
  const Vec3 standing = game.Position();
  player.car->Translate(kDown * 30.0f);
  game.WaitUntil("the parked car", [&] { return game.Logged("Teleport Car ok"); });
  EXPECT_LT(Distance(game.Position(), standing), 0.5f);

  player.car->Translate(kRight * 400.0f);
  game.RunFor(0.6);
  EXPECT_TRUE(player.rigid->IsKinematic());
}

// A driver rolls from one pedal key onto the other before letting the first go: the key pressed last counts, in the
// heavy tow truck as in a saloon.
TEST(Driving, WDrivesForwardOutOfReverseAndPushesAgainstAPlanter) {
  for (const int carId : {18, 1}) {
    SCOPED_TRACE(carId);
    Journey game;
    Korvel_VehicleController& car = StartDriving(game, carId);
    // Posted and not held with Hold, which would let S go before W goes down. The overlap is the
    // point of the test.
    Input::Post(KeyEvent{Key::S, true});
    game.WaitUntil(
        "reversing", [&] { return car.direction == -1 && car.ForwardSpeed() < -0.5f; }, 3);
    Input::Post(KeyEvent{Key::W, true});
    game.WaitUntil(
        "forward again", [&] { return car.direction == 1 && car.ForwardSpeed() > 1; }, 4);
    Input::Post(KeyEvent{Key::S, false});
    Input::Post(KeyEvent{Key::W, false});
    game.Hold(Key::Space, 2.5);

    // Nose against a planter, idling in first gear.
    const Object& body = car.GetObject();
    Object& planter = Object::Create("Planter");
    // Its near face is 6.5 m ahead of the car's origin, and it reaches from the ground to a height
    // of 1 m.
    planter.SetPose(body.Position() + body.Forward() * 7.0f + kUp * 0.5f, body.Rotation());
    planter.Add<BoxCollider>(Vec3(3, 1, 1));
    game.Hold(Key::W, 3);
    game.RunFor(1.5);
    // These three asserts make sure of the starting state: standing still, forward, lowest gear.
    // From any other state the key change below would test something else.
    ASSERT_LT(car.speed, 0.5f);
    ASSERT_EQ(car.direction, 1);
    ASSERT_EQ(car.currentGear, 0);
    Input::Post(KeyEvent{Key::S, true});
    // S has to be seen before W arrives, otherwise the two would count as pressed together.
    game.RunFrames();
    Input::Post(KeyEvent{Key::W, true});
    game.RunFor(1);
    EXPECT_EQ(car.direction, 1);
    EXPECT_LT(car.clutchInput, 0.1f);
    // The limit is 30 percent of the full torque, shared among the driven wheels: with two of
    // them, each has to get more than 15 percent.
    EXPECT_GT(car.motorTorque, 0.3f * car.my_toWheelTorq / static_cast<float>(car.poweredWheels))
        << "the engine's pull reaches the wheels";
    // Input is posted through a static class and not through the game, so both keys are released
    // before the next car's Journey begins.
    Input::Post(KeyEvent{Key::S, false});
    Input::Post(KeyEvent{Key::W, false});
    game.RunFrames();
  }
}

TEST(Sailing, OutToSeaAndBackOntoThePier) {
  const Vec3 pier = WorldSites::Get().Find("pier").position + Vec3(-50, 0, 0);
  Journey game({.prepare = [] { GameSettings::Instance().SetDayNightMode(DayNightCycleMode::Day); }});
  game.JumpTo(pier);
  Player& player = game.GetPlayer();
  Korvel_VehicleController& boat = ParkCar(game, 20, {pier.x, 148.5f, pier.z + 5.5f}, 270);
  game.Shot("boat_moored");
  GetIn(game);
  EXPECT_FALSE(game.IsShown("Dashboard/Rpm"));
  game.Find("GetOut");

  game.Hold(Key::W, 10);
  game.Shot("boat_sailing");
  game.Hold(Key::W, 20);
  EXPECT_NEAR(game.Position().x, -4210, 30) << "held within the sailing area";
  // With W let go the boat slows by itself, and the missing exit below is then due to the distance
  // from land and not to the speed.
  game.WaitUntil("a drift", [&] { return boat.speed < 5; });
  EXPECT_FALSE(game.IsShown("GetOut")) << "no land near";

  // A condition that also steers: each time WaitUntil asks, it corrects rudder and throttle and
  // then tells whether the exit is offered. A turn of 10 degrees gives half rudder, 20 or more
  // gives full. The throttle is full beyond 60 m; nearer in it is 0.3 below a speed of 7 and
  // nothing above it, so the boat creeps up to the pier.
  const auto sailHome = [&] {
    const Vec3 reach = Horizontal(pier + Vec3(0, 0, 7) - game.Position());
    const float turn = SignedAngle(player.car->Forward(), reach, kUp);
    Input::Post(GamepadAxisEvent{GamepadAxis::LeftX, Clamp(turn / 20, -1, 1)});
    Input::Post(GamepadAxisEvent{GamepadAxis::RightTrigger, Length(reach) > 60 ? 1 : boat.speed < 7 ? 0.3f : 0});
    return game.IsShown("GetOut");
  };
  game.WaitUntil("the pier", sailHome, 120);
  game.Tap("GetOut");
  game.WaitUntil("dry land", [&] { return !player.InCar(); });
  game.RunFor(2);
  EXPECT_NEAR(game.Position().y, pier.y, 0.3f);
}

}  // namespace
}  // namespace Velmora
