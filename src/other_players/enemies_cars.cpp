// Other players' cars: their samples, race extrapolation, trailers, the values their views need, and their music.

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "other_players/enemie_canvas_script.h"
#include "other_players/enemies.h"
#include "player/player.h"
#include "protocol/wire/packet_read_request.h"
#include "vehicles/enemy_car.h"
#include "vehicles/features/car_toggles_state.h"
#include "vehicles/hud/ui_music_player.h"

namespace Velmora {
namespace {

// Seconds.
constexpr double kDistanceInterval = 1;

constexpr float kRadiansToDegrees = 57.2958f;
constexpr float kLongestCorrection = 5;  // metres: a race car farther from its target is put there
constexpr float kLeastTravel = 1e-5f;    // metres in a frame
// The cosine between travel and nose: a car counts as backing only from about 101 degrees off its
// nose, so that a sideways slide still counts as forwards.
constexpr float kBackingCosine = 0.2f;
constexpr float kMsToKmh = 3.6f;
// Music fades out over this many metres: those of mode 1 are heard closer.
constexpr float kMusicReachQuiet = 8, kMusicReachLoud = 13;
// Meets the fade where it begins: at a fifth of the reach, 1 - 0.2 is also 0.8, so the volume does
// not jump.
constexpr float kMusicNearVolume = 0.8f;

// Values as they come in the packet. Any value but kTrailer is followed by a load id, and only
// kLoadShown shows that load.
enum LoadKind : uint8_t { kTrailer = 0, kLoadShown = 1 };

// The signed turn from p to q about each axis, the short way round: from 350 to 10 it is 20, not
// -340.
Vec3 DeltaAngles(Vec3 p, Vec3 q) { return {DeltaAngle(p.x, q.x), DeltaAngle(p.y, q.y), DeltaAngle(p.z, q.z)}; }

}  // namespace

void Enemies::GetCars(PacketReadRequest& packet, bool isRace) {
  const int carId = packet.getInt();
  const double time = packet.getDouble();
  const Vec3 position = packet.getVec3();
  const Vec3 euler = packet.getVec3();
  const Vec3 velocity = isRace ? packet.getVec3() : Vec3();
  const Vec3 angularVelocity = isRace ? packet.getVec3() : Vec3();
  bool hasTrailer = false, isLoadShown = false;
  int loadId = 0;
  Vec3 trailerPosition, trailerEuler;
  if (packet.getBool()) {
    const uint8_t kind = packet.getByte();
    hasTrailer = kind == kTrailer;
    if (hasTrailer) {
      trailerPosition = packet.getVec3();
      trailerEuler = packet.getVec3();
    } else {
      loadId = packet.getByte();
      isLoadShown = kind == kLoadShown;
    }
  }
  const CarTogglesState toggles{packet.getByte()};
  // The toggles are the last field, so the whole body has been read by now. A single NaN or
  // infinity would spread through the interpolation into the pose, so the entire sample is
  // dropped, its toggles included.
  const bool isFinite = IsFinite(position) && IsFinite(euler) && IsFinite(velocity) && IsFinite(angularVelocity) &&
                        IsFinite(trailerPosition) && IsFinite(trailerEuler) && std::isfinite(time);
  if (!isFinite) return;
  SetCarToggles(carId, toggles);

  const double now = Time::Now();
  // Only the car's position is moved into the scene's coordinates. The trailer's pose is set as a
  // local pose in MoveTrailer and must stay as it was sent.
  const Vec3 local = player->ToLocal(position);
  Enemie* const admitted = Admit(cars, carId, local, now);
  if (!admitted) return;
  Enemie& record = *admitted;
  Enemie::Sample sample = TakeSample();
  sample->time = time;
  sample->pos = local;
  sample->rot = FromEuler(euler);
  // The quaternion serves the interpolation of ordinary samples; the Euler angles serve the race
  // extrapolation, which has to add up turns.
  sample->rot_vect3 = PositionInfo::FixRotations(euler);
  sample->is_pos_2 = hasTrailer;
  sample->pos_2 = trailerPosition;
  sample->rot_2 = FromEuler(trailerEuler);
  sample->isLoadObject = isLoadShown;
  sample->LoadObjectId = loadId;
  sample->isRace = isRace;
  sample->rigidVelocity = velocity;
  // Angular velocity arrives in radians, while the angles that Extrapolate adds it to are in
  // degrees.
  sample->rigidAngularVelocity = angularVelocity * kRadiansToDegrees;
  // Copied out because the sample is moved away on the next line.
  const Vec3 angles = sample->rot_vect3;
  AddSample(record, std::move(sample));
  if (record.isInit) record.lastGetPosTime = now;

  if (isRace) {
    if (!std::exchange(record.isRaceStar, true)) {
      // The first race sample seeds all four accumulators, so that the car does not spin in from
      // angles left by an earlier race.
      record.rotation_real = record.rotation_real_star = record.rotation_calc_star = record.rotation_real_calc = angles;
    }
    // Adds up turns without wrapping: after 350 a sample of 10 makes this 370, and the
    // extrapolated heading goes on forwards instead of swinging back through 340 degrees.
    record.rotation_real += DeltaAngles(record.rotation_real_star, angles);
    record.rotation_real_star = angles;
  } else {
    record.isRaceStar = false;
  }
  // The flag keeps an id from being queued again with each sample that arrives before its
  // description.
  if (!record.isInit && !std::exchange(record.isQueued, true)) listGetCarsInit.push_back(carId);
}

void Enemies::SetCarToggles(int carId, CarTogglesState toggles) {
  const auto found = cars.find(carId);
  if (found != cars.end() && found->second.enemyCar) found->second.enemyCar->SetToggles(toggles);
}

void Enemies::UpdateCar(Enemie& record, double now, double serverTime, Vec3 reference) {
  // A record without a view collects samples but shows nothing. Its id is only noted for removal,
  // as erasing it here would destroy the record that the caller has passed by reference.
  if (!record.isInit) {
    record.player_music = -1;
    record.player_music_is_updated = true;
    StopMusic(record);
    if (now > record.lastGetPosTime + kForgetAfter) enemiesForRemove.push_back(record.id);
    return;
  }
  Object& car = *record.transform;
  const float distance = Distance(car.Position(), reference);
  // A car just described is parked a million metres below the scene and so is always beyond the
  // show distance. Without the grace period it would be culled before its first placement.
  const bool mayCull = record.isInitPosition || now - record.isInitPositionTime > kGraceBeforeCulling;
  if (distance > kShowDistance && mayCull) return DeinitCar(record);
  const auto& samples = record.positions;
  if (samples.size() < 2) return;

  if (now > record.carDistanceSpeedLastUpdateTime) {
    const Ref<Object> character = player->transform_PlayerController;
    if (character) record.carDistance = Distance(character->Position(), car.Position());
    record.carDistanceSpeedLastUpdateTime = now + kDistanceInterval;
  }

  const double renderTime = serverTime - kInterpolationDelay;
  // Showing starts once the samples reach round the render time: with the server at 100 s that is
  // 99.5 s, so samples from 99.4 to 99.9 will do. If the samples have not reached it, the passed
  // ones go back and the car waits, unless both staleness limits are exceeded.
  if (!record.isInitInterpolation) {
    if (samples.front()->time <= renderTime && samples.back()->time >= renderTime) {
      record.isInitInterpolation = true;
    } else if (serverTime - samples.back()->time > kStaleSamples && now - record.lastGetPosTime > kSilence) {
      DeinitCar(record);
    } else {
      ReturnPassed(record, renderTime);
    }
    return UpdateMusic(record, distance);
  }
  // The samples have run out. The car stands where it is until newer ones reach round the render
  // time again.
  if (samples.back()->time < renderTime) {
    record.isInitInterpolation = false;
    return;
  }
  const auto bracket = FindBracket(samples, renderTime);
  if (!bracket) {
    record.isInitInterpolation = false;
    return;
  }
  const PositionInfo& from = *samples[bracket->start];
  const PositionInfo& to = *samples[bracket->stop];
  if (to.isRace) {
    const PositionInfo& newest = *samples.back();
    const PositionInfo& before = *samples[samples.size() - 2];
    // Extrapolate divides by this span, so two samples of the same time leave the car as it is for
    // this frame.
    if (static_cast<float>(newest.time - before.time) == 0) return;
    Extrapolate(record, bracket->start, serverTime, renderTime);
  } else {
    record.isRaceStar = false;
    car.SetPose(Lerp(from.pos, to.pos, bracket->t), Lerp(from.rot, to.rot, bracket->t));
    MoveTrailer(record, from, to, bracket->t);
  }
  record.isInitPosition = true;

  EnemyCar& view = *record.enemyCar;
  const Vec3 travel = car.Position() - record.lastPosition;
  record.lastPosition = car.Position();
  if (view.isBoat) {
    // Level speed only, so bobbing on the waves does not count: 0.1 m in a frame of 0.02 s is 5
    // m/s, or 18 km/h. The mean of three frames smooths it, and a frame of zero length counts as
    // standing still.
    const float delta = Time::Delta();
    const float speed = delta > 0 ? std::hypot(travel.x, travel.z) / delta * kMsToKmh : 0;
    record.speedsBoat = {record.speedsBoat[1], record.speedsBoat[2], speed};
    view.speedBoat = (record.speedsBoat[0] + record.speedsBoat[1] + record.speedsBoat[2]) / 3;
  }
  // Backwards when it moved against its nose: the view turns its wheels and revs by this.
  const float moved = Length(travel);
  const float along = moved > kLeastTravel ? glm::dot(travel / moved, car.Forward()) : 0;
  view.direction = along < -kBackingCosine ? -1 : 1;
  // The samples before the bracket are done with; its start stays as the left side for the next
  // frame. The references taken from the samples above must not be used after this.
  ReturnSamples(record, bracket->start);
  UpdateMusic(record, distance);
}

void Enemies::Extrapolate(Enemie& record, size_t start, double serverTime, double renderTime) {
  const auto& samples = record.positions;
  const PositionInfo& newest = *samples.back();
  const PositionInfo& before = *samples[samples.size() - 2];
  const auto span = static_cast<float>(newest.time - before.time);
  const auto ahead = static_cast<float>(serverTime - newest.time);
  Object& car = *record.transform;

  const Vec3 acceleration = (newest.rigidVelocity - before.rigidVelocity) / span;
  const Vec3 target = newest.pos + newest.rigidVelocity * ahead + 0.5f * acceleration * ahead * ahead;
  const float share = Clamp01(lerpPower3);
  // The car first moves by as much as the target did, which keeps its present error, and then
  // closes a share of that error. At 0.2, an error of 1 m shrinks to 0.8 m in one frame, so a new
  // sample bends the path without a jerk.
  car.SetPosition(car.Position() + (target - record.positionTarget));
  record.positionTarget = target;
  car.SetPosition(Lerp(car.Position(), target, share));

  const Vec3 spin = (newest.rigidAngularVelocity - before.rigidAngularVelocity) / span;
  const Vec3 angles = record.rotation_real + newest.rigidAngularVelocity * ahead + 0.5f * spin * ahead * ahead;
  // The heading follows the change of the extrapolated angles in part and then closes a share of
  // the remaining gap by the short way round.
  Vec3 shown = record.rotation_real_calc + (angles - record.rotation_calc_star) * lerpPower3;
  shown += DeltaAngles(shown, angles) * share;
  record.rotation_calc_star = angles;
  record.rotation_real_calc = shown;
  car.SetEuler(shown);
  // Too far behind to catch up: it jumps, turned as it is meant to be now.
  if (Distance(car.Position(), target) > kLongestCorrection) car.SetPose(target, FromEuler(angles));

  const PositionInfo& from = *samples[start];
  const double span2 = newest.time - from.time;
  // The trailer is blended at the delayed time, from the bracket's start to the newest sample:
  // from 99.4 to 99.9 at 99.5 the share is 0.2.
  MoveTrailer(record, from, newest, span2 == 0 ? 0 : static_cast<float>((renderTime - from.time) / span2));
}

// Also shows the load that the newer sample reports, which a car with a trailer has none of.
void Enemies::MoveTrailer(const Enemie& record, const PositionInfo& start, const PositionInfo& stop, float t) {
  // Set before the trailer checks, which return early for a vehicle that is not a truck.
  record.enemyCar->SetLoadObject(stop.isLoadObject, stop.LoadObjectId);
  const EnemyCar& view = *record.enemyCar;
  // Both samples must have a trailer; blending with one that has none would pull it towards an
  // empty pose.
  if (!view.isTruck || !view.truck || !start.is_pos_2 || !stop.is_pos_2) return;
  view.truck->SetLocalPose(Lerp(start.pos_2, stop.pos_2, t), Lerp(start.rot_2, stop.rot_2, t));
}

void Enemies::UpdateMusic(Enemie& record, float distance) {
  if (!record.enemyCar || record.enemyCar->isMine) return StopMusic(record);
  // The flag is consumed here, so a track is started and sought once per change and then left to
  // play on.
  if (std::exchange(record.player_music_is_updated, false)) {
    const AudioClipPtr clip = record.player_music > 0 ? UI_Music_Player::Track(record.player_music_track) : nullptr;
    // A track time outside the clip plays nothing and stops what was playing.
    if (clip && record.player_music_track_time >= 0 && record.player_music_track_time < clip->Length()) {
      if (!record.player_music_AudioSource) {
        if (!players_music_AudioSources_list.empty()) {
          record.player_music_AudioSource = players_music_AudioSources_list.back();
          players_music_AudioSources_list.pop_back();
          record.player_music_AudioSource->GetObject().SetActive(true);
        } else {
          auto& source = GetObject().CreateChild("player_music_AudioSource").Add<AudioSource>();
          // Not placed in space by the audio engine: the volume below is worked out from the
          // distance instead.
          source.spatialBlend = 0;
          record.player_music_AudioSource = source;
        }
      }
      AudioSource& source = *record.player_music_AudioSource;
      source.SetClip(clip);
      source.volume = 0;
      source.Play();
      source.Seek(record.player_music_track_time);
    } else {
      StopMusic(record);
    }
  }
  if (!record.player_music_AudioSource) return;
  const float reach = record.player_music == 1 ? kMusicReachQuiet : kMusicReachLoud;
  // In mode 1, 4 m is half the reach and gives a volume of 0.5; from 8 m on it is silent.
  const float x = distance / reach;
  record.player_music_AudioSource->volume = x < 0.2f ? kMusicNearVolume : 1 - std::min(x, 1.0f);
}

// Harmless to repeat: the record lets go of its source, so a second call finds none and returns.
void Enemies::StopMusic(Enemie& record) {
  if (!record.player_music_AudioSource) return;
  AudioSource& source = *record.player_music_AudioSource;
  source.Stop();
  source.GetObject().SetActive(false);
  players_music_AudioSources_list.emplace_back(source);
  record.player_music_AudioSource = nullptr;
}

// Takes the view away but keeps the record in the map, to be described again. The music is left to
// the next UpdateCar, which stops it for a record that is not shown.
void Enemies::DeinitCar(Enemie& record) {
  record.isInit = false;
  record.isInitInterpolation = false;
  if (record.enemyCar) RemoveCarToPool(record);
  record.transform = nullptr;
  record.enemyCar = nullptr;
  RemoveFromMap(record);
}

void Enemies::ForgetCar(int id) {
  const auto found = cars.find(id);
  if (found == cars.end()) return;
  Enemie& record = found->second;
  if (record.isInit) DeinitCar(record);
  // No further UpdateCar will come for this record, so its audio source has to go back here or it
  // would play on unowned.
  StopMusic(record);
  DropSamples(record);
  RemoveFromMap(record);
  // Last, since the record is a reference into the map.
  cars.erase(found);
}

// The plates hang from the seats of the view, so they go back to their own pool before the view is
// released; otherwise they would leave with it.
void Enemies::RemoveCarToPool(Enemie& record) {
  EnemyCar& view = *record.enemyCar;
  for (size_t seat = 0; seat < view.playersPlacesTemp.size(); ++seat) {
    RemoveEnemyCanvasToPool(view.playersPlacesTemp[seat].Get());
    view.playersPlacesTemp[seat] = nullptr;
  }
  view.Release();
}

void Enemies::GetCarRemove(PacketReadRequest& packet) {
  const auto found = cars.find(packet.getInt());
  // Only the shown car goes. UpdateCar forgets the record later if nothing more is heard of it.
  if (found == cars.end() || !found->second.isInit) return;
  DeinitCar(found->second);
}

}  // namespace Velmora
