/*
 * Ties each asset type to its decoder. Register wraps a decoder so that the whole asset is made
 * when the file is handed over, and the finisher merely returns it.
 */
#include "engine/models/content_kinds.h"

#include "engine/assets/gltf_reader.h"
#include "engine/assets/image_codec.h"
#include "engine/models/model.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace Velmora {
namespace {

// All of these are made whole on the worker.
template <class T, class Decode>
void Register(Decode decode) {
  Content::RegisterKind<T>([decode](TextAsset file) -> AssetFinisher<T> {
    return [asset = std::shared_ptr<T>(decode(file))] { return asset; };
  });
}

std::shared_ptr<Model> DecodeModel(const TextAsset& file) {
  return std::make_shared<Model>(std::filesystem::path(file.name).stem(), ReadGlb(file.Bytes()));
}

// Decodes the whole model, then keeps just its first material; the local model goes when this
// returns.
std::shared_ptr<Material> DecodeMaterial(const TextAsset& file) {
  const std::shared_ptr<Model> model = DecodeModel(file);
  if (model->Materials().empty()) throw AssetError("The file holds no material");
  return model->Materials().front();
}

}  // namespace

void RegisterContentKinds() {
  Register<Model>(DecodeModel);
  // Model derives from Blueprint, so the same decoder serves both.
  Register<Blueprint>(DecodeModel);
  Register<Material>(DecodeMaterial);
  Register<Texture>([](const TextAsset& file) { return Texture::Create(DecodeImage(file.Bytes())); });
}

}  // namespace Velmora
