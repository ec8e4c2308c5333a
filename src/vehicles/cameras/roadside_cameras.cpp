#include "vehicles/cameras/roadside_cameras.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "player/layers.h"

namespace Velmora {
namespace {

// Keeps the near plane out of walls.
constexpr float kCameraRadius = 0.3f;
// Metres kept between a camera and a post, a trunk or a pillar, which nearer would fill half the picture.
constexpr float kPostClearance = 1.2f;

// A slow move around the vehicle. Angles are from its tail; lengths are shares of the subject's distance.
struct Shot {
  float fromYaw;
  float toYaw;
  float distance;
  float height;
};
constexpr Shot kShots[] = {
    {150, 200, 1.0f, -0.05f}, {70, 105, 1.2f, 0.05f}, {-30, 20, 1.5f, 0.55f}, {-140, -95, 0.9f, 0}};
constexpr float kShotSeconds = 5;

}  // namespace

Vec3 Unoccluded(Vec3 focus, Vec3 wanted, float nearest) {
  const Vec3 reach = wanted - focus;
  float distance = Length(reach);
  if (const auto hit = Physics::SphereCast(focus, kCameraRadius, reach, distance, Layers::kSceneryMask)) {
    distance = hit->distance;
  }
  // A post that the sphere starts in stands beside the vehicle, not between it and the camera.
  const auto post = Physics::SphereCast(focus, kPostClearance, reach, distance, MaskOf(Layers::kPosts));
  if (post && post->distance > 0) distance = std::min(distance, std::max(post->distance, nearest));
  return focus + Normalized(reach) * distance;
}

CameraView FixedCamera::Follow(const CameraSubject& subject) {
  constexpr float kRange = 60;
  constexpr float kSecondsAhead = 2;
  const auto sees = [&](Vec3 from) {
    const Vec3 reach = subject.focus - from;
    return Length(reach) < kRange && !Physics::Raycast(from, reach, Length(reach), Layers::kSceneryMask);
  };
  if (!_position || !sees(*_position)) {
    const Vec3 ahead = ClampLength(
        subject.velocity * kSecondsAhead + subject.object->Forward() * subject.distance * 1.5f, kRange * 0.8f);
    const Vec3 aside = subject.object->Right() * Sign(Random::Range(-1.0f, 1.0f)) * Random::Range(4.0f, 7.0f);
    _position = Unoccluded(subject.focus, subject.focus + ahead + aside + kUp * Random::Range(1.0f, 4.0f));
  }
  const float framing = 2 * std::atan2(subject.distance * 0.8f, Distance(*_position, subject.focus)) * kRadToDeg;
  return CameraView::LookingAt(*_position, subject.focus, Clamp(framing, 15, 60));
}

CameraView CinematicCamera::Follow(const CameraSubject& subject) {
  constexpr float kFieldOfView = 48;
  _seconds += Time::Delta();
  const Shot& shot = kShots[FloorToInt(_seconds / kShotSeconds) % std::size(kShots)];
  const float yaw = subject.object->Euler().y + Lerp(shot.fromYaw, shot.toYaw, Repeat(_seconds / kShotSeconds, 1));
  const Vec3 offset = FromEuler(0, yaw, 0) * Vec3(0, shot.height, -shot.distance) * subject.distance;
  const Vec3 middle = Lerp(subject.object->Position(), subject.focus, 0.6f);
  return CameraView::LookingAt(Unoccluded(subject.focus, subject.focus + offset), middle, kFieldOfView);
}

}  // namespace Velmora
