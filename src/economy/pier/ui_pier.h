#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/fwd.h"
#include "uikit/popup.h"
#include "vehicles/display/display_car.h"

namespace Velmora {

class Camera;
class PacketReadRequest;
class Player;
struct StartParts;
class TuningCamera;
class UI_PanelCarInfo;

// Where a pier's showroom stands: its job site's points, local.
struct PierSite {
  Ref<Object> camera;                 // the camera's pivot
  Ref<Object> spawn;                  // the spot on the water where the boat on show floats
  std::vector<Ref<Object>> launches;  // where a launched boat is put in the water
};

// The pier's boat showroom: the camera moves to the pier, and the player pages through the boats one at a time, each
// afloat on the water with its figures and its price; an owned boat shows its sell price and can be sold or launched.
// The server decides every purchase and sale and answers with the balances and the owned list (messages 95 and 96).
// The owned list and the sell prices are the login answer's own, which the messages replace in place.
class UI_Pier : public Popup {
 public:
  static constexpr float kCameraDistance = 13;  // metres from the pivot, as the showroom opens
  static constexpr float kMinCameraDistance = 8, kMaxCameraDistance = 22;
  static constexpr float kAfloat = 0.2f;  // metres over the waves, where the boat on show is put

  static UI_Pier& Build(Player& player);

  // Once, as the game screen wakes: the buttons.
  void Initialize() override;
  // At the end of loading: the login answer's owned boats and sell prices, which the pier keeps as they are.
  void Initialize(StartParts& login);
  void Dispose() override;

  // The action button of a pier's site; the launch button and the close button.
  void OpenPier(const PierSite& site);
  void ClosePier();
  bool IsOpen() const { return _isOpen; }

  // The camera's distance from the boat.
  void SliderDistanceChanged(float distance);
  // 0 the boat's regular price, money or diamonds; else metal. Shows the chosen price in the confirmation.
  void Buy_Boat_Set_Diamonds_Metal(int id);
  void Pier_Buy_Boat();
  void Pier_Sell_Boat();
  // Puts the boat on show in the water at a random launch point of the pier, and closes the showroom.
  void SpawnBoat();

  // Messages 95 and 96.
  void SetBoats(PacketReadRequest& packet);
  void GetBuyBoatResult(PacketReadRequest& packet);

  std::vector<int> _boatsOrder;   // every boat in showroom order
  std::vector<int> _uniqueBoats;  // shown only to an owner
  int CurrentBoatId = -1;
  int orderedIndex = 0;
  int purchaseKind = 0;           // 0 the regular price, 1 metal
  std::vector<int> currentOrder;  // the boats shown now
  // Whether what is priced in metal can be bought with it: the metal workshop's site has been built. The jobs say.
  std::function<bool()> isMetalUnlocked;

  // The owned list was replaced by message 95.
  Event<> OnBoatsUpdated;
  // A boat was asked for at a launch point; the rentals end.
  Event<> OnBoatLaunched;

  const std::vector<int>& Boats() const;
  // The boat on show, while the showroom is open.
  CarPlayer* Preview() const { return _preview.Get(); }
  bool Owns(int boatId) const;

 private:
  void RebuildOrder();
  void OnOrderedBoatIndexChanged();
  void ShowPrices();
  void ReadOwned(PacketReadRequest& packet);
  void ShowPage(int index);
  void UpdateBalances();

  Ref<Player> _player;
  PierSite _site;
  bool _isOpen = false;
  // The login answer's, once loaded; before that, and without a connection, the pier's own empty ones.
  std::vector<int>* _boats = nullptr;
  std::map<int, int>* _sellPrices = nullptr;
  std::vector<int> _noBoats;
  std::map<int, int> _noPrices;

  DisplayCar _preview;
  Ref<Object> _afloat;  // where the boat on show floats: a child of the site's spawn point
  Ref<Camera> _playerCamera;
  Ref<TuningCamera> _camera;
  Ref<Object> _cameraRoot;

  Ref<ui::Canvas> _canvas;
  Ref<ui::Label> _name, _counter;
  Ref<ui::Button> _previous, _next, _close;
  Ref<UI_PanelCarInfo> _info;
  Ref<ui::Element> _ownedPanel, _notOwnedPanel, _metalPanel, _metalAlert, _or;
  Ref<ui::Element> _moneyRect, _metalRect;
  // The price block's icons, and the confirmation's, where the metal's stands too.
  Ref<ui::Element> _moneyIcon1, _diamondIcon1, _moneyIcon2, _diamondIcon2, _metalIcon;
  Ref<ui::Label> _buyPrice1, _buyPrice2, _sellPrice1, _sellPrice2, _metalPrice;
  Ref<ui::Label> _money, _diamonds, _metal;
  Ref<ui::Button> _buy, _metalButton, _sell, _launch;
  Ref<ui::Element> _buyConfirm, _sellConfirm;
  Ref<ui::Button> _buyConfirmButton, _buyCancel, _sellConfirmButton, _sellCancel;
};

}  // namespace Velmora
