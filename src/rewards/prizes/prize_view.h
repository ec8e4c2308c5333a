#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/ui/fwd.h"
#include "rewards/prizes/prize_item.h"
#include "uikit/popup.h"

namespace Velmora {

class AudioSource;
struct LootboxSettings;

namespace LootboxUi {

class Cell;

// The prize won, revealed, over the window that it was won in; going back shows that window again.
class PrizeView : public Popup {
 public:
  using Popup::Show;
  static constexpr const char* kRewardClip = "festive/prize";

  // In the HUD's window layer.
  static PrizeView& Build(ui::Node parent, const LootboxSettings& settings);

  void Initialize() override;
  void SetPrize(const LootboxSettings& settings, Prize::Item item);
  // Plays the reward sound.
  void Show() override;

  Ref<Cell> _cell;
  Ref<ui::Label> _rareText;  // the prize's rarity, in its colour
  Ref<ui::Button> _backButton;
  Ref<AudioSource> _rewardSound;
  AudioClipPtr _rewardClip;
};

}  // namespace LootboxUi
}  // namespace Velmora
