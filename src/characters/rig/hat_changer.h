#pragma once

#include <map>

#include "characters/catalogue/character_types.h"
#include "engine/scene/component.h"

namespace Velmora {

// Shows a character's chosen hat, or the one that a job imposes. A number that names no hat shows none.
class HatChanger : public Component {
 public:
  // With `haveBasedHat` the model wears a hat of its own, and no other is ever shown.
  HatChanger(Object& head, bool haveBasedHat);

  HatType CurrentHatType() const { return _hat; }
  HatType CurrentWorkHatType() const { return _workHat; }
  void ChangeHat(HatType hat, bool sendMessage = false) { Change(_hat, hat, sendMessage); }
  void ChangeWorkHat(HatType hat, bool sendMessage = false) { Change(_workHat, hat, sendMessage); }
  void UpdateHats();

 private:
  void Change(HatType& slot, HatType hat, bool sendMessage);

  Ref<Object> _head;
  bool _haveBasedHat;
  HatType _hat = HatType::None;
  HatType _workHat = HatType::None;
  std::map<HatType, Ref<Object>> _hats;  // made when first worn: a crowd could not carry all of them
};

}  // namespace Velmora
