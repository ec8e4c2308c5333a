#include "rewards/prizes/prize_view.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/kit.h"
#include "rewards/prizes/lootbox.h"

namespace Velmora::LootboxUi {

PrizeView& PrizeView::Build(ui::Node parent, const LootboxSettings& settings) {
  const auto window = ui::Window(parent, "PrizeView", Term("Lootbox/YourPrize"), 420);
  auto& view = window.root.Hidden().Add<PrizeView>();
  window.close.Hidden();
  // The cell keeps its own place in the middle of a stack of its size.
  const auto holder = ui::Stack(window, "Prize").Size(settings._cellSize).Center();
  view._cell = Cell::Build(holder, settings);
  ui::Spacer(window.footer);
  view._backButton = ui::PrimaryButton(window.footer, "Back", Term("Lootbox/Take"), "check");
  ui::Spacer(window.footer);
  view._rewardSound = window.root.Add<AudioSource>();
  view._rewardSound->spatialBlend = 0;
  view._rewardClip = AudioClip::Load(kRewardClip);
  return view;
}

void PrizeView::Initialize() {
  _backButton->OnClick.Subscribe(this, [this] { Back(); });
}

void PrizeView::SetPrize(const LootboxSettings& settings, Prize::Item item) {
  _cell->Initialize(settings);
  _cell->Fill(item, true);
}

void PrizeView::Show() {
  Popup::Show();
  if (_rewardClip) _rewardSound->PlayOnce(_rewardClip);
}

}  // namespace Velmora::LootboxUi
