#pragma once

namespace Velmora {

class Animator;
class HandCargoChanger;
class HandItemChanger;

// Lets a character take out its phone while its player is away from the keyboard, or put it back. One whose arms are
// full never does. `isAway` is the character's present state, and receives the new one.
void ChangeAwayPose(bool& isAway, bool wanted, Animator& animator, HandItemChanger& hand,
                    const HandCargoChanger& cargo);

}  // namespace Velmora
