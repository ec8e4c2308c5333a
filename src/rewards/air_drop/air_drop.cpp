/*
 * Shows an air drop on the client from three server messages and builds the objects it needs. An
 * announcement switches the map circle, a position message places the crate and starts its hold
 * time, and the last message pays the opener and clears crate and circle alike. OnFrame hides the
 * crate once the hold time runs out, so the server has to keep repeating the position. The message
 * methods use the references that BuildAirDrop sets, so the component is registered with the
 * player after they are filled.
 */
#include "rewards/air_drop/air_drop.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/models/model.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_effect.h"
#include "engine/services/terms.h"
#include "engine/ui/kit.h"
#include "jobs/legacy_interaction_area.h"
#include "navigation/map/map.h"
#include "navigation/map/map_position_convector.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/wire/air_drop_area.h"
#include "protocol/wire/feature_codes.h"
#include "protocol/wire/packet_read_request.h"
#include "social/chat/chat.h"
#include "social/chat/chat_message.h"
#include "uikit/action_button.h"
#include "world/zone_marker.h"

namespace Velmora {
namespace {

constexpr Color kAreaFill = Color::Hex(0xE8412E).WithAlpha(0.22f);
constexpr Color kAreaEdge = Color::Hex(0xE8412E).WithAlpha(0.85f);
constexpr Color kCrateZone = Color::Hex(0xFFB020);

}  // namespace

void AirDrop::GetAirDropInfo(PacketReadRequest& packet) {
  const bool active = packet.getBool();
  // The centre is read before anything shows, so that a short body leaves the map as it was.
  Vec2 centre{0};
  if (active) {
    const float x = packet.getFloat();
    const float z = packet.getFloat();
    centre = MapPositionConvector::WorldToMapPosition({x, 0, z});
    // A centre that is no number has no place on the map: the announcement is dropped.
    if (!std::isfinite(centre.x) || !std::isfinite(centre.y)) return;
  }
  // An inactive announcement goes through here too and hides the circle, with no chat line.
  airDropCircle_go->SetActive(active);
  if (!active) return;
  if (const Ref<Chat> chat = Chat::Instance()) {
    chat->AddChatMessage(-1, Translate("Game/Information"), Translate("Game/Airdrop propped"),
                         ChatSenders::kInformation, ChatSenders::kInformation, "", static_cast<int>(ChatType::Info));
  }
  airDropCircle->SetPosition(centre);
}

void AirDrop::GetAirDropPos(PacketReadRequest& packet) {
  const Vec3 position = packet.getVec3();
  const Vec3 euler = packet.getVec3();
  // A position that is not finite leaves the crate where it was and does not renew its hold time.
  if (!IsFinite(position) || !IsFinite(euler)) return;
  // The message gives world coordinates, while the scene is drawn around a floating origin, hence
  // the conversion.
  airDrop->SetPosition(_player->ToLocal(position));
  airDrop->SetEuler(euler);
  airDrop->SetActive(true);
  // Each position moves the deadline: one received at 100 s keeps the crate until the first frame
  // after 103 s.
  airdrop_time = Time::Now() + kCrateHold;
}

void AirDrop::GetAirDropOpenDel(PacketReadRequest& packet) {
  // The balances are in the body only when the flag is true. For everyone else the crate and
  // circle just go.
  if (packet.getBool()) {
    const int money = packet.getInt();
    const int diamonds = packet.getInt();
    int resources[kResourceTypeCount];
    for (int& resource : resources) resource = packet.getInt();
    // Read and thrown away, since the experience figures come after it and would otherwise be
    // taken from the wrong place.
    packet.getInt();  // nothing of the client's
    const int exp = packet.getInt();
    const int expAdded = packet.getInt();
    const int clanExpAdded = packet.getInt();
    _player->UpdateMoney(money);
    _player->UpdateDiamonds(diamonds);
    _player->UpdateResources(resources[0], resources[1], resources[2], resources[3], resources[4], resources[5]);
    _player->playerUI->getAddExp(_player->level, exp, expAdded, clanExpAdded);
    _player->playerUI->_actionButton->Hide();
  }
  // Ends the hold time as well, so OnFrame has nothing left to do for this crate.
  airdrop_time = -1;
  airDrop->SetActive(false);
  airDropCircle_go->SetActive(false);
}

// Without a fresh position the crate goes by itself.
void AirDrop::OnFrame() {
  if (airdrop_time > 0 && Time::Now() > airdrop_time) {
    airDrop->SetActive(false);
    airdrop_time = -1;
  }
}

AirDrop& BuildAirDrop(Player& player) {
  Object& crate = Object::Create("AirDropCrate");
  Model::BuiltIn("models/air_drop/crate.glb")->Instantiate({&crate});
  crate.CreateChild("Body").Add<BoxCollider>(Vec3(1.6f, 1.1f, 1.2f), kUp * 0.55f);
  // Red smoke from the flare, seen from afar.
  crate.CreateChild("Smoke", Vec3(0.45f, 1.5f, 0.3f))
      .Add<ParticleEffect>(ParticleSettings{.rate = 6,
                                            .maxParticles = 40,
                                            .playOnEnable = true,
                                            .box = Vec3(0.2f),
                                            .direction = kUp,
                                            .spread = 8,
                                            .speed = {1.6f, 2.4f},
                                            .lifetime = {3.5f, 5.0f},
                                            .acceleration = {0.2f, 0, 0},
                                            .size = {0.3f, 0.5f},
                                            .growth = 1.2f,
                                            .startColor = Color::Hex(0xE8412E).WithAlpha(0.55f),
                                            .endColor = Color::Hex(0xF2A08A).WithAlpha(0)});
  Object& zone = crate.CreateChild("Area");
  MakeZone(zone, AirDrop::kCrateReach, kCrateZone);
  zone.Add<LegacyInteractionArea>().isAirdrop = true;
  // When the floating origin moves, the crate has to be shifted with the rest of the world.
  player._updateWorldPositionDifferenceTargets.emplace_back(crate);
  crate.SetActive(false);

  // The component sits on an object of its own, apart from the crate that it switches on and off.
  auto& drop = Object::Create("AirDrop").Add<AirDrop>(player);
  drop.airDrop = crate;
  // Under every icon and name of the map.
  Map& map = *player.playerUI->map;
  // The radius in metres serves as the diameter in map units: a radius of 300 m is 150 units, so
  // the circle is 300 units across.
  const float diameter = kAirDropAreaRadius;  // map units are two metres
  const auto circle = ui::Shape(map._content, "AirDropCircle", kAreaFill)
                          .At(ui::Anchor::kCenter)
                          .Size(diameter)
                          .Round()
                          .Border(kAreaEdge, 3)
                          .IgnorePointer()
                          .Hidden();
  // The first sibling is drawn first, which puts the circle beneath the rest of the map's content.
  circle->GetObject().SetSiblingIndex(0);
  drop.airDropCircle = circle;
  drop.airDropCircle_go = circle->GetObject();
  player.Register(drop);
  return drop;
}

}  // namespace Velmora
