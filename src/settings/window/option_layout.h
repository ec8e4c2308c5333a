#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/ui/kit.h"

namespace Velmora::ui::Options {

// Units. The controls at the right of the rows line up.
inline constexpr float kSliderWidth = 380;
inline constexpr float kSelectWidth = 230;

// A line of a row, captioned by the term "Settings/<name>".
Node Line(Node row, const std::string& name, Sprite icon = {});

// The terms "Settings/<name>".
std::vector<Words> Choices(std::initializer_list<const char*> names);

// A group of radio buttons under the row's line. Each is a name and its words.
std::vector<Ref<Toggle>> Radios(Node row, std::initializer_list<std::pair<const char*, Words>> choices);

// Switches one toggle of a group on, and from then on tells the owner the index of each that the player chooses.
void FollowRadios(const std::vector<Ref<Toggle>>& toggles, int current, Component& owner,
                  const std::function<void(int)>& chosen);

}  // namespace Velmora::ui::Options
