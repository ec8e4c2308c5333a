#pragma once

#include <array>

#include "engine/ui/fwd.h"
#include "protocol/wire/currencies.h"
#include "uikit/popup.h"

namespace Velmora {

class Player;
class Work;

// The window of a site still to be built: its name and description, each material it needs with what the player
// holds, and the experience that building it brings. Building starts the site's building delivery (task 0).
class BuildingConstructionWindow : public Popup {
 public:
  static BuildingConstructionWindow& Build(Player& player);

  void OpenBuildingConstructionWindow(Work& site);
  void BuildConstruction();

  Ref<Work> OpenBuildingConstructionWindow_Temp_Work;

 private:
  struct NeedLine {
    Ref<ui::Element> row;
    Ref<ui::Label> count;
  };

  void Initialize() override;
  void Redraw();

  Ref<Player> _player;
  Ref<ui::Label> _name;
  Ref<ui::Label> _description;
  std::array<NeedLine, kResourceTypeCount> _lines;
  Ref<ui::Label> _reward;
  Ref<ui::Element> _alert;
  Ref<ui::Button> _build;
  Ref<ui::Button> _close;
};

}  // namespace Velmora
