/*
 * Connects the interface language and the term table, both kept in ServicesState, with Term, which
 * stores a key and values and builds its text anew on each call.
 */
#include "engine/services/terms.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/services/detail/services_state.h"

namespace Velmora {
namespace {

// Indexed by the value of LanguageType, as is kCodes: a new language needs its entry in both at
// the same position, and one in kLanguages to be found by name.
constexpr std::string_view kNames[] = {"Russian", "English", "German", "Spanish"};
constexpr std::string_view kCodes[] = {"ru", "en", "de", "es"};

TermTable& Table() { return ServicesState::Get().terms; }

}  // namespace

std::string_view LanguageName(LanguageType language) { return kNames[static_cast<int>(language)]; }

std::string_view LanguageCode(LanguageType language) { return kCodes[static_cast<int>(language)]; }

std::optional<LanguageType> LanguageFromName(std::string_view name) {
  const auto* found = std::ranges::find(kLanguages, name, LanguageName);
  return found == std::end(kLanguages) ? std::nullopt : std::optional(*found);
}

LanguageType Terms::Language() { return ServicesState::Get().language; }

void Terms::SetLanguage(LanguageType language) {
  // The culture changes before the event, so listeners that rebuild their texts already format
  // numbers the new way.
  Culture::SetCurrent(LanguageCode(language));
  if (std::exchange(ServicesState::Get().language, language) != language) OnLanguageChanged()();
}

Event<>& Terms::OnLanguageChanged() { return ServicesState::Get().languageChanged; }

bool Terms::Has(std::string_view key) { return Table().Has(key); }

const std::string& Terms::Translate(std::string_view key) { return Table().Translate(key, Language()); }

const std::string& Terms::Translate(std::string_view key, LanguageType language) {
  return Table().Translate(key, language);
}

std::vector<std::string> Terms::Missing() { return Table().Missing(); }

void Term::SetParameter(std::string_view name, FormatArgument value) {
  for (const auto& [known, index] : _names) {
    if (known != name) continue;
    _values[index] = std::move(value);
    return;
  }
  // The index is taken before the push, so it is that of the value added next.
  _names.emplace_back(name, _values.size());
  _values.push_back(std::move(value));
}

Term Term::With(std::string_view name, FormatArgument value) const {
  Term copy = *this;
  copy.SetParameter(name, std::move(value));
  return copy;
}

std::string Term::Text() const {
  if (IsEmpty()) return {};
  std::string pattern = Translate(_key);
  if (_values.empty()) return pattern;
  for (const auto& [name, index] : _names) {
    // Format knows only numbers, so names become indices: Term("K", 12).With("name", "Ann") holds
    // "Ann" at index 1, and "{name}: {0}" turns into "{1}: {0}". Only the exact "{name}" is
    // replaced.
    pattern = Text::Replace(pattern, "{" + name + "}", fmt::format("{{{}}}", index));
  }
  return FormatList(pattern, _values);
}

}  // namespace Velmora
