#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "jobs/work.h"

namespace Velmora {

class Player;
class WorkOneTime;
class LegacyInteractionArea;
class PlayerWorks;
struct WorkOneTimePoint;
class WorldWorksOneTime;

// The one-time errands of the player: the offer at a point, taking it, the way to the drop point, the bar there and
// the report, the chest opened through an ad, giving up, and the server's answers. What runs is the PlayerUI's state
// (isWorkOneTime and the two ids); the screens are these.
class Errands : public Component {
 public:
  static constexpr float kTruckLift = 1.5f;  // metres above the point at which the truck comes
  static constexpr float kStoppedSpeed = 5;  // km/h under which a truck has arrived
  static constexpr float kDropSeconds = 2;   // the bar at the drop point
  static constexpr const char* kFirstActionKey = "first_action_workOneTime";

  static Errands& Build(Player& player, WorldWorksOneTime& works);

  // The HUD's action button in a one-time area, where no job site is at hand: the area's errand is offered.
  void OfferWorkOneTime(const LegacyInteractionArea& area);
  // The errand window's button: takes a scrap or truck errand.
  void GetWorkOneTime();
  // The chest window's button, and the reward of its ad.
  void WorkOneTime_Chest_WindowClick();
  void OnWorkOneTimeChestRewarded();
  // The widget's cancel button. It also gives up a running tow errand.
  void CancelWorkOneTime();
  // The widget of a tow errand: its name, the step's text (both terms) and the offer's reward in money.
  void ShowDeliveryTaskWidget(const std::string& taskName, const std::string& description);
  // Hides the widget of a tow errand; that of a running errand stays.
  void HideDeliveryTaskWidget();
  // The character has touched the drop marker.
  void EnterWorkOneTimeWaypoint();
  // Message 31, with the new balance: the errand is paid.
  void getWorkOneTime(int money);
  // Message 46: every point is available again.
  void workOneTimeUpdate();

  // The price shown for a truck run or a chest: cut to a whole number.
  static int ShownPrice(int price, float salaryMultiplier);
  // Of equally near ones, the first; null for none.
  static const MyTransform* NearestDrop(const std::vector<MyTransform>& drops, Vec3 from);

  std::optional<InstanceObjectWork> WorkOneTime_waypoint;  // the drop marker

 private:
  void OnWake() override;
  void OnFrame() override;
  void WorkOneTimeUpdate();
  void OnProgressBarCompleted();
  WorkOneTime* CurrentWork() const;
  void ShowWidget(const WorkOneTime& work, const WorkOneTimePoint& point);
  void PlaceMarker(int slot, const MyTransform& at);
  void RemoveMarker();
  void SpawnTruck(const WorkOneTimePoint& point);
  void LeaveTruck();
  void EndErrand();
  // The offer goes once the player has left its area.
  void CloseOffer();
  float SalaryMultiplier() const;

  Ref<Player> _player;
  Ref<WorldWorksOneTime> _works;
  Ref<PlayerWorks> _playerWorks;
  Ref<LegacyInteractionArea> _offeredArea;  // whose errand the open window offers
  bool _isDropBar = false;                  // the running bar is the drop's

  Ref<ui::Element> WorkOneTime_window;  // the offer of a scrap or truck errand
  Ref<ui::Label> _windowTitle, _windowTask, _windowMoney, _windowScrap;
  Ref<ui::Element> _windowMoneyIcon, _windowScrapIcon;
  Ref<ui::Element> WorkOneTime_chest_window;
  Ref<ui::Label> _chestPrice;
  Ref<ui::Button> _chestOpen;
  Ref<ui::Element> _widget;  // the running errand, on the HUD
  Ref<ui::Label> _widgetTitle, _widgetTask, _widgetMoney, _widgetScrap;
  Ref<ui::Element> _widgetMoneyAmount, _widgetScrapAmount;  // each with its icon
};

}  // namespace Velmora
