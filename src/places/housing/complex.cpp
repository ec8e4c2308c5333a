/*
 * Places a flat's interior at its height in the building and ties the entrance, the exit and the
 * intercom to the player's Housing. Complex::Enter picks the place and hides the shell, and
 * House::Position then moves the interior there, so Enter has to come first or the base class's
 * placement is used. Destroying the house shows the shells again and clears the current flat. The
 * house, its exit and its intercom parts find Housing through the Player instance, not through one
 * another.
 */
#include "places/housing/complex.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/physics/collider.h"
#include "places/housing/housing.h"
#include "places/housing/intercom.h"
#include "places/interiors/interaction_detector.h"
#include "places/interiors/interior_changer.h"
#include "places/interiors/interior_loader.h"
#include "player/player.h"
#include "player/player_ui.h"
#include "protocol/wire/packet_read_request.h"
#include "world/zone_marker.h"

namespace Velmora::Homes {

// Moves the shared place object itself, not a copy, so a later call for the same place on another
// floor moves it again. With listed floors 2 to 10, floor 4 gives t = 2 / 8 = 0.25; between
// heights 6 and 30 that is 12. Null when there are no places or a floor marker is absent.
Object* Building::GetApartmentTransform(int house, int floor) const {
  if (_housesOnFloor.empty() || !_firstFloor || !_lastFloor) return nullptr;
  float t = 0;
  if (housing && !housing->Flats.empty()) {
    const auto [lowest, highest] =
        std::ranges::minmax(housing->Flats, {}, [](const auto& flat) { return flat->Floor; });
    // If the listed flats share one floor, the division would be by zero. Then t stays 0 and the
    // flat stands at the first floor's height.
    if (lowest->Floor != highest->Floor) {
      t = std::clamp(static_cast<float>(floor - lowest->Floor) / static_cast<float>(highest->Floor - lowest->Floor),
                     0.0f, 1.0f);
    }
  }
  const int count = static_cast<int>(_housesOnFloor.size());
  // The second modulo keeps a negative house in range: with 4 places, -1 gives 3 and 9 gives 1.
  Object& item = *_housesOnFloor[static_cast<size_t>(((house % count) + count) % count)];
  Vec3 position = item.Position();
  position.y = _firstFloor->Position().y + t * (_lastFloor->Position().y - _firstFloor->Position().y);
  item.SetPosition(position);
  return &item;
}

void Building::Show() {
  if (_buildingObject) _buildingObject->SetActive(true);
}

void Building::Hide() {
  if (_buildingObject) _buildingObject->SetActive(false);
}

Building* Complex::FindBuilding(int buildingId) const {
  const auto found =
      std::ranges::find_if(_buildings, [&](const auto& building) { return building->_id == buildingId; });
  return found == _buildings.end() ? nullptr : found->Get();
}

void Complex::Enter(int buildingId, int houseId, int floor) {
  Building* building = FindBuilding(buildingId);
  if (!building) return;
  CurrentHouseTransform = building->GetApartmentTransform(houseId, floor);
  building->Hide();
}

// Shows each shell, since the complex does not record which one Enter hid.
void Complex::Exit() {
  for (const Ref<Building>& building : _buildings) {
    if (building) building->Show();
  }
}

namespace {

// Only the local character opens screens.
bool IsLocalCharacter(const Collider& other) { return other.GetObject().Get<InteractionDetector>() != nullptr; }

}  // namespace

void HouseEntrance::OnWake() {
  Collider& zone = GetObject().Require<Collider>();
  zone.OnTriggerEnter.Subscribe(this, &HouseEntrance::Enter);
  zone.OnTriggerExit.Subscribe(this, &HouseEntrance::Exit);
}

void HouseEntrance::Enter(Collider& other) {
  const Ref<Player> player = Player::instance();
  if (!player || !IsLocalCharacter(other) || player->isWork) return;
  const Ref<Housing> housing = player->Find<Housing>();
  if (!housing) return;
  // Set only when the popup is about to be offered, so OnDisable withdraws nothing that this zone
  // did not put up.
  _isInside = true;
  housing->SetCurrentBuilding(_complexType, _buildingId);
  player->playerUI->_popupTriggerActionButton->SetPopupType(PopupTriggerType::HousingEntrance, -1);
}

void HouseEntrance::Exit(Collider& other) {
  if (IsLocalCharacter(other)) OnDisable();
}

// Serves both for leaving the zone and for being switched off. The exchange makes a second call do
// nothing, so it cannot clear a popup that something else has set since.
void HouseEntrance::OnDisable() {
  const Ref<Player> player = Player::instance();
  if (!std::exchange(_isInside, false) || !player) return;
  player->playerUI->_popupTriggerActionButton->SetPopupType(PopupTriggerType::None, -1);
}

// The exit, the intercom and the ring are each optional: a scene without one of them still becomes
// a house.
House& House::Wire(Object& root, const InteriorSpec& spec, ComplexType complexType,
                   const std::vector<Vec3>& exitPositions) {
  House& house = root.Add<House>(spec, complexType);
  if (Object* exit = WireParts(root, house)) exit->Add<HouseExit>(exitPositions);
  if (Object* intercom = root.FindDescendant("Intercom")) {
    MakeZone(*intercom, 0.9f, kIntercomMarkerColor);
    intercom->Add<IntercomTriggerArea>();
  }
  if (Object* ring = root.FindDescendant("Ring")) {
    auto& source = ring->Add<AudioSource>();
    source.SetClip(AudioClip::Load(kRingSound));
    source.maxDistance = 25;
    ring->Add<IntercomSound>(source);
  }
  return house;
}

void House::Position() {
  const Ref<Player> player = Player::instance();
  const Ref<Housing> housing = player ? player->Find<Housing>() : nullptr;
  Complex* complex = housing ? housing->GetComplex(_complexType) : nullptr;
  if (!complex || !complex->CurrentHouseTransform) return Interior::Position();
  const Object& place = *complex->CurrentHouseTransform;
  GetObject().SetPosition(place.Position());
  GetObject().SetRotation(place.Rotation());
}

void House::OnDestroy() {
  if (const Ref<Player> player = Player::instance()) {
    if (const Ref<Housing> housing = player->Find<Housing>()) {
      if (Complex* complex = housing->GetComplex(_complexType)) complex->Exit();
      housing->CurrentFlat = nullptr;
    }
  }
  // The base class's cleanup runs even when the player or Housing is already gone.
  Interior::OnDestroy();
}

Vec3 HouseExit::ExitPosition() const {
  const Ref<Player> player = Player::instance();
  const Ref<Housing> housing = player ? player->Find<Housing>() : nullptr;
  const int building = housing ? housing->Building : -1;
  // Without Housing the building is -1, which takes the same path as a number past the end of the
  // list: the first exit is used, or the base class's when the list is empty.
  if (building < 0 || building >= std::ssize(_exitPositions)) {
    Log::Error("Building {} has no way out", building);
    return _exitPositions.empty() ? InteriorExit::ExitPosition() : _exitPositions.front();
  }
  return _exitPositions[static_cast<size_t>(building)];
}

void IntercomSound::OnWake() {
  const Ref<Player> player = Player::instance();
  const Ref<Housing> housing = player ? player->Find<Housing>() : nullptr;
  if (!housing) return;
  _intercom = housing->intercom;
  _intercom->OnCallAdded.Subscribe(this, &IntercomSound::Ring);
}

void IntercomSound::OnDestroy() {
  // Empty when Housing was not found at wake; then nothing was subscribed.
  if (_intercom) _intercom->OnCallAdded.Unsubscribe(this);
}

void IntercomSound::Ring(Call& call) {
  if (_intercom->SoundEnabled() && _intercom->IsForCurrentFlat(call)) _audioSource->Play();
}

void IntercomTriggerArea::OnStart() { StartRoutine(Begin()); }

Routine IntercomTriggerArea::Begin() {
  const Ref<Player> player = Player::instance();
  const Ref<Housing> housing = player ? player->Find<Housing>() : nullptr;
  if (!housing) co_return;
  // The current flat is read only after the loader has finished, not when the area starts.
  co_await While(player->_interiorChanger->GetInteriorLoader().IsLoadingFunc());
  const Flat* flat = housing->CurrentFlat.get();
  GetObject().SetActive(flat && (flat->IsOwner || flat->IsKeyKeeper));
  // Subscribed even if the area has just been switched off, since a key given later has to switch
  // it on again.
  housing->OnKeyGiven.Subscribe(this, &IntercomTriggerArea::Activate);
  housing->OnKeyRemoved.Subscribe(this, &IntercomTriggerArea::Disable);
}

// The key's flat is the list's object; the flat that the player stands in is the same one, unless he came in at login.
void IntercomTriggerArea::Activate(Flat*) {
  const Ref<Housing> housing = Player::instance()->Find<Housing>();
  if (housing->CurrentFlat && housing->CurrentFlat->IsKeyKeeper) GetObject().SetActive(true);
}

// Losing a key does not take the intercom from an owner. The argument is not used; the decision
// rests on the current flat, so a key removed from another flat changes nothing for someone who
// still holds this one's.
void IntercomTriggerArea::Disable(Flat*) {
  const Ref<Housing> housing = Player::instance()->Find<Housing>();
  if (housing->CurrentFlat && !housing->CurrentFlat->IsOwner && !housing->CurrentFlat->IsKeyKeeper) {
    GetObject().SetActive(false);
  }
}

void IntercomTriggerArea::OnDestroy() {
  const Ref<Player> player = Player::instance();
  const Ref<Housing> housing = player ? player->Find<Housing>() : nullptr;
  if (!housing) return;
  housing->OnKeyGiven.Unsubscribe(this);
  housing->OnKeyRemoved.Unsubscribe(this);
}

}  // namespace Velmora::Homes
