#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "protocol/wire/server_action.h"

namespace Velmora {

class CarPlayer;
class LegacyInteractionArea;
class PacketReadRequest;
class Player;
class Work;
class Waypoint;
class WorkWidget;
class WorkWindow;
struct MyTransform;

// The player's side of the jobs: what the action button offers at a site, the job requests and their spacing, the
// waypoints of a foot cycle and the work bar, the work car's hand-over, the booster and the extra time. It is the part
// of the screen controller and of the player that the jobs own; features find it with `player.Find<PlayerWorks>()`.
class PlayerWorks : public Component {
 public:
  static constexpr double kRequestSpacing = 2;  // seconds between two start, step or end requests
  static constexpr double kBoosterPause = 240;  // seconds before the pick-up shows again after a booster
  static constexpr float kExtraTime = 60;       // seconds that the extra-time ad gives

  // What the action button opens at a site whose profession has its own window (the market, a factory, the taxi,
  // the pier). A feature registers its opener while the scene is built; a registered opener replaces the work window.
  using Opener = std::function<void(Work&)>;
  void SetOpener(int professionId, Opener opener) { _openers[professionId] = std::move(opener); }
  // What the button offers in an area without a site: a one-time work, a race or an air drop (PlayerUI's fields say
  // which one-time work). Set by those features.
  std::function<void(LegacyInteractionArea&)> openOneTimeWork;
  std::function<void(LegacyInteractionArea&)> openRace;
  // Leaving a race's area closes the race panel opened there.
  std::function<void()> closeRace;
  // What the building place of an unbuilt site opens; set by the buildable sites.
  std::function<void(Work&)> openBuildingWindow;
  // What a construction site shows in place of the work window, once the window's requests have gone; set by the
  // construction project.
  Opener openConstructionView;
  // What the character walking into a one-time work's marker does; set by the one-time works.
  std::function<void()> enterOneTimeWaypoint;

  // The action button.
  void OpenWorkWindow();
  void CloseWorkWindow();
  void EnterLegacyInteractionArea(LegacyInteractionArea& area);
  void ExitLegacyInteractionArea(LegacyInteractionArea& area);
  void ShowActionButton();
  void HideActionButton();

  // The job requests. A step that comes inside the spacing is sent once the spacing has passed; repeated start and
  // end taps are dropped.
  void GetWork(int taskIndex);
  void SendObjectWork_Ok();
  void SendWork_Reload();
  void EndWork();

  // The work window's task rows: message 141.
  void UpdateWorkInfo(PacketReadRequest& packet);
  // 0 a new job (count and pay 0, widget shown), 1 restarts the job timer, 2 redraws.
  void UpdateWorkWidget(int type);
  void CloseWorkWidget();
  // Where the widget stands: it keeps clear of the guide arrow on foot and of the car's buttons at the wheel.
  void PlaceWorkWidget();

  // The character walked into a marker of a job.
  void EnterColliderWaypointEvent(Waypoint& entered);
  void EnterWorkWaypoint();
  // The end of the work bar of a foot task.
  void DisableWorkAnimation();
  // Movement, the work animation and the tool end.
  void StopWorkAnimation();
  void DisableLeftAnalogMove();
  void EnableLeftAnalogMove();

  // The work car: the player's own car is given up first.
  void DestroyOldCar();
  // Message 12 of a car task: the work car takes the place of the player's own (position and Euler degrees world).
  void SpawnWorkCar(int carId, Vec3 position, Vec3 euler);
  // A truck of an errand takes the place of the player's own car, and the player sits in it with control off
  // (position in the scene, Euler degrees).
  CarPlayer& HandOverCar(int carId, Vec3 position, Vec3 euler);
  // The tow errands' truck: a metre above its start point.
  void SpawnTowTruck(Vec3 position, Vec3 euler, int carId);
  // The player gets out, the truck goes, and so do the errand's widget and any warehouse cargo.
  void RemoveTowTruck();
  static constexpr float kTowTruckLift = 1;

  // The money booster's pick-up at a site.
  void PlaceBooster(const MyTransform& point);
  void HideBooster();
  void BoosterWindowClick();
  void CloseBoosterWindow();
  // The extra-time offer when the job's time has run out.
  void BoosterAddTimeWindowClick();
  void OnAdditionalTimeRewarded();

  // The time left of the running job, seconds; none without a timed job.
  std::optional<float> RemainingTime() const;

  Ref<Player> player;
  Ref<Work> work;          // the site at hand: from the area the player stands in, or a window
  double timeGetWork = 0;  // game time of the next start or step request
  double timeEndWork = 0;  // of the next end request
  bool isRace = false, isAirdrop = false;
  Ref<LegacyInteractionArea> area;  // the area the player stands in

  // Set by the scene.
  Ref<WorkWindow> workWindow;
  Ref<WorkWidget> workWidget;
  Ref<Object> boosterWindow;    // offers the booster for an ad
  Ref<Object> extraTimeWindow;  // offers more time for an ad
  Ref<Object> boosterPickup;    // the pick-up in the world

  // The work window was opened at a site: features add their rows (the truck rental).
  Event<Work&> OnWorkWindowOpened;
  // The work window, or what stands in its place, has been closed.
  Event<> OnWorkWindowClosed;
  // The player's car has given way to a work car: a rented car's timer and state go with it.
  Event<> OnOldCarDestroyed;

 private:
  void OnWake() override;
  void OnFrame() override;
  void OnProgressBarCompleted();
  void Step(ServerAction action);

  std::map<int, Opener> _openers;
  std::optional<ServerAction> _pendingStep;  // waits for the spacing to pass
  bool _isWorkBar = false;                   // the running bar is a foot step's
  bool _timeRanOut = false;
  int _shownSeconds = 0;  // what the widget's timer shows
};

}  // namespace Velmora
