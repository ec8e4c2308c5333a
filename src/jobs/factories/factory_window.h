#pragma once

#include <array>

#include "engine/ui/fwd.h"
#include "uikit/popup.h"

namespace Velmora {

class PacketReadRequest;
class Player;
class Work;

// The window of a built factory (professions 6 sawmill, 7 block factory, 8 steel works): what one batch takes and
// makes, the two stores, and the running batch's progress, which it animates itself between the server's answers and
// asks after again once the batch is done. From here the player brings input (task 1) or takes output (task 2).
class FactoryWindow : public Popup {
 public:
  static FactoryWindow& Build(Player& player);

  void OpenFactoryWindow(int professionId, Work& site);
  // Message 44; ignored while the window is hidden.
  void getFactoryUpdate(PacketReadRequest& packet);
  void FactoryAddResources();
  void FactoryRemoveResources();

  Ref<Work> OpenBuildingConstructionWindow_Temp_Work;  // the site whose window is open
  int factoryWindow_professionId = -1;
  double factoryTimeUpdateStart = -1;  // game time of the running batch's start and end, -1 none
  double factoryTimeUpdateEnd = -1;

 private:
  void Initialize() override;
  void OnFrame() override;
  void ShowBatch(double now);
  void ResetBatch();

  Ref<Player> _player;
  Ref<ui::Label> _title;
  Ref<ui::Button> _close;
  Ref<ui::Element> _panel;
  Ref<ui::Element> _errorPanel;
  Ref<ui::Image> _inputIcon, _outputIcon, _inputStockIcon, _outputStockIcon;
  Ref<ui::Label> _inputPerBatch, _outputPerBatch, _inputStock, _outputStock;
  Ref<ui::Slider> _bar;
  Ref<ui::Label> _percent;
  Ref<ui::Element> _noSpace, _noResources;
  Ref<ui::Button> _add, _take;
};

}  // namespace Velmora
