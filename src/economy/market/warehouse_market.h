#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/object.h"
#include "engine/ui/fwd.h"
#include "protocol/wire/currencies.h"
#include "protocol/wire/game_rules.h"

namespace Velmora {

class MarketTab;
class PacketReadRequest;
class Player;

// One resource of the order book as the server last told it.
struct MarketItem {
  int count = 0;    // quantity at the best buy offer, which the player can sell into
  int price = 0;    // per unit
  int count_s = 0;  // quantity at the best sell offer, which the player can buy
  int price_s = 0;
  int count_my = 0;  // the player's own stock
  std::array<int, kMarketDepthLevels> prices_buy{}, count_buy{}, prices_sell{}, count_sell{};
};

// What the order panel makes of a typed price and quantity. Products are 64-bit and saturate.
struct MarketOrderCheck {
  int64_t total = 0;  // a buy's cost, or a sale's proceeds after the commission
  int64_t commission = 0;
  bool invalid = false;  // outside the price range, the quantity limit or the own stock
  bool blocked = false;  // a zero field, or a buy that the money does not cover
  bool Acceptable() const { return !invalid && !blocked; }
};
MarketOrderCheck CheckMarketOrder(int64_t price, int64_t quantity, bool buy, int ownStock, int money,
                                  MarketPriceRange range);
// A typed field: its leading sign and digits, saturated; anything unparsable is 0.
int64_t ParseMarketField(const std::string& text);

// The warehouse's resource market, on the warehouse page of the phone's market tab: the overview of the six resources,
// the detail of one (its best offers, six price levels a side and the player's own orders), and the order panel.
// Opened at a market site it trades; opened from the phone it shows the prices only.
class WarehouseMarket : public Component {
 public:
  static WarehouseMarket& Build(Player& player, MarketTab& tab);

  void OpenWarehouse(bool isWarehouseMarket);
  void CloseWarehouse();
  // The page's panels.
  void OpenWarehouse_Panel_0();
  void OpenWarehouse_Panel_1(int id);  // -1 keeps the resource
  void OpenWarehouse_Panel_2(int id);  // 0 a buy order, else a sale
  void Warehouse_Panel3_price_count_changed(const std::string& text);
  void Warehouse_Panel3_price_count_endEdit(const std::string& text);
  void Warehouse_PlaceOrder();
  void DeleteMarketItem(int id);

  // Messages 38, 39, 40 and 41.
  void getListenerMini(PacketReadRequest& packet);
  void getListener(PacketReadRequest& packet);
  void getWarehousePlaceOrder(PacketReadRequest& packet);
  void getListenerMyItems(PacketReadRequest& packet);

  void UpdateMarket();
  // The page is on the screen.
  bool IsShown() const;
  // A market is open on the server's side: CloseMarket is owed when the phone closes.
  bool IsOpen() const { return _isOpen; }

  std::array<MarketItem, kResourceTypeCount> marketItems;
  bool _isWarehouseMarket = false;
  int warehouseMarketResId = -1;
  bool isWarehouseMarketPlaceBuy = false;
  bool warehouseWindowButtonsisEnabled = false;  // the own-orders answer has set the buy and sell buttons
  std::array<int, kResourceTypeCount> resi_price_ot{}, resi_price_do{};  // the lowest and highest price of an order
  int workNumber = 0;                                                    // the market site's number, in the title

  struct Parts;

 private:
  void OpenWarehouse();
  void OnEnable() override;
  void WarehouseWindowButtonsEnable();
  void SetDetailButtons(bool interactable);
  void HideOwnOrders();
  void ShowTotal(const MarketOrderCheck& check);
  MarketPriceRange Range() const;
  void ShowError();

  Ref<Player> _player;
  Ref<MarketTab> _tab;
  std::shared_ptr<Parts> _parts;
  bool _isOpen = false;
};

}  // namespace Velmora
