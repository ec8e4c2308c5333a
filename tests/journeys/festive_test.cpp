// The festive season: the candy hunt, with its candies, spins and purchases, and the New Year in the square, with its
// trees, music, snow and gifts.

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/ui/element.h"
#include "inventory/catalogue/item_types.h"
#include "inventory/slots/inventory_slots.h"
#include "navigation/map/icon.h"
#include "navigation/map/map.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "protocol/wire/festive_codes.h"
#include "rewards/item_hunt/candies_controller.h"
#include "rewards/item_hunt/item_hunt.h"
#include "rewards/item_hunt/item_hunt_views.h"
#include "rewards/new_year/gift_view.h"
#include "rewards/new_year/new_year.h"
#include "rewards/prizes/lootbox.h"
#include "server/modules/festive.h"
#include "support/journey.h"

namespace Velmora {
namespace {

using FestiveEvents::NewYear::ChristmasTreeAudio;
using FestiveEvents::NewYear::Gifts::Ui::GiftView;

// Plays the festive season with the server's module at hand, so a test can compare both sides.
// Calendar reaches the server: the first flag of SetCalendar switches the season, the second a
// running hunt, and Candies lists what lies out. Hunt reaches the player's own copy, which catches
// up as packets arrive. Hence the usual order: change the server, wait until the client shows it,
// then check. Where the exact content matters, a test writes the packet itself and pushes it.
Server::Festive& Calendar(const Journey& game) { return game.GetServer().Get<Server::Festive>(); }
ItemHunt& Hunt(const Journey& game) { return *game.GetPlayer().Find<ItemHunt>(); }

// The ids that a despawn told this inbox of.
std::vector<int> Despawned(const PacketLog<ServerEvent>& inbox) {
  std::vector<int> ids;
  // The first byte tells the kind of response and must be read before anything else; only after
  // DespawnItem is the next int taken as an id. Repeated ids are kept, so a caller can count how
  // often one was told.
  for (PacketReadRequest packet : inbox.All(ServerEvent::GetItemHuntEvent)) {
    if (packet.getByte() == static_cast<uint8_t>(ItemHuntActionResponse::DespawnItem)) ids.push_back(packet.getInt());
  }
  return ids;
}

std::optional<Prize::Item> LastSpinPrize(const Journey& game) {
  // Each match overwrites the one before, so the latest spin wins, and without any spin the result
  // stays empty.
  std::optional<Prize::Item> prize;
  for (PacketReadRequest packet : game.Received().All(ServerEvent::GetItemHuntEvent)) {
    if (packet.getByte() == static_cast<uint8_t>(ItemHuntActionResponse::LootboxDroppedItem)) {
      prize = Prize::Item::Read(packet);
    }
  }
  return prize;
}

// The prize of the cell under the centre mark, once the strip has stopped.
std::optional<Prize::Item> UnderTheMark(const Lootbox& strip) {
  const LootboxUi::Cell* nearest = nullptr;
  float least = kInfinity;
  for (const Ref<LootboxUi::Cell>& cell : strip.Cells()) {
    // A cell's place within the strip plus the strip's own shift gives its distance from the mark
    // at 0. With the strip at -500, cells at 400 and 520 lie 100 and 20 away, so the second is
    // chosen. On a tie the earlier cell stays.
    const float x = std::abs(cell->GetObject().Require<ui::Element>().Position().x + strip.Strip()->Position().x);
    if (x < least) std::tie(least, nearest) = std::tuple(x, cell.Get());
  }
  // Empty when the strip has no cells at all.
  return nearest ? nearest->Current() : std::nullopt;
}

TEST(ItemHunt, TwoPlayersSeeOneCandyVanishCandiesAreBoughtAndASpinStopsOnTheServersPrize) {
  Journey game({.account = R"({"diamonds": 100})"});
  game.JumpTo({-1930, 176, 6945});
  EXPECT_FALSE(game.IsShown("Hud/ItemHuntButton")) << "no event, no button";
  ScriptedPlayer bea = game.Join("Bea");
  bea.ReportOnFoot({-1930, 175.3f, 6945}, {});

  Calendar(game).SetCalendar(true, true);
  game.WaitUntil("the candies", [&] { return Hunt(game).candiesController->Candies().size() == 10; });
  EXPECT_TRUE(game.IsShown("Hud/ItemHuntButton"));
  EXPECT_TRUE(game.IsShown("Wallet/Candies")) << "the counter shows while the player takes part";
  EXPECT_TRUE(Hunt(game).ItemHuntOffroadPowerBoost) << "cars get the boost while a hunt runs";
  EXPECT_TRUE(game.IsShown("ItemHuntButton/Timer"));

  // Bea takes one: it vanishes here.
  const auto [beasId, beasPlace] = *Calendar(game).Candies().begin();
  // Her place is reported first and two frames pass, so that the request comes from where the
  // candy lies.
  bea.ReportOnFoot(beasPlace, {});
  game.RunFrames(2);
  bea.Send(ServerAction::ItemHunt,
           PacketWriteRequest().addByte(static_cast<uint8_t>(ItemHuntActionRequest::GetCandy)).addInt(beasId));
  game.WaitUntil("Bea's candy gone here", [&] { return Hunt(game).candiesController->Candies().size() == 9; });
  // The count of 9 shows that one candy went; this shows that it was the right one.
  for (const Ref<Candy>& candy : Hunt(game).candiesController->Candies()) EXPECT_NE(candy->Id, beasId);

  // The player walks into another: it goes at once, Bea is told, and the count comes back.
  const auto [id, place] = *std::next(Calendar(game).Candies().begin());
  // From the square's middle: the corner candies stand by posts that block a walk from outside.
  const Vec3 middle(-1930, place.y, 6945);
  // The start lies 3 from the candy towards the middle: a candy 10 away is approached from 7. The
  // middle takes the candy's own height, so the direction is level.
  game.JumpTo(place + Normalized(middle - place) * 3.0f + Vec3(0, 0.8f, 0));
  game.WalkTo(place, 0.3f, 20, [&] { return Hunt(game).Candies == 1; });
  // The walk may end by reaching the place before the count has come back, so the count is awaited
  // on its own.
  game.WaitUntil("the candy counted", [&] { return Hunt(game).Candies == 1; });
  // Exactly one, so a pick-up told to her twice would fail as well.
  game.WaitUntil("Bea told", [&] { return std::ranges::count(Despawned(bea.Received()), id) == 1; });
  EXPECT_EQ(Hunt(game).candiesController->Candies().size(), 8U);
  EXPECT_EQ(game.Text("Wallet/Candies"), "1");
  EXPECT_EQ(Despawned(game.Received()), std::vector<int>{beasId}) << "only another's pick-up is told";
  game.Shot("item_hunt_candies");

  // Four more for 20 diamonds.
  game.Tap("Hud/ItemHuntButton");
  EXPECT_TRUE(game.IsShown("ItemHuntHowTo")) << "the rules open by themselves the first time";
  game.Shot("item_hunt_rules");
  // The rules lie over the window and have to be closed before its buttons are used.
  game.Tap("ItemHuntHowTo/Back");
  // The spin has two elements, one for each state, and just one of them should show.
  EXPECT_FALSE(game.IsShown("ItemHunt/Spin")) << "1 candy does not pay a spin of 5";
  EXPECT_TRUE(game.IsShown("ItemHunt/SpinDisabled"));
  game.Tap("ItemHunt/BuyCandies");
  // The amount starts at 1, so three taps make 4 candies at 5 diamonds each, which is 20. With the
  // one picked up that gives 5, exactly the price of a spin.
  game.Tap("PurchaseCandies/Plus", "PurchaseCandies/Plus", "PurchaseCandies/Plus");
  EXPECT_EQ(game.Text("PurchaseCandies/Price"), "20");
  game.Shot("item_hunt_buy");
  game.Tap("PurchaseCandies/Buy");
  game.WaitUntil("the candies bought", [&] { return Hunt(game).Candies == 5; });
  EXPECT_EQ(game.GetPlayer().diamonds, 80);
  // The account is the server's side of the purchase, while the checks above read the player's.
  EXPECT_EQ(game.Account().at("candies"), 5);

  // A spin: the strip runs out on what the server drew.
  game.Tap("ItemHunt/Spin");
  game.WaitUntil("the spin", [&] { return Hunt(game).itemHuntView->lootbox->IsScrolling(); });
  EXPECT_FALSE(game.Find("ItemHunt/Close").IsInteractable()) << "nothing else while it runs";
  game.RunFor(1);
  game.Shot("item_hunt_spinning");
  game.WaitUntil(
      "the strip stops", [&] { return game.IsShown("PrizeView"); }, 10);
  const std::optional<Prize::Item> prize = LastSpinPrize(game);
  // Stops here when no prize came, since two empty values would compare equal in the check of the
  // strip below.
  ASSERT_TRUE(prize);
  const Lootbox& strip = *Hunt(game).itemHuntView->lootbox;
  EXPECT_EQ(UnderTheMark(strip), prize) << "the centre shows the server's prize";
  EXPECT_EQ(Hunt(game).Candies, 0);
  game.Shot("item_hunt_prize");
  // Several kinds of request share the ItemHunt action, so the packets are searched by their first
  // byte instead of taking the last one.
  game.WaitUntil("the prize asked for", [&] {
    for (PacketReadRequest packet : game.Sent().All(ServerAction::ItemHunt)) {
      if (packet.getByte() == static_cast<uint8_t>(ItemHuntActionRequest::GetPrizeLootbox)) return true;
    }
    return false;
  });
  game.Tap("PrizeView/Back");
  EXPECT_TRUE(game.IsShown("ItemHunt")) << "back to the window";
  EXPECT_TRUE(game.Find("ItemHunt/Close").IsInteractable());

  // The hunt ends: the candies go, and so does the boost.
  Calendar(game).SetCalendar(true, false);
  // Only the hunt's flag went off, the season's stayed on, so the window remains and turns to the
  // countdown.
  game.WaitUntil("the pause", [&] { return Hunt(game).candiesController->Candies().empty(); });
  EXPECT_FALSE(Hunt(game).ItemHuntOffroadPowerBoost);
  EXPECT_TRUE(game.IsShown("ItemHunt/NextHunt/Timer")) << "between hunts the window counts down to the next";
}

TEST(ItemHunt, ASkippedSpinStopsOnThePrizeAndAnUnansweredOneGivesTheButtonsBack) {
  // Enough for two spins of 5: one to skip and one that gets no answer.
  Journey game({.account = R"({"candies": 10})"});
  // Between hunts no candies lie out, yet the button shows and candies already held can be spun.
  Calendar(game).SetCalendar(true, false);
  game.WaitUntil("the button", [&] { return game.IsShown("Hud/ItemHuntButton"); });
  game.Tap("Hud/ItemHuntButton", "ItemHuntHowTo/Back", "ItemHunt/Spin");
  game.WaitUntil("the spin", [&] { return game.IsShown("ItemHunt/Skip"); });
  game.Tap("ItemHunt/Skip");
  EXPECT_TRUE(game.IsShown("PrizeView")) << "a skip ends the spin at once";
  // The skip has to bring the strip itself to the prize, not just open the prize view over it.
  EXPECT_EQ(UnderTheMark(*Hunt(game).itemHuntView->lootbox), LastSpinPrize(game));
  game.Tap("PrizeView/Back");

  game.SetServerSilent(true);
  game.Tap("ItemHunt/Spin");
  // The buttons lock on the tap, not on the answer, so without a time limit a lost answer would
  // leave them locked.
  EXPECT_FALSE(game.Find("ItemHunt/Close").IsInteractable());
  // Half a second past the view's own limit, so the test follows if that constant changes.
  game.RunFor(ItemHuntView::kSpinAnswerTimeout + 0.5);
  EXPECT_TRUE(game.Find("ItemHunt/Close").IsInteractable()) << "no answer: the buttons come back";
  game.SetServerSilent(false);
}

PacketWriteRequest PointList(const std::vector<std::pair<int, Vec3>>& points) {
  PacketWriteRequest packet;
  // After the kind comes the number of points, which must match the entries that follow: an id, a
  // place and one more int, filled here with the id again. An empty list is valid and carries a
  // count of 0.
  packet.addByte(static_cast<uint8_t>(ItemHuntActionResponse::SpawnItems)).addInt(static_cast<int>(points.size()));
  for (const auto& [id, at] : points) packet.addInt(id).addVec3(at).addInt(id);
  return packet;
}

// The addresses serve as identity: they tell a candy that was kept from a new one with the same
// id. Once a candy may be gone, its pointer may still be compared but no longer followed.
std::vector<const Candy*> Live(const Journey& game) {
  std::vector<const Candy*> live;
  for (const Ref<Candy>& candy : Hunt(game).candiesController->Candies()) live.push_back(candy.Get());
  return live;
}

TEST(ItemHunt, APointListReplacesOnlyTheDifferenceAndADespawnTakesTheFirstOfAnId) {
  Journey game;
  Calendar(game).SetCalendar(true, true);
  game.WaitUntil("the candies", [&] { return Live(game).size() == 10; });
  const std::vector<const Candy*> before = Live(game);
  // Copied from the server's list, so the ids and places match what the client already has.
  std::vector<std::pair<int, Vec3>> same(Calendar(game).Candies().begin(), Calendar(game).Candies().end());
  game.Push(ServerEvent::GetItemHuntEvent, PointList(same));
  // Compares addresses in order, so candies made anew at the same places, or shuffled, would fail.
  EXPECT_EQ(Live(game), before) << "the same list moves nothing";

  const Vec3 square{-1930, 175.25f, 6945};
  // One of the ten stays, nine go, and two share the id 500 a step apart, which makes three.
  game.Push(ServerEvent::GetItemHuntEvent, PointList({same.front(), {500, square}, {500, square + kRight}}));
  ASSERT_EQ(Live(game).size(), 3U);
  EXPECT_EQ(Live(game).front(), before.front()) << "a candy that stays is the same";
  // Remembers the first of the two that share an id, to tell below which one was taken.
  const Candy* firstNew = Live(game)[1];
  game.Push(ServerEvent::GetItemHuntEvent,
            PacketWriteRequest().addByte(static_cast<uint8_t>(ItemHuntActionResponse::DespawnItem)).addInt(500));
  ASSERT_EQ(Live(game).size(), 2U);
  EXPECT_NE(Live(game)[1], firstNew) << "only the first of the id goes";
  // Together with the check above this proves that the second candy of id 500 moved up into the
  // place of the first.
  EXPECT_EQ(Live(game)[1]->Id, 500);
  game.Push(ServerEvent::GetItemHuntEvent,
            PacketWriteRequest().addByte(static_cast<uint8_t>(ItemHuntActionResponse::DespawnItem)).addInt(77));
  EXPECT_EQ(Live(game).size(), 2U) << "an id that none has does nothing";

  // A state without a schedule keeps the candies, but hides the counter and ends the boost.
  game.Push(ServerEvent::GetItemHuntEvent, PacketWriteRequest()
                                               .addByte(static_cast<uint8_t>(ItemHuntActionResponse::CurrentState))
                                               .addBool(false)
                                               .addBool(true)
                                               .addInt(4)
                                               .addInt(5)
                                               .addInt(5)
                                               .addBool(true));
  EXPECT_EQ(Live(game).size(), 2U);
  EXPECT_FALSE(game.IsShown("Wallet/Candies"));
  EXPECT_FALSE(Hunt(game).ItemHuntOffroadPowerBoost) << "no boost without a schedule";
  // The 4 in the packet is the player's own count, which is taken over even without a schedule.
  EXPECT_EQ(Hunt(game).Candies, 4);
  game.Push(ServerEvent::GetItemHuntEvent, PointList({}));
  EXPECT_TRUE(Live(game).empty()) << "an empty list removes every candy";
}

TEST(NewYear, SwitchedOnWhilePlayingBringsTreesMusicAndSnowAndAGiftOpensForAnAd) {
  Journey game({.account = R"({"money": 100})"});
  const FestiveData& data = FestiveData::Get();
  const Vec3 tree = data.trees.front().at;
  // About 5.7 from the tree on the ground: within its music, while the gift is opened from nearer,
  // after the walk below.
  game.JumpTo(tree + Vec3(1.6f, 0.8f, 5.5f));
  const auto festive = [&] { return game.GetPlayer().Find<FestiveEvents::NewYear::ChristmasTrees>(); };
  ASSERT_TRUE(festive());
  // The same tree object is watched through the whole test, so trees must be hidden and shown
  // rather than made and destroyed.
  const Object& firstTree = *festive()->Trees().front();
  EXPECT_FALSE(firstTree.IsShown()) << "no event, no tree";

  const auto giftIcons = [&] {
    // An entry of the map's list may be empty, so it is checked before its type is read.
    return std::ranges::count_if(game.GetPlayer().playerUI->map->Icons(),
                                 [](const Ref<Icon>& icon) { return icon && icon->iconType == IconType::Gift; });
  };
  EXPECT_EQ(giftIcons(), 0);
  Calendar(game).SetCalendar(true, false);
  game.WaitUntil("the trees", [&] { return firstTree.IsShown(); });
  EXPECT_EQ(giftIcons(), static_cast<long>(data.trees.size())) << "a gift on the map at every tree";
  const auto& audio = *firstTree.FindDescendant("Music")->Get<ChristmasTreeAudio>();
  game.WaitUntil("inside the music", [&] { return audio.Inside(); });
  // The ban comes from standing in the music, so it is checked only once Inside holds.
  EXPECT_TRUE(game.GetPlayer().playerUI->InventorySlots->IsBlocked(ItemType::Jukebox)) << "no jukebox by the tree";
  const AudioSource& music = *firstTree.FindDescendant("Music")->Get<AudioSource>();
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_FALSE(music.mute);
  // The expected volume comes from the same function the game offers, for the distance at this
  // moment, with a little slack. The fixed bound of 0.9 below is still needed, as a formula that
  // is too quiet would agree with itself.
  EXPECT_NEAR(
      music.volume,
      ChristmasTreeAudio::VolumeAt(Distance(firstTree.Position(), game.GetPlayer().GetTransformPlayer()->Position())),
      0.05f);
  EXPECT_GT(music.volume, 0.9f) << "a few steps from the tree it is loud";
  // The snow is looked up from the tree's parent, as it does not hang under the tree itself.
  const Object* snow = firstTree.Parent()->FindDescendant("Snow");
  ASSERT_TRUE(snow);
  EXPECT_TRUE(snow->IsShown()) << "the snow falls";

  // About 3 from the tree, close enough for the button that opens the gift.
  game.WalkTo(tree + Vec3(1.6f, 0, 2.6f), 0.6f);
  game.Tap("Hud/Open");
  EXPECT_TRUE(game.IsShown("Gift/OpenForAdLater")) << "the ad waits half a minute";
  EXPECT_FALSE(game.IsShown("Gift/OpenGift"));
  game.Shot("new_year_gift_waiting");
  game.Press(Key::Keypad0);
  game.RunFrames(2);
  // The reads follow the packet: the kind of request, then the gift's id, which is 1 for this
  // tree, as in the opening request below.
  PacketReadRequest reset = game.Sent().Last(ServerAction::Gifts);
  EXPECT_EQ(reset.getByte(), 3) << "the developers' key asks for the gift's times afresh";
  EXPECT_EQ(reset.getInt(), 1);
  // One second more than the half minute, counted after the key has asked for fresh times, so a
  // restarted wait has run out too.
  game.RunFor(31);
  EXPECT_TRUE(game.IsShown("Gift/OpenForAd"));
  game.Tap("Gift/OpenForAd");
  // The limit of 40 leaves room for the ad, which plays before the prize comes.
  game.WaitUntil(
      "the prize", [&] { return game.IsShown("Gift/PickUp"); }, 40);
  PacketReadRequest opened = game.Sent().Last(ServerAction::Gifts);
  EXPECT_EQ(opened.getByte(), static_cast<uint8_t>(GiftsActionRequest::OpenGift));
  EXPECT_EQ(opened.getInt(), 1);
  EXPECT_TRUE(opened.getBool()) << "opened for an ad";
  game.Shot("new_year_gift_prize");
  game.Tap("Gift/PickUp");
  // Taking the prize does not use the gift up: the window goes back to waiting for the next ad.
  game.WaitUntil("the next cycle", [&] { return game.IsShown("Gift/OpenForAdLater"); });
  game.Tap("Gift/Close");

  // Switched off while standing in the music: all of it goes, and the jukebox may be placed again.
  Calendar(game).SetCalendar(false, false);
  game.WaitUntil("the trees gone", [&] { return !firstTree.IsShown(); });
  // The player has not moved, so the ban has to be lifted by the end of the season and not by
  // walking out of the music.
  EXPECT_FALSE(game.GetPlayer().playerUI->InventorySlots->IsBlocked(ItemType::Jukebox));
  EXPECT_FALSE(game.IsShown("Hud/ItemHuntButton"));
  EXPECT_EQ(giftIcons(), 0) << "and the map's gifts";
}

// Runs once for each language of kLanguages, whose code goes into the picture names so that no run
// overwrites another's.
class FestiveIn : public testing::TestWithParam<LanguageType> {};

TEST_P(FestiveIn, TheWindowsReadWhole) {
  // Both balances are short, 3 candies for a spin of 5 and 2 diamonds for a candy at 5, so the
  // windows show their wording for a shortage.
  Journey game({.account = R"({"candies": 3, "diamonds": 2})", .language = GetParam()});
  Calendar(game).SetCalendar(true, false);
  game.WaitUntil("the button", [&] { return game.IsShown("Hud/ItemHuntButton"); });
  const std::string language(LanguageCode(GetParam()));
  game.Shot("festive_hud_" + language);
  game.Tap("Hud/ItemHuntButton");
  game.Shot("item_hunt_rules_" + language);
  game.Tap("ItemHuntHowTo/Back");
  game.Shot("item_hunt_window_" + language);
  game.Tap("ItemHunt/BuyCandies");
  EXPECT_TRUE(game.IsShown("PurchaseCandies/NotEnough")) << "2 diamonds do not pay 5";
  EXPECT_TRUE(game.IsShown("PurchaseCandies/BuyDisabled"));
  game.Shot("item_hunt_buy_" + language);
  game.Tap("PurchaseCandies/Back", "ItemHunt/Close");
  // Opens the window by the gift's id, without walking to a tree.
  game.GetPlayer().Find<GiftView>()->ShowWithId(2);
  game.WaitUntil("the times", [&] { return game.IsShown("Gift/OpenForAdLater"); });
  game.Shot("new_year_gift_" + language);

  // Money has no name: its amount shows, and the prize can still be picked up.
  PacketWriteRequest money;
  // The amount of 2500 is the last field, after two zero bytes and a zero int. The client did not
  // ask for this gift, so the window must show it on the packet alone.
  money.addByte(static_cast<uint8_t>(GiftsActionResponse::GetGift)).addByte(0).addByte(0).addInt(0).addInt(2500);
  game.Push(ServerEvent::GetGiftsEvent, money);
  EXPECT_TRUE(game.IsShown("Gift/PickUp"));
  EXPECT_FALSE(game.IsShown("PrizePanel/Name"));
  EXPECT_EQ(game.Text("PrizePanel/Count"), "(2500)");
  // Times that run out while the prize shows leave it there.
  const int64_t soon =
      std::chrono::duration_cast<std::chrono::milliseconds>(Network::ServerNow().time_since_epoch()).count() + 1000;
  // Both times lie one second ahead by the server's clock, in milliseconds, so they run out during
  // the 2 seconds below while the prize is still on show.
  game.Push(
      ServerEvent::GetGiftsEvent,
      PacketWriteRequest().addByte(static_cast<uint8_t>(GiftsActionResponse::OpenTime)).addLong(soon).addLong(soon));
  game.RunFor(2);
  EXPECT_TRUE(game.IsShown("Gift/PickUp")) << "the prize is not drawn over";
  EXPECT_FALSE(game.IsShown("Gift/OpenGift"));
  game.Shot("new_year_gift_money_" + language);
}

INSTANTIATE_TEST_SUITE_P(Languages, FestiveIn, testing::ValuesIn(kLanguages));

}  // namespace
}  // namespace Velmora
