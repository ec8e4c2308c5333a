/*
 * Builds the dialog hidden, and each opening refills it for one resource and one stock. The chosen
 * amount is not stored: it is worked out from the slider and _held both for the label and on
 * confirming, so the two follow the same rule.
 */
#include "jobs/factories/resource_dialog.h"

#include "engine/core/format.h"
#include "engine/ui/kit.h"
#include "jobs/factories/resource_look.h"
#include "player/player.h"
#include "player/player_ui.h"

namespace Velmora {

ResourceDialog& ResourceDialog::Build(Player& player, std::string name) {
  const auto window = ui::Window(player.playerUI->hud.windows, std::move(name), Term("Factory/AddTitle"), 520);
  auto& view = window.root.Hidden().Add<ResourceDialog>();
  view._close = window.close;
  const auto stock = ui::Row(window, "Stock").Gap(10);
  view._icon = ui::Icon(stock, "help", 36).Tint(kWhite);
  ui::Text(stock, Term("Factory/YouHave")).Grow();
  view._stock = ui::Heading(stock, "Held");

  const auto choose = ui::Column(window, "Choose").Gap(10);
  view._choosePanel = choose;
  const auto row = ui::Row(choose, "Amount").Gap(12);
  view._slider = ui::RangeSlider(row, "Slider").Grow();
  view._amount = ui::Heading(row, "Value").Width(72);
  view._nothingPanel =
      ui::Around(ui::Note(window, "Nothing", Term("Factory/NothingToAdd"), ui::Theme::kWarning, "inventory"));
  ui::Spacer(window.footer);
  view._confirm = ui::PrimaryButton(window.footer, "Confirm", Term("Factory/Add"), "check");
  return view;
}

void ResourceDialog::Initialize() {
  _close->OnClick.Subscribe(this, [this] { Hide(); });
  _slider->OnChanged.Subscribe(this, [this](float) { ShowAmount(); });
  _confirm->OnClick.Subscribe(this, [this] {
    // Read before the dialog hides and the listeners run, so a listener that opens it again does
    // not change the amount passed on.
    const int amount = Amount();
    Hide();
    OnConfirmed(amount);
  });
}

void ResourceDialog::Open(ResourceType type, int held, bool startFull) {
  _held = held;
  _icon->SetSprite(ResourceSprite(type));
  _stock->SetText(FormatNumber(held, "n0"));
  // With nothing held the button goes too, as Amount() would still give 1.
  const bool any = held > 0;
  _choosePanel->GetObject().SetActive(any);
  _confirm->GetObject().SetActive(any);
  _nothingPanel->GetObject().SetActive(!any);
  // The label is refreshed by the call below, which is needed even if the slider stays put, since
  // the stock behind it may have changed.
  _slider->SetValueSilently(startFull ? 1.0f : 0.0f);
  ShowAmount();
  Show();
}

int ResourceDialog::Amount() const { return ResourceDialogAmount(_slider->Value(), _held); }

void ResourceDialog::ShowAmount() { _amount->SetText(std::to_string(Amount())); }

}  // namespace Velmora
