#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/ui/fwd.h"
#include "uikit/popup.h"

namespace Velmora {

class PacketReadRequest;
class Player;

// The timer's text of the diamond auction: hours, minutes and seconds, each two digits and followed by its unit.
std::string DiamondAuctionTimer(int seconds);
// The step below a prepared bid: that of its band, but the step of the band below at the band's first amount.
int DiamondBidStepDown(long long bid);

// The diamond auction's window at its site: the highest bid and the time left, which it asks after once a second
// while open, and a bid one step above the highest, which the player may raise or lower step by step before
// confirming it. The server decides the bids, the winner and the time.
class DiamondAuction : public Popup {
 public:
  static DiamondAuction& Build(Player& player);

  void OpenDiamondAuction();
  void CloseDiamondAuction();
  void DiamondAuction_OpenBuy();
  void DiamondAuction_Buy_Minus_Plus(int plusMinus);  // 1 plus, anything else minus
  void DiamondAuction_Buy();
  void DiamondAuction_Buy_OK();
  // Message 89.
  void getAuctionDiamondUpdate(PacketReadRequest& packet);

  bool isDiamondAuction = false;
  double diamondAuctionTime = 0;  // game time of the next poll
  int auction_id = 0;
  int auction_id_star = 0;  // at the update before
  int diamondAuction_bet = 0;
  int diamondAuction_time = 0;  // seconds left
  long long diamondAuctionPanelBuy_bet = 0;
  Color colorAuctionOk = Color::Hex(0x323232);

  struct Parts;

 private:
  void Initialize() override;
  void OnFrame() override;
  // Interactability and colour of the bid panel for the prepared bid, with the minus step below it.
  void ShowPreparedBid(int plusStep, int minusStep);

  Ref<Player> _player;
  std::shared_ptr<Parts> _parts;
};

}  // namespace Velmora
