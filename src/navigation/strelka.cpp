#include "navigation/strelka.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/services/terms.h"
#include "engine/ui/element.h"
#include "engine/ui/label.h"
#include "navigation/player_gps.h"
#include "navigation/target_label.h"
#include "player/player.h"
#include "player/quest_state.h"
#include "protocol/network.h"

namespace Velmora {
namespace {

constexpr double kRefresh = 0.05;  // seconds between distance updates
constexpr double kRouteWait = 0.5;
constexpr int kRouteChecks = 4;
constexpr int kSnapFrames = 3;
constexpr float kTurnRate = 10;      // of the spherical interpolation, per second
constexpr Vec2 kParked{-100, -100};  // where a label of a target off screen waits
// Metres from the player's feet, or the car's floor, to the arrow: low enough for the camera to see its face, and below
// the pills at the top of the screen. On foot the camera is nearer, so the arrow is smaller.
constexpr float kAboveHead = 2.0f;
constexpr float kAboveCar = 1.65f;
constexpr float kOverRoof = 0.3f;  // metres over the top of a tall vehicle, whose cab would hide the arrow
constexpr float kScaleOnFoot = 0.45f;
constexpr float kScaleInCar = 0.7f;
// A camera that a wall or a car has pushed in towards the character sees less above the head, so there the arrow sinks
// to just over the hair and shrinks: from the usual distance of the orbit, in metres, down to the nearest.
constexpr float kUsualCameraDistance = 2.47f;
constexpr float kNearCameraDistance = 1;
constexpr float kJustAboveHead = 1.92f;

// Height above the feet and scale of the arrow over a character seen from `cameraDistance`, in metres.
std::pair<float, float> OnFootPlacement(float cameraDistance) {
  const float t = Clamp01((cameraDistance - kNearCameraDistance) / (kUsualCameraDistance - kNearCameraDistance));
  return {Lerp(kJustAboveHead, kAboveHead, t), kScaleOnFoot * Lerp(0.6f, 1, t)};
}

int CurrentLangId() { return Terms::Language() == LanguageType::Russian ? 1 : 2; }

PlayerGps* Route() {
  const Ref<Player> player = Player::instance();
  return player && player->gps ? &*player->gps : nullptr;
}

}  // namespace

void Strelka::SwitchOn(bool refreshColor) {
  isEnabled = true;
  lastCheckDistance = Time::Now() - 1;
  if (refreshColor) isUpdateColor = true;
  langID = CurrentLangId();
}

void Strelka::SetPositionWaypoint(Vec3 _pos, int _colorID, bool isGPS, bool off_GPS, bool isRace) {
  pos = _pos + Vec3(0, 1, 0);
  colorID = _colorID;
  if (isEnabled) {
    isFast2 = kSnapFrames;
    return;
  }
  Log::Info("isEnabled = false");
  if (isRace) {
    SwitchOn(true);
  } else if (isGPS) {
    if (PlayerGps* route = Route()) route->FindGPS(_pos, off_GPS);
    is_SetPositionWaypoint_Check = true;
    SetPositionWaypoint_Check_count = 0;
    SetPositionWaypoint_Check_float = Time::Now() + kRouteWait;
  } else {
    if (PlayerGps* route = Route()) route->OffGPS();
    SetPositionWaypoint_2();
  }
}

void Strelka::SetPositionWaypoint_2() {
  Log::Info("SetPositionWaypoint_2 ");
  SwitchOn(false);
}

void Strelka::SetPositionWaypoint_Check() {
  const PlayerGps* route = Route();
  if ((!route || !route->isGPS) && SetPositionWaypoint_Check_count < kRouteChecks) {
    ++SetPositionWaypoint_Check_count;
    SetPositionWaypoint_Check_float = Time::Now() + kRouteWait;
    return;
  }
  is_SetPositionWaypoint_Check = false;
  SetPositionWaypoint_2();
}

void Strelka::OffStrelka() {
  isEnabled = false;
  is_SetPositionWaypoint_Check = false;
  if (PlayerGps* route = Route()) route->OffGPS();
}

void Strelka::UpdatePositionWorldDifference(Vec3 _pos) {
  pos -= _pos;
  if (PlayerGps* route = Route()) route->UpdateGPS();
}

float Strelka::CarHeight(const Object& car) {
  if (_measuredCar.Get() == &car) return _carHeight;
  _measuredCar = const_cast<Object&>(car);
  _carHeight = 0;
  // What the car is made of; its shadow on the ground is a box of its own.
  for (const MeshRenderer* part : car.GetAllInChildren<MeshRenderer>()) {
    _carHeight = std::max(_carHeight, part->WorldBounds().max.y - car.Position().y);
  }
  return _carHeight;
}

void Strelka::SetDistance(float dist) {
  if (dist == lastDistance) return;
  lastDistance = dist;
  const bool russian = langID == 1;
  // One decimal, ties to even, as the invariant culture writes it.
  const auto oneDecimal = [](float value) { return fmt::format("{:.1f}", RoundToInt(value * 10.0) / 10.0); };
  if (dist <= 1000) {
    textDistanceText = oneDecimal(dist) + (russian ? " м" : " m");
  } else {
    textDistanceText = oneDecimal(dist / 1000) + (russian ? " км" : " km");
  }
  isChangeDistance = true;
}

void Strelka::OnWake() {
  // The route's widget writes a distance as soon as the route is found, before the arrow has switched on.
  langID = CurrentLangId();
  player->OnDifferencePosition.Subscribe(this, [](Vec3 shift) { UpdatePositionWorldDifference(shift); });
  Network::OnConnectionEnded().Subscribe(this, [] { OffStrelka(); });
  Terms::OnLanguageChanged().Subscribe(this, [] {
    langID = CurrentLangId();
    lastDistance = -1;
  });
}

void Strelka::OnDisable() { Hide(); }

void Strelka::Hide() {
  isLabelSeen = false;
  go->SetActive(false);
  canvasPoint_Panel->SetActive(false);
}

void Strelka::ShowColor() {
  const std::shared_ptr<Material> variants[] = {pointYellow, pointGreen, pointBlue};
  if (colorID < 0 || colorID > 2) return;
  if (Renderer* renderer = go->GetInChildren<Renderer>(Search::All)) renderer->materials = {variants[colorID]};
}

void Strelka::PlaceLabel() {
  const Ref<Camera> camera = player->cameraActive_Camera();
  const Vec2 pixels = camera->PixelSize();
  const Vec3 screen = camera->WorldToScreen(pos);
  const Vec2 viewport = Vec2(screen) / pixels;
  bool seen = screen.z >= 0 && viewport.x >= 0 && viewport.x < 1 && viewport.y >= 0 && viewport.y < 1;
  if (seen) {
    // The label is anchored by its bottom middle to the bottom left of a canvas that covers the screen.
    const ui::Element& canvas = *canvasPoint_Panel->ParentElement();
    const ui::Box box = canvas.ScreenBox();
    const Vec2 size = canvasPoint_Panel->ScreenBox().Size();
    const Vec2 foot(screen);
    const auto placed =
        PlaceTargetLabel(*player, go.Get(), *camera, {foot - Vec2(size.x / 2, 0), foot + Vec2(size.x / 2, size.y)});
    // A label not yet laid out has no size to keep clear with; it waits a frame, parked.
    seen = placed.has_value() && size.x > 0;
    if (placed)
      canvasPoint_Panel->SetPosition((Vec2(placed->Center().x, placed->min.y) - box.min) * canvas.Size() / box.Size());
  }
  // A cut-scene shows a scene, not the way: the distance to a target left marked would only clutter it.
  if (player->quests && player->quests->isQuest && player->quests->isCutscene) seen = false;
  if (!seen) canvasPoint_Panel->SetPosition(kParked);
  isLabelSeen = seen;
  if (isChangeDistance) {
    isChangeDistance = false;
    textDistance->SetText(Literal(textDistanceText));
  }
}

void Strelka::OnFrame() {
  if (is_SetPositionWaypoint_Check && Time::Now() >= SetPositionWaypoint_Check_float) SetPositionWaypoint_Check();
  if (isUpdateColor) {
    ShowColor();
    isUpdateColor = false;
  }
  if (!isEnabled) {
    if (go->IsActive()) {
      Log::Info("set false");
      Hide();
    }
    return;
  }
  const Ref<Object> body = player->GetTransformPlayer();
  if (!body) return;
  PlayerGps* route = Route();
  if (Time::Now() >= lastCheckDistance) {
    lastCheckDistance = Time::Now() + kRefresh;
    if (route) {
      route->UpdateGPS();
      route->UpdateGPS_Race();
    }
    SetDistance(Distance(body->Position(), pos));
  }
  Object& arrow = *go;
  if (player->InCar()) {
    const float height = player->car ? std::max(kAboveCar, CarHeight(*player->car) + kOverRoof) : kAboveCar;
    arrow.SetPosition(body->Position() + Vec3(0, height, 0));
    arrow.SetLocalScale(Vec3(kScaleInCar));
  } else {
    const auto [height, scale] =
        OnFootPlacement(Length(Horizontal(player->cameraActive().Position() - body->Position())));
    arrow.SetPosition(body->Position() + Vec3(0, height, 0));
    arrow.SetLocalScale(Vec3(scale));
  }
  const Vec3 aim = route && route->isGPS ? route->first_pos_GPS : pos;
  Vec3 direction = Horizontal(aim - arrow.Position());
  if (SquareLength(direction) < 1e-6f) direction = arrow.Forward();
  const Quat look = LookRotation(direction);
  if (isFast2 > 0) {
    arrow.SetRotation(look);
    --isFast2;
  } else if (arrow.IsActive()) {
    arrow.SetRotation(Slerp(arrow.Rotation(), look, Time::Delta() * kTurnRate));
  } else {
    arrow.SetActive(true);
    canvasPoint_Panel->SetActive(true);
    ShowColor();
    arrow.SetRotation(look);
  }
  arrow.SetLocalEuler({0, Repeat(arrow.LocalEuler().y, 360), 0});
  PlaceLabel();
}

}  // namespace Velmora
