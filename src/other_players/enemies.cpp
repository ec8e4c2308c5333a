// The registry's frame pass: samples in, interpolation, culling, forgetting, and the requests for descriptions.

#include "other_players/enemies.h"

#include "characters/character_animation_parameters.h"
#include "characters/seats/seats_controller.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "other_players/enemie_canvas_script.h"
#include "other_players/enemie_script.h"
#include "player/player.h"
#include "protocol/network.h"
#include "protocol/wire/alt_server.h"
#include "protocol/wire/packet_read_request.h"
#include "protocol/wire/server_action.h"
#include "vehicles/catalogue/my_cars.h"
#include "vehicles/own_car/car_access.h"

namespace Velmora {
namespace {

// Seconds.
constexpr double kPlayersRequestInterval = 1;
constexpr double kCarsRequestDelay = 0.5;
constexpr double kCarsRequestIdle = 999;  // until the next players' tick arms it again

constexpr float kStillDisplacement = 0.001f;  // metres in a frame
constexpr float kSpeedScale = 0.25f;          // the animator's "Speed" is m/s divided by 4

template <class T>
T Mean(const std::array<T, 3>& values) {
  return (values[0] + values[1] + values[2]) / 3;
}

template <class T>
void Shift(std::array<T, 3>& values, T newest) {
  values[0] = values[1];
  values[1] = values[2];
  values[2] = newest;
}

// Each id at most once: a record keeps whether its id waits in the list.
void Queue(std::vector<int>& list, Enemie& record) {
  if (std::exchange(record.isQueued, true)) return;
  list.push_back(record.id);
}

// SendIds writes a 16-bit count and then 32-bit ids; a full batch with its header must fit the
// wire buffer.
static_assert(kShortHeaderSize + sizeof(int16_t) + Enemies::kIdsPerRequest * sizeof(int32_t) <=
              AltServer::READ_WRITE_SIZE);

}  // namespace

// The start is searched from the newest, the stop from the oldest.
std::optional<Enemies::Bracket> Enemies::FindBracket(const std::vector<Enemie::Sample>& samples, double renderTime) {
  std::optional<size_t> start, stop;
  for (size_t i = samples.size(); i-- > 0;) {
    if (samples[i]->time <= renderTime) {
      start = i;
      break;
    }
  }
  for (size_t i = 0; i < samples.size(); ++i) {
    if (samples[i]->time > renderTime) {
      stop = i;
      break;
    }
  }
  // The start may lie exactly at the moment shown, but the stop must be later. With samples at
  // 10.0, 10.1 and 10.2, a moment of 10.15 gives indices 1 and 2 and t = 0.5, while 10.2 itself
  // has no stop and gives nothing.
  if (!start || !stop) return std::nullopt;
  const double span = samples[*stop]->time - samples[*start]->time;
  const float t = span == 0 ? 0 : static_cast<float>((renderTime - samples[*start]->time) / span);
  return Bracket{*start, *stop, t};
}

Enemies::Enemies() = default;
Enemies::~Enemies() = default;

void Enemies::OnWake() {
  enemiesForRemove.reserve(64);
  if (player) player->OnDifferencePosition.Subscribe(this, &Enemies::ShiftOrigin);
}

// The field serves as an offset from the network's game time; FramePass leaves all records alone
// while it is -1.
double Enemies::GetCurrentServerTime() const { return network->getGameTime() - currentServerTime; }

Enemie::Sample Enemies::TakeSample() {
  if (positionsPool.empty()) return std::make_unique<PositionInfo>();
  // A pooled sample still holds its previous values, so the caller must overwrite what will be
  // read later.
  Enemie::Sample sample = std::move(positionsPool.back());
  positionsPool.pop_back();
  return sample;
}

void Enemies::ReturnSamples(Enemie& record, size_t count) {
  auto& samples = record.positions;
  count = std::min(count, samples.size());
  // The oldest samples go first. Their emptied pointers are erased straight after, so the list
  // never keeps a null entry.
  for (size_t i = 0; i < count; ++i) positionsPool.push_back(std::move(samples[i]));
  samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(count));
}

void Enemies::DropSamples(Enemie& record) { ReturnSamples(record, record.positions.size()); }

// Samples that come later than they are shown would otherwise gather while the record waits: of those that are all
// behind the moment shown, only the newest two can still be used, as the start of the next bracket and for a race
// car's speed.
void Enemies::ReturnPassed(Enemie& record, double renderTime) {
  constexpr size_t kKept = 2;
  const auto& samples = record.positions;
  if (samples.size() > kKept && samples.back()->time < renderTime) ReturnSamples(record, samples.size() - kKept);
}

void Enemies::GetPlayers(PacketReadRequest& packet) {
  const int id = packet.getInt();
  const Vec3 position = packet.getVec3();
  const Vec3 euler = packet.getVec3();
  const double time = packet.getDouble();
  const bool gesture = packet.getBool();
  const bool afk = packet.getBool();
  // All fields are read before this test. A NaN or infinity let through would spread into the
  // interpolation and the distance ranking, and the local player's own id must not become a remote
  // record.
  if (!IsFinite(position) || !IsFinite(euler) || !std::isfinite(time) || id == network->userIdServer) return;

  const double now = Time::Now();
  const Vec3 local = player->ToLocal(position);
  Enemie* const record = Admit(enemies, id, local, now);
  if (!record) return;
  Enemie::Sample sample = TakeSample();
  sample->time = time;
  sample->pos = local;
  sample->rot = FromEuler(euler);
  AddSample(*record, std::move(sample));
  record->IsGesturesState = gesture;
  // Only a described record has its time refreshed here. One still waiting gathers samples and is
  // queued, yet UpdatePlayer can forget it once kForgetAfter has passed.
  if (record->isInit) {
    record->lastGetPosTime = now;
    record->SetIsAFK(afk && !gesture);
    return;
  }
  Queue(listGetPlayersInit, *record);
}

void Enemies::AddSample(Enemie& record, Enemie::Sample sample) {
  // This is the newest reported place, not the delayed one on show, so KeepNearest can also rank
  // records that have no avatar.
  record.reportedPosition = sample->pos;
  record.positions.push_back(std::move(sample));
  if (record.positions.size() > kMostSamples) ReturnSamples(record, record.positions.size() - kMostSamples);
}

Enemie* Enemies::Admit(std::map<int, Enemie>& map, int id, Vec3 position, double now) {
  // A known id is returned whatever the limits say; only newcomers have to qualify. The map's own
  // address tells which limit and reach apply.
  if (const auto found = map.find(id); found != map.end()) return &found->second;
  const bool isPlayers = &map == &enemies;
  const size_t most = isPlayers ? kMostPlayers : kMostCars;
  if (map.size() >= most) {
    const Ref<Object> reference = player->GetTransformPlayer();
    // Held by reference, because KeepNearest below may shrink the reach and the second test must
    // see the new value.
    const float& reach = isPlayers ? _playersReach : _carsReach;
    const auto isNearer = [&] { return reference && Distance(position, reference->Position()) < reach; };
    if (!isNearer()) return nullptr;
    // A quarter more are let in before the farthest go, so that a flood costs a ranking for every few hundred.
    if (map.size() >= most + most / 4) {
      // With a limit of 400, say, nearer newcomers are let in until the map holds 500; the next
      // one first has it cut back to 400 and is then measured against the tighter reach.
      KeepNearest(map);
      if (!isNearer()) return nullptr;
    }
  }
  // The first id is the key, the second goes to the record's constructor. Map nodes do not move,
  // so the returned pointer outlives later insertions, but not the record's removal.
  return &map.try_emplace(id, id, now).first->second;
}

void Enemies::KeepNearest(std::map<int, Enemie>& map) {
  const bool isPlayers = &map == &enemies;
  const size_t most = isPlayers ? kMostPlayers : kMostCars;
  float& reach = isPlayers ? _playersReach : _carsReach;
  const Ref<Object> reference = player ? player->GetTransformPlayer() : nullptr;
  // Below the limit nobody has to be turned away, so the reach is unbounded.
  if (map.size() < most || !reference) {
    reach = kInfinity;
    return;
  }
  const Vec3 point = reference->Position();
  const int ridden = isPlayers ? CarAccess::kNoCar : RiddenCarId();
  _ranked.clear();
  for (const auto& [id, record] : map) {
    // The car that the local player rides in is kept whatever else comes.
    const bool isRidden = !isPlayers && id == ridden;
    // No real distance is below 0, so -1 puts the ridden car ahead of all others.
    _ranked.emplace_back(isRidden ? -1 : Distance(record.reportedPosition, point), id);
  }
  if (_ranked.size() > most) {
    // This only partitions: the nearest `most` entries come first, in no particular order, which
    // is why the reach is found with a maximum afterwards. With a limit of 3 and distances 5, 40,
    // 12 and 90, the record at 90 is forgotten and the reach becomes 40.
    std::ranges::nth_element(_ranked, _ranked.begin() + static_cast<std::ptrdiff_t>(most));
    for (auto farther = _ranked.begin() + static_cast<std::ptrdiff_t>(most); farther != _ranked.end(); ++farther) {
      isPlayers ? ForgetPlayer(farther->second) : ForgetCar(farther->second);
    }
    _ranked.resize(most);
  }
  reach = std::ranges::max(_ranked).first;
}

void Enemies::FramePass() {
  const double now = Time::Now();
  const Ref<Object> reference = player ? player->GetTransformPlayer() : nullptr;
  if (reference && currentServerTime != -1) {
    const double serverTime = GetCurrentServerTime();
    const Vec3 point = reference->Position();
    // Ids to forget are only collected during the loop, since erasing a record inside it would
    // invalidate the iteration. Players and cars share the list, so it must be emptied before the
    // cars are updated, or player ids would be looked up among the cars.
    for (auto& [id, record] : enemies) UpdatePlayer(record, now, serverTime, point);
    for (const int id : enemiesForRemove) ForgetPlayer(id);
    enemiesForRemove.clear();
    KeepNearest(enemies);

    for (auto& [id, record] : cars) UpdateCar(record, now, serverTime, point);
    for (const int id : enemiesForRemove) ForgetCar(id);
    enemiesForRemove.clear();
    KeepNearest(cars);
    RideAlong();
    CloseOneBubble(now);
    CheckRideSeat();
  }
  // Requests go out even when there is no local player to measure from or the server time is not
  // yet set.
  SendInitRequests(now);
}

void Enemies::UpdatePlayer(Enemie& record, double now, double serverTime, Vec3 reference) {
  namespace Parameters = CharacterAnimationParameters;
  if (!record.isInit) {
    if (now > record.lastGetPosTime + kForgetAfter) enemiesForRemove.push_back(record.id);
    return;
  }
  // Until its first placement an avatar's position says nothing about where its player is, so
  // distance counts only once it is placed or the grace has run out.
  const bool mayCull = record.isInitPosition || now - record.isInitPositionTime > kGraceBeforeCulling;
  // Culling gives up the avatar but keeps the record, and the player's next packet queues it for a
  // description again.
  if (mayCull && Distance(record.transform->Position(), reference) > kShowDistance) return DeinitPlayer(record);

  const bool isDebug = isDebug1 && record.enemieScript->isDebug;
  const auto& samples = record.positions;
  if (samples.size() < 2) {
    if (isDebug) Log::Warning("enemie.positions.Count < 2");
    return record.animator->SetFloat(Parameters::Speed, 0);
  }

  const double renderTime = serverTime - kInterpolationDelay;
  // Waiting state: the avatar holds still until the samples reach round the moment shown. With a
  // delay of 0.2 s, say, and a server time of 50.0, that moment is 49.8, so samples from 49.7 to
  // 49.9 end the wait, and movement begins on the next frame.
  if (!record.isInitInterpolation) {
    record.animator->SetFloat(Parameters::Speed, 0);
    if (samples.front()->time <= renderTime && samples.back()->time >= renderTime) {
      record.isInitInterpolation = true;
    } else if (serverTime - samples.back()->time > kStaleSamples && now - record.lastGetPosTime > kSilence) {
      DeinitPlayer(record);
    } else {
      ReturnPassed(record, renderTime);
    }
    return;
  }

  // The samples have run out. The avatar stays where it is and goes back to waiting instead of
  // being carried on past the last known place.
  if (samples.back()->time < renderTime) {
    if (isDebug) Log::Warning("error check 1");
    record.isInitInterpolation = false;
    return;
  }
  const auto bracket = FindBracket(samples, renderTime);
  // This happens, for one, when the newest sample lies exactly at the moment shown, as nothing
  // later is left to move towards.
  if (!bracket) {
    if (isDebug) Log::Warning("error check 2");
    record.isInitInterpolation = false;
    return;
  }
  const PositionInfo& start = *samples[bracket->start];
  const PositionInfo& stop = *samples[bracket->stop];
  if (isDebug) {
    if (start.time == stop.time) Log::Warning("error check 3");
    Log::Info(
        "tim: {:.2f}. GetCurrentServerTime () = {:.2f}. [start].time = {:.2f}. [stop].time = {:.2f}. "
        "currentServerTime = {:.2f}. network.getGameTime() = {:.2f}",
        bracket->t, serverTime, start.time, stop.time, currentServerTime, network->getGameTime());
  }
  // Someone who gestures stands where they began, but must be placed once, or they would never be seen.
  const bool isFirstPlacement = !record.isInitPosition;
  if (!record.IsGesturesState || isFirstPlacement) {
    if (isTransEnabled || isFirstPlacement) record.transform->SetPosition(Lerp(start.pos, stop.pos, bracket->t));
    if (isRotEnabled || isFirstPlacement) record.transform->SetRotation(Lerp(start.rot, stop.rot, bracket->t));
  }
  // Without this, UpdateSpeed would take the jump from the avatar's earlier place as a stride made
  // in one frame.
  if (isFirstPlacement) record.lastPosition = record.transform->Position();
  record.isInitPosition = true;
  UpdateSpeed(record);
  // The start itself stays, as the next frame may fall into the same bracket. This comes last
  // because it shifts the indices that the bracket holds.
  ReturnSamples(record, bracket->start);
}

void Enemies::UpdateSpeed(Enemie& record) {
  namespace Parameters = CharacterAnimationParameters;
  const Object& avatar = *record.transform;
  const Vec3 displacement = avatar.Position() - record.lastPosition;
  record.lastPosition = avatar.Position();
  const float sideways = glm::dot(displacement, avatar.Right());
  const float ahead = glm::dot(displacement, avatar.Forward());
  const float delta = Time::Delta();
  // Movement along the avatar's own up axis is left out. For example, 0.05 m in 0.02 s is 2.5 m/s
  // and gives 0.625; from 4 m/s on the value stays at 1. A frame of zero length counts as standing
  // instead of dividing by zero.
  const float speed = delta > 0 ? std::min(std::hypot(sideways, ahead) / delta * kSpeedScale, 1.0f) : 0;
  // The history moves on even during a gesture, when the value shown is 0, so the mean of three
  // frames is up to date when walking resumes.
  Shift(record.speeds, speed);
  const float smoothed = record.IsGesturesState ? 0 : Mean(record.speeds);
  const bool isMoving = isAnimatorEnabled && Length(displacement) > kStillDisplacement;
  record.animator->SetFloat(Parameters::Speed, isMoving ? smoothed : 0);
  if (isDebug1 && record.enemieScript->isDebug) {
    isMoving ? Log::Info("speeeed = {}", smoothed) : Log::Info("speeeed ---------");
  }
}

void Enemies::DeinitPlayer(Enemie& record) {
  record.isInit = false;
  record.isInitInterpolation = false;
  if (record.enemieScript) {
    // The flag lives on the script while there is one, so it is saved before the script goes to
    // the pool; ForgetPlayer and SitDownRemote rely on the backup. A record without an avatar
    // passes through unharmed.
    record.IsOutsideBackup = record.enemieScript->IsOutside;
    RemoveEnemyToPool(*record.enemieScript, record.model);
  }
  record.transform = nullptr;
  record.enemieScript = nullptr;
  record.animator = nullptr;
  RemoveFromMap(record);
}

void Enemies::ForgetPlayer(int id) {
  const auto found = enemies.find(id);
  if (found == enemies.end()) return;
  Enemie& record = found->second;
  // The avatar goes first, so that IsOutsideBackup is current when the seat is freed. Erasing
  // comes last, as `record` refers into the map.
  if (record.isInit) DeinitPlayer(record);
  if (player->SeatsController) player->SeatsController->GetUp(id, record.IsOutsideBackup);
  DropSamples(record);
  RemoveFromMap(record);
  enemies.erase(found);
}

void Enemies::DespawnRemotePlayer(Enemie& record) {
  if (record.enemyCar) return DeinitCar(record);
  DeinitPlayer(record);
}

void Enemies::DespawnAllRemotePlayersAndCars() {
  for (auto& [id, record] : enemies) DeinitPlayer(record);
  for (auto& [id, record] : cars) DeinitCar(record);
}

void Enemies::SendInitRequests(double now) {
  if (timeSendPlayersInit < now) {
    if (!listGetPlayersInit.empty()) SendIds(ServerAction::RequestEnemiesInfo, listGetPlayersInit, enemies);
    timeSendPlayersInit = now + kPlayersRequestInterval;
    // Each players' tick arms the cars' request, even if no player was waiting. A tick at 10.0
    // lets cars go after 10.5; once they are sent, the timer is pushed far ahead until the tick
    // after 11.0 arms it again. If no car is waiting the timer stays due, so one queued at 10.8
    // goes out in the next pass.
    timeSendCarsInit = now + kCarsRequestDelay;
  }
  if (timeSendCarsInit < now && !listGetCarsInit.empty()) {
    SendIds(ServerAction::RequestEnemyCarsInfo, listGetCarsInit, cars);
    timeSendCarsInit = now + kCarsRequestIdle;
  }
}

// Every waiting id, in the order they came, in as many requests as it takes. An id whose record has gone, or has been
// described meanwhile, is left out.
void Enemies::SendIds(ServerAction action, std::vector<int>& ids, std::map<int, Enemie>& map) {
  _requested.clear();
  for (const int id : ids) {
    const auto found = map.find(id);
    // An id forgotten and admitted again may stand in the list twice. The first entry clears the
    // flag, so the second is skipped; clearing it also lets a later packet queue the id again if
    // no description arrives.
    if (found == map.end() || !found->second.isQueued) continue;
    found->second.isQueued = false;
    if (!found->second.isInit) _requested.push_back(id);
  }
  ids.clear();
  // With 100 ids per request, say, 250 ids go out as 100, 100 and 50. If none are left after the
  // filter, nothing is sent.
  for (size_t first = 0; first < _requested.size(); first += kIdsPerRequest) {
    const size_t count = std::min(kIdsPerRequest, _requested.size() - first);
    PacketWriteRequest packet;
    packet.addShort(static_cast<int16_t>(count));
    for (size_t i = first; i < first + count; ++i) packet.addInt(_requested[i]);
    network->Send(action, packet);
  }
}

void Enemies::ShiftOrigin(Vec3 shift) {
  // All stored places must move together with the avatars. If `lastPosition` stayed behind, the
  // shift would look like speed; unshifted samples would pull the avatar back to its old
  // coordinates, and unshifted reported places would spoil the ranking by distance.
  for (auto* map : {&enemies, &cars}) {
    for (auto& [id, record] : *map) {
      for (const Enemie::Sample& sample : record.positions) sample->pos -= shift;
      record.reportedPosition -= shift;
      record.lastPosition -= shift;
      record.positionTarget -= shift;
      if (record.transform) record.transform->Translate(-shift);
    }
  }
}

const Enemie* Enemies::FindPlayer(int id) const {
  const auto found = enemies.find(id);
  return found == enemies.end() ? nullptr : &found->second;
}

const Enemie* Enemies::FindCar(int id) const {
  const auto found = cars.find(id);
  return found == cars.end() ? nullptr : &found->second;
}

void Enemies::ForEachShownPlayer(const std::function<void(const Enemie&, Vec3)>& visit) const {
  for (const auto& [id, record] : enemies) {
    // Before the first placement the transform's position is not the player's, so such records are
    // passed over. The visitor runs inside the loop over the map and must not cause a record to be
    // erased.
    if (record.isInit && record.isInitPosition) visit(record, record.transform->Position());
  }
}

void Enemies::ForEachShownCar(const std::function<void(const Enemie&, Vec3)>& visit) const {
  for (const auto& [id, record] : cars) {
    if (record.isInit && record.isInitPosition) visit(record, record.transform->Position());
  }
}

bool Enemies::SitDownRemote(int playerId, int seatId, bool isOutside) {
  const auto found = enemies.find(playerId);
  if (found == enemies.end()) return false;
  Enemie& record = found->second;
  // With no avatar the choice goes into the backup. Either way it is stored before the seat id, so
  // anything that SetSeatId sets off finds the right set of seats.
  if (record.enemieScript) {
    record.enemieScript->IsOutside = isOutside;
  } else {
    record.IsOutsideBackup = isOutside;
  }
  record.SetSeatId(seatId);
  return true;
}

std::optional<int> Enemies::GetUpRemote(int playerId, bool isOutside) {
  const auto found = enemies.find(playerId);
  if (found == enemies.end()) return std::nullopt;
  Enemie& record = found->second;
  // Read before it is overwritten, so the caller learns which seat was left. An empty result means
  // that the player is unknown, not that they were standing.
  const int seatId = record.SeatId();
  if (record.enemieScript) record.enemieScript->IsOutside = isOutside;
  record.SetSeatId(-1);
  return seatId;
}

}  // namespace Velmora
