#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/image_codec.h"
#include "engine/render/render.h"

namespace Velmora {

// Saves the screen as <name>.png if the variable VELMORA_SHOTS names a folder.
inline void SaveShot(const std::string& name) {
  const char* folder = std::getenv("VELMORA_SHOTS");
  if (!folder) return;
  std::filesystem::create_directories(folder);
  const std::vector<uint8_t> png = EncodePng(Render::Capture());
  std::ofstream(std::filesystem::path(folder) / (name + ".png"), std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

}  // namespace Velmora
