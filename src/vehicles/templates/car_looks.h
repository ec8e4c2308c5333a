#pragma once

namespace Velmora {

struct CarSpec;
struct Handling;
class PooledVehicle;

// Gives a template its CarBase, with the templates of all the parts on offer, and its moving parts. The bodies of a
// model that has several are taken out of it.
void AddLooks(PooledVehicle& vehicle, const CarSpec& spec, const Handling& handling);

}  // namespace Velmora
