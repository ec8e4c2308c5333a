/*
 * Builds and runs the popup that reveals a won prize. Build makes it hidden with its cell, rarity
 * line and sound, and Initialize hooks up its button. SetPrize then fills it, and must come before
 * Show for the popup to present the right prize.
 */
#include "rewards/prizes/prize_view.h"

#include "engine/audio/audio_source.h"
#include "engine/services/terms.h"
#include "engine/ui/kit.h"
#include "rewards/prizes/lootbox.h"

namespace Velmora::LootboxUi {

PrizeView& PrizeView::Build(ui::Node parent, const LootboxSettings& settings) {
  const auto window = ui::Window(parent, "PrizeView", Term("Lootbox/YourPrize"), 420);
  auto& view = window.root.Hidden().Add<PrizeView>();
  // With the window's own close button hidden, the footer's button, which calls Back, is the one
  // that this popup wires.
  window.close.Hidden();
  const auto column = ui::Column(window, "Prize").Gap(8).Center();
  view._rareText = ui::Heading(column, "Rare").Center();
  // The cell keeps its own place in the middle of a stack of its size.
  const auto holder = ui::Stack(column, "Holder").Size(settings._cellSize);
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
  static constexpr const char* kRareTerms[] = {"Lootbox/Rare/Common", "Lootbox/Rare/Rare", "Lootbox/Rare/Epic",
                                               "Lootbox/Rare/Legendary", "Lootbox/Rare/Ghostly"};
  // The rarity may be an unchecked byte from the wire, so the modulo keeps the index inside the
  // five terms: 7 would read as 2, Epic. Its colour would be white.
  _rareText->SetText(Term(kRareTerms[static_cast<size_t>(item.RareType) % std::size(kRareTerms)]));
  _rareText->SetColor(settings.GetRareColor(item.RareType));
}

void PrizeView::Show() {
  Popup::Show();
  // A clip that did not load leaves the popup to open in silence.
  if (_rewardClip) _rewardSound->PlayOnce(_rewardClip);
}

}  // namespace Velmora::LootboxUi
