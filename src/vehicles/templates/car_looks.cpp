/*
 * Dresses a vehicle template from its spec: paint, wheels, spoilers, moving parts and, where the
 * spec lists them, exchangeable bodies. Parts are found by the names of nodes in the model, and
 * their components are added and wired here. A car without listed bodies keeps its looks on the
 * vehicle itself, while each listed body becomes a template that carries its own paint, wheels,
 * spoiler slot and features. What can be bought or swapped is collected in data shared with
 * CarBase. A boat gets an empty base and nothing else.
 */
#include "vehicles/templates/car_looks.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "vehicles/base/car_base.h"
#include "vehicles/base/car_body.h"
#include "vehicles/base/car_tuning_suspension.h"
#include "vehicles/base/car_wheels.h"
#include "vehicles/base/static_spoiler.h"
#include "vehicles/base/wheel.h"
#include "vehicles/driving/handling.h"
#include "vehicles/features/air_suspension.h"
#include "vehicles/features/cabriolet.h"
#include "vehicles/features/dynamic_spoiler.h"
#include "vehicles/features/headlights.h"
#include "vehicles/features/snowmobile.h"
#include "vehicles/pooled_vehicle.h"
#include "vehicles/templates/model_nodes.h"
#include "world/load_materials_from_bundle.h"

namespace Velmora {
namespace {

constexpr Color32 kFactoryTint{22, 36, 46, 158};
constexpr Color32 kFactoryRims{213, 216, 220};
constexpr float kSpoilerSpeed = 60;            // km/h, above which a wing bites
constexpr float kRisingSpoilerDownForce = 10;  // N per km/h
constexpr float kAirSuspensionLift = 0.11f;    // metres
constexpr int kAirSuspensionOffroadGain = 30;  // per cent
constexpr float kBeltPicturesPerMetre = 6;

// The materials that are fetched by address. A mesh lists them before those that it keeps.
bool IsHosted(const Material& material) { return material.name != "Trim" && material.name != "Lamp"; }

// The loader sits on `holder`, so that it works while the renderer is hidden.
LoadMaterialsFromBundle& AddLoader(Object& holder, MeshRenderer& renderer) {
  auto& loader = holder.Add<LoadMaterialsFromBundle>();
  loader.meshRenderers_cubemap = {renderer};
  // Stops at the first material that the mesh keeps, so that an address has the same index as its
  // material. Paint, Glass, Trim gives two addresses, for slots 0 and 1.
  for (const auto& material : renderer.materials) {
    if (!IsHosted(*material)) break;
    loader.name_materials.push_back("Cars/Materials/" + material->name);
  }
  return loader;
}

CarMaterialColorList AddPaintLoaders(Object& part) {
  CarMaterialColorList list;
  // A mesh with nothing to paint or tint gets no loader from here.
  for (MeshRenderer* renderer : part.GetAllInChildren<MeshRenderer>(Search::All)) {
    std::vector<CarMaterialColorParams> slots;
    for (int slot = 0; slot < std::ssize(renderer->materials); ++slot) {
      const std::string& name = renderer->materials[slot]->name;
      // Materials named Paint, Chrome, Glass give slot 0 for the first colour and slot 2 for the
      // tint; Chrome is not recorded, yet the loader still fetches it.
      const CarMaterialColorParams use{slot, name == "Paint", name == "Accent", name == "Glass"};
      if (use.Color1 || use.Color2 || use.TintingColor) slots.push_back(use);
    }
    if (!slots.empty()) list.push_back({AddLoader(part, *renderer), std::move(slots)});
  }
  return list;
}

SpoilerData DownForceAtSpeed(const Handling& handling, float extra) {
  SpoilerData data;
  // From the handling's own down force to that plus the extra: 50 and an extra of 10 give 50 and
  // 60.
  data._properties = {{CarPropertyType::DownForce, true, handling.downForce, handling.downForce + extra}};
  data.SpeedToChangeValues = kSpoilerSpeed;
  return data;
}

WheelsSetData MakeWheelSet(const WheelSetSpec& spec, Object& original) {
  auto& wheel = original.Add<Wheel>();
  wheel._meshFilter = original.GetInChildren<MeshRenderer>();
  // The loader goes on the wheel's root, though the renderer may sit on a child.
  wheel._loadMaterialsFromBundle = AddLoader(original, *wheel._meshFilter);
  WheelsSetData set{spec};
  set.FrontRightWheel = wheel;
  return set;
}

void OfferWheels(CarBaseData& data, const CarSpec& spec, Object& root) {
  // A vehicle without wheel sets is offered no factory wheel either, so its model needs no such
  // node.
  if (spec.WheelSets.empty()) return;
  const WheelSetSpec factory{{.Name = spec.Name, .Icon = fmt::format("pictures/cars/{}_wheel.png", spec.Id)},
                             kFactoryRims};
  // The factory wheel comes out of the car's own model and takes the car's name; the sets below
  // are separate models, found by their id.
  data.DefaultWheels = MakeWheelSet(factory, TemplateFromNode(Node(root, "FactoryWheel")));
  for (const WheelSetSpec& set : spec.WheelSets) {
    data.AvailableWheels.push_back(MakeWheelSet(set, TemplateFromModel("Wheel", fmt::format("wheel_{}", set.Id))));
  }
}

SpoilerOffer OfferSpoilers(const std::vector<SpoilerSpec>& specs, const Handling& handling) {
  SpoilerOffer offer;
  for (const SpoilerSpec& spec : specs) {
    Object& original = TemplateFromModel("Spoiler", fmt::format("spoiler_{}", spec.Id));
    auto& spoiler = original.Add<StaticSpoiler>(spec);
    spoiler.CarMaterialColors = AddPaintLoaders(original);
    // A spoiler without extra down force is for looks, and its data stays as it was.
    if (spec.ExtraDownForce > 0) spoiler.SpoilerData = DownForceAtSpeed(handling, spec.ExtraDownForce);
    offer.AvailableTuningSpoilers.push_back(spoiler);
  }
  return offer;
}

Ref<CarWheels> AddWheels(Object& body, const CarSpec& spec) {
  // Null here tells the caller that the wheels cannot be exchanged. The same test guards
  // OfferWheels, so the mounts and the offer exist together.
  if (spec.WheelSets.empty()) return nullptr;
  auto& wheels = body.Add<CarWheels>();
  for (int corner = 0; corner < kCornerCount; ++corner) {
    wheels.Parents[corner] = WheelMount(body, corner);
    // The parent of a mount is what shifts the wheel sideways for the track width, so the model
    // needs a node between the mount and the body.
    wheels.TrackWidthParents[corner] = wheels.Parents[corner]->Parent();
  }
  return wheels;
}

Ref<CarStaticSpoilerSlot> AddSpoilerSlot(Object& body, const SpoilerOffer& offer) {
  // Reads the offer, so the spoilers must be made before the slot.
  if (offer.AvailableTuningSpoilers.empty()) return nullptr;
  auto& slot = body.Add<CarStaticSpoilerSlot>();
  slot._parent = Node(body, "SpoilerMount");
  return slot;
}

// The moving parts that a body's nodes call for.
CarFeatures AddFeatures(Object& body, const Handling& handling) {
  CarFeatures features;
  // A missing group means that the body lacks the part: the feature stays empty and nothing is
  // added.
  if (Object* group = body.Find("RisingSpoiler")) {
    DynamicSpoiler& spoiler = *(features._spoiler = group->Add<DynamicSpoiler>());
    // The down force rises with the blade, by the same rule as for a bought spoiler.
    spoiler._carFeatureData = DownForceAtSpeed(handling, kRisingSpoilerDownForce);
    spoiler._stands = Node(*group, "SpoilerStands");
    spoiler._spoiler = Node(*group, "SpoilerBlade");
    spoiler._standsOpenedPoint = Node(*group, "StandsOpened");
    spoiler._standsClosedPoint = Node(*group, "StandsClosed");
    spoiler._spoilerOpenedPoint = Node(*group, "BladeOpened");
    spoiler._spoilerClosedPoint = Node(*group, "BladeClosed");
  }
  if (Object* group = body.Find("PopUpLamps")) {
    Headlights& headlights = *(features._headlights = group->Add<Headlights>());
    headlights._blinds = Node(*group, "Blinds");
    headlights._blindsOpenedPoint = Node(*group, "BlindsOpened");
    headlights._blindsClosedPoint = Node(*group, "BlindsClosed");
  }
  // The roof is moved by an animation, so the root above the body must have an Animator.
  if (body.Find("FoldingRoof")) features._cabriolet = body.Add<Cabriolet>(body.Root().Require<Animator>(), "Roof");
  return features;
}

AirSuspension& AddAirSuspension(Object& sprung, const Handling& handling) {
  auto& suspension = sprung.Add<AirSuspension>();
  suspension._meshTransform = sprung;
  suspension._wheelsTransform = Node(sprung, "Wheels");
  suspension._moveWheels = true;
  AirSuspensionData& data = suspension._carFeatureData;
  data.MeshHeight.EnabledValue = kAirSuspensionLift;
  // The wheels hang below the sprung part and would rise with it. Lowering them by the same 0.11 m
  // cancels that, so they stay on the ground while the body lifts.
  data.WheelsOffset.EnabledValue = -kAirSuspensionLift;
  const auto offroad = static_cast<float>(handling.offroadPower);
  // An offroad power of 40 becomes 70 while the suspension is raised.
  data._properties = {{CarPropertyType::OffroadPower, false, offroad, offroad + kAirSuspensionOffroadGain}};
  return suspension;
}

void AddSnowmobileParts(Object& root) {
  Object* belt = root.Find("Belt");
  // The belt marks a snowmobile; other vehicles leave here, before the skis are looked up.
  if (!belt) return;
  belt->Add<SnowmobileTrack>(AddLoader(*belt, belt->Require<MeshRenderer>()), 0, kBeltPicturesPerMetre);
  // Each ski is tied to the front wheel mount on its side.
  Node(root, "SkiLeft").Add<SnowmobileSki>(root, WheelMount(root, kFrontLeft));
  Node(root, "SkiRight").Add<SnowmobileSki>(root, WheelMount(root, kFrontRight));
}

CarBody& MakeBody(Object& original, const BodySpec& bodySpec, const CarSpec& spec, const Handling& handling) {
  auto& body = original.Add<CarBody>(bodySpec);
  body.CarMaterialColors = AddPaintLoaders(original);
  body.Features = AddFeatures(original, handling);
  // Comes before the spoiler slot below, which is created only if this offer has something in it.
  body.Spoilers = OfferSpoilers(bodySpec.Spoilers, handling);
  body.DisableBaseSpoiler = true;
  body.CarTuningSpoiler = AddSpoilerSlot(original, body.Spoilers);
  // Every body has mounts of its own, since they are looked up in its model.
  body.CarWheels = AddWheels(original, spec);
  return body;
}

}  // namespace

void AddLooks(PooledVehicle& vehicle, const CarSpec& spec, const Handling& handling) {
  Object& root = vehicle.GetObject();
  const auto data = std::make_shared<CarBaseData>();
  // Set before a boat leaves, as Base() dereferences it for boats too. The data is handed over
  // empty, and the lines below fill in that same shared object.
  CarBase& base = *(vehicle._base = root.Add<CarBase>(data));
  if (spec.IsBoat()) return;

  data->Color1 = spec.Color1;
  data->Color2 = spec.Color2;
  data->TintingColor = kFactoryTint;
  data->Suspension = spec.Suspension;
  OfferWheels(*data, spec, root);
  base._carColors = root.Add<CarColors>();
  if (spec.Suspension) base._carTuningSuspension = root.Add<CarTuningSuspension>(Node(root, "Chassis"));

  Object& sprung = Node(root, "Sprung");
  // With no bodies to choose from, the one in the model is dressed in place and its parts belong
  // to the vehicle.
  if (spec.Bodies.empty()) {
    Object& body = Node(sprung, "Body1");
    data->Spoilers = OfferSpoilers(spec.Spoilers, handling);
    base._carColors->CarMaterialColors = AddPaintLoaders(body);
    base._carWheels = AddWheels(body, spec);
    base.carStaticSpoilerSlot = AddSpoilerSlot(body, data->Spoilers);
    // Replaces the whole set of features, so the air suspension has to be added after it.
    vehicle._features = AddFeatures(body, handling);
    if (spec.HasAirSuspension) vehicle._features._airSuspension = AddAirSuspension(sprung, handling);
    AddSnowmobileParts(root);
    return;
  }

  for (const BodySpec& body : spec.Bodies) {
    Object& original = TemplateFromNode(Node(sprung, fmt::format("Body{}", body.Id)));
    // The features go with the body and not into the vehicle's own, so that they change when the
    // body does.
    data->AvailableBodies.push_back(MakeBody(original, body, spec, handling));
  }
  // The first body in the spec is the default; the list cannot be empty here, as that case
  // returned above.
  data->DefaultBody = data->AvailableBodies.front();
  base._carBody = root.Add<CarBodySlot>();
  // Bodies are worn under the sprung part, where the originals were found.
  base._carBody->_parent = sprung;
}

}  // namespace Velmora
