#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/image_codec.h"
#include "engine/render/render.h"

namespace Velmora {

// The folder that the variable VELMORA_SHOTS names; empty when no screenshots are wanted.
inline std::string ShotFolder() {
  const char* folder = std::getenv("VELMORA_SHOTS");
  return folder ? folder : "";
}

// Saves the screen there as <name>.png.
inline void SaveShot(const std::string& name) {
  const std::string folder = ShotFolder();
  if (folder.empty()) return;
  std::filesystem::create_directories(folder);
  const std::vector<uint8_t> png = EncodePng(Render::Capture());
  std::ofstream(std::filesystem::path(folder) / (name + ".png"), std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

}  // namespace Velmora
