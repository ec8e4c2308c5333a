/*
 * Builds the window in which the player places festive items from a stock, and asks the server to
 * create them in the world. Build lays out one card per kind and a toolbar button, and Initialize
 * then fills the stocks from the login data and hooks up opening and closing. Placing an item
 * finds the ground ahead of the body, sends the spot and yaw, and lowers the local stock. Redraw
 * follows each change of stock, so counts, buttons and the toolbar entry agree.
 */
#include "rewards/gifts/christmas_gift.h"

#include "engine/physics/physics.h"
#include "engine/ui/kit.h"
#include "player/layers.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "protocol/start_parts.h"

namespace Velmora::Gifts {
namespace {

// The row number is the kind's id, the same id that indexes the stocks and is sent to the server,
// so the rows must keep the order in which Initialize lists the stocks.
struct KindLook {
  const char* name;
  const char* term;
  const char* icon;
};
constexpr KindLook kKindLooks[ChristmasGift::kKinds] = {{"Snow", "ChristmasGift/Snow", "ac_unit"},
                                                        {"Fire", "ChristmasGift/Fire", "local_fire_department"},
                                                        {"Music", "ChristmasGift/Music", "music_note"}};

}  // namespace

ChristmasGift& ChristmasGift::Build(Player& player) {
  PlayerUI& playerUI = *player.playerUI;
  const auto window = ui::Window(playerUI.hud.windows, "ChristmasGifts", Term("ChristmasGift/Title"), 620);
  auto& gift = window.root.Hidden().Add<ChristmasGift>();
  gift._player = player;
  gift._closeButton = window.close;
  gift.layerTestSpawnGift = Layers::kSceneryMask;
  ui::Text(window.body, "Intro", Term("ChristmasGift/Intro")).Muted();
  const auto kinds = ui::Row(window.body, "Kinds").Gap(12).Across(ui::Align::Stretch);
  for (int id = 0; id < kKinds; ++id) {
    const KindLook& look = kKindLooks[id];
    const auto card = ui::Card(kinds).Named(look.name).Grow();
    card.AsColumn().Gap(8).Center();
    ui::IconTile(card, look.icon, ui::Theme::kAccent, 56);
    ui::Text(card, "Name", Term(look.term)).Bold().Center();
    gift._counts[id] = ui::Caption(card, "Count").Muted();
    gift._useButtons[id] = ui::PrimaryButton(card, "Place", Term("ChristmasGift/Place"), "place");
    // The id is captured by value because the loop variable changes, so each button keeps its own
    // kind.
    gift._useButtons[id]->OnClick.Subscribe(&gift, [&gift, id] { gift.ChristmasGift_Use(id); });
  }
  gift._openButton = ui::HudButton(playerUI.hud.toolbar, "ChristmasGiftsButton", "celebration", Hud::kSmallButton);
  playerUI.AddScreen(gift);
  player.Register(gift);
  return gift;
}

void ChristmasGift::Initialize() {
  const StartParts& parts = *_player->network->startParts;
  _stocks = {parts.startChristmasSnow, parts.startChristmasFire, parts.startChristmasMusic};
  _openButton->OnClick.Subscribe(this, [this] { Show(); });
  _closeButton->OnClick.Subscribe(this, [this] { Hide(); });
  Redraw();
}

// A negative stock is shown as 0 and leaves its button disabled, like an empty one.
void ChristmasGift::Redraw() {
  bool any = false;
  for (int id = 0; id < kKinds; ++id) {
    _counts[id]->SetText(Term("ChristmasGift/Count", std::max(_stocks[id], 0)));
    _useButtons[id]->SetInteractable(_stocks[id] >= 1);
    any = any || _stocks[id] >= 1;
  }
  // The button stands on the HUD only while there is something to place.
  _openButton->GetObject().SetActive(any);
  if (!any) Hide();
}

void ChristmasGift::ChristmasGift_Use(int id) {
  // Stock gives 0 for an id out of range, so this test also guards the array access below.
  if (Stock(id) < 1) return;
  const Ref<Object> body = _player->transform_PlayerController;
  if (!body) return;
  const Vec3 ahead = body->Position() + body->Forward() * kAhead;
  const Vec3 probe = ahead + body->Up() * kProbeHeight;
  // The ray starts 3 m above the point ahead, so rising ground is still met from above. With no
  // hit, the item goes to the point ahead at the body's own height.
  const std::optional<RaycastHit> hit = Physics::Raycast(probe, kDown, kProbeLength, layerTestSpawnGift);
  const Vec3 place = _player->ToWorld(hit ? hit->point : ahead);
  // The yaw is sent negated and brought into the range from 0 to 360: a body at 90 gives -90,
  // which becomes 270.
  float yaw = -body->Euler().y;
  yaw = std::fmod(yaw, 360.0f);
  if (yaw < 0) yaw += 360;
  _player->network->Send(
      ServerAction::UseChristmasGift,
      PacketWriteRequest().addInt(id).addFloat(place.x).addFloat(place.y).addFloat(place.z).addFloat(yaw));
  // The server keeps the stock; this copy only follows it until the next login.
  --_stocks[id];
  Redraw();
  Hide();  // so that the player sees it stand
}

}  // namespace Velmora::Gifts
