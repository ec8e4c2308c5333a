/*
 * Holds one shared building project in memory, loaded from the world's record at construction.
 * Contributions arrive two ways: a client's request goes through Request to Invest, and a job
 * cycle goes through the callback registered with Works to AddWork. Both raise _progress by no
 * more than the stage still lacks, credit points to the account and end in Advance, which saves
 * the state and sends it out. The top lists are worked out afresh from the accounts on each
 * request.
 */
#include "server/modules/construction.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "protocol/wire/feature_codes.h"
#include "server/modules/factories.h"
#include "server/modules/works.h"

namespace Velmora::Server {
namespace {

constexpr const char* kInvestedKey = "constructionInvested";
constexpr const char* kWorkedKey = "constructionWorked";
constexpr int kNothingToInvest = 1;  // the second number of getCancelRequest

const char* KeyOf(ConstructionExpSource source) {
  return source == ConstructionExpSource::Investments ? kInvestedKey : kWorkedKey;
}

int Points(const Json& account, ConstructionExpSource source) { return account.value(KeyOf(source), 0); }

// The sum is made in 64 bits and capped before it is narrowed, so a full counter stays at its top
// instead of overflowing: 2147483000 + 1000 is kept as 2147483647.
void AddPoints(Json& account, ConstructionExpSource source, int points) {
  account[KeyOf(source)] = static_cast<int>(std::min<int64_t>(int64_t{Points(account, source)} + points, INT32_MAX));
}

int* WorkField(ConstructionStage& stage, ConstructionWork kind) {
  switch (kind) {
    case ConstructionWork::Builder: return &stage.BuilderExp;
    case ConstructionWork::Loader: return &stage.LoaderExp;
    case ConstructionWork::DumpTruck: return &stage.DumpTruckExp;
  }
  return nullptr;
}

// The order of Fields() is the order on the wire, and Keep saves in it too, so changing it alters
// both the packet and the kept record.
PacketWriteRequest& AddStage(PacketWriteRequest& packet, const ConstructionStage& stage) {
  for (const int field : stage.Fields()) packet.addInt(field);
  return packet;
}

}  // namespace

Construction::Construction(GameServer& server) : Module(server), _data(ConstructionData::BuiltIn()) {
  On(ServerAction::Construction, &Construction::Request);
  server.Get<Works>().OnCycle([this](Session& session, const Works::Job& job) {
    // The constructor's parameter hides the member of the same name and is not captured, hence
    // this->server.
    const Works& works = this->server.Get<Works>();
    AddWork(session, works.SiteOf(job), job.task);
  });

  const Json kept = server.World().value("construction", Json::object());
  const int stages = static_cast<int>(_data.stages.size());
  _finished = kept.value("finished", false);
  // A kept stage past the built-in list falls back to the last one: 7 with 5 stages becomes 4. The
  // later lookups of _data.stages.at(_stage) rely on this range.
  _stage = std::clamp(kept.value("stage", 0), 0, std::max(0, stages - 1));
  std::array<int, ConstructionStage::kFields> fields{};
  const Json progress = kept.value("progress", Json::array());
  // Fields missing from the kept array stay 0, extra ones are ignored and negative ones become 0,
  // so a record of another length still loads.
  for (int i = 0; i < ConstructionStage::kFields && i < static_cast<int>(progress.size()); ++i) {
    fields[i] = std::max(0, progress[i].get<int>());
  }
  _progress = ConstructionStage::FromFields(fields);
}

void Construction::NewAccount(Json& account) {
  account[kInvestedKey] = 0;
  account[kWorkedKey] = 0;
}

void Construction::OnLoaded(Session& session) { SendState(session); }

void Construction::Keep() {
  server.World()["construction"] = {{"stage", _stage}, {"finished", _finished}, {"progress", _progress.Fields()}};
}

void Construction::Request(Session& session, PacketReadRequest& request) {
  switch (ConstructionAction{request.getByte()}) {
    case ConstructionAction::State: return SendState(session);
    case ConstructionAction::InvestorsTop: return SendTop(session, ConstructionExpSource::Investments);
    case ConstructionAction::WorkersTop: return SendTop(session, ConstructionExpSource::Work);
    case ConstructionAction::Invest: return Invest(session, request);
    default: return;
  }
}

// Only what the player holds and the stage still needs is taken; the rest stays with the player.
void Construction::Invest(Session& session, PacketReadRequest& request) {
  std::array<int, 4> asked{};
  for (int& amount : asked) amount = request.getInt();
  if (_finished) return Works::Cancel(session, static_cast<int>(ServerAction::Construction), kNothingToInvest);
  const ConstructionStage& target = _data.stages.at(_stage);
  Json& resources = session.Account().at("resources");
  int total = 0;
  for (int type = 0; type < 4; ++type) {
    const ResourceType resource{type};
    const int need = std::max(0, target.GetResource(resource) - _progress.GetResource(resource));
    const int held = resources.at(type).get<int>();
    // A negative request takes nothing. Asked for 50 with 30 needed and 20 held, it takes 20, and
    // the stage still lacks 10.
    const int taken = std::clamp(asked[type], 0, std::min(need, held));
    resources.at(type) = held - taken;
    *_progress.Resource(resource) += taken;
    total += taken;
  }
  if (total == 0) return Works::Cancel(session, static_cast<int>(ServerAction::Construction), kNothingToInvest);
  AddPoints(session.Account(), ConstructionExpSource::Investments, total);
  Log::Info("Player {} has invested {} into the construction", session.id, total);
  server.Get<Factories>().SendBuildings(session);
  Advance();
}

void Construction::AddWork(Session& session, const WorkSite& site, int task) {
  if (_finished || site.id != _data.siteId) return;
  const ConstructionData::Work* work = _data.WorkOfTask(task);
  if (!work) return;
  ConstructionStage target = _data.stages.at(_stage);
  int* field = WorkField(_progress, work->kind);
  const int need = std::max(0, *WorkField(target, work->kind) - *field);
  *field += std::min(need, work->expPerCycle);
  // The worker is credited the whole cycle even when the stage takes less: with 3 points needed
  // and 5 a cycle, progress rises by 3 and the account by 5.
  AddPoints(session.Account(), ConstructionExpSource::Work, work->expPerCycle);
  Advance();
}

void Construction::Advance() {
  const int stages = static_cast<int>(_data.stages.size());
  if (!_finished && _progress.IsComplete(_data.stages.at(_stage))) {
    if (_stage + 1 < stages) {
      ++_stage;
      // Invest and AddWork add no more than the stage needs, so they leave no surplus to carry
      // over.
      _progress = {};
      Log::Info("The construction has reached stage {} of {}", _stage + 1, stages);
    } else {
      // _stage stays on the last stage, so looking up its target still works after the finish.
      _finished = true;
      Log::Info("The construction is finished");
    }
  }
  Keep();
  server.ForEachListener([this](Session& listener) { SendState(listener); });
}

void Construction::SendState(Session& session) const {
  const ConstructionStage& target = _data.stages.at(_stage);
  PacketWriteRequest packet;
  packet.addByte(static_cast<uint8_t>(ConstructionResponse::GetState))
      .addBool(_finished)
      .addInt(_stage)
      .addInt(static_cast<int>(_data.stages.size()));
  // Progress goes first, then the target. Once finished, the target is sent in both places, so the
  // last stage reads as full.
  AddStage(packet, _finished ? target : _progress);
  AddStage(packet, target);
  session.Send(ServerEvent::GetConstructionEvent, packet);
}

// The best accounts of a table, and the asker's own row, placed among all.
void Construction::SendTop(Session& session, ConstructionExpSource source) const {
  std::vector<const Json*> ranked;
  for (const Json& account : server.Accounts()) {
    if (Points(account, source) > 0) ranked.push_back(&account);
  }
  std::ranges::stable_sort(ranked, std::greater(), [&](const Json* account) { return Points(*account, source); });

  PacketWriteRequest top;
  top.addByte(static_cast<uint8_t>(ConstructionResponse::GetTops)).addInt(static_cast<int>(source));
  const int shown = std::min<int>(static_cast<int>(ranked.size()), kTopPlaces);
  top.addInt(shown);
  for (int place = 0; place < shown; ++place) {
    top.addInt(place + 1).addInt(Points(*ranked[place], source)).addString(ranked[place]->value("name", ""));
  }
  session.Send(ServerEvent::GetConstructionEvent, top);

  const Json& mine = session.Account();
  // The search compares addresses, so session.Account() must refer to the element inside
  // server.Accounts(), not to a copy. An account without points is not ranked and gets place 0;
  // the twelfth gets place 12, though the list stops at kTopPlaces.
  const auto found = std::ranges::find(ranked, &mine);
  const int place = found == ranked.end() ? 0 : static_cast<int>(found - ranked.begin()) + 1;
  session.Send(ServerEvent::GetConstructionEvent,
               PacketWriteRequest()
                   .addByte(static_cast<uint8_t>(ConstructionResponse::GetPlayerTopEntry))
                   .addInt(static_cast<int>(source))
                   .addInt(place)
                   .addInt(Points(mine, source))
                   .addString(mine.value("name", "")));
}

}  // namespace Velmora::Server
