// The server's answer to a promo code.

#include "player/player.h"
#include "protocol/handlers/handler.h"
#include "protocol/network.h"
#include "rewards/promo_codes/promo_code_views.h"

namespace Velmora {
namespace {

// Reads the code and then the result, in packet order, and hands both to the result popup, reached
// through the player's entry view. Without that view or its popup the answer is dropped.
void GetActivatePromoCodeResult(Network& network, PacketReadRequest& packet) {
  const std::string code = packet.getString();
  const int result = packet.getInt();
  const auto view = network.player->Find<UI::PromoCodes::ActivatePromoCodeView>();
  if (view && view->ResultView) view->ResultView->Show(code, result);
}

}  // namespace

std::vector<Handler> PromoCodeHandlers() { return {VELMORA_HANDLER(GetActivatePromoCodeResult, Silent)}; }

}  // namespace Velmora
