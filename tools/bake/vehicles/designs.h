#pragma once

// Every vehicle's drawing. Each is called once for each of its bodies and levels of detail.

namespace Velmora::Bake {

struct Drawing;

void DrawSaloon(Drawing& car);
void DrawHatchback(Drawing& car);
void DrawElectric(Drawing& car);
void DrawCityCar(Drawing& car);
void DrawVan(Drawing& car);

void DrawMuscle(Drawing& car);
void DrawRoadster(Drawing& car);
void DrawWedge(Drawing& car);
void DrawHypercar(Drawing& car);

void DrawPickup(Drawing& car);
void DrawOffroader(Drawing& car);
void DrawSnowmobile(Drawing& car);

void DrawBoxTruck(Drawing& car);
void DrawLorry(Drawing& car);
void DrawFlatbed(Drawing& car);
void DrawTanker(Drawing& car);
void DrawTowTruck(Drawing& car);
// The box truck's cab and the chassis under a truck's load, for the trucks drawn in files of their own.
void DrawTruckCab(Drawing& car);
void DrawTruckChassis(Drawing& car, float rear, float front);
void DrawForklift(Drawing& car);
void DrawLoader(Drawing& car);

void DrawSpeedboat(Drawing& boat);
void DrawCruiser(Drawing& boat);
void DrawYacht(Drawing& boat);

}  // namespace Velmora::Bake
