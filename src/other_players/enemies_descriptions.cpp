// What the server tells of other players and cars: who they are, how they look, and who sits where.

#include "characters/catalogue/skin_catalog.h"
#include "characters/character_animation_parameters.h"
#include "characters/character_builder.h"
#include "characters/rig/character_skin.h"
#include "characters/rig/hand_cargo_changer.h"
#include "characters/rig/hat_changer.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/widgets/button.h"
#include "navigation/map/map_icons_datas.h"
#include "other_players/enemie_canvas_script.h"
#include "other_players/enemie_script.h"
#include "other_players/enemies.h"
#include "player/player.h"
#include "protocol/network.h"
#include "protocol/wire/packet_read_request.h"
#include "settings/graphics/billboard_fx.h"
#include "vehicles/car_controller.h"
#include "vehicles/catalogue/tuning_data.h"
#include "vehicles/driving/korvel_vehicle_controller.h"
#include "vehicles/enemy_car.h"

namespace Velmora {
namespace {

constexpr std::array<Color32, 3> kTopColours{Network::top_color_1, Network::top_color_2, Network::top_color_3};

// Until the first interpolated frame.
constexpr Vec3 kParked(0, -1'000'000, 0);

struct Names {
  std::string name;
  std::string clan;  // as shown
  std::array<int, 3> tops{};
};

// The tag is sent only after a clan name that is not empty; reading it regardless would shift
// every later field. A name of Wolves with the tag WLF becomes Wolves [WLF].
std::string ClanDisplay(PacketReadRequest& packet) {
  const std::string clan = packet.getString();
  if (clan.empty()) return clan;
  const std::string tag = packet.getString();
  return clan + " [" + tag + "]";
}

std::array<int, 3> ReadTops(PacketReadRequest& packet) {
  std::array<int, 3> tops{};
  for (int& place : tops) place = packet.getInt();
  return tops;
}

Names ReadNames(PacketReadRequest& packet) {
  Names names;
  names.name = packet.getString();
  names.clan = ClanDisplay(packet);
  return names;
}

void PlacePlate(EnemieCanvasScript& plate, Object& parent, Vec3 offset, Ref<Player> player) {
  plate.GetObject().SetParent(&parent, Keep::LocalPose);
  plate.GetObject().SetLocalPose(offset, Quat());
  plate.anchor = offset;
  plate.player = player;
  // The billboard keeps the rotation that it starts with; under a pooled avatar that is still turned the way its last
  // player went, which would show the plate edge-on or mirrored.
  plate.GetObject().SetRotation(Quat());
  plate.billboardFX->Init(player);
}

}  // namespace

// The place in avatarTemplates is the skin id, so the templates are built in catalogue order, and
// there is one pool for each. This has to run before an avatar is asked for, as the lookups throw
// on an empty list.
void Enemies::BuildTemplates() {
  for (int skin = 0; skin < std::ssize(SkinCatalog()); ++skin) {
    Object& root = Object::CreateTemplate("Enemy");
    BuildCharacter(root, skin, CharacterRole::Remote);
    auto& avatar = root.Add<EnemieScript>();
    avatar.animator = root.Require<Animator>();
    avatarTemplates.emplace_back(avatar);
  }
  _avatarPools.resize(avatarTemplates.size());
  enemieCanvasTemplate = EnemieCanvasScript::Build(GetObject());
}

// A model out of range falls back to the first skin, both when an avatar is taken and when it is
// returned.
std::vector<Ref<EnemieScript>>& Enemies::PoolOf(int model) {
  return _avatarPools.at(model >= 0 && model < std::ssize(_avatarPools) ? model : 0);
}

EnemieScript& Enemies::GetEnemyFromPool(int model) {
  auto& pool = PoolOf(model);
  if (!pool.empty()) {
    EnemieScript& avatar = *pool.back();
    pool.pop_back();
    avatar.GetObject().SetActive(true);
    return avatar;
  }
  // The same fallback as in PoolOf, so that a copy goes back to the pool of the template it was
  // made from.
  const int index = model >= 0 && model < std::ssize(avatarTemplates) ? model : 0;
  return Instantiate(*avatarTemplates.at(index), {.active = true});
}

// The model must be the one that the avatar was taken with, or it lands among avatars of another
// skin. All that a player can change is reset here rather than on taking, so GetEnemyFromPool only
// has to switch the avatar on.
void Enemies::RemoveEnemyToPool(EnemieScript& avatar, int model) {
  PoolOf(model).emplace_back(avatar);
  avatar.HatChanger().ChangeHat(HatType::None);
  avatar.HandCargoChanger().ChangeCargo(HandCargoType::None);
  // The next player to get this avatar must not inherit the away pose or the seats of this one.
  avatar.SetIsAFK(false);
  avatar.IsOutside = true;
  avatar.ResetSkin();
  avatar.animator->SetFloat(CharacterAnimationParameters::Speed, 0);
  avatar.GetObject().SetActive(false);
  // Detached so that an avatar that sat in a vehicle does not stay a child of the seat.
  avatar.GetObject().SetParent(nullptr);
  // A walking avatar has its plate with it. That of a seated one is kept by the vehicle, so here
  // it is null, which is accepted.
  RemoveEnemyCanvasToPool(avatar.enemieCanvasScript.Get());
  avatar.enemieCanvasScript = nullptr;
}

// Lends an avatar to a seat until UnseatAvatar is called with the same skin id. It sits at the
// seat's origin, and the pose and its offset are applied after the parent is set.
RemoteRides::SeatedAvatar Enemies::SeatAvatar(int skinId, Object& seat, SeatPose pose) {
  EnemieScript& character = GetEnemyFromPool(skinId);
  character.GetObject().SetParent(&seat, Keep::LocalPose);
  character.GetObject().SetLocalPose({}, Quat());
  character.SetIsTransportSkin();
  character.SetSeatPose(pose);
  character.ApplyDrivePoseOffset();
  character.HandCargoChanger().ChangeCargo(HandCargoType::None);
  return {
      .avatar = character, .animator = character.animator, .skin = character.Skin(), .hats = character.HatChanger()};
}

void Enemies::UnseatAvatar(const Ref<EnemieScript>& avatar, int skinId) {
  if (avatar) RemoveEnemyToPool(*avatar, skinId);
}

EnemieCanvasScript& Enemies::GetEnemyCanvasFromPool() {
  EnemieCanvasScript* plate = nullptr;
  if (!enemiesCanvasListPool.empty()) {
    plate = enemiesCanvasListPool.front().Get();
    enemiesCanvasListPool.erase(enemiesCanvasListPool.begin());
    plate->GetObject().SetActive(true);
  } else {
    plate = &Instantiate(*enemieCanvasTemplate, {.parent = &GetObject(), .active = true});
  }
  // Plates in use are listed apart because PlaceButtons goes through this list each frame.
  enemiesCanvasUsedListPool.emplace_back(*plate);
  return *plate;
}

// Undoes all that a holder may have attached: bubble, button, identity and parent. A plate must be
// returned once only, since it is added to the pool without a check.
void Enemies::RemoveEnemyCanvasToPool(EnemieCanvasScript* plate) {
  if (!plate) return;
  if (plate->IsChatShown()) plate->HideChat();
  // Each message adds an entry, so a player who spoke twice is listed twice, and both go. One left
  // behind could close the bubble of the plate's next holder.
  std::erase(enemiesChatMessages, Ref<EnemieCanvasScript>(*plate));
  if (plate->isButton) RemoveEnemyButtonToPool(plate->go_button_go.Get());
  plate->isButton = false;
  plate->go_button_go = nullptr;
  plate->userId = -1;
  plate->skin = -1;
  plate->HatType = HatType::None;
  plate->vehicle = nullptr;
  enemiesCanvasListPool.emplace_back(*plate);
  std::erase(enemiesCanvasUsedListPool, Ref<EnemieCanvasScript>(*plate));
  plate->GetObject().SetActive(false);
  // Back under the registry, so that the plate does not follow the avatar or the car that it hung
  // from.
  plate->GetObject().SetParent(&GetObject(), Keep::LocalPose);
}

// Gives a record only while its avatar or car is shown, so callers may use its view without a
// further check. The pointer holds until the record is erased, as a map does not move its
// elements.
Enemie* Enemies::Described(std::map<int, Enemie>& map, int id) {
  const auto found = map.find(id);
  return found != map.end() && found->second.isInit ? &found->second : nullptr;
}

// Entries carry no length, so each one is read to its end before it is decided whether to use it.
// Stopping early would misread the next.
void Enemies::GetPlayersInit(PacketReadRequest& packet) {
  const int count = packet.getShort();
  for (int i = 0; i < count; ++i) {
    const int id = packet.getInt();
    const Names names = ReadNames(packet);
    const int model = packet.getInt();
    const std::array<int, 3> tops = ReadTops(packet);
    const int hat = packet.getInt();
    const int cargo = packet.getInt();
    const int cargoCount = packet.getInt();
    const bool seated = packet.getBool();
    const int seatId = seated ? packet.getInt() : -1;

    const auto found = enemies.find(id);
    // A description never creates a record, and one for a player already shown is ignored, or a
    // second avatar would be taken and the first one lost.
    if (found == enemies.end() || found->second.isInit) continue;
    Enemie& record = found->second;
    // Must come before DescribePlayer, which picks the avatar by the record's model.
    record.model = model;
    DescribePlayer(record, names.name, names.clan, tops, hat, cargo, cargoCount, seatId);
  }
}

void Enemies::DescribePlayer(Enemie& record, const std::string& name, const std::string& clan,
                             const std::array<int, 3>& tops, int hat, int cargo, int cargoCount, int seatId) {
  // Samples gathered while the player was not shown are dropped, so the interpolation starts
  // afresh from those that come after this.
  DropSamples(record);
  record.lastPosition = {};
  record.name = name;
  record.clan = clan;
  record.tops = tops;
  record.isInit = true;
  record.isInitPosition = false;
  record.isInitInterpolation = false;
  record.isInitPositionTime = Time::Now();
  record.HatType = static_cast<Velmora::HatType>(hat);
  record.HandCargoType = static_cast<Velmora::HandCargoType>(cargo);
  record.HandCargoCount = cargoCount;

  EnemieScript& avatar = GetEnemyFromPool(record.model);
  EnemieCanvasScript& plate = GetEnemyCanvasFromPool();
  avatar.enemieCanvasScript = plate;
  plate.userId = record.id;
  PlacePlate(plate, avatar.GetObject(), enemieCanvasPosition, player);
  plate.SetName(name);
  plate.SetClan(clan);
  plate.SetTops(tops, kTopColours);
  avatar.HatChanger().ChangeHat(record.HatType);
  avatar.HandCargoChanger().ChangeCargo(record.HandCargoType);
  avatar.HandCargoChanger().SetCount(cargoCount);
  // The pool has reset this flag to true, so the record's own value is put back.
  avatar.IsOutside = record.IsOutsideBackup;

  record.enemieScript = avatar;
  record.transform = avatar.GetObject();
  record.animator = avatar.animator;
  plate.HideChat();
  record.SetSeatId(seatId);
  avatar.GetObject().SetPosition(kParked);
  ShowOnMap(record, IconType::Enemy);
}

void Enemies::GetSkinEnemy(int playerId, int model) {
  Enemie* record = Described(enemies, playerId);
  if (!record) return;
  // The order matters: the avatar has to go back to the pool of the old model, so the new one is
  // noted afterwards. The player appears with the new skin once described again.
  DeinitPlayer(*record);
  record->model = model;
}

void Enemies::GetEnterExitCarEnemy(PacketReadRequest& packet) {
  // Getting in and getting out are treated alike: the walking avatar goes. Someone seated is shown
  // by the car's description, and someone back on foot by a new description of the player.
  if (Enemie* record = Described(enemies, packet.getInt())) DeinitPlayer(*record);
}

void Enemies::SetGesture(PacketReadRequest& packet) {
  Enemie* record = Described(enemies, packet.getInt());
  if (!record) return;
  const int type = packet.getInt();
  const int index = packet.getInt();
  record->enemieScript->SetGesture(type, index);
}

void Enemies::SetHat(PacketReadRequest& packet) {
  Enemie* record = Described(enemies, packet.getInt());
  if (record) record->enemieScript->HatChanger().ChangeHat(static_cast<HatType>(packet.getInt()));
}

void Enemies::SetHandCargo(PacketReadRequest& packet) {
  Enemie* record = Described(enemies, packet.getInt());
  if (!record) return;
  const auto cargo = static_cast<HandCargoType>(packet.getInt());
  const int count = packet.getInt();
  record->enemieScript->HandCargoChanger().ChangeCargo(cargo);
  record->enemieScript->HandCargoChanger().SetCount(count);
}

// Cars that cannot be shown are still read to the end, seats included, with isApplied deciding
// whether anything is done with the values. A car already shown keeps its view and takes only the
// doors, the music and the seats.
void Enemies::GetCarsInit(PacketReadRequest& packet) {
  const int count = packet.getShort();
  for (int i = 0; i < count; ++i) {
    const int carId = packet.getInt();
    const int model = packet.getShort();
    const int owner = packet.getInt();
    const bool doorsClosed = packet.getBool();
    const int music = packet.getInt();
    const int track = packet.getInt();
    const float trackTime = packet.getFloat();
    const int seatCount = packet.getShort();
    // Parsed from the same stream, so it has to be read here even for a car that will not be
    // shown.
    const TuningData tuning = TuningData::Parse(packet);

    const auto found = cars.find(carId);
    bool isApplied = model >= 0 && found != cars.end();
    if (isApplied && !_carController->HasCar(model)) {
      Log::Error("A car of unknown model {} was described; it is not shown", model);
      isApplied = false;
    }
    // More seats than the model has places means that the description does not fit the model: five
    // seats for a car of four places are refused. The seats are still read below.
    if (isApplied && (seatCount < 0 || seatCount > _carController->GetCarSpec(model).Places)) {
      Log::Error("A car of model {} was described with {} seats; it is not shown", model, seatCount);
      isApplied = false;
    }
    Enemie* record = isApplied ? &found->second : nullptr;
    if (record && !record->isInit) isApplied = DescribeCar(*record, model, owner, tuning);

    if (isApplied) {
      record->isCloseDoor = doorsClosed;
      record->player_music = music;
      record->player_music_track = track;
      record->player_music_track_time = trackTime;
      record->CheckMusic(music, track);
      record->enemyCar->isMine = false;
    }
    bool hasEmptySeat = false;
    for (int seat = 0; seat < std::max(seatCount, 0); ++seat) {
      const int playerId = packet.getInt();
      // An empty seat is sent as the id -1 alone; the skin, hat, names and tops follow only for an
      // occupant.
      if (playerId == -1) {
        if (isApplied) ApplySeat(*record, seat, -1, 0, 0, {}, {}, {}, hasEmptySeat);
        continue;
      }
      const int skin = packet.getInt();
      const int hat = packet.getInt();
      const Names names = ReadNames(packet);
      const std::array<int, 3> tops = ReadTops(packet);
      if (isApplied) ApplySeat(*record, seat, playerId, skin, hat, names.name, names.clan, tops, hasEmptySeat);
    }
    // A car with a single seat counts as full even when nobody is in it; any other only when no
    // seat was sent as -1.
    if (isApplied) record->isFullCar = seatCount == 1 || !hasEmptySeat;
  }
}

bool Enemies::DescribeCar(Enemie& record, int model, int owner, const TuningData& tuning) {
  // A player has one car in the world: an older one of the same owner is no longer there.
  for (auto& [id, other] : cars) {
    if (&other != &record && other.isInit && other.idPlayer == owner) {
      // The older car only loses its view; its record stays in the map, so the loop's iterators
      // hold. This runs for each new view, so an owner has at most one shown and the search can
      // stop here.
      DeinitCar(other);
      break;
    }
  }
  DropSamples(record);
  record.lastPosition = {};
  record.model = model;
  record.idPlayer = owner;
  // Parked out of sight until UpdateCar has samples on both sides of the render time and can place
  // it.
  EnemyCar& view = _carController->SpawnRemoteCar(model, kParked, Quat());
  record.transform = view.GetObject();
  record.enemyCar = view;
  const Korvel_VehicleController& local = _carController->GetKorvelCarController(model);
  // The remote view takes its camera and door button distances from the locally driven vehicle of
  // the same model.
  view.cameraTpsDistance = local.cameraTpsDistance;
  view.cameraTpsHeight = local.cameraTpsHeight;
  view.cameraTpsOffsetY = local.cameraTpsOffsetY;
  view.distanceCarOpenButton = local.distanceCarOpenButton;
  view.SetTuning(&tuning);
  // One slot for each seat, all empty: the plates of an earlier use were given back in
  // RemoveCarToPool.
  view.playersPlacesTemp.assign(view.playersPlaces.size(), nullptr);
  // Counts as far away until UpdateCar measures the real distance.
  record.carDistance = 99999;
  record.isInit = true;
  record.isInitPosition = false;
  record.isInitInterpolation = false;
  record.isInitPositionTime = Time::Now();
  ShowOnMap(record, IconType::EnemyCar);
  return true;
}

// Seat 0 is the driver's, and the view's driver flag follows it. The hasEmptySeat flag is only
// ever raised here, so the caller can gather it over all the seats of one car.
void Enemies::ApplySeat(Enemie& record, int seat, int playerId, int skin, int hat, const std::string& name,
                        const std::string& clan, const std::array<int, 3>& tops, bool& hasEmptySeat) {
  EnemyCar& view = *record.enemyCar;
  if (playerId == -1) {
    if (seat == 0) view.isDriverPlace = false;
    ClearPassenger(view, seat);
    hasEmptySeat = true;
    return;
  }
  ApplyPassenger(view, seat, playerId, skin, hat, name, clan, tops);
  if (seat == 0) view.isDriverPlace = true;
  // The server has put the local player in this car, so the ride starts, after the seat has its
  // occupant.
  if (playerId == network->userIdServer) StartRide(record);
}

void Enemies::ApplyPassenger(PooledVehicle& vehicle, int seat, int playerId, int skin, int hat, const std::string& name,
                             const std::string& clan, const std::array<int, 3>& tops) {
  if (seat < 0 || seat >= std::ssize(vehicle.playersPlaces)) return;
  // Vehicles that have had no passengers yet may have no slots. Resizing to the same count keeps
  // the plates that are there.
  vehicle.playersPlacesTemp.resize(vehicle.playersPlaces.size());
  // A reference to the element itself: ClearPassenger sets it to null, and the check for an empty
  // slot below then takes a fresh plate.
  Ref<EnemieCanvasScript>& slot = vehicle.playersPlacesTemp[seat];
  // A plate that names someone else belongs to the one who has left the seat.
  if (slot && slot->userId != playerId) ClearPassenger(vehicle, seat);
  if (!slot) {
    EnemieCanvasScript& plate = GetEnemyCanvasFromPool();
    plate.userId = playerId;
    plate.skin = skin;
    plate.HatType = static_cast<HatType>(hat);
    PlacePlate(plate, *vehicle.playersPlaces[seat], vehicle.isBoat ? enemieCanvasPositionBoat : enemieCanvasPositionCar,
               player);
    plate.vehicle = vehicle;
    slot = plate;
  }
  // The look is taken from the plate and not from the arguments, which matter only when the plate
  // is new.
  vehicle.SetSkin(seat, slot->skin, slot->HatType);
  slot->SetName(name);
  slot->SetClan(clan);
  slot->SetTops(tops, kTopColours);
  // Someone seated must not be seen walking as well, so the avatar on foot goes back to its pool.
  if (Enemie* walker = Described(enemies, playerId)) DeinitPlayer(*walker);
}

void Enemies::ClearPassenger(PooledVehicle& vehicle, int seat) {
  vehicle.RemoveSkin(seat);
  if (seat < 0 || seat >= std::ssize(vehicle.playersPlacesTemp)) return;
  RemoveEnemyCanvasToPool(vehicle.playersPlacesTemp[seat].Get());
  vehicle.playersPlacesTemp[seat] = nullptr;
}

// Searches the seats of all the cars shown, for a player who has no avatar on foot.
EnemieCanvasScript* Enemies::SeatPlateOf(int playerId) {
  for (auto& [id, record] : cars) {
    if (!record.isInit || !record.enemyCar) continue;
    for (const Ref<EnemieCanvasScript>& plate : record.enemyCar->playersPlacesTemp) {
      if (plate && plate->userId == playerId) return plate.Get();
    }
  }
  return nullptr;
}

void Enemies::ShowChatMessage(int playerId, std::string_view text) {
  constexpr double kBubbleSeconds = 10;
  const Enemie* walker = Described(enemies, playerId);
  // A walker's plate hangs on the avatar, a passenger's on the seat. ApplyPassenger takes the
  // walking avatar away, so the seats are searched only when there is none.
  EnemieCanvasScript* plate = walker ? walker->enemieScript->enemieCanvasScript.Get() : SeatPlateOf(playerId);
  if (!plate) return;
  // The time given is when the bubble closes: one opened at 100 s goes in the first pass after 110
  // s.
  plate->ShowChat(text, Time::Now() + kBubbleSeconds);
  enemiesChatMessages.emplace_back(*plate);
}

// Closes at most one bubble in a call; others that are due wait for the next calls. The return
// also matters because the erase has made the iterator invalid.
void Enemies::CloseOneBubble(double now) {
  for (auto bubble = enemiesChatMessages.begin(); bubble != enemiesChatMessages.end(); ++bubble) {
    EnemieCanvasScript* plate = bubble->Get();
    // Despite its name, timeStartChat is compared here as the moment of closing.
    if (!plate || !plate->GetObject().IsActive() || plate->timeStartChat >= now) continue;
    plate->HideChat();
    enemiesChatMessages.erase(bubble);
    return;
  }
}

void Enemies::ChangeClanEnemy(PacketReadRequest& packet) {
  const int id = packet.getInt();
  // Read before the lookup. The name is kept in the record of a walker, while for someone seated
  // only the plate changes.
  const std::string clan = ClanDisplay(packet);
  const Enemie* walker = Described(enemies, id);
  EnemieCanvasScript* plate = walker ? walker->enemieScript->enemieCanvasScript.Get() : SeatPlateOf(id);
  if (walker) enemies.at(id).clan = clan;
  if (plate) plate->SetClan(clan);
}

}  // namespace Velmora
