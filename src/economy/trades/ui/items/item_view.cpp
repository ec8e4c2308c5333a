/*
 * Fills the slots of the trade table and tracks which card is selected. A pooled view receives its
 * item first and then goes to a panel, which parents it to the slot's anchor and listens for its
 * press. A press runs from the button through OnSelect to the panel, which moves the selection and
 * then tells its own listeners. Leaving a slot means going back to the pool, so the panel drops
 * its references as it releases the view.
 */
#include "economy/trades/ui/items/item_view.h"

#include "economy/trades/trades_controller.h"
#include "economy/trades/ui/add_views.h"
#include "engine/core/format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/widgets/button.h"
#include "uikit/icons/icon_catalog.h"
#include "uikit/icons/item_icon.h"
#include "uikit/text/string_extencion.h"

namespace Velmora::Trades::Ui::items {

// ---- A slot's view ----

void ItemView::OnWake() {
  _button->OnClick.Subscribe(this, [this] { OnSelect(*this); });
}

void ItemView::SetItem(const TradeItem& item, const IconCatalog* icons) {
  // The view holds its own copy, so Item() stays valid after the caller's item is gone.
  _item = std::make_shared<const TradeItem>(item);
  _title->SetText(Term(Format("Trades/ItemType/Short/{0}", ItemTypeName(item.ItemType))));
  const bool isAmount = item.ItemType == Prize::ItemType::Moneys || item.ItemType == Prize::ItemType::Diamonds;
  _value->SetActive(isAmount);
  if (isAmount) _value->SetText(StringExtencion::ToNumberString(item.Value));
  _itemIcon->ToggleShowCarTuning(item.IsOpposite);
  _itemIcon->SetIcon(item.ItemType, item.ItemId, item.TuningData,
                     icons ? icons->GetIconItem(item.ItemType, item.ItemId) : ui::Sprite());
  SetSelected(false);
}

void ItemView::SetSelected(bool selected) {
  _outline->borderColor = selected ? _outlineSelectedColor : _outlineBaseColor;
  _bottom->SetColor(selected ? _bottomSelectedColor : _bottomBaseColor);
  _title->SetColor(selected ? _titleSelectedColor : _titleBaseColor);
}

void ItemView::Release() {
  // Without this a reused view would still report presses to the panel it last served.
  OnSelect.Clear();
  _item.reset();
  PooledObject::Release();
}

// ---- A side's slots ----

void ItemsPanel::OnWake() { _items.resize(_slots.size()); }

void ItemsPanel::AddItem(ItemView& view, int slot) {
  // A view with no slot to go to is returned at once, so it is not lost to the pool.
  if (slot < 0 || slot >= static_cast<int>(_slots.size())) return view.Release();
  _items.resize(_slots.size());
  // Whatever held the slot goes back to the pool before the new view takes its place.
  RemoveItem(slot);
  view.GetObject().SetParent(&_slots[slot]->GetObject(), Keep::LocalPose);
  view.SetSelected(false);
  // The other side's items are shown as they are, not faded as a disabled button would be; they take no touch.
  view._button->SetPointerMode(_canSelect ? ui::PointerMode::Auto : ui::PointerMode::Ignore);
  view.OnSelect.Subscribe(this, &ItemsPanel::Select);
  _items[slot] = view;
}

void ItemsPanel::RemoveItem(int slot) {
  if (slot < 0 || slot >= static_cast<int>(_items.size()) || !_items[slot]) return;
  ItemView& view = *_items[slot];
  _items[slot] = {};
  if (_selected.Get() == &view) _selected = {};
  view.Release();
}

void ItemsPanel::Clear() {
  for (int slot = 0; slot < static_cast<int>(_items.size()); ++slot) RemoveItem(slot);
  _selected = {};
}

int ItemsPanel::ItemsCount() const {
  int count = 0;
  for (const Ref<ItemView>& view : _items) count += view ? 1 : 0;
  return count;
}

void ItemsPanel::Select(ItemView& view) {
  if (!_canSelect) return;
  // Pressing the selected card again clears the selection. With A selected, pressing B moves it to
  // B, and a second press on B leaves none; listeners are told each time.
  if (_selected.Get() == &view) {
    view.SetSelected(false);
    _selected = {};
  } else {
    if (_selected) _selected->SetSelected(false);
    _selected = view;
    view.SetSelected(true);
  }
  OnItemSelected();
}

}  // namespace Velmora::Trades::Ui::items
