#pragma once

#include <filesystem>
#include <string>

namespace Velmora {

// The user's standard folder for this application's data.
std::filesystem::path UserDataFolder();

std::filesystem::path UserPicturesFolder();

struct StoredDeviceId {
  std::string id;
  bool isKept = false;  // whether the data folder's file holds it
};

// The id kept in a data folder. A new one is made, and saved if it can be, when there is none, or when the file holds
// something that this game never makes: a spoilt or foreign file, which may be huge or binary.
StoredDeviceId LoadDeviceId(const std::filesystem::path& dataFolder);

// Writes the id into the data folder; false when it cannot, with the reason logged if it is to be reported.
bool SaveDeviceId(const std::filesystem::path& dataFolder, std::string_view id, bool reportsFailure);

}  // namespace Velmora
