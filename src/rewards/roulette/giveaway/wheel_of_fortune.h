#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/ui/fwd.h"
#include "rewards/roulette/giveaway/roulette_giveaway.h"

namespace Velmora {
class AudioSource;
}

namespace Velmora::Roulette::Giveaway {

enum class WheelState : int { Countdown, Roll };

// The wheel's authored figures (data/roulette.json). Angles are degrees of the wheel's own turn, from 0 to 360: the
// section whose span holds the wheel's angle is the one under the pointer.
struct WheelData {
  struct Section {
    int Number = 0;
    float From = 0;
    float To = 0;
    float GetRandomAngle() const;
  };

  static const WheelData& Get();
  static WheelData Parse(const std::string& json);

  int SectionsCount() const { return static_cast<int>(Sections.size()); }
  bool HasSection(int number) const;
  // A random angle inside the first section with that number; -1 when there is none.
  float GetAngleFromNumber(int number) const;

  float RotateSpeed = 360;    // degrees per second
  float StartRollTime = 1;    // seconds into the spin phase at which the wheel starts turning
  float SpinDuration = 8;     // seconds of the spin phase
  float ExtraRollAngle = 90;  // degrees that the wheel turns at least while it slows down
  std::vector<Section> Sections;
  std::vector<Color> SectionColors;  // drawn in turn
  std::vector<int> Cars;             // the prizes, in turn
  Vec3 Stand{0};                     // world position of the prize car's stand
  float StandHeading = 0;
};

// The wheel of the giveaway: it spins freely while the server's spin phase runs, then slows down with the distance
// it has covered and comes to rest on the winning section. It turns a picture of the interface.
class WheelOfFortune : public RouletteGiveawayView {
 public:
  WheelOfFortune(Ref<ui::Element> wheel, const WheelData& data) : _wheel(wheel), _data(data) {}

  void OnStateChanged(const RouletteGiveawayState& state) override;
  // Degrees forward from where the free spin ends to the target, with a full turn more when that is under the least
  // the wheel must roll while it slows down.
  static float StopDistance(float stopAngle, float targetAngle, float extraRollAngle);

  // The wheel's own angle, 0 to 360.
  float Angle() const { return _angle; }
  WheelState CurrentState() const { return _state; }
  float TargetAngle() const { return _targetAngle; }
  float FullDistance() const { return _fullDistance; }
  float SpinTimer() const { return _spinTimer; }

  Ref<AudioSource> spinMusic;                     // joined where the spin phase stands
  std::vector<Ref<AudioSource>> mutedDuringSpin;  // silent while the music plays

 private:
  void OnFrame() override;
  void SetNumber(int number, bool spinning);
  void Turn(float degrees);
  void Launch();
  void Stop();

  Ref<ui::Element> _wheel;
  WheelData _data;
  WheelState _state = WheelState::Countdown;
  bool _launched = false;
  int _currentNumber = 0;
  float _angle = 0;
  float _targetAngle = -1;
  float _stopAngle = -1;
  float _stoppingSpeed = 0;
  float _fullDistance = 0;
  float _distanceCovered = 0;
  bool _spinning = false;
  float _spinTimer = 0;
};

}  // namespace Velmora::Roulette::Giveaway
