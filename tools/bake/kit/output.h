#pragma once

// A step's results. Folders are made as needed, and a file that would not change is left alone.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace Velmora {
struct ImageData;
struct ModelData;
}  // namespace Velmora

namespace Velmora::Bake {

class Sound;

void WriteFile(const std::filesystem::path& path, std::span<const uint8_t> bytes);
void WriteFile(const std::filesystem::path& path, std::string_view text);
// As binary glTF, PNG and WAV. The path includes the extension.
void WriteModel(const std::filesystem::path& path, const ModelData& model);
void WritePicture(const std::filesystem::path& path, const ImageData& image);
void WriteSound(const std::filesystem::path& path, const Sound& sound);

}  // namespace Velmora::Bake
