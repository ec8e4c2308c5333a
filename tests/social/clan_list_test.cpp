/*
 * Exercises the clan list inside a working scroll view with a separate scrollbar, from setting
 * clans to clicking a row. The fixture wires the adapter to a slider, a row template and a binder,
 * then switches the view on. The tests change the clans, the search text or the scroll position,
 * run frames so that the layout catches up, and read back the topmost place or the ids that clicks
 * have put into `opened`.
 */
#include <fmt/format.h>

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "social/clans/clan_list_adapter.h"
#include "support/ui_test.h"

namespace Velmora::Clans {
namespace {

class ClanList : public UiTest {
 public:
  ClanList() {
    const auto row = ui::Row(screen, "ListRow").Size(600, 450).At(ui::Anchor::kCenter).Across(ui::Align::Stretch);
    const ui::Scrolled scroll = ui::Scroll(row, "List");
    // Stays hidden until the scrollbar, template and binder are assigned, so the adapter first
    // becomes active with all of them in place.
    scroll.view.Grow().Hidden();
    scroll.view->showsBar = false;
    list = &scroll.view.Add<ClanListAdapter>();
    list->scrollbar = ui::RangeSlider(row, "Scrollbar").Height(ui::kAuto).MinWidth(0).Width(28);
    list->scrollbar->vertical = true;
    // The template hangs under the screen, not under the list, so its own "Place" label is not
    // among those TopPlace looks through.
    const auto line = ui::Row(screen, "Line").Height(60).Hidden();
    ClanTopLineView& view = line.Add<ClanTopLineView>();
    view.line.top = ui::Text(line, "Place");
    view.line.clan_name = ui::Text(line, "Name");
    view.line.button = ui::SecondaryButton(line, "Open", "open");
    list->rowTemplate = view;
    list->bindRow = [this](Clan_Top_Panel_Line& shown, const ClanInfo& clan, int place) {
      shown.top->SetText(std::to_string(place));
      shown.clan_name->SetText(clan.clan_name);
      // The listener outlives this call, so it takes a copy of the id and not the reference to
      // `clan`.
      const int id = clan.id_clan;
      shown.button->OnClick.Subscribe(list, [this, id] { opened.push_back(id); });
    };
    scroll.view->SetActive(true);
    RunFrames(2);
  }

  static std::vector<ClanInfo> Clans(int count) {
    std::vector<ClanInfo> clans;
    // Clan i has id 100 + i and, unsorted, place i + 1: index 7 is id 107 at place 8.
    for (int i = 0; i < count; ++i) clans.push_back({.id_clan = 100 + i, .clan_name = fmt::format("Clan {}", i)});
    return clans;
  }

  // The place shown by the row nearest the top of the list.
  std::string TopPlace() {
    RunFrames();
    const ui::Box box = list->GetObject().Require<ui::ScrollView>().ScreenBox();
    std::string place;
    // Screen y grows upwards, so the highest label wins whose centre is not above the view's upper
    // edge; rows already scrolled past it are skipped. With no label left the answer is empty.
    float best = -1e9f;
    for (const ui::Label* label : list->GetObject().GetAllInChildren<ui::Label>()) {
      if (label->GetObject().Name() != "Place") continue;
      const float top = label->ScreenBox().Center().y;
      if (top <= box.max.y && top > best) best = top, place = label->GetText();
    }
    return place;
  }

  ClanListAdapter* list;
  std::vector<int> opened;
};

// The bar follows the list, and the list the bar, and neither moves the other back in the same frame.
TEST_F(ClanList, TheScrollBarAndTheListFollowEachOther) {
  list->SetClanInfos(Clans(200));
  RunFrames(2);
  EXPECT_EQ(TopPlace(), "1");
  EXPECT_FLOAT_EQ(list->ScrollbarValue(), 0);

  list->ScrollTo(150);
  RunFrames(3);
  const float followed = list->ScrollbarValue();
  EXPECT_GT(followed, 0.6f);
  EXPECT_LE(followed, 1.0f);

  // Half way down the bar is row trunc(0.5 * 199) = 99, place 100.
  list->scrollbar->SetValue(1 - 0.5f);
  // TopPlace runs a single frame, so the jump must show at once. The check after three more frames
  // would catch a bar that pushed its own update back into the list.
  EXPECT_EQ(TopPlace(), "100");
  RunFrames(3);
  EXPECT_EQ(TopPlace(), "100");
  EXPECT_NEAR(list->ScrollbarValue(), 0.5f, 0.05f) << "the bar then follows where the list went";

  list->scrollbar->SetValue(0);  // the bottom
  RunFrames(2);
  EXPECT_FLOAT_EQ(list->ScrollbarValue(), 1);
  // With at least a place and a name per row, views for all 200 clans would hold 400 labels or
  // more, ten times this bound.
  EXPECT_LE(list->GetObject().GetAllInChildren<ui::Label>().size(), 2u * 20) << "only the rows in sight have views";
}

TEST_F(ClanList, WithNoClanDraggingTheBarDoesNothing) {
  list->SetClanInfos({});
  list->scrollbar->SetValue(0.3f);
  RunFrames(2);
  EXPECT_FLOAT_EQ(list->ScrollbarValue(), 0);
  EXPECT_EQ(TopPlace(), "");
}

// A search keeps each row's place in the whole top, and a reused row opens its own clan.
TEST_F(ClanList, ASearchKeepsThePlacesAndARowOpensItsOwnClan) {
  std::vector<ClanInfo> clans = Clans(30);
  // Both names contain "bo" in some case and no "Clan N" does, so two rows remain, still numbered
  // from the full list.
  clans[7].clan_name = "Bobcats";
  clans[20].clan_name = "Hobos";
  list->SetClanInfos(clans);
  list->ApplySearch("bo");
  RunFrames(2);
  ASSERT_EQ(list->Shown().size(), 2u);
  EXPECT_EQ(TopPlace(), "8");
  auto rows = list->GetObject().GetAllInChildren<ui::Button>();
  ASSERT_FALSE(rows.empty());
  rows.front()->Click();
  EXPECT_EQ(opened, std::vector<int>{107});

  list->ApplySearch("");
  RunFrames(2);
  EXPECT_EQ(TopPlace(), "1");
  opened.clear();
  // `opened` was just cleared, so a listener left from an earlier binding would show up as an
  // extra id.
  list->GetObject().GetAllInChildren<ui::Button>().front()->Click();
  EXPECT_EQ(opened, std::vector<int>{100}) << "the row forgot the listener of the clan it showed";
}

}  // namespace
}  // namespace Velmora::Clans
