#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora {

// The bytes of a file; empty when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Replaces a file by write, sync and rename, so that a kill or a full disk leaves the old bytes or the new ones and
// nothing else. Only the user can read the new file. Throws std::system_error.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// Removes the drafts of ReplaceFile that a killed program left beside the file. A draft of a program that is still
// running, which may share the folder, is left to it.
void RemoveStaleDrafts(const std::filesystem::path& path);

// The folder of the running program.
std::filesystem::path ExecutableFolder();

// Whether a slash-separated relative path stays inside the folder that it starts from.
bool StaysInside(std::string_view relativePath);

}  // namespace Velmora
