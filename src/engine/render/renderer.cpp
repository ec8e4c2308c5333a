/*
 * Keeps the list of running renderers, in which each one remembers its own place so that it can
 * leave without a search, and grows the property overrides by slot on demand.
 */
#include "engine/render/renderer.h"

namespace Velmora {
namespace {

std::vector<Renderer*> running;

}  // namespace

const std::vector<Renderer*>& Renderer::All() { return running; }

PropertyBlock& Renderer::Overrides(int slot) {
  // Growing may move the blocks, so a reference from an earlier call must not be held across a
  // call for a higher slot.
  if (slot >= std::ssize(_overrides)) _overrides.resize(slot + 1);
  return _overrides[slot];
}

const PropertyBlock* Renderer::FindOverrides(int slot) const {
  return slot < std::ssize(_overrides) ? &_overrides[slot] : nullptr;
}

void Renderer::OnEnable() {
  _place = running.size();
  running.push_back(this);
}

void Renderer::OnDisable() {
  // The last renderer fills the gap and learns its new place. If this one is itself the last, both
  // assignments change nothing.
  running[_place] = running.back();
  running[_place]->_place = _place;
  running.pop_back();
}

}  // namespace Velmora
