/*
 * Shows the current diamond lot and lets the player prepare and send a bid on it. Opening the
 * window starts a poll from OnFrame, and each answer, read by getAuctionDiamondUpdate, refreshes
 * the lot, the highest bid and the time, and decides which panel may show. The bid panel works on
 * its own prepared amount, which starts from the last highest bid received. Confirming only sends
 * that amount; the outcome shows in a later answer.
 */
#include "economy/market/diamond_auction.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/services/terms.h"
#include "engine/ui/kit.h"
#include "platform/analytics/ad_placements.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/network.h"
#include "protocol/wire/game_rules.h"
#include "protocol/wire/packet_read_request.h"
#include "rewards/ads/ads.h"

namespace Velmora {
namespace {

constexpr double kPollSeconds = 1;
// A lot with this much time left is in its first seconds, which take no bid.
constexpr int kBiddingOpensBelow = kDiamondLotSeconds - kDiamondLotQuietSeconds;

std::string Grouped(long long value) { return FormatNumber(static_cast<double>(value), "n0"); }
std::string Two(int value) { return FormatNumber(value, "D2"); }

}  // namespace

// Defined here so that the header needs none of the window's parts; the shared_ptr there can hold
// the type while it is only declared.
struct DiamondAuction::Parts {
  Ref<ui::Button> close;
  Ref<Object> main, buy, question, error, leading;
  Ref<ui::Label> bet, timer;
  Ref<ui::Button> bidButton;
  // The bid panel.
  Ref<ui::Label> prepared, minusText, plusText, questionBet;
  Ref<ui::Button> minus, plus, buyButton, questionOk, questionCancel;
};

// 3725 seconds give h = 1, m = 125 / 60 = 2 and x = 3725 - 120 - 3600 = 5, shown as 01, 02 and 05.
// A negative time shows as zeros.
std::string DiamondAuctionTimer(int seconds) {
  const int s = std::max(seconds, 0);
  const int h = s / 3600;
  const int m = (s - 3600 * h) / 60;
  const int x = s - 60 * m - 3600 * h;
  return "<b>" + Two(h) + "</b> <size=25>" + Translate("Auction/h") + "</size> <b>" + Two(m) + "</b> <size=25>" +
         Translate("Auction/m") + "</size> <b>" + Two(x) + "</b> <size=25>" + Translate("Auction/s") + "</size>";
}

// The two amounts are where a band starts, so minus has to take back the smaller step that led
// there: 30000 goes down to 29000, and 100000 to 95000. Elsewhere the step is the same both ways.
int DiamondBidStepDown(long long bid) {
  if (bid == 30000) return 1000;
  if (bid == 100000) return 5000;
  return DiamondBidStep(bid);
}

DiamondAuction& DiamondAuction::Build(Player& player) {
  const auto window = ui::Window(player.playerUI->hud.windows, "DiamondAuction", Term("DiamondAuction/Title"), 600);
  auto& view = window.root.Hidden().Add<DiamondAuction>();
  view._player = player;
  view._parts = std::make_shared<Parts>();
  Parts& p = *view._parts;
  p.close = window.close;

  const auto main = ui::Column(window, "Main").Gap(12);
  p.main = main.GetObject();
  ui::Text(main, "Lot", Term("DiamondAuction/Lot")).Muted();
  const auto bidCard = ui::Card(main, Term("DiamondAuction/HighestBid"));
  const auto bidRow = ui::Row(bidCard, "BidRow").Gap(ui::Theme::kGap);
  p.bet = ui::Price(bidRow, "Bet", Currency::Money, ui::Theme::kTitleSize);
  ui::Spacer(bidRow);
  p.bidButton = ui::PrimaryButton(bidRow, "OpenBid", Term("DiamondAuction/Bid"), "gavel");
  const auto timeCard = ui::Card(main, Term("DiamondAuction/TimeLeft"));
  p.timer = ui::Heading(timeCard, "Timer").Center();
  p.leading =
      ui::Around(ui::Note(main, "Leading", Term("DiamondAuction/Leading"), ui::Theme::kPositive, "emoji_events"))
          .GetObject();

  const auto buy = ui::Column(window, "BidPanel").Gap(12);
  p.buy = buy.GetObject();
  ui::Caption(buy, "YourBid", Term("DiamondAuction/YourBid")).Center();
  const auto amountRow = ui::Row(buy, "AmountRow").Gap(ui::Theme::kGap).Center();
  p.minus = ui::SecondaryButton(amountRow, "Minus", "-");
  p.minusText = p.minus->label;
  p.prepared = ui::Title(amountRow, "Amount").Center().MinWidth(200);
  p.plus = ui::SecondaryButton(amountRow, "Plus", "+");
  p.plusText = p.plus->label;
  const auto buyFooter = ui::Row(buy, "Footer").Gap(ui::Theme::kGap);
  // The capture by reference outlives Build because p is the heap object that the view's _parts
  // owns, not a local.
  ui::SecondaryButton(buyFooter, "Back", Term("Common/Back"))->OnClick.Subscribe(&view, [&p] {
    p.buy->SetActive(false);
    p.main->SetActive(true);
  });
  ui::Spacer(buyFooter);
  p.buyButton = ui::PrimaryButton(buyFooter, "MakeBid", Term("DiamondAuction/MakeBid"), "gavel");

  p.error =
      ui::Around(ui::Note(window, "Error", Term("DiamondAuction/Error"), ui::Theme::kNegative, "error")).GetObject();

  const ui::ConfirmationParts question =
      ui::Confirmation(window.root, "BidQuestion", Term("DiamondAuction/Question"), {}, Term("DiamondAuction/MakeBid"));
  p.question = question.root.GetObject();
  question.message.GetObject().SetActive(false);  // the question is the title; the amount follows it
  p.questionBet = ui::Price(question.body, "Amount", Currency::Money);
  p.questionOk = question.confirm;
  p.questionCancel = question.cancel;
  // No panel shows until an answer from the server says which one fits.
  for (const Ref<Object>& panel : {p.main, p.buy, p.question, p.error}) panel->SetActive(false);
  return view;
}

void DiamondAuction::Initialize() {
  Parts& p = *_parts;
  p.close->OnClick.Subscribe(this, &DiamondAuction::CloseDiamondAuction);
  p.bidButton->OnClick.Subscribe(this, &DiamondAuction::DiamondAuction_OpenBuy);
  p.minus->OnClick.Subscribe(this, [this] { DiamondAuction_Buy_Minus_Plus(0); });
  p.plus->OnClick.Subscribe(this, [this] { DiamondAuction_Buy_Minus_Plus(1); });
  p.buyButton->OnClick.Subscribe(this, &DiamondAuction::DiamondAuction_Buy);
  p.questionOk->OnClick.Subscribe(this, &DiamondAuction::DiamondAuction_Buy_OK);
  p.questionCancel->OnClick.Subscribe(this, [this] { _parts->question->SetActive(false); });
}

// Hides whatever an earlier visit left, so old figures are not seen while the first answer is on
// its way.
void DiamondAuction::OpenDiamondAuction() {
  Parts& p = *_parts;
  Show();
  for (const Ref<Object>& panel : {p.main, p.buy, p.question, p.error}) panel->SetActive(false);
  isDiamondAuction = true;
  diamondAuctionTime = 0;  // the first poll goes at once
}

void DiamondAuction::CloseDiamondAuction() {
  _player->network->ads->ShowInterstitialAd(InterstitialType::CloseDiamondAuction);
  Hide();
  // Stops the poll in OnFrame, which tests this flag and not the window.
  isDiamondAuction = false;
}

void DiamondAuction::OnFrame() {
  if (!isDiamondAuction) return;
  // Getting into a car ends the visit, and no further poll is sent.
  if (_player->InCar()) return CloseDiamondAuction();
  if (Time::Now() < diamondAuctionTime) return;
  // Counted from now rather than from the time that was due, so a long frame is followed by one
  // poll and not by several to catch up.
  diamondAuctionTime = Time::Now() + kPollSeconds;
  _player->network->Send(ServerAction::RequestDiamondsAuctionInfo);
}

// The fields must be read in the order they were sent: success, lot, highest bid, seconds left,
// and whether the player leads. A failed answer is read no further than its first field.
void DiamondAuction::getAuctionDiamondUpdate(PacketReadRequest& packet) {
  Parts& p = *_parts;
  if (!packet.getBool()) return p.error->SetActive(true);
  // An answer may arrive after the window was closed; it is dropped, so it cannot bring the panels
  // back.
  if (!IsActive()) return;
  // A player who is preparing a bid is left on the bid panel.
  if (!p.buy->IsActive()) p.main->SetActive(true);
  auction_id = packet.getInt();
  diamondAuction_bet = packet.getInt();
  diamondAuction_time = packet.getInt();
  p.bet->SetText(Grouped(diamondAuction_bet));
  p.timer->SetText(DiamondAuctionTimer(diamondAuction_time));
  // Another lot began while a bid was being prepared for the last one.
  if (p.buy->IsActive() && auction_id != auction_id_star) DiamondAuction_OpenBuy();
  // Stored only after the comparison above, which needs the lot of the update before.
  auction_id_star = auction_id;
  const bool leading = packet.getBool();
  p.leading->SetActive(leading);
  p.bidButton->SetInteractable(!leading);
  // The leader has nothing to outbid, so the bid panel closes as well as its button going off.
  if (leading) p.buy->SetActive(false);
  // Comes after the leading check because it must win over it: in the quiet first seconds even a
  // player who does not lead gets no bid button.
  if (diamondAuction_time >= kBiddingOpensBelow) {
    p.bidButton->SetInteractable(false);
    p.buy->SetActive(false);
    p.question->SetActive(false);
  }
  // Repeated because the steps above may have closed the bid panel, which would leave the window
  // empty.
  if (!p.buy->IsActive()) p.main->SetActive(true);
}

// Runs on the player's click and also when the lot changes under an open panel. It starts the
// amount afresh and closes the question, so an amount meant for the last lot is not left waiting
// to be confirmed.
void DiamondAuction::DiamondAuction_OpenBuy() {
  Parts& p = *_parts;
  p.buy->SetActive(true);
  p.main->SetActive(false);
  p.question->SetActive(false);
  const int step = DiamondBidStep(diamondAuction_bet);
  // Widened before adding, so a highest bid near the int limit does not overflow.
  diamondAuctionPanelBuy_bet = static_cast<long long>(diamondAuction_bet) + step;
  // The prepared bid is exactly one step above the highest, so this minus step leads back to the
  // highest itself and the minus button starts disabled.
  ShowPreparedBid(step, step);
}

void DiamondAuction::DiamondAuction_Buy_Minus_Plus(int plusMinus) {
  long long& bid = diamondAuctionPanelBuy_bet;
  // The step comes from the bid before the change; the labels below are then worked out from the
  // bid after it. The limits are kept by ShowPreparedBid, which disables the buttons.
  bid += plusMinus == 1 ? DiamondBidStep(bid) : -DiamondBidStepDown(bid);
  ShowPreparedBid(DiamondBidStep(bid), DiamondBidStepDown(bid));
}

void DiamondAuction::ShowPreparedBid(int plusStep, int minusStep) {
  Parts& p = *_parts;
  const long long bid = diamondAuctionPanelBuy_bet;
  const long long money = _player->money;
  p.prepared->SetText(Grouped(bid));
  p.plusText->SetText("+" + Grouped(plusStep));
  p.minusText->SetText("-" + Grouped(minusStep));
  // The lowered bid must still beat the highest. With 100000 prepared the step down is 5000: a
  // highest bid of 90000 leaves minus on, as 90000 < 95000, and one of 95000 turns it off.
  p.minus->SetInteractable(diamondAuction_bet < bid - minusStep);
  p.plus->SetInteractable(money >= bid + plusStep);
  const bool affordable = money >= bid;
  p.buyButton->SetInteractable(affordable);
  p.prepared->SetColor(affordable ? colorAuctionOk : ui::Theme::kNegative);
}

// Sends nothing: it only repeats the amount in the question, and DiamondAuction_Buy_OK does the
// sending.
void DiamondAuction::DiamondAuction_Buy() {
  Parts& p = *_parts;
  p.questionBet->SetText(Grouped(diamondAuctionPanelBuy_bet));
  p.question->SetActive(true);
}

void DiamondAuction::DiamondAuction_Buy_OK() {
  _parts->question->SetActive(false);
  // The packet takes an int, so a larger amount is held at the int limit instead of wrapping to a
  // wrong or negative bid.
  const int bid = static_cast<int>(std::min<long long>(diamondAuctionPanelBuy_bet, INT32_MAX));
  _player->network->Send(ServerAction::MakeDiamondsAuctionBet, PacketWriteRequest().addInt(auction_id).addInt(bid));
}

}  // namespace Velmora
