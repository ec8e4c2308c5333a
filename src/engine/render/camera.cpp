/*
 * Keeps the list of enabled cameras, in the order they were enabled, and converts between scene
 * positions and pixels of the target or the screen.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace Velmora {
namespace {

std::vector<Camera*> running;

}  // namespace

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras = running;
  // False sorts before true, which puts cameras with a target first. The stable sort leaves equal
  // orders as they were enabled.
  std::ranges::stable_sort(cameras, {}, [](const Camera* camera) { return std::pair(!camera->target, camera->order); });
  return cameras;
}

Camera* Camera::Main() {
  Camera* main = nullptr;
  for (Camera* camera : running) {
    // `>=` lets the later of two equal orders win, which is also the one that All() puts last.
    if (!camera->target && camera->background != Background::Keep && (!main || camera->order >= main->order)) {
      main = camera;
    }
  }
  return main;
}

Vec2 Camera::PixelSize() const { return target ? Int2(target->Width(), target->Height()) : Screen::Size(); }

Mat4 Camera::ProjectionMatrix() const {
  const Vec2 size = PixelSize();
  return glm::perspective(Clamp(fieldOfView, 1, 179) * kDegToRad, size.x / size.y, nearClipPlane, farClipPlane);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Vec3 local = GetObject().DirectionToLocal(point - GetObject().Position());
  // A point in the camera's own plane has no place on the screen; this avoids dividing by zero.
  if (local.z == 0) return {};
  const Vec2 clip = ProjectionMatrix() * Vec4(local, 1) / local.z;
  return {(clip + 1.0f) * 0.5f * PixelSize(), local.z};
}

Ray Camera::ScreenRay(Vec2 pixel) const {
  const Mat4 projection = ProjectionMatrix();
  const Vec2 clip = pixel / PixelSize() * 2.0f - 1.0f;
  // Undoes the projection at depth 1: with a 60 degree view, the top edge gives y = 0.577, which
  // is 30 degrees up.
  const Vec3 local(clip.x / projection[0][0], clip.y / projection[1][1], 1);
  return {GetObject().Position(), GetObject().DirectionToWorld(Normalized(local))};
}

void Camera::OnEnable() { running.push_back(this); }

void Camera::OnDisable() { std::erase(running, this); }

}  // namespace Velmora
