/*
 * Writes the tuning shop's requests as packets and turns the answers back into tables that the
 * shop's screens can query. A request starts in Start, which puts the operation and the garage
 * slot in front, and leaves through Send. GetLots refills the tables and then raises LotsChanged;
 * a successful purchase replaces the tuning record on the car and in the garage list before
 * PurchaseSuccess is raised. The read methods consume one shared packet, so their order is the
 * wire format. Initialize must have run first, because the requests and the purchase answers go
 * through the stored player.
 */
#include "tuning/tuning_controller.h"

#include <algorithm>

#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "protocol/wire/packet_read_request.h"
#include "tuning/tuning_extensions.h"
#include "vehicles/car_player.h"
#include "vehicles/catalogue/my_cars.h"
#include "vehicles/own_car/car_access.h"

namespace Velmora {
namespace {

// A lot is read as three ints, id, price type and price, so it takes 12 bytes. Its tuning type is
// not among them, because it stands once at the head of the block.
constexpr int kLeastLotSize = 3 * sizeof(int32_t);

}  // namespace

void TuningController::Initialize(Player& owner) { player = &owner; }

int TuningController::SlotIndex() const { return player->carAccess->garage_select_car_id_SpawnCar_Temp; }

// Needs a car that is out: the pointer is dereferenced without a test. The paint, tint and rims
// purchases depend on this, while ApplyTuning tests the pointer itself.
CarPlayer& TuningController::Car() const { return *player->carPlayer; }

// The arguments of a request follow in the order in which the caller appends them.
// BuyCarTrackWidth(3, 4) for slot 2 therefore gives the operation byte and then the ints 2, 3 and
// 4.
PacketWriteRequest TuningController::Start(Request request) const {
  PacketWriteRequest packet;
  packet.addByte(static_cast<uint8_t>(request)).addInt(SlotIndex());
  return packet;
}

void TuningController::Send(const PacketWriteRequest& packet) const {
  player->network->Send(ServerAction::Tuning, packet);
}

// The tables are emptied before the question goes out, so lots of a previously opened car cannot
// be found while the answer is on its way. LotsChanged is not raised here, only when the answer
// has been read.
void TuningController::RequestLots() {
  Clear();
  Send(Start(Request::Lots));
}

// The colours are not passed in but read off the car at the moment of the call, so a colour that
// is merely being previewed on it is what gets ordered.
void TuningController::BuyCarPaint(int colorType) {
  Send(Start(Request::Paint).addInt(colorType).addString(TuningExtensions::CarPaintToString(Car())));
}

void TuningController::BuyCarWindowTinting() {
  Send(Start(Request::Tint).addString(TuningExtensions::WindowsTintToString(Car())));
}

void TuningController::BuyCarTuning(TuningType tuningType, int tuningId) {
  Send(Start(Request::Upgrade).addInt(static_cast<int>(tuningType)).addInt(tuningId));
}

void TuningController::BuyCarToggleTuning(TuningType tuningType, int tuningId) {
  Send(Start(Request::Assist).addInt(static_cast<int>(tuningType)).addInt(tuningId));
}

void TuningController::BuyCarMusic(int tuningId) { Send(Start(Request::Music).addInt(tuningId)); }

void TuningController::BuyCarWheels(int tuningId, const std::string& defaultColor) {
  Send(Start(Request::Wheels).addInt(tuningId).addString(defaultColor));
}

void TuningController::BuyCarRimsColor() {
  Send(Start(Request::RimsColor).addString(TuningExtensions::RimsColorToString(Car())));
}

void TuningController::BuyCarSpoiler(int tuningId) { Send(Start(Request::Spoiler).addInt(tuningId)); }

void TuningController::BuyCarBody(int tuningId) { Send(Start(Request::Body).addInt(tuningId)); }

void TuningController::SwitchCarCollectible(TuningType tuningType, int tuningId) {
  Send(Start(Request::Mount).addInt(static_cast<int>(tuningType)).addInt(tuningId));
}

void TuningController::SwitchCarToggle(TuningType tuningType, bool toggle) {
  if (!TuningUtility::IsToggle(tuningType)) return;
  Send(Start(Request::SwitchAssist).addInt(static_cast<int>(tuningType)).addBool(toggle));
}

void TuningController::BuyCarSuspension(int tuningId) { Send(Start(Request::Suspension).addInt(tuningId)); }

void TuningController::BuyCarTrackWidth(int frontId, int rearId) {
  Send(Start(Request::TrackWidth).addInt(frontId).addInt(rearId));
}

void TuningController::TakeCarBodyReward(int bodyId) { Send(Start(Request::BodyFromRewards).addInt(bodyId)); }

// Pointers obtained from GetLot, GetToggle, GetIdIsValue and the table lookups are invalid after
// this, so they must not be kept across a new request or a new list.
void TuningController::Clear() {
  lots.clear();
  colors.clear();
  upgrades.clear();
  musics.clear();
  collectibles.clear();
  toggles.clear();
  idIsValue.clear();
  types.clear();
  purchasedCollectibles.clear();
  rewardCollectibles.clear();
}

void TuningController::GetLots(PacketReadRequest& packet) {
  // A block takes at least two ints, its type and its number of lots, even when it has no lots.
  const int typeCount = packet.getCount(2 * sizeof(int32_t));
  Clear();
  for (int block = 0; block < typeCount; ++block) {
    const auto type = static_cast<TuningType>(packet.getInt());
    std::map<int, TuningLot> table;
    for (int left = packet.getCount(kLeastLotSize); left > 0; --left) {
      TuningLot lot{.TuningType = type};
      lot.TuningId = packet.getInt();
      lot.PriceType = PriceType{packet.getInt()};
      lot.Price = packet.getInt();
      // The flat list keeps a repeated id twice, while the table keeps the last one read. For
      // toggles and id-is-value types the last lot of the block likewise wins.
      lots.push_back(lot);
      table[lot.TuningId] = lot;
      if (TuningUtility::IsToggle(type)) toggles[type] = lot;
      if (TuningUtility::IsIdIsValue(type)) idIsValue[type] = lot;
    }
    // The first class that matches takes the table. A type of none of these classes loses its
    // table here, but its lots can still be found through the flat list and, where it applies, the
    // two single-lot maps.
    if (TuningUtility::IsUpgrade(type))
      upgrades[type] = std::move(table);
    else if (TuningUtility::IsColor(type))
      colors[type] = std::move(table);
    else if (TuningUtility::IsMusic(type))
      musics[type] = std::move(table);
    else if (TuningUtility::IsCollectible(type))
      collectibles[type] = std::move(table);
    // Recorded even for an empty block, so HasType can be true while GetLots for that type returns
    // nothing.
    types.push_back(type);
  }
  // The bought parts and then the rewards follow the blocks in the packet. The event comes last so
  // that its listeners find the tables complete.
  ReadPurchased(packet);
  ReadRewards(packet);
  LotsChanged();
}

void TuningController::ReadPurchased(PacketReadRequest& packet) {
  purchasedCollectibles.clear();
  TuningData record;
  // The parser fills a whole tuning record, so a scratch one is made and just its list of parts is
  // kept.
  TuningData::ParseCollectibles(packet, record);
  purchasedCollectibles = std::move(record.PurchasedCollectibles);
}

void TuningController::ReadRewards(PacketReadRequest& packet) {
  rewardCollectibles.clear();
  for (int left = packet.getCount(2 * sizeof(int32_t)); left > 0; --left) {
    // The type is read in a statement of its own because C++ does not fix the order in which
    // arguments are evaluated; two reads in one call could swap type and id.
    const auto type = static_cast<TuningType>(packet.getInt());
    rewardCollectibles.emplace_back(type, packet.getInt());
  }
}

// Reads the whole answer before applying any of it. The lots stay as they are; the record, the
// bought parts and the rewards are what is replaced.
void TuningController::GetTuningBuySuccess(PacketReadRequest& packet) {
  const int money = packet.getInt();
  const int diamonds = packet.getInt();
  // This value is not used, but it has to be consumed for the record's parser to start at the
  // right place.
  packet.getInt();
  TuningData record = TuningData::Parse(packet);
  ReadPurchased(packet);
  ReadRewards(packet);
  // The bought parts come in a list of their own after the record, so they are added to it before
  // it reaches the car and the garage.
  record.PurchasedCollectibles.insert(record.PurchasedCollectibles.end(), purchasedCollectibles.begin(),
                                      purchasedCollectibles.end());
  player->UpdateMoney(money);
  player->UpdateDiamonds(diamonds);
  ApplyTuning(std::move(record));
  PurchaseSuccess();
}

// On the car, and as the record of its garage slot. The car's buttons follow by themselves.
void TuningController::ApplyTuning(TuningData record) {
  // The car is served first, because the record is moved into the garage list below and would be
  // empty of its contents afterwards.
  if (player->carPlayer) player->carPlayer->SetTuning(&record);
  std::vector<MyCars>& myCars = player->playerUI->myCars;
  const int slot = SlotIndex();
  // The signed size keeps the comparison correct for a negative slot. A slot outside the list
  // changes no garage record.
  if (slot >= 0 && slot < std::ssize(myCars)) myCars[slot].TuningData = std::move(record);
}

void TuningController::GetTuningBuyFailed(PacketReadRequest&) { PurchaseFailed(); }

std::vector<TuningLot> TuningController::GetLots(TuningType type) const {
  std::vector<TuningLot> found;
  std::ranges::copy_if(lots, std::back_inserter(found),
                       [type](const TuningLot& lot) { return lot.TuningType == type; });
  return found;
}

// Without an id, the lot that arrived first for the type is returned. The pointer leads into the
// flat list and lasts until that list is cleared or filled again.
const TuningLot* TuningController::GetLot(TuningType tuningType, std::optional<int> tuningId) const {
  const auto found = std::ranges::find_if(lots, [&](const TuningLot& lot) {
    return lot.TuningType == tuningType && (!tuningId || lot.TuningId == *tuningId);
  });
  return found == lots.end() ? nullptr : &*found;
}

std::vector<TuningLot> TuningController::GetElectronics() const {
  std::vector<TuningLot> found;
  std::ranges::copy_if(lots, std::back_inserter(found),
                       [](const TuningLot& lot) { return TuningUtility::IsElectronics(lot.TuningType); });
  return found;
}

// Both levels are searched with find, so asking for an unknown type or id gives null and adds no
// empty entry.
const TuningLot* TuningController::FindIn(const Table& table, TuningType type, int id) {
  const auto ofType = table.find(type);
  if (ofType == table.end()) return nullptr;
  const auto lot = ofType->second.find(id);
  return lot == ofType->second.end() ? nullptr : &lot->second;
}

const TuningLot* TuningController::GetToggle(TuningType tuningType) const {
  const auto found = toggles.find(tuningType);
  return found == toggles.end() ? nullptr : &found->second;
}

// A value written through this pointer changes the map's own copy; the same lot in the flat list
// keeps the id that the server sent.
TuningLot* TuningController::GetIdIsValue(TuningType tuningType) {
  const auto found = idIsValue.find(tuningType);
  return found == idIsValue.end() ? nullptr : &found->second;
}

bool TuningController::HasType(TuningType tuningType) const {
  return std::ranges::find(types, tuningType) != types.end();
}

bool TuningController::HasElectronics() const {
  return std::ranges::any_of(types, [](TuningType type) { return TuningUtility::IsElectronics(type); });
}

bool TuningController::CollectibleIsBought(TuningType tuningType, int tuningId) const {
  // The id -1 stands for the model's own part, which counts as owned without being in the list.
  if (tuningId == -1) return true;
  return std::ranges::any_of(purchasedCollectibles, [&](const CollectibleTuning& part) {
    return part.TuningType == tuningType && part.TuningId == tuningId;
  });
}

int TuningController::CountRewardCollectibles(TuningType type, int id) const {
  // Equal entries count separately: a body with id 5 that was received twice gives 2.
  return static_cast<int>(std::ranges::count(rewardCollectibles, std::pair(type, id)));
}

}  // namespace Velmora
