/*
 * Assembles a character on a given object: first the animator and the skin's model, then the
 * things that hang from its bones, and for the local player the physics body and control. The
 * helpers attach hand items, cargo piles and hand directions below bones and register them with a
 * component on the root. They therefore depend on the model being built before they run.
 */
#include "characters/character_builder.h"

#include "characters/catalogue/character_assets.h"
#include "characters/catalogue/skin_catalog.h"
#include "characters/movement/character_animation.h"
#include "characters/movement/character_input.h"
#include "characters/movement/character_motor.h"
#include "characters/rig/character_skin.h"
#include "characters/rig/hand_cargo_changer.h"
#include "characters/rig/hand_item_changer.h"
#include "characters/rig/hat_changer.h"
#include "engine/animation/animator.h"
#include "engine/models/model.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/blob_shadow.h"
#include "player/layers.h"

namespace Velmora {
namespace {

namespace Names = CharacterAssets;

void AddHandItems(Object& root, Object& hand) {
  auto& changer = root.Add<HandItemChanger>();
  for (const HandItem item : kHandItems) {
    changer.items.emplace_back(item, Model::BuiltIn(Names::HandItemModel(item))->Instantiate({&hand, {}, {}, false}));
  }
}

// A pile in the arms for each kind of cargo: how many pieces it shows at most, and how high each lies on the last.
void AddCargo(Object& root, Object& chest) {
  struct Pile {
    HandCargoType type;
    int pieces;
    float pieceHeight;  // metres
  };
  constexpr Pile kPiles[] = {{HandCargoType::Cement, 4, 0.088f},
                             {HandCargoType::Logs, 3, 0.13f},
                             {HandCargoType::Stones, 3, 0.12f},
                             {HandCargoType::Saplings, 3, 0}};
  constexpr Vec3 kInArms(0, -0.19f, 0.3f);  // from the chest bone
  constexpr float kUntidiness = 5;          // degrees
  constexpr float kSaplingsApart = 0.13f;   // side by side, metres
  auto& changer = root.Add<HandCargoChanger>();
  for (const Pile& pile : kPiles) {
    auto& cargo = chest.CreateChild("Cargo" + std::to_string(static_cast<int>(pile.type)), kInArms).Add<HandCargo>();
    for (int i = 0; i < pile.pieces; ++i) {
      Object& piece =
          Model::BuiltIn(Names::HandCargoModel(pile.type))->Instantiate({&cargo.GetObject(), {}, {}, false});
      // Pieces without a height lie side by side, centred on the middle one: three saplings stand
      // at -0.13, 0 and 0.13 m. The others stack, so four bags of cement lie at 0, 0.088, 0.176
      // and 0.264 m, turned by 5 degrees to alternate sides.
      const float side = pile.pieceHeight > 0 ? 0 : (static_cast<float>(i) - 1) * kSaplingsApart;
      piece.SetLocalPose({side, pile.pieceHeight * static_cast<float>(i), 0},
                         AngleAxis(i % 2 ? kUntidiness : -kUntidiness, kUp));
      cargo.stack.emplace_back(piece);
    }
    changer.objects.emplace_back(pile.type, cargo);
  }
}

// The clips of the seat poses already sit on the origin, so no model needs a drive-pose offset.
void AddSkin(Object& root, const Animator& animator) {
  auto& skin = root.Add<CharacterSkin>();
  for (const auto& [goal, hand] :
       {std::pair(IKGoal::LeftHand, HumanBone::LeftHand), {IKGoal::RightHand, HumanBone::RightHand}}) {
    Object& direction = animator.GetBone(hand)->CreateChild("Direction");
    // Within the hand bone's own axes, this child looks along the bone's down.
    direction.SetLocalRotation(LookRotation(kDown, kForward));
    skin.boneDirections.emplace_back(goal, direction);
  }
}

void AddControl(Object& root) {
  constexpr float kMass = 60, kRadius = 0.28f, kHeight = 1.78f;
  // One material, made on the first call and shared by every capsule built here.
  static const auto kSlippery = std::make_shared<PhysicsMaterial>(PhysicsMaterial{"Character", 0, 0});
  auto& body = root.Add<RigidBody>(kMass);
  body.useGravity = false;
  body.freezeRotation = true;
  body.interpolate = true;
  // The capsule spans from kStepHeight above the origin up to kHeight: its centre minus half its
  // height gives exactly kStepHeight. Changing the height or the centre alone would move both
  // ends.
  root.Add<CapsuleCollider>(kRadius, kHeight - CharacterMotor::kStepHeight,
                            kUp * (kHeight + CharacterMotor::kStepHeight) / 2.0f)
      .SetMaterial(kSlippery);
  root.Add<CharacterMotor>();
  // It requires the motor on the same object when it wakes.
  root.Add<CharacterAnimation>();
  root.Add<CharacterInput>();
}

}  // namespace

void BuildCharacter(Object& root, int skin, CharacterRole role) {
  // Looked up before anything is added, so an unknown skin throws and leaves the object untouched.
  // A negative id becomes a huge index and throws too.
  const SkinSpec& spec = SkinCatalog().at(skin);
  const bool isLocal = role == CharacterRole::Local;

  auto& animator = root.Add<Animator>();
  animator.SetGraph(CharacterGraph(role));
  animator.SetClips(Model::BuiltIn(Names::kClipsModel)->Clips());
  animator.posing = isLocal ? Animator::Posing::Always : Animator::Posing::WhenSeen;
  // The bones come from this model, and the lines below dereference them.
  Model::BuiltIn(Names::SkinModel(skin))->BuildInto(root);

  root.Add<HatChanger>(*animator.GetBone(HumanBone::Head), spec.haveBasedHat);
  AddHandItems(root, *animator.GetBone(HumanBone::RightHand));
  AddCargo(root, *animator.GetBone(HumanBone::Chest));
  AddSkin(root, animator);
  root.Add<BlobShadow>().groundMask = Layers::kWalkableMask;
  if (isLocal) AddControl(root);
  // Comes last so that the hand items and cargo added above get the layer as well.
  root.SetLayerOfTree(isLocal ? Layers::kPlayer : Layers::kRemotePlayer);
}

}  // namespace Velmora
