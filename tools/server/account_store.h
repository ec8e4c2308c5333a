#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace Velmora::Server {

// The accounts by device id, each a JSON object of which every module owns some keys. The bots' accounts are kept
// apart, so that what players send them and the clans they are in outlast a restart without their counting as players.
class AccountStore {
 public:
  // With an empty path nothing is kept. Throws when the file is there but is not a state file, rather than replace it.
  explicit AccountStore(std::filesystem::path file);

  // Makes the account, with nothing but its "id", if there is none. The reference stays valid.
  nlohmann::json& Open(const std::string& deviceId, bool isBot);
  // Replaces the file atomically, if anything has changed.
  void Save();

  // By device id; without those of bots.
  nlohmann::json& All() { return _kept; }
  // The bots', by device id.
  nlohmann::json& Bots() { return _bots; }
  // What every player shares, such as the sites that have been built: an object, of which every module owns some keys.
  nlohmann::json& World() { return _world; }

 private:
  std::filesystem::path _file;
  nlohmann::json _kept = nlohmann::json::object();
  nlohmann::json _bots = nlohmann::json::object();
  nlohmann::json _world = nlohmann::json::object();
  std::string _savedText;
  int _nextId = 1;
  int _nextBotId;
};

}  // namespace Velmora::Server
