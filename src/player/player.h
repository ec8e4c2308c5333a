#pragma once

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/object.h"
#include "engine/ui/fwd.h"
#include "player/activity.h"
#include "player/arrival_wait.h"
#include "player/own_car.h"
#include "player/player_balances.h"
#include "player/player_work.h"
#include "player/quest_state.h"

namespace Velmora {

class Animator;
class Camera;
class CarController;
class CharacterCamera;
class CharacterInput;
class CheckInputTypeIsKeyboard;
class DayNightCycle;
class DeliveryTaskState;
class Enemies;
class GPS_Points_Game;
class InteriorChanger;
class InteriorSeats;
class Inventory;
class ItemController;
class LoadingScreen;
class Network;
class PlayerGps;
class PlayerUI;
class SeatsController;
class TuningController;
class UI_Music_Player;
class World;
enum class RewardType;
namespace DailyTasks {
class DailyTasksController;
}
namespace Vip {
class VipController;
}
namespace Bank::Deposit {
class DepositController;
}
namespace Trades {
class TradesController;
}
namespace Bank::Transfers {
class TransfersController;
}
namespace CarMarket {
class CarMarketController;
}
namespace RewardList {
class RewardListController;
}

// The local player, and the hub through which the game scene's features find each other: its state, balances, own car
// and floating origin. What reaches into the features (the loading steps, the position reports, the avatar, the
// origin's move) is the game scene's player (play/game_player.h), which implements the pure virtual methods here.
//
// Every feature touches this class, so it stays thin: a feature's state is a struct or controller in the feature's own
// folder, and the methods lie in files named for their duty (player_balances.cpp).
class Player : public Component, public OwnCar, public PlayerBalances, public PlayerWork {
 public:
  // It binds the scene to Network on waking, and the other components count on that.
  static constexpr CallOrder kOrder = CallOrder::Early;
  static constexpr const char* kTag = "PlayerScript";

  Player();
  Player(const Player&) = delete;
  ~Player() override;

  // Empty outside the game scene.
  static Ref<Player> instance();

  // What stands for the player's position: the administrator's free camera while it flies, the car being driven, or
  // the character. Empty before LoadPlayer.
  Ref<Object> GetTransformPlayer() const;
  // The camera through which the player sees.
  virtual Ref<Camera> cameraActive_Camera() const = 0;
  Object& cameraActive() const;

  // The loading steps. World calls the second once the surroundings are there.
  virtual void LoadPlayer() = 0;
  virtual void LoadPlayer2() = 0;
  virtual void LoadPlayer3() = 0;

  // The character. Both switch to that of a skin, which must exist; the second also puts the old one away and hands
  // over its place, hats and cargo.
  virtual void UseAvatar(int skin) = 0;
  virtual void ChangeAvatar(int skin) = 0;

  // Starts typing into the chat; when forced, even while the view is not locked.
  virtual void PressEnter(bool isForce) = 0;

  // Grants what a watched ad was for.
  virtual void OnRewarded(RewardType rewardType) = 0;
  // A rewarded ad could not be shown: the screen that waits for it closes.
  virtual void OnRewardedAdShowFailed(RewardType rewardType) = 0;

  // Each takes the server's new value and redraws (player_balances.cpp).
  void UpdateMoney(int money);
  void UpdateDiamonds(int diamonds);
  void UpdateLevel(int level);
  void UpdateExp(int exp);
  void UpdateResources(int wood, int stone, int boards, int blocks, int scrapmetal, int metal);
  // The server has granted a reward, by the number of its RewardType.
  void GetReward(int type);

  // The floating origin. World positions are the server's; local ones the scene's.
  virtual void UpdateWorldPositionDifference() = 0;
  Vec3 ToWorld(Vec3 local) const { return local + positionWorldDifference; }
  Vec3 ToLocal(Vec3 world) const { return world - positionWorldDifference; }

  // The player is where there is no way back on foot.
  bool SOS_islandDesert_Check() const;

  // Those of the interior that the player is in, or else the world's.
  virtual InteriorSeats& CurrentSeats() const = 0;

  // The road graph that route searches use: the construction project's while it is unfinished, else the island's.
  virtual GPS_Points_Game* GPS() const = 0;

  // Shows the water variant of the graphics preset.
  virtual void SetWater() = 0;

  // Registers a HUD shortcut, and tells it whether there is a keyboard (player_input_type.cpp).
  bool CheckInputTypeIsKeyboard(Velmora::CheckInputTypeIsKeyboard& listener);
  void ChangeInputType(bool keyboard);
  bool isKeyboard = false;

  // The view is locked to the game: the camera, walking and most shortcuts answer only while it is. True while there
  // is no player.
  static bool isCursorLock();

  // Set by the scene.
  Ref<PlayerUI> playerUI;
  Ref<World> world;
  Ref<Object> fpsMonitorGo;
  Ref<LoadingScreen> _loadingScreen;
  Ref<Object> ThirdPerson_GO;  // the on-foot rig: characters, camera and controls
  Ref<Camera> ThirdPerson_Camera;
  Ref<CharacterCamera> characterCamera;
  std::vector<Ref<Object>> playerAvatars;  // a character for each skin id
  Ref<Object> water;                       // its height is sea level
  std::vector<Ref<Object>> waters;         // its variants, from the plainest to the finest
  Ref<DayNightCycle> _dayNightCycle;
  Ref<InteriorChanger> _interiorChanger;
  Ref<Velmora::SeatsController> SeatsController;
  Ref<InteriorSeats> _worldSeats;
  Ref<GPS_Points_Game> _gps;  // the road graph; the active one until a construction project brings its own
  Ref<PlayerGps> gps;         // the route on the road
  Ref<Inventory> _inventory;
  Ref<ItemController> _itemController;
  Ref<ui::InputField> inputFieldChat_near_Clan;
  Ref<ui::InputField> inputFieldChat_World;
  std::vector<Ref<Object>> islandDesertSOS;                        // rescue zones: spheres as wide as their x scale
  std::vector<Ref<Object>> _updateWorldPositionDifferenceTargets;  // root objects that follow the floating origin

  // Shared so that this header need not know their types.
  std::shared_ptr<CarController> carController;
  Ref<Enemies> enemies;  // the other players and their cars
  std::shared_ptr<Velmora::TuningController> TuningController;
  Ref<UI_Music_Player> uI_Music_Player;
  Ref<DeliveryTaskState> deliveryTaskController;  // the tow errands
  Ref<QuestState> quests;                         // the introductory quest
  std::shared_ptr<DailyTasks::DailyTasksController>
      DailyTasksController;                           // the day's tasks; empty outside the game scene
  std::shared_ptr<Vip::VipController> VipController;  // the VIP level and benefit table; empty outside the game scene
  // The bank's deposit and transfers; empty outside the game scene.
  std::shared_ptr<Bank::Deposit::DepositController> DepositController;
  std::shared_ptr<Bank::Transfers::TransfersController> TransfersController;
  std::shared_ptr<CarMarket::CarMarketController>
      CarMarketController;  // the car market's lots and history; empty outside the game scene
  std::shared_ptr<RewardList::RewardListController>
      RewardListController;  // the rewards won and not yet claimed; empty outside the game scene
  std::shared_ptr<Trades::TradesController> TradesController;  // the trade in hand; empty outside the game scene

  Ref<Network> network;
  Ref<Object> transform_PlayerController;  // the character in use
  Ref<CharacterInput> characterInput;
  Ref<Animator> animator;  // of the character in use
  Ref<Object> freeCamera;  // the administrator's free camera, set while it flies

  bool isLoaded = false;             // the player stands in the world and reports its position
  bool isLoadPlayerProcess = false;  // loading has ended: requests go out and messages are heeded
  bool IsTeleporting = false;        // code moved the player in this frame
  float speed = 0;                   // km/h
  Vec3 positionWorldDifference;      // where the scene's origin lies in the world
  ArrivalWait arrival;
  PlayerActivity activity;

  // How a feature finds another that has no field here: the one registers itself by its type while the scene is
  // built, and the others find it by that type. Empty when there is none, or it has gone. A new feature adds no field
  // to this header.
  template <class T>
  void Register(T& feature) {
    _features[std::type_index(typeid(T))] = Ref<Component>(&feature);
  }
  template <class T>
  Ref<T> Find() const {
    const auto found = _features.find(std::type_index(typeid(T)));
    return found == _features.end() ? nullptr : Ref<T>(static_cast<T*>(found->second.Get()));
  }

  // With what every position in the scene has just lost.
  Event<Vec3> OnDifferencePosition;
  // At the end of the player's frame.
  Event<> OnUpdate;

 private:
  std::vector<Ref<Velmora::CheckInputTypeIsKeyboard>> changeInputImageEvents;
  std::unordered_map<std::type_index, Ref<Component>> _features;
};

}  // namespace Velmora
