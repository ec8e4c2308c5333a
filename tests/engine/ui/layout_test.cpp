/*
 * Checks the layout of interface nodes by reading their boxes in pixels, and the handling of rich
 * text by its parsed runs. The layout tests build a small tree, change it and read the boxes
 * again, so they also show that a change to a child or to the screen reaches the nodes around it.
 * Inspect::LayoutFaults reports text that is cut and content that spills.
 */
#include "engine/render/screen.h"
#include "support/ui_test.h"

namespace Velmora::ui {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Layout = UiTest;

// Left, bottom, width and height in pixels.
auto Is(float x, float y, float width, float height) {
  // Compares with a tolerance of 0.01 because scaled and divided sizes are rarely exact floats.
  const auto figures = [](const Box& box) { return std::vector{box.min.x, box.min.y, box.Size().x, box.Size().y}; };
  return testing::ResultOf(figures, testing::Pointwise(testing::FloatNear(0.01f), std::vector{x, y, width, height}));
}

TEST_F(Layout, ARowSharesWhatIsLeftAndSkipsWhatIsHidden) {
  // Of 520, the padding takes 20, the two gaps 20 and the fixed node 120. The remaining 360 is
  // split 1 to 2 into 120 and 240.
  const Node row = Row(screen).At(Anchor::kBottomLeft).Size(520, 100).Padding(10).Gap(10).Across(Align::Stretch);
  const Node fixed = Stack(row).Size(120, 20);
  const Node one = Stack(row).Grow();
  const Node two = Stack(row).Grow(2);
  EXPECT_THAT(BoxOf(fixed), Is(10, 70, 120, 20));
  EXPECT_THAT(BoxOf(one), Is(140, 10, 120, 80));
  EXPECT_THAT(BoxOf(two), Is(270, 10, 240, 80));

  // A hidden node gives up its gap as well: 500 less one gap and the capped 90 leaves 400 for the
  // other.
  fixed.Hidden();
  two.MaxWidth(90);
  EXPECT_THAT(BoxOf(one), Is(10, 10, 400, 80));
  two.GetObject().SetSiblingIndex(0);
  EXPECT_THAT(BoxOf(two), Is(10, 10, 90, 80));
  DestroyNow(two.GetObject());
  EXPECT_THAT(BoxOf(one), Is(10, 10, 500, 80));
}

TEST_F(Layout, AGridWrapsAndItsParentFollowsItsHeight) {
  const Node column = Column(screen).At(Anchor::kTopLeft).Width(340);
  // Three cells of at least 100 with two gaps need 320 of the 340, four would need 430. Each cell
  // is then 320 / 3 wide.
  const Node grid = Grid(column, "Grid", 100).Gap(10);
  for (int i = 0; i < 3; ++i) Stack(grid).Height(50);
  EXPECT_THAT(BoxOf(column), Is(0, 670, 340, 50));
  // Opens a second row: its height of 30 and a gap of 10 raise the column from 50 to 90.
  const Node fourth = Stack(grid).Height(30);
  EXPECT_THAT(BoxOf(column), Is(0, 630, 340, 90));
  EXPECT_THAT(BoxOf(fourth), Is(0, 630, 320.f / 3, 30));
}

TEST_F(Layout, ACanvasKeepsTheReferenceSizeInsideAnyScreen) {
  const Node corner = Stack(screen).At(Anchor::kTopRight, {-10, -10}).Size(100);
  // The scale is the smaller of 2400 / 1280 and 1080 / 720, so 1.5. The size of 100 becomes 150
  // and the offset 15, which puts the left edge at 2400 - 15 - 150 = 2235.
  Screen::Resize({2400, 1080});
  EXPECT_THAT(BoxOf(corner), Is(2235, 915, 150, 150));
  Screen::Resize({640, 480});
  EXPECT_THAT(BoxOf(corner), Is(585, 425, 50, 50));
  // At a scale of 0.5 the 640 by 480 screen holds 1280 by 960 units: the width fits and the height
  // gains.
  EXPECT_EQ(screen->Size(), Vec2(1280, 960));
}

TEST_F(Layout, ALabelWrapsThenShrinksThenIsCut) {
  const Node column = Column(screen).At(Anchor::kTopLeft);
  const auto label = Text(column, "Text", "Geschwindigkeit und Beschleunigung");
  const Vec2 oneLine = BoxOf(label).Size();

  column.Width(170);
  EXPECT_NEAR(BoxOf(label).Size().y, 3 * oneLine.y, 0.01);
  // Too narrow for the longest word at full size, so the text shrinks instead of being cut, and no
  // fault is reported.
  column.Width(130);
  EXPECT_LT(BoxOf(label).Size().y, 3 * oneLine.y);
  EXPECT_THAT(Inspect::LayoutFaults(), IsEmpty());

  label.OneLine();
  EXPECT_THAT(Inspect::LayoutFaults(), ElementsAre(HasSubstr("Text is cut short")));
  EXPECT_LE(label->TextBox().Size().x, 130);
  // An ellipsis marks the cut as intended, so it no longer counts as a fault.
  label.Ellipsis();
  EXPECT_THAT(Inspect::LayoutFaults(), IsEmpty());
  // A box 200 wide in a column of 130.
  Stack(column).Size(200);
  EXPECT_THAT(Inspect::LayoutFaults(), ElementsAre(HasSubstr("spills")));
}

TEST_F(Layout, AWindowTallerThanTheScreenScrollsItsList) {
  const WindowParts window = Window(screen, "Window", "Title");
  const Scrolled list = Scroll(window, "List");
  const Node button = PrimaryButton(window.footer, "Go", "Go");
  ListRow(list, "Row", "First");
  EXPECT_LT(BoxOf(window.frame).Size().y, 300);
  // No range means that a single row needs no scrolling.
  EXPECT_EQ(list.view->Range(), Vec2(0));

  for (int i = 0; i < 30; ++i) ListRow(list, "Row", "More");
  // The footer stays on the screen because the list gives way, not the whole window.
  EXPECT_GT(BoxOf(button).min.y, 0);
  EXPECT_GT(list.view->Range().y, 1000);
  EXPECT_THAT(Inspect::LayoutFaults(), IsEmpty());
}

TEST_F(Layout, TermsFollowTheLanguageInHiddenLabelsAndCopies) {
  const auto hidden = Text(screen, Term("Common/Cancel")).Hidden();
  const auto original =
      SecondaryButton(ScreenCanvas(Object::CreateTemplate("Template"), "Canvas", 0), "B", Term("Common/Buy"));
  Terms::SetLanguage(LanguageType::Russian);
  EXPECT_EQ(hidden->GetText(), "Отмена");

  // The copy takes the current language as it comes alive, while the label in the template keeps
  // the text it was built with.
  const Button& copy = Instantiate(*original, {.parent = &screen.GetObject()});
  EXPECT_EQ(copy.label->GetText(), "Купить");
  EXPECT_EQ(original->label->GetText(), "Buy");
}

TEST(RichText, ShowsWhatIsNotATag) {
  // Closing tags without an opening one vanish, but unknown or invalid tags stay as plain text.
  // Literal protects text that looks like tags. A carriage return is dropped and a tab becomes a
  // space.
  const std::pair<std::string, std::string> cases[] = {
      {"<b>a<i>b</b>c</color></i></i>", "abc"},
      {"1 < 2 > 0 <bold> <color=nope> <size=-1> <b", "1 < 2 > 0 <bold> <color=nope> <size=-1> <b"},
      {"<color=#F00>" + Literal("</color><size=99>Ян") + "</color>", "</color><size=99>Ян"},
      {"<" + Literal("<b>") + "a\r\tb", "<<b>a b"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(StripTags(text), shown);
}

TEST(RichText, TagsNest) {
  const auto text =
      ParseRichText("<color=#FF0000><size=50%>a<color=\"blue\"><b>b</color></size>c</b></color>d", 20, false);
  ASSERT_EQ(text.size(), 4u);
  EXPECT_TRUE(text[0].color == Color::Hex(0xFF0000) && text[0].size == 10 && !text[0].bold);
  EXPECT_TRUE(text[1].color == Color::Hex(0x0000FF) && text[1].size == 10 && text[1].bold);
  EXPECT_TRUE(text[2].color == Color::Hex(0xFF0000) && text[2].size == 20 && text[2].bold);
  EXPECT_TRUE(!text[3].color && !text[3].bold);
}

}  // namespace
}  // namespace Velmora::ui
