/*
 * Reads the interface back from the live element trees: finds elements by path, tells where a tap
 * would land, and gathers shown texts and layout faults. Searches of the whole interface start
 * from LaidOutCanvases, so that boxes are up to date and canvases come in one order. The walks
 * drop an element with zero opacity together with all below it. Tap points go through the same
 * HitTest and TargetOf that resolve a pointer, so a cover or a blocking parent counts here too.
 */
#include "engine/ui/inspect.h"

#include <fmt/format.h>

#include <ranges>

#include "engine/core/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_view.h"

namespace Velmora::ui::Inspect {
namespace {

constexpr float kTolerance = 1.5f;  // Units or pixels.

// Lays out all canvases before anything is measured. AllShown lists the back first, as HitTest
// reads it in reverse; reversing puts the front first, and the stable partition moves world
// canvases behind the screen ones without mixing either group.
std::vector<Canvas*> LaidOutCanvases() {
  std::vector<Canvas*> canvases = Canvas::AllShown();
  for (Canvas* canvas : canvases) canvas->LayOutNow();
  std::ranges::reverse(canvases);
  std::ranges::stable_partition(canvases, [](const Canvas* canvas) { return canvas->GetSpace() == Space::Screen; });
  return canvases;
}

// Matches from the last name upwards and takes the nearest ancestor for each, which finds a fit if
// there is one. For "Phone/Money", a Money in List in Phone starts with one name left, passes over
// List and ends at zero on Phone. `names` must not be empty.
bool Fits(const Object& object, std::span<const std::string> names) {
  if (object.Name() != names.back()) return false;
  size_t left = names.size() - 1;
  for (const Object* ancestor = object.Parent(); ancestor && left > 0; ancestor = ancestor->Parent()) {
    if (ancestor->Name() == names[left - 1]) --left;
  }
  return left == 0;
}

void CollectTexts(Element& element, std::vector<std::string>& texts) {
  if (element.Opacity() <= 0) return;
  std::string text;
  if (const auto* label = dynamic_cast<Label*>(&element)) text = label->PlainText();
  if (const auto* field = dynamic_cast<InputField*>(&element)) text = field->GetText();
  // A disabled element adds no text of its own, but its children are still visited.
  if (element.IsEnabled() && !text.empty()) texts.push_back(std::move(text));
  for (Element* child : element.ChildElements()) CollectTexts(*child, texts);
}

// Lets the inner box stick out a little, so that a spill of 1 passes and one of 2 does not.
bool Holds(const Box& outer, const Box& inner) {
  const Box room = outer.Grown(kTolerance);
  return room.Contains(inner.min) && room.Contains(inner.max);
}

/// `screen` is empty where an element may lie off it: in the world, or under a mask.
void CollectFaults(Element& element, std::optional<Box> screen, std::vector<std::string>& faults) {
  if (element.Opacity() <= 0) return;
  const auto report = [&](const Element& at, std::string_view what) {
    faults.push_back(fmt::format("{} {}", at.GetObject().Path(), what));
  };
  if (const auto* label = dynamic_cast<Label*>(&element); label && label->IsEnabled() && !label->GetText().empty()) {
    if (label->IsCut() && !label->GetTextStyle().mayBeCut) report(*label, "is cut short: " + label->PlainText());
    const Box text = label->ToScreen().Bounds(label->TextBox());
    // Only text that crosses the edge is a fault; text wholly outside, such as a panel waiting off
    // the screen, is not.
    if (screen && screen->Overlaps(text) && !Holds(*screen, text)) report(*label, "runs off the screen");
  }
  if (element.ClipsChildren()) screen.reset();
  for (Element* child : element.ChildElements()) {
    // A child can spill only where its parent lines it up. In a stack, or when floating, it may
    // lie outside, and a clipping parent may hold more than it shows.
    const bool flows = element.Style().flow != Flow::Stack && !child->Style().floating && !element.ClipsChildren();
    // Takes the child's own Position out of its origin, so that an offset given to it does not
    // count as a spill.
    const Vec2 pivot = child->ToParent(element.LocalBox()).origin - child->Position();
    const Box slot{pivot + child->LocalBox().min, pivot + child->LocalBox().max};
    const bool isEmpty = child->Size().x <= 0 || child->Size().y <= 0;
    if (flows && !isEmpty && !Holds(element.LocalBox(), slot)) report(*child, "spills out of its parent");
    CollectFaults(*child, screen, faults);
  }
}

}  // namespace

std::vector<Element*> FindAll(std::string_view path) {
  const std::vector<std::string> names = Text::Split(path, '/');
  std::vector<Element*> found;
  for (Canvas* canvas : LaidOutCanvases()) {
    std::vector<Element*> queue{canvas};
    // Breadth first, which puts shallower elements first. It goes by index because the copy below
    // may move the vector's storage.
    for (size_t next = 0; next < queue.size(); ++next) {
      Element* element = queue[next];
      if (element->Opacity() <= 0) continue;
      if (Fits(element->GetObject(), names)) found.push_back(element);
      std::ranges::copy(element->ChildElements(), std::back_inserter(queue));
    }
  }
  return found;
}

Element* Find(std::string_view path) {
  const std::vector<Element*> all = FindAll(path);
  // An element that is covered or off the screen loses to a later one that a tap reaches.
  const auto open = std::ranges::find_if(all, [](Element* element) { return FindTapPoint(*element).obstacle.empty(); });
  return open != all.end() ? *open : all.empty() ? nullptr : all.front();
}

void ScrollIntoView(Element& element) {
  // Works outwards from the nearest view, so a list within a list is scrolled first, then the one
  // around it.
  for (Element* ancestor = element.ParentElement(); ancestor; ancestor = ancestor->ParentElement()) {
    if (auto* view = dynamic_cast<ScrollView*>(ancestor)) view->ScrollIntoView(element);
  }
}

TapPoint FindTapPoint(Element& element) {
  element.LayOutNow();
  const Box box = element.LocalBox();
  TapPoint point{element.LocalToScreen(box.Center())};
  Element* hit = HitTest(point.position);
  const Element* target = TargetOf(hit, Gesture::Press);
  const Canvas* canvas = element.GetCanvas();
  if (!canvas || !canvas->ScreenBox().Contains(point.position)) {
    point.obstacle = "it is off the screen";
  } else if (!hit) {
    point.obstacle = "nothing there takes a tap";
  } else if (hit != &element && target != &element && target != TargetOf(&element, Gesture::Press)) {
    point.obstacle = "it is covered by " + hit->GetObject().Path();
  } else if (!target && hit != &element) {
    point.obstacle = "the tap would end at " + hit->GetObject().Path();
  } else if (!element.IsInteractable()) {
    point.obstacle = "it is not interactable";
  }
  return point;
}

std::string ShownText(Element& element) {
  // A field answers with its content alone, even when that is empty, and the labels inside it are
  // not read.
  if (const auto* field = dynamic_cast<InputField*>(&element)) return field->GetText();
  std::vector<std::string> texts;
  CollectTexts(element, texts);
  return fmt::format("{}", fmt::join(texts, " "));
}

std::string ScreenText() {
  std::vector<std::string> texts;
  for (Canvas* canvas : LaidOutCanvases()) CollectTexts(*canvas, texts);
  return fmt::format("{}", fmt::join(texts, "\n"));
}

std::vector<std::string> LayoutFaults() {
  std::vector<std::string> faults;
  for (Canvas* canvas : LaidOutCanvases()) {
    CollectFaults(*canvas, canvas->GetSpace() == Space::Screen ? std::optional(canvas->ScreenBox()) : std::nullopt,
                  faults);
  }
  return faults;
}

}  // namespace Velmora::ui::Inspect
