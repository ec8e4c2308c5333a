/*
 * Plans the game scene as a list of steps, without building anything yet. The first step makes the
 * player, its UI and the pool, and each later one builds a feature on that player. They share the
 * player through one slot that stays empty until the first step has run, so the order must hold.
 */
#include "scenes/game_scene.h"

#include "play/game_player.h"
#include "play/game_player_ui.h"
#include "player/layers.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "player/pool.h"
#include "vehicles/catalogue/my_cars.h"

namespace Velmora {

// The feature list is read twice, here for declarations and below for steps, so one entry there
// adds both.
#define VELMORA_FEATURE(build) void build(Player& player);
#include "scenes/game_features.inc"
#undef VELMORA_FEATURE

namespace {

Player& BuildHubs() {
  Layers::ApplyCollisionMatrix();

  Object& root = Object::Create("Player");
  root.SetTag(Player::kTag);
  Player& player = root.Add<GamePlayer>();
  player.playerUI = Object::Create("PlayerUI").Add<GamePlayerUI>();
  player.playerUI->player = player;

  Object& pool = Object::Create("Pool");
  pool.SetTag(Pool::kTag);
  pool.Add<Pool>();
  return player;
}

}  // namespace

SceneSteps PlanGameScene() {
  const auto player = std::make_shared<Ref<Player>>();
  return {
      [player] { *player = BuildHubs(); },
#define VELMORA_FEATURE(build) [player] { build(**player); },
#include "scenes/game_features.inc"
#undef VELMORA_FEATURE
  };
}

}  // namespace Velmora
