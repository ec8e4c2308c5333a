#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/element.h"

// Looks at the interface as a player would, for tests.
namespace Velmora::ui::Inspect {

/// The visible elements that a path of names fits, frontmost canvas first. The last name is the element's; the others
/// are its ancestors', in order and with any left out: "Phone/Money". On one canvas, shallower elements come first.
std::vector<Element*> FindAll(std::string_view path);
/// The first of them that can be tapped or else the first; null when there is none.
Element* Find(std::string_view path);

/// Scrolls every list that the element lies in until it is in view.
void ScrollIntoView(Element& element);

/// Where to tap an element, or why that would not work.
struct TapPoint {
  Vec2 position{0};      ///< Screen pixels.
  std::string obstacle;  ///< Empty when the tap reaches it.
};
TapPoint FindTapPoint(Element& element);

/// What a label or field says, without tags; for anything else, the texts of the labels in it, joined by spaces.
std::string ShownText(Element& element);
/// The same for everything on the screen, a line for each label or field.
std::string ScreenText();

/// A line for each visible label that is cut short or off the screen, and each child that spills out of a row or
/// column.
std::vector<std::string> LayoutFaults();

}  // namespace Velmora::ui::Inspect
