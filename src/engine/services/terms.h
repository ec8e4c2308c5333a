#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/format.h"

namespace Velmora {

enum class LanguageType { Russian, English, German, Spanish };

inline constexpr LanguageType kLanguages[] = {LanguageType::Russian, LanguageType::English, LanguageType::German,
                                              LanguageType::Spanish};

// "Russian", "English", "German" or "Spanish".
std::string_view LanguageName(LanguageType language);
std::optional<LanguageType> LanguageFromName(std::string_view name);

// "ru", "en", "de" or "es".
std::string_view LanguageCode(LanguageType language);

// The localisation store: every term of the built-in "terms" folder, and the interface language (English at first).
class Terms {
 public:
  static LanguageType Language();
  // Raises OnLanguageChanged on a real change. The culture of numbers follows.
  static void SetLanguage(LanguageType language);
  static Event<>& OnLanguageChanged();

  static bool Has(std::string_view key);
  // An unknown key is logged as an error, once, and stands for its own translation.
  static const std::string& Translate(std::string_view key);
  static const std::string& Translate(std::string_view key, LanguageType language);

  // The keys that were asked for and are unknown.
  static std::vector<std::string> Missing();
};

// The translation of a term in the interface language. Patterns such as "{0}" are left for Format.
inline const std::string& Translate(std::string_view key) { return Terms::Translate(key); }

// A text that is translated each time it is read, with values for the places in its translations:
// Term("Game/Price", 12) fills "{0}" or "{0:00}", and With("name", nick) fills "{name}".
class Term {
 public:
  Term() = default;
  template <class... Values>
  explicit Term(std::string_view key, const Values&... values) : _key(key), _values{FormatArgument(values)...} {}

  const std::string& Key() const { return _key; }
  bool IsEmpty() const { return _key.empty(); }

  void SetParameter(std::string_view name, FormatArgument value);
  [[nodiscard]] Term With(std::string_view name, FormatArgument value) const;

  // Empty for the empty term.
  std::string Text() const;

 private:
  std::string _key;
  std::vector<FormatArgument> _values;
  std::vector<std::pair<std::string, size_t>> _names;  // of some of the values, by index
};

}  // namespace Velmora
