/*
 * Builds the on-foot rig as one inactive "ThirdPerson" object and hands its parts to the player.
 * The camera is made right after the rig, because each character's input is given
 * player.characterCamera as it is built, together with the rig's one TouchMovement. The characters
 * hang under the same root and start inactive too, so showing one takes both the rig and that
 * character being switched on.
 */
#include "characters/catalogue/skin_catalog.h"
#include "characters/character_builder.h"
#include "characters/movement/character_input.h"
#include "characters/movement/footsteps.h"
#include "characters/movement/touch_movement.h"
#include "characters/on_foot/character_camera.h"
#include "characters/on_foot/on_foot_controls.h"
#include "engine/render/camera.h"
#include "engine/services/device.h"
#include "player/layers.h"
#include "player/player.h"
#include "settings/graphics/camera_settings.h"

namespace Velmora {
namespace {

constexpr float kFieldOfView = 64;  // degrees: the whole character fits at the usual distance

void BuildCamera(Player& player) {
  Object& object = player.ThirdPerson_GO->CreateChild("ThirdPersonCamera");
  auto& camera = object.Add<Camera>();
  camera.fieldOfView = kFieldOfView;
  // The complement clears just the preview layer's bits, so objects on that layer stay out of this
  // view.
  camera.cullingMask = ~MaskOf(Layers::kPreview);
  object.Add<CameraSettings>(camera);
  player.ThirdPerson_Camera = camera;
  player.characterCamera = object.Add<CharacterCamera>();
  player.OnDifferencePosition.Subscribe(player.characterCamera.Get(), &CharacterCamera::ShiftOrigin);
}

}  // namespace

// The player on foot: a character for each skin, the orbit camera and the controls.
void BuildOnFootRig(Player& player) {
  Footsteps::Create();
  Object& rig = Object::Create("ThirdPerson");
  rig.SetActive(false);
  player.ThirdPerson_GO = rig;
  BuildCamera(player);

  auto& touch = rig.Add<TouchMovement>();
  player.ChangeInputType(!Device::IsMobile());
  OnFootControls::Build(player, touch);
  for (int skin = 0; skin < std::ssize(SkinCatalog()); ++skin) {
    Object& character = rig.CreateChild("Character");
    character.SetActive(false);
    BuildCharacter(character, skin, CharacterRole::Local);
    auto& input = character.Require<CharacterInput>();
    input.camera = player.characterCamera;
    input.touch = touch;
    // Appended in loop order: if the list starts empty, index 2 holds the character built for skin
    // 2.
    player.playerAvatars.emplace_back(character);
  }
}

}  // namespace Velmora
