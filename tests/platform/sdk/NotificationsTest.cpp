/*
 * Checks the in-memory notification service against the app's simulated clock. Scheduling puts an
 * entry in the pending list, and an app step moves due entries to the delivered list. No real time
 * passes, so the tests move the clock themselves.
 */
#include <gtest/gtest.h>

#include "platform/app/TestApp.h"
#include "platform/sdk/TestSdk.h"

using namespace platform;

TEST(LocalNotificationsMemory, ScheduleCancelAndList) {
    TestApp app;
    auto sdk = TestSdk::Install();
    auto& n = sdk.notifications;
    n.Init();
    // No id is passed, so the service makes one and returns it.
    std::string later = n.ScheduleIn({"Pellora", "Come back"}, 3600);
    std::string sooner = n.Schedule({"Pellora", "Spin"}, app.Now().AddSeconds(60), 0, "spin");
    EXPECT_EQ(sooner, "spin");
    n.Schedule({"Pellora", "Spin again"}, app.Now().AddSeconds(120), 0, "spin");  // same id replaces

    auto pending = n.Pending();
    ASSERT_EQ(pending.size(), 2u);
    // Sorted by fire time, not by order of scheduling: 120 seconds comes before 3600.
    EXPECT_EQ(pending[0].id, "spin");
    EXPECT_EQ(pending[0].content.body, "Spin again");
    EXPECT_EQ(pending[1].id, later);

    n.Cancel("spin");
    EXPECT_EQ(n.Pending().size(), 1u);
    n.CancelAll();
    EXPECT_TRUE(n.Pending().empty());

    // The log keeps call order, and ScheduleIn is recorded as Schedule.
    const SdkCall* s = sdk.calls.Find("Notifications", "Schedule")[0];
    EXPECT_EQ(s->name, later);
    EXPECT_EQ(FindProperty(s->props, "fireTime")->AsDateTime(), DateTime(2026, 1, 15, 11, 0, 0));
    EXPECT_EQ(sdk.calls.Count("Notifications", "CancelAll"), 1);
}

// Due notifications move to the delivered list by the device clock; a repeating one comes back.
TEST(LocalNotificationsMemory, DeliveryAndRepeat) {
    TestApp app;
    auto sdk = TestSdk::Install();
    auto& n = sdk.notifications;
    n.ScheduleIn({"t", "once"}, 0);  // due now
    n.ScheduleIn({"t", "daily"}, 10, 86400, "daily");
    app.Step(1.0 / 60);
    ASSERT_EQ(n.Delivered().size(), 1u);
    EXPECT_EQ(n.Delivered()[0].content.body, "once");

    // The repeats fall at 10, 86410 and 172810 seconds; the next, at 259210, is about 10 seconds
    // ahead of the new time.
    app.AdvanceClock(3 * 86400.0);  // the device slept through several repeats: one shows
    app.Step(1.0 / 60);
    ASSERT_EQ(n.Delivered().size(), 2u);
    ASSERT_EQ(n.Pending().size(), 1u);
    EXPECT_GT(n.Pending()[0].fireTime, app.Now());
    EXPECT_LE(n.Pending()[0].fireTime, app.Now().AddSeconds(86400));

    n.ClearDelivered();
    EXPECT_TRUE(n.Delivered().empty());
    EXPECT_EQ(n.Pending().size(), 1u) << "clearing delivered ones keeps the pending ones";
}
