#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "characters/catalogue/character_types.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "engine/ui/layout_style.h"

namespace Velmora {

class BillboardFX;
class Player;
class PooledVehicle;

// What floats above another player, walking or seated: the nickname, the clan, up to three top badges and, for a while
// after they write in the chat, a bubble. Everything on it is shown as typed.
class EnemieCanvasScript : public Component {
 public:
  // After the cameras have moved: it keeps its size on the screen at a middle distance.
  static constexpr CallOrder kOrder = CallOrder::AfterCamera;

  // The plate of a seat says which character sits there.
  static constexpr Velmora::HatType kFreshHat = Velmora::HatType::Anonymus;

  // A new template, under the parent, switched off.
  static EnemieCanvasScript& Build(Object& parent);

  void SetName(std::string_view name);
  // "Name [TAG]", or empty for none, which hides the line.
  void SetClan(std::string_view clan);
  // Each a place in one top, or -1 for none; in the colours of first place, second place and the rest.
  void SetTops(const std::array<int, 3>& places, const std::array<Color32, 3>& colours);
  // Until the frame time `closesAt`, in seconds.
  void ShowChat(std::string_view text, double closesAt);
  void HideChat();
  bool IsChatShown() const;
  // The screen pixels that the plate covers as it now stands; none when it is behind the camera.
  std::optional<ui::Box> ScreenPixels() const;
  // Whether the HUD's corners and chat cover the plate.
  bool IsUnderHud() const;

  int userId = -1;
  int skin = -1;  // of the character in the seat; -1 for an avatar's plate
  Velmora::HatType HatType = kFreshHat;
  double timeStartChat = -1;  // frame time at which the bubble closes
  Ref<Player> player;
  // A seat's plate stands on those of the seats before it in `vehicle`, which would cover it otherwise.
  Ref<PooledVehicle> vehicle;
  Vec3 anchor{0};  // local position under the avatar or the seat, in metres, before it rises

  Ref<ui::Canvas> canvas;
  Ref<ui::Label> textMesh;
  Ref<ui::Label> textMesh_Clan;
  Ref<ui::Element> panelChat;
  Ref<ui::Label> textMeshChat;
  std::array<Ref<ui::Image>, 3> tops;
  Ref<BillboardFX> billboardFX;
  // The on-screen button that opens the player's card, while the plate is near enough to have one.
  bool isButton = false;
  Ref<ui::Button> go_button_go;
  // How much of the plate a crowd lets through, from 0 when a nearer plate covers it to 1; eased in and out, and
  // kept by the crowd's layout, which runs after the plates.
  float uncovered = 1;

 private:
  void OnAfterFrame() override;
  bool IsInView() const;
};

}  // namespace Velmora
