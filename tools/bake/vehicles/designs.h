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
void DrawForklift(Drawing& car);
void DrawLoader(Drawing& car);

void DrawSpeedboat(Drawing& boat);
void DrawCruiser(Drawing& boat);

}  // namespace Velmora::Bake
