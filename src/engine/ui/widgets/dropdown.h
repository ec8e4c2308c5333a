#pragma once

#include <vector>

#include "engine/ui/widgets/button.h"

namespace Velmora::ui {

/// A choice of one option from a list that opens over everything else. The list's rows are named "Option0", "Option1"
/// and so on.
class Dropdown : public Button {
 public:
  Event<int> OnChanged;

  int OptionCount() const { return static_cast<int>(_options.size()); }
  void SetOptions(std::vector<Words> options);
  int Value() const { return _value; }
  /// Held within the options. Raises `OnChanged` on a real change.
  void SetValue(int value);
  void SetValueSilently(int value);

  void OnDisable() override;

 protected:
  void OnTap(const PointerEvent&) override;

 private:
  void Close();

  std::vector<Words> _options;
  int _value = 0;
  Ref<Object> _list;
};

}  // namespace Velmora::ui
