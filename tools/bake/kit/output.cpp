/*
 * Saves baked results, comparing the new content with what is on disk before writing. Models,
 * pictures and sounds are first encoded whole in memory, and their bytes are then viewed as text
 * so that one function does the comparing and writing.
 */
#include "bake/kit/output.h"

#include <fstream>
#include <stdexcept>

#include "bake/kit/gltf_writer.h"
#include "bake/kit/sound.h"
#include "engine/assets/image_codec.h"

namespace Velmora::Bake {
namespace {

bool Holds(const std::filesystem::path& path, std::string_view content) {
  std::error_code missing;
  // For a missing file the size comes back as the largest possible value, which matches no
  // content, so it counts as different.
  if (std::filesystem::file_size(path, missing) != content.size()) return false;
  std::string present(content.size(), '\0');
  std::ifstream file(path, std::ios::binary);
  return file.read(present.data(), static_cast<std::streamsize>(present.size())) && present == content;
}

}  // namespace

void WriteFile(const std::filesystem::path& path, std::string_view text) {
  if (Holds(path, text)) return;
  // A bare file name has no parent, and an empty path cannot be created.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closing flushes the last bytes, so a late write error still shows in the check below.
  file.close();
  if (!file) throw std::runtime_error("Cannot write " + path.string());
}

void WriteFile(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  WriteFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void WriteModel(const std::filesystem::path& path, const ModelData& model) { WriteFile(path, WriteGlb(model)); }

void WritePicture(const std::filesystem::path& path, const ImageData& image) { WriteFile(path, EncodePng(image)); }

void WriteSound(const std::filesystem::path& path, const Sound& sound) { WriteFile(path, sound.ToWav()); }

}  // namespace Velmora::Bake
