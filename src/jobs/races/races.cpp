/*
 * Plays the client's part of a street race, driven by server messages and by a check each frame.
 * An opened panel makes OnFrame poll for the room list, a click on a row asks to enter, and the
 * server's answer sets inRace and resets the state of the previous race. From then on
 * getRaceStatus moves the race along: the grid places and holds the car, the start frees it, and
 * each GetWaypoint call reports one checkpoint and shows the next. Leaving, by whatever way, goes
 * through ExitRace, which undoes the hold, the markers and the HUD.
 */
#include "jobs/races/races.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/label.h"
#include "engine/ui/literal.h"
#include "engine/ui/widgets/button.h"
#include "jobs/legacy_interaction_area.h"
#include "jobs/player_works.h"
#include "navigation/map/map.h"
#include "navigation/player_gps.h"
#include "navigation/strelka.h"
#include "other_players/enemies.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "protocol/wire/packet_read_request.h"
#include "vehicles/car_controller.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/own_car/car_access.h"

namespace Velmora {
namespace {

constexpr int kStatusWaiting = 1;  // rooms at this status or below may be entered
constexpr int kStatusWithText = 4;
constexpr int kStatusLeave = 5;
constexpr int kClassCount = 5;
constexpr int kGuideColour = 1;
// The least bytes of a room of the list: id, timer flag, players, status, time and the count of classes.
constexpr int kRoomBytes = 4 + 1 + 4 + 4 + 4 + 4;

std::string StatusTerm(int status) { return Translate("Races/Status/" + std::to_string(status)); }

}  // namespace

std::string Races::ClassTerm(int carClass) {
  static const char* const kTerms[kClassCount] = {"Game/REGULAR", "Game/SUV", "Game/SPORT", "Game/SUPER", "Game/OTHER"};
  return carClass >= 0 && carClass < kClassCount ? Translate(kTerms[carClass]) : std::string();
}

// Dividing by 1000.0 keeps the fraction for the rounding: 1000 ms gives 1, 1001 ms gives 2, and 1
// ms still gives 1, so a countdown does not show 0 while time is left.
int Races::SecondsUp(int ms) { return static_cast<int>(std::ceil(ms / 1000.0)); }

void Races::OnWake() {
  widget_button->OnClick.Subscribe(this, &Races::ExitRace);
  if (closeButton) closeButton->OnClick.Subscribe(this, &Races::ClosePanel);
  // This row is the template that getRaceListUpdate copies for each room, so it stays hidden
  // itself.
  races_Line->GetObject().SetActive(false);
  // Put at the wheel at the grid, the player is shown the way to the first checkpoint.
  player->OnEnterCar.Subscribe(this, [this] {
    if (const std::optional<Vec3> checkpoint = AtGrid() ? CurrentWaypointPosition() : std::nullopt) {
      Strelka::SetPositionWaypoint(*checkpoint, kGuideColour, false, false, true);
    }
  });
}

void Races::OnStart() {
  // The open track's mark on the map and the minimap, at its first start slot.
  if (!player->playerUI->map) return;
  Map& map = *player->playerUI->map;
  // The position is given as a callback because currentRaceId is still -1 until getRaceRespawn
  // names a track, and may change again later.
  map.Follow(map.CreateIcon(IconType::Race, Vec3(0), -1), [this] { return OpenTrackStart(); });
}

// Turns a server id into a track. An id of -1, one past the list and an empty slot all give null,
// so callers test the result instead of the id.
const Race* Races::Track(int id) const {
  return id >= 0 && id < static_cast<int>(races.size()) && races[id] ? races[id].Get() : nullptr;
}

void Races::OnFrame() {
  if ((isOn || inRace) && Time::Now() - timeSend > kPollInterval) {
    timeSend = Time::Now();
    player->network->Send(ServerAction::RequestRaceListUpdate,
                          PacketWriteRequest().addInt(inRace ? kInRaceListRequest : currentRaceId));
  }
  // A driver at the organiser is offered the panel as one on foot is.
  const Race* open = Track(currentRaceId);
  // The order of these tests matters: the area and the car are used for the distance only after
  // the track, its area and the seated player have been established.
  const bool isNear = open && open->area && open->GetObject().IsActive() && player->InCar() &&
                      Distance(player->car->Position(), open->area->GetObject().Position()) < kDriverReach;
  const Ref<LegacyInteractionArea> near = isNear ? open->area : nullptr;
  // Acts on a change only, so entering and leaving are each passed on once and not every frame.
  // The old area is left before the new one is entered, which also covers a switch of the open
  // track.
  if (near.Get() != _drivenInto.Get()) {
    if (const Ref<PlayerWorks> works = player->Find<PlayerWorks>()) {
      if (_drivenInto) works->ExitLegacyInteractionArea(*_drivenInto);
      if (near) works->EnterLegacyInteractionArea(*near);
    }
    _drivenInto = near;
  }
  // A waiting room keeps its players at the start: one who drives or walks away has left it.
  if (inRace && status <= kStatusWaiting) {
    const Race* track = Track(raceId);
    const Ref<Object> body = player->GetTransformPlayer();
    // The start slot is a world position and the body's is a scene position, hence the conversion.
    // The track must have at least one start slot for front(). ExitRace clears inRace, so this
    // does not fire again on the next frame.
    if (track && body &&
        Distance(body->Position(), player->ToLocal(track->startPositions.front().position)) > kStartAreaReach) {
      ExitRace();
    }
  }
}

void Races::OpenPanel() {
  if (!panel) return;
  // The contents stay hidden until getRaceListUpdate has filled the rows and shows them, so no
  // outdated list appears.
  panel_all->SetActive(false);
  if (const Race* track = Track(currentRaceId)) trackName->SetText(Term("Races/Track/" + track->name));
  panel->SetActive(true);
  isOn = true;
  // The list is asked for at once, and then every second.
  timeSend = Time::Now() - kPollInterval - 1;
}

void Races::ClosePanel() {
  if (panel) panel->SetActive(false);
  isOn = false;
}

void Races::ClickEnterRace(int id) {
  player->network->Send(ServerAction::EnterRace, PacketWriteRequest().addInt(currentRaceId).addInt(id));
  // The panel itself stays open and polling goes on, so if the server does not admit the player,
  // the next list brings the contents back.
  panel_all->SetActive(false);
}

void Races::getRaceRespawn(int id) {
  currentRaceId = id;
  // The id is the index in races. One that matches no index, such as -1, hides all the tracks and
  // leaves none open.
  for (size_t i = 0; i < races.size(); ++i) {
    if (races[i]) races[i]->GetObject().SetActive(static_cast<int>(i) == id);
  }
  ClosePanel();
  if (const Ref<PlayerWorks> works = player->Find<PlayerWorks>(); works && works->area) {
    works->ExitLegacyInteractionArea(*works->area);
  }
}

void Races::getRaceListUpdate(PacketReadRequest& packet) {
  prize->SetText(FormatNumber(packet.getInt(), "n0"));
  const int capacity = packet.getInt();
  // A room without classes or extra text takes 21 bytes, the least that each counted room must
  // occupy.
  const int count = packet.getCount(kRoomBytes);
  races_Line->GetObject().SetActive(false);
  const bool rented = player->IsCar() && player->isRentalCarSpawn;
  rentalCar_Error->SetActive(rented);

  Object& rows = *races_Line->GetObject().Parent();
  // Rows are kept between updates and only added or removed to match the count, so every index
  // below count is valid in the loop that fills them.
  while (static_cast<int>(races_Lines_List.size()) < count) {
    Races_Line& line = Instantiate(*races_Line, {.parent = &rows});
    line.GetObject().SetActive(true);
    races_Lines_List.emplace_back(line);
  }
  while (static_cast<int>(races_Lines_List.size()) > count) {
    DestroyNow(races_Lines_List.back()->GetObject());
    races_Lines_List.pop_back();
  }

  const CarType carType =
      player->IsCar() && player->carController ? player->carController->GetTypeCar(player->car_id) : CarType::None;
  for (int i = 0; i < count; ++i) {
    Races_Line& line = *races_Lines_List[i];
    const int room = packet.getInt();
    const bool timer = packet.getBool();
    const int players = packet.getInt();
    const int roomStatus = packet.getInt();
    // The text is in the packet for this one status only. Reading it in any other case would shift
    // all the fields after it.
    const std::string extra = roomStatus == kStatusWithText ? packet.getString() : std::string();
    const int time = packet.getInt();
    const int classCount = packet.getCount(4);
    bool fits = false;
    _text.clear();
    for (int c = 0; c < classCount; ++c) {
      const int carClass = packet.getInt();
      if (c > 0) _text += ", ";
      _text += ClassTerm(carClass);
      fits = fits || (carType != CarType::None && static_cast<int>(carType) == carClass);
    }
    line.typeCars->SetText(_text);
    line.players->SetText(roomStatus == 0 ? fmt::format("{} / {}", players, capacity) : std::string());
    if (roomStatus == kStatusWithText) {
      // Only the closing tag is added here, so the opening one has to come with the translated
      // term.
      line.status->SetText(StatusTerm(roomStatus) + Literal(extra) + "</b>");
    } else if (timer && (roomStatus == 0 || roomStatus == kGrid)) {
      line.status->SetText(fmt::format("{}\n<b>{}</b>", StatusTerm(roomStatus), SecondsUp(time)));
    } else {
      line.status->SetText(StatusTerm(roomStatus));
    }
    // A full or already started room shows neither button. An open one shows the entry button to a
    // driver whose own car is of a listed class, and the no-car notice to everyone else, including
    // those in a rented car.
    if (players >= capacity || roomStatus > kStatusWaiting) {
      line.button_go->SetActive(false);
      line.button_noCar->SetActive(false);
    } else if (player->InCar() && fits && !rented) {
      line.button_go->SetActive(true);
      line.button_noCar->SetActive(false);
      // The row is reused at each update, so without clearing, one click would send a request for
      // every earlier update, possibly with the id of another room.
      line.button->OnClick.Clear();
      line.button->OnClick.Subscribe(this, [this, room] { ClickEnterRace(room); });
    } else {
      line.button_go->SetActive(false);
      line.button_noCar->SetActive(true);
    }
  }
  panel_all->SetActive(true);
}

void Races::getEnterRace(PacketReadRequest& packet) {
  idPlaceRace = packet.getInt();
  raceId = packet.getInt();
  roomId = packet.getInt();
  // Back to 0, because getRaceRoomUpdate drops packets below the current status and would
  // otherwise measure the new room against the end of the last race.
  status = 0;
  inRace = true;
  inRaceReady = false;
  ClosePanel();
  if (const Ref<PlayerWorks> works = player->Find<PlayerWorks>()) works->HideActionButton();
  currentWaypoint = -1;
  isEndWaypoint = false;
  widget_races->SetText("");
  widget_status->SetText("");
  timeBig->SetText("");
  widget_button->GetObject().SetActive(true);
  widget->SetActive(true);
}

void Races::getRaceRoomUpdate(PacketReadRequest& packet) {
  const int capacity = packet.getInt();
  const int players = packet.getInt();
  const int roomStatus = packet.getInt();
  const int time = packet.getInt();
  if (roomStatus < status) return;  // a late packet
  widget_races->SetText(fmt::format("{} / {}", players, capacity));
  // The text follows the status set by getRaceStatus, not the one in this packet, which serves
  // only to detect lateness.
  if (status == 0 && time > 0) {
    widget_status->SetText(fmt::format("{}: <b>{}</b>", StatusTerm(status), SecondsUp(time)));
  } else {
    widget_status->SetText(StatusTerm(status));
  }
  // The large countdown belongs to the last seconds at the grid: 9999 ms is shown as 10, while
  // 10000 ms shows nothing.
  if (time > kShownCountdownMs || status != kGrid) {
    timeBig->SetText("");
    return;
  }
  const int seconds = SecondsUp(time);
  timeBig->SetText(std::to_string(seconds));
  // From 8000 ms down the car is subject to physics again, but canControl stays off until the
  // start; 8001 ms still counts as 9.
  if (seconds <= kReleaseSeconds && player->rigid && player->rigid->IsKinematic()) player->rigid->SetKinematic(false);
}

void Races::getRaceStatus(PacketReadRequest& packet) {
  status = packet.getInt();
  Log::Info("getRaceStatus = {}", status);
  switch (status) {
    case kGrid: {
      const Race* track = Track(raceId);
      if (player->IsCar() && track && idPlaceRace >= 0 &&
          idPlaceRace < static_cast<int>(track->startPositions.size())) {
        const PositionStart& slot = track->startPositions[idPlaceRace];
        player->car_Korvel->canControl = false;
        // Held in place from here until the countdown, the start or ExitRace releases it.
        player->rigid->SetKinematic(true);
        player->car->SetPose(player->ToLocal(slot.position), FromEuler(slot.rotation));
        player->rigid->SetVelocity(Vec3(0));
        player->rigid->SetAngularVelocity(Vec3(0));
        if (!player->InCar()) player->carAccess->EnterCar();
      }
      if (track && track->isGPS) {
        player->gps->GPS_Set_Race(track->gps, track->waypoints, track->waypoints_index_gps);
      }
      // With -1, GetWaypoint shows the first checkpoint without reporting one as passed.
      currentWaypoint = -1;
      GetWaypoint();
      inRaceReady = true;
      break;
    }
    case kStart:
      timeBig->SetText("");
      if (player->car_Korvel) player->car_Korvel->canControl = true;
      // Also frees a car that no countdown packet has released.
      ReleaseCar();
      inRaceReady = true;
      break;
    case kStatusLeave: ExitRace(); break;
    default: break;
  }
}

// With three checkpoints, the call at the grid shows 0; the next ones report 0 and show 1, then
// report 1 and show 2 in green as the last, then report 2 and hide the markers.
void Races::GetWaypoint() {
  const Race* track = Track(raceId);
  if (!track) return;
  const int count = static_cast<int>(track->waypoints.size());
  if (currentWaypoint != -1) {
    // The server is sent world coordinates, while objects in the scene have local ones.
    const Vec3 world = player->ToWorld(player->GetTransformPlayer()->Position());
    PacketWriteRequest request;
    request.addInt(currentWaypoint).addDouble(player->enemies->GetCurrentServerTime());
    player->network->Send(ServerAction::GetRaceWaypoint, request.addFloat(world.x).addFloat(world.y).addFloat(world.z));
  }
  if (currentWaypoint + 1 >= count) {
    HideMarkers();
    return;
  }
  const int next = currentWaypoint + 1;
  isEndWaypoint = next + 1 == count;
  Object& used = isEndWaypoint ? *waypointGreen : *waypointBlue;
  (isEndWaypoint ? *waypointBlue : *waypointGreen).SetActive(false);
  const Vec3 local = player->ToLocal(track->waypoints[next]);
  used.SetPosition(local);
  used.SetActive(true);
  currentWaypoint = next;
  if (player->gps) player->gps->currentWaypoint_Race = currentWaypoint;
  Strelka::SetPositionWaypoint(local, kGuideColour, false, false, true);
}

void Races::getRaceEnd(PacketReadRequest& packet) {
  // This is the player's new balance and not the prize, so it replaces the old value instead of
  // being added.
  const int money = packet.getInt();
  if (money != player->money) {
    player->money = money;
    player->playerUI->UpdateMoney();
  }
  ExitRace();
}

// Reached from the button, from walking off, from the leave status and from the race's end, so the
// server is told even when it ended the race itself. raceId and status keep their values; inRace
// is what marks them as outdated.
void Races::ExitRace() {
  Log::Info("ExitRace");
  player->network->Send(ServerAction::ExitRace);
  widget->SetActive(false);
  inRace = false;
  inRaceReady = false;
  HideMarkers();
  timeBig->SetText("");
  if (player->gps) player->gps->OffGPS_Race();
  Strelka::OffStrelka();
  ReleaseCar();
  if (player->car_Korvel) player->car_Korvel->canControl = true;
  if (const Ref<PlayerWorks> works = player->Find<PlayerWorks>()) works->ShowActionButton();
}

void Races::ReleaseCar() {
  if (player->rigid && player->rigid->IsKinematic()) player->rigid->SetKinematic(false);
}

void Races::HideMarkers() {
  waypointBlue->SetActive(false);
  waypointGreen->SetActive(false);
}

// Gives a scene position, unlike OpenTrackStart, which returns the slot's world position
// unconverted.
std::optional<Vec3> Races::CurrentWaypointPosition() const {
  const Race* track = Track(raceId);
  if (!inRace || !track || currentWaypoint < 0 || currentWaypoint >= static_cast<int>(track->waypoints.size())) {
    return std::nullopt;
  }
  return player->ToLocal(track->waypoints[currentWaypoint]);
}

std::optional<Vec3> Races::OpenTrackStart() const {
  const Race* track = Track(currentRaceId);
  if (!track || !track->GetObject().IsActive()) return std::nullopt;
  return track->startPositions.front().position;
}

}  // namespace Velmora
