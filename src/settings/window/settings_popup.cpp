/*
 * Builds the settings page as a scrolling list of rows and drives the rows together. Build adds
 * the options in display order and keeps each in one list; Initialize and Dispose walk that list
 * in the same order, and OnStart colours the rows.
 */
#include "settings/window/settings_popup.h"

#include "engine/ui/kit.h"
#include "player/player.h"
#include "settings/window/picture_options.h"
#include "settings/window/play_options.h"
#include "startup/prompts/account_links.h"

namespace Velmora {
namespace {

// The rows' backgrounds, in turn.
constexpr Color kRowColors[] = {ui::Theme::kCard, ui::Theme::kCard.WithAlpha(0.55f)};

ui::Widget<ui::Image> OptionRow(ui::Node list, const char* name) {
  return ui::Shape(list, name, kRowColors[0]).Radius(ui::Theme::kControlRadius).AsColumn().Padding(16, 6);
}

}  // namespace

template <class Option, class... Arguments>
void SettingsPopup::AddOption(ui::Node list, const char* name, Arguments... arguments) {
  // The option is added to the row's own object, with the row's image as its background, so
  // switching that object off hides the whole row.
  const auto row = OptionRow(list, name);
  _settingOptions.emplace_back(row.Add<Option>(*row, arguments...));
}

SettingsPopup& SettingsPopup::Build(const ui::PageParts& page, Player& player) {
  using namespace ui::Options;
  SettingsPopup& popup = page.root.Add<SettingsPopup>();
  const auto list = ui::Scroll(page, "Options").Gap(6);
  popup.AddOption<Graphics>(list, "Graphics", player.world);
  popup.AddOption<FPS>(list, "FrameLimit");
  popup.AddOption<Volume>(list, "Volume");
  popup.AddOption<CameraSensitivity>(list, "CameraSensitivity");
  popup.AddOption<ControlSensitivity>(list, "ControlSensitivity");
  popup.AddOption<CarControls>(list, "CarControls");
  popup.AddOption<Language>(list, "Language");
  popup.AddOption<DayNightChanging>(list, "DayNight", player._dayNightCycle);
  popup.AddOption<ui::Options::Screenshot>(list, "Screenshots");
  popup.AddOption<Snowfall>(list, "Snowfall");
  AccountLinks::Build(list, player);
  return popup;
}

void SettingsPopup::Initialize() {
  for (const Ref<SettingOption>& option : _settingOptions) option->Initialize();
}

void SettingsPopup::Dispose() {
  for (const Ref<SettingOption>& option : _settingOptions) option->Dispose();
}

void SettingsPopup::OnStart() {
  size_t position = 0;
  for (const Ref<SettingOption>& option : _settingOptions) {
    // Only active rows advance the counter, so the colours still alternate across a hidden row:
    // with the second of three hidden, the first takes colour 0 and the third colour 1.
    if (option->GetObject().IsActive()) option->SetBackgroundColor(kRowColors[position++ % std::size(kRowColors)]);
  }
}

}  // namespace Velmora
