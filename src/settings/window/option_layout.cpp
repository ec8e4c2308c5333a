/*
 * Builds the parts that the rows of the settings window share: captions taken from terms, and
 * radio groups that report a choice by its index.
 */
#include "settings/window/option_layout.h"

namespace Velmora::ui::Options {

Node Line(Node row, const std::string& name, Sprite icon) {
  return FormRow(row, name + "Line", Term("Settings/" + name), std::move(icon));
}

std::vector<Words> Choices(std::initializer_list<const char*> names) {
  std::vector<Words> words;
  for (const std::string name : names) words.emplace_back(Term("Settings/" + name));
  return words;
}

std::vector<Ref<Toggle>> Radios(Node row, std::initializer_list<std::pair<const char*, Words>> choices) {
  const Node group = Table(row, "Choices", static_cast<int>(choices.size()));
  std::vector<Ref<Toggle>> toggles;
  for (const auto& [name, words] : choices) toggles.push_back(Radio(group, name, words));
  return toggles;
}

void FollowRadios(const std::vector<Ref<Toggle>>& toggles, int current, Component& owner,
                  const std::function<void(int)>& chosen) {
  // Set silently, and before the subscriptions, so the starting choice is not reported. The index
  // is not checked and has to lie within the group.
  toggles[current]->SetOnSilently(true);
  for (int index = 0; index < std::ssize(toggles); ++index) {
    toggles[index]->OnChanged.Subscribe(&owner, [chosen, index](bool isOn) {
      // A toggle that goes off is ignored, so moving from one choice to another reports only the
      // new index.
      if (isOn) chosen(index);
    });
  }
}

}  // namespace Velmora::ui::Options
