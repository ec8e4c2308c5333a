/*
 * Gives each Tracked a slot in one table, so that a handle can tell whether its object still
 * lives. A handle resolves only while its generation equals the slot's, and vacating a slot raises
 * the generation. During a CopyScope, handles are reserved for copies before these are built,
 * which lets Refs among the originals be redirected in whatever order the copying goes.
 */
#include "engine/core/ref.h"

#include <unordered_map>
#include <vector>

namespace Velmora {
namespace {

// Slot 0 stays empty, so that a zero handle resolves to nothing, even before the table exists.
constinit Detail::Slot noSlot = {nullptr, 0};

struct SlotTable {
  struct Copy {
    Handle original;
    Handle copy;
  };

  Handle Take() {
    if (vacant.empty()) {
      vacant.push_back(static_cast<uint32_t>(slots.size()));
      slots.push_back({nullptr, 1});
      // Growth may have moved the array, and Resolve reads it through this pointer.
      Detail::slots = slots.data();
    }
    const uint32_t index = vacant.back();
    vacant.pop_back();
    return {index, slots[index].generation};
  }

  void Vacate(Handle handle) {
    // A stale handle is ignored, so the destructor may follow an earlier Untrack without releasing
    // the slot's next occupant.
    if (slots[handle.index].generation != handle.generation) return;
    // Once {5, 1} is vacated, slot 5 carries generation 2, and old Refs stay empty even after it
    // is reused.
    slots[handle.index] = {nullptr, handle.generation + 1};
    vacant.push_back(handle.index);
  }

  std::vector<Detail::Slot> slots = {noSlot};
  std::vector<uint32_t> vacant;
  std::unordered_map<uint32_t, Copy> copies;  // of the open CopyScope, by the original's slot
};

// Never destroyed: statics may be Tracked.
SlotTable& Table() {
  static SlotTable& table = *new SlotTable;
  return table;
}

}  // namespace

namespace Detail {

constinit Slot* slots = &noSlot;
constinit thread_local bool copying = false;

Handle HandleOfCopy(Handle original) {
  const auto found = Table().copies.find(original.index);
  return found != Table().copies.end() && found->second.original == original ? found->second.copy : original;
}

void ThrowEmptyRef() { throw EmptyRefError("An empty reference was used"); }

}  // namespace Detail

Tracked::Tracked() : _handle(Table().Take()) { Detail::slots[_handle.index].target = this; }

Tracked::Tracked(const Tracked& original) : _handle(Detail::HandleOfCopy(original._handle)) {
  // Getting the original's own handle back means that nothing was reserved for this copy.
  if (_handle == original._handle) _handle = Table().Take();
  Detail::slots[_handle.index].target = this;
}

Tracked::~Tracked() { Untrack(); }

void Tracked::Untrack() { Table().Vacate(_handle); }

CopyScope::CopyScope() {
  // Throwing here skips the destructor, so the outer scope stays in force.
  if (Detail::copying) throw std::logic_error("A copy was started in the middle of another");
  Detail::copying = true;
}

CopyScope::~CopyScope() {
  Detail::copying = false;
  for (const auto& [index, pair] : Table().copies) {
    // A reserved copy that was never made gives its slot back, and Refs redirected to it stay
    // empty.
    if (!Detail::Resolve(pair.copy)) Table().Vacate(pair.copy);
  }
  Table().copies.clear();
}

// Call it for all originals before copying the first: a Ref copied earlier would keep pointing at
// the original. The reserved handle resolves to null until the copy is constructed.
void CopyScope::Reserve(const Tracked& original) {
  Table().copies[original.GetHandle().index] = {original.GetHandle(), Table().Take()};
}

}  // namespace Velmora
