// The services' side of the lower folders' ports: each answers its default until its manager has
// started in this App, then the manager.
#include <gtest/gtest.h>

#include <vector>

#include "ServicesFixture.h"
#include "game/data/AnalyticsPropertiesPort.h"
#include "game/data/Common.h"
#include "game/data/NotificationsPort.h"
#include "game/data/RewardedAdPort.h"
#include "game/framework/OpenAdPort.h"
#include "game/services/AdServerManager.h"
#include "game/services/AnalyticsServerManager.h"
#include "game/services/LocalNotificationManager.h"
#include "game/services/ServicePorts.h"
#include "platform/core/DateTime.h"

namespace Pellora {
namespace {
using R = RewardResultType;

// Ad loads are made to fail, so a started ad manager has nothing to show and its answer can be
// told from the port's default.
class ServicePorts : public test::ServicesTest {
protected:
    void SetUp() override {
        InstallServicePorts();
        EnterScene("LevelScreen");
        sdk.ads.SetLoadOutcome(platform::AdLoadOutcome::Failed);
        sdk.mobile.SetLoadSucceeds(false);
    }
    // Only answers given during the call itself are returned, so comparing with a one-element
    // vector checks both the answer and that the callback ran exactly once.
    std::vector<R> AskForRewardedAd() {
        std::vector<R> answers;
        RewardedAds().ShowRewardedAd("LosePanel1", [&](R r) { answers.push_back(r); }, "jili_jiaqiu");
        return answers;
    }
};

TEST_F(ServicePorts, DefaultsUntilTheManagersStartThenTheManagers) {
    EXPECT_EQ(AskForRewardedAd(), std::vector<R>{R::Failed_Init});
    EXPECT_FALSE(OpenAds().IsOpenAdAvailable());
    int returned = 0;
    OpenAds().ShowOpenAd_BackGame("BackGame_back", [&] { ++returned; }, false);
    EXPECT_EQ(returned, 1) << "no ad service: the caller goes on at once";
    EXPECT_EQ(AnalyticsProperties().GetDistinctId(), "");
    Notifications().ScheduleNotificationAt("fixed", platform::DateTime(2026, 2, 1, 9, 0, 0));
    EXPECT_TRUE(sdk.notifications.Pending().empty());
    // This has to stand before the test calls AnalyticsServerManager::Instance() itself, or it
    // would say nothing about the ports.
    EXPECT_FALSE(AnalyticsServerManager::HasInstance()) << "a port never starts a manager";

    AdServerManager::Instance();
    LocalNotificationManager::Instance();
    // Gives the managers a second of frames to start; having an instance is not yet being started.
    app.RunFor(1);
    EXPECT_EQ(AskForRewardedAd(), std::vector<R>{R::Failed_NotLoad});
    EXPECT_EQ(AnalyticsProperties().GetDistinctId(), AnalyticsServerManager::Instance()->GetDistinctId());
    Notifications().ScheduleNotificationAt("fixed", platform::DateTime(2026, 2, 1, 9, 0, 0));
    // The same call left nothing pending under the default; with the manager started it leaves one
    // entry.
    EXPECT_EQ(sdk.notifications.Pending().size(), 1u);
}

}  // namespace
}  // namespace Pellora
