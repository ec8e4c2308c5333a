#pragma once

#include "engine/scene/component.h"

namespace Velmora {

class Animator;

// A folding roof: one clip, played forwards to open it and backwards to close it.
class Cabriolet : public Component {
 public:
  Cabriolet(Animator& animator, const char* clip);

  // Forced, the roof jumps to its end.
  void Open(bool force) { Set(true, force); }
  void Close(bool force) { Set(false, force); }
  void Set(bool open, bool force);
  void Toggle() { Set(!_isOpen, false); }
  bool IsOpen() const { return _isOpen; }

  // Hiding rewinds an animator, so a pooled car always comes back with its roof up.
  void OnDisable() override;

 private:
  Ref<Animator> _animator;
  bool _isOpen = false;
};

}  // namespace Velmora
