// From a freshly loaded game scene to a player who stands in the streamed world.

#include "characters/movement/character_input.h"
#include "characters/on_foot/character_camera.h"
#include "characters/rig/hand_item_changer.h"
#include "characters/rig/hat_changer.h"
#include "economy/bank/deposit_controller.h"
#include "economy/pier/ui_pier.h"
#include "economy/vip/vip_controller.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/render/render.h"
#include "inventory/inventory.h"
#include "inventory/items/item.h"
#include "jobs/daily_tasks/daily_tasks_controller.h"
#include "jobs/delivery_tasks/delivery_task_controller.h"
#include "jobs/races/races.h"
#include "other_players/enemies.h"
#include "places/housing/housing.h"
#include "places/interiors/interior_changer.h"
#include "platform/analytics/technical_analytics_logger.h"
#include "platform/services/multi.h"
#include "play/game_player.h"
#include "player/layers.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "protocol/start_parts.h"
#include "rewards/gifts/daily_gift.h"
#include "rewards/reward_list/reward_list_controller.h"
#include "startup/core.h"
#include "tuning/tuning_controller.h"
#include "uikit/icons/icon_catalog.h"
#include "uikit/loading_screen.h"
#include "vehicles/catalogue/my_cars.h"
#include "world/world.h"

namespace Velmora {
namespace {

// Seconds before the first and the third loading step.
constexpr double kLoadPlayerDelay = 1;
constexpr double kLoadPlayer3Delay = 1.5;
// Metres: the start place is given a metre above the ground, and the ground is looked for a little below that.
constexpr float kGroundReach = 3;
constexpr float kCastAbove = 0.5f;

// While the rig was off nothing held the character up or let it fall: it stands where it was put. Put down on the
// ground, it is seen standing from the first frame, not dropping onto the pavement.
void StandOnTheGround(Object& character) {
  const Vec3 from = character.Position() + kUp * kCastAbove;
  if (const auto ground = Physics::Raycast(from, -kUp, kGroundReach, Layers::kSceneryMask)) {
    character.SetPosition(ground->point);
  }
}

int SkinOfLogin(const std::vector<int>& owned, size_t skinCount) {
  if (!owned.empty() && owned[0] >= 0 && static_cast<size_t>(owned[0]) < skinCount) return owned[0];
  Log::Error("The login names no known skin; using skin 0");
  return 0;
}

}  // namespace

void GamePlayer::OnWake() {
  TuningController->Initialize(*this);
  _loadingScreen->Show();
  if (!BindNetwork()) {
    SetEnabled(false);
    return;
  }
  _inventory->Initialize();
  _itemController->Initialize();
  CallAfter(kLoadPlayerDelay, &GamePlayer::LoadPlayer);
  network->Send(ServerAction::RequestTops);
  Multi::Instance().analytics->GameIsReady();
}

bool GamePlayer::BindNetwork() {
  const Object* core = Object::FindWithTag("Core");
  network = core ? core->Get<Network>() : nullptr;
  if (!network) {
    Log::Write(LogLevel::Error, core ? "network == null" : "FindGameObjectWithTag(\"Core\") == null");
    return false;
  }
  network->player = this;
  network->enemies = enemies;
  enemies->network = network;
  enemies->currentServerTime = network->currentServerTimeTemp;
  Network::OnConnectionLost().Subscribe(this, [this] {
    isLoadPlayerProcess = false;
    GetObject().SetActive(false);
  });
  return true;
}

void GamePlayer::UseAvatar(int skin) {
  transform_PlayerController = playerAvatars.at(skin);
  transform_PlayerController->SetActive(true);
  characterInput = transform_PlayerController->Require<CharacterInput>();
  characterInput->EnsureCharacterController();
  animator = transform_PlayerController->Require<Animator>();
  characterCamera->target = transform_PlayerController;
  characterCamera->SetTarget(transform_PlayerController);
}

void GamePlayer::LoadPlayer() {
  Log::Warning("LoadPlayer");
  UseAvatar(SkinOfLogin(network->skinsPlayerBuyed, playerAvatars.size()));
  characterInput->HandItemChanger()->ChangeItem(HandItem::None);
  characterInput->HatChanger()->ChangeHat(network->CurrentHat);

  const int testQuest = Core::Instance() ? Core::Instance()->questTestId : -1;
  if (testQuest != -1 && quests) {
    quests->LoadQuest(testQuest);
    UpdateWorldPositionDifference();
  } else if (network->startStartQuest != 0 || !quests) {
    transform_PlayerController->SetPosition(ToLocal(network->startPosition) + kUp);
    UpdateWorldPositionDifference();
    transform_PlayerController->SetEuler(network->startRotation);
    Log::Warning("NO Start Quest");
  } else {
    // The character waits where the login put it; the cut-scene stands for it until the spawn choice.
    transform_PlayerController->SetPosition(ToLocal(network->startPosition) + kUp);
    quests->LoadQuest(0);
    UpdateWorldPositionDifference();
  }

  LoadBalances();
  StartParts& garage = *network->startParts;
  playerUI->myCars = std::exchange(garage.startMyCars, {});
  playerUI->NextGarageSlotPriceType = garage.StartNextGarageSlotPriceType;
  playerUI->NextGarageSlotPrice = garage.StartNextGarageSlotPrice;
  playerUI->OnGarageChanged();
  world->Initialize();
  // After the world, which has begun to load the catalogue that lists the interiors. One who is in a flat goes back
  // into it once the housing knows its building.
  if (!network->startParts->IsInApartment) _interiorChanger->Enter(network->StartInteriorId, false);
  if (const Ref<Homes::Housing> housing = Find<Homes::Housing>()) housing->EnterFlatOnLoad();
}

void GamePlayer::LoadPlayer2() {
  Log::Warning("LoadPlayer2");
  CallAfter(kLoadPlayer3Delay, &GamePlayer::LoadPlayer3);
}

void GamePlayer::LoadPlayer3() {
  TechnicalAnalyticsLogger::OnNextStep(TechnicalStep::PlayerSpawned);
  Log::Warning("LoadPlayer3");
  if (!_interiorChanger->IsLoading()) StandOnTheGround(*transform_PlayerController);
  if (IsQuestRunning(*this)) {
    quests->StartQuest();
  } else {
    ThirdPerson_GO->SetActive(true);
  }
  // While the loading screen is still up: the first sight of a lamp, the sea or a car would otherwise wait for one.
  Render::Prepare();
  if (!_interiorChanger->IsLoading()) _loadingScreen->Hide();
  isLoaded = true;
  // The track that is open now.
  if (const Ref<Races> races = Find<Races>()) races->getRaceRespawn(network->startRacesId);

  isLoadPlayerProcess = true;
  _inventory->UpdateItemsCount();
  network->Send(ServerAction::OnPlayerLoad);
  if (const Ref<UI_Pier> pier = Find<UI_Pier>()) pier->Initialize(*network->startParts);
  if (const Ref<DeliveryTaskController> tow = Find<DeliveryTaskController>()) tow->Initialize();
  if (DailyTasksController) DailyTasksController->Initialize();
  if (RewardListController) RewardListController->Initialize(carController, std::make_shared<const IconCatalog>());
  // Before the VIP requests.
  if (DepositController) DepositController->GetDepositTermsRequest();
  if (VipController) {
    VipController->RequestBuffs();
    VipController->RequestType();
  }
  if (const Ref<Gifts::DailyGift> gift = Find<Gifts::DailyGift>();
      gift && network->startDailyBonus >= 0 && !IsQuestRunning(*this)) {
    gift->Gift_Daily_Show(network->startDailyBonus);
  }
}

void GamePlayer::LoadBalances() {
  money_star = network->startMoney;
  UpdateMoney(money_star);
  diamonds_star = network->startDiamonds;
  UpdateDiamonds(diamonds_star);
  level_star = network->startLevel;
  UpdateLevel(level_star);
  UpdateExp(network->startExp);
  resources = network->startResources;
  resources_star = resources;
}

}  // namespace Velmora
