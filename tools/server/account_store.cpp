/*
 * Loads the accounts, the bots and the shared world from one JSON file and writes them back when
 * their text differs from _savedText. The constructor fills the three objects and sets both id
 * counters past the ids in use; Open then hands out accounts and numbers new ones.
 */
#include "server/account_store.h"

#include "engine/core/log.h"
#include "engine/services/files.h"

namespace Velmora::Server {
namespace {

// Keeps the ids of bots clear of those of players.
constexpr int kFirstBotId = 1'000'000;

}  // namespace

AccountStore::AccountStore(std::filesystem::path file) : _file(std::move(file)), _nextBotId(kFirstBotId) {
  if (_file.empty()) return;
  RemoveStaleDrafts(_file);
  if (!std::filesystem::exists(_file)) return;
  try {
    _savedText = ReadFile(_file).value();
    const nlohmann::json saved = nlohmann::json::parse(_savedText);
    _kept = saved.at("accounts").get<nlohmann::json::object_t>();
    // Files from before the world was kept have none.
    _world = saved.value("world", nlohmann::json::object()).get<nlohmann::json::object_t>();
    // Files from before the bots' accounts were kept have none.
    _bots = saved.value("bots", nlohmann::json::object()).get<nlohmann::json::object_t>();
    // Ids 1 and 4 in the file make the next one 5, so a new account does not share an id with a
    // kept one.
    for (const auto& account : _kept) _nextId = std::max(_nextId, account.at("id").get<int>() + 1);
    for (const auto& account : _bots) _nextBotId = std::max(_nextBotId, account.at("id").get<int>() + 1);
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{} is not a state file: {}", _file.string(), error.what()));
  }
}

nlohmann::json& AccountStore::Open(const std::string& deviceId, bool isBot) {
  nlohmann::json& account = (isBot ? _bots : _kept)[deviceId];
  // Looking up an unknown device id inserts null, which marks the account as new.
  if (account.is_null()) account["id"] = isBot ? _nextBotId++ : _nextId++;
  return account;
}

void AccountStore::Save() {
  if (_file.empty()) return;
  // Invalid UTF-8 in a string becomes a replacement character, where the default handler would
  // throw.
  std::string text = nlohmann::json{{"accounts", _kept}, {"world", _world}, {"bots", _bots}}.dump(
      2, ' ', false, nlohmann::json::error_handler_t::replace);
  if (text == _savedText) return;
  if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path());
  ReplaceFile(_file, text);
  // Set last, so that if ReplaceFile throws, the next Save tries again.
  _savedText = std::move(text);
}

}  // namespace Velmora::Server
