#include "engine/services/detail/user_folders.h"

#include <cstdlib>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/services/files.h"

namespace Velmora {
namespace {

std::filesystem::path FolderFromEnvironment(const char* variable, std::filesystem::path fallback) {
  const char* value = std::getenv(variable);
  return value && value[0] == '/' ? value : std::move(fallback);
}

std::filesystem::path Home() { return FolderFromEnvironment("HOME", "."); }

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
    const std::string folder = line.substr(kSetting.size(), line.rfind('"') - kSetting.size());
    if (folder.starts_with(kHome)) return Home() / folder.substr(kHome.size());
    if (folder.starts_with('/')) return folder;
  }
  return Home() / "Pictures";
}

std::string LoadDeviceId(const std::filesystem::path& dataFolder) {
  const std::filesystem::path file = dataFolder / "device-id";
  std::string id;
  std::istringstream(ReadFile(file).value_or("")) >> id;
  if (!id.empty()) return id;

  id = Random::UniqueId();
  try {
    ReplaceFile(file, id + "\n");
  } catch (const std::system_error& error) {
    Log::Error("The device id could not be saved: {}", error.what());
  }
  return id;
}

}  // namespace Velmora
