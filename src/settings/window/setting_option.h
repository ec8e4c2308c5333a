#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velmora {

// One row of the settings window. Its constructor adds its controls to the row's background.
class SettingOption : public Component {
 public:
  // Starts listening, shows the stored value and puts it into effect.
  virtual void Initialize() {}
  virtual void Dispose() {}

  void SetBackgroundColor(Color color);

 protected:
  explicit SettingOption(ui::Image& backgroundImage);

 private:
  Ref<ui::Image> _backgroundImage;
};

}  // namespace Velmora
