// What a journey sees, and what it does with the mouse.

#include <fstream>

#include "engine/assets/image_codec.h"
#include "engine/core/text.h"
#include "engine/render/render.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspect.h"
#include "support/journey_rig.h"

namespace Velmora {
namespace {

// Seconds: long enough for a window to slide in.
constexpr double kPatience = 3;
constexpr int kDragFrames = 6;

// The first shown object, from `object` down, that ends the path.
Object* FindShown(Object& object, std::span<const std::string> names) {
  if (!object.IsShown()) return nullptr;
  const auto* canvas = object.Get<ui::Canvas>();
  if (canvas && !canvas->IsEnabled()) return nullptr;
  if (object.Name() == names.front()) {
    if (names.size() == 1) return &object;
    names = names.subspan(1);
  }
  for (Object* child : object.Children()) {
    if (Object* found = FindShown(*child, names)) return found;
  }
  return nullptr;
}

Object* FindShown(std::string_view path) {
  const std::vector<std::string> names = Text::Split(path, '/');
  const std::vector<ui::Canvas*> canvases = ui::Canvas::AllShown();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    // The path may begin above the canvas.
    std::vector<std::string> above;
    for (const Object* object = (*canvas)->GetObject().Parent(); object; object = object->Parent()) {
      above.insert(above.begin(), object->Name());
    }
    std::span rest(names);
    for (const std::string& name : above) {
      if (rest.size() > 1 && rest.front() == name) rest = rest.subspan(1);
    }
    if (Object* found = FindShown((*canvas)->GetObject(), rest)) return found;
  }
  return nullptr;
}

Vec2 MiddleOf(const ui::Element& element) {
  const ui::Box box = element.ScreenBox();
  return (box.min + box.max) * 0.5f;
}

// Why a click on its middle would not reach it; empty when it would.
std::string Obstacle(Object* target) {
  if (!target) return "it is not shown";
  auto& element = target->Require<ui::Element>();
  if (!element.IsInteractable()) return "it is disabled";
  ui::ScrollIntoView(element);
  const ui::Element* hit = ui::HitAt(MiddleOf(element));
  if (!hit) return "nothing there takes a click";
  const Object& struck = hit->GetObject();
  // A label stands for the button that it is on.
  const bool isOnControl = target->IsInside(struck) && hit->Takes(ui::Gesture::Press);
  return struck.IsInside(*target) || isOnControl ? "" : "it is covered by " + struck.Path();
}

}  // namespace

bool Journey::IsShown(std::string_view path) const { return FindShown(path) != nullptr; }

Object& Journey::Find(std::string_view path) {
  WaitUntil(fmt::format("\"{}\" to be shown", path), [&] { return IsShown(path); }, kPatience);
  return *FindShown(path);
}

std::string Journey::Text(std::string_view path) { return ui::ShownText(Find(path)); }
Vec2 Journey::Middle(std::string_view path) { return MiddleOf(Find(path).Require<ui::Element>()); }

bool Journey::Sees(std::string_view text) const {
  return std::ranges::any_of(ui::Canvas::AllShown(), [text](const ui::Canvas* canvas) {
    return ui::ShownText(canvas->GetObject()).find(text) != std::string::npos;
  });
}

void Journey::WaitForText(std::string_view text, double seconds) {
  WaitUntil(fmt::format("the text \"{}\"", text), [&] { return Sees(text); }, seconds);
}

void Journey::TapOne(std::string_view path) {
  // Like a player, wait until it can be reached and has stopped moving.
  std::optional<Vec2> last;
  for (int left = RoundToInt(kPatience / kFrame);; RunFrames()) {
    const std::string obstacle = Obstacle(FindShown(path));
    const auto middle = obstacle.empty() ? std::optional(Middle(path)) : std::nullopt;
    const bool isOutOfPatience = left-- == 0;
    if (middle && (isOutOfPatience || (last && glm::distance(*last, *middle) < 1))) break;
    if (isOutOfPatience) {
      Shot("failure");
      throw std::runtime_error(fmt::format("Cannot tap \"{}\": {}", path, obstacle));
    }
    last = middle;
  }
  CheckLabels();
  Input::Post(MouseMoveEvent{Middle(path)});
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
  if (ShotFolder().empty()) return;
  std::filesystem::create_directories(ShotFolder());
  const std::vector<uint8_t> png = EncodePng(Render::Capture());
  std::ofstream(std::filesystem::path(ShotFolder()) / (name + ".png"), std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
}

void Journey::CheckLabels() {
  for (std::string& label : ui::ClippedLabels()) _rig->clippedLabels.insert(std::move(label));
}

}  // namespace Velmora
