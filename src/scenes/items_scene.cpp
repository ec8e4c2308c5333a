// The items that players place: the inventory, the pools of each kind, the jukebox's music and the quick-use popup.

#include "engine/audio/audio_source.h"
#include "engine/models/model.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_effect.h"
#include "inventory/inventory.h"
#include "inventory/items/bursting_items.h"
#include "inventory/items/firework.h"
#include "inventory/items/jukebox.h"
#include "inventory/slots/inventory_slots.h"
#include "player/layers.h"
#include "player/player.h"
#include "player/player_ui.h"

namespace Velmora {
namespace {

// The flight sound uses half of it, 60; the fuse and the bursting items give smaller ranges of
// their own.
constexpr float kHeardWithin = 120;  // metres for a bang; less for the rest
constexpr Color kStarColors[] = {Color::Hex(0xffd25a), Color::Hex(0xff5a7a), Color::Hex(0x6ae3ff)};

// Makes the bare template of a kind, its name and its model; the caller adds the component that
// gives it behaviour.
Object& Template(ItemType type) {
  Object& root = Object::CreateTemplate(ItemAssets::Name(type));
  // Turned to face whoever placed it, who looks the way that it is placed.
  Model::BuiltIn(ItemAssets::Model(type))->Instantiate({&root, {}, FromEuler(0, 180, 0)});
  return root;
}

// An empty clip leaves the source without one, as the rockets need: their firework holds the lists
// of clips for flight and bang.
AudioSource& Sound(Object& object, const std::string& clip, float range) {
  auto& source = object.Add<AudioSource>();
  if (!clip.empty()) source.SetClip(AudioClip::Load(clip));
  source.maxDistance = range;
  return source;
}

// Builds one of the three tubes. Index 0, 1 and 2 give a side of -1, 0 and 1, so the tubes stand
// at x -0.15, 0 and 0.15 and lean 7, 0 and -7 degrees, fanning apart. The delays of 0.8, 0.9 and
// 1.0 s make them burst one after another.
Rocket& AddRocket(Object& battery, int index) {
  const float side = static_cast<float>(index - 1);
  Object& tube = battery.CreateChild("Rocket", {side * 0.15f, 0.44f, 0});
  tube.SetLocalEuler({0, 0, -side * 7});
  auto& rocket = tube.Add<Rocket>();
  // The stars burst some 7 to 8 m up and spread about 4 m, so that a player a few steps back sees the whole burst
  // when looking up a little.
  rocket.explosionDelay = 0.8f + 0.1f * static_cast<float>(index);

  Object& trail = tube.CreateChild("Trail");
  // At 240 a second and at most 0.7 s of life, a trail has no more than about 168 sparks at once.
  rocket.rocketParticle = trail.Add<ParticleEffect>(ParticleSettings{.rate = 240,
                                                                     .direction = kDown,
                                                                     .spread = 20,
                                                                     .speed = {0.5f, 2},
                                                                     .lifetime = {0.3f, 0.7f},
                                                                     .acceleration = {0, -4, 0},
                                                                     .size = {0.2f, 0.35f},
                                                                     .growth = 0.2f,
                                                                     .startColor = Color::Hex(0xffe7a0),
                                                                     .endColor = Color::Hex(0xff7a30).WithAlpha(0),
                                                                     .glowing = true});
  rocket.flyAudioSource = Sound(trail, {}, kHeardWithin / 2);

  Object& stars = tube.CreateChild("Stars");
  // The remainder keeps the index inside the list: a fourth rocket would take the first colour
  // again.
  const Color color = kStarColors[index % std::size(kStarColors)];
  // With a rate of 0 the stars come only from the burst. The burst equals the cap of 160, so a
  // bigger burst needs a bigger cap, and the spread of 180 degrees sends them every way.
  rocket.starsParticle = stars.Add<ParticleEffect>(ParticleSettings{.rate = 0,
                                                                    .burst = 160,
                                                                    .maxParticles = 160,
                                                                    .spread = 180,
                                                                    .speed = {4.5f, 7.5f},
                                                                    .lifetime = {1.3f, 2.1f},
                                                                    .acceleration = {0, -2.5f, 0},
                                                                    .drag = 1.1f,
                                                                    .size = {0.8f, 1.2f},
                                                                    .growth = 0.35f,
                                                                    .startColor = color,
                                                                    .endColor = color.WithAlpha(0),
                                                                    .glowing = true});
  rocket.explosionAudioSource = Sound(stars, {}, kHeardWithin);
  return rocket;
}

// Puts together the battery: a looping fuse sound on the root, three rockets, and the clips that
// they share. Flight and bang clips are loaded in pairs, so both lists have the same length and
// order.
Firework& FireworkTemplate() {
  Object& root = Template(ItemType::Firework);
  auto& firework = root.Add<Firework>();
  firework.wickAudioSource = Sound(root, ItemAssets::kFuseClip, 30);
  firework.wickAudioSource->loop = true;
  for (int index = 0; index < 3; ++index) firework.rockets.emplace_back(AddRocket(root, index));
  for (int clip = 0; clip < ItemAssets::kRocketClips; ++clip) {
    firework.flyAudioClips.push_back(AudioClip::Load(ItemAssets::RocketFlyClip(clip)));
    firework.explosionAudioClips.push_back(AudioClip::Load(ItemAssets::RocketBangClip(clip)));
  }
  return firework;
}

// Someone who runs into it makes it burst into chunks of its own colour.
template <class Kind>
Kind& BurstingTemplate(ItemType type, Color chunks, const char* clip, float height) {
  // Kind has to offer destroyParticles and destroyAudionSource, which are filled here; whatever
  // else a kind needs is added by its own function.
  Object& root = Template(type);
  root.SetLayer(Layers::kTrigger);
  // The trigger's centre is at half the item's height: for the snowman of 1.8 it is at 0.9 and
  // reaches from 0.4 to 1.4, for the pumpkin of 0.7 it is at 0.35 and reaches up to 0.85.
  root.Add<SphereCollider>(0.5f, kUp * (height / 2)).SetTrigger(true);
  auto& item = root.Add<Kind>();
  Object& burst = root.CreateChild("Burst", kUp * (height / 2));
  // The chunks start around the item's middle, in a box that takes its height from the item, so
  // they seem to come from the whole body. As with the stars, burst and cap must stay equal for
  // all to appear.
  item.destroyParticles.emplace_back(burst.Add<ParticleEffect>(ParticleSettings{.rate = 0,
                                                                                .burst = 70,
                                                                                .maxParticles = 70,
                                                                                .box = Vec3(0.5f, height, 0.5f),
                                                                                .spread = 75,
                                                                                .speed = {1.5f, 4.5f},
                                                                                .lifetime = {0.6f, 1.2f},
                                                                                .acceleration = {0, -9, 0},
                                                                                .size = {0.08f, 0.2f},
                                                                                .growth = 0.6f,
                                                                                .startColor = chunks,
                                                                                .endColor = chunks.WithAlpha(0)}));
  item.destroyAudionSource = Sound(burst, clip, 40);
  return item;
}

Snowman& SnowmanTemplate() {
  auto& snowman = BurstingTemplate<Snowman>(ItemType::Snowman, Color::Hex(0xf2f5f8), ItemAssets::kSnowBurstClip, 1.8f);
  // The result is dereferenced at once, so the model must hold a node for each variant, named from
  // Variant0 up to one less than the count.
  for (int variant = 0; variant < ItemAssets::kSnowmanVariants; ++variant) {
    snowman.objects.emplace_back(*snowman.GetObject().FindDescendant(fmt::format("Variant{}", variant)));
  }
  return snowman;
}

Pumpkin& PumpkinTemplate() {
  auto& pumpkin =
      BurstingTemplate<Pumpkin>(ItemType::Pumpkin, Color::Hex(0xe8792a), ItemAssets::kPumpkinBurstClip, 0.7f);
  // The pumpkin has a single look, so one node is enough, but the model must have it under just
  // this name.
  pumpkin.object = *pumpkin.GetObject().FindDescendant("Mesh");
  return pumpkin;
}

}  // namespace

// Needs the HUD and the interiors.
void BuildItems(Player& player) {
  Object& root = Object::Create("Items");
  auto& inventory = root.Add<Inventory>(player);
  for (const ItemType type : kItemTypes) {
    // The list keeps the order of kItemTypes, and each name is a key made from the type's asset
    // name.
    inventory.allItems.push_back({type, ui::Sprite::Load(ItemAssets::Icon(type)), "Items/" + ItemAssets::Name(type)});
  }
  player._inventory = inventory;

  auto& items = root.Add<ItemController>(player);
  // The jukebox needs no function of its own, since it is the plain template with one component.
  // The braces build the four in the order written.
  items.templates = {FireworkTemplate(), SnowmanTemplate(), Template(ItemType::Jukebox).Add<Jukebox>(),
                     PumpkinTemplate()};
  player._itemController = items;

  // One source plays for the whole scene and goes to the controller; the jukebox template itself
  // gets none.
  auto& music = Sound(root.CreateChild("Jukebox Music"), ItemAssets::kJukeboxClip, Jukebox::kAudibleRadius);
  music.minDistance = Jukebox::kAudibleRadius;  // the controller sets the volume by the distance itself
  root.Add<JukeboxController>(music);

  // Comes last, when the player already has its inventory and item controller.
  player.playerUI->InventorySlots = InventorySlots::Build(player);
}

}  // namespace Velmora
