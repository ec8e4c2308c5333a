// What a journey does with the keyboard, and how it gets about.

#include "player/player.h"
#include "support/journey_rig.h"
#include "world/world.h"

namespace Velmora {
namespace {

// The sine of 22.5 degrees: each key is held for the three of eight directions that lean its way.
constexpr float kLean = 0.38f;

// Holds the walking keys that lead nearest to a direction, and lets go of them at its end.
class Steering {
 public:
  ~Steering() { Toward({}); }

  // x to the camera's right, y ahead of it; unit length.
  void Toward(Vec2 direction) {
    Set(Key::W, direction.y > kLean);
    Set(Key::S, direction.y < -kLean);
    Set(Key::D, direction.x > kLean);
    Set(Key::A, direction.x < -kLean);
  }

 private:
  static void Set(Key key, bool down) {
    if (Input::Held(key) != down) Input::Post(KeyEvent{key, down});
  }
};

}  // namespace

void Journey::Press(Key key) {
  Hold(key, kFrame);
  // A request's way to the server and back.
  RunFrames(2);
}

void Journey::Hold(Key key, double seconds) {
  Input::Post(KeyEvent{key, true});
  RunFor(seconds);
  Input::Post(KeyEvent{key, false});
  RunFrames();
}

void Journey::Type(std::string text) {
  Input::Post(TextEvent{std::move(text)});
  RunFrames();
}

Vec3 Journey::Position() const { return GetPlayer().ToWorld(GetPlayer().GetTransformPlayer()->Position()); }

void Journey::WalkTo(Vec3 position, float within, double seconds, const std::function<bool()>& stop) {
  Steering steering;
  const auto hasArrived = [&] {
    if (stop && stop()) return true;
    const Vec3 way = Horizontal(position - Position());
    const Vec3 ahead = Normalized(Horizontal(GetPlayer().cameraActive().Forward()));
    const Vec3 direction = Normalized(way);
    if (Length(way) <= within) return true;
    steering.Toward({glm::dot(direction, glm::cross(kUp, ahead)), glm::dot(direction, ahead)});
    return false;
  };
  WaitUntil(fmt::format("the walk to ({}, {})", position.x, position.z), hasArrived, seconds);
}

void Journey::JumpTo(Vec3 position) {
  Player& player = GetPlayer();
  // Held in place, or it would fall before the ground has come.
  int settledFrames = 0;
  WaitUntil("the surroundings", [&] {
    player.IsTeleporting = true;
    player.GetTransformPlayer()->SetPosition(player.ToLocal(position));
    settledFrames = player.world->AllObjectsSpawned() ? settledFrames + 1 : 0;
    return settledFrames * kFrame > 1;
  });
}

}  // namespace Velmora
