#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora {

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

  // The action button at a stand: the map in taxi mode.
  void OpenTaxiMap(Work& stand);
  // A stand's icon on the taxi map.
  void TaxiClick(int id);
  // The offer's buy button.
  void TaxiGo();
  // The server's answer.
  void TaxiGoOk(bool result);

  int SelectIdTaxi = -1;
  Ref<Work> work;  // the stand at which the taxi map was opened

 private:
  void OnWake() override;
  void OnFrame() override;
  // Each stand's icon takes the player there from the taxi map.
  void HookStandIcons();
  // The stand of that id, if it is a taxi stand.
  static Work* FindStand(int id);
  void CloseOffer();

  Ref<Player> _player;
  bool _areIconsHooked = false;
  Ref<ui::Element> workWindow_taxi;  // tells what to do on the taxi map
  Ref<ui::Element> goTaxiPanel;
  Ref<ui::Label> goTaxiMoney;
  Ref<ui::Label> goTaxiDestination;
  Ref<ui::Element> goTaxiNoMoney;
  Ref<ui::Button> goTaxiBuyButton;
  Ref<ui::Button> goTaxiCancel;
};

}  // namespace Velmora
