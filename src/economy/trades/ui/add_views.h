#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/ui/fwd.h"
#include "protocol/wire/prize_item_type.h"
#include "uikit/popup.h"
#include "vehicles/catalogue/tuning_data.h"

namespace Velmora {
class IconCatalog;
class ItemIcon;
class UI_Pier;
}  // namespace Velmora

namespace Velmora::Trades::Ui {

class TradesView;

// Base of the six screens that put one item on the table: the item is paged through with next and previous, and add
// sends it. Each is shown over the trade popup, to which it goes back.
class AddView : public Popup {
 public:
  void Initialize() override;
  void Show() override;
  using Popup::Show;

  // Whether there is anything of this kind to offer.
  virtual bool Available() const { return true; }
  virtual void Add();
  void Next();
  void Previous();
  virtual void ShowItem() {}
  // Builds the list of what may be offered, leaving out what is already on the table.
  virtual void SetItems() {}

  int Index() const { return _index; }
  int Count() const { return _count; }

  Ref<TradesView> _tradesView;
  Ref<ui::Button> _nextButton, _previousButton, _addButton, _cancelButton, _closeButton;
  Ref<ui::Element> _nextGroup, _previousGroup;
  Ref<ui::Label> _counter;  // "2 / 5"; hidden for the amounts

 protected:
  // Sends the item and goes back to the table with the loading overlay.
  void Send(Prize::ItemType type, int value);
  // The car screen holds the pages while its preview is still spawning a car.
  virtual bool IsBusy() const { return false; }
  void SetCount(int count);

  int _index = 0;
  int _count = 0;

 private:
  void ShowButtons();
};

// Money or diamonds: an amount typed within 0 and what the card allows to be sent.
class AddCurrencyView : public AddView {
 public:
  explicit AddCurrencyView(Prize::ItemType type) : _type(type) {}

  void Initialize() override;
  bool Available() const override;
  void Add() override;
  void ShowItem() override;
  void SetItems() override;

  int Amount() const { return _amount; }

  Ref<ui::InputField> _field;
  Ref<ui::Label> _limitText;

 private:
  int Limit() const;
  void Changed(const std::string& text);

  Prize::ItemType _type;
  int _amount = 0;
};

class AddMoneyView : public AddCurrencyView {
 public:
  AddMoneyView() : AddCurrencyView(Prize::ItemType::Moneys) {}
};

class AddDiamondsView : public AddCurrencyView {
 public:
  AddDiamondsView() : AddCurrencyView(Prize::ItemType::Diamonds) {}
};

// A kind whose items are paged through one at a time, each with its picture and name.
class AddListedView : public AddView {
 public:
  bool Available() const override { return !_ids.empty(); }
  void ShowItem() override;

  const std::vector<int>& Ids() const { return _ids; }

  Ref<ItemIcon> _itemIcon;
  Ref<ui::Label> _name;
  Ref<ui::Element> _middle;  // between the arrows

 protected:
  void SetIds(std::vector<int> ids);
  virtual Prize::ItemType Type() const = 0;

  std::vector<int> _ids;
};

// The garage's cars that stand free, one of each model that is not yet offered, on the garage's stage.
class AddCarView : public AddListedView {
 public:
  void SetItems() override;
  void ShowItem() override;
  void Add() override;
  void Show() override;
  using Popup::Show;
  void Hide() override;

  // The garage's stage, which the scene lends: shown with the screen, and spawning the car on show.
  struct Preview {
    std::function<void()> show, hide;
    std::function<void(int carId, const TuningData& tuning)> spawn;
    std::function<bool()> isSpawning;
  };
  Preview _preview;

 protected:
  Prize::ItemType Type() const override { return Prize::ItemType::Car; }
  bool IsBusy() const override { return _preview.isSpawning && _preview.isSpawning(); }

 private:
  std::map<int, int> _garageSlots;  // listed index → garage slot
  std::vector<TuningData> _tunings;
};

// The boats the player owns, but the one in use.
class AddBoatView : public AddListedView {
 public:
  void Initialize() override;
  void SetItems() override;
  void Add() override;

  Ref<UI_Pier> _pier;

 protected:
  Prize::ItemType Type() const override { return Prize::ItemType::Boat; }
};

// The bought looks, but the two that every account or a role has.
class AddSkinView : public AddListedView {
 public:
  void SetItems() override;
  void Add() override;

 protected:
  Prize::ItemType Type() const override { return Prize::ItemType::Skin; }
};

class AddHatView : public AddListedView {
 public:
  void SetItems() override;
  void Add() override;

 protected:
  Prize::ItemType Type() const override { return Prize::ItemType::Hat; }
};

// The kinds' names, as the terms "Trades/ItemType/..." spell them.
const char* ItemTypeName(Prize::ItemType type);

}  // namespace Velmora::Trades::Ui
