#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora {

// Fills an image from a web address, in one attempt. When that fails, the image stays as it is.
class WebImageLoader : public Component {
 public:
  WebImageLoader(std::string url, Ref<ui::Image> image) : _url(std::move(url)), _image(image) {}

 private:
  void OnStart() override { StartRoutine(Load()); }
  Routine Load();

  std::string _url;
  Ref<ui::Image> _image;
};

}  // namespace Velmora
