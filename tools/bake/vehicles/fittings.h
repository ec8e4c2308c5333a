#pragma once

// The small parts that most vehicles have. Lengths are metres in the vehicle's space, for its right-hand side.

#include "bake/vehicles/cabin.h"

namespace Velmora::Bake {

struct Seating {
  float cushion;            // height
  std::vector<float> rows;  // z of the hips, from the front
  float x = 0.37f;
  Color32 color = kUpholstery;
  float dashboard = 0.9f;  // height
  bool doors = true;       // with panels inside them; an open boat has none
};

// Two seats in each row with their markers, the dashboard, the steering wheel on the left, the doors' inner panels, and
// the driver's view point.
void DrawInterior(Drawing& car, const Seating& seating, float halfWidth);
// A marker that a character sits on, with the places of its feet and, for a driver, its right hand's mirror image too.
void AddSeat(Drawing& car, Vec3 hips, Vec3 rightFoot, std::optional<Vec3> rightHand = {});

// Shut lines at the given z, from the front, with a handle on each door; and the mirrors.
void DrawDoors(Drawing& car, const Shell& shell, const Cabin& cabin, const std::vector<float>& edges);
void DrawPlates(Drawing& car, float frontHeight, float rearHeight);
void DrawGrille(Drawing& car, const Outline& opening, int bars, Color32 barColor = kChrome);
void DrawExhausts(Drawing& car, Vec3 tip, float radius = 0.04f);
// A round lamp in a housing, facing forwards.
void DrawSpotlamp(Drawing& car, Vec3 centre, float radius);
void DrawRoofRack(Drawing& car, const Cabin& cabin, float rear, float front);
void DrawBullBar(Drawing& car, Vec3 foot, float height);
void DrawSpareWheel(Drawing& car, Vec3 centre, Vec3 facing);

// Where a bought spoiler stands; `halfSpan` scales it.
void AddSpoilerMount(Drawing& car, Vec3 position, float halfSpan);
// A wing that lies flush at `position` until it is raised.
void AddRisingSpoiler(Drawing& car, Vec3 position, float halfSpan);

}  // namespace Velmora::Bake
