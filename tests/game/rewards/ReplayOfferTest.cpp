// The replay offer: declined, no booster; a watched ad picks one of the four boosters for the
// restarted level; a skipped ad leaves the offer open and picks nothing.
#include <gtest/gtest.h>

#include <string>

#include "game/ScriptedPorts.h"
#include "game/data/Common.h"
#include "game/data/PreData.h"
#include "game/framework/PanelTestSupport.h"
#include "game/rewards/GetPropPanel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Pellora::test {
namespace {

class ReplayOffer : public PanelTest {
protected:
    // The root is a Ref to a panel that may be destroyed, so a dead root becomes a null transform
    // and fails with the path. The assertion returns from this helper alone; the calling test goes
    // on.
    void Press(const platform::Ref<platform::Transform>& root, const char* path) {
        platform::Transform* t = root ? root->Find(path) : nullptr;
        ASSERT_NE(t, nullptr) << path;
        t->gameObject()->GetComponent<platform::Button>()->Press();
    }
};

TEST_F(ReplayOffer, AWatchedAdPicksABoosterAndDecliningPicksNone) {
    enum class Do { Decline, WatchSkipped, Watch };
    for (Do act : {Do::Decline, Do::WatchSkipped, Do::Watch}) {
        SCOPED_TRACE(static_cast<int>(act));
        // The pick is static, so each round starts from -1, which stands for no booster picked.
        Common::ReplayPropIndex = -1;
        ScriptedRewardedAds ads;
        // The answer calls the callback before it returns, so the outcome is known within the
        // press itself.
        ads.answer = [act](const std::string&, RewardedAdPort::RewardCallback cb, const std::string&) {
            cb(act == Do::Watch ? RewardResultType::Completed : RewardResultType::Skipped);
        };
        PortOverride<RewardedAdPort> scoped(RewardedAdPortSlot(), ads);
        // The Ref turns false once the panel is destroyed, and that is how the rounds below tell a
        // closed offer.
        platform::Ref<platform::Transform> root(panels->LoadPref(PanelId::GetPropPanel, true));
        Run(0.1);
        ASSERT_TRUE(root);
        auto* title = root->Find("bg/Text")->gameObject()->GetComponent<platform::Text>();
        EXPECT_EQ(title->text(), PreData::Instance()->GetText(20125));
        Press(root, act == Do::Decline ? "bg/btn_no" : "bg/btn_ad");
        Run(0.5);
        if (act == Do::WatchSkipped) {
            EXPECT_TRUE(root) << "a skipped ad leaves the offer";
            EXPECT_EQ(Common::ReplayPropIndex, -1);
            // The offer is still open here, so it is closed by hand before the next round loads
            // its own.
            panels->CloseAllPanel();
            Run(0.5);
            continue;
        }
        EXPECT_FALSE(root);
        if (act == Do::Decline) EXPECT_EQ(Common::ReplayPropIndex, -1);
        else {
            EXPECT_GE(Common::ReplayPropIndex, 0);
            EXPECT_LE(Common::ReplayPropIndex, 3);
        }
    }
}

}  // namespace
}  // namespace Pellora::test
