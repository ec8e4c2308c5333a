/*
 * Checks how Ref and Event behave when tracked objects die, when their slots are reused, and when
 * listeners change during a dispatch.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

struct Listener : Tracked {
  void Add(int value) { sum += value; }
  void Count() { ++calls; }

  int sum = 0;
  int calls = 0;
};

TEST(Ref, StaysEmptyWhenItsSlotIsTakenAgain) {
  auto first = std::make_unique<Listener>();
  const Ref<Listener> stale = first.get();
  first.reset();
  // Must be created after the reset to take over the freed slot. The assertion on the index proves
  // that it did; otherwise the checks below would say nothing about reuse.
  const Listener second;
  ASSERT_EQ(second.GetHandle().index, stale.GetHandle().index);
  EXPECT_FALSE(stale);
  EXPECT_TRUE(stale == nullptr);
  EXPECT_THROW(stale->Count(), EmptyRefError);
}

TEST(Event, AMethodAddedTwiceRunsTwiceAndIsRemovedOnceAtATime) {
  Event<int> event;
  Listener listener;
  event.Subscribe(&listener, &Listener::Add);
  event.Subscribe(&listener, &Listener::Add);
  event.Subscribe(&listener, &Listener::Count);
  event(1);
  event.Unsubscribe(&listener, &Listener::Add);
  event(10);
  // Add runs twice with 1 and once with 10: 1 + 1 + 10 = 12.
  EXPECT_EQ(listener.sum, 12);
  EXPECT_EQ(listener.calls, 2);
}

TEST(Event, ListenersMayComeAndGoDuringADispatch) {
  Event<> event;
  Tracked first;
  Tracked removed;
  auto dying = std::make_unique<Tracked>();
  std::string heard;
  // This callback uses its captures after unsubscribing itself, so the event has to keep a running
  // callback alive until it returns.
  event.Subscribe(&first, [&] {
    event.Unsubscribe(&first);
    event.Unsubscribe(&removed);
    dying.reset();
    for (int i = 0; i < 3; ++i) event.Subscribe(&first, [&] { heard += "n"; });
    heard += "a";
  });
  event.Subscribe(&removed, [&] { heard += "b"; });
  event.Subscribe(dying.get(), [&] { heard += "c"; });
  event();
  // Listeners removed or destroyed during the dispatch are skipped, and those added during it wait
  // for the next one.
  EXPECT_EQ(heard, "a");
  event();
  EXPECT_EQ(heard, "annn");
}

TEST(Event, AListenerMayThrowOrDestroyTheEvent) {
  auto event = std::make_unique<Event<>>();
  Listener listener;
  event->Subscribe(&listener, [] { throw std::runtime_error("expected"); });
  event->Subscribe(&listener, &Listener::Count);
  event->Subscribe(&listener, [&] { event.reset(); });
  event->Subscribe(&listener, &Listener::Count);
  (*event)();
  // The exception does not end the dispatch, so the first Count runs. The second comes after the
  // event's destruction and must not.
  EXPECT_EQ(listener.calls, 1);
}

}  // namespace
}  // namespace Velmora
