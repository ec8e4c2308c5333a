#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/ui/fwd.h"
#include "uikit/lists/scroll_list.h"
#include "uikit/popup.h"

namespace Velmora {
class ItemIcon;
class Player;
}  // namespace Velmora

namespace Velmora::RewardList {

class RewardListController;
struct Item;

// A row of the list: what the reward is, why it cannot be taken, and its take, sell or activate button.
class ItemElement : public ScrollElementView {
 public:
  static constexpr float kFadedAlpha = 0.25f;  // of a button that the server does not allow now

  void SetInfo(std::shared_ptr<ScrollList::Model> model) override;
  void Release() override;

  Event<ItemElement&> OnSell;
  Event<ItemElement&> OnTake;

  Ref<Player> _player;
  Ref<ui::Label> _title;
  Ref<ItemIcon> _itemIcon;
  Ref<ui::Element> _canTake, _canActivated, _alreadyInInventory, _vipHigherActive, _noSpaceInGarage, _bodyInstallHint;
  Ref<ui::Button> _sellButton, _takeButton, _activateButton;
  Ref<ui::Element> _takeCanvasGroup, _sellCanvasGroup, _activateCanvasGroup;

 private:
  void OnWake() override;
  void SetDescription(const Item& item);
  void HideMarkers();
};

// Asks before a reward is sold, showing what it pays.
class ConfirmSellView : public Popup {
 public:
  void Initialize() override;
  void SetItem(std::shared_ptr<Item> item);

  Ref<Player> _player;
  Ref<ItemIcon> _itemIcon;
  Ref<ui::Label> _price;
  Ref<ui::Button> _sellButton;
  Ref<ui::Button> _cancelButton;
  std::shared_ptr<Item> _currentItem;
};

// The rewards that wait, opened from the HUD.
class RewardListView : public Popup {
 public:
  static RewardListView& Build(Player& player);

  void Initialize() override;
  using Popup::Show;
  void Show() override;
  void SetItems();
  void SellItem(ItemElement& row);

  Ref<ConfirmSellView> _confirmSellView;
  Ref<ScrollList> _scrollList;
  Ref<ui::Button> _closeButton;
  Ref<ui::Button> _openButton;
  Ref<ui::Element> _listArea;  // the scrolled rows, which take no room while there are none
  Ref<ui::Element> _empty;

 private:
  void OnDestroy() override;
  RewardListController& Controller() const;

  Ref<Player> _player;
};

// The count of rewards waiting, over the HUD's button of the list; gone while none wait.
class RewardCounter : public Component {
 public:
  void SetCount();

  Ref<Player> _player;
  Ref<ui::Label> _text;

 private:
  void OnWake() override;
  void OnDestroy() override;
};

}  // namespace Velmora::RewardList
