// The bank message: the exchange rate, the deposit's terms and state, and the transfers. Heeded while loading, since
// the terms are asked for as it ends.

#include "economy/bank/deposit_controller.h"
#include "economy/bank/transfers_controller.h"
#include "economy/bank/ui/bank_views.h"
#include "player/player.h"
#include "protocol/handlers/handler.h"
#include "protocol/network.h"
#include "protocol/wire/packet_read_request.h"

namespace Velmora {
namespace {

// The first byte picks the sub-event and leaves the reader at that event's own fields, which the
// chosen method must take in wire order. Both controllers are fetched before the switch, and where
// one is null its sub-events are skipped with their fields unread.
void GetBankEvent(Network& network, PacketReadRequest& packet) {
  Player& player = *network.player;
  Bank::Deposit::DepositController* deposit = player.DepositController.get();
  Bank::Transfers::TransfersController* transfers = player.TransfersController.get();
  switch (static_cast<BankEvent>(packet.getByte())) {
    case BankEvent::ExchangeRate: {
      // The rate is read before the hub is looked up. Without a hub the value is dropped, since no
      // controller keeps it.
      const int rate = packet.getInt();
      if (const Ref<Bank::Ui::BankServicesView> bank = player.Find<Bank::Ui::BankServicesView>()) {
        // This only stores the number. The next SetMoney multiplies by it, and the rate line is
        // rewritten at the next Show.
        bank->CurrencyExchanger().SetExchangeRate(rate);
      }
      break;
    }
    case BankEvent::DepositTerms:
      if (deposit) deposit->SetDepositTerms(packet);
      break;
    case BankEvent::DepositState:
      if (deposit) deposit->SetDepositState(packet);
      break;
    case BankEvent::TransferList:
      if (transfers) transfers->SetTransfers(packet);
      break;
    case BankEvent::TransferAdded:
      if (transfers) transfers->AddTransfer(packet);
      break;
    case BankEvent::TransferStatus:
      if (transfers) transfers->GetTransfer(packet);
      break;
    case BankEvent::TransferRemoved:
      if (transfers) transfers->RemoveTransfer(packet);
      break;
    case BankEvent::NewTransferAccepted:
      // The accepted and unknown-recipient answers carry no fields that are read here, so the
      // reader is not passed on.
      if (transfers) transfers->SetTransferSuccess();
      break;
    case BankEvent::RecipientNotExist:
      if (transfers) transfers->SetTransferRecipientNotExist();
      break;
    case BankEvent::LimitExceeded:
      if (transfers) transfers->SetTransferLimitExceeded(packet);
      break;
    default: break;  // a sub-event of a newer server
  }
}

}  // namespace

std::vector<Handler> BankHandlers() { return {VELMORA_HANDLER(GetBankEvent, Bound)}; }

}  // namespace Velmora
