/*
 * Moves tickets from an account into the day's stakes and pays out the draw. Buy and ClaimFree
 * raise the account's lotteryTickets, Play turns them into one record each in the world's stakes,
 * and Draw picks winners from those records. OnTick drives the cycle through two times: _drawAt
 * starts a draw, and _pauseUntil, when not 0, keeps the lottery ended until it passes and the next
 * draw is set. Requests that change tickets are answered with the current state, whether or not
 * they succeeded.
 */
#include "server/modules/lottery.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "protocol/wire/currencies.h"
#include "protocol/wire/game_rules.h"
#include "server/login_answer.h"
#include "server/modules/balances.h"
#include "server/session.h"

namespace Velmora::Server {
namespace {

// Must stay in ascending order: ClaimFree stops at the first one above what is already claimed.
constexpr int kThresholds[] = {1500, 3000, 6000, 10000, 15000};  // experience, each worth its index + 1 tickets
constexpr int kMaxTickets = 1'000'000;

// Seconds from now to the next midnight UTC.
double UntilMidnight() {
  const int64_t ms = std::chrono::duration_cast<std::chrono::milliseconds>(Time::Utc().time_since_epoch()).count();
  constexpr int64_t kDay = 86'400'000;
  // At 18:00 this gives 21,600 seconds. At midnight exactly it gives a whole day, not 0, so a
  // newly set draw is not due at once.
  return static_cast<double>(kDay - ms % kDay) / 1000.0;
}

std::string DayOf(UtcTime time) { return FormatDate(time, "yyyy-MM-dd"); }

// All the experience an account has gathered: every level it has passed, and what it has of the next.
int64_t Experience(const Json& account) {
  const int level = account.value("level", 1);
  int64_t total = account.value("exp", 0);
  // Level 4 with 50 exp counts (1 + 2 + 3) * kExperiencePerLevel + 50. The product is taken in 64
  // bits so that high levels do not overflow an int.
  for (int passed = 1; passed < level; ++passed) total += int64_t{passed} * kExperiencePerLevel;
  return total;
}

}  // namespace

Lottery::Lottery(GameServer& server) : Module(server) {
  On(ServerAction::OpenLotteryWindow, &Lottery::Open);
  On(ServerAction::BuyLotteryTickets, &Lottery::Buy);
  On(ServerAction::PlayLottery, &Lottery::Play);
  On(ServerAction::RequestLotteryWinners, &Lottery::Winners);
  On(ServerAction::RequestFreeLotteryTicketsInfo, &Lottery::FreeInfo);
  On(ServerAction::GetFreeTickets, &Lottery::ClaimFree);
  _drawAt = Time::Real() + UntilMidnight();
}

void Lottery::NewAccount(Json& account) {
  account["lotteryTickets"] = 0;
  account["lotteryFreeClaimed"] = 0;
}

void Lottery::OnLogin(Session&, LoginAnswer& answer) {
  answer.lotteryReady = true;
  answer.lotteryStarted = true;
  answer.lotteryEnded = !IsRunning();
}

// The day's stakes: {"day", "total", "tickets": [{"id", "account", "name"}]}, begun afresh after each draw.
Json& Lottery::Today() {
  Json& today = server.World()["lottery"]["today"];
  // Ticket numbers start at 1 only in a world without stakes; Draw carries nextTicket over, so the
  // numbers run on from day to day.
  if (!today.is_object()) today = {{"tickets", Json::array()}, {"nextTicket", 1}};
  return today;
}

void Lottery::OnTick() {
  const double now = Time::Real();
  if (_pauseUntil != 0 && now >= _pauseUntil) {
    _pauseUntil = 0;
    // The new draw time must be set as the pause ends: the old one has passed, and the check below
    // would draw again in this same tick.
    _drawAt = now + UntilMidnight();
    server.ForEachListener(
        [](Session& session) { session.Send(ServerEvent::getLotteryStatus, PacketWriteRequest().addBool(true)); });
  }
  if (_pauseUntil == 0 && now >= _drawAt) Draw();
}

void Lottery::SendWindow(Session& session) {
  PacketWriteRequest answer;
  // The flag tells the reader which fields follow: during the pause only the diamond balance does.
  answer.addBool(IsRunning());
  if (IsRunning()) {
    const Json& tickets = Today().at("tickets");
    const int mine = static_cast<int>(std::ranges::count_if(
        tickets, [&](const Json& ticket) { return ticket.at("account") == session.Account().at("id"); }));
    answer.addInt(session.Account().value("lotteryTickets", 0)).addInt(static_cast<int>(tickets.size())).addInt(mine);
    answer.addInt(static_cast<int>(std::max(0.0, _drawAt - Time::Real())));
  }
  answer.addInt(Balances::Amount(session, PriceType::Diamonds));
  session.Send(ServerEvent::getLotteryOpenWindow, answer);
}

void Lottery::Open(Session& session, PacketReadRequest&) { SendWindow(session); }

// Refused, with the window as it stands, when the account cannot pay or the count is not a sound one.
void Lottery::Buy(Session& session, PacketReadRequest& request) {
  const int count = request.getInt();
  Json& account = session.Account();
  const int have = account.value("lotteryTickets", 0);
  // Spend comes last, so nothing is charged for a count that fails the limits. Comparing with
  // kMaxTickets - have and INT_MAX / kTicketPrice avoids overflow; an account with 999,995 tickets
  // may buy at most 5.
  if (count > 0 && count <= (kMaxTickets - have) && count <= INT_MAX / kTicketPrice &&
      Balances::Spend(session, PriceType::Diamonds, count * kTicketPrice)) {
    account["lotteryTickets"] = have + count;
  }
  SendWindow(session);
}

void Lottery::Play(Session& session, PacketReadRequest& request) {
  const int count = request.getInt();
  Json& account = session.Account();
  const int have = account.value("lotteryTickets", 0);
  if (IsRunning() && count > 0 && count <= have) {
    account["lotteryTickets"] = have - count;
    Json& today = Today();
    for (int i = 0; i < count; ++i) {
      const int64_t id = today.value("nextTicket", int64_t{1});
      today["tickets"].push_back({{"id", id}, {"account", account.at("id")}, {"name", session.avatar.name}});
      today["nextTicket"] = id + 1;
    }
  }
  SendWindow(session);
}

void Lottery::Winners(Session& session, PacketReadRequest&) {
  // value() gives copies or defaults, so asking before the first draw yields an empty list and
  // leaves the world unchanged.
  const Json winners = server.World().value("lottery", Json::object()).value("winners", Json::array());
  PacketWriteRequest answer;
  answer.addInt(static_cast<int>(winners.size()));
  for (const Json& winner : winners) {
    answer.addInt(winner.at("account").get<int>()).addString(winner.at("name").get<std::string>());
    answer.addLong(winner.at("ticket").get<int64_t>()).addInt(winner.at("place").get<int>());
    answer.addString(winner.at("day").get<std::string>());
  }
  session.Send(ServerEvent::getLotteryWinners, answer);
}

void Lottery::FreeInfo(Session& session, PacketReadRequest&) {
  const int64_t experience = std::min<int64_t>(Experience(session.Account()), INT_MAX);
  session.Send(ServerEvent::getOpenWindow_GetTicketsFree,
               PacketWriteRequest()
                   .addInt(static_cast<int>(experience))
                   .addInt(session.Account().value("lotteryFreeClaimed", 0)));
}

// The next threshold that the account has passed and not yet claimed.
void Lottery::ClaimFree(Session& session, PacketReadRequest& request) {
  Json& account = session.Account();
  const int claimed = account.value("lotteryFreeClaimed", 0);
  const int64_t experience = Experience(account);
  // One request claims one threshold. With 3000 claimed and 7000 experience, 1500 and 3000 are
  // skipped, 6000 is recorded and 3 tickets are added. Experience equal to a threshold is not yet
  // enough.
  for (size_t i = 0; i < std::size(kThresholds); ++i) {
    if (kThresholds[i] <= claimed) continue;
    if (experience > kThresholds[i]) {
      account["lotteryFreeClaimed"] = kThresholds[i];
      account["lotteryTickets"] = std::min(account.value("lotteryTickets", 0) + static_cast<int>(i) + 1, kMaxTickets);
    }
    break;
  }
  FreeInfo(session, request);
}

void Lottery::Draw() {
  Json& lottery = server.World()["lottery"];
  // A copy, from which each drawn ticket is removed: no ticket wins twice, though one account may
  // win with several. With two tickets staked, only the first two places are given.
  Json tickets = Today().at("tickets");
  const std::string day = DayOf(Time::Utc());
  Json& winners = lottery["winners"];
  if (!winners.is_array()) winners = Json::array();
  for (int place = 1; place <= static_cast<int>(std::size(kPrizes)) && !tickets.empty(); ++place) {
    const auto index = static_cast<size_t>(_random.Range(0, static_cast<int>(tickets.size())));
    const Json ticket = tickets[index];
    tickets.erase(tickets.begin() + static_cast<std::ptrdiff_t>(index));
    winners.push_back({{"account", ticket.at("account")},
                       {"name", ticket.at("name")},
                       {"ticket", ticket.at("id")},
                       {"place", place},
                       {"day", day}});
    // The prize goes into the stored account, so a winner need not be online.
    for (Json& account : server.Accounts()) {
      if (account.value("id", -1) != ticket.at("account").get<int>()) continue;
      account["diamonds"] = account.value("diamonds", 0) + kPrizes[place - 1];
    }
  }
  lottery["today"] = {{"tickets", Json::array()}, {"nextTicket", Today().value("nextTicket", int64_t{1})}};
  // A nonzero pause also stops OnTick from drawing again, though _drawAt is still in the past.
  _pauseUntil = Time::Real() + kPauseSeconds;
  server.ForEachListener(
      [](Session& session) { session.Send(ServerEvent::getLotteryStatus, PacketWriteRequest().addBool(false)); });
}

}  // namespace Velmora::Server
