#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/ui/fwd.h"
#include "uikit/object_pool.h"

namespace Velmora {
class IconCatalog;
class ItemIcon;
}  // namespace Velmora

namespace Velmora::Trades {
struct TradeItem;
}

namespace Velmora::Trades::Ui::items {

// One filled slot of the table, handed out by the trade popup's pool: the kind's short name, its picture and, for money
// and diamonds, the amount.
class ItemView : public PooledObject {
 public:
  // The other side's cars show their tuning; one's own show only the model.
  void SetItem(const TradeItem& item, const IconCatalog* icons);
  void SetSelected(bool selected);
  void Release() override;

  const TradeItem* Item() const { return _item.get(); }

  Event<ItemView&> OnSelect;

  Ref<ui::Button> _button;
  Ref<ui::Label> _title;
  Ref<ui::Label> _value;
  Ref<ItemIcon> _itemIcon;
  Ref<ui::Image> _outline;  // the card itself, whose border marks the selection
  Ref<ui::Image> _bottom;
  Color _outlineBaseColor, _outlineSelectedColor;
  Color _bottomBaseColor, _bottomSelectedColor;
  Color _titleBaseColor, _titleSelectedColor;

 private:
  void OnWake() override;

  std::shared_ptr<const TradeItem> _item;
};

// One side of the table: a slot anchor for each of the nine slots, and the view shown in each. Only the own side's
// items can be selected, one at a time.
class ItemsPanel : public Component {
 public:
  void AddItem(ItemView& view, int slot);
  // Gives the slot's view back to the pool.
  void RemoveItem(int slot);
  void Clear();
  int ItemsCount() const;
  bool IsFull() const { return ItemsCount() >= static_cast<int>(_slots.size()); }
  ItemView* SelectedItem() const { return _selected.Get(); }

  std::vector<Ref<ui::Element>> _slots;  // the anchors, by slot
  bool _canSelect = false;

  Event<> OnItemSelected;

 private:
  void OnWake() override;
  void Select(ItemView& view);

  std::vector<Ref<ItemView>> _items;
  Ref<ItemView> _selected;
};

}  // namespace Velmora::Trades::Ui::items
