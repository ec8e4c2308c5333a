#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/fwd.h"
#include "uikit/lists/scroll_list.h"
#include "uikit/popup.h"

namespace Velmora {

class Player;

}  // namespace Velmora

// The flats, their buildings and their screens.
namespace Velmora::Homes {

class Housing;
struct AcceptedCall;
struct Flat;
struct RequestedCall;

// Asks once more before a flat is bought.
class ConfirmPurchasingView : public Popup {
 public:
  static ConfirmPurchasingView& Build(ui::Node parent);
  void Initialize() override;
  void SetInfo(const Flat& flat, std::function<void()> confirmAction);
  void Confirm();

 private:
  friend struct EntranceLayout;
  Ref<ui::Label> _priceText;
  Ref<ui::Button> _confirmButton, _cancleButton;
  std::function<void()> _confirmAction;
};

// A flat for sale: its owner, floor, number and price, with a way to buy it or to call its owner.
class PurchasingView : public Popup {
 public:
  void Initialize() override;
  void SetInfo(std::shared_ptr<Flat> flat);

 private:
  friend struct EntranceLayout;
  void BuyFlatConfirmation();
  void PurchasingFlat();
  void Call();

  Ref<Player> _player;
  Ref<ConfirmPurchasingView> _confirmPurchasingView;
  Ref<ui::Label> _nicknameText, _floorText, _flatText, _priceText;
  Ref<ui::Button> _callButton, _buyButton, _backButton;
  Ref<ui::Element> _disabledBuyButton, _disabledCallButton;
  std::shared_ptr<Flat> _currentFlat;
};

// A row of the entrance list: a flat that the player may go into, by his own key or by an owner's leave.
class FlatInEntranceElement : public ScrollElementView {
 public:
  static constexpr double EntranceOpenedDuration = 180;  // seconds

  void SetInfo(std::shared_ptr<ScrollList::Model> model) override;
  void SetTimer();
  void Release() override;

  Event<std::shared_ptr<Flat>> OnEnter;
  Event<std::shared_ptr<Flat>> OnFinishTimer;

  Ref<Housing> housing;
  Ref<ui::Label> _nicknameText, _numberText, _floorText, _keyText;
  Ref<ui::Button> _enterFromKeyButton, _enterFromCallButton;

 private:
  void OnWake() override;

  AcceptedCall* _acceptedCall = nullptr;
};

// The flats that the player may enter.
class EntranceView : public Popup {
 public:
  void Initialize() override;
  void Show() override;
  using Popup::Show;
  void Hide() override;
  void SetFlats();

 private:
  friend struct EntranceLayout;
  void OnFrame() override;
  void EnterInFlat(std::shared_ptr<Flat> flat);
  void RemoveFlat(std::shared_ptr<Flat> flat);

  Ref<Housing> _housing;
  Ref<ui::Button> _backButton;
  Ref<ui::Element> _havantKeys;
  Ref<ScrollList> _flats;
  std::vector<Ref<FlatInEntranceElement>> _updateTimer;
};

// A row of the list of all flats: who owns it, whether it is for sale, and a call to its owner.
class FlatInFlatsElement : public ScrollElementView {
 public:
  static constexpr double CallDelay = 60;  // seconds

  void SetInfo(std::shared_ptr<ScrollList::Model> model) override;
  void SetCall(RequestedCall* call);
  void SetTimer();
  void Release() override;

  Event<std::shared_ptr<Flat>> OnCall;
  Event<std::shared_ptr<Flat>> OnMore;

  Ref<Housing> housing;
  Ref<ui::Label> _nicknameText, _numberText, _floorText, _inSaleText, _timerCallText;
  Ref<ui::Element> _timerCallObject;
  Ref<ui::Button> _callButton, _moreButton;

 private:
  void OnWake() override;
  void UpdateVisibility();

  RequestedCall* _requestedCall = nullptr;
};

// Every flat of the building.
class FlatsView : public Popup {
 public:
  void Initialize() override;
  void Show() override;
  using Popup::Show;
  void SetFlats();

 private:
  friend struct EntranceLayout;
  void OnFrame() override;
  void CallInFlat(std::shared_ptr<Flat> flat);
  void ShowPurchasingView(std::shared_ptr<Flat> flat);

  Ref<Housing> _housing;
  Ref<PurchasingView> _purchasingView;
  Ref<ui::Button> _backButton;
  Ref<ScrollList> _flats;
  std::vector<Ref<FlatInFlatsElement>> _updateTimer;
};

// The screen at a building's door: the building's summary, and the ways to its flats.
class BuildingView : public Popup {
 public:
  static BuildingView& Build(Player& player);

  void Initialize() override;
  void Show() override;
  using Popup::Show;
  void SetInfo();

 private:
  friend struct EntranceLayout;
  Ref<Housing> _housing;
  Ref<EntranceView> _entranceView;
  Ref<FlatsView> _flatsView;
  Ref<ui::Label> _complexName, _buildingText, _availableFlatsText, _billText;
  Ref<ui::Button> _enterButton, _flatsButton, _closeButton;
  Ref<ui::Element> _loadingPanel;
};

}  // namespace Velmora::Homes
