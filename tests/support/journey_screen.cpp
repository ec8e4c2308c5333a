// What a journey sees, and what it does with the mouse.

#include "engine/ui/inspect.h"
#include "support/journey_rig.h"
#include "support/shots.h"

namespace Velmora {
namespace {

// Seconds: long enough for a window to slide in.
constexpr double kPatience = 3;
constexpr int kDragFrames = 6;

// Where to tap what the path names, after scrolling to it.
ui::Inspect::TapPoint Reach(std::string_view path) {
  ui::Element* element = ui::Inspect::Find(path);
  if (!element) return {.obstacle = "it is not shown"};
  ui::Inspect::ScrollIntoView(*element);
  return ui::Inspect::FindTapPoint(*element);
}

}  // namespace

bool Journey::IsShown(std::string_view path) const { return !ui::Inspect::FindAll(path).empty(); }

ui::Element& Journey::Find(std::string_view path) {
  WaitUntil(
      fmt::format("\"{}\" to be shown", path), [&] { return IsShown(path); }, kPatience);
  return *ui::Inspect::Find(path);
}

std::string Journey::Text(std::string_view path) { return ui::Inspect::ShownText(Find(path)); }
Vec2 Journey::Middle(std::string_view path) { return Find(path).ScreenBox().Center(); }
bool Journey::Sees(std::string_view text) const { return ui::Inspect::ScreenText().find(text) != std::string::npos; }

void Journey::WaitForText(std::string_view text, double seconds) {
  WaitUntil(
      fmt::format("the text \"{}\"", text), [&] { return Sees(text); }, seconds);
}

void Journey::TapOne(std::string_view path) {
  // Like a player, wait until it can be reached and has stopped moving.
  std::optional<Vec2> last;
  for (int left = RoundToInt(kPatience / kFrame);; RunFrames()) {
    const auto [position, obstacle] = Reach(path);
    const auto middle = obstacle.empty() ? std::optional(position) : std::nullopt;
    const bool isOutOfPatience = left-- == 0;
    if (middle && (isOutOfPatience || (last && glm::distance(*last, *middle) < 1))) break;
    if (isOutOfPatience) {
      Shot("failure");
      throw std::runtime_error(fmt::format("Cannot tap \"{}\": {}", path, obstacle));
    }
    last = middle;
  }
  CheckLabels();
  Input::Post(MouseMoveEvent{Reach(path).position});
  Input::Post(MouseButtonEvent{.down = true});
  Input::Post(MouseButtonEvent{.down = false});
  // Down, up, and a request's way to the server and back.
  RunFrames(4);
}

void Journey::Drag(std::string_view path, Vec2 pixels, double holdSeconds) {
  const Vec2 from = Middle(path);
  Input::Post(MouseMoveEvent{from});
  Input::Post(MouseButtonEvent{.down = true});
  RunFrames();
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    Input::Post(MouseMoveEvent{from + pixels * (static_cast<float>(frame) / kDragFrames)});
    RunFrames();
  }
  RunFor(holdSeconds);
  Input::Post(MouseButtonEvent{.down = false});
  RunFrames(2);
}

void Journey::Shot(const std::string& name) {
  CheckLabels();
  SaveShot(name);
}

void Journey::CheckLabels() {
  for (std::string& label : ui::Inspect::LayoutFaults()) _rig->clippedLabels.insert(std::move(label));
}

}  // namespace Velmora
