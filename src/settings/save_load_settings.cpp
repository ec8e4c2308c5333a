/*
 * Stores the language by its name, not as a number, and falls back to the device's language when
 * the stored name is not recognised.
 */
#include "settings/save_load_settings.h"

#include "platform/services/multi.h"

namespace Velmora::SaveLoadSettings {
namespace {

constexpr std::string_view kLanguageKey = "languageId";

}  // namespace

LanguageType GetLanguage() {
  if (const auto stored = LanguageFromName(Prefs::GetString(kLanguageKey))) return *stored;
  // Belarusian and Ukrainian devices start in Russian, and a language without a case of its own in
  // English.
  switch (Multi::Instance().language->Current()) {
    case SystemLanguage::Belarusian:
    case SystemLanguage::Russian:
    case SystemLanguage::Ukrainian: return LanguageType::Russian;
    case SystemLanguage::German: return LanguageType::German;
    case SystemLanguage::Spanish: return LanguageType::Spanish;
    default: return LanguageType::English;
  }
}

void SetLanguage(LanguageType language) { Prefs::SetString(kLanguageKey, LanguageName(language)); }

}  // namespace Velmora::SaveLoadSettings
