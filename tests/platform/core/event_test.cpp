/*
 * Checks how long a subscription lives: subscribe() returns a Connection, and raise() calls the
 * handler while that connection lasts. The tests end connections by scope, by disconnect(), by
 * clear() and by destroying the event, also in the middle of a raise.
 */
#include "platform/core/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace platform {
namespace {

TEST(EventTest, ASubscriptionLastsAsLongAsItsConnection) {
  Event<int> event;
  std::vector<int> seen;
  {
    Connection c = event.subscribe([&](int v) { seen.push_back(v); });
    event.raise(1);
    Connection moved = std::move(c);  // the subscription follows the move, once
    EXPECT_FALSE(c.connected());
    EXPECT_TRUE(moved.connected());
    event.raise(2);
  }
  event.raise(3);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  EXPECT_EQ(event.subscriberCount(), 0);
}

TEST(EventTest, EndingOneSubscriptionLeavesTheOthers) {
  Event<> event;
  int a = 0, b = 0;
  Connection ca = event.subscribe([&] { ++a; });
  Connection cb = event.subscribe([&] { ++b; });
  ca.disconnect();
  event.raise();
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
}

TEST(EventTest, AHandlerMayEndSubscriptionsWhileTheEventRaises) {
  Event<> event;
  int later = 0, self = 0;
  // Optional because the first handler refers to it before the second subscription exists;
  // subscribing in this order makes the second handler the later one.
  std::optional<Connection> laterConnection;
  // The handler captures its own connection by reference, which works because it runs only in
  // raise(), after first has been assigned.
  Connection first = event.subscribe([&] {
    ++self;
    laterConnection.reset();  // the one after it: not called in this raise
    first.disconnect();       // and itself
  });
  laterConnection = event.subscribe([&] { ++later; });
  event.raise();
  // Nobody is left for the second raise, so self stays at 1.
  event.raise();
  EXPECT_EQ(self, 1);
  EXPECT_EQ(later, 0);
}

TEST(EventTest, ConnectionsOutliveTheirEventHarmlesslyAndClearEndsThemAll) {
  Connection survivor;
  {
    auto event = std::make_unique<Event<>>();
    survivor = event->subscribe([] {});
    EXPECT_TRUE(survivor.connected());
    Connection other = event->subscribe([] {});
    event->clear();
    EXPECT_FALSE(other.connected());
    EXPECT_EQ(event->subscriberCount(), 0);
    // Assigned anew because clear() ended the earlier subscription; this one is still live when
    // the event is destroyed at the end of the block.
    survivor = event->subscribe([] {});
  }
  EXPECT_FALSE(survivor.connected());
  survivor.disconnect();  // the event is gone: nothing to do, nothing to crash
}

}  // namespace
}  // namespace platform
