#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/ui/fwd.h"
#include "uikit/lists/scroll_list.h"
#include "uikit/popup.h"

namespace Velmora {
class Player;
class SelectableButton;
namespace Vip {
class VipController;
enum class VipType : int32_t;
}  // namespace Vip
namespace Bank::Transfers {
class TransfersController;
struct Transfer;
}  // namespace Bank::Transfers
}  // namespace Velmora

// The bank's transfer service: the list with the two limit figures, a transfer's detail, the new-transfer form and
// the limits of each VIP level.
namespace Velmora::Bank::Ui::Transfers {

using TransfersControllerType = Velmora::Bank::Transfers::TransfersController;
using TransferType = Velmora::Bank::Transfers::Transfer;

// Shared by every transfer screen.
inline constexpr Color PositiveColor{0.2f, 0.64f, 0.33f, 1};
inline constexpr Color NegativeColor{0.91f, 0.27f, 0.23f, 1};
inline constexpr Color ProcessingColor{1, 0.77f, 0.28f, 1};
inline constexpr const char* PositiveLimitColor = "#34A354";

// Whole minutes and seconds of what is left until the transfer completes, never below zero.
struct Remaining {
  int minutes = 0;
  int seconds = 0;
};
Remaining RemainingTime(const TransferType& transfer);

// A row of the list.
class TransferElement : public ScrollElementView {
 public:
  static constexpr Color CanceledColor{0.6f, 0.6f, 0.6f, 1};
  static constexpr const char* TimerColor = "#FFC548";
  // Raised by any row's detail button.
  static Event<std::shared_ptr<TransferType>>& OnDetailButtonPressed();

  void SetInfo(std::shared_ptr<ScrollList::Model> model) override;
  void SetStatus();

  TransfersControllerType* _controller = nullptr;
  Ref<ui::Label> _recipientText, _sumText, _statusText;
  Ref<ui::Button> _detailButton;

 private:
  void OnWake() override;
  void OnFrame() override;
};

// One transfer: who sent what to whom and when, with a way to cancel it while it is processing.
class TransferDetailView : public Popup {
 public:
  void Initialize(TransfersControllerType& controller);
  void SetInfo(std::shared_ptr<TransferType> transfer);

  Ref<ui::Label> _titleText, _senderText, _recipientText, _sumText, _dateText, _statusText;
  Ref<ui::Button> _cancelTransferButton, _backButton;

 private:
  void OnFrame() override;
  void SetStatus();
  void Cancel();

  TransfersControllerType* _controller = nullptr;
  std::shared_ptr<TransferType> _transfer;
};

// The form of a new transfer: the recipient's id and a sum, with the server's refusal shown in place.
class NewTransferView : public Popup {
 public:
  static constexpr Color GoldColor{1, 0.77f, 0.28f, 1};

  void Initialize(TransfersControllerType& controller);
  void Dispose() override;
  void Show() override;
  using Popup::Show;

  void OnPlayerIdChanged(const std::string& text);
  void OnSumChanged(const std::string& text);
  void SumValidation(const std::string& text);
  void StartChangePlayerId();
  void StartChangeSum();
  void CreateTransfer();
  void SetRecipientNotExist();
  void SetLimitExceeded(int limit);

  int PlayerId() const { return _playerId; }
  int Sum() const { return _sum; }

  Ref<ui::InputField> _playerIdField, _sumField;
  Ref<ui::Label> _descriptionText, _errorText;
  Ref<ui::Button> _createButton, _cancelButton;
  Ref<ui::Element> _loading;

 private:
  void EnableCreation();

  TransfersControllerType* _controller = nullptr;
  int _playerId = 0;
  int _sum = 0;
};

// What each VIP level may send.
class TransferLimitView : public Popup {
 public:
  void Initialize(Vip::VipController& vipController);
  void Dispose() override;
  void Show() override;
  using Popup::Show;
  void SetDescription();

  std::vector<Ref<ui::Button>> _levelTabs;           // Basic, Silver, Gold, Platinum
  std::vector<Ref<SelectableButton>> _levelButtons;  // on their labels
  Ref<ui::Button> _okButton;
  Ref<ui::Label> _levelText, _limitListText, _basicText;

 private:
  void Select(Vip::VipType type);

  Vip::VipController* _vipController = nullptr;
  int _selected = 0;
};

// The player's transfers, newest first, with the two limit figures.
class TransfersView : public Popup {
 public:
  void Initialize(TransfersControllerType& controller, Vip::VipController& vipController);
  void Dispose() override;
  void Show() override;
  using Popup::Show;
  void Hide() override;
  void SetTransfers();
  void SetLimit();
  void ShowDetail(std::shared_ptr<TransferType> transfer);

  Ref<TransferLimitView> _transferLimitView;
  Ref<NewTransferView> _newTransferView;
  Ref<TransferDetailView> _transferDetailView;
  Ref<ui::Label> _limitText;
  Ref<ScrollList> _transfers;
  Ref<ui::Element> _noTransfers;
  Ref<ui::Button> _limitsButton, _newTransferButton, _backButton;

 private:
  TransfersControllerType* _controller = nullptr;
};

// Sums typed with spaces or no-break spaces between their groups; 0 for what does not parse or passes the int32 range.
int ParseGroupedInt(std::string_view text);

// Lays out the transfer screens in the HUD's windows.
TransfersView& BuildTransferViews(Player& player);

}  // namespace Velmora::Bank::Ui::Transfers
