/*
 * Turns each listed word into a case-insensitive pattern and deletes every match from a text, one
 * pattern after another. The built-in lists are comma-separated files, joined into one set of
 * words.
 */
#include "uikit/censor.h"

#include "engine/services/built_in.h"

namespace Velmora {

Censor::Censor(const std::vector<std::string>& censoredWords) {
  for (const std::string& word : censoredWords) _patterns.emplace_back(ToRegexPattern(word), Text::Regex::Case::Ignore);
}

Censor Censor::BuiltIn() {
  std::vector<std::string> words;
  for (const std::string list : {"SwearWords", "SwearWordsEnglish"}) {
    const std::string text = Velmora::BuiltIn::Read("data/" + list + ".txt");
    std::ranges::move(Text::Split(Text::Trim(text), ','), std::back_inserter(words));
  }
  return Censor(words);
}

std::string Censor::ToRegexPattern(std::string_view wildcardSearch) {
  // A leading star does not reach further left than the word itself.
  if (wildcardSearch.starts_with('*')) wildcardSearch.remove_prefix(1);
  // Escaping comes first, so the wildcards are then found in escaped form and other special
  // characters stay literal: "ab*c?" ends as "\bab.*?c.\b".
  const std::string escaped = Text::Regex::Escape(wildcardSearch);
  return "\\b" + Text::Replace(Text::Replace(escaped, "\\*", ".*?"), "\\?", ".") + "\\b";
}

std::string Censor::CensorText(std::string text) const {
  if (Text::Trim(text).empty()) return text;
  for (const Text::Regex& pattern : _patterns) text = pattern.Replace(text, [](std::string_view) { return ""; });
  return text;
}

}  // namespace Velmora
