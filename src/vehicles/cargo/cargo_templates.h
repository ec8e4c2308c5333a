#pragma once

namespace Velmora {

class Object;

// Finds a work vehicle's load in its model and gives it the display of its kind: a forklift's fork and its seven
// cargos ("Fork", "Load", "Cargo1".."Cargo7"), a loader's bucket of soil ("Bucket", "Load", "Cargo1"), or a plain load
// that shows whole ("Load"); a tow truck's "TowPlatform" is its load, which shows the towed car. The load is the
// returned object, or null.
Object* AddCargoDisplay(Object& root);

}  // namespace Velmora
