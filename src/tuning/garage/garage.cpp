/*
 * Builds a small film set high above the island and switches it on and off for the screens that
 * show a car. Build makes the whole stage once and leaves it inactive. ShowGarage then picks one
 * of the two decorations and turns the stage on, and HideGarage turns all of it off. The camera
 * draws into a texture that the screens place in their layouts, and SetCameraHeight raises or
 * lowers it for the car on show.
 */
#include "tuning/garage/garage.h"

#include <algorithm>
#include <array>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "player/layers.h"
#include "vehicles/display/garage_camera.h"

namespace Velmora {
namespace {

constexpr Vec3 kStagePlace(0, 2600, 0);  // local; high above the island, where no other camera looks
constexpr Int2 kPictureSize(960, 540);
constexpr float kCameraDistance = 6.4f;           // metres from the pivot
constexpr std::array HighCameraCars{55, 56, 30};  // tall vehicles

void Panel(Object& parent, const char* name, Vec3 position, Vec3 euler, Vec3 scale, Color color) {
  Object& panel = parent.CreateChild(name, position);
  panel.SetLocalEuler(euler);
  panel.SetLocalScale(scale);
  panel.Add<MeshRenderer>(Mesh::Quad(), Material::Create(Shader::Lit, color));
}

// A dark floor with a lighter turntable, and a backdrop that fades the floor into the background.
Object& Decoration(Object& stage, const char* name, Color floor, Color turntable, Color backdrop) {
  Object& root = stage.CreateChild(name);
  // The floor lies a centimetre under the turntable, since two surfaces at the same height would
  // flicker through each other.
  Panel(root, "Floor", {0, -0.01f, 0}, {90, 0, 0}, Vec3(60), floor);
  Panel(root, "Turntable", {0, 0, 0}, {90, 0, 0}, {7.2f, 7.2f, 1}, turntable);
  // Four walls, 14 metres out and 28 wide, meet at the corners, so the turning camera has a
  // backdrop on every side.
  for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
    Object& wall = root.CreateChild("Wall");
    wall.SetLocalEuler({0, yaw, 0});
    Panel(wall, "Backdrop", {0, 6, 14}, {0, 0, 0}, {28, 12, 1}, backdrop);
  }
  return root;
}

}  // namespace

Garage& Garage::Build() {
  Object& stage = Object::Create("GarageStage");
  stage.SetPosition(kStagePlace);
  auto& garage = stage.Add<Garage>();
  garage._regularGarage =
      Decoration(stage, "Regular", Color::Hex(0x23272E), Color::Hex(0x3A404C), Color::Hex(0x1A1D23));
  garage._carMarketGarage =
      Decoration(stage, "CarMarket", Color::Hex(0x33302B), Color::Hex(0x6B5B45), Color::Hex(0x26231F));
  // The box is a metre thick with its centre half a metre down, so its top is level with the
  // turntable.
  stage.CreateChild("Ground").Add<BoxCollider>(Vec3(60, 1, 60), Vec3(0, -0.5f, 0));
  garage.garage_car_spawn = stage.CreateChild("CarPoint");

  Object& pivot = stage.CreateChild("Pivot", {0, 0.55f, 0});
  pivot.SetLocalEuler({8, 215, 0});
  garage.orbit = pivot.Add<GarageCamera>();
  Object& eye = pivot.CreateChild("Camera", {0, BaseCameraHeight - 0.55f, -kCameraDistance});
  eye.SetLocalEuler({6, 0, 0});
  Camera& camera = eye.Add<Camera>();
  camera.cullingMask = MaskOf(Layers::kPreview);
  camera.background = Camera::Background::Color;
  camera.backgroundColor = Color::Hex(0x1E2229);
  camera.studioLight = true;
  camera.fieldOfView = 40;
  camera.farClipPlane = 80;
  garage.picture = Texture::CreateTarget(kPictureSize.x, kPictureSize.y);
  camera.target = garage.picture;
  garage.cameraGarage = camera;

  // Set after the last child, so that the whole stage gets the layer; a car spawned later needs it
  // set on its own.
  stage.SetLayerOfTree(Layers::kPreview);
  stage.SetActive(false);
  return garage;
}

void Garage::ShowGarage(GarageType type) {
  _regularGarage->SetActive(type == GarageType::Regular);
  _carMarketGarage->SetActive(type == GarageType::CarMarket);
  GetObject().SetActive(true);
}

void Garage::HideGarage() {
  GetObject().SetActive(false);
  _regularGarage->SetActive(false);
  _carMarketGarage->SetActive(false);
}

void Garage::SetCameraHeight(int carId) {
  const bool high = std::ranges::find(HighCameraCars, carId) != HighCameraCars.end();
  Object& eye = cameraGarage->GetObject();
  const Vec3 at = eye.LocalPosition();
  // The pivot already stands 0.55 up, so that is taken off: 2.0 gives a local y of 1.45, and 1.319
  // gives 0.769, as in Build.
  eye.SetLocalPosition({at.x, (high ? HighCameraHeight : BaseCameraHeight) - 0.55f, at.z});
}

}  // namespace Velmora
