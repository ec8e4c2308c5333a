// The gesture wheel over the HUD, and the HUD button that opens it.

#include <cmath>

#include "engine/ui/kit.h"
#include "player/check_input_type_is_keyboard.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "social/gestures/gestures_view.h"

namespace Velmora {
namespace {

constexpr float kWheelSize = 460;
constexpr float kCellRadius = 168;  // from the middle to a cell's icon
constexpr float kHighlightSize = 112;

struct GestureLook {
  GestureType type;
  const char* name;
  const char* icon;
};

// Rows must stand in the order of the enum's values: Build places a cell by its type's value but
// appends it to wheel.cells in row order, and Wheel::Rotate looks cells up by value. Each name is
// also the tail of a term key, so renaming one changes which text is looked up.
constexpr GestureLook kLooks[] = {
    {GestureType::Dance, "Dance", "nightlife"},           {GestureType::Claps, "Claps", "sign_language"},
    {GestureType::Waving, "Waving", "waving_hand"},       {GestureType::ThumbsUp, "ThumbsUp", "thumb_up"},
    {GestureType::Celebrate, "Celebrate", "celebration"}, {GestureType::Strong, "Strong", "fitness_center"},
    {GestureType::AmHere, "AmHere", "front_hand"},        {GestureType::DontKnow, "DontKnow", "question_mark"},
    {GestureType::Charge, "Charge", "campaign"},          {GestureType::Salute, "Salute", "military_tech"},
};

}  // namespace

// Initialize reads _player, wheel and closeButton, Wheel::OnWake reads wheelImage, and
// Wheel::OnEnable switches the two sprites, so all of these need their values before those methods
// run.
GesturesView& GesturesView::Build(Player& player) {
  PlayerUI& playerUI = *player.playerUI;
  const auto scrim = ui::Scrim(playerUI.hud.windows, "Gestures").Hidden();
  auto& view = scrim.Add<GesturesView>();
  view._player = player;

  const auto ring = ui::Shape(scrim, "Wheel", ui::Theme::kHud).Dark().Round().Size(kWheelSize).BlockPointer();
  auto& wheel = ring.Add<Gestures::Wheel>();
  wheel.wheelImage = ring;
  view.wheel = wheel;

  const auto highlight = ui::Stack(ring, "Highlight").Cover().IgnorePointer();
  // The disc sits off the middle of a stack that covers the ring, so turning the stack carries the
  // disc around the ring. With these sizes the offset is -(230 - 168 - 56) + 6 = 0.
  ui::Shape(highlight, "Cell", ui::Theme::kAccent)
      .Round()
      .Size(kHighlightSize)
      .At(ui::Anchor::kTop, {0, -(kWheelSize / 2 - kCellRadius - kHighlightSize / 2) + 6});
  wheel.highlight = highlight;
  wheel.selectWheelSprite = highlight;

  const float cell = 360.0f / std::size(kLooks);
  for (const GestureLook& look : kLooks) {
    const float angle = glm::radians(cell * static_cast<float>(look.type));
    // Sine gives x and cosine gives y, so angle 0 is straight up and angles grow clockwise: value
    // 1, at 36 degrees, lands near (99, 136).
    const Vec2 at = Vec2(std::sin(angle), std::cos(angle)) * kCellRadius;
    const auto column = ui::Column(ring, look.name).Center().Gap(2).At(ui::Anchor::kCenter, at).IgnorePointer();
    ui::Icon(column, look.icon, 40);
    ui::Caption(column, Term(std::string("Gestures/") + look.name)).Bold().Center().MaxWidth(100);
    wheel.cells.emplace_back(column);
  }

  const auto middle = ui::Column(ring, "Middle").Center().At(ui::Anchor::kCenter).Width(190);
  wheel.clearWheelSprite = ui::Caption(middle, Term("Gestures/Choose")).Center();
  view.closeButton = ui::IconButton(middle, "Close", "close", 56);
  playerUI.AddScreen(view);

  view.openButton = ui::HudButton(playerUI.hud.menu, "GesturesButton", "emoji_people");
  view.openButton->OnClick.Subscribe(&view, [&view] { view.Show(); });
  AddShortcut(*view.openButton, Key::G);
  return view;
}

}  // namespace Velmora
