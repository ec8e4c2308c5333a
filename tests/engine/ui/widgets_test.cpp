/*
 * Drives real widgets through posted mouse, finger, wheel, text and key input, then checks their
 * state and the events they raise. Each test builds its controls in the fixture's form and
 * subscribes the fixture to their events. Clicks add up in one counter and changed values in one
 * list of text, so an event that is missing, repeated or out of order shows in the final
 * comparison.
 */
#include "engine/ui/hit_test.h"
#include "support/ui_test.h"

namespace Velmora::ui {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Widgets : public UiTest {
 public:
  template <class T>
  void Record(Event<T>& event) {
    event.Subscribe(this, [this](T value) { heard.push_back(fmt::format("{}", value)); });
  }
  // Every button made here adds to the same count, so a test that presses several checks their
  // total.
  Widget<Button> CountedButton(Node parent) {
    const auto button = PrimaryButton(parent, "Button", "Go");
    button->OnClick.Subscribe(this, [this] { ++clicks; });
    return button;
  }

  Node form = Column(screen, "Form").At(Anchor::kCenter).Width(400);
  std::vector<std::string> heard;
  int clicks = 0;
};

TEST_F(Widgets, AButtonIsClickedOnlyWhenItCanBeReached) {
  const auto button = CountedButton(form);
  Click(button->label);
  EXPECT_EQ(clicks, 1);

  // Neither the right button nor a press that is let go away from the button counts as a click.
  Click(BoxOf(button).Center(), MouseButton::Right);
  Drag(BoxOf(button).Center(), {5, 5});
  form->SetInteractable(false);
  Click(button);
  EXPECT_THAT(Inspect::FindTapPoint(*button).obstacle, HasSubstr("not interactable"));
  form->SetInteractable(true);
  // The button is interactable again here, so the scrim on the canvas above is the only thing that
  // stops the click.
  const auto above = ScreenCanvas("Above", 1);
  Scrim(above, "Scrim");
  Click(button);
  EXPECT_THAT(Inspect::FindTapPoint(*button).obstacle, HasSubstr("covered by Above/Scrim"));
  EXPECT_EQ(clicks, 1);

  above->SetEnabled(false);
  EXPECT_EQ(HitTest({5, 5}), nullptr);
  // The form, and the button with it, is destroyed while the button is still raising OnClick,
  // which has to survive that.
  button->OnClick.Subscribe(this, [&] { DestroyNow(form.GetObject()); });
  Click(button);
  EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, EachFingerHoldsItsOwnControlUntilItLifts) {
  const auto left = CountedButton(form);
  const auto right = CountedButton(form);
  int releases = 0;
  left->Pointer().OnUp.Subscribe(this, [&] { ++releases; });
  Post(FingerEvent{0, FingerEvent::Kind::Down, BoxOf(left).Center()});
  Post(FingerEvent{1, FingerEvent::Kind::Down, BoxOf(right).Center()});
  EXPECT_TRUE(left->IsPressed() && right->IsPressed());
  Post(FingerEvent{1, FingerEvent::Kind::Up, BoxOf(right).Center()});
  EXPECT_TRUE(left->IsPressed() && !right->IsPressed());

  // The left button is hidden while its finger is still down. Hiding and the release of everything
  // must together raise OnUp once, and the one click is the right button's.
  left.Hidden();
  Post(ReleaseAllEvent{});
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, DraggingAListScrollsItWithoutClickingAndAFlingRunsOut) {
  const Scrolled list = Scroll(form.Height(300), "List");
  const auto first = CountedButton(list);
  for (int i = 0; i < 40; ++i) CountedButton(list);
  const auto last = CountedButton(list);
  // A point below the first button's centre, as y grows upwards; dragging up from it moves the
  // list towards its end.
  const Vec2 middle = BoxOf(first).Center() - Vec2(0, 128);

  // Spread over a second, the drag leaves no fling: the offset is the 100 dragged and stays there.
  Drag(middle, middle + Vec2(0, 100), 1);
  RunFor(1);
  EXPECT_NEAR(list.view->Offset().y, 100, 0.1);
  Click(first);  // Masked.
  // The same distance without the slow pace ends in a fling, which carries the list well past the
  // 200 that the two drags cover.
  Drag(middle, middle + Vec2(0, 100));
  RunFor(3);
  const float flung = list.view->Offset().y;
  EXPECT_GT(flung, 300);
  Post(WheelEvent{1});
  EXPECT_NEAR(list.view->Offset().y, flung - list.view->wheelStep, 0.1);
  EXPECT_EQ(clicks, 0);

  Inspect::ScrollIntoView(*last);
  Click(last);
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(list.view->NormalizedPosition().y, 0, 1e-4);
  last.Hidden();
  // Hiding the last button shortens the content, so the offset has to come back to the new end of
  // the range.
  RunFrames();
  EXPECT_EQ(list.view->Offset(), list.view->Range());
}

TEST_F(Widgets, SettersRaiseOnARealChangeOnly) {
  const auto toggle = SwitchToggle(form, "Toggle");
  const auto slider = RangeSlider(form, "Slider", 0, 10, true);
  const auto select = Select(form, "Select", {"a", "b", "c"});
  const auto field = TextField(form, "Field");
  Record(toggle->OnChanged);
  Record(slider->OnChanged);
  Record(select->OnChanged);
  Record(field->OnChanged);
  // The second pass sets what is already there and must raise nothing. The slider's 99 is clamped
  // to 10 and the dropdown's to 2, its last index.
  for (int twice = 0; twice < 2; ++twice) {
    toggle->SetOn(true);
    slider->SetValue(99);
    select->SetValue(99);
    field->SetText("x");
  }
  toggle->SetOnSilently(false);
  slider->SetValueSilently(1);
  select->SetValueSilently(1);
  field->SetTextSilently("y");
  EXPECT_THAT(heard, ElementsAre("true", "10", "2", "x"));
  // The silent setters left no trace in the list, yet the screen shows their values: index 1 is
  // "b", and the field reads "y".
  EXPECT_EQ(Inspect::ScreenText(), "b\ny");
}

TEST_F(Widgets, RadiosSlidersAndDropdownsAnswerTheMouse) {
  const auto first = Radio(form, "First", "First");
  const auto second = Radio(form, "Second", "Second");
  Click(first);
  Click(second);
  // Clicking a radio that is already on must not turn it off.
  Click(second);
  EXPECT_TRUE(!first->IsOn() && second->IsOn());

  const auto slider = RangeSlider(form, "Slider", 0, 10, true);
  Click(slider);
  EXPECT_EQ(slider->Value(), 5);
  // The drag ends far from the slider, which still follows the pointer and stops at its maximum.
  Drag(BoxOf(slider).Center(), {1270, 10});
  EXPECT_EQ(slider->Value(), 10);

  const auto select = Select(form, "Select", std::vector<Words>(20, "option"));
  Click(select);
  // A click outside the open list closes it without choosing.
  Click(Vec2(5, 5));
  EXPECT_EQ(Inspect::Find("Option0"), nullptr);
  Click(select);
  Inspect::ScrollIntoView(*Inspect::Find("Select/Option17"));
  Click(*Inspect::Find("Option17"));
  EXPECT_EQ(select->Value(), 17);
  EXPECT_EQ(Inspect::Find("Option0"), nullptr);
}

TEST_F(Widgets, AFieldEditsByCharacters) {
  const auto field = TextField(form, "Field", "Name", 8);
  Record(field->OnSubmit);
  Record(field->OnEndEdit);
  Click(field);
  EXPECT_TRUE(Input::IsKeyboardClaimed());
  // The limit of 8 counts characters, not UTF-8 bytes: six letters, the comma and the space fit,
  // and the rest is dropped.
  Post(TextEvent{"Привет, мир"});
  EXPECT_EQ(field->GetText(), "Привет, ");
  Press(Key::Backspace);
  // Backspace took the space, so the two steps select "т,". The cut leaves "Приве", Delete at the
  // start makes it "риве", and the paste puts "т," in front.
  Press(Key::Left, Key::LeftShift);
  Press(Key::Left, Key::LeftShift);
  Press(Key::X, Key::LeftControl);
  Press(Key::Home);
  Press(Key::Delete);
  Press(Key::V, Key::LeftControl);
  Press(Key::Enter);
  // Enter raises both OnSubmit and OnEndEdit, hence the same text twice.
  EXPECT_THAT(heard, ElementsAre("т,риве", "т,риве"));
  EXPECT_FALSE(Input::IsKeyboardClaimed());

  field->type = InputType::Integer;
  field->Focus();
  field->SelectAll();
  // An integer field keeps digits and a leading minus, so the letter, the second minus and the
  // point are dropped: "-125". Hiding the field then ends the edit and gives up the focus.
  Post(TextEvent{"-1a-2.5"});
  field.Hidden();
  EXPECT_EQ(heard.back(), "-125");
  EXPECT_EQ(InputField::Focused(), nullptr);
}

}  // namespace
}  // namespace Velmora::ui
