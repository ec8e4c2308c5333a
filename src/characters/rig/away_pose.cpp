/*
 * Switches a character between its away pose and its normal one, touching the animator and the
 * hand only when the state really changes.
 */
#include "characters/rig/away_pose.h"

#include "characters/character_animation_parameters.h"
#include "characters/rig/hand_cargo_changer.h"
#include "characters/rig/hand_item_changer.h"
#include "engine/animation/animator.h"

namespace Velmora {

void ChangeAwayPose(bool& isAway, bool wanted, Animator& animator, HandItemChanger& hand,
                    const HandCargoChanger& cargo) {
  constexpr float kPutAwaySeconds = 0.5f;
  const bool away = wanted && !cargo.IsCarrying();
  if (std::exchange(isAway, away) == away) return;
  animator.SetBool(CharacterAnimationParameters::IsAFK, away);
  if (away) {
    hand.ChangeItem(HandItem::Phone);
  } else {
    // The phone stays in the hand for half a second after the animator's flag is cleared.
    hand.ChangeItemWithDelay(HandItem::None, kPutAwaySeconds);
  }
}

}  // namespace Velmora
