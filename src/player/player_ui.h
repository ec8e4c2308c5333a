#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "player/hud/balance_widgets.h"
#include "player/hud/hud.h"
#include "player/player_work.h"
#include "protocol/wire/currencies.h"

namespace Velmora {

class ActionButton;
class Camera;
class CarRental;
class ChangeNicknameResultView;
class CharactersChecker;
class Garage;
class GaragePage;
class InventorySlots;
class ItemCarView;
class Map;
class MoneyBooster;
class NicknameView;
class NoFuelWindow;
class PassengersPanel;
class Phone;
class Player;
class Popup;
class PopupTriggerActionButton;
class RaceState;
class ProgressBar;
class RentalOffer;
class ServerNotices;
class SkinSelectorView;
class Teleporter;
class UI_Tuning;
class UpdateGamePanel;
class YandexAuthPopup;
struct MyCars;  // complete where the garage is read or the hub is made
namespace UI::Market::CarMarket {
enum class LotSortingType : int;  // player/lot_sorting_type.h
}

// The game scene's screen controller: it runs the HUD and the phone, and hands every screen to the code that needs it.
// What reaches into the features (opening the phone stops the car and the character) is the game scene's
// (play/game_player_ui.h).
//
// Like Player it stays thin: a feature keeps its widgets in a struct or view of its own folder.
class PlayerUI : public Component, public PlayerWorkOneTime {
 public:
  PlayerUI() = default;
  PlayerUI(const PlayerUI&) = delete;

  // While the scene is built: the screen is initialised when the scene wakes, and disposed when it goes.
  void AddScreen(Popup& screen);

  virtual void OpenMobile() = 0;
  virtual void CloseMobile() = 0;
  // Opens the phone at the car market's tab. Only the market worker opens it `fromWorker`, which lets lots be created
  // until the phone closes.
  virtual void OpenCarMarket(UI::Market::CarMarket::LotSortingType lotSortingType, bool fromWorker) = 0;
  void OpenSettings();
  // Shows or hides the whole HUD, which goes on running.
  void ChangeInterface(bool value);
  void EnableInterface() { ChangeInterface(true); }
  void DisableInterface() { ChangeInterface(false); }
  // Switches between guest play and the game services' account, and restarts.
  virtual void EnterExitGooglePlay() = 0;

  // Each redraws from Player, with a pop-up for what has changed (player_ui_balances.cpp).
  void UpdateMoney();
  void UpdateDiamonds();
  void UpdateLevel();
  void UpdateExp();
  // The resources, with a pop-up for what the running job has mined; and one for what has just been given away.
  void UpdateWorkResources();
  void DegreaseResource(ResourceType type, int value);
  // The level and experience are taken only when `exp_add` is positive.
  void getAddExp(int level, int exp, int exp_add, int exp_clan_add);
  void getAddExpClan(int exp_clan_add);

  // The profile page.
  virtual void RefreshProfile() = 0;
  virtual void OnSkinSelectorViewSkinChanged(int skin) = 0;
  virtual void OnSkinSelectorViewSelectRequested(int skin) = 0;

  // The choice of where to start, offered at the end of the introductory quest (player_ui_location.cpp).
  void InitLocation();
  void SetLocation(int id);
  virtual void SendLocation() = 0;

  // The player's activity, under the names that the features know.
  bool isMobile() const;        // the phone is open
  bool isTuningGarage() const;  // the tuning garage is open

  // The administrator's switch that keeps the administrator's lists and statistics up to date.
  void AdminPanelOnOff(bool value) { isAdminPanel = value; }
  bool isAdminPanel = false;

  Event<> OnBalancesChanged;  // money, diamonds or resources
  Event<> OnMobileOpened;
  Event<> OnMobileClosed;   // also when it was not open
  Event<> OnGarageChanged;  // myCars and the next slot's price

  // Set by the scene.
  Hud hud;
  std::vector<Ref<ui::Canvas>> canvases;  // those that ChangeInterface switches
  BalanceWidgets balances;
  Ref<Phone> phone;
  Ref<Velmora::Map> map;
  Ref<SkinSelectorView> _skinSelectorView;
  Ref<NicknameView> nicknameView;
  Ref<ChangeNicknameResultView> _changeNicknameResultView;
  Ref<Velmora::CharactersChecker> CharactersChecker;
  Ref<ActionButton> _actionButton;
  Ref<PopupTriggerActionButton> _popupTriggerActionButton;
  Ref<Velmora::InventorySlots> InventorySlots;
  Ref<PassengersPanel> panelPlayersCar;
  Ref<MoneyBooster> moneyBooster;
  Ref<ProgressBar> progressBar;  // the timed bar of a work step, an errand's drop or a paid fill
  Ref<ServerNotices> serverNotices;
  Ref<Player> player;
  Ref<Object> canvasWebGLNoAds;  // tells a web player that an ad could not be shown
  Ref<UpdateGamePanel> updateGamePanel;
  Ref<YandexAuthPopup> _yandexAuthPopup;
  Ref<Teleporter> teleporter;
  Ref<Garage> _garage;
  Ref<GaragePage> garagePage;
  Ref<ItemCarView> _itemCarView;
  Ref<RentalOffer> carRentalWindow;
  Ref<CarRental> carRental;
  Ref<NoFuelWindow> noFuelWindow;
  Ref<Camera> cameraGarage;  // films the car that the phone's garage shows
  Ref<UI_Tuning> tuning;
  Ref<RaceState> races;  // the street races

  // The spawn choice: a highlight for each location button, the confirm button and the panel.
  std::vector<Ref<Object>> greenBordersLocation;
  Ref<ui::Button> buttonLocation;
  Ref<Object> panelLocation2;
  int currentIdLocation = -1;
  double timeReview = 420;  // real seconds: the review prompt does not open before then

  std::vector<MyCars> myCars;  // the garage, by slot
  PriceType NextGarageSlotPriceType = PriceType::None;
  int NextGarageSlotPrice = 0;

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  void RedrawBalances();

  std::vector<Ref<Popup>> _screens;
};

}  // namespace Velmora
