/*
 * Finds the user's folders from the environment and keeps the device id in a small file. Loading
 * accepts only an id of the exact form; otherwise it makes one and tries to save it at once. A
 * failed save still leaves an id to use for this run, and isKept tells the caller to try again
 * later.
 */
#include "engine/services/detail/user_folders.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/services/files.h"

namespace Velmora {
namespace {

// Only an absolute path counts: an unset, empty or relative value gives the fallback.
std::filesystem::path FolderFromEnvironment(const char* variable, std::filesystem::path fallback) {
  const char* value = std::getenv(variable);
  return value && value[0] == '/' ? value : std::move(fallback);
}

std::filesystem::path Home() { return FolderFromEnvironment("HOME", "."); }

constexpr std::string_view kDeviceIdFile = "device-id";
constexpr std::string_view kSpace = " \t\r\n";
// The id and a line's end, with room for spaces that an editor may have added.
constexpr uintmax_t kLongestDeviceIdFile = 64;

std::string_view Trimmed(std::string_view text) {
  const size_t start = text.find_first_not_of(kSpace);
  if (start == std::string_view::npos) return {};
  // With one space before "ab" and one after, the start is 1 and the last kept index 2, so 2 + 1 -
  // 1 = 2 characters remain.
  return text.substr(start, text.find_last_not_of(kSpace) + 1 - start);
}

// As Random::UniqueId makes them: 32 lowercase hexadecimal digits.
bool IsDeviceId(std::string_view text) {
  constexpr size_t kLength = 32;
  const auto isDigit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
  return text.size() == kLength && std::ranges::all_of(text, isDigit);
}

}  // namespace

std::filesystem::path UserDataFolder() {
  return FolderFromEnvironment("XDG_DATA_HOME", Home() / ".local/share") / "velmora";
}

std::filesystem::path UserPicturesFolder() {
  constexpr std::string_view kSetting = "XDG_PICTURES_DIR=\"";
  constexpr std::string_view kHome = "$HOME/";
  const auto settings = FolderFromEnvironment("XDG_CONFIG_HOME", Home() / ".config") / "user-dirs.dirs";
  std::istringstream lines(ReadFile(settings).value_or(""));
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with(kSetting)) continue;
    // In XDG_PICTURES_DIR="$HOME/Pics" the value starts at 18 and the last quote is at 28, so 10
    // characters are taken. A value that is neither under $HOME/ nor absolute is passed over, and
    // the search goes on with the next line.
    const std::string folder = line.substr(kSetting.size(), line.rfind('"') - kSetting.size());
    if (folder.starts_with(kHome)) return Home() / folder.substr(kHome.size());
    if (folder.starts_with('/')) return folder;
  }
  return Home() / "Pictures";
}

StoredDeviceId LoadDeviceId(const std::filesystem::path& dataFolder) {
  const std::filesystem::path file = dataFolder / kDeviceIdFile;
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  // The size is checked before reading, so a huge file is not loaded into memory.
  if (!error && size <= kLongestDeviceIdFile) {
    const std::string bytes = ReadFile(file).value_or("");
    const std::string_view id = Trimmed(bytes);
    if (IsDeviceId(id)) return {.id = std::string(id), .isKept = true};
  }
  // No file at all is an ordinary first start and passes without a warning.
  if (std::filesystem::exists(file, error)) {
    Log::Warning("The device id file held no id that this game makes, so a new one replaces it");
  }

  StoredDeviceId made{.id = Random::UniqueId()};
  made.isKept = SaveDeviceId(dataFolder, made.id, true);
  return made;
}

bool SaveDeviceId(const std::filesystem::path& dataFolder, std::string_view id, bool reportsFailure) {
  try {
    ReplaceFile(dataFolder / kDeviceIdFile, std::string(id) + "\n");
    return true;
  } catch (const std::system_error& error) {
    if (reportsFailure) Log::Error("The device id could not be saved: {}", error.what());
    return false;
  }
}

}  // namespace Velmora
