#pragma once

#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/fwd.h"
#include "tuning/ui/tuning_tabs.h"
#include "uikit/popup.h"

namespace Velmora {

// One level of the tuning garage's menu: a button for each tab.
class TuningMenuView : public Popup {
 public:
  // An icon for each tab, by the tab's name.
  static const char* Icon(TuningTabType tabType);

  static TuningMenuView& Build(ui::Node parent, const std::string& name);

  void Add(TuningTabType tabType, bool isElectric, bool isEnable);
  void Clear();

  Event<TuningTabType> Clicked;

 private:
  Ref<ui::Element> _content;
  std::vector<std::pair<Ref<ui::Button>, TuningTabType>> _tabs;
};

}  // namespace Velmora
