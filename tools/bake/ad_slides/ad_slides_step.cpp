// The stand-in's advertisement: its four slides drawn once, here, so that the stand-in serves them as they are instead
// of drawing them when the first client asks, which held every start-up back by the drawing.

#include <fmt/format.h>

#include "bake/kit/folders.h"
#include "bake/kit/output.h"
#include "engine/assets/image_codec.h"
#include "engine/services/files.h"
#include "server/ad_slides.h"

namespace Velmora::Bake {

void BakeAdSlides(const Folders& folders) {
  for (int slide = 1; slide <= Server::kAdSlides; ++slide) {
    const std::filesystem::path source = folders.source / fmt::format("pictures/ads/slide_{}.svg", slide);
    const std::optional<std::string> svg = ReadFile(source);
    if (!svg) throw std::runtime_error(source.string() + " cannot be read");
    const ImageData picture = RasteriseSvg(*svg, Server::kAdSlideWidth, Server::kAdSlideHeight);
    WriteFile(folders.content / Server::AdSlideFile(slide), EncodePng(picture));
  }
}

}  // namespace Velmora::Bake
