#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/object.h"
#include "places/interiors/interior.h"
#include "places/popup_trigger_area.h"
#include "protocol/wire/housing_codes.h"

namespace Velmora {

class AudioSource;
class Collider;

}  // namespace Velmora

// The flats, their buildings and their screens.
namespace Velmora::Homes {

inline constexpr Color kIntercomMarkerColor = Color::Hex(0x3DC7A5);
inline constexpr const char* kRingSound = "housing/intercom_ring";

class Housing;
class Intercom;
struct Call;
struct Flat;

// One apartment building: its floors, the places of the flats on a floor, and its outer shell.
class Building : public Component {
 public:
  int _id = 0;                              // as the server numbers it, from 0
  Ref<Object> _firstFloor, _lastFloor;      // their heights are those of the lowest and the highest floor of flats
  std::vector<Ref<Object>> _housesOnFloor;  // one per place of a flat on a floor
  Ref<Object> _buildingObject;              // the shell, hidden while the player is in one of its flats

  // Lifts the place of the flat to its floor, between the lowest and the highest floor of the listed flats.
  Object* GetApartmentTransform(int house, int floor) const;
  void Show();
  void Hide();

  Ref<Housing> housing;
};

// The buildings of one complex.
class Complex : public Component {
 public:
  ComplexType _complexType{};
  std::vector<Ref<Building>> _buildings;
  // Where the last Enter put the flat.
  Ref<Object> CurrentHouseTransform;

  Building* FindBuilding(int buildingId) const;
  void Enter(int buildingId, int houseId, int floor);
  void Exit();
};

// The zone before a building's door, where its screen is offered.
class HouseEntrance : public Component {
 public:
  HouseEntrance(ComplexType complexType, int buildingId) : _complexType(complexType), _buildingId(buildingId) {}

 private:
  void OnWake() override;
  void OnDisable() override;
  void Enter(Collider& other);
  void Exit(Collider& other);

  ComplexType _complexType;
  int _buildingId;
  bool _isInside = false;
};

// The root of a flat: it stands where its complex put it, and takes its complex back to normal when it goes.
class House : public Interior {
 public:
  House(InteriorSpec spec, ComplexType complexType) : Interior(std::move(spec)), _complexType(complexType) {}

  // Makes a loaded flat's scene a house. Its node "Exit" leads to the door of the building, and its node "Intercom"
  // is where the intercom is used; a node "Ring" carries the intercom's sound.
  static House& Wire(Object& root, const InteriorSpec& spec, ComplexType complexType,
                     const std::vector<Vec3>& exitPositions);

 protected:
  void OnDestroy() override;
  void Position() override;

 private:
  ComplexType _complexType;
};

// The way out of a flat, to the door of the building that the player came in by.
class HouseExit : public InteriorExit {
 public:
  explicit HouseExit(std::vector<Vec3> exitPositions) : InteriorExit({}), _exitPositions(std::move(exitPositions)) {}

  // World space.
  Vec3 ExitPosition() const override;

 private:
  std::vector<Vec3> _exitPositions;  // by building
};

// Rings in the flat when someone calls at its door.
class IntercomSound : public Component {
 public:
  explicit IntercomSound(Ref<AudioSource> audioSource) : _audioSource(audioSource) {}

 private:
  void OnWake() override;
  void OnDestroy() override;
  void Ring(Call& call);

  Ref<AudioSource> _audioSource;
  Ref<Intercom> _intercom;
};

// Where in the flat the intercom's screen is offered: only to its owner and to whoever holds a key.
class IntercomTriggerArea : public PopupTriggerArea {
 public:
  IntercomTriggerArea() : PopupTriggerArea(PopupTriggerType::Intercom) {}

  void Activate(Flat* flat);
  void Disable(Flat* flat);

 private:
  void OnStart() override;
  void OnDestroy() override;
  Routine Begin();
};

}  // namespace Velmora::Homes
