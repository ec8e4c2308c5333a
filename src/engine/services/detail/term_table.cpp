/*
 * Loads the texts of all terms once, in the constructor, and answers later lookups from memory.
 * Where a text or a whole term is missing, the key itself stands in for it.
 */
#include "engine/services/detail/term_table.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/services/files.h"

namespace Velmora {

TermTable::TermTable(const std::filesystem::path& folder) {
  std::error_code error;
  // Folder iteration has no fixed order. The sorted set makes the last path win at every start
  // when two files hold one key.
  std::set<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".json") files.insert(entry.path());
  }
  for (const auto& file : files) Read(file);
}

void TermTable::Read(const std::filesystem::path& file) {
  // Exceptions are off here, so spoilt JSON gives a discarded value that fails the check below, as
  // does the empty text of an unreadable file.
  const auto json = nlohmann::json::parse(ReadFile(file).value_or(""), nullptr, false);
  if (!json.is_object()) {
    Log::Error("The terms of {} could not be read", file.string());
    return;
  }
  for (const auto& [key, translations] : json.items()) {
    for (const LanguageType language : kLanguages) {
      const auto found = translations.find(LanguageCode(language));
      const bool isTranslated = found != translations.end() && found->is_string();
      if (!isTranslated) Log::Error("The term \"{}\" has no {} text", key, LanguageName(language));
      _terms[key][static_cast<size_t>(language)] = isTranslated ? found->get<std::string>() : key;
    }
  }
}

const std::string& TermTable::Translate(std::string_view key, LanguageType language) {
  if (const auto found = _terms.find(key); found != _terms.end()) return found->second[static_cast<size_t>(language)];
  // Set nodes do not move, so the returned reference survives later insertions.
  const auto [missing, isNew] = _missing.emplace(key);
  if (isNew) Log::Error("Missing term \"{}\"", key);
  return *missing;
}

}  // namespace Velmora
