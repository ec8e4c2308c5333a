/*
 * Answers the bank's requests: exchanging diamonds for money, one deposit per account, and delayed
 * transfers between accounts. Handle reads the request's kind and passes the rest to one method.
 * Deposits live in the account, transfers in the server's world, and _subscribed holds the
 * sessions that want news of transfers. A transfer's sum leaves the sender at once and stays in
 * its record until OnTick pays the recipient or CancelTransfer pays it back.
 */
#include "server/modules/bank.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "protocol/wire/bank_codes.h"
#include "server/modules/balances.h"
#include "server/modules/garage.h"
#include "server/modules/vip_levels.h"

namespace Velmora::Server {
namespace {

// Weekly rates by the sum that a deposit must pass, in the order sent.
constexpr std::pair<int, float> kRates[] = {{0, 0.05f}, {10'000, 0.07f}, {100'000, 0.1f}};
constexpr int64_t kMillisecondsPerDay = 86'400'000;

// Starts a bank packet with its event byte; the callers chain the fields that belong to that
// event.
PacketWriteRequest Event(BankEvent event) {
  return std::move(PacketWriteRequest().addByte(static_cast<uint8_t>(event)));
}

// The threshold itself does not count as passed: 10,000 earns 0.05 and 10,001 earns 0.07. A sum
// that passes none falls back to the first rate.
float WeeklyRate(int sum) {
  const std::pair<int, float>* best = nullptr;
  for (const auto& rate : kRates) {
    if (rate.first < sum && (!best || rate.first > best->first)) best = &rate;
  }
  return (best ? *best : kRates[0]).second;
}

// Brings a 64-bit result into the range of the wire's and the account's int; a negative one
// becomes 0, which Remaining relies on.
int Saturated(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

int64_t Now() { return GameServer::UtcMilliseconds(); }

}  // namespace

Bank::Bank(GameServer& server)
    : Module(server), transferSeconds(server.options.bankTransferSeconds), daySeconds(server.options.bankDaySeconds) {
  On(ServerAction::Bank, &Bank::Handle);
}

void Bank::NewAccount(Json& account) { account["deposit"] = {{"open", false}}; }

// Subscriptions go by session id, not by account id, so they end with the session.
void Bank::OnLeave(Session& session) { _subscribed.erase(session.id); }

int Bank::AccountId(const Session& session) { return session.Account().at("id"); }

void Bank::SendMoney(Session& session) {
  session.Send(ServerEvent::getUpdateMoneys, PacketWriteRequest().addInt(Balances::Amount(session, PriceType::Moneys)));
}

void Bank::Handle(Session& session, PacketReadRequest& request) {
  switch (static_cast<BankRequest>(request.getByte())) {
    case BankRequest::ExchangeRate: return SendRate(session);
    case BankRequest::ExchangeDiamonds: return Exchange(session, request.getInt());
    case BankRequest::DepositTerms: return SendTerms(session);
    case BankRequest::DepositState: return SendState(session);
    case BankRequest::OpenDeposit: {
      // Read into a local first: C++ does not fix the order in which arguments are evaluated, so
      // two reads in one call could swap the sum and the days. NewTransfer's fields are read the
      // same way.
      const int sum = request.getInt();
      return OpenDeposit(session, sum, request.getInt());
    }
    case BankRequest::CloseDeposit: return CloseDeposit(session);
    case BankRequest::TakeDeposit: return TakeDeposit(session);
    case BankRequest::SubscribeOnTransfers:
      // Subscribing answers with the whole list at once, and the later events only add to it or
      // change a status.
      if (request.getBool()) {
        _subscribed.insert(session.id);
        return SendList(session);
      }
      _subscribed.erase(session.id);
      return;
    case BankRequest::NewTransfer: {
      const int recipient = request.getInt();
      return NewTransfer(session, recipient, request.getInt());
    }
    case BankRequest::CancelTransfer: return CancelTransfer(session, request.getInt());
    default: Log::Info("Player {} sent an unknown bank request", session.id);
  }
}

// ---- The exchange ----

void Bank::SendRate(Session& session) const {
  session.Send(ServerEvent::GetBankEvent, Event(BankEvent::ExchangeRate).addInt(kExchangeRate));
}

void Bank::Exchange(Session& session, int diamonds) {
  // Spend accepts an amount of 0, so that is refused here. The product is made in 64 bits and
  // capped, as it may exceed an int.
  if (diamonds > 0 && Balances::Spend(session, PriceType::Diamonds, diamonds)) {
    Balances::Give(session, PriceType::Moneys, Saturated(int64_t{diamonds} * kExchangeRate));
  } else {
    Log::Info("Player {} could not exchange {} diamonds", session.id, diamonds);
  }
  // The garage's message carries both balances.
  Garage::SendGarage(session);
}

// ---- The deposit ----

void Bank::SendTerms(Session& session) const {
  PacketWriteRequest packet = Event(BankEvent::DepositTerms);
  packet.addInt(kMinDepositSum).addInt(kMaxDepositSum).addInt(kMinDepositDays).addInt(kMaxDepositDays);
  // The count goes first, so that the client knows how many pairs of threshold and rate follow.
  packet.addInt(static_cast<int>(std::size(kRates)));
  for (const auto& [threshold, rate] : kRates) packet.addInt(threshold).addFloat(rate);
  session.Send(ServerEvent::GetBankEvent, packet);
}

void Bank::SendState(Session& session) const {
  const Json& deposit = session.Account().at("deposit");
  PacketWriteRequest packet = Event(BankEvent::DepositState);
  packet.addBool(deposit.at("open"));
  // A new account's deposit has nothing but "open", so the other fields may be read only when it
  // is true.
  if (deposit.at("open")) {
    packet.addInt(deposit.at("sum")).addInt(deposit.at("income")).addFloat(deposit.at("percentage"));
    packet.addInt(deposit.at("days")).addLong(deposit.at("start")).addLong(deposit.at("end"));
  }
  session.Send(ServerEvent::GetBankEvent, packet);
}

void Bank::OpenDeposit(Session& session, int sum, int days) {
  Json& deposit = session.Account()["deposit"];
  const bool allowed = !deposit.at("open") && sum >= kMinDepositSum && sum <= kMaxDepositSum &&
                       days >= kMinDepositDays && days <= kMaxDepositDays;
  // Spend stands last because it takes the money: it runs only once the terms are accepted, and a
  // refusal leaves the balance alone. The state is sent even then.
  if (!allowed || !Balances::Spend(session, PriceType::Moneys, sum)) {
    Log::Info("Player {} could not open a deposit of {} for {} days", session.id, sum, days);
    return SendState(session);
  }
  // The rate of the whole term, and the income as the client previews it: single precision, halves to even.
  const float percentage = WeeklyRate(sum) / 7 * static_cast<float>(days);
  // The income includes the sum itself, so TakeDeposit pays nothing besides it. For 20,000 over 7
  // days the percentage is 0.07 and the income 21,400.
  const float income = std::nearbyint(static_cast<float>(sum) * percentage + static_cast<float>(sum));
  const int64_t start = Now();
  // The term is counted in days of daySeconds, which the options set: at 86,400 seconds, 7 days
  // make 604,800,000 milliseconds.
  const auto length = static_cast<int64_t>(std::llround(days * daySeconds * 1000));
  deposit = {{"open", true},
             {"sum", sum},
             {"income", Saturated(static_cast<int64_t>(income))},
             {"percentage", percentage},
             {"days", days},
             {"start", start},
             {"end", start + length}};
  SendMoney(session);
  SendState(session);
}

void Bank::CloseDeposit(Session& session) {
  Json& deposit = session.Account()["deposit"];
  if (deposit.at("open")) {
    // Closed before its end, it gives back the sum without interest.
    Balances::Give(session, PriceType::Moneys, deposit.at("sum"));
    // Clearing the flag together with the payment keeps a repeated request from paying twice; it
    // then only gets the state again.
    deposit["open"] = false;
    SendMoney(session);
  }
  SendState(session);
}

void Bank::TakeDeposit(Session& session) {
  Json& deposit = session.Account()["deposit"];
  // Asked too early, this pays nothing and leaves the deposit open.
  if (deposit.at("open") && Now() >= deposit.at("end").get<int64_t>()) {
    Balances::Give(session, PriceType::Moneys, deposit.at("income"));
    deposit["open"] = false;
    SendMoney(session);
  }
  SendState(session);
}

// ---- Transfers ----

Json& Bank::Transfers() const {
  Json& world = server.World();
  if (!world.contains("bankTransfers")) world["bankTransfers"] = Json::array();
  return world["bankTransfers"];
}

Session* Bank::Online(int accountId) const {
  Session* found = nullptr;
  server.ForEachListener([&](Session& session) {
    // The login is tested before AccountId, which reads the session's account. The walk cannot
    // stop early, so the first match is kept.
    if (!found && session.IsLoggedIn() && AccountId(session) == accountId) found = &session;
  });
  return found;
}

Json* Bank::AccountById(int accountId) const {
  for (Json& account : server.Accounts()) {
    if (account.value("id", -1) == accountId) return &account;
  }
  return nullptr;
}

// Adds up what the account has sent since midnight UTC, whether processing or complete. Cancelled
// transfers are left out, so cancelling one gives its part of the daily limit back.
int Bank::SentToday(int accountId) const {
  const int64_t today = Now() / kMillisecondsPerDay;
  int64_t sent = 0;
  for (const Json& transfer : Transfers()) {
    if (transfer.at("sender") != accountId || transfer.at("status") == static_cast<int>(TransferStatus::Cancelled)) {
      continue;
    }
    if (transfer.at("added").get<int64_t>() / kMillisecondsPerDay == today) sent += transfer.at("sum").get<int>();
  }
  return Saturated(sent);
}

// With a recipient the limit depends on both VIP levels, without one on the sender's alone. The
// sum already sent may exceed the limit for this recipient: 5,200 sent against 5,000 leaves 0, not
// -200.
int Bank::Remaining(const Json& sender, const Json* recipient) const {
  const int level = VipLevels::Level(sender);
  const int limit =
      recipient ? VipLevels::TransferLimit(level, VipLevels::Level(*recipient)) : VipLevels::Row(level).transferLimit;
  return Saturated(int64_t{limit} - SentToday(sender.at("id")));
}

// Writes what is left today, then the whole daily limit. An unknown account gets two zeros, so
// that the fields after them keep their places.
void Bank::WriteLimits(PacketWriteRequest& packet, int accountId) const {
  const Json* account = AccountById(accountId);
  if (!account) {
    packet.addInt(0).addInt(0);
    return;
  }
  packet.addInt(Remaining(*account, nullptr)).addInt(VipLevels::Row(VipLevels::Level(*account)).transferLimit);
}

void Bank::WriteTransfer(PacketWriteRequest& packet, const Json& transfer) {
  packet.addInt(transfer.at("id"))
      .addInt(transfer.at("sender"))
      .addString(transfer.at("senderName").get<std::string>());
  packet.addInt(transfer.at("recipient")).addString(transfer.at("recipientName").get<std::string>());
  packet.addInt(transfer.at("sum")).addInt(transfer.at("status"));
  packet.addLong(transfer.at("added")).addLong(transfer.at("completes"));
}

void Bank::SendList(Session& session) const {
  const int id = AccountId(session);
  std::vector<const Json*> own;
  for (const Json& transfer : Transfers()) {
    if (transfer.at("sender") == id || transfer.at("recipient") == id) own.push_back(&transfer);
  }
  // New transfers are added at the end, so dropping from the front keeps the latest ones, still
  // with the oldest first.
  if (own.size() > kListedTransfers) own.erase(own.begin(), own.end() - kListedTransfers);
  PacketWriteRequest packet = Event(BankEvent::TransferList);
  WriteLimits(packet, id);
  packet.addInt(static_cast<int>(own.size()));
  for (const Json* transfer : own) WriteTransfer(packet, *transfer);
  session.Send(ServerEvent::GetBankEvent, packet);
}

// Called after the status has changed, so that the limits sent with it already reflect a
// cancellation. Each side gets its own limits, and only if it is online and subscribed.
void Bank::TellStatus(const Json& transfer) const {
  for (const int side : {transfer.at("sender").get<int>(), transfer.at("recipient").get<int>()}) {
    Session* online = Online(side);
    if (!online || !_subscribed.contains(online->id)) continue;
    PacketWriteRequest packet = Event(BankEvent::TransferStatus);
    WriteLimits(packet, side);
    packet.addInt(transfer.at("id")).addInt(transfer.at("status"));
    online->Send(ServerEvent::GetBankEvent, packet);
  }
}

// A player who is online is paid through the session and told the new balance; otherwise the
// stored account is changed directly, under the same cap.
void Bank::Pay(int accountId, int amount) const {
  if (Session* online = Online(accountId)) {
    Balances::Give(*online, PriceType::Moneys, amount);
    SendMoney(*online);
  } else if (Json* account = AccountById(accountId)) {
    (*account)["money"] = Saturated(int64_t{account->value("money", 0)} + amount);
  }
}

void Bank::NewTransfer(Session& session, int recipientId, int sum) {
  const int sender = AccountId(session);
  // Sending to oneself is answered like a recipient who does not exist.
  const Json* recipient = recipientId == sender ? nullptr : AccountById(recipientId);
  if (!recipient) return session.Send(ServerEvent::GetBankEvent, Event(BankEvent::RecipientNotExist));
  // What the account can pay counts as its limit too.
  const int allowed = std::min(Remaining(session.Account(), recipient), Balances::Amount(session, PriceType::Moneys));
  // The refusal names the most that would pass: with 5,000 left of the limit and 3,000 in money, a
  // transfer of 4,000 is answered with 3,000.
  if (sum <= 0 || sum > allowed || !Balances::Spend(session, PriceType::Moneys, sum)) {
    return session.Send(ServerEvent::GetBankEvent, Event(BankEvent::LimitExceeded).addInt(allowed));
  }
  Json& world = server.World();
  // The counter lies in the world beside the list and starts at 1. It grows with each transfer, so
  // CancelTransfer can stop at the first id that matches.
  const int id = world.value("bankNextTransfer", 1);
  world["bankNextTransfer"] = id + 1;
  const int64_t added = Now();
  // Both names are copied in, so WriteTransfer needs no account to list the transfer.
  const Json transfer = {{"id", id},
                         {"sender", sender},
                         {"senderName", session.Account().value("name", "")},
                         {"recipient", recipientId},
                         {"recipientName", recipient->value("name", "")},
                         {"sum", sum},
                         {"status", static_cast<int>(TransferStatus::Processing)},
                         {"added", added},
                         {"completes", added + static_cast<int64_t>(std::llround(transferSeconds * 1000))}};
  // Added before the events below go out, because WriteLimits counts the listed transfers and must
  // include this one. The local copy serves for those events.
  Transfers().push_back(transfer);
  SendMoney(session);
  session.Send(ServerEvent::GetBankEvent, Event(BankEvent::NewTransferAccepted));
  for (const int side : {sender, recipientId}) {
    Session* online = Online(side);
    if (!online || !_subscribed.contains(online->id)) continue;
    PacketWriteRequest packet = Event(BankEvent::TransferAdded);
    WriteLimits(packet, side);
    WriteTransfer(packet, transfer);
    online->Send(ServerEvent::GetBankEvent, packet);
  }
}

void Bank::CancelTransfer(Session& session, int transferId) {
  const int id = AccountId(session);
  for (Json& transfer : Transfers()) {
    if (transfer.at("id") != transferId) continue;
    // Either side may cancel while it is processing; the sender gets the money back.
    const bool isSide = transfer.at("sender") == id || transfer.at("recipient") == id;
    // Only a processing transfer can be cancelled, so the sum is neither paid back twice nor after
    // it has reached the recipient. A request from anyone else changes nothing.
    if (isSide && transfer.at("status") == static_cast<int>(TransferStatus::Processing)) {
      transfer["status"] = static_cast<int>(TransferStatus::Cancelled);
      Pay(transfer.at("sender"), transfer.at("sum"));
      TellStatus(transfer);
    }
    return;
  }
}

// Completes each transfer whose time has come. The changed status takes it out of later ticks and
// out of CancelTransfer's reach, so the recipient is paid once.
void Bank::OnTick() {
  const int64_t now = Now();
  for (Json& transfer : Transfers()) {
    if (transfer.at("status") != static_cast<int>(TransferStatus::Processing)) continue;
    if (now < transfer.at("completes").get<int64_t>()) continue;
    transfer["status"] = static_cast<int>(TransferStatus::Complete);
    Pay(transfer.at("recipient"), transfer.at("sum"));
    TellStatus(transfer);
  }
}

}  // namespace Velmora::Server
