#pragma once

#include <array>

#include "engine/scene/object.h"
#include "engine/ui/fwd.h"
#include "uikit/popup.h"

namespace Velmora {

class Player;

namespace Gifts {

// The festive items of which the server keeps the player a stock (snow, a fire, music). One is placed on the ground in
// front of the character; the server creates it there.
class ChristmasGift : public Popup {
 public:
  static constexpr int kKinds = 3;
  static constexpr float kAhead = 2;        // metres in front of the body
  static constexpr float kProbeHeight = 3;  // metres above that, along the body's up axis
  static constexpr float kProbeLength = 50;

  static ChristmasGift& Build(Player& player);

  // The place and yaw of a kind, sent to the server; nothing for a kind outside 0 to 2 or out of stock.
  void ChristmasGift_Use(int id);
  int Stock(int id) const { return id >= 0 && id < kKinds ? _stocks[id] : 0; }

  LayerMask layerTestSpawnGift;

 private:
  void Initialize() override;
  void Redraw();

  Ref<Player> _player;
  std::array<int, kKinds> _stocks{};
  std::array<Ref<ui::Label>, kKinds> _counts;
  std::array<Ref<ui::Button>, kKinds> _useButtons;
  Ref<ui::Button> _openButton, _closeButton;
};

}  // namespace Gifts
}  // namespace Velmora
