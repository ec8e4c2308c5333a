/*
 * Turns a pointer position into a gesture and plays it. The wheel tests the pointer against the
 * ring, works out the cell from the angle and, on a click inside, raises OnClickGesture, which the
 * menu hears through a subscription made in Initialize. The menu then closes, plays the next
 * variant on the character and sends the same type and index to the server. The player's updates
 * also drive the open button, which is hidden while the player is seated.
 */
#include "social/gestures/gestures_view.h"

#include <cmath>

#include "characters/movement/character_animation.h"
#include "characters/movement/character_input.h"
#include "characters/rig/hand_cargo_changer.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/ui/element.h"
#include "engine/ui/widgets/button.h"
#include "player/player.h"
#include "protocol/network.h"
#include "vehicles/own_car/car_access.h"

namespace Velmora {

namespace Gestures {

void Wheel::OnWake() {
  cellAngleSize = static_cast<float>(360 / std::ssize(kSequenceCount));
  ui::PointerEvents& pointer = wheelImage->Pointer();
  pointer.OnDown.Subscribe(this, [this](const ui::PointerEvent& event) { Point(event.position); });
  pointer.OnDrag.Subscribe(this, [this](const ui::PointerEvent& event) { Point(event.position); });
  pointer.OnClick.Subscribe(this, [this](const ui::PointerEvent& event) { Click(event.position); });
}

void Wheel::OnEnable() {
  // SetSprite does nothing when its argument equals mouseExit, so clearing the flag first makes
  // the call below set both sprites, whatever state the last showing left.
  mouseExit = false;
  SetSprite(true);
}

// A mouse picks by hovering; a finger by touching.
void Wheel::OnFrame() {
  if (Input::Touches().empty()) Point(Input::MousePosition());
}

void Wheel::Point(Vec2 pointer) {
  if (!CheckRadius(pointer)) CalculateCell(pointer);
}

void Wheel::Click(Vec2 pointer) {
  if (CheckRadius(pointer)) return;
  // Picks again from the click's own position, so the event does not carry a cell left from an
  // earlier hover.
  CalculateCell(pointer);
  OnClickGesture(selectedGesture);
}

bool Wheel::CheckRadius(Vec2 pointer) {
  const Vec2 offset = wheelImage->ScreenToLocal(pointer) - wheelImage->LocalBox().Center();
  const bool outside = glm::length(offset) > wheelImage->Size().x * 0.5f;
  SetSprite(outside);
  return outside;
}

void Wheel::SetSprite(bool outside) {
  if (outside == mouseExit) return;
  mouseExit = outside;
  clearWheelSprite->SetActive(outside);
  selectWheelSprite->SetActive(!outside);
}

void Wheel::CalculateCell(Vec2 pointer) {
  const Vec2 offset = wheelImage->ScreenToLocal(pointer) - wheelImage->LocalBox().Center();
  // From straight up, clockwise.
  float angle = glm::degrees(std::atan2(offset.x, offset.y));
  if (angle < 0) angle += 360;
  // Half a cell is added so that each cell is centred on its direction: with 36-degree cells, 350
  // becomes 368, wraps to 8 and falls in cell 0, while 80 becomes 98 and falls in cell 2.
  angle += cellAngleSize * 0.5f;
  if (angle >= 360) angle -= 360;
  const int cell = std::clamp(static_cast<int>(angle / cellAngleSize), 0, static_cast<int>(kSequenceCount.size()) - 1);
  selectedGesture = static_cast<GestureType>(cell);
  Rotate();
}

void Wheel::Rotate() {
  highlight->SetAngle(-cellAngleSize * static_cast<float>(selectedGesture));
  for (size_t i = 0; i < cells.size(); ++i)
    cells[i]->SetScale(static_cast<int>(i) == static_cast<int>(selectedGesture) ? 1.12f : 1);
}

}  // namespace Gestures

void GesturesView::Initialize() {
  closeButton->OnClick.Subscribe(this, [this] { Hide(); });
  wheel->OnClickGesture.Subscribe(this, &GesturesView::ShowGesture);
  _player->OnUpdate.Subscribe(this, &GesturesView::FollowSeat);
}

void GesturesView::FollowSeat() {
  const bool seated = _player->InCar() || _player->carAccess->enterCarId >= 0;
  // The two differ when the button already matches the seat, so the rest runs only on a change.
  if (openButton->GetObject().IsActive() != seated) return;
  openButton->GetObject().SetActive(!seated);
  if (seated && IsActive()) Hide();
}

void GesturesView::ShowGesture(GestureType type) {
  Hide();
  const Player& player = *_player;
  if (!player.characterInput || player.InCar() || player.characterInput->HandCargoChanger()->IsCarrying()) return;
  // Wraps before the index is read: with three variants the indices run 0, 1, 2, and the stored 3
  // becomes 0 on the next call. A refused gesture returns earlier and leaves the count alone.
  CheckSequenceCount(type);
  const int index = CurrentSequenceCount[type];
  player.animator->GetObject().Require<CharacterAnimation>().PlayGesture(static_cast<int>(type), index);
  SendPacket(type, index);
  ++CurrentSequenceCount[type];
}

void GesturesView::CheckSequenceCount(GestureType type) {
  int& next = CurrentSequenceCount[type];  // made at 0 on first use
  if (next >= kSequenceCount.at(static_cast<size_t>(type))) next = 0;
}

void GesturesView::SendPacket(GestureType type, int index) {
  _player->network->Send(ServerAction::Gesture, PacketWriteRequest().addInt(static_cast<int>(type)).addInt(index));
}

}  // namespace Velmora
