#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "other_players/enemie.h"
#include "vehicles/passengers/remote_rides.h"

namespace Velmora {

class AudioSource;
class CarController;
class EnemieCanvasScript;
class Network;
class PacketReadRequest;
class Player;
class PooledVehicle;
struct CarTogglesState;
struct PacketWriteRequest;
struct TuningData;
enum class IconType;
enum class ServerAction : uint8_t;

// The other players around the local one, and their cars, as the server reports them. Each is shown half a second in
// the past, between the two samples that bracket that moment; those farther than 150 m go back to the pools, and those
// that have sent nothing for 15 s are forgotten. Frame times are seconds.
class Enemies : public RemoteRides {
 public:
  // After the player has moved, before the car views read the pose that this sets.
  static constexpr CallOrder kOrder = CallOrder::Default;

  // How far behind the server's clock others are shown, in seconds.
  static constexpr double kInterpolationDelay = 0.5;
  // Metres from the local player beyond which nothing is shown.
  static constexpr float kShowDistance = 150;
  // Seconds: a record that is not shown and hears nothing is forgotten after the first; a shown one may be culled once
  // the second has passed since its description, even unplaced; it is taken away when its newest sample is the third
  // behind the server and nothing has come for the fourth.
  static constexpr double kForgetAfter = 15;
  static constexpr double kGraceBeforeCulling = 2;
  static constexpr double kStaleSamples = 5;
  static constexpr double kSilence = 3;

  // The most records of each kind that are kept; beyond that the nearest to the local player are kept, and the
  // samples of another new id are dropped until it comes nearer than the farthest kept. The server tells only of those
  // within 145 m: the bounds are ten times a crowded square (200 players and 100 cars within 100 m, the bench's
  // crowd), and a flood of new ids costs no more than the bench's ten-times crowd, about 300 MiB at its peak.
  static constexpr size_t kMostPlayers = 2048;
  static constexpr size_t kMostCars = 1024;
  // Samples kept for one record, the oldest going first: 6.4 s at ten a second, where half a second is shown behind.
  static constexpr size_t kMostSamples = 64;
  // Ids in one description request: it fits in one write of the transport, and so does not hold up the position
  // reports behind it, and the answer to it (up to about a hundred bytes a player or a few hundred a car) stays well
  // inside what the receiving side takes in one packet.
  static constexpr size_t kIdsPerRequest = 1022;

  Enemies();
  Enemies(const Enemies&) = delete;
  ~Enemies() override;

  // Builds the avatar of every skin and the nameplate, as templates that the pools copy.
  void BuildTemplates();

  // Another player's seat, which the seats ask of the registry.
  bool SitDownRemote(int playerId, int seatId, bool isOutside) override;
  std::optional<int> GetUpRemote(int playerId, bool isOutside) override;
  // What the vehicles ask of the registry (enemies_ride.cpp).
  std::optional<RemoteCar> FindRemoteCar(int carId) const override;
  SeatedAvatar SeatAvatar(int skinId, Object& seat, SeatPose pose) override;
  void UnseatAvatar(const Ref<EnemieScript>& avatar, int skinId) override;

  // Incoming messages, with the reader at the body.
  void GetPlayers(PacketReadRequest& packet);            // 3: a player's sample
  void GetPlayersInit(PacketReadRequest& packet);        // 4: descriptions of players
  void GetEnterExitCarEnemy(PacketReadRequest& packet);  // 8: a player got into or out of a car
  void GetCars(PacketReadRequest& packet, bool isRace);  // 9 and 88: a car's sample
  void GetCarsInit(PacketReadRequest& packet);           // 10: descriptions of cars
  void GetSkinEnemy(int playerId, int model);            // 37
  void GetCarRemove(PacketReadRequest& packet);          // 49
  void ChangeClanEnemy(PacketReadRequest& packet);       // 63
  void SetGesture(PacketReadRequest& packet);            // 116
  void SetHat(PacketReadRequest& packet);                // 117
  void SetHandCargo(PacketReadRequest& packet);          // 118

  // Opens the bubble of a player who is shown, walking or seated, for 10 s. The text is shown as typed.
  void ShowChatMessage(int playerId, std::string_view text);
  void SetCarToggles(int carId, CarTogglesState toggles);
  // A seat of any vehicle, the player's own too: its occupant's plate and character. A plate that names someone else
  // is rebuilt; one that names the same player keeps the skin and hat that it had. The player is no longer shown
  // walking.
  void ApplyPassenger(PooledVehicle& vehicle, int seat, int playerId, int skin, int hat, const std::string& name,
                      const std::string& clan, const std::array<int, 3>& tops);
  void ClearPassenger(PooledVehicle& vehicle, int seat) override;

  // Once a frame: moves everyone shown, culls and forgets, closes a bubble and asks for descriptions. It allocates
  // nothing once the pools have grown to the crowd.
  void FramePass();

  // Ends the local player's ride in another player's car, and puts the character down beside it.
  void OffEnterCarId() override;

  // The synchronised server time, seconds.
  double GetCurrentServerTime() const;

  // Takes the shown object away; the record stays and goes on collecting samples.
  void DespawnRemotePlayer(Enemie& record);
  void DespawnAllRemotePlayersAndCars();

  // Pools. A model outside the skins uses the first.
  EnemieScript& GetEnemyFromPool(int model);
  void RemoveEnemyToPool(EnemieScript& avatar, int model);
  EnemieCanvasScript& GetEnemyCanvasFromPool();
  void RemoveEnemyCanvasToPool(EnemieCanvasScript* plate);
  // The buttons over near plates that open the player's card (enemies_buttons.cpp).
  void BuildButtonTemplate(ui::Element& parent);
  ui::Button& GetEnemyButtonFromPool();
  void RemoveEnemyButtonToPool(ui::Button* button);
  // Gives each plate within kButtonDistance of the camera, in front of it, a button over it, and takes it back beyond.
  void PlaceButtons();
  void RemoveCarToPool(Enemie& record);

  // Those that are shown, with where they stand in the scene: for the map.
  void ForEachShownPlayer(const std::function<void(const Enemie&, Vec3)>& visit) const;
  void ForEachShownCar(const std::function<void(const Enemie&, Vec3)>& visit) const;
  // Null when the server has not told of it.
  const Enemie* FindPlayer(int id) const;
  const Enemie* FindCar(int id) const;

  std::map<int, Enemie> enemies;  // players, by user id
  std::map<int, Enemie> cars;     // cars, by car id
  std::vector<Enemie::Sample> positionsPool;
  std::vector<int> listGetPlayersInit;
  std::vector<int> listGetCarsInit;
  double timeSendPlayersInit = -1;
  double timeSendCarsInit = -1;
  double currentServerTime = -1;  // seconds: the clock offset, set by the player when it wakes

  // Metres from the camera within which a plate has a button to the player's card.
  static constexpr float kButtonDistance = 7;

  // Settings.
  float buttonPlayersScaleMin = 0.4f;  // the button's scale is (7 - d) / 9 plus this, at most 1
  float lerpPower3 = 0.2f;             // how quickly a race car follows its extrapolation, each frame
  bool isAnimatorEnabled = true;
  bool isTransEnabled = true;
  bool isRotEnabled = true;
  bool isDebug1 = false;
  // Above the avatar, and above a seat of a car or a boat, in metres.
  Vec3 enemieCanvasPosition{0, 2.05f, 0};
  Vec3 enemieCanvasPositionCar{0, 0.9f, 0};
  Vec3 enemieCanvasPositionBoat{0, 2.5f, 0};

  // Set by the scene.
  Ref<Network> network;
  Ref<Player> player;
  CarController* _carController = nullptr;

  std::vector<Ref<EnemieScript>> avatarTemplates;  // by skin
  Ref<EnemieCanvasScript> enemieCanvasTemplate;
  std::vector<Ref<EnemieCanvasScript>> enemiesCanvasListPool;
  std::vector<Ref<EnemieCanvasScript>> enemiesCanvasUsedListPool;
  std::vector<Ref<EnemieCanvasScript>> enemiesChatMessages;  // in the order in which the bubbles opened
  std::vector<Ref<AudioSource>> players_music_AudioSources_list;
  Ref<ui::Button> enemieButton;  // the template, hidden, in the screen's layer of buttons
  std::vector<Ref<ui::Button>> enemiesButtonListPool;
  Ref<ui::Element> enemieButtonCanvasRectTransform;

 private:
  void OnWake() override;
  void OnFrame() override { FramePass(); }
  void ShiftOrigin(Vec3 shift);

  // The two samples around a moment, by index, and how far between them it lies.
  struct Bracket {
    size_t start = 0;
    size_t stop = 0;
    float t = 0;
  };

  // enemies.cpp
  static std::optional<Bracket> FindBracket(const std::vector<Enemie::Sample>& samples, double renderTime);
  void UpdatePlayer(Enemie& record, double now, double serverTime, Vec3 reference);
  void UpdateSpeed(Enemie& record);
  void DeinitPlayer(Enemie& record);
  void ForgetPlayer(int id);
  void SendInitRequests(double now);
  void SendIds(ServerAction action, std::vector<int>& ids, std::map<int, Enemie>& map);
  void CloseOneBubble(double now);
  Enemie::Sample TakeSample();
  // Appends the sample, the oldest going when there are too many, and notes where the newest puts the record.
  void AddSample(Enemie& record, Enemie::Sample sample);
  // The record of a new id, or null when the registry is full and the id is no nearer than the farthest kept.
  Enemie* Admit(std::map<int, Enemie>& map, int id, Vec3 position, double now);
  // Past the bound, forgets the farthest records of the map; notes how far the farthest kept is.
  void KeepNearest(std::map<int, Enemie>& map);
  void ReturnSamples(Enemie& record, size_t count);
  void DropSamples(Enemie& record);
  void ReturnPassed(Enemie& record, double renderTime);

  // enemies_descriptions.cpp
  void DescribePlayer(Enemie& record, const std::string& name, const std::string& clan, const std::array<int, 3>& tops,
                      int hat, int cargo, int cargoCount, int seatId);
  bool DescribeCar(Enemie& record, int model, int owner, const TuningData& tuning);
  void ApplySeat(Enemie& record, int seat, int playerId, int skin, int hat, const std::string& name,
                 const std::string& clan, const std::array<int, 3>& tops, bool& hasEmptySeat);
  Enemie* Described(std::map<int, Enemie>& map, int id);
  EnemieCanvasScript* SeatPlateOf(int playerId);

  // enemies_cars.cpp
  void UpdateCar(Enemie& record, double now, double serverTime, Vec3 reference);
  void Extrapolate(Enemie& record, size_t start, double serverTime, double renderTime);
  void MoveTrailer(const Enemie& record, const PositionInfo& start, const PositionInfo& stop, float t);
  void UpdateMusic(Enemie& record, float distance);
  void StopMusic(Enemie& record);
  void DeinitCar(Enemie& record);
  void ForgetCar(int id);

  // enemies_map.cpp: a described record's icon, which follows its shown object, and its release.
  void ShowOnMap(Enemie& record, IconType iconType);
  static void RemoveFromMap(Enemie& record);

  // enemies_ride.cpp
  int RiddenCarId() const;
  void StartRide(Enemie& record);
  void RideAlong();
  void CheckRideSeat();

  std::vector<int> enemiesForRemove;
  // Metres to the farthest record kept, while a map is full: a new id must come nearer than that.
  float _playersReach = kInfinity, _carsReach = kInfinity;
  std::vector<std::pair<float, int>> _ranked;  // scratch: distance and id
  std::vector<int> _requested;                 // scratch: the ids of one request
  bool _isRiding = false;                      // the view follows the ridden car
  std::vector<Ref<EnemieScript>>& PoolOf(int model);
  std::vector<std::vector<Ref<EnemieScript>>> _avatarPools;  // by skin
};

}  // namespace Velmora
