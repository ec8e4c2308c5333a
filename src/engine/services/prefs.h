#pragma once

#include <string>
#include <string_view>

namespace Velmora {

// The stored key-value preferences. Every change is saved soon after, off the frame's path. A key holds one value of
// one type, and reading it as another type gives the fallback.
class Prefs {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool Has(std::string_view key);
  static void Delete(std::string_view key);
  static void DeleteAll();

  // Asks for the changes to be written now rather than soon. Does not wait for the disk.
  static void Save();
};

}  // namespace Velmora
