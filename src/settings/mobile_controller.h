#pragma once

namespace Velmora {

// How a car is steered on a touch screen. Stored in the preferences by value.
enum class MobileController { TouchScreen, SteeringWheel, Gyro, Joystick };

}  // namespace Velmora
