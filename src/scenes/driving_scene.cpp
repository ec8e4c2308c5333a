// Driving the own car: its camera, controls, dashboard and buttons.

#include "engine/services/device.h"
#include "engine/ui/kit.h"
#include "play/car_buttons.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "settings/game_settings.h"
#include "vehicles/cameras/korvel_camera.h"
#include "vehicles/controls/korvel_mobile_buttons.h"
#include "vehicles/controls/korvel_ui_dashboard_display.h"
#include "vehicles/driving/korvel.h"
#include "vehicles/own_car/car_access.h"

namespace Velmora {

void BuildDriving(Player& player) {
  // The control scheme is chosen once, from the device, when the scene is built: Mobile on a
  // mobile device, Keyboard everywhere else.
  Korvel::SetController(Device::IsMobile() ? ControllerType::Mobile : ControllerType::Keyboard);

  auto& access = Object::Create("OwnCar").Add<CarAccess>();
  access.player = player;
  player.carAccess = access;
  Korvel_Camera& camera = MakeVehicleCamera("CarCamera");
  access.camera_Korvel = camera;

  // Starts hidden and is handed to CarAccess, so the drag area and whatever is built into this
  // canvas below stay out of sight until it is shown.
  const auto canvas = ui::Stack(player.playerUI->hud.controls, "Driving").Hidden();
  access.KorvelCanvas_GO = canvas;
  // The handler holds the camera by reference, so the camera has to outlive this drag area.
  ui::Stack(canvas, "CameraArea")->Pointer().OnDrag.Subscribe(&camera, [&camera](const ui::PointerEvent& event) {
    camera.OnDrag(event.delta);
  });
  Korvel_UIDashboardDisplay::Build(canvas, player.playerUI->hud.notices);
  Korvel_MobileButtons::Build(canvas);
  CarButtons::Build(player);
}

}  // namespace Velmora
