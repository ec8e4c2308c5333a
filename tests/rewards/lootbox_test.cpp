// The prize strip: a spin that runs out or is skipped ends once, on the server's prize, at any frame rate.

#include <cmath>

#include "engine/core/random.h"
#include "engine/ui/label.h"
#include "rewards/prizes/lootbox.h"
#include "support/ui_test.h"

namespace Velmora {
namespace {

using LootboxUi::Cell;
using Prize::Item;
using Prize::ItemType;
using Prize::RareType;

// Holds a filled strip with one Moneys prize of each rarity in its pool. The prizes the tests spin
// for are of other types, so finding one in the centre proves that Spin put it there.
class PrizeStrip : public UiTest {
 public:
  PrizeStrip() : settings(LootboxSettings::Default()) {
    // A fixed seed keeps the random draws the same from run to run.
    Random::Seed(11);
    lootbox = Lootbox::Build(screen, settings);
    lootbox->Initialize();
    for (const RareType rare : Prize::kRareTypes) {
      lootbox->ItemController().Add(Item(rare, ItemType::Moneys, 0, 100 * (static_cast<int>(rare) + 1)));
    }
    lootbox->OnScrollComplete.Subscribe(this, [this] { ++completed; });
    // Hidden and shown again: the strip fills as it becomes visible.
    lootbox->GetObject().SetActive(false);
    lootbox->GetObject().SetActive(true);
    RunFrames();
  }

  // Adds the strip's offset to the cell's own, because either may move; 0 is the centre.
  float ScreenX(const Cell& cell) const {
    return cell.GetObject().Require<ui::Element>().Position().x + lootbox->Strip()->Position().x;
  }
  // Needs at least one cell, since the result is dereferenced. Of two equally near cells the
  // earlier wins.
  const Cell& CentreCell() const {
    const Cell* nearest = nullptr;
    for (const Ref<Cell>& cell : lootbox->Cells()) {
      if (!nearest || std::abs(ScreenX(*cell)) < std::abs(ScreenX(*nearest))) nearest = cell.Get();
    }
    return *nearest;
  }

  LootboxSettings settings;
  Ref<Lootbox> lootbox;
  int completed = 0;
};

TEST_F(PrizeStrip, ASpinThatRunsOutStopsOnTheServersPrizeAtThirtyAndSixtyFramesASecond) {
  const Item prize(RareType::Legendary, ItemType::Car, 5, 0);
  // The second spin starts on the strip the first one left behind, so the reset between spins is
  // tested too.
  for (const double frame : {1.0 / 30, 1.0 / 60}) {
    const size_t cells = lootbox->Cells().size();
    lootbox->Spin(prize);
    const float end = lootbox->EndX();
    int frames = 0;
    // The cap turns a spin that never ends into a failure of the assertion below instead of a
    // hang.
    while (lootbox->IsScrolling() && frames < 1000) {
      RunFrames(1, frame);
      ++frames;
    }
    ASSERT_FALSE(lootbox->IsScrolling()) << frame;
    // Frames times frame length is the time spent; the 0.1 allows for three frames at thirty a
    // second.
    EXPECT_LE(frames * frame, settings._scrollDurationRange.y + 0.1);
    EXPECT_EQ(lootbox->Cells().size(), cells) << "no cell is made during a spin";
    const Cell& centre = CentreCell();
    EXPECT_EQ(centre.Current(), prize) << frame;
    // A spin that runs out may rest off centre by half a cell plus the stop distance, while a
    // skipped one lands on exactly 0.
    EXPECT_LE(std::abs(ScreenX(centre)), settings._cellSize / 2 + Lootbox::kStopDistance);
    EXPECT_EQ(lootbox->Strip()->Position().x, 0) << "the cells keep their place as the strip is reset";
    (void)end;
  }
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(lootbox->_rareText->GetText(), Translate("Lootbox/Rare/Legendary"));
  EXPECT_EQ(lootbox->_rareText->GetColor(), settings.GetRareColor(RareType::Legendary));
}

TEST_F(PrizeStrip, ASkippedSpinEndsOnceWithTheGhostlyPrizeStillAMysteryInTheCentre) {
  const Item ghost(RareType::Ghostly, ItemType::Skin, 4, 0);
  lootbox->Spin(ghost);
  RunFrames(20);
  lootbox->SkipScroll();
  // A second skip must not raise OnScrollComplete again, which the count of 1 shows.
  lootbox->SkipScroll();  // nothing runs now
  EXPECT_EQ(completed, 1);
  const Cell& centre = *lootbox->Cells()[Lootbox::CenterCellIndex];
  EXPECT_EQ(centre.Current(), ghost);
  EXPECT_EQ(ScreenX(centre), 0);
  EXPECT_EQ(centre._name->GetText(), "???");
  EXPECT_TRUE(centre._wideIcon->IsActive()) << "the secret icon";
  RunFrames(5);
  EXPECT_EQ(completed, 1);

  // The prize popup's cell reveals it.
  Cell& revealed = Cell::Build(screen, settings);
  revealed.Fill(ghost, true);
  EXPECT_EQ(revealed._name->GetText(), Translate("Lootbox/ItemType/Skin"));
  EXPECT_TRUE(revealed._squareIcon->IsActive());
}

TEST_F(PrizeStrip, AnEmptyPoolLeavesBlankCellsAroundThePrize) {
  // A lootbox of its own, because the fixture's pool is already filled. With nothing to draw from,
  // the other cells hold no item, yet the prize still reaches the centre.
  LootboxSettings bare = LootboxSettings::Default();
  Lootbox& empty = Lootbox::Build(screen, bare);
  empty.Initialize();
  RunFrames();
  const Item money(RareType::Common, ItemType::Moneys, 0, 750);
  empty.Spin(money);
  empty.SkipScroll();
  EXPECT_EQ(empty.Cells()[Lootbox::CenterCellIndex]->_name->GetText(), "750");
  EXPECT_FALSE(empty.Cells()[0]->Current().has_value());
  EXPECT_EQ(empty.Cells()[0]->_name->GetText(), "");
}

}  // namespace
}  // namespace Velmora
