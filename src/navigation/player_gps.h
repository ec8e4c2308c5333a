#pragma once

#include <array>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Velmora {

class GPS_Points_Game;
class LineRenderer;
class Player;

// The player's road route: it has the road graph search a path to a destination, then draws the stretch ahead of the
// player as a line on the road that advances as the player moves, and ends the route on arrival. Positions are world
// positions unless they say otherwise; the path stays in world space, so an origin shift leaves it as it is.
class PlayerGps : public Component {
 public:
  static constexpr int kLinePoints = 15;
  static constexpr float kAhead = 13;  // metres from the player to where the line starts
  static constexpr int kRaceLinePoints = 30;

  // Stops a drawn route and searches a new one from where the player stands to a point of the scene. `off_GPS`: asked
  // for from the map or a GPS mark, which shows the HUD's route widget.
  void FindGPS(Vec3 destination, bool off_GPS);
  // The search's result, destination first; empty when there is no route, which draws nothing.
  void FindGPS_End(const std::vector<int>& path);
  void OffGPS();
  // Draws the route; called by the guide arrow and after an origin shift.
  void UpdateGPS();
  // Makes `graph` the active road graph, which every later search uses; a route on another is turned off.
  void UseGraph(GPS_Points_Game& graph);
  // A race's route, finish first, and for each checkpoint the index of its point; the line runs until the race ends
  // or the route does. The checkpoints themselves are not kept.
  void GPS_Set_Race(const std::vector<Vec3>& points, const std::vector<Vec3>& waypoints,
                    const std::vector<int>& indexes);
  void OffGPS_Race();
  // Draws the race's route; called by the guide arrow.
  void UpdateGPS_Race();
  // Puts the player's car back on the road, where the line begins, facing along it.
  void GoToRoadCar();

  Ref<Player> player;
  Ref<GPS_Points_Game> gps;  // the active road graph
  Ref<LineRenderer> gps_line;

  std::vector<int> path_GPS;  // the player's own copy of the found route: road nodes, destination first
  // The points that the line follows, destination first: the target itself where it lies off the road, so that the
  // route goes on from the road's nearest point to it, then the road's nodes of `path_GPS`.
  std::vector<Vec3> pathPoints;
  bool endsOffTheRoad = false;  // the first of `pathPoints` is the target, beyond the road's nearest point
  int first_point_GPS = 0;      // index in `pathPoints` that the line starts from
  Vec3 target_pos_GPS{0};
  bool isGPS = false;
  bool is_off_GPS = false;
  std::array<Vec3, kLinePoints> linePositions{};  // local
  Vec3 first_pos_GPS{0};                          // local; the line's third point, which the arrow looks at
  Vec3 first_pos_GPS_1{0};                        // local; its first and second points
  Vec3 first_pos_GPS_2{0};

  // The race's route, world positions, finish first.
  std::vector<Vec3> path_GPS_Race;
  std::vector<int> index_waypoints_GPS_Race;  // the line does not pass the point of the checkpoint not yet reached
  int first_point_GPS_Race = 0;
  int currentWaypoint_Race = -1;  // the race's shown checkpoint
  bool isGPS_Race = false;
  std::array<Vec3, kRaceLinePoints> linePositions_Race{};  // local
  Ref<LineRenderer> gps_line_race;

  Event<> OnMapRouteShown;  // a route asked for from the map has been found
  Event<> OnMapRouteOff;    // and has been turned off
  Event<> OnArrived;

 private:
  void OnWake() override;

  Vec3 PathPoint(int index) const { return pathPoints[index]; }
  Vec3 PlayerWorld() const;
  // A player who has left the route, such as a driver who set off the other way, is found a new one from where they
  // are; the drawn one stays until it comes.
  void FollowStrayingPlayer(Vec3 here);

  double _nextStrayCheck = 0;  // game time
  // The drawn ribbon: from beside the player, where the route passes, along the line's points.
  void DrawLine(Vec3 here);
  void DrawRaceLine(Vec3 here);
};

}  // namespace Velmora
