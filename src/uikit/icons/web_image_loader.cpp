/*
 * Downloads a picture in a routine that starts with the component, then puts it in the image or
 * logs the error.
 */
#include "uikit/icons/web_image_loader.h"

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/services/content.h"
#include "engine/ui/image.h"

namespace Velmora {

Routine WebImageLoader::Load() {
  const AssetHandle<Texture> picture = Content::Download<Texture>(_url);
  co_await picture;
  if (picture.Succeeded()) {
    _image->SetSprite(picture.Value());
  } else {
    Log::Info("{}", picture.Error());
  }
}

}  // namespace Velmora
