/*
 * Runs three list widgets in the same scroll area: ScrollList, which holds a view per element, and
 * RecycleView and RecyclerView, which show ten thousand rows with a handful of views. The helper
 * types supply numbered or worded rows, so the text at a point tells which row lies there. RowAt
 * probes that text and ViewCount shows how many views exist, which together reveal wrong placement
 * and missing reuse.
 */
#include "support/ui_test.h"
#include "uikit/lists/recycle_view.h"
#include "uikit/lists/recycler_view.h"
#include "uikit/lists/scroll_list.h"

namespace Velmora {
namespace {

// Row and gap make a step of 100 in a list 450 high, so with row r at the top, row r + 4 starts at
// 400 and is the one at the bottom edge.
constexpr float kRow = 90;
constexpr float kGap = 10;

struct Word : ScrollList::Model {
  explicit Word(std::string text) : text(std::move(text)) {}
  std::string text;
};

struct WordView : ScrollElementView {
  void SetInfo(std::shared_ptr<ScrollList::Model> model) override {
    // The base must store the model first, because GetModel below reads it back. The argument has
    // been moved from after this call.
    ScrollElementView::SetInfo(std::move(model));
    GetObject().Require<ui::Label>().SetText(GetModel<Word>()->text);
  }
};

// Creating and binding are separate so that a view can be reused: CreateView makes a blank row and
// BindView writes the index into it. The count can be changed by a test, which must then call
// OnDataChange.
struct Numbers : Adapter {
  int GetItemCount() const override { return count; }
  Object& CreateView(int, Object& parent) override { return ui::Text(parent, "Row").Height(kRow).GetObject(); }
  void BindView(Object& view, int index) override { view.Require<ui::Label>().SetText(std::to_string(index)); }
  int count = 10'000;
};

struct RowHolder : ViewHolder {
  using ViewHolder::ViewHolder;
};

struct NumberList : RecyclerView<RowHolder> {
  int GetItemCount() const override { return count; }
  Object& OnCreateViewHolder() override {
    const auto row = ui::Text(GetObject(), "Row");
    // Only the extent along the scroll direction is set.
    return (orientation == Orientation::VERTICAL ? row.Height(kRow) : row.Width(kRow)).GetObject();
  }
  void OnBindViewHolder(RowHolder& holder, int i) override {
    holder.itemView->Require<ui::Label>().SetText(std::to_string(i));
    // Counted so that a test can tell a row brought back as it was from one that was filled again.
    ++binds;
  }
  int count = 10'000;
  int binds = 0;
};

class Lists : public UiTest {
 public:
  // The text of the row under a point, given in fractions of the list.
  std::string RowAt(Vec2 fraction) {
    // Lets pending scrolling and layout take effect before boxes are measured.
    RunFrames();
    const ui::Box box = scroll.view->ScreenBox();
    for (const ui::Label* row : scroll.view.GetObject().GetAllInChildren<ui::Label>()) {
      if (row->ScreenBox().Contains(box.min + box.Size() * fraction)) return row->GetText();
    }
    return "";
  }
  // Includes hidden views, which the search in RowAt leaves out, so spare rows and templates count
  // as well.
  size_t ViewCount() const { return scroll.view.GetObject().GetAllInChildren<ui::Label>(Search::All).size(); }

  NumberList& AddNumberList(Orientation orientation = Orientation::VERTICAL, bool isReverse = false) {
    // Hidden while it is being set up, so that the list starts with its spacing and direction in
    // place.
    auto& list = scroll.view.Hidden().Add<NumberList>();
    list.Spacing = Vec2(kGap);
    list.orientation = orientation;
    list.IsReverse = isReverse;
    scroll.view->SetActive(true);
    return list;
  }

  // Vertical fractions grow upwards. The points lie 1% inside the edge, 4.5 units of 450, so that
  // they fall within a row.
  static constexpr Vec2 kTop{0.5f, 0.99f};
  static constexpr Vec2 kBottom{0.5f, 0.01f};
  ui::Scrolled scroll = ui::Scroll(ui::Column(screen).Size(450).At(ui::Anchor::kCenter), "List");
};

TEST_F(Lists, ARedrawnScrollListShowsItsRowsInDataOrder) {
  auto& list = scroll.view.Add<ScrollList>();
  list._parent = scroll.content;
  list._elementPrefab = ui::Text(scroll, "Word").Hidden().Add<WordView>();
  list.Initialize();
  const auto a = std::make_shared<Word>("a");
  for (const auto& word : {std::make_shared<Word>("x"), a, std::make_shared<Word>("y")}) list.AddElement(word);
  // An equal text in another object removes nothing: elements are matched by identity, so the
  // count stays at 3 until `a` itself is passed.
  list.RemoveElement(Word("a"));
  EXPECT_EQ(list.CountElements(), 3);
  list.RemoveElement(*a);
  // Views left over from this first filling would show up in the text and the count below.
  list.ClearAll();

  for (const char* text : {"one", "two", "three"}) list.AddElement(std::make_shared<Word>(text));
  RunFrames();
  EXPECT_EQ(ui::Inspect::ShownText(*scroll.view), "one two three");
  EXPECT_EQ(ViewCount(), 4u) << "the template and three rows";
}

TEST_F(Lists, ARecycleViewScrollsTenThousandRowsWithAFewViews) {
  auto& numbers = scroll.view.Hidden().Add<Numbers>();
  auto& list = scroll.view.Add<RecycleView>();
  list._adapter = numbers;
  list._spacing = kGap;
  scroll.view->SetActive(true);
  numbers.OnDataChange();

  // Mixes single steps both ways with long jumps, since reuse has to work for rows that overlap
  // the last view and for rows that do not.
  for (const int row : {0, 1, 3, 2, 700, 699, 9'000}) {
    scroll.view->SetOffset({0, row * (kRow + kGap)});
    EXPECT_EQ(RowAt(kTop), std::to_string(row));
    EXPECT_EQ(RowAt(kBottom), std::to_string(row + 4));
  }
  scroll.view->ScrollToBottom();
  EXPECT_EQ(RowAt(kBottom), "9999");
  EXPECT_LE(ViewCount(), 8u);

  // Shrinks the data while the list is scrolled to its end, so the offset has to come back into
  // range for row 0 to show.
  numbers.count = 3;
  numbers.OnDataChange();
  EXPECT_EQ(RowAt(kTop), "0");
  EXPECT_EQ(scroll.view.GetObject().GetAllInChildren<ui::Label>().size(), 3u);
}

TEST_F(Lists, ARecyclerViewBringsARowBackFromItsCacheWithoutBindingIt) {
  NumberList& list = AddNumberList();
  list.SmothScrollTo(10);
  RunFrames(4);
  // Scrolled to 10, the list has rows attached from 9 on, a little beyond what is visible. Rows
  // just left behind wait in the cache with their text, older ones in the pool.
  EXPECT_EQ(list.ToString(), "Attached: {9,10,11,12,13,14,15,16,17,} Cache: {6,7,8,} Pool: {3,4,5,}");

  const int binds = list.binds;
  list.SmothScrollTo(9);
  EXPECT_EQ(RowAt(kTop), "9") << "the last step ends on the target";
  // Row 8, next in line above the target, is in the cache, so stepping back costs no new binding.
  EXPECT_EQ(list.binds, binds);
}

TEST_F(Lists, ARecyclerViewKeepsToItsRangeAndToAFewViews) {
  NumberList& list = AddNumberList();
  list.ScrollTo(9'900);
  EXPECT_EQ(RowAt(kTop), "9900");
  list.ScrollBy({0, 1});
  RunFrames(25);
  EXPECT_EQ(RowAt(kBottom), "9999");
  EXPECT_LE(ViewCount(), 15u);

  // One past the last index, followed by an offset far below the end: both must be held to the
  // range.
  list.ScrollTo(10'000);
  scroll.view->SetOffset({0, list.LimitBottom() + 5'000});
  RunFrames(2);
  EXPECT_EQ(RowAt(kBottom), "9999");
  // The content is 10,000 * 100 - 10 = 999,990 high, so at the end the top edge lies at 999,540,
  // inside row 9995.
  EXPECT_EQ(RowAt(kTop), "9995");

  list.count = 0;
  // The list has to be told of the new count. Afterwards no view may remain, not even a hidden
  // spare.
  list.NotifyDatasetChanged();
  EXPECT_EQ(ViewCount(), 0u);
  EXPECT_EQ(list.LimitBottom(), 0);
}

TEST_F(Lists, ARecyclerViewRunsInAnyDirection) {
  const std::tuple<Orientation, bool, Vec2> cases[] = {{Orientation::VERTICAL, true, kBottom},
                                                       {Orientation::HORIZONTAL, false, {0.01f, 0.5f}},
                                                       {Orientation::HORIZONTAL, true, {0.99f, 0.5f}}};
  for (const auto& [orientation, isReverse, start] : cases) {
    NumberList& list = AddNumberList(orientation, isReverse);
    list.SmothScrollTo(7);
    RunFrames(3);
    EXPECT_EQ(RowAt(start), "7");
    // One minus the start point is the opposite edge, where the fifth visible row lies: 7 + 4.
    EXPECT_EQ(RowAt(1.0f - start), "11");
    // The next round adds a new list to the same scroll area, so this one has to be gone at once.
    DestroyNow(list);
  }
}

}  // namespace
}  // namespace Velmora
