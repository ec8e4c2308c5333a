/*
 * Keeps the enabled lights in one list, in the order in which they were enabled.
 */
#include "engine/render/light.h"

namespace Velmora {
namespace {

std::vector<Light*> running;

}  // namespace

const std::vector<Light*>& Light::All() { return running; }

void Light::OnEnable() { running.push_back(this); }

void Light::OnDisable() { std::erase(running, this); }

}  // namespace Velmora
