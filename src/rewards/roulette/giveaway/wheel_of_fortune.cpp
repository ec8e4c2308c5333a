#include "rewards/roulette/giveaway/wheel_of_fortune.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/json_vectors.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/services/built_in.h"
#include "engine/ui/element.h"

namespace Velmora::Roulette::Giveaway {
namespace {

constexpr float kOnTarget = 0.01f;  // degrees

// The distance forward, 0 to 360, from one angle to another.
float Forward(float from, float to) { return from < to ? to - from : to - from + 360; }

}  // namespace

const WheelData& WheelData::Get() {
  static const WheelData data = Parse(BuiltIn::Read("data/roulette.json"));
  return data;
}

WheelData WheelData::Parse(const std::string& json) {
  const nlohmann::json wheel = nlohmann::json::parse(json).at("giveaway");
  WheelData data;
  data.RotateSpeed = wheel.at("rotateSpeed");
  data.StartRollTime = wheel.at("startRollTime");
  data.SpinDuration = wheel.at("spinDuration");
  data.ExtraRollAngle = wheel.at("extraRollAngle");
  for (const auto& section : wheel.at("sections")) {
    data.Sections.push_back({section.at("number"), section.at("from"), section.at("to")});
  }
  for (const auto& hex : wheel.at("colors")) {
    data.SectionColors.push_back(Color::Parse(hex.get<std::string>()).value_or(Color::Hex(0x808080)));
  }
  data.Cars = wheel.at("cars").get<std::vector<int>>();
  data.Stand = ReadVec3(wheel.at("stand"));
  data.StandHeading = wheel.at("standHeading");
  return data;
}

float WheelData::Section::GetRandomAngle() const { return Random::Range(From, To); }

bool WheelData::HasSection(int number) const {
  return std::ranges::any_of(Sections, [number](const Section& section) { return section.Number == number; });
}

float WheelData::GetAngleFromNumber(int number) const {
  for (const Section& section : Sections) {
    if (section.Number == number) return section.GetRandomAngle();
  }
  return -1;
}

// The target is chosen again for every state that names a winner, not only when the number changes: the same
// section may win twice running, and the first winner may be 0, the number the wheel starts with.
void WheelOfFortune::OnStateChanged(const RouletteGiveawayState& state) {
  if (state.WinnerNumber != _currentNumber || state.IsSpinning != _spinning) {
    SetNumber(state.WinnerNumber, state.IsSpinning);
  }
  if (state.IsSpinning == _spinning) return;
  _spinning = state.IsSpinning;
  _spinTimer =
      _spinning ? std::clamp(_data.SpinDuration - static_cast<float>(state.TimeToNextState), 0.0f, _data.SpinDuration)
                : 0;
  if (_spinning && spinMusic) {
    spinMusic->Play();
    if (spinMusic->IsPlaying()) spinMusic->Seek(_spinTimer);
  }
  for (const Ref<AudioSource>& source : mutedDuringSpin) {
    if (source) source->mute = _spinning;
  }
}

void WheelOfFortune::SetNumber(int number, bool spinning) {
  if (!_data.HasSection(number)) return;
  _currentNumber = number;
  _targetAngle = _data.GetAngleFromNumber(number);
  if (_launched || spinning) return;  // the stop measures the way from where the free spin ends
  // At rest, or slowing down: from where it stands now, so that it comes to rest on the new target.
  _stopAngle = _angle;
  _distanceCovered = 0;
  _stoppingSpeed = _data.RotateSpeed;
  _fullDistance = Forward(_stopAngle, _targetAngle);
}

void WheelOfFortune::Turn(float degrees) {
  _angle = std::fmod(_angle + degrees, 360.0f);
  if (_angle < 0) _angle += 360;
  if (_wheel) _wheel->SetAngle(_angle);
}

void WheelOfFortune::OnFrame() {
  const float delta = Time::Delta();
  if (_launched) {
    Turn(_data.RotateSpeed * delta);
  } else if (_targetAngle >= 0 && !_spinning) {
    const float off = std::fabs(_angle - _targetAngle);
    if (std::min(off, 360 - off) <= kOnTarget) {
      _targetAngle = _stopAngle = -1;
    } else {
      // Slows down linearly with the distance covered, and creeps onto the target; the last step lands on it.
      const float remaining =
          _fullDistance > _distanceCovered ? _fullDistance - _distanceCovered : Forward(_angle, _targetAngle);
      const float step = std::min(std::max(_stoppingSpeed, _data.RotateSpeed * 0.02f) * delta, remaining);
      Turn(step);
      _distanceCovered += step;
      const float t = _fullDistance > 0 ? std::clamp(_distanceCovered / _fullDistance, 0.0f, 1.0f) : 0;
      _stoppingSpeed = _data.RotateSpeed * (1 - t);
    }
  }
  if (_spinning) _spinTimer += delta;
  const WheelState wanted = _spinTimer > _data.StartRollTime ? WheelState::Roll : WheelState::Countdown;
  if (wanted == _state) return;
  _state = wanted;
  if (_state == WheelState::Roll) {
    Launch();
  } else {
    Stop();
  }
}

void WheelOfFortune::Launch() { _launched = true; }

void WheelOfFortune::Stop() {
  if (!_launched) return;
  _launched = false;
  _stoppingSpeed = _data.RotateSpeed;
  _stopAngle = _angle;
  _distanceCovered = 0;
  if (_targetAngle < 0) return;  // no number was ever set: it halts where it is
  _fullDistance = StopDistance(_stopAngle, _targetAngle, _data.ExtraRollAngle);
}

float WheelOfFortune::StopDistance(float stopAngle, float targetAngle, float extraRollAngle) {
  const float distance = Forward(stopAngle, targetAngle);
  return extraRollAngle > distance ? distance + 360 : distance;
}

}  // namespace Velmora::Roulette::Giveaway
