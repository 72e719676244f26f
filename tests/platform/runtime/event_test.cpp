/*
 * Checks what an event does when its subscribers, or the event itself, change or vanish, partly in
 * the middle of a Raise.
 */
#include "platform/runtime/event.h"

#include <gtest/gtest.h>

#include "platform/runtime/errors.h"

namespace Platform {
namespace {

TEST(EventTest, HandlersMayChangeTheSubscribersWhileItIsRaised) {
    Event<> event;
    std::string calls;
    Connection first, second, third;
    first = event.Subscribe([&, name = std::string("a name too long for the small-string buffer")] {
        // Assigning to `first` ends the subscription of the handler that is running. Its closure
        // must still live until it returns, since `name` is read afterwards. The replacement is
        // first called by the next Raise.
        first = event.Subscribe([&] { calls += "replacement "; });
        second.Disconnect();
        calls += name.substr(0, 2);
    });
    second = event.Subscribe([&] { calls += "second "; });
    third = event.Subscribe([&] { calls += "third "; });

    event.Raise();
    event.Raise();

    EXPECT_EQ(calls, "a third third replacement ");
}

TEST(EventTest, HandlerMayDestroyTheSender) {
    auto event = std::make_unique<Event<int>>();
    int heard = 0;
    // Raise must not depend on the event object once this handler has destroyed it, for the second
    // handler is still due its 7.
    const Connection first = event->Subscribe([&](int) { event.reset(); });
    const Connection second = event->Subscribe([&](int value) { heard = value; });

    event->Raise(7);

    EXPECT_EQ(heard, 7);
}

struct Counter final : Tracked {
    explicit Counter(int& total) : total(total) {}
    void Add(int amount) { total += amount; }
    int& total;
};

TEST(EventTest, SubscriptionsEndWithTheirOwnerAndHandlesNotice) {
    Event<int> event;
    int total = 0;
    auto doomed = std::make_unique<Counter>(total);
    Counter leaving(total);
    const Handle<Counter> handle = *doomed;
    event.Subscribe(doomed.get(), &Counter::Add);
    event.Subscribe(&leaving, &Counter::Add);

    event.Raise(1);
    event.Unsubscribe(&leaving);
    event.Raise(10);
    doomed.reset();
    event.Raise(100);

    // Both counters add 1, then only `doomed` adds 10, and nobody is left for 100: 1 + 1 + 10 =
    // 12.
    EXPECT_EQ(total, 12);
    EXPECT_FALSE(event.HasSubscribers());
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Add(1), NullError);
}

}  // namespace
}  // namespace Platform
