/*
 * Keeps preferences in memory and writes them to a JSON file from a thread of its own. Changes are
 * made under the mutex and wake that thread, which gathers more of them, copies the map and writes
 * the copy without the lock, so setters do not wait for the disk. The destructor lets a pending
 * change be written before it returns.
 */
#include "engine/services/detail/prefs_store.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/services/files.h"

namespace Velmora {
namespace {

using Json = nlohmann::json;

// Changes that follow each other closely, such as a slider's, share one write.
constexpr std::chrono::milliseconds kGatheringTime{200};
constexpr std::chrono::seconds kRetryTime{5};

}  // namespace

PrefsStore::PrefsStore(std::filesystem::path file) : _file(std::move(file)) {
  // Runs before the writer exists, so it needs no lock.
  Load();
  _writer = std::thread([this] { KeepFileUpToDate(); });
}

PrefsStore::~PrefsStore() {
  {
    const std::lock_guard lock(_mutex);
    _isStopping = true;
  }
  _wake.notify_one();
  _writer.join();
}

void PrefsStore::Load() {
  std::error_code error;
  if (!std::filesystem::exists(_file, error)) return;
  // A file that cannot be read counts as empty text, which is no JSON object either, so it is set
  // aside like a broken one.
  const Json json = Json::parse(ReadFile(_file).value_or(""), nullptr, false);
  if (!json.is_object()) {
    const std::filesystem::path aside = _file.string() + ".corrupt";
    std::filesystem::rename(_file, aside, error);
    Log::Warning("The preferences could not be read and were set aside as {}", aside.string());
    return;
  }
  for (const auto& [key, value] : json.items()) {
    if (value.is_string()) {
      _values[key] = value.get<std::string>();
    } else if (value.is_number_float() && std::isfinite(value.get<float>())) {
      _values[key] = value.get<float>();
    } else if (value.is_number_integer() && value.get<double>() == value.get<int>()) {
      // 3000000000 would come back from int as -1294967296, so it fails the comparison and is
      // skipped.
      _values[key] = value.get<int>();
    }
  }
}

const PrefsStore::Value* PrefsStore::Find(std::string_view key) const {
  const auto found = _values.find(key);
  return found == _values.end() ? nullptr : &found->second;
}

void PrefsStore::Set(std::string_view key, Value value) {
  // Reads without the lock, which holds while one thread does all the reading and changing, as the
  // writer only reads the map.
  if (const Value* old = Find(key); old && *old == value) return;
  const std::lock_guard lock(_mutex);
  _values.insert_or_assign(std::string(key), std::move(value));
  MarkChanged();
}

void PrefsStore::Delete(std::string_view key) {
  const std::lock_guard lock(_mutex);
  if (_values.erase(std::string(key)) > 0) MarkChanged();
}

void PrefsStore::DeleteAll() {
  const std::lock_guard lock(_mutex);
  _values.clear();
  MarkChanged();
}

void PrefsStore::SaveNow() {
  const std::lock_guard lock(_mutex);
  // Stays false when nothing is pending; otherwise it would cut short the gathering of the next
  // change.
  _isUrgent = _isChanged;
  _wake.notify_one();
}

void PrefsStore::MarkChanged() {
  _isChanged = true;
  _wake.notify_one();
}

void PrefsStore::KeepFileUpToDate() {
  std::unique_lock lock(_mutex);
  while (true) {
    _wake.wait(lock, [this] { return _isChanged || _isStopping; });
    if (!_isChanged) return;
    // Further changes do not end or extend this wait, so a slider in constant motion is still
    // saved.
    _wake.wait_for(lock, _isFailing ? kRetryTime : kGatheringTime, [this] { return _isUrgent || _isStopping; });

    const bool isLastAttempt = _isStopping;
    const Values snapshot = _values;
    // Cleared before unlocking, so a change made during the write raises the flag again and gets
    // its own write.
    _isChanged = _isUrgent = false;
    lock.unlock();
    _isFailing = !Write(snapshot);
    lock.lock();
    if (isLastAttempt) return;
    _isChanged = _isChanged || _isFailing;
  }
}

bool PrefsStore::Write(const Values& values) {
  Json json = Json::object();
  for (const auto& [key, value] : values) {
    json[key] = std::visit([](const auto& typed) { return Json(typed); }, value);
  }
  try {
    // Invalid UTF-8 is replaced, since the exception it would cause is not one that is caught
    // below.
    ReplaceFile(_file, json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
    return true;
  } catch (const std::system_error& error) {
    // _isFailing still tells of the previous attempt, so a run of failures is logged once.
    if (!_isFailing) Log::Error("The preferences could not be saved: {}", error.what());
    return false;
  }
}

}  // namespace Velmora
