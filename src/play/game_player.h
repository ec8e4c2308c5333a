#pragma once

#include "player/frame_rate_watch.h"
#include "player/player.h"

namespace Velmora {

// The game scene's player: it runs the loading steps, reports the player's position, puts the player back on the
// ground after a long move or a fall, and keeps the floating origin. It is the one part of the player that knows every
// feature, so the features themselves need only the hub.
class GamePlayer final : public Player {
 public:
  GamePlayer();

  Ref<Camera> cameraActive_Camera() const override;

  // game_player_loading.cpp
  void LoadPlayer() override;
  void LoadPlayer2() override;
  void LoadPlayer3() override;

  // game_player_avatar.cpp
  void UseAvatar(int skin) override;
  void ChangeAvatar(int skin) override;

  void PressEnter(bool isForce) override;
  void OnRewarded(RewardType rewardType) override;
  // The ad for a tree's gift has paid out.
  void OnNewYearGiftRewarded();
  void OnRewardedAdShowFailed(RewardType rewardType) override;
  void UpdateWorldPositionDifference() override;
  InteriorSeats& CurrentSeats() const override;
  void SetWater() override;
  GPS_Points_Game* GPS() const override;

 private:
  void OnWake() override;
  void OnFixedStep() override;
  void OnFrame() override;

  bool BindNetwork();
  void LoadBalances();
  void WatchFrameRate();
  void FollowWithOrigin();
  // game_player_reports.cpp
  void SendReports();
  // game_player_placement.cpp
  void SettleAfterWait();
  void PlaceAfterTaxi();
  void PlaceCar();
  void WatchParkedCar();
  void RetryPlacement(const char* error);
  void CheckForFalls();

  FrameRateWatch _frameRate;
  // Frame clock, seconds.
  double lastTimeSendData = 0;
  double lastTimeSendData2 = 0;
  double lastTimeSendDataCar = 0;
};

}  // namespace Velmora
