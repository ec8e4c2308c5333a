/*
 * Scrolls a row of prize cells to a chosen prize and shows the rarity of the cell at the centre.
 * Spin picks a target cell number and an end position, then each frame moves the strip left while
 * cells that have passed out of sight are refilled and reused at the right end. The chosen prize
 * is dealt to the cell whose running number equals the target. Finishing, whether by scrolling or
 * by skipping, goes through Complete, which resets the strip and raises the event. Initialize has
 * to run first, since filler prizes come from the controller it creates.
 */
#include "rewards/prizes/lootbox.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/services/terms.h"
#include "engine/ui/kit.h"
#include "uikit/icons/item_icon.h"

namespace Velmora::LootboxUi {

Cell& Cell::Build(ui::Node parent, const LootboxSettings& settings) {
  const float size = settings._cellSize;
  const auto frame = ui::Stack(parent, "Cell").Size(size).At(ui::Anchor::kCenter);
  auto& cell = frame.Add<Cell>();
  cell._background = ui::Picture(frame, "Background").Size(size).At(ui::Anchor::kCenter);
  cell._squareIcon = ui::Picture(frame, "Square").Size(size * 0.55f).At(ui::Anchor::kCenter, {0, size * 0.08f});
  cell._wideIcon =
      ui::Picture(frame, "Wide").Size(size * 0.9f, size * 0.55f).At(ui::Anchor::kCenter, {0, size * 0.08f});
  cell._name = ui::Text(frame, "Name").Bold().Center().Width(size - 12).Ellipsis().At(ui::Anchor::kBottom, {0, 10});
  cell._name->SetColor(kWhite);
  cell.Initialize(settings);
  return cell;
}

// A repeated call only swaps the settings; the flag keeps the language handler from being
// subscribed twice.
void Cell::Initialize(const LootboxSettings& settings) {
  _settings = &settings;
  if (_initialized) return;
  _initialized = true;
  Terms::OnLanguageChanged().Subscribe(this, [this] { DrawName(); });
}

// The item and the secret flag are stored first because both drawing methods read them. RareType
// follows the item even when its picture is hidden, and a blank cell counts as Common.
void Cell::Fill(std::optional<Prize::Item> item, bool secret) {
  _item = item;
  showSecret = secret;
  DrawIcon();
  DrawName();
  RareType = _item ? _item->RareType : Prize::RareType::Common;
}

void Cell::DrawIcon() {
  // Both frames are switched off first, since a reused cell may have shown its last prize in the
  // other one.
  _squareIcon->SetActive(false);
  _wideIcon->SetActive(false);
  _background->SetSprite(_item ? _settings->GetRareSprite(_item->RareType) : ui::Sprite());
  if (!_item) return;
  Ref<ui::Image> image;
  ui::Sprite sprite;
  if (_item->RareType == Prize::RareType::Ghostly && !showSecret) {
    image = _wideIcon;
    sprite = _settings->_secretIcon;
  } else {
    image = ItemIcon::IsWide(_item->ItemType) ? _wideIcon : _squareIcon;
    sprite = _settings->GetSpritePrizeItem(*_item);
  }
  image->SetSprite(sprite);
  image->SetActive(static_cast<bool>(sprite));
}

// Also runs on a language change, so it works from the stored item alone. Currencies and hunt
// items show their amount, so a Value of 500 reads "500".
void Cell::DrawName() {
  if (!_item) {
    _name->SetText("");
    return;
  }
  using enum Prize::ItemType;
  if (_item->RareType == Prize::RareType::Ghostly && !showSecret) {
    _name->SetText("???");
  } else if (_item->ItemType == Moneys || _item->ItemType == Diamonds || _item->ItemType == HuntItems) {
    _name->SetText(std::to_string(_item->Value));
  } else {
    _name->SetText(Literal(_settings->GetNamePrizeItem(*_item)));
  }
}

}  // namespace Velmora::LootboxUi

namespace Velmora {

using LootboxUi::Cell;

Lootbox& Lootbox::Build(ui::Node parent, const LootboxSettings& settings) {
  const float step = settings.Step();
  const auto column = ui::Column(parent, "Lootbox").Gap(8).Across(ui::Align::Center);
  auto& lootbox = column.Add<Lootbox>();
  lootbox._settings = &settings;
  lootbox._rareText = ui::Heading(column, "Rare").Center();
  // Five cells in sight, the centre one under the mark.
  const auto window = ui::Stack(column, "Window").Size(step * 5, settings._cellSize + 24);
  window->SetClipsChildren(true);
  // With no size and a central anchor, the strip's origin lies under the marks, so a cell is
  // centred when its x plus the strip's x is 0.
  lootbox._strip = ui::Stack(window, "Strip").Size(0).At(ui::Anchor::kCenter);
  lootbox._cellParent = lootbox._strip;
  lootbox._cellChangeSound = column.Add<AudioSource>();
  lootbox._cellChangeSound->spatialBlend = 0;
  lootbox._cellChangeClip = AudioClip::Load(kCellChangeClip);
  // Short marks above and below the centre cell, which leave its picture and name clear.
  ui::Shape(window, "CenterMarkTop", ui::Theme::kGold).Size(6, 14).Radius(3).At(ui::Anchor::kTop);
  ui::Shape(window, "CenterMarkBottom", ui::Theme::kGold).Size(6, 14).Radius(3).At(ui::Anchor::kBottom);
  return lootbox;
}

void Lootbox::Initialize() {
  _itemController = std::make_unique<Prize::ItemController>(*_settings);
  const auto load = [this] {
    for (size_t index = 0; index < std::size(Prize::kRareTypes); ++index) {
      static constexpr const char* kTerms[] = {"Lootbox/Rare/Common", "Lootbox/Rare/Rare", "Lootbox/Rare/Epic",
                                               "Lootbox/Rare/Legendary", "Lootbox/Rare/Ghostly"};
      _rareLabels[index] = Translate(kTerms[index]);
    }
    if (!_cells.empty()) ShowRare(isScrolling ? CenterCellIndex : std::min<size_t>(CenterCellIndex, _cells.size() - 1));
  };
  load();
  Terms::OnLanguageChanged().Subscribe(this, load);
}

void Lootbox::OnEnable() {
  // A strip that is shown again gets fresh prizes, but a running spin keeps its cells.
  if (_itemController && !isScrolling) FillStrip();
}

void Lootbox::OnDestroy() {
  OnScrollComplete.Clear();
  Terms::OnLanguageChanged().Unsubscribe(this);
}

std::optional<Prize::Item> Lootbox::Filler() const { return _itemController->GetRandomItem(); }

void Lootbox::FillStrip() {
  _strip->SetPosition({0, 0});
  // Decided before the loop, because the deque grows while cells are being created. On a refill
  // each cell goes from front to back, so a full pass restores the order with new positions and
  // prizes.
  const bool create = _cells.empty();
  const float step = _settings->Step();
  for (int index = 0; index < _settings->_startCellsCount; ++index) {
    Ref<Cell> cell;
    if (create) {
      cell = Cell::Build(_cellParent, *_settings);
    } else {
      cell = _cells.front();
      _cells.pop_front();
    }
    cell->GetObject().Require<ui::Element>().SetPosition(
        {step * static_cast<float>(index + _settings->_indexOffset), 0});
    cell->Fill(Filler(), false);
    _cells.push_back(cell);
  }
  if (_cells.size() > CenterCellIndex) ShowRare(CenterCellIndex);
}

void Lootbox::Spin(Prize::Item finish) {
  if (_cells.empty()) FillStrip();
  finishItem = finish;
  // Only reused cells are compared with this number, and they are numbered from _startCellsCount,
  // so the range has to begin there or higher for the prize to appear.
  endCellIndex = Random::Range(_settings->_endCellsRange.first, _settings->_endCellsRange.second);
  countCellsChanged = 0;
  isScrolling = true;
  const float step = _settings->Step();
  _start = _strip->Position();
  // The random part stops the strip anywhere across the winning cell. With a step of 200, an
  // offset of -2, target 30 and +40, the end is -28 * 200 + 40 = -5560; cell 30 lies at 5600, so
  // it rests 40 right of centre.
  _end = {-static_cast<float>(endCellIndex + _settings->_indexOffset) * step +
              Random::Range(-_settings->_cellSize / 2, _settings->_cellSize / 2),
          0};
  _duration = Random::Range(_settings->_scrollDurationRange.x, _settings->_scrollDurationRange.y);
  _time = 0;
}

void Lootbox::OnFrame() {
  if (isScrolling) Step(Time::Delta());
}

void Lootbox::Step(float deltaTime) {
  if (std::abs(_end.x - _strip->Position().x) <= kStopDistance || (_duration > 0 && _time >= _duration)) {
    // A curve that never quite reaches 1 still ends when the spin's time is up.
    _strip->SetPosition(_end);
    // A normal frame reuses at most one cell, so fast scrolling can leave a backlog. Clearing it
    // here deals the remaining cells, the winning one among them, before the spin completes.
    while (CheckCellChange()) {
    }
    Complete();
    return;
  }
  _time += deltaTime;
  const float progress =
      std::clamp(_settings->_animationSpeedCurve.Evaluate(_duration > 0 ? _time / _duration : 1), 0.f, 1.f);
  _strip->SetPosition(_start + (_end - _start) * progress);
  CheckCellChange();
  CheckRareLabel();
}

bool Lootbox::CheckCellChange() {
  const float step = _settings->Step();
  // The strip runs to negative x, hence the absolute value. With a step of 200, 9 starting cells
  // and an offset of -2, passing 200 moves the first cell from -400 to (9 - 2 + 0) * 200 = 1400 as
  // number 9, right after the cell at 1200.
  if (std::abs(_strip->Position().x) <= step * static_cast<float>(countCellsChanged + 1)) return false;
  Ref<Cell> cell = _cells.front();
  _cells.pop_front();
  const int number = _settings->_startCellsCount + countCellsChanged;
  cell->GetObject().Require<ui::Element>().SetPosition(
      {step * static_cast<float>(_settings->_startCellsCount + _settings->_indexOffset + countCellsChanged), 0});
  cell->GetObject().SetName(Format("Cell_{0}", number));
  _cells.push_back(cell);
  cell->Fill(number == endCellIndex ? finishItem : Filler(), false);
  ++countCellsChanged;
  if (_cellChangeSound && _cellChangeClip) _cellChangeSound->PlayOnce(_cellChangeClip);
  return true;
}

void Lootbox::CheckRareLabel() {
  const float step = _settings->Step();
  const float x = std::abs(_strip->Position().x);
  // Past half a cell, the next cell is the one under the mark. With a step of 200, a cell size of
  // 180 and 4 changes, 850 still reads index 2, while 895 is beyond 890 and reads index 3.
  if (x > _settings->_cellSize / 2 + step * static_cast<float>(countCellsChanged)) {
    ShowRare(3);
  } else if (x > step * static_cast<float>(countCellsChanged)) {
    ShowRare(CenterCellIndex);
  }
}

void Lootbox::ShowRare(size_t index) {
  if (index >= _cells.size()) return;
  const Prize::RareType rareType = _cells[index]->RareType;
  _rareText->SetText(_rareLabels[static_cast<size_t>(rareType) % std::size(_rareLabels)]);
  _rareText->SetColor(_settings->GetRareColor(rareType));
}

// Lays the existing cells out afresh around the middle one, which gets the prize at x 0. With
// fewer than three cells the last one serves as the middle.
void Lootbox::SkipScroll() {
  if (!isScrolling) return;
  _strip->SetPosition({0, 0});
  if (_cells.empty()) FillStrip();
  const float step = _settings->Step();
  const int count = static_cast<int>(_cells.size());
  const int middle = std::min(CenterCellIndex, count - 1);
  for (int index = 0; index < count; ++index) {
    Cell& cell = *_cells[static_cast<size_t>(index)];
    cell.GetObject().Require<ui::Element>().SetPosition({step * static_cast<float>(index - middle), 0});
    cell.Fill(index == middle ? finishItem : Filler(), false);
  }
  ShowRare(static_cast<size_t>(middle));
  Complete();
}

// Moves the strip's offset into the cells, so nothing shifts on screen when the strip returns to
// 0: a strip at -5560 and a cell at 5600 become 0 and 40. The flag is cleared before the event, so
// a handler can start another spin.
void Lootbox::Complete() {
  const float x = _strip->Position().x;
  for (const Ref<Cell>& cell : _cells)
    cell->GetObject().Require<ui::Element>().SetPosition(cell->GetObject().Require<ui::Element>().Position() +
                                                         Vec2(x, 0));
  _strip->SetPosition({0, 0});
  isScrolling = false;
  OnScrollComplete();
}

}  // namespace Velmora
