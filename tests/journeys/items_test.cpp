// Placing fireworks, a snowman, a pumpkin and a jukebox, with another player looking on.

#include "characters/on_foot/character_camera.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_effect.h"
#include "inventory/inventory.h"
#include "inventory/items/bursting_items.h"
#include "inventory/items/firework.h"
#include "inventory/items/jukebox.h"
#include "inventory/slots/inventory_slots.h"
#include "places/interiors/interior_changer.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "support/journey.h"

namespace Velmora {
namespace {

constexpr Vec3 kStart{-2100, 175.25f, 6870};  // where a new account starts, facing east along the pavement

ItemController& Items(const Journey& game) { return *game.GetPlayer()._itemController; }
std::vector<Ref<Item>> Placed(const Journey& game, ItemType type) { return Items(game).GetAllItemsFromType(type); }
InventoryItem& Owned(const Journey& game, ItemType type) {
  return *game.GetPlayer()._inventory->GetInventoryItem(type);
}

void Place(Journey& game, const char* slot) {
  game.Press(Key::I);
  game.Tap("InventorySlots/" + std::string(slot));
  EXPECT_FALSE(game.IsShown("InventorySlots")) << "closes after a tap";
}

// What the other player has been told of items, by sub-operation.
int ItemNews(const ScriptedPlayer& other, ItemsActionResponse sub) {
  int count = 0;
  // The loop takes each packet by value, so getByte reads from the loop's own object. The first
  // byte is the sub-operation, and a match adds 1 to the count.
  for (PacketReadRequest packet : other.Received().All(ServerEvent::GetItemActions))
    count += packet.getByte() == static_cast<uint8_t>(sub);
  return count;
}

// Builds the server's word of a new item; the fields must stay in this order: sub-operation 0, id,
// type, position, a fixed 90 and the lifetime. timeToDestroy is the time still left, not the whole
// span, which is how the tests below let an item arrive partway through its show or tune.
PacketWriteRequest Spawn(int id, ItemType type, Vec3 position, float timeToDestroy) {
  PacketWriteRequest packet;
  packet.addByte(0).addInt(id).addInt(static_cast<int>(type)).addVec3(position).addFloat(90);
  // A return moves on its own only from a local's plain name, which this chained call is not,
  // hence the std::move.
  return std::move(packet.addFloat(timeToDestroy));
}

TEST(Items, PlaceEachAndSeeItsEffect) {
  Journey game;
  ScriptedPlayer ann = game.Join("Ann");
  ann.ReportOnFoot(kStart + Vec3(0, 0, 6), {0, 180, 0});
  game.Press(Key::I);
  EXPECT_EQ(game.Text("InventorySlots/firework/Count"), "5");
  game.Shot("items_popup");
  game.Tap("InventorySlots/firework");
  // The item may come some frames after the tap, so the list is read only once it holds something:
  // front() on an empty vector is undefined.
  game.WaitUntil("the firework", [&] { return !Placed(game, ItemType::Firework).empty(); });
  auto& firework = dynamic_cast<Firework&>(*Placed(game, ItemType::Firework).front());
  const Object& character = *game.GetPlayer().transform_PlayerController;
  EXPECT_NEAR(Distance(firework.GetObject().Position(), character.Position()), 1, 0.1f) << "a step in front";
  EXPECT_EQ(ItemNews(ann, ItemsActionResponse::SpawnItem), 1);
  game.WaitUntil("the count", [&] { return Owned(game, ItemType::Firework).Count == 4; });
  EXPECT_GT(Owned(game, ItemType::Firework).CurrentCooldown, 0);
  game.Press(Key::I);
  EXPECT_TRUE(game.IsShown("InventorySlots/firework/Cooldown"));
  game.Tap("InventorySlots/firework");
  EXPECT_TRUE(game.IsShown("InventorySlots")) << "a tap during the cool-down does nothing";
  game.Tap("InventorySlots/Close");

  game.Hold(Key::S, 2.5);  // back off, to see the show
  game.GetPlayer().characterCamera->mouseY = -50;
  game.WaitUntil(
      "the first volley", [&] { return firework.VolleysLaunched() == 1; }, 2);
  game.RunFor(0.3);
  EXPECT_GT(firework.rockets[0]->rocketParticle->ParticleCount(), 0) << "the trail";
  // Added to the 0.3 s already run since the launch, the rocket's own delay puts this check about
  // 0.3 s past its burst, whatever the delay is set to.
  game.RunFor(firework.rockets[0]->explosionDelay);
  EXPECT_GT(firework.rockets[0]->starsParticle->ParticleCount(), 0) << "the stars";
  game.RunFor(0.3);
  game.Shot("firework_volley");
  // From the first volley to the next check 0.3 + 0.3 + 3.2 = 3.8 s have run, plus explosionDelay;
  // the second and third volleys must fall within that, and no fourth may follow.
  game.RunFor(3.2);
  EXPECT_EQ(firework.VolleysLaunched(), 3);
  game.WaitUntil(
      "the end of its lifetime", [&] { return Placed(game, ItemType::Firework).empty(); }, 6);

  game.Hold(Key::D, 0.4);  // a step aside, to put the next one elsewhere
  Place(game, "snowman");
  game.WaitUntil("the snowman", [&] { return !Placed(game, ItemType::Snowman).empty(); });
  game.RunFor(0.5);
  game.Shot("snowman");
  // Scene positions are relative to an origin that can shift, while WalkTo takes world
  // coordinates, so the snowman's position goes through ToWorld first.
  game.WalkTo(game.GetPlayer().ToWorld(Placed(game, ItemType::Snowman).front()->GetObject().Position()), 0.2f);
  game.WaitUntil("the burst", [&] { return Placed(game, ItemType::Snowman).empty(); });
  // The tap during the cool-down sent nothing, and neither did the firework's end, or the count
  // would be above 3.
  EXPECT_EQ(game.Sent().Count(ServerAction::Inventory), 3) << "two placings and one destroy request";
  EXPECT_EQ(ItemNews(ann, ItemsActionResponse::DestroyItem), 1);

  Place(game, "pumpkin");
  game.WaitUntil("the pumpkin", [&] { return !Placed(game, ItemType::Pumpkin).empty(); });
  game.RunFor(0.5);
  game.Shot("pumpkin");

  game.Hold(Key::A, 1);
  Place(game, "jukebox");
  game.WaitUntil("the jukebox", [&] { return !Placed(game, ItemType::Jukebox).empty(); });
  game.RunFor(1);
  const JukeboxController& music = Items(game).GetObject().Require<JukeboxController>();
  EXPECT_TRUE(music.Music().IsPlaying());
  EXPECT_NEAR(music.Music().volume, 1, 0.01f);
  EXPECT_NEAR(music.Music().Position(), 1, 0.3f);
  EXPECT_TRUE(game.GetPlayer().playerUI->InventorySlots->IsBlocked(ItemType::Jukebox));
  game.Press(Key::I);
  EXPECT_TRUE(game.IsShown("InventorySlots/jukebox/Lock"));
  game.Shot("jukebox");
  game.Tap("InventorySlots/Close");

  game.JumpTo(kStart + Vec3(60, 0, 0));
  game.RunFor(1);
  EXPECT_FALSE(music.Music().IsPlaying()) << "beyond its reach";
  EXPECT_FALSE(game.GetPlayer().playerUI->InventorySlots->IsBlocked(ItemType::Jukebox));
}

// The snowman's lifetime ends during its burst: it leaves once, and the burst's late release must not take the next
// snowman that the pool hands out.
TEST(Items, OneThatExpiresDuringItsBurstIsReleasedOnce) {
  Journey game;
  const Vec3 place = kStart + Vec3(3, 0, 0);
  // 1 s of life, so that the lifetime can run out while the burst asked for below is still going
  // on.
  game.Push(ServerEvent::GetItemActions, Spawn(7, ItemType::Snowman, place, 1));
  auto& first = dynamic_cast<Snowman&>(*Placed(game, ItemType::Snowman).front());
  EXPECT_TRUE(first.objects[1]->IsActive()) << "id 7 wears the second variant";
  int releases = 0;
  Tracked owner;
  first.OnDestroy.Subscribe(&owner, [&] { ++releases; });
  game.Push(ServerEvent::GetItemActions, PacketWriteRequest().addByte(1).addInt(7));
  game.RunFor(1.1);
  EXPECT_EQ(releases, 1);
  EXPECT_TRUE(Placed(game, ItemType::Snowman).empty());

  // With 100 s to live, this one cannot vanish by its own lifetime within the test; a stray
  // release from the first burst is what could take it away.
  game.Push(ServerEvent::GetItemActions, Spawn(8, ItemType::Snowman, place, 100));
  ASSERT_EQ(Placed(game, ItemType::Snowman).size(), 1u);
  EXPECT_EQ(Placed(game, ItemType::Snowman).front().Get(), &first) << "the pool hands out the same one";
  game.RunFor(1);
  EXPECT_EQ(Placed(game, ItemType::Snowman).size(), 1u) << "still standing after the first burst would have ended";
  EXPECT_TRUE(first.GetObject().IsActive());
}

// A player who comes into sight of an item that stands already is shown it, once.
TEST(Items, OneAlreadyStandingIsShownToAPlayerWhoComesNear) {
  Journey game;
  ScriptedPlayer ann = game.Join("Ann");
  const Vec3 far = kStart + Vec3(220, 0, 0);
  ann.ReportOnFoot(far, {});
  PacketWriteRequest use;
  // A player's request has no id and no lifetime, unlike the server's word built by Spawn; the id
  // is read from the shown item later.
  use.addByte(0).addInt(static_cast<int>(ItemType::Pumpkin)).addVec3(far + Vec3(0, 0, 2)).addFloat(0);
  ann.Send(ServerAction::Inventory, use);
  game.RunFor(1);
  EXPECT_TRUE(Placed(game, ItemType::Pumpkin).empty()) << "out of sight";

  game.JumpTo(far + Vec3(-6, 0, 0));
  game.WaitUntil("the pumpkin", [&] { return !Placed(game, ItemType::Pumpkin).empty(); });
  game.RunFor(0.5);
  game.Shot("pumpkin_come_upon");
  EXPECT_EQ(game.Received().Count(ServerEvent::GetItemActions), 1) << "told once, not every tick";
  const int id = Placed(game, ItemType::Pumpkin).front()->Id();
  // The id is the same, but the position is 2 m from the one Ann asked for: the id, not the place,
  // decides that the item is already there.
  game.Push(ServerEvent::GetItemActions, Spawn(id, ItemType::Pumpkin, far, 100));
  EXPECT_EQ(Placed(game, ItemType::Pumpkin).size(), 1u) << "a second word of the same item places no second one";
}

TEST(Items, WhatTheWireSaysIsCheckedAndALateFireworkKeepsInStep) {
  Journey game;
  game.Push(ServerEvent::GetItemActions, Spawn(3, ItemType{9}, kStart, 10));
  EXPECT_TRUE(game.Logged("Item of unknown type 9"));
  game.Push(ServerEvent::GetItemActions, PacketWriteRequest().addByte(2).addInt(0).addInt(10));
  EXPECT_TRUE(game.Logged("Item of unknown type 0"));
  // Two pairs of kind and count: (7, 4) is unknown and (1, 2) is the firework. The unknown pair's
  // count has to be read past too, or the firework's pair would be read out of step.
  game.Push(ServerEvent::GetInventoryItems, PacketWriteRequest().addInt(2).addInt(7).addInt(4).addInt(1).addInt(2));
  EXPECT_EQ(Owned(game, ItemType::Firework).Count, 2) << "an unknown kind is skipped";
  EXPECT_EQ(Owned(game, ItemType::Snowman).Count, 5) << "a kind left out keeps its count";

  const FireworkSettings settings;
  // A moment in the show 0.5 s after the second volley. Sent as the full duration less this, the
  // lifetime makes the firework arrive with two volleys gone; the third is then due
  // DelayBetweenVolleys - 0.5 s later, within the 3 s run below.
  const float afterSecondVolley = settings.StartDelay + settings.DelayBetweenVolleys + 0.5f;
  game.Push(ServerEvent::GetItemActions,
            Spawn(4, ItemType::Firework, kStart + Vec3(5, 0, 0), settings.FullDuration - afterSecondVolley));
  auto& firework = dynamic_cast<Firework&>(*Placed(game, ItemType::Firework).front());
  game.RunFor(3);
  EXPECT_EQ(firework.VolleysLaunched(), 1) << "only the third";
}

TEST(Items, TheNearestJukeboxIsHeardInStepWithItsLifetime) {
  Journey game;
  const Object& character = *game.GetPlayer().transform_PlayerController;
  const Vec3 here = game.GetPlayer().ToWorld(character.Position());
  const float tune = ItemAssets::kJukeboxTuneLength;
  // A tune's length less 10 s to live means this jukebox has played for 10 s; the nearer one, 10 m
  // off against 20 m, has played for 30 s.
  game.Push(ServerEvent::GetItemActions, Spawn(1, ItemType::Jukebox, here + Vec3(0, 0, 20), tune - 10));
  game.Push(ServerEvent::GetItemActions, Spawn(2, ItemType::Jukebox, here + Vec3(0, 0, -10), tune - 30));
  game.RunFor(0.6);
  const JukeboxController& music = Items(game).GetObject().Require<JukeboxController>();
  ASSERT_TRUE(music.CurrentJukebox());
  EXPECT_EQ(music.CurrentJukebox()->Id(), 2) << "the nearer";
  EXPECT_NEAR(music.Music().volume, 1 - 5.0f / 30, 0.02f);
  EXPECT_NEAR(music.Music().Position(), 30.6f, 0.3f) << "as far into the tune as its lifetime has run";

  game.Push(ServerEvent::GetItemActions, PacketWriteRequest().addByte(1).addInt(2));
  game.RunFor(0.6);
  ASSERT_TRUE(music.CurrentJukebox());
  EXPECT_EQ(music.CurrentJukebox()->Id(), 1) << "the other, once the nearer has gone";
  // Jukebox 1 had 10 s behind it and two runs of 0.6 s have passed: 11.2 s. A tune begun afresh at
  // the switch would stand at no more than 0.6 s.
  EXPECT_NEAR(music.Music().Position(), 11.2f, 0.3f);
  EXPECT_TRUE(game.GetPlayer().playerUI->InventorySlots->IsBlocked(ItemType::Jukebox));
}

TEST(Items, NoneLeftFadesASlotAndIndoorsLocksThemAll) {
  // In the account's inventory 1 is the firework's number, as in the packet below, so the game
  // starts with none of them.
  Journey game({.account = R"({"position": [-2030, 175.25, 6860], "yaw": 180, "inventory": {"1": 0}})"});
  game.Press(Key::I);
  EXPECT_FALSE(game.Find("InventorySlots/firework").IsInteractable());
  EXPECT_FALSE(game.IsShown("InventorySlots/firework/Lock")) << "faded, not locked";
  game.Push(ServerEvent::GetInventoryItems, PacketWriteRequest().addInt(1).addInt(1).addInt(3));
  EXPECT_TRUE(game.Find("InventorySlots/firework").IsInteractable()) << "without reopening";
  EXPECT_EQ(game.Text("InventorySlots/firework/Count"), "3");
  game.Tap("InventorySlots/Close");

  game.WalkTo({-2030, 175.25f, 6853.6f});
  game.Tap("Interior/Enter");
  game.WaitUntil("the player is inside", [&] { return game.GetPlayer()._interiorChanger->IsInInterior(); });
  game.RunFor(1.5);
  game.Press(Key::I);
  for (const char* slot : {"firework", "snowman", "jukebox", "pumpkin"}) {
    EXPECT_TRUE(game.IsShown(fmt::format("InventorySlots/{}/Lock", slot))) << slot;
  }
  game.Shot("items_indoors");
  game.Sent().Clear();
  // Called past the popup, so the refusal has to come from the inventory itself and not from the
  // locked slot. The player holds 3 fireworks and has placed none, so neither an empty count nor a
  // cool-down explains it.
  game.GetPlayer()._inventory->UseItem(ItemType::Firework);
  EXPECT_EQ(game.Sent().Count(ServerAction::Inventory), 0);
}

}  // namespace
}  // namespace Velmora
