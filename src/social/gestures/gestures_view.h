#pragma once

#include <map>

#include "characters/catalogue/character_types.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/ui/fwd.h"
#include "uikit/popup.h"

namespace Velmora {

class Player;

namespace Gestures {

// The radial menu of gestures: the cell under the pointer lights up, and a tap inside the ring picks it. Cell 0 is
// straight up, and the others follow clockwise in the order of `GestureType`.
class Wheel : public Component {
 public:
  Event<GestureType> OnClickGesture;

  // Whether the pointer, in screen pixels, lies outside the ring; the ring's look follows.
  bool CheckRadius(Vec2 pointer);
  // Picks the cell under the pointer, in screen pixels.
  void CalculateCell(Vec2 pointer);
  void SetSprite(bool outside);
  void Rotate();

  Ref<ui::Element> wheelImage;          // the ring
  Ref<ui::Element> highlight;           // turns to the selected cell
  Ref<ui::Element> clearWheelSprite;    // shown while the pointer is outside
  Ref<ui::Element> selectWheelSprite;   // shown while it is inside
  std::vector<Ref<ui::Element>> cells;  // by `GestureType`
  float cellAngleSize = 36;             // degrees

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnFrame() override;
  void Point(Vec2 pointer);
  void Click(Vec2 pointer);

  GestureType selectedGesture = GestureType::Dance;
  bool mouseExit = false;
};

}  // namespace Gestures

// The gesture menu: the chosen gesture plays on the player's character at once, and goes to the server for those
// nearby. A gesture with several variants plays them in turn.
class GesturesView : public Popup {
 public:
  static GesturesView& Build(Player& player);

  void Initialize() override;
  void ShowGesture(GestureType type);

  Ref<Gestures::Wheel> wheel;
  Ref<ui::Button> closeButton;
  Ref<ui::Button> openButton;                       // on the HUD
  std::map<GestureType, int> CurrentSequenceCount;  // the variant to play next

 private:
  // A seated driver or passenger has no gestures: the character's body is not the one in the seat.
  void FollowSeat();
  void CheckSequenceCount(GestureType type);
  void SendPacket(GestureType type, int index);

  Ref<Player> _player;
};

}  // namespace Velmora
