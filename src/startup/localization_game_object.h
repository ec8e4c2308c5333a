#pragma once

#include "engine/scene/object.h"

namespace Velmora {

// Shows an object only while the interface is in Russian, in English, or in either.
class LocalizationGameObject : public Component {
 public:
  LocalizationGameObject(Object& object, bool inRussian, bool inEnglish)
      : _gameObject(object), _enableOnRussianLocalization(inRussian), _enableEnglishOnLocalization(inEnglish) {}

 private:
  void OnWake() override;
  void Evaluate() const;

  Ref<Object> _gameObject;
  bool _enableOnRussianLocalization;
  bool _enableEnglishOnLocalization;
};

}  // namespace Velmora
