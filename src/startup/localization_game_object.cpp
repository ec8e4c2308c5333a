/*
 * Switches an object on or off by the interface language, on waking and again at each change; in a
 * language other than Russian and English it stays off.
 */
#include "startup/localization_game_object.h"

#include "engine/services/terms.h"

namespace Velmora {

void LocalizationGameObject::OnWake() {
  Terms::OnLanguageChanged().Subscribe(this, &LocalizationGameObject::Evaluate);
  Evaluate();
}

void LocalizationGameObject::Evaluate() const {
  const LanguageType language = Terms::Language();
  _gameObject->SetActive((language == LanguageType::Russian && _enableOnRussianLocalization) ||
                         (language == LanguageType::English && _enableEnglishOnLocalization));
}

}  // namespace Velmora
