/*
 * Builds a player's item hunt and applies the server's state and candy points to it. BuildItemHunt
 * joins the settings, the candies in the world, the screens and the wallet counter, then registers
 * the result for lookup. SetState and SpawnItems read their packets strictly in order and pass the
 * values on to the button, the window, the candies controller and the car. A change of the candy
 * count comes back through OnCandiesChanged, which redraws the counter.
 */
#include "rewards/item_hunt/item_hunt.h"

#include "engine/core/log.h"
#include "engine/models/model.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_effect.h"
#include "engine/ui/kit.h"
#include "player/layers.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "protocol/wire/festive_codes.h"
#include "protocol/wire/packet_read_request.h"
#include "rewards/item_hunt/candies_controller.h"
#include "rewards/item_hunt/item_hunt_views.h"
#include "vehicles/car_player.h"

namespace Velmora {
namespace {

constexpr int kCandyModels = 3;  // models/festive/candy_N.glb
constexpr Color kSparkles[] = {Color::Hex(0xfff1a8), Color::Hex(0xff9ad0), Color::Hex(0xa8ecff)};

// A candy's base: its trigger, a glow in the sparkle's colour, and the sparkles.
Candy& CandyTemplate() {
  Object& root = Object::CreateTemplate("Candy");
  root.SetLayer(Layers::kTrigger);
  root.Add<SphereCollider>(1.2f, kUp * 0.9f).SetTrigger(true);
  auto& candy = root.Add<Candy>();
  Object& sparkles = root.CreateChild("Sparkles", kUp * 0.9f);
  auto& vfx = sparkles.Add<CandyVFX>();
  // One variant is built per colour. CandyVFX finds them through its particles list, so a variant
  // has to be added there as well as to the object.
  for (const Color color : kSparkles) {
    Object& variant = sparkles.CreateChild("Variant");
    // They rise in a thin column over the candy, which shows it from afar.
    variant.Add<ParticleEffect>(ParticleSettings{.rate = 16,
                                                 .maxParticles = 40,
                                                 .playOnEnable = true,
                                                 .box = Vec3(1.2f, 0.4f, 1.2f),
                                                 .spread = 10,
                                                 .speed = {0.9f, 1.6f},
                                                 .lifetime = {1.2f, 2.0f},
                                                 .size = {0.12f, 0.24f},
                                                 .growth = 0.3f,
                                                 .startColor = color,
                                                 .endColor = color.WithAlpha(0),
                                                 .glowing = true});
    vfx.particles.emplace_back(variant);
  }
  return candy;
}

std::vector<Ref<CandyObject>> CandyModels() {
  std::vector<Ref<CandyObject>> models;
  // Files are numbered from 0, so a count of 3 loads candy_0 to candy_2.
  for (int index = 0; index < kCandyModels; ++index) {
    Object& root = Object::CreateTemplate("CandyModel" + std::to_string(index));
    Model::BuiltIn("models/festive/candy_" + std::to_string(index) + ".glb")->Instantiate({&root});
    models.emplace_back(root.Add<CandyObject>());
  }
  return models;
}

}  // namespace

ItemHunt& BuildItemHunt(Player& player) {
  Object& root = Object::Create("ItemHunt");
  auto& hunt = root.Add<ItemHunt>();
  hunt._player = player;
  // The hunt owns the settings and the event window keeps a plain pointer to them, so they have to
  // exist before the screens are built and stay in place while the window lives.
  hunt.settings = std::make_unique<LootboxSettings>(LootboxSettings::Default(player.carController, player._inventory));
  hunt.settings->_huntItemsIcon = ui::Sprite::Icon("cake", ui::Theme::kWarning);
  hunt.candiesController = root.Add<CandiesController>(player, CandyTemplate(), CandyModels());
  ItemHuntScreenButton& button = BuildItemHuntScreens(player, *hunt.settings);
  hunt.screenButton = button;
  hunt.itemHuntView = button._itemHuntView;

  // The counter sits in the wallet, beside the money and the diamonds, while the player takes part.
  Object* wallet = player.playerUI->hud.balances->GetObject().Find("Wallet");
  // Without a "Wallet" child the counter goes straight into the balances.
  const ui::Node parent = wallet ? ui::Node(*wallet) : ui::Node(*player.playerUI->hud.balances);
  const auto counter = ui::Amount(parent, "Candies", ui::Sprite::Icon("cake", ui::Theme::kWarning)).Hidden();
  hunt._candiesText = counter;
  hunt.CountCandiesObject = counter;

  // Two registrations, because the message handler looks the hunt up as ItemHunt and the views
  // look it up as ItemHuntState.
  player.Register(hunt);
  player.Register<ItemHuntState>(hunt);
  return hunt;
}

void ItemHunt::OnWake() { OnCandiesChanged.Subscribe(this, &ItemHunt::RedrawCandies); }

void ItemHunt::OnDestroy() { OnCandiesChanged.Unsubscribe(this); }

void ItemHunt::RedrawCandies() { _candiesText->SetText(std::to_string(Candies)); }

// The two leading flags decide which blocks follow: status, start and duration if joined, candies
// and two prices if active. The boost flag closes the packet in either case, so a skipped or
// reordered read would shift the values after it.
void ItemHunt::SetState(PacketReadRequest& packet) {
  const bool joined = packet.getBool();
  const bool active = packet.getBool();
  ItemHuntEventIsActive = active;
  OnItemHuntActiveChanged();
  bool hunting = false;
  if (joined) {
    hunting = packet.getBool();
    // The status goes before the timer, since SetTimer adds the hunt's duration only when the
    // button already knows that a hunt runs.
    screenButton->SetStatus(hunting);
    const int64_t start = packet.getLong();
    const int duration = packet.getInt();
    screenButton->SetTimer(start, duration);
    if (!hunting) candiesController->DespawnAllCandies();
  } else {
    screenButton->SetStatus(false);
  }
  CountCandiesObject->SetActive(joined);
  if (active) {
    UpdateCandies(packet.getInt());
    // Both prices are read into locals first: C++ doesn't fix the order in which call arguments
    // are evaluated, so reads inside the call could swap them.
    const int candyPrice = packet.getInt();
    const int lootboxPrice = packet.getInt();
    itemHuntView->SetPrices(candyPrice, lootboxPrice);
  }
  const bool boost = packet.getBool();
  // The server's flag counts only for a player in a running hunt: boost with hunting false gives
  // false.
  ItemHuntOffroadPowerBoost = boost && joined && hunting;
  if (_player && _player->carPlayer) _player->carPlayer->SetOffroadPowerBoost(ItemHuntOffroadPowerBoost);
  // Turning the button off also hides the event window if it is open.
  screenButton->SetActive(active);
}

void ItemHunt::SpawnItems(PacketReadRequest& packet) {
  // The count is followed by five fields a point: id, x, y, z and model number. A count of 0
  // passes on an empty list, which means that no candy stands.
  const int count = packet.getCount(kCandyPointSize);
  std::vector<CandyPoint> points(static_cast<size_t>(count));
  for (CandyPoint& point : points) {
    point.Id = packet.getInt();
    point.Position.x = packet.getFloat();
    point.Position.y = packet.getFloat();
    point.Position.z = packet.getFloat();
    // With three models, number 7 becomes model 1.
    point.ObjectId = CandiesController::ModelNumber(packet.getInt(), candiesController->CandyObjectsCount);
  }
  candiesController->RespawnCandies(points);
}

}  // namespace Velmora
