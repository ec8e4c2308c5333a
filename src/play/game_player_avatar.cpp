// The character in use, and the switch to another skin's.

#include "characters/movement/character_input.h"
#include "characters/rig/hand_cargo_changer.h"
#include "characters/rig/hand_item_changer.h"
#include "characters/rig/hat_changer.h"
#include "play/game_player.h"

namespace Velmora {

// An index outside playerAvatars makes at() throw before anything has changed.
void GamePlayer::ChangeAvatar(int skin) {
  Object& next = *playerAvatars.at(skin);
  for (const Ref<Object>& avatar : playerAvatars) {
    // The chosen avatar is skipped, so picking the skin already in use neither moves it nor
    // switches it off.
    if (!avatar->IsActive() || avatar.Get() == &next) continue;
    next.SetPose(avatar->Position(), avatar->Rotation());
    avatar->SetActive(false);
  }

  // Hats and cargo are read and cleared before UseAvatar, which points characterInput at the new
  // character; afterwards the old one could no longer be reached through it. With no character
  // yet, these defaults are what the new one gets.
  HatType hat = HatType::None, workHat = HatType::None;
  HandCargoType cargo = HandCargoType::None;
  int count = 0;
  if (characterInput) {
    hat = characterInput->HatChanger()->CurrentHatType();
    workHat = characterInput->HatChanger()->CurrentWorkHatType();
    cargo = characterInput->HandCargoChanger()->Cargo();
    count = characterInput->HandCargoChanger()->Count();
    characterInput->HatChanger()->ChangeHat(HatType::None);
    characterInput->HatChanger()->ChangeWorkHat(HatType::None);
    characterInput->HandCargoChanger()->ChangeCargo(HandCargoType::None);
    characterInput->HandCargoChanger()->SetCount(0);
  }

  // From here characterInput belongs to the new avatar, which starts with empty hands but takes
  // over the hats, cargo and count.
  UseAvatar(skin);
  characterInput->HandItemChanger()->ChangeItem(HandItem::None);
  characterInput->HatChanger()->ChangeHat(hat);
  characterInput->HatChanger()->ChangeWorkHat(workHat);
  characterInput->HandCargoChanger()->ChangeCargo(cargo);
  characterInput->HandCargoChanger()->SetCount(count);
}

}  // namespace Velmora
