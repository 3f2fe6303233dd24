// Panels a lower folder opens by id with arguments take them themselves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/Common.h"
#include "game/data/CoreStartup.h"
#include "game/data/LevelAttempt.h"
#include "game/framework/PanelTestSupport.h"
#include "game/rewards/BuyPropPanel.h"
#include "game/settings/SurePanel.h"
#include "platform/core/Log.h"

namespace Pellora {
namespace {

class PanelArguments : public test::PanelTest {
protected:
    PanelArguments() { CoreStartup::Run(); }
};

TEST_F(PanelArguments, EachPanelTakesItsOwn) {
    platform::Transform* sure = panels->OpenPanel(PanelId::SurePanel, {"quit game"}, false);
    ASSERT_NE(sure, nullptr);
    EXPECT_EQ(sure->gameObject()->GetComponent<SurePanel>()->Mode(), "quit game");

    platform::Transform* buy = panels->OpenPanel(PanelId::BuyPropPanel, {"2"}, false);
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->gameObject()->GetComponent<BuyPropPanel>()->CurPropIndex, 2);

    LevelAttempt::Current().Mode = GameMode::InstanceZones;
    ASSERT_NE(panels->OpenPanel(PanelId::LevelPlayPanel1, {"12"}, false), nullptr);
    EXPECT_EQ(Common::SelectedLevel, 12);
    EXPECT_EQ(LevelAttempt::Current().Mode, GameMode::Normal);
}

// A panel that takes no arguments opens all the same and says so.
TEST_F(PanelArguments, APanelWithoutArgumentsSaysSo) {
    platform::LogCapture log;
    ASSERT_NE(panels->OpenPanel(PanelId::InfoShowPanel, {"x"}, false), nullptr);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1);
}

}  // namespace
}  // namespace Pellora
