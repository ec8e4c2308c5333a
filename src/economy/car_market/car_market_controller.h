#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "protocol/wire/feature_codes.h"
#include "vehicles/catalogue/tuning_data.h"

namespace Velmora {
class PacketReadRequest;
class PacketWriteRequest;
class Player;
}  // namespace Velmora

namespace Velmora::CarMarket {

struct CarLot;

// One bid on a lot, as the owner of the lot sees it while its bids are subscribed.
struct CarLotBid {
  int32_t UserId = 0;  // the bidder's account id
  std::string Username;
  int32_t Price = 0;
  int64_t UpdateTime = 0;     // UTC milliseconds of the bid's last change
  std::weak_ptr<CarLot> Lot;  // the lot that holds it
  Event<> OnDataChanged;

  void NotifyDataChanged() const { OnDataChanged(); }
};

// One lot as this player sees it. Screens and rows hold it by shared ownership, so that a new lot list never leaves
// one of them on a freed record.
struct CarLot {
  int32_t LotId = 0;
  int32_t CarId = 0;
  std::string SellerName;
  int32_t SellerId = 0;  // account id
  int32_t BidsCount = 0;
  int32_t CurrentMaxBid = 0;
  std::string CurrentMaxBidName;
  bool IsOwner = false;
  bool HasBid = false;
  bool CanTake = false;  // won by this player, who may take the car
  int32_t PriceStep = 0;
  int64_t FinishTime = 0;  // UTC milliseconds, against Network::ServerNow
  int32_t PlayerBid = 0;   // while HasBid
  bool TuningLoaded = false;
  std::optional<Velmora::TuningData> TuningData;  // with its bought collectibles, once loaded
  int32_t MinSalePrice = 0;                       // sent to the owner only
  std::vector<std::shared_ptr<CarLotBid>> Bids;   // only while the lot's bids are subscribed
  Event<> OnDataChanged;

  void NotifyDataChanged() const { OnDataChanged(); }
};

// One completed sale.
struct HistoryLot {
  std::string SellerName;
  std::string BuyerName;
  int32_t SellerId = 0;
  int32_t BuyerId = 0;
  int32_t Price = 0;
  int32_t CarId = 0;
  Velmora::TuningData TuningData;
  int64_t Time = 0;  // UTC milliseconds of the sale
};

// The client's side of the car market: the lots, the player's limits and the sale history as the server sends them,
// and the requests of the market's screens. The server runs the auction; nothing here checks a price or a limit.
// Player holds one for the game scene.
class CarMarketController {
 public:
  // Without a player nothing is sent.
  explicit CarMarketController(Player* player);
  CarMarketController(const CarMarketController&) = delete;

  // Requests; each is dropped until the player has loaded.
  void SubscribeOnLots(bool isSubscribe);  // sent only when it differs from the last state sent
  void SubscribeOnBids(bool isSubscribe, int32_t lotId);
  void CreateLot(int32_t slotId, int32_t price, int32_t duration);  // duration in minutes
  void DeleteLot(int32_t lotId);
  void PlaceBid(int32_t lotId, int32_t bid);  // a new bid or a changed one
  void CancelBid(int32_t lotId);
  void SellCarToUser(int32_t lotId, int32_t userId);
  void GetTuning(int32_t lotId);
  void TakeCar(int32_t lotId);
  void GetHistory();

  // The sub-events of the car market's message, each reading the rest of the packet.
  void SetLots(PacketReadRequest& packet);
  void AddLot(PacketReadRequest& packet, bool withUpdate = true);
  void ChangeLot(PacketReadRequest& packet);
  void RemoveLot(PacketReadRequest& packet);
  void SetLotBids(PacketReadRequest& packet);
  void AddBid(PacketReadRequest& packet);
  void ChangeBid(PacketReadRequest& packet);
  void RemoveBid(PacketReadRequest& packet);
  void SetTuning(PacketReadRequest& packet);
  void SetHistory(PacketReadRequest& packet);

  // The first lot with that id, or none.
  std::shared_ptr<CarLot> GetLot(int32_t lotId) const;
  // The market was opened at the market worker: lots may be created until it closes.
  void OpenMarket() { OpenedFromWorker = true; }
  void CloseMarket();

  std::vector<std::shared_ptr<CarLot>> Lots;             // in arrival order
  std::vector<std::shared_ptr<HistoryLot>> HistoryLots;  // newest first
  bool OpenedFromWorker = false;
  int32_t MaxCountLots = 0;
  int32_t MaxCountBids = 0;

  Event<> OnLotsUpdated;
  Event<> OnLotChanged;
  Event<> OnHistoryLotsUpdated;
  Event<std::shared_ptr<CarLot>> OnBidsUpdated;
  Event<> OnCloseMarket;

 private:
  bool CanSend() const;
  void Send(const PacketWriteRequest& packet) const;
  static std::shared_ptr<CarLot> ReadLot(PacketReadRequest& packet);
  static std::shared_ptr<CarLotBid> ReadBid(PacketReadRequest& packet, const std::shared_ptr<CarLot>& lot);

  bool _isSubscribedOnLots = false;  // the last subscription state sent
  Ref<Player> _player;
};

}  // namespace Velmora::CarMarket
