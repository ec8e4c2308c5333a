// The festive season: the item hunt's candies, screens and counter, and the New Year's trees with their gifts and
// music, the lights and the snow in the square, which stand only while the server's festive event is on.

#include "engine/audio/audio_source.h"
#include "engine/models/model.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_effect.h"
#include "navigation/map/map.h"
#include "places/popup_trigger_area.h"
#include "player/item_hunt_state.h"
#include "player/layers.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "rewards/item_hunt/item_hunt.h"
#include "rewards/new_year/gift_view.h"
#include "rewards/new_year/new_year.h"
#include "world/zone_marker.h"

namespace Velmora {
namespace {

using namespace FestiveEvents::NewYear;

// The marker colour and the offset are both used by BuildTree for the gift zone, so moving the
// gift means changing only the offset.
constexpr Color kGiftMarker = Color::Hex(0xE0483C);
constexpr Vec3 kGiftOffset{1.6f, 0, 2.6f};  // from the tree's foot, in its own frame: before the gift
constexpr const char* kPlaylist[] = {"festive/carol_0", "festive/carol_1"};

// Puts a gift icon on the map at every tree while the event is on.
class GiftIcons : public Component {
 public:
  explicit GiftIcons(Player& player) : _player(player) {}

 private:
  void OnWake() override {
    // The event tells of changes, so the direct call after it catches a hunt that was already on
    // when this component woke. The state is used without a test, so the player must have an
    // ItemHuntState by then.
    _player->Find<ItemHuntState>()->OnItemHuntActiveChanged.Subscribe(this, &GiftIcons::CheckGiftIcons);
    CheckGiftIcons();
  }
  void OnDestroy() override {
    // At teardown the player or its state may be gone already, so each is tested before the
    // unsubscribing.
    if (!_player) return;
    if (const Ref<ItemHuntState> state = _player->Find<ItemHuntState>())
      state->OnItemHuntActiveChanged.Unsubscribe(this);
  }
  // Brings the map's icons in line with the event. While the map or the state is missing it
  // returns before touching _shown, so a later call can still draw them.
  void CheckGiftIcons() {
    const Ref<Map> map = _player->playerUI ? _player->playerUI->map : nullptr;
    const Ref<ItemHuntState> state = _player->Find<ItemHuntState>();
    if (!map || !state) return;
    const bool active = state->ItemHuntEventIsActive;
    if (active == _shown) return;
    _shown = active;
    // Clears the whole Gift type whether the event starts or ends, so that turning it on doubles
    // no icon and turning it off needs nothing more.
    map->RemoveIcons(IconType::Gift);
    if (!active) return;
    for (size_t index = 0; index < state->Trees.size(); ++index) {
      map->CreateIcon(IconType::Gift, state->Trees[index], static_cast<int>(index) + 1);
    }
  }

  Ref<Player> _player;
  bool _shown = false;
};

// Builds one tree with its collider, gift zone and music. The number counts from 1 and goes to
// both the popup area and the gift interaction, which must mean the same tree.
void BuildTree(Object& parent, const FestiveData::Placed& placed, int number, ChristmasTrees& trees) {
  const FestiveData& data = FestiveData::Get();
  Object& tree = parent.CreateChild("Tree" + std::to_string(number), placed.at);
  tree.SetEuler({0, placed.heading, 0});
  Model::BuiltIn("models/festive/tree.glb")->Instantiate({&tree});
  Object& trunk = tree.CreateChild("Trunk");
  trunk.Add<BoxCollider>(Vec3(1.2f, 3, 1.2f), kUp * 1.5f);
  trees._trees.emplace_back(tree);

  // A child of the tree, so the offset turns with the heading: the zone stays about 3.05 from the
  // foot, the root of 1.6² + 2.6², on the same side of the tree whichever way it faces.
  Object& gift = tree.CreateChild("GiftZone", kGiftOffset);
  MakeZone(gift, data.giftZoneRadius, kGiftMarker);
  gift.Add<PopupTriggerArea>(PopupTriggerType::Gift, number);
  gift.Add<Gifts::GiftInteraction>(number);

  Object& music = tree.CreateChild("Music", kUp * 4.0f);
  music.SetLayer(Layers::kTrigger);
  music.Add<SphereCollider>(data.musicZoneRadius).SetTrigger(true);
  auto& source = music.Add<AudioSource>();
  // The tree works out its own volume by distance, so the source itself is flat.
  source.spatialBlend = 0;
  source.mute = true;
  auto& audio = music.Add<ChristmasTreeAudio>();
  audio._audioSource = source;
  for (const char* clip : kPlaylist) audio._clips.push_back(AudioClip::Load(clip));
  music.Add<ChristmasMusic>();
}

void BuildSnow(Object& parent, Player& player) {
  Object& root = parent.CreateChild("Snowfall");
  root.Add<Winter::Snowfall>(player);
  Object& snow = root.CreateChild("Snow");
  // The cap follows from the rate and the longest life: 200 a second for 13 s is 2600 flakes, so a
  // higher rate or a longer life needs a higher cap too. At 2.2 to 3.2 m/s a flake falls some 22
  // to 42 m before it ends.
  snow.Add<ParticleEffect>(ParticleSettings{.rate = 200,
                                            .maxParticles = 2600,
                                            .playOnEnable = true,
                                            .box = Vec3(40, 1, 40),
                                            .direction = kDown,
                                            .spread = 12,
                                            .speed = {2.2f, 3.2f},
                                            .lifetime = {10, 13},
                                            .acceleration = {0.25f, 0, 0},
                                            .size = {0.16f, 0.28f},
                                            .growth = 1,
                                            .startColor = Color::Hex(0xFFFFFF).WithAlpha(0.95f),
                                            .endColor = Color::Hex(0xFFFFFF).WithAlpha(0.5f)});
}

}  // namespace

// Needs the HUD, the map, the inventory's slots and the interiors.
void BuildFestive(Player& player) {
  // Comes first because the tree loop fills its Trees and the gift view takes its settings.
  ItemHunt& hunt = BuildItemHunt(player);

  Object& controller = Object::Create("NewYearActiveController");
  auto& active = controller.Add<NewYearActiveController>(player);
  // The trees, lights and snow hang under this root, which starts inactive. The controller sits on
  // an object of its own: under the root it would be switched off together with what it has to
  // switch on.
  Object& root = Object::Create("NewYear");
  player._updateWorldPositionDifferenceTargets.emplace_back(root);
  root.SetActive(false);
  active._newYearObjects.emplace_back(root);

  const FestiveData& data = FestiveData::Get();
  auto& trees = controller.Add<ChristmasTrees>();
  for (size_t index = 0; index < data.trees.size(); ++index) {
    BuildTree(root, data.trees[index], static_cast<int>(index) + 1, trees);
    hunt.Trees.push_back(data.trees[index].at);
  }
  for (size_t index = 0; index < data.lights.size(); ++index) {
    Object& lights = root.CreateChild("Lights" + std::to_string(index), data.lights[index].at);
    lights.SetEuler({0, data.lights[index].heading, 0});
    Model::BuiltIn("models/festive/garland.glb")->Instantiate({&lights});
  }
  BuildSnow(root, player);
  player.Register(trees);

  Gifts::Ui::GiftView& gift = Gifts::Ui::BuildGiftView(player, *hunt.settings);
  player.Register(gift);
  player.playerUI->_popupTriggerActionButton->Bind(PopupTriggerType::Gift, gift, Term("NewYear/Gift/Look"), "redeem");
  controller.Add<GiftIcons>(player);
}

}  // namespace Velmora
