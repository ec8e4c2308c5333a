#pragma once

#include <optional>

#include "engine/core/math.h"
#include "jobs/work.h"

namespace Velmora {

// What the car delivery cycles share for their markers and their vehicle.
namespace Delivery {

// The loader task of the construction site, and the warehouse's forklift.
bool IsLoaderTask(const Work& work, const WorkTask& task);
bool IsForklift(const Work& work);
// Professions whose car tasks feed a factory or a building: one cycle, no reward window.
bool IsFactory(const Work& work);

// A copy of a pool slot at a scene position; an empty handle when the pool lacks the slot.
InstanceObjectWork Take(int slot, Vec3 localPosition, Quat rotation);
// Returns the object to the pool and forgets it; nothing when there is none.
void Return(std::optional<InstanceObjectWork>& object);
// A random slot of the task's objects, or `fallback` when it has none.
int RandomObject(const WorkTask& task, int fallback);

// The HUD's green and yellow markers and the arrow, with the route line or without. Positions in the scene.
void ShowGreen(Player& player, Vec3 localPosition, bool withRoute);
void ShowYellow(Player& player, Vec3 localPosition, bool withRoute);

// Of the player's vehicle, while they sit in it.
float SpeedKmh(const Player& player);

}  // namespace Delivery
}  // namespace Velmora
