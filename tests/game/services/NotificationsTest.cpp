#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "game/data/Common.h"
#include "game/data/PreData.h"
#include "game/data/Tuning.h"
#include "game/services/LocalNotificationManager.h"
#include "game/services/ServicePorts.h"
#include "platform/core/Application.h"

namespace Pellora {
namespace {
using platform::DateTime;

class Notifications : public test::ServicesTest {
protected:
    // The shared rules reach the notifications through the services' port.
    void SetUp() override { InstallServicePorts(); }
    struct Due {
        std::string body;
        DateTime when;
        bool operator==(const Due&) const = default;
        friend void PrintTo(const Due& d, std::ostream* os) { *os << d.body << " @ " << d.when.ToString(); }
    };
    std::vector<Due> Pending() {
        std::vector<Due> out;
        for (const auto& n : sdk.notifications.Pending()) out.push_back({n.content.body, n.fireTime});
        return out;
    }
    static std::string Text(int id) { return PreData::Instance()->GetText(id); }
};

// Requests before the manager is ready are dropped; once ready they are scheduled with the
// product name as title; ClearAll takes delivered and pending ones, Destory only delivered ones.
TEST_F(Notifications, ScheduleAndClear) {
    sdk.notifications.ScheduleIn({"t", "old"}, 0);
    app.Step(1.0 / 60.0);  // delivered
    ASSERT_EQ(sdk.notifications.Delivered().size(), 1u);

    LocalNotificationManager* manager = LocalNotificationManager::Instance();
    ASSERT_TRUE(manager->IsReady());
    DateTime now = DateTime::Now();
    manager->ScheduleIn("soon", 0, 0, 0);
    manager->ScheduleIn("later", 1, 2, 3);
    manager->ScheduleAt("fixed", DateTime(2026, 2, 1, 9, 0, 0));
    std::vector<Due> due = Pending();
    ASSERT_EQ(due.size(), 3u);
    EXPECT_EQ(due[0], (Due{"soon", now}));
    EXPECT_EQ(due[1], (Due{"later", now.AddSeconds(3723)}));
    EXPECT_EQ(due[2], (Due{"fixed", DateTime(2026, 2, 1, 9, 0, 0)}));
    EXPECT_EQ(sdk.notifications.Pending()[0].content.title, platform::Application::productName());

    manager->Destory();
    EXPECT_TRUE(sdk.notifications.Delivered().empty());
    EXPECT_EQ(sdk.notifications.Pending().size(), 3u);
    LocalNotificationManager::Instance()->ClearAll();
    EXPECT_TRUE(sdk.notifications.Pending().empty());
}

// The daily set: the treasure dig when it runs, the two comeback reminders always, the season
// end up to day 18, and the end of the weekend zone.
TEST_F(Notifications, DailySetAtTheComputedTimes) {
    EnterScene("LevelScreen");
    Common::StaticConstruct();  // the treasure timings
    LocalNotificationManager::Instance();
    DateTime now = DateTime::Now();
    DateTime today = DateTime::Today();
    LocalNotificationManager::Instance()->ScheduleIn("stale", 5, 0, 0);

    // Nothing running: only the comeback reminders.
    Common::ScheduleNotifications(true);
    EXPECT_EQ(Pending(), (std::vector<Due>{{Text(20173), today.AddDays(3).AddHours(16)},
                                           {Text(20173), today.AddDays(7).AddHours(16)}}));

    Common::CurLevelMap = 0;
    pd()->SetTreasureMapOpenCount(0, 1);
    pd()->SetTreasureMapExploreTime(0, Common::ToDateText(now.AddSeconds(-1000)));
    pd()->SetSeasonTime(Common::ToDateText(today.AddDays(-4)));  // season day 5
    pd()->SetInstanceZones_weekend("Weekend1");
    DateTime limit(2026, 1, 16, 12, 0, 0);
    pd()->SetInstanceZoneTimeLimit(InstanceZoneId::Weekend1, Common::ToDateText(limit));
    Common::ScheduleNotifications(true);

    int dig = Tuning::Get().TreasureDigSeconds[0] - 1000 - 1 + Tuning::Get().TreasureTimings[0];
    std::vector<Due> expected{{Text(20172), now.AddSeconds(dig)},
                              {Text(20173), today.AddDays(3).AddHours(16)},
                              {Text(20249), limit.AddDays(3).AddHours(-8)},
                              {Text(20173), today.AddDays(7).AddHours(16)},
                              {Text(20174), today.AddDays(14)}};
    EXPECT_EQ(Common::CurDigSeconds, Tuning::Get().TreasureDigSeconds[0]);
    EXPECT_EQ(Pending(), expected);

    // From season day 19 on no season reminder.
    pd()->SetSeasonTime(Common::ToDateText(today.AddDays(-18)));
    Common::ScheduleNotifications(true);
    for (const Due& d : Pending()) EXPECT_NE(d.body, Text(20174));
}

}  // namespace
}  // namespace Pellora
