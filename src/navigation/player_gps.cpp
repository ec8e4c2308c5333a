#include "navigation/player_gps.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "navigation/strelka.h"
#include "platform/analytics/ad_placements.h"
#include "player/player.h"
#include "protocol/network.h"
#include "rewards/ads/ads.h"
#include "vehicles/car_player.h"
#include "world/gps_points_game.h"

namespace Velmora {
namespace {

constexpr float kAboveRoad = 0.4f;  // metres

}  // namespace

void PlayerGps::OnWake() { gps->OnPathFound.Subscribe(this, &PlayerGps::FindGPS_End); }

Vec3 PlayerGps::PathPoint(int index) const { return gps->points[path_GPS[index]].position; }

Vec3 PlayerGps::PlayerWorld() const { return player->ToWorld(player->GetTransformPlayer()->Position()); }

void PlayerGps::FindGPS(Vec3 destination, bool off_GPS) {
  OffGPS();
  target_pos_GPS = player->ToWorld(destination);
  gps->FindPath(PlayerWorld(), target_pos_GPS);
  is_off_GPS = off_GPS;
}

void PlayerGps::FindGPS_End(const std::vector<int>& path) {
  path_GPS = path;
  if (path_GPS.empty()) return;
  isGPS = true;
  first_point_GPS = static_cast<int>(path_GPS.size()) - 1;
  if (is_off_GPS) OnMapRouteShown();
}

void PlayerGps::OffGPS() {
  if (isGPS) {
    isGPS = false;
    gps_line->points.clear();
  }
  if (is_off_GPS) {
    // Cleared first: switching the arrow off turns the route off again.
    is_off_GPS = false;
    Strelka::OffStrelka();
    OnMapRouteOff();
  }
}

void PlayerGps::UpdateGPS() {
  if (!isGPS || path_GPS.empty()) return;
  const Vec3 here = PlayerWorld();
  const int last = static_cast<int>(path_GPS.size()) - 1;
  first_point_GPS = std::clamp(first_point_GPS, 0, last);

  float nearest = std::numeric_limits<float>::max();
  int ahead = -1;
  for (int i = first_point_GPS; i >= 0; --i) {
    const float distance = Distance(PathPoint(i), here);
    if (distance > kAhead && distance < nearest) {
      nearest = distance;
      ahead = i;
    }
  }
  if (ahead >= 0) first_point_GPS = ahead;

  std::array<Vec3, kLinePoints> line{};
  if (first_point_GPS < last) {
    // Where the segment from the point behind to the point ahead is kAhead from the player.
    const Vec3 a = PathPoint(first_point_GPS + 1);
    const Vec3 b = PathPoint(first_point_GPS);
    const Vec3 toPlayer = here - a;
    const float d = Length(toPlayer);
    const float along = Length(b - a);
    float s = 0;
    if (along > 1e-4f) {
      const float cosine = d > 1e-4f ? glm::dot(toPlayer, b - a) / (d * along) : 1;
      const float sine2 = std::max(0.0f, 1 - cosine * cosine);
      const float root2 = kAhead * kAhead - d * d * sine2;
      if (root2 >= 0) {
        const float root = std::sqrt(root2);
        s = d * cosine + root > 0 ? d * cosine + root : d * cosine - root > 0 ? d * cosine - root : -1;
      } else {
        s = -1;
      }
      s = Clamp01(s / along);
    }
    line[0] = player->ToLocal(a + (b - a) * s);
  } else {
    line[0] = player->ToLocal(PathPoint(first_point_GPS));
  }
  for (int point = 1; point < kLinePoints; ++point) {
    const int index = first_point_GPS - (point - 1);
    if (index < 0 && point <= 2) {
      OffGPS();
      OnArrived();
      return;
    }
    line[point] = player->ToLocal(PathPoint(std::max(index, 0)));
  }
  linePositions = line;
  first_pos_GPS_1 = line[0];
  first_pos_GPS_2 = line[1];
  first_pos_GPS = line[2];
  gps_line->points.clear();
  for (const Vec3& point : line) gps_line->points.emplace_back(point.x, point.z, -(point.y + kAboveRoad));
}

void PlayerGps::GoToRoadCar() {
  if (!player->InCar() || !isGPS) return;
  player->rigid->SetVelocity(Vec3(0));
  player->rigid->SetAngularVelocity(Vec3(0));
  player->carPlayer->TeleportFix();
  Vec3 along = Horizontal(first_pos_GPS_2 - first_pos_GPS_1);
  if (SquareLength(along) < 1e-6f) along = player->car->Forward();
  player->car->SetPose(first_pos_GPS_1 + Vec3(0, 1, 0), LookRotation(along));
  if (player->network && player->network->ads)
    player->network->ads->ShowInterstitialAd(InterstitialType::ComebackOnRoad);
}

}  // namespace Velmora
