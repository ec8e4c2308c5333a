/*
 * Pays for one-time points and records them in the account's list, which stops a second payment
 * until the list is emptied. A scrap or chest point takes one request, EarnChestReward. A truck
 * point takes two: GetTruckWork must first note the run for the session, and EarnChestReward then
 * pays only for that noted point. The tick empties the lists of the listening sessions when the
 * reset time comes.
 */
#include "server/modules/errands.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "protocol/wire/currencies.h"
#include "server/login_answer.h"
#include "server/modules/balances.h"
#include "server/modules/cars.h"
#include "server/modules/vip_levels.h"
#include "server/modules/works.h"

namespace Velmora::Server {
namespace {

// Kind 2, point 7 gives 2007. Points must stay below 1000, or codes collide: kind 1, point 1000
// would equal kind 2, point 0.
constexpr int kKindFactor = 1000;  // a done point's code is kind * 1000 + point
constexpr int kTruckModel = 13;
constexpr float kTruckPlace = 6;  // metres between a truck run's point and where the client put the truck

Json& Done(const Session& session) { return session.Account().at("worksOneTimeDone"); }

}  // namespace

Errands::Errands(GameServer& server) : Module(server), _catalogue(WorkCatalogue::BuiltIn()) {
  On(ServerAction::EarnChestReward, &Errands::EarnChestReward);
  On(ServerAction::GetTruckWork, &Errands::GetTruckWork);
}

void Errands::NewAccount(Json& account) { account["worksOneTimeDone"] = Json::array(); }

// The codes are joined with semicolons, such as "1003;2007"; an empty list is sent as "-".
void Errands::OnLogin(Session& session, LoginAnswer& answer) {
  std::string done;
  for (const Json& code : Done(session)) done += (done.empty() ? "" : ";") + std::to_string(code.get<int>());
  answer.worksOneTime = done.empty() ? "-" : done;
}

void Errands::OnLeave(Session& session) { _truckRuns.erase(session.id); }

void Errands::OnTick() {
  // Zero means that no reset is planned yet. The first tick plans one an hour ahead; without this
  // it would reset at once.
  if (_nextReset == 0) _nextReset = Time::Real() + kResetSeconds;
  if (Time::Real() >= _nextReset) Reset();
}

// Also plans the next reset, so a call between two hourly ones starts the hour anew.
void Errands::Reset() {
  _nextReset = Time::Real() + kResetSeconds;
  server.ForEachListener([](Session& session) {
    Done(session) = Json::array();
    session.Send(ServerEvent::workOneTimeUpdate);
  });
}

bool Errands::IsDone(const Session& session, int kind, int point) const {
  const int code = kind * kKindFactor + point;
  return std::ranges::any_of(Done(session), [code](const Json& done) { return done.get<int>() == code; });
}

bool Errands::IsNear(const Session& session, Vec3 point) const {
  return Distance(session.avatar.position, point) <= kReach;
}

// The client has put the truck of a run at one of the runs' points.
void Errands::GetTruckWork(Session& session, PacketReadRequest& request) {
  const Vec3 position = request.getVec3();
  const Vec3 rotation = request.getVec3();
  const auto& points = _catalogue.oneTimeWorks.at(WorkOneTimeKind::kTruck).workPoints;
  for (int index = 0; index < std::ssize(points); ++index) {
    // A point already done is passed over, not refused, so another point within range can still
    // match.
    if (Distance(points[index].position, position) > kTruckPlace || IsDone(session, WorkOneTimeKind::kTruck, index))
      continue;
    // Replaces a run noted earlier: a session has one at a time.
    _truckRuns[session.id] = index;
    server.Get<Cars>().HandAtTheWheel(session, kTruckModel, position, rotation);
    return;
  }
  Log::Info("Player {} asked for a truck run where there is none", session.id);
  Works::Cancel(session, static_cast<int>(ServerAction::GetTruckWork), 1);
}

// Each case makes its checks before it pays, and a refusal returns before the point is recorded,
// so the player can report again.
void Errands::EarnChestReward(Session& session, PacketReadRequest& request) {
  const int kind = request.getInt();
  const int point = request.getInt();
  const MyTransform* at = _catalogue.OneTimePoint(kind, point);
  const auto refuse = [&] { Works::Cancel(session, static_cast<int>(ServerAction::EarnChestReward), 1); };
  if (!at || IsDone(session, kind, point)) return refuse();
  const WorkOneTimeSite& work = _catalogue.oneTimeWorks[kind];
  switch (kind) {
    case WorkOneTimeKind::kScrap: {
      // Only the drop point nearest to the errand's own point counts. With drops 40 m and 25 m
      // from it, the player must stand at the second, even if the first is closer to him.
      const MyTransform* drop = nullptr;
      for (const MyTransform& candidate : work.warehousePoints) {
        if (!drop || Distance(candidate.position, at->position) < Distance(drop->position, at->position)) {
          drop = &candidate;
        }
      }
      if (!drop || !IsNear(session, drop->position)) return refuse();
      Json& scrap = session.Account().at("resources").at(static_cast<size_t>(ResourceType::Scrap));
      scrap = scrap.get<int>() + at->price;
      break;
    }
    case WorkOneTimeKind::kTruck: {
      const auto run = _truckRuns.find(session.id);
      // Drop points share their index with the work points: run 3 ends at warehousePoints[3]. A
      // report made too far away leaves the run open.
      if (run == _truckRuns.end() || run->second != point || !IsNear(session, work.warehousePoints.at(point).position))
        return refuse();
      _truckRuns.erase(run);
      server.Get<Cars>().Remove(session);
      Balances::Give(session, PriceType::Moneys, VipLevels::Salary(session, at->price));
      break;
    }
    default:
      if (!IsNear(session, at->position)) return refuse();
      Balances::Give(session, PriceType::Moneys, VipLevels::Salary(session, at->price));
  }
  // Reached only after payment; from here on IsDone refuses the point.
  Done(session).push_back(kind * kKindFactor + point);
  session.Send(ServerEvent::getWorkOneTime,
               PacketWriteRequest().addInt(session.Account().at("money")).addInt(kind).addInt(point));
}

}  // namespace Velmora::Server
