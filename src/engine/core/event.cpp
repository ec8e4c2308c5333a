/*
 * Keeps an event's listeners in a separate heap block, which a running dispatch shares with the
 * event. Ending a subscription marks its entry, and Sweep erases marked entries once no dispatch
 * is walking the list. The block is deleted by the event's destructor or, if a listener destroyed
 * the event, by the outermost dispatch as it finishes.
 */
#include "engine/core/event.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"

namespace Velmora::Detail {

struct EventBase::Listeners {
  struct Entry {
    Subscription id;
    Handle owner;
    MethodKey method;
    std::function<void(void*)> call;
    bool ended = false;

    // An owner that no longer resolves ends its subscriptions without a call to Unsubscribe.
    bool IsLive() const { return !ended && Resolve(owner); }
  };

  template <class Test>
  void End(Test test) {
    for (const auto& entry : entries) entry->ended |= test(*entry);
    Sweep();
  }

  // Entries stay in place while a dispatch walks them.
  void Sweep() {
    if (dispatches == 0) std::erase_if(entries, [](const auto& entry) { return !entry->IsLive(); });
  }

  std::vector<std::unique_ptr<Entry>> entries;  // boxed, since one may be running while the list grows
  Subscription lastId = 0;
  int dispatches = 0;
  bool orphaned = false;  // the event is gone, and the last dispatch deletes this
};

EventBase::~EventBase() {
  if (!_listeners) return;
  // Marks the entries as ended, so a dispatch still running calls none of the remaining ones.
  Clear();
  _listeners->orphaned = true;
  if (_listeners->dispatches == 0) delete _listeners;
}

Subscription EventBase::Add(const Tracked* owner, MethodKey key, std::function<void(void*)> call) {
  if (!owner) throw std::invalid_argument("A subscription needs an owner");
  if (!_listeners) _listeners = new Listeners;
  auto& entries = _listeners->entries;
  // A full list is swept before it grows, so entries of dead owners do not pile up on an event
  // that is seldom dispatched.
  if (entries.size() == entries.capacity()) _listeners->Sweep();
  entries.push_back(std::make_unique<Listeners::Entry>(
      Listeners::Entry{++_listeners->lastId, owner->GetHandle(), key, std::move(call)}));
  return _listeners->lastId;
}

void EventBase::Unsubscribe(const Tracked* owner) {
  if (_listeners && owner) _listeners->End([owner](const auto& entry) { return entry.owner == owner->GetHandle(); });
}

void EventBase::Unsubscribe(Subscription subscription) {
  if (_listeners) _listeners->End([subscription](const auto& entry) { return entry.id == subscription; });
}

void EventBase::Remove(const Tracked* owner, MethodKey key) {
  if (!_listeners || !owner) return;
  const auto& entries = _listeners->entries;
  // Searched from the back for the latest. Ended entries may still stand here during a dispatch
  // and must not be matched again.
  const auto latest = std::find_if(entries.rbegin(), entries.rend(), [&](const auto& entry) {
    return !entry->ended && entry->owner == owner->GetHandle() && entry->method == key;
  });
  if (latest != entries.rend()) Unsubscribe((*latest)->id);
}

void EventBase::Clear() {
  if (_listeners) _listeners->End([](const auto&) { return true; });
}

bool EventBase::HasListeners() const {
  return _listeners && std::ranges::any_of(_listeners->entries, [](const auto& entry) { return entry->IsLive(); });
}

void EventBase::Dispatch(void* arguments) const {
  // A listener may destroy the event, so nothing of `this` is read from here on.
  Listeners* const listeners = _listeners;
  if (!listeners) return;

  ++listeners->dispatches;
  // The count is taken once, so listeners added meanwhile wait. Entries are looked up by index
  // because the vector may reallocate under the loop.
  for (size_t i = 0, count = listeners->entries.size(); i < count; ++i) {
    const Listeners::Entry& entry = *listeners->entries[i];
    // An exception must not leave the loop, or the dispatch count would stay raised and nothing
    // would be swept again.
    if (entry.IsLive()) Guarded("an event's listener", [&] { entry.call(arguments); });
  }
  --listeners->dispatches;

  listeners->Sweep();
  if (listeners->orphaned && listeners->dispatches == 0) delete listeners;
}

}  // namespace Velmora::Detail
