#include "navigation/gps.h"

#include "engine/ui/widgets/button.h"
#include "navigation/player_gps.h"
#include "navigation/strelka.h"
#include "places/interiors/interior.h"
#include "places/interiors/interior_changer.h"
#include "player/player.h"
#include "player/player_ui.h"

namespace Velmora {
namespace {

constexpr int kMarksWorkInside = 3;  // the one interior in which marks still work

}  // namespace

void Gps::SetMark(GpsMarkType gpsMarkType) {
  const Ref<Object> body = player->GetTransformPlayer();
  SetMark(_gpsData.GetPosition(gpsMarkType, body ? player->ToWorld(body->Position()) : Vec3(0)));
}

void Gps::SetMark(Vec3 position) {
  if (player->_interiorChanger && player->_interiorChanger->IsInInterior() &&
      player->_interiorChanger->GetInterior()->Id() != kMarksWorkInside) {
    return;
  }
  // Guidance that a mark started, with or without a route found, gives way to the next mark too.
  if (player->gps->isGPS || !Strelka::isEnabled || player->gps->is_off_GPS) {
    player->gps->OffGPS();
    if (SquareLength(position) < 1e-10f) return;
    Strelka::SetPositionWaypoint(player->ToLocal(position), 1, true, true, false);
  }
  player->playerUI->CloseMobile();
}

GpsMarkSelector::GpsMarkSelector(GpsMarkType gpsMarkType, ui::Button& button)
    : _gpsMarkType(gpsMarkType), _button(&button) {}

void GpsMarkSelector::OnWake() { _button->OnClick.Subscribe(this, &GpsMarkSelector::SetGps); }

void GpsMarkSelector::SetGps() {
  const Ref<Player> player = Player::instance();
  if (const Ref<Gps> gps = player ? player->Find<Gps>() : nullptr) gps->SetMark(_gpsMarkType);
}

}  // namespace Velmora
