#include "navigation/player_gps.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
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
// A target farther than this from the road's nearest node, in metres on the ground, is the route's last point, and
// the route ends only once the player is as near to it as the line begins ahead.
constexpr float kOffTheRoad = 2;
// How far past its last node the road is followed, in metres, to where it passes nearest to such a target: half the
// spacing of the nodes.
constexpr float kAlongTheRoad = 10;
// Metres on the ground from the rest of the route beyond which the player has left it, wider than any road with its
// pavements; and seconds between two searches for a new route, which a search's own stages take less than.
constexpr float kStray = 30;
constexpr double kStrayInterval = 2;

// The point of the segment from `a` to `b` nearest to `p`.
Vec3 Nearest(Vec3 a, Vec3 b, Vec3 p) {
  const Vec3 along = b - a;
  const float squared = SquareLength(along);
  return squared < 1e-8f ? a : a + along * Clamp01(glm::dot(p - a, along) / squared);
}

// The point of the segment from `a` (behind the player) to `b` (ahead) that is kAhead from `p`, the farther of the
// two where both are; an end of the segment where no point of it is that far.
Vec3 PointAtReach(Vec3 a, Vec3 b, Vec3 p) {
  const Vec3 toPlayer = p - a;
  const float d = Length(toPlayer);
  const float along = Length(b - a);
  if (along <= 1e-4f) return a;
  const float cosine = d > 1e-4f ? glm::dot(toPlayer, b - a) / (d * along) : 1;
  const float sine2 = std::max(0.0f, 1 - cosine * cosine);
  const float root2 = PlayerGps::kAhead * PlayerGps::kAhead - d * d * sine2;
  float s = -1;
  if (root2 >= 0) {
    const float root = std::sqrt(root2);
    s = d * cosine + root > 0 ? d * cosine + root : d * cosine - root > 0 ? d * cosine - root : -1;
  }
  return a + (b - a) * Clamp01(s / along);
}

// The line proper begins some way ahead, which a camera behind a car sees only as a sliver by the horizon; so the
// ribbon comes back along the route to beside the player, on whichever of the segments just behind the line's start
// passes nearest. `point(i)` is the route's point i, in the world, index 0 its end.
template <typename PointOf>
void AddLeadIn(int first, int last, Vec3 here, const PointOf& point, std::vector<Vec3>& out) {
  int segment = -1;
  Vec3 beside(0);
  for (int i = first; i <= std::min(first + 2, last - 1); ++i) {
    const Vec3 nearest = Nearest(point(i + 1), point(i), here);
    if (segment < 0 || Distance(nearest, here) < Distance(beside, here)) {
      segment = i;
      beside = nearest;
    }
  }
  if (segment < 0) return;
  out.push_back(beside);
  for (int i = segment; i > first; --i) out.push_back(point(i));
}

}  // namespace

void PlayerGps::OnWake() {
  gps->OnPathFound.Unsubscribe(this);
  gps->OnPathFound.Subscribe(this, &PlayerGps::FindGPS_End);
}

void PlayerGps::UseGraph(GPS_Points_Game& graph) {
  if (gps.Get() == &graph) return;
  OffGPS();
  if (gps) gps->OnPathFound.Unsubscribe(this);
  gps = graph;
  graph.OnPathFound.Unsubscribe(this);
  graph.OnPathFound.Subscribe(this, &PlayerGps::FindGPS_End);
}

void PlayerGps::FollowStrayingPlayer(Vec3 here) {
  if (Time::Now() < _nextStrayCheck || !gps->IsIdle()) return;
  _nextStrayCheck = Time::Now() + kStrayInterval;
  // The rest of the route: from the point behind the line's start to the end.
  const int from = std::min(first_point_GPS + 1, static_cast<int>(pathPoints.size()) - 1);
  float nearest = Length(Horizontal(PathPoint(from) - here));
  for (int i = from; i > 0; --i) {
    nearest = std::min(nearest, Length(Horizontal(Nearest(PathPoint(i), PathPoint(i - 1), here) - here)));
  }
  if (nearest > kStray) gps->FindPath(here, target_pos_GPS);
}

Vec3 PlayerGps::PlayerWorld() const { return player->ToWorld(player->GetTransformPlayer()->Position()); }

void PlayerGps::FindGPS(Vec3 destination, bool off_GPS) {
  OffGPS();
  target_pos_GPS = player->ToWorld(destination);
  gps->FindPath(PlayerWorld(), target_pos_GPS);
  is_off_GPS = off_GPS;
}

void PlayerGps::FindGPS_End(const std::vector<int>& path) {
  // A new route for a player who strayed from the drawn one keeps its widget as it is.
  const bool isNewRoute = !isGPS;
  if (!isNewRoute && path.empty()) return;  // no better way from there: the drawn one stays
  path_GPS = path;
  pathPoints.clear();
  if (path_GPS.empty()) return;
  const Vec3 roadsEnd = gps->points[path_GPS.front()].position;
  endsOffTheRoad = Length(Horizontal(target_pos_GPS - roadsEnd)) > kOffTheRoad;
  if (endsOffTheRoad) {
    pathPoints.push_back(target_pos_GPS);
    // The way leaves the road where the road passes nearest to the target, not at the node before.
    if (path_GPS.size() > 1) {
      const Vec3 along = Normalized(Horizontal(roadsEnd - gps->points[path_GPS[1]].position));
      const float past = std::clamp(glm::dot(target_pos_GPS - roadsEnd, along), 0.0f, kAlongTheRoad);
      if (past > kOffTheRoad) pathPoints.push_back(roadsEnd + along * past);
    }
  }
  for (const int node : path_GPS) pathPoints.push_back(gps->points[node].position);
  isGPS = true;
  first_point_GPS = static_cast<int>(pathPoints.size()) - 1;
  if (is_off_GPS && isNewRoute) OnMapRouteShown();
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
  if (!isGPS || pathPoints.empty()) return;
  const Vec3 here = PlayerWorld();
  const int last = static_cast<int>(pathPoints.size()) - 1;
  first_point_GPS = std::clamp(first_point_GPS, 0, last);
  // A route that ends off the road leads the player on until the target is where the line would begin, by whatever
  // way the player came.
  if (endsOffTheRoad && Distance(here, PathPoint(0)) <= kAhead) {
    OffGPS();
    OnArrived();
    return;
  }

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
  FollowStrayingPlayer(here);

  std::array<Vec3, kLinePoints> line{};
  line[0] = player->ToLocal(first_point_GPS < last
                                ? PointAtReach(PathPoint(first_point_GPS + 1), PathPoint(first_point_GPS), here)
                                : PathPoint(first_point_GPS));
  for (int point = 1; point < kLinePoints; ++point) {
    const int index = first_point_GPS - (point - 1);
    if (index < 0 && point <= 2 && !endsOffTheRoad) {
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
  DrawLine(here);
}

void PlayerGps::DrawLine(Vec3 here) {
  gps_line->points.clear();
  const auto add = [this](Vec3 local) { gps_line->points.emplace_back(local.x, local.z, -(local.y + kAboveRoad)); };
  std::vector<Vec3> leadIn;
  AddLeadIn(
      first_point_GPS, static_cast<int>(pathPoints.size()) - 1, here, [this](int i) { return PathPoint(i); }, leadIn);
  for (const Vec3& point : leadIn) add(player->ToLocal(point));
  for (const Vec3& point : linePositions) add(point);
}

void PlayerGps::GPS_Set_Race(const std::vector<Vec3>& points, const std::vector<Vec3>& /*waypoints*/,
                             const std::vector<int>& indexes) {
  Log::Info("GPS_Set_Race");
  path_GPS_Race = points;
  index_waypoints_GPS_Race = indexes;
  isGPS_Race = !path_GPS_Race.empty();
  first_point_GPS_Race = static_cast<int>(path_GPS_Race.size()) - 1;
}

void PlayerGps::OffGPS_Race() {
  if (!isGPS_Race) return;
  isGPS_Race = false;
  if (gps_line_race) gps_line_race->points.clear();
}

void PlayerGps::UpdateGPS_Race() {
  if (!isGPS_Race || path_GPS_Race.empty()) return;
  const Vec3 here = PlayerWorld();
  const int last = static_cast<int>(path_GPS_Race.size()) - 1;
  first_point_GPS_Race = std::clamp(first_point_GPS_Race, 0, last);
  // The line waits at the checkpoint that is still to be passed.
  int lowest = 0;
  if (currentWaypoint_Race >= 0 && currentWaypoint_Race < static_cast<int>(index_waypoints_GPS_Race.size())) {
    lowest = std::clamp(index_waypoints_GPS_Race[currentWaypoint_Race], 0, last);
  }
  float nearest = std::numeric_limits<float>::max();
  int ahead = -1;
  for (int i = first_point_GPS_Race; i >= lowest; --i) {
    const float distance = Distance(path_GPS_Race[i], here);
    if (distance > kAhead && distance < nearest) {
      nearest = distance;
      ahead = i;
    }
  }
  if (ahead >= 0) first_point_GPS_Race = ahead;

  std::array<Vec3, kRaceLinePoints> line{};
  line[0] = player->ToLocal(first_point_GPS_Race < last ? PointAtReach(path_GPS_Race[first_point_GPS_Race + 1],
                                                                       path_GPS_Race[first_point_GPS_Race], here)
                                                        : path_GPS_Race[first_point_GPS_Race]);
  for (int point = 1; point < kRaceLinePoints; ++point) {
    const int index = first_point_GPS_Race - (point - 1);
    if (index < 0 && point <= 3) {
      OffGPS_Race();
      Strelka::OffStrelka();
      return;
    }
    line[point] = player->ToLocal(path_GPS_Race[std::max(index, 0)]);
  }
  linePositions_Race = line;
  first_pos_GPS = line[2];
  DrawRaceLine(here);
}

void PlayerGps::DrawRaceLine(Vec3 here) {
  if (!gps_line_race) return;
  gps_line_race->points.clear();
  Vec3 previous(std::numeric_limits<float>::max());
  const auto add = [&](Vec3 local) {
    // The finish repeats at the end of the line: a ribbon has no use for points on top of each other.
    if (Distance(local, previous) < 0.01f) return;
    gps_line_race->points.emplace_back(local.x, local.z, -(local.y + kAboveRoad));
    previous = local;
  };
  std::vector<Vec3> leadIn;
  AddLeadIn(
      first_point_GPS_Race, static_cast<int>(path_GPS_Race.size()) - 1, here,
      [this](int i) { return path_GPS_Race[i]; }, leadIn);
  for (const Vec3& point : leadIn) add(player->ToLocal(point));
  for (const Vec3& point : linePositions_Race) add(point);
}

void PlayerGps::GoToRoadCar() {
  if (!player->InCar() || !isGPS) return;
  player->rigid->SetVelocity(Vec3(0));
  player->rigid->SetAngularVelocity(Vec3(0));
  player->carPlayer->TeleportFix();
  // Along the line: its first two points coincide where it starts at a node, and all of them at the route's end.
  Vec3 along(0);
  for (size_t point = 1; point < linePositions.size() && SquareLength(along) < 0.25f; ++point) {
    along = Horizontal(linePositions[point] - first_pos_GPS_1);
  }
  for (int point = 0; point + 1 < static_cast<int>(pathPoints.size()) && SquareLength(along) < 0.25f; ++point) {
    along = Horizontal(pathPoints[point] - pathPoints[point + 1]);
  }
  if (SquareLength(along) < 1e-6f) along = player->car->Forward();
  player->car->SetPose(first_pos_GPS_1 + Vec3(0, 1, 0), LookRotation(along));
  if (player->network && player->network->ads)
    player->network->ads->ShowInterstitialAd(InterstitialType::ComebackOnRoad);
}

}  // namespace Velmora
