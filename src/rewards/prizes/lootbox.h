#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "rewards/prizes/lootbox_settings.h"
#include "rewards/prizes/prize_item.h"

namespace Velmora::LootboxUi {

// One prize on the strip: the rarity's background, its picture in a square or a wide frame, and its name or amount.
class Cell : public Component {
 public:
  static Cell& Build(ui::Node parent, const LootboxSettings& settings);

  void Initialize(const LootboxSettings& settings);
  // A ghostly prize stays a mystery unless `showSecret`. None leaves the cell blank.
  void Fill(std::optional<Prize::Item> item, bool showSecret);

  const std::optional<Prize::Item>& Current() const { return _item; }

  Ref<ui::Image> _background;
  Ref<ui::Image> _squareIcon;
  Ref<ui::Image> _wideIcon;
  Ref<ui::Label> _name;
  Prize::RareType RareType = Prize::RareType::Common;

 private:
  void DrawIcon();
  void DrawName();

  const LootboxSettings* _settings = nullptr;
  bool _initialized = false;
  bool showSecret = false;
  std::optional<Prize::Item> _item;
};

}  // namespace Velmora::LootboxUi

namespace Velmora {

class AudioSource;

// A row of prizes that scrolls to the one the server chose and stops on it, easing out, with the rarity of the cell
// under the centre mark above it. The other cells show prizes drawn from the server's pool.
class Lootbox : public Component {
 public:
  static constexpr int CenterCellIndex = 2;     // of the queue: the cell under the centre mark
  static constexpr float kStopDistance = 0.1f;  // interface units

  // The strip and its cells sized from the settings, which must outlive it.
  static Lootbox& Build(ui::Node parent, const LootboxSettings& settings);

  // Once, before first use.
  void Initialize();
  void Spin(Prize::Item finishItem);
  // Ends a running spin at once, on its prize.
  void SkipScroll();
  bool IsScrolling() const { return isScrolling; }

  Prize::ItemController& ItemController() { return *_itemController; }
  // Left to right.
  const std::deque<Ref<LootboxUi::Cell>>& Cells() const { return _cells; }
  Ref<ui::Element> Strip() const { return _strip; }
  int EndCellIndex() const { return endCellIndex; }
  float EndX() const { return _end.x; }

  Event<> OnScrollComplete;

  static constexpr const char* kCellChangeClip = "festive/strip_tick";

  Ref<ui::Label> _rareText;
  Ref<ui::Element> _strip;
  Ref<AudioSource> _cellChangeSound;  // a tick at each cell that passes the mark
  AudioClipPtr _cellChangeClip;
  Ref<ui::Element> _cellParent;  // where new cells go: the strip
  const LootboxSettings* _settings = nullptr;

 private:
  void OnEnable() override;
  void OnFrame() override;
  void OnDestroy() override;

  void FillStrip();
  void Step(float deltaTime);
  // Moves the cell that has left on the left to the right end, and says whether it did.
  bool CheckCellChange();
  void CheckRareLabel();
  void ShowRare(size_t cell);
  void Complete();
  std::optional<Prize::Item> Filler() const;

  std::deque<Ref<LootboxUi::Cell>> _cells;
  std::optional<Prize::Item> finishItem;
  bool isScrolling = false;
  int countCellsChanged = 0;
  int endCellIndex = 0;
  Vec2 _start{0, 0};
  Vec2 _end{0, 0};
  float _duration = 0;
  float _time = 0;
  std::string _rareLabels[std::size(Prize::kRareTypes)];
  std::unique_ptr<Prize::ItemController> _itemController;
};

}  // namespace Velmora
