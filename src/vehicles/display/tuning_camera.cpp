#include "vehicles/display/tuning_camera.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/kit.h"
#include "vehicles/display/garage_camera.h"

namespace Velmora {

TuningCamera& TuningCamera::Build(Object& parent, ui::Node sliderParent, float minDistance, float maxDistance) {
  Object& pivot = parent.CreateChild("TuningCameraPivot");
  auto& view = pivot.Add<TuningCamera>();
  view.cameraPivot = pivot;
  view.camera = pivot.Add<GarageCamera>();
  // The camera stands before the pivot and looks back at it, so a pitch up of the pivot lowers it: from a little above
  // the car's roof (-30 degrees, still under the ceiling's lights at the farthest) down to nearly level with it. A drag
  // down raises it, as on the phone's stage.
  view.camera->yMinLimit = -30;
  view.camera->yMaxLimit = 2;
  view.camera->yMouseSensitivity = -view.camera->yMouseSensitivity;
  Object& depth = pivot.CreateChild("Depth");
  view.cameraDepth = depth;
  Camera& camera = depth.Add<Camera>();
  camera.fieldOfView = 55;
  camera.farClipPlane = 60;
  depth.SetLocalEuler({0, 180, 0});
  view.slider = ui::RangeSlider(sliderParent, "Distance", minDistance, maxDistance);
  pivot.SetActive(false);
  return view;
}

void TuningCamera::OnWake() { slider->OnChanged.Subscribe(this, &TuningCamera::SetDistance); }

void TuningCamera::Initialize(Vec3 position, Quat rotation, float distance) {
  cameraPivot->SetPosition(position);
  cameraPivot->SetRotation(rotation);
  camera->Initialize();
  slider->SetValueSilently(distance);
  SetDistance(distance);
}

void TuningCamera::SetDistance(float distance) {
  const float range = slider->MaxValue() - slider->MinValue();
  const float t = range == 0 ? 0 : std::clamp((distance - slider->MinValue()) / range, 0.0f, 1.0f);
  cameraDepth->SetLocalPosition({horizontalOffsets.x + t * (horizontalOffsets.y - horizontalOffsets.x),
                                 verticalOffsets.x + t * (verticalOffsets.y - verticalOffsets.x), distance});
}

}  // namespace Velmora
