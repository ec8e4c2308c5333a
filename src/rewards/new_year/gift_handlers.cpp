// The New Year gift's one message, taken from the moment there is a player, loaded or not.

#include <stdexcept>

#include "player/player.h"
#include "protocol/handlers/handler.h"
#include "protocol/network.h"
#include "protocol/wire/festive_codes.h"
#include "rewards/new_year/gift_view.h"

namespace Velmora {
namespace {

using FestiveEvents::NewYear::Gifts::Ui::GiftView;

void GetGiftsEvent(Network& network, PacketReadRequest& packet) {
  const Ref<GiftView> view = network.player->Find<GiftView>();
  if (!view) return;
  switch (static_cast<GiftsActionResponse>(packet.getByte())) {
    case GiftsActionResponse::OpenTime: {
      const int64_t time = packet.getLong();
      view->SetOpenTime(time, packet.getLong());
      break;
    }
    case GiftsActionResponse::GetGift: view->SetGift(Prize::Item::Read(packet)); break;
    default: throw std::out_of_range("No such sub-event of the gifts");
  }
}

}  // namespace

std::vector<Handler> GiftHandlers() { return {VELMORA_HANDLER(GetGiftsEvent, Bound)}; }

}  // namespace Velmora
