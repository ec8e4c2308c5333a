#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace Velmora {

class Texture;

// Draws the scene from its object, looking along +z, onto the screen or into a texture. Disable it to switch it off.
class Camera : public Component {
 public:
  enum class Background {
    Sky,    // with haze that ends at the far plane
    Color,  // `backgroundColor`, which may be clear for a texture; no haze
    Keep,   // whatever earlier cameras drew
  };

  // The running cameras in drawing order: those with a target first, then by `order`.
  static std::vector<Camera*> All();
  // The running screen camera that is drawn last and paints a background; null when there is none.
  static Camera* Main();

  // Of the target, or of the screen.
  Vec2 PixelSize() const;
  Mat4 ProjectionMatrix() const;
  // Pixels from the bottom left, and in z the metres in front of the camera: negative behind it.
  Vec3 WorldToScreen(Vec3 point) const;
  Ray ScreenRay(Vec2 pixel) const;

  void OnEnable() override;
  void OnDisable() override;

  float fieldOfView = 60;  // degrees, from bottom to top
  float nearClipPlane = 0.25f;
  float farClipPlane = 200;
  LayerMask cullingMask = kAllLayers;
  int order = 0;
  Background background = Background::Sky;
  Color backgroundColor = kBlack;
  bool studioLight = false;         // daylight from over its shoulder, whatever the hour: for previews
  bool depthTexture = false;        // lets water read the depth of what lies under it
  std::shared_ptr<Texture> target;  // from Texture::CreateTarget; none for the screen
};

}  // namespace Velmora
