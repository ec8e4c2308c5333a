#pragma once

#include <cstdint>

namespace Velmora {

// The codes of the housing's messages, which the client and the stand-in both read.

// The kinds of housing complex: the first number that names a flat.
enum class ComplexType : int32_t { Apartments };

// The first byte of ServerAction::Housing.
enum class HousingRequest : uint8_t {
  GetBuildingInfo,
  GetIntercomInfo,
  RequestEnterFlat,
  BuyFlat,
  SellFlatToDeveloper,
  SellFlatToUser,
  CallInFlat,
  AllowEntry,
  KickGuest,
  BuyKeys,
  IssueKey,
  RemoveKey,
  PayBill,
  GetBills,
};

// The first byte of ServerEvent::GetHousingEvent.
enum class HousingEvent : uint8_t {
  SetBuildingInfo,
  SetIntercomInfo,
  EnterFlat,
  AddCall,
  EntryAccepted,
  SetGivenKey,
  SetRemovedKey,
  SetBills,
};

// The price that SellFlatToUser sends to take a flat off the market.
inline constexpr int32_t kWithdrawFromSale = -1;

}  // namespace Velmora
