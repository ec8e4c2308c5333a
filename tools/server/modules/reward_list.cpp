// The reward list: take, sell and the list itself.

#include "server/modules/reward_list.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/log.h"
#include "protocol/wire/currencies.h"
#include "protocol/wire/prize_item_type.h"
#include "server/car_tuning.h"
#include "server/modules/balances.h"
#include "server/modules/garage.h"
#include "server/modules/vip_levels.h"
#include "vehicles/catalogue/car_data.h"

namespace Velmora::Server {
namespace {

using Prize::ItemType;

// The values are the first byte of the client's request, so the order is part of the protocol.
enum class Request : uint8_t { GetInfo = 0, TakeReward = 1, SellReward = 2 };
constexpr uint8_t kListEvent = 0;

ItemType TypeOf(const Json& reward) { return static_cast<ItemType>(reward.value("type", 0)); }

bool Contains(const Json& list, int id) { return std::ranges::find(list, Json(id)) != list.end(); }

// Points into the account's own garage array, so the pointer holds only until that array changes.
// A full garage gives null; Take relies on CanTake having ruled that out.
Json* FreeSlot(Json& account) {
  for (Json& slot : account.at("garage")) {
    if (slot.is_null()) return &slot;
  }
  return nullptr;
}

// Changes nothing and answers for the account as it is now. SendList shows the result to the
// client and Take asks again before granting, so both go by one rule.
bool CanTake(const Session& session, const Json& reward) {
  const Json& account = session.Account();
  const int itemId = reward.value("itemId", 0);
  const int value = reward.value("value", 0);
  switch (TypeOf(reward)) {
    case ItemType::Moneys:
    case ItemType::Diamonds: return value > 0;
    case ItemType::Car:
    case ItemType::Boat: {
      const bool free = std::ranges::any_of(account.at("garage"), [](const Json& slot) { return slot.is_null(); });
      return free && CarData::BuiltIn().GetSpecById(itemId);
    }
    case ItemType::Hat: return !Contains(account.at("hats"), itemId);
    case ItemType::Skin: return !Contains(account.at("skins"), itemId);
    // A lower level than the one in force would be lost under it.
    case ItemType::VipStatus:
      // With level 2 in force, a reward of level 1 is refused, while one of level 2 passes,
      // provided its value is positive.
      return itemId >= 1 && itemId < VipLevels::kLevels && value > 0 && VipLevels::Level(account) <= itemId;
    default: return false;  // a body is installed in the tuning garage; nothing else is granted here
  }
}

// Yields the first entry with the id, or the list's end. The iterator is good only until the list
// changes, which is why the callers read what they need before they erase.
Json::iterator Find(Json& list, int id) {
  return std::ranges::find_if(list, [id](const Json& reward) { return reward.value("id", -1) == id; });
}

}  // namespace

RewardList::RewardList(GameServer& server) : Module(server) { On(ServerAction::RewardList, &RewardList::Handle); }

void RewardList::NewAccount(Json& account) { account["rewardList"] = Json::array(); }

void RewardList::OnLoaded(Session& session) {
  // An account stored without the list gets an empty one here, since SendList, Take and Sell reach
  // it with at(), which throws on a missing key.
  if (!session.Account().contains("rewardList")) session.Account()["rewardList"] = Json::array();
}

// Each entry goes out as id, type, item id and value, then price and two flags. Only a car has its
// tuning and one more int in between, so a reader has to look at the type before it can find the
// price.
void RewardList::SendList(Session& session) {
  const Json& list = session.Account().at("rewardList");
  PacketWriteRequest packet;
  packet.addByte(kListEvent).addInt(static_cast<int>(list.size()));
  for (const Json& reward : list) {
    const ItemType type = TypeOf(reward);
    packet.addInt(reward.value("id", 0)).addByte(static_cast<uint8_t>(type));
    packet.addInt(reward.value("itemId", 0)).addInt(reward.value("value", 0));
    if (type == ItemType::Car) {
      WriteTuning(packet, TuningFromJson(reward.value("tuning", Json::object())));
      packet.addInt(0);  // no bought parts come with a won car
    }
    const int price = reward.value("sellPrice", 0);
    // The first flag says whether the reward can be taken now, the second whether it can be sold;
    // Sell applies the same test of a price above zero.
    packet.addInt(price).addBool(CanTake(session, reward)).addBool(price > 0);
  }
  session.Send(ServerEvent::GetRewardListEvent, packet);
}

// A refused take or sale still ends in SendList, so the client's list is brought back in step with
// the account. An unknown request gets no answer.
void RewardList::Handle(Session& session, PacketReadRequest& request) {
  switch (static_cast<Request>(request.getByte())) {
    case Request::GetInfo: break;
    case Request::TakeReward: Take(session, request.getInt()); break;
    case Request::SellReward: Sell(session, request.getInt()); break;
    default: return;
  }
  SendList(session);
}

void RewardList::Take(Session& session, int id) {
  Json& list = session.Account().at("rewardList");
  const auto found = Find(list, id);
  if (found == list.end() || !CanTake(session, *found)) {
    Log::Info("Player {} may not take reward {}", session.id, id);
    return;
  }
  // Copied because the erase destroys the entry, and its fields are needed for the grant below.
  const Json reward = *found;
  list.erase(found);
  const int itemId = reward.value("itemId", 0);
  const int value = reward.value("value", 0);
  Json& account = session.Account();
  switch (TypeOf(reward)) {
    case ItemType::Moneys: Balances::Give(session, PriceType::Moneys, value); break;
    case ItemType::Diamonds: Balances::Give(session, PriceType::Diamonds, value); break;
    // CanTake has just found an empty slot and nothing since has touched the garage, so FreeSlot
    // cannot return null here.
    case ItemType::Car:
    case ItemType::Boat:
      *FreeSlot(account) = {{"model", itemId}, {"tuning", reward.value("tuning", Json::object())}};
      break;
    case ItemType::Hat: account.at("hats").push_back(itemId); break;
    case ItemType::Skin: account.at("skins").push_back(itemId); break;
    case ItemType::VipStatus: VipLevels::Grant(session.Account(), &session, itemId, value); break;
    // Not reached for a car body or an unknown kind: CanTake refuses those before the entry is
    // erased.
    default: break;
  }
  Log::Info("Player {} took reward {}", session.id, id);
  Garage::SendGarage(session);
}

// Does not ask CanTake, so a reward that cannot be granted, such as a hat already owned, can still
// be sold. The price alone decides: zero, negative or absent means not for sale.
void RewardList::Sell(Session& session, int id) {
  Json& list = session.Account().at("rewardList");
  const auto found = Find(list, id);
  if (found == list.end() || found->value("sellPrice", 0) <= 0) {
    Log::Info("Player {} may not sell reward {}", session.id, id);
    return;
  }
  const int price = found->value("sellPrice", 0);
  list.erase(found);
  Balances::Give(session, PriceType::Moneys, price);
  Log::Info("Player {} sold reward {} for {}", session.id, id, price);
  Garage::SendGarage(session);
}

// A body's entry holds the car model in "itemId" and the body in "value", so both must match. The
// entry is gone from the list once returned; a caller that does not install the body has to put it
// back itself.
std::optional<Json> RewardList::TakeBody(Session& session, int carModel, int bodyId) {
  Json& list = session.Account().at("rewardList");
  const auto found = std::ranges::find_if(list, [&](const Json& reward) {
    return TypeOf(reward) == ItemType::CarBody && reward.value("itemId", -1) == carModel &&
           reward.value("value", -1) == bodyId;
  });
  if (found == list.end()) return std::nullopt;
  Json reward = *found;
  list.erase(found);
  return reward;
}

// An account without the list counts as having no bodies. A body that waits twice is listed twice,
// matching TakeBody, which removes one entry a call.
std::vector<int> RewardList::BodiesFor(const Session& session, int carModel) {
  std::vector<int> bodies;
  for (const Json& reward : session.Account().value("rewardList", Json::array())) {
    if (TypeOf(reward) == ItemType::CarBody && reward.value("itemId", -1) == carModel) {
      bodies.push_back(reward.value("value", -1));
    }
  }
  return bodies;
}

}  // namespace Velmora::Server
