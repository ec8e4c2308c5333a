#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "protocol/wire/packet_write_request.h"
#include "protocol/wire/tuning_type.h"
#include "vehicles/catalogue/car_spec.h"
#include "vehicles/catalogue/tuning_data.h"

namespace Velmora {

class CarPlayer;
class PacketReadRequest;
class Player;

// The client's side of the tuning shop, for the car of the garage slot that the player has out. It asks for the
// shop's lots, keeps them by class with the parts already bought, sends each purchase and applies the server's
// answers. Nothing changes before an answer.
class TuningController {
 public:
  using Request = TuningRequest;

  void Initialize(Player& player);

  // The slot that every request names: that of the car that is out.
  int SlotIndex() const;

  // Requests; each sends at once.
  void RequestLots();
  void BuyCarPaint(int colorType);
  void BuyCarWindowTinting();
  void BuyCarTuning(TuningType tuningType, int tuningId);
  void BuyCarToggleTuning(TuningType tuningType, int tuningId);
  void BuyCarMusic(int tuningId);
  void BuyCarWheels(int tuningId, const std::string& defaultColor);
  void BuyCarRimsColor();
  void BuyCarSpoiler(int tuningId);
  void BuyCarBody(int tuningId);
  // -1 mounts the model's own part.
  void SwitchCarCollectible(TuningType tuningType, int tuningId);
  // Only for the three assists; other types send nothing.
  void SwitchCarToggle(TuningType tuningType, bool toggle);
  void BuyCarSuspension(int tuningId);
  void BuyCarTrackWidth(int frontId, int rearId);
  void TakeCarBodyReward(int bodyId);

  // The sub-events of the server's tuning message, read from just after the sub-event byte.
  void GetLots(PacketReadRequest& packet);
  void GetTuningBuySuccess(PacketReadRequest& packet);
  void GetTuningBuyFailed(PacketReadRequest& packet);

  // In arrival order.
  std::vector<TuningLot> GetLots(TuningType type) const;
  // The first lot of the type, with that id when one is given.
  const TuningLot* GetLot(TuningType tuningType, std::optional<int> tuningId = {}) const;
  std::vector<TuningLot> GetElectronics() const;
  const TuningLot* GetUpgrade(TuningType tuningType, int id) const { return FindIn(upgrades, tuningType, id); }
  const TuningLot* GetColor(TuningType tuningType, int id) const { return FindIn(colors, tuningType, id); }
  const TuningLot* GetMusic(TuningType tuningType, int id) const { return FindIn(musics, tuningType, id); }
  const TuningLot* GetCollectible(TuningType tuningType, int id) const { return FindIn(collectibles, tuningType, id); }
  const TuningLot* GetToggle(TuningType tuningType) const;
  // The screen writes the chosen value into this lot.
  TuningLot* GetIdIsValue(TuningType tuningType);
  bool HasType(TuningType tuningType) const;
  bool HasElectronics() const;
  bool CollectibleIsBought(TuningType tuningType, int tuningId) const;
  bool HasRewardCollectible(TuningType type, int id) const { return CountRewardCollectibles(type, id) > 0; }
  int CountRewardCollectibles(TuningType type, int id) const;

  Event<> LotsChanged;
  Event<> PurchaseSuccess;
  Event<> PurchaseFailed;

 private:
  using Table = std::map<TuningType, std::map<int, TuningLot>>;

  static const TuningLot* FindIn(const Table& table, TuningType type, int id);
  // The sub-operation and the slot, which every request begins with.
  PacketWriteRequest Start(Request request) const;
  void Send(const PacketWriteRequest& packet) const;
  void ApplyTuning(TuningData record);
  void ReadPurchased(PacketReadRequest& packet);
  void ReadRewards(PacketReadRequest& packet);
  void Clear();
  CarPlayer& Car() const;

  Player* player = nullptr;
  std::vector<TuningLot> lots;
  Table colors, upgrades, musics, collectibles;
  std::map<TuningType, TuningLot> toggles;
  std::map<TuningType, TuningLot> idIsValue;
  std::vector<TuningType> types;
  std::vector<CollectibleTuning> purchasedCollectibles;
  std::vector<std::pair<TuningType, int>> rewardCollectibles;
};

}  // namespace Velmora
