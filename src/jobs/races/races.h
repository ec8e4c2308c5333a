#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "jobs/catalogue/race_catalogue.h"
#include "player/race_state.h"

namespace Velmora {

class LegacyInteractionArea;
class PacketReadRequest;
class Player;

// One track in the scene: its object, with the organiser and the area where the race panel is offered, is shown only
// while it is the open track. Positions are world positions; the route runs from the finish (index 0) back to the
// start, as the route line reads it.
class Race : public Component {
 public:
  int id = -1;
  std::string name;
  std::vector<int> classes;
  std::vector<PositionStart> startPositions;
  std::vector<Vec3> waypoints;
  bool isGPS = true;
  std::vector<Vec3> gps;
  std::vector<int> waypoints_index_gps;
  Ref<Object> NPC;                  // the organiser
  Ref<LegacyInteractionArea> area;  // where the race panel is offered
};

// One row of the race list: a room.
class Races_Line : public Component {
 public:
  Ref<ui::Label> typeCars, players, status;
  Ref<ui::Button> button;
  Ref<Object> button_go;
  Ref<Object> button_noCar;
};

// The street races: the race panel with its rooms at the open track's organiser, the room's HUD widget with the
// countdown, the car on its start slot, the checkpoints one after another and the prize. The server runs the rooms;
// this reports the checkpoints passed, and the player's car reports go out with their velocities while the room is at
// the grid or racing.
class Races : public RaceState {
 public:
  static constexpr double kPollInterval = 1;    // seconds of game time between list requests
  static constexpr float kStartAreaReach = 50;  // metres from the first start slot that a waiting room allows
  static constexpr int kInRaceListRequest = -5;
  static constexpr int kReleaseSeconds = 8;  // before the start, the held car is let down onto its wheels
  static constexpr int kShownCountdownMs = 9999;
  // Metres from the organiser's area at which a driver is offered the panel: the area's trigger notices a person.
  static constexpr float kDriverReach = 10;

  // The action button in the organiser's area.
  void OpenPanel();
  void ClosePanel();
  void ClickEnterRace(int id);
  void ExitRace() override;
  // The shown marker was reached, or the grid was: reports it and shows the next one.
  void GetWaypoint();

  void getRaceRespawn(int id);
  void getRaceListUpdate(PacketReadRequest& packet);
  void getEnterRace(PacketReadRequest& packet);
  void getRaceRoomUpdate(PacketReadRequest& packet);
  void getRaceStatus(PacketReadRequest& packet);
  void getRaceEnd(PacketReadRequest& packet);

  std::optional<Vec3> CurrentWaypointPosition() const override;
  // The open track's first start slot, in the world; none while no track is open.
  std::optional<Vec3> OpenTrackStart() const;
  // The class term of a car class of the list, empty outside 0 to 4.
  static std::string ClassTerm(int carClass);
  // Whole seconds, rounded up.
  static int SecondsUp(int ms);

  static inline bool isEndWaypoint = false;  // the shown checkpoint is the last

  Ref<Player> player;
  std::vector<Ref<Race>> races;  // by track id
  int currentRaceId = -1;
  bool isOn = false;
  int idPlaceRace = -1;
  int raceId = -1;
  int roomId = -1;
  int currentWaypoint = -1;
  double timeSend = -1000;  // game time

  // Set by the scene.
  Ref<Object> panel;
  Ref<Object> panel_all;
  Ref<ui::Label> prize;
  Ref<ui::Label> trackName;
  Ref<Races_Line> races_Line;
  std::vector<Ref<Races_Line>> races_Lines_List;
  Ref<Object> rentalCar_Error;
  Ref<Object> widget;
  Ref<ui::Label> widget_races, widget_status;
  Ref<ui::Button> widget_button;
  Ref<ui::Label> timeBig;
  Ref<Object> waypointBlue, waypointGreen;
  Ref<ui::Button> closeButton;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

  const Race* Track(int id) const;
  void ReleaseCar();
  void HideMarkers();
  std::string _text;                       // reused for every row
  Ref<LegacyInteractionArea> _drivenInto;  // the area that the player's car is in
};

}  // namespace Velmora
