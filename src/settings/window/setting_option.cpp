/*
 * Holds on to the row's background image so that its colour can change later.
 */
#include "settings/window/setting_option.h"

#include "engine/ui/image.h"

namespace Velmora {

SettingOption::SettingOption(ui::Image& backgroundImage) : _backgroundImage(backgroundImage) {}

void SettingOption::SetBackgroundColor(Color color) { _backgroundImage->SetColor(color); }

}  // namespace Velmora
