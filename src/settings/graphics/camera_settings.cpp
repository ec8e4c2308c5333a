/*
 * Pushes the shared far plane and depth setting to this camera each frame, writing them only when
 * they differ from what was last applied.
 */
#include "settings/graphics/camera_settings.h"

#include "engine/render/camera.h"

namespace Velmora {

void CameraSettings::OnFrame() {
  currentCamera = cam;
  if (farClipPlaneValue_star != farClipPlaneValue) cam->farClipPlane = farClipPlaneValue_star = farClipPlaneValue;
  const bool wantsDepth = DepthEnabled && !ForceDisableDepth;
  if (isDepthCurrent != wantsDepth) cam->depthTexture = isDepthCurrent = wantsDepth;
}

}  // namespace Velmora
