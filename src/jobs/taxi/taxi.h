#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora {

class Collider;
class Player;
class Work;

// The taxi between the island's taxi stands: at a stand the action button opens the map in taxi mode, a tap on
// another stand's icon offers the ride at its fare, and the server's yes takes the player there behind the loading
// screen.
class Taxi : public Component {
 public:
  static constexpr float kArrivalLift = 1.5f;  // metres above the stand at which the player is held
  static constexpr double kArrivalWait = 4;    // seconds before the player is set down

  static Taxi& Build(Player& player);

  // The fare between two stands: a coin for every 10 m or part of them.
  static int Price(Vec3 from, Vec3 to);

  // The action button at a stand.
  void OpenTaxiMap(Work& stand);
  // A stand's icon on the taxi map.
  void TaxiClick(int id);
  // The offer's buy button.
  void TaxiGo();
  // The server's answer.
  void TaxiGoOk(bool result);

  // The stand that the player stands at.
  void EnterStand(Work& stand);
  void ExitStand(const Work& stand);

  int SelectIdTaxi = -1;
  Ref<Work> work;

 private:
  void OnWake() override;
  void OnStart() override;
  // The stand of that id, if it is a taxi stand.
  static Work* FindStand(int id);
  void CloseOffer();

  Ref<Player> _player;
  Ref<ui::Element> workWindow_taxi;  // tells what to do on the taxi map
  Ref<ui::Element> goTaxiPanel;
  Ref<ui::Label> goTaxiMoney;
  Ref<ui::Label> goTaxiDestination;
  Ref<ui::Element> goTaxiNoMoney;
  Ref<ui::Button> goTaxiBuyButton;
  Ref<ui::Button> goTaxiCancel;
};

// The zone of a taxi stand, in which the action button offers the taxi.
class TaxiStandArea : public Component {
 public:
  explicit TaxiStandArea(Ref<Work> stand) : _stand(stand) {}

 private:
  void OnWake() override;
  void OnDisable() override;
  void Enter(Collider& other);
  void Exit(Collider& other);

  Ref<Work> _stand;
  bool _isInside = false;
};

}  // namespace Velmora
