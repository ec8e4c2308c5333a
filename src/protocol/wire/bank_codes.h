#pragma once

#include <cstdint>

namespace Velmora {

// The codes of the bank's messages, which the client and the stand-in both read.

// The first byte of ServerAction::Bank.
enum class BankRequest : uint8_t {
  ExchangeRate,
  ExchangeDiamonds,
  DepositTerms,
  DepositState,
  OpenDeposit,
  CloseDeposit,
  TakeDeposit,
  SubscribeOnTransfers,
  NewTransfer,
  CancelTransfer,
};

// The first byte of ServerEvent::GetBankEvent.
enum class BankEvent : uint8_t {
  ExchangeRate,
  DepositTerms,
  DepositState,
  TransferList,
  TransferAdded,
  TransferStatus,
  TransferRemoved,
  NewTransferAccepted,
  RecipientNotExist,
  LimitExceeded,
};

// Of a bank transfer, on the wire as an int32.
enum class TransferStatus : int32_t { Processing, Complete, Cancelled };

}  // namespace Velmora
