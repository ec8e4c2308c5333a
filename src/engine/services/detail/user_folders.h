#pragma once

#include <filesystem>
#include <string>

namespace Velmora {

// The user's standard folder for this application's data.
std::filesystem::path UserDataFolder();

std::filesystem::path UserPicturesFolder();

// The id kept in a data folder, which is made when there is none yet.
std::string LoadDeviceId(const std::filesystem::path& dataFolder);

}  // namespace Velmora
