/*
 * Checks that Notification and EventList call their subscribers in the order they were added,
 * passing on the arguments of Invoke. Subscribe returns a token, which Unsubscribe needs to drop
 * one subscriber, whereas the EventList test drops its listeners together. Invoke runs the
 * callbacks before it returns, so the tests read the results straight after it.
 */
#include "platform/objects/Notification.h"

#include <gtest/gtest.h>

#include "platform/objects/EventList.h"

namespace {

TEST(Notification, CallsSubscribersInOrderAndStopsAfterUnsubscribe) {
    Notification<int> changed;
    std::vector<std::string> calls;
    auto first = changed.Subscribe([&](int v) { calls.push_back("first " + std::to_string(v)); });
    changed.Subscribe([&](int v) { calls.push_back("second " + std::to_string(v)); });
    changed.Invoke(1);
    changed.Unsubscribe(first);
    changed.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1", "second 2"}));
}

TEST(Notification, ASubscriberMayUnsubscribeItselfAndOthersDuringTheCall) {
    Notification<> fired;
    int selfCalls = 0;
    int laterCalls = 0;
    // Both tokens are declared before the lambda because it captures them by reference; their real
    // values are assigned once Subscribe returns, before the first Invoke reads them.
    Notification<>::Token self = 0;
    Notification<>::Token later = 0;
    self = fired.Subscribe([&] {
        ++selfCalls;
        fired.Unsubscribe(self);
        fired.Unsubscribe(later);
    });
    later = fired.Subscribe([&] { ++laterCalls; });
    fired.Invoke();  // this call still reaches `later`: it was subscribed when the call began
    fired.Invoke();
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(laterCalls, 1);
    EXPECT_EQ(fired.subscriberCount(), 0u);
}

TEST(EventList, RunsBoundCallsInOrderWithTheirArguments) {
    EventList<std::string> onComplete;
    std::string log;
    onComplete.AddListener([&](const std::string& who) { log += "open " + who + ";"; });
    onComplete.AddListener([&](const std::string& who) { log += "arrows " + who + ";"; });
    onComplete.Invoke("room2");
    EXPECT_EQ(log, "open room2;arrows room2;");
    onComplete.RemoveAllListeners();
    onComplete.Invoke("room3");
    EXPECT_EQ(log, "open room2;arrows room2;");
}

}  // namespace
