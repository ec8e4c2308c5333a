/*
 * Gives the character tests a baked character, together with the physics, animation and audio
 * systems that it needs.
 */
#pragma once

#include "characters/character_builder.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_system.h"
#include "engine/models/content_kinds.h"
#include "engine/physics/physics_system.h"
#include "support/services_test.h"

namespace Velmora {

// The systems that a baked character needs.
class CharacterTest : public ServicesTest {
 public:
  CharacterTest() { RegisterContentKinds(); }

  static Object& Spawn(int skin, CharacterRole role) {
    Object& root = Object::Create("Character");
    // The root stays inactive until its skin, role and posing mode are set, so activation finds a
    // complete character.
    root.SetActive(false);
    BuildCharacter(root, skin, role);
    root.Require<Animator>().posing = Animator::Posing::Always;
    root.SetActive(true);
    return root;
  }

  PhysicsSystem physics;
  AnimationSystem animation;
  AudioSystem audio{AudioOutput::None};
};

}  // namespace Velmora
