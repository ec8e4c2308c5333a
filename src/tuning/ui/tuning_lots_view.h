#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/ui/fwd.h"
#include "protocol/wire/tuning_type.h"
#include "tuning/garage/price_tag.h"
#include "uikit/popup.h"

namespace Velmora {

// One lot of a list: its name, and its price or what the car has of it.
class TuningLotView : public Component {
 public:
  void SetName(const std::string& text);
  void Clear();
  void Bought();
  void NotBought(PriceType priceType, int price);
  void On();
  void Off();
  bool Interactable() const;
  void SetInteractable(bool interactable);
  // The lot being tried on: outlined, and not faded like one that cannot be chosen.
  void SetPicked(bool picked);

  TuningType tuningType = TuningType::None;
  int tuningId = -1;
  Ref<ui::Button> button;
  Ref<ui::Label> name;
  Ref<ui::Element> priceGroup;
  PriceTag price;
  Ref<ui::Element> bought, on, off;
};

// The list of upgrade levels, assists or music, with a word on what they do.
class TuningLotsView : public Popup {
 public:
  static TuningLotsView& Build(ui::Node parent);

  TuningLotView& Add(TuningType tuningType, int tuningId);
  void Clear();
  void SetInfo(const std::string& text);
  void SetTitle(const std::string& text);
  void Hide() override;
  using Popup::Show;

  const std::vector<Ref<TuningLotView>>& Rows() const { return _rows; }

  Event<TuningType, int> Clicked;

 private:
  Ref<ui::Label> _title;
  Ref<ui::Element> _content;
  Ref<ui::Element> _info;
  Ref<ui::Label> _infoText;
  std::vector<Ref<TuningLotView>> _rows;
};

// What the chosen lot offers: to buy it, that there is not enough money, or to switch an assist.
class TuningBuyButton : public Component {
 public:
  static TuningBuyButton& Build(ui::Node parent);

  void SetActive(bool active);
  void EnoughCurrency(PriceType priceType, int price);
  void NotEnoughCurrency(PriceType priceType, int price);
  void Toggle(bool on);
  bool Interactable() const;
  void SetInteractable(bool interactable);

  Event<> BuyRequested;
  Event<bool> ToggleRequested;

 private:
  void OnWake() override;
  void UpdatePrice(PriceType priceType, int price);

  Ref<ui::Button> _buy, _notEnough, _switch;
  PriceTag _buyPrice, _notEnoughPrice;
  bool _toggle = false;
};

// The question before a purchase. Its background stays up after the answer until the server has answered too.
class TuningConfirmView : public Popup {
 public:
  static TuningConfirmView& Build(ui::Node parent);

  void Initialize() override;
  using Popup::Show;
  void Show(PriceType priceType, int price);
  void ShowWithDescription(const std::string& description, const std::string& confirmButtonTerm);
  void HideBackground();
  // Over the screen: asking, or after the answer until the server's comes.
  bool IsOpen() const;
  bool IsAsking() const;

  Event<> Confirmed;

 private:
  Ref<ui::Element> _background, _panel;
  Ref<ui::Element> _priceRow;
  PriceTag _price;
  Ref<ui::Label> _description;
  Ref<ui::Button> _confirm, _cancel;
};

class TuningBalanceView : public Component {
 public:
  static TuningBalanceView& Build(ui::Node parent);

  void SetMoneys(int n);
  void SetDiamonds(int n);

 private:
  Ref<ui::Label> _money, _diamonds;
};

}  // namespace Velmora
