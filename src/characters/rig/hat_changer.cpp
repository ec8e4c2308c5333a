/*
 * Decides which hat a head shows: none if the model has its own, otherwise the work hat, otherwise
 * the chosen one. Hats are made on first wear and afterwards only switched on and off.
 */
#include "characters/rig/hat_changer.h"

#include "characters/catalogue/character_assets.h"
#include "engine/models/model.h"
#include "player/player.h"
#include "protocol/network.h"

namespace Velmora {

HatChanger::HatChanger(Object& head, bool haveBasedHat) : _head(head), _haveBasedHat(haveBasedHat) {}

void HatChanger::Change(HatType& slot, HatType hat, bool sendMessage) {
  if (std::exchange(slot, hat) == hat) return;
  UpdateHats();
  if (!sendMessage) return;
  PacketWriteRequest packet;
  // The final flag tells the server which slot changed: true for the work hat.
  packet.addInt(static_cast<int>(AccessoryType::Hat)).addInt(static_cast<int>(hat)).addBool(&slot == &_workHat);
  Player::instance()->network->Send(ServerAction::ChangeAccessory, packet);
}

void HatChanger::UpdateHats() {
  const HatType shown = _haveBasedHat ? HatType::None : _workHat != HatType::None ? _workHat : _hat;
  if (IsHat(shown) && !_hats.contains(shown)) {
    Object& hat = Model::BuiltIn(CharacterAssets::HatModel(shown))->Instantiate({_head.Get()});
    hat.SetLayerOfTree(_head->Layer());
    _hats.emplace(shown, hat);
  }
  for (const auto& [type, hat] : _hats) hat->SetActive(type == shown);

  constexpr float kTuckedAway = 0.1f;  // well inside the skull
  // IsHat is tested first, so the lookup only meets a hat made above and never adds an empty entry
  // to the map.
  const bool covered = IsHat(shown) && _hats[shown]->Find(CharacterAssets::kCoversHairNode);
  if (Object* hair = _head->Find(CharacterAssets::kHairNode)) hair->SetLocalScale(Vec3(covered ? kTuckedAway : 1));
}

}  // namespace Velmora
