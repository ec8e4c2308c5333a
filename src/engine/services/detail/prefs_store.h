#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>

namespace Velmora {

// The preferences in memory, and the thread that keeps their file up to date.
class PrefsStore {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  // Reads the file. One that cannot be understood is set aside, and the store starts empty.
  explicit PrefsStore(std::filesystem::path file);

  // Writes what is still unsaved.
  ~PrefsStore();

  // Null for a missing key; valid until the next change.
  const Value* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);
  void Delete(std::string_view key);
  void DeleteAll();
  void SaveNow();

 private:
  void Load();
  void MarkChanged();
  void KeepFileUpToDate();
  bool Write(const Values& values);

  std::filesystem::path _file;
  Values _values;  // Changed by the main thread alone, under the lock; copied by the writer, under the lock.
  std::mutex _mutex;
  std::condition_variable _wake;
  bool _isChanged = false;
  bool _isUrgent = false;
  bool _isStopping = false;
  bool _isFailing = false;  // The writer's own: a full disk is reported once, not at every attempt.
  std::thread _writer;
};

}  // namespace Velmora
