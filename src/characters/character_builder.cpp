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

void AddCargo(Object& root, Object& chest) {
  constexpr int kBags = 4;
  constexpr Vec3 kInArms(0, -0.19f, 0.3f);               // from the chest bone
  constexpr float kBagHeight = 0.088f, kUntidiness = 5;  // metres, degrees
  auto& cement = chest.CreateChild("Cement", kInArms).Add<HandCargo>();
  for (int i = 0; i < kBags; ++i) {
    Object& bag = Model::BuiltIn(Names::kCementModel)->Instantiate({&cement.GetObject(), {}, {}, false});
    bag.SetLocalPose(kUp * (kBagHeight * static_cast<float>(i)), AngleAxis(i % 2 ? kUntidiness : -kUntidiness, kUp));
    cement.stack.emplace_back(bag);
  }
  root.Add<HandCargoChanger>().objects.emplace_back(HandCargoType::Cement, cement);
}

// The clips of the seat poses already sit on the origin, so no model needs a drive-pose offset.
void AddSkin(Object& root, const Animator& animator) {
  auto& skin = root.Add<CharacterSkin>();
  for (const auto& [goal, hand] :
       {std::pair(IKGoal::LeftHand, HumanBone::LeftHand), {IKGoal::RightHand, HumanBone::RightHand}}) {
    Object& direction = animator.GetBone(hand)->CreateChild("Direction");
    direction.SetLocalRotation(LookRotation(kDown, kForward));
    skin.boneDirections.emplace_back(goal, direction);
  }
}

void AddControl(Object& root) {
  constexpr float kMass = 60, kRadius = 0.28f, kHeight = 1.78f;
  static const auto kSlippery = std::make_shared<PhysicsMaterial>(PhysicsMaterial{"Character", 0, 0});
  auto& body = root.Add<RigidBody>(kMass);
  body.useGravity = false;
  body.freezeRotation = true;
  body.interpolate = true;
  root.Add<CapsuleCollider>(kRadius, kHeight - CharacterMotor::kStepHeight,
                            kUp * (kHeight + CharacterMotor::kStepHeight) / 2.0f)
      .SetMaterial(kSlippery);
  root.Add<CharacterMotor>();
  root.Add<CharacterAnimation>();
  root.Add<CharacterInput>();
}

}  // namespace

void BuildCharacter(Object& root, int skin, CharacterRole role) {
  const SkinSpec& spec = SkinCatalog().at(skin);
  const bool isLocal = role == CharacterRole::Local;

  auto& animator = root.Add<Animator>();
  animator.SetGraph(CharacterGraph(role));
  animator.SetClips(Model::BuiltIn(Names::kClipsModel)->Clips());
  animator.posing = isLocal ? Animator::Posing::Always : Animator::Posing::WhenSeen;
  Model::BuiltIn(Names::SkinModel(skin))->BuildInto(root);

  root.Add<HatChanger>(*animator.GetBone(HumanBone::Head), spec.haveBasedHat);
  AddHandItems(root, *animator.GetBone(HumanBone::RightHand));
  AddCargo(root, *animator.GetBone(HumanBone::Chest));
  AddSkin(root, animator);
  root.Add<BlobShadow>().groundMask = Layers::kWalkableMask;
  if (isLocal) AddControl(root);
  root.SetLayerOfTree(isLocal ? Layers::kPlayer : Layers::kRemotePlayer);
}

}  // namespace Velmora
