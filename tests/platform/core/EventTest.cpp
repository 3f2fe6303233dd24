/*
 * Checks that an event tolerates changes to its handler list while Invoke is running, and that a
 * handler tied to an owner flag is dropped once that flag is false.
 */
#include <gtest/gtest.h>

#include "platform/core/Event.h"

using platform::Event;

TEST(Event, HandlerRemovingItselfDuringDispatchDoesNotBreakIt) {
    Event<int> e;
    std::vector<std::string> calls;
    Event<int>::Id self = 0;
    e.Add([&](int) { calls.push_back("a"); });
    self = e.Add([&](int) {
        calls.push_back("b");
        e.Remove(self);
    });
    e.Add([&](int) { calls.push_back("c"); });
    e.Invoke(1);
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c", "a", "c"}));
    EXPECT_EQ(e.Count(), 2);
}

TEST(Event, HandlerRemovingALaterOneSkipsItAndAddedOnesWaitForNextDispatch) {
    Event<> e;
    int later = 0, added = 0;
    Event<>::Id laterId = 0;
    e.Add([&] {
        e.Remove(laterId);
        e.Add([&] { ++added; });
    });
    // The second Invoke runs the first handler again, which adds one more handler that must also
    // wait, so added ends at 1, not 2.
    laterId = e.Add([&] { ++later; });
    e.Invoke();
    EXPECT_EQ(later, 0);
    EXPECT_EQ(added, 0);
    e.Invoke();
    EXPECT_EQ(added, 1);
}

TEST(Event, OwnedHandlerDropsWhenOwnerDies) {
    Event<> e;
    int n = 0;
    auto owner = std::make_shared<bool>(true);
    e.Add([&] { ++n; }, owner);
    e.Invoke();
    *owner = false;
    e.Invoke();
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(e.Empty());
}
