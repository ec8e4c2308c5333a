// The stand-in's advertisement: each drawing of content/pictures/ads/ made once, here, into the content folder's
// advertisements/ as a PNG of the same name, which the stand-in serves as it is. Drawn when the first client asked,
// they held every start-up back.

#include "bake/kit/folders.h"
#include "bake/kit/output.h"
#include "engine/assets/image_codec.h"
#include "engine/services/files.h"

namespace Velmora::Bake {
namespace {

constexpr int kSlideWidth = 1280, kSlideHeight = 720;  // pixels, the screen that shows them

}  // namespace

void BakeAdSlides(const Folders& folders) {
  namespace fs = std::filesystem;
  for (const fs::directory_entry& file : fs::directory_iterator(folders.source / "pictures/ads")) {
    if (file.path().extension() != ".svg") continue;
    const std::optional<std::string> svg = ReadFile(file.path());
    if (!svg) throw std::runtime_error(file.path().string() + " cannot be read");
    const fs::path slide = fs::path(file.path().filename()).replace_extension(".png");
    WriteFile(folders.content / "advertisements" / slide, EncodePng(RasteriseSvg(*svg, kSlideWidth, kSlideHeight)));
  }
}

}  // namespace Velmora::Bake
