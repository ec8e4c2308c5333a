/*
 * Bakes the characters' models, icons and footstep sounds into the assets folder. Each look from
 * the skin table becomes a model, and the near body of that same model is posed and rendered for
 * its icon. The shared clips, the hats and the things carried in the hand follow. Skins and hats
 * are named by number, so the order of the table's rows and of the hat types decides which asset
 * is which.
 */
#include "bake/characters/body.h"
#include "bake/characters/character_models.h"
#include "bake/characters/hats.h"
#include "bake/characters/props.h"
#include "bake/kit/folders.h"
#include "bake/kit/icon_renderer.h"
#include "bake/kit/output.h"
#include "bake/kit/palette.h"
#include "characters/catalogue/character_assets.h"

namespace Velmora::Bake {
namespace {

namespace Names = CharacterAssets;

constexpr int kIconSide = 160;  // pixels

ModelData ModelOf(MeshData mesh) { return {.nodes = {{.name = "Mesh", .mesh = 0}}, .meshes = {std::move(mesh)}}; }

// The fixed box, 0.48 wide and from 1.27 to 1.91 high, frames every skin alike, whatever its
// figure or hat.
ImageData Portrait(const MeshData& body) {
  const Bounds headAndChest{{-0.24f, 1.27f, 0}, {0.24f, 1.91f, 0}};
  return RenderIcon(
      Posed(body, {.headTurn = {0, 8, 0}}),
      {.width = kIconSide, .height = kIconSide, .yaw = 22, .pitch = 4, .margin = 0, .subject = headAndChest});
}

// The blank head and the hat share the space of the head bone, so neither has to be moved to fit
// the other.
ImageData HatIcon(HatType hat) {
  MeshBuilder mesh;
  DrawBlankHead(mesh.Smooth().Paint(Rgb(0xB4B9C2)));
  DrawHat(mesh, hat);
  const float yaw = hat == HatType::Cap3 ? 70 : 28;  // its peak points backwards
  return RenderIcon(mesh.Take(), {.width = kIconSide, .height = kIconSide, .yaw = yaw, .pitch = 10});
}

}  // namespace

void BakeCharacters(const Folders& folders) {
  const std::filesystem::path& out = folders.assets;
  const std::vector<Look> looks = ReadLooks(folders.source / Names::kSkinTable);
  for (int skin = 0; skin < std::ssize(looks); ++skin) {
    const ModelData character = BuildCharacter(looks[skin]);
    WriteModel(out / Names::SkinModel(skin), character);
    // Mesh 0 is the near body. It still has its joint weights here, which Posed needs to turn the
    // head.
    WritePicture(out / Names::SkinIcon(skin), Portrait(character.meshes[0]));
  }
  WriteModel(out / Names::kClipsModel, BuildClips());

  for (int number = 0; number < kHatCount; ++number) {
    const auto hat = static_cast<HatType>(number);
    WriteModel(out / Names::HatModel(hat), BuildHat(hat));
    WritePicture(out / Names::HatIcon(hat), HatIcon(hat));
  }
  for (const HandItem item : kHandItems) WriteModel(out / Names::HandItemModel(item), ModelOf(BuildHandItem(item)));
  WriteModel(out / Names::kCementModel, ModelOf(BuildCementBag()));
  WriteModel(out / Names::HandCargoModel(HandCargoType::Logs), ModelOf(BuildCarriedLog()));
  WriteModel(out / Names::HandCargoModel(HandCargoType::Stones), ModelOf(BuildCarriedStone()));
  WriteModel(out / Names::HandCargoModel(HandCargoType::Saplings), ModelOf(BuildCarriedSapling()));
  for (int step = 0; step < Names::kFootstepCount; ++step) {
    WriteSound(out / "sounds" / (Names::FootstepClip(step) + ".wav"), MakeFootstep(step));
  }
}

}  // namespace Velmora::Bake
