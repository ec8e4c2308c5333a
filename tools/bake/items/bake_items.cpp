// The placeable items: their models, icons and sounds.

#include "bake/items/item_models.h"
#include "bake/items/item_sounds.h"
#include "bake/kit/folders.h"
#include "bake/kit/icon_renderer.h"
#include "bake/kit/output.h"

namespace Velmora::Bake {
namespace {

constexpr int kIconSide = 160;  // pixels

// The snowman shows its first variant.
ImageData ItemIcon(ModelData model) {
  // The model comes in by value, so hiding nodes here leaves the caller's copy, the one given to
  // WriteModel, untouched. Node 0 stays shown, and a model of one node passes through unchanged.
  // The snowman's variants stand on the same spot and would be drawn through each other.
  for (size_t node = 1; node < model.nodes.size(); ++node) model.nodes[node].active = false;
  return RenderIcon(model, {.width = kIconSide, .height = kIconSide, .yaw = 28, .pitch = 16});
}

}  // namespace

void BakeItems(const Folders& folders) {
  const std::filesystem::path& out = folders.assets;
  for (const ItemType type : kItemTypes) {
    const ModelData model = BuildItem(type);
    WriteModel(out / ItemAssets::Model(type), model);
    // RenderIcon throws when nothing is shown, so a type for which BuildItem returns an empty
    // model ends the loop here with an exception.
    WritePicture(out / ItemAssets::Icon(type), ItemIcon(model));
  }
  auto sound = [&](const std::string& name, const Sound& clip) { WriteSound(out / "sounds" / (name + ".wav"), clip); };
  sound(ItemAssets::kFuseClip, FuseSound());
  for (int variant = 0; variant < ItemAssets::kRocketClips; ++variant) {
    sound(ItemAssets::RocketFlyClip(variant), RocketFlySound(variant));
    sound(ItemAssets::RocketBangClip(variant), RocketBangSound(variant));
  }
  sound(ItemAssets::kSnowBurstClip, SnowBurstSound());
  sound(ItemAssets::kPumpkinBurstClip, PumpkinBurstSound());
  sound(ItemAssets::kJukeboxClip, JukeboxTune(ItemAssets::kJukeboxTuneLength));
}

}  // namespace Velmora::Bake
