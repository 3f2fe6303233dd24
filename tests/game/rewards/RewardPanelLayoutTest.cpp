// The reward panel drawn headless on a plain phone in English and a notched one in Russian: a
// level gift, a shop chest, a level-pass chest and a long bundle list, each kept as a PNG for
// looking at, with every text fitting and the panel on the screen.
//
// The PNGs go to $PELLORA_SCREENSHOT_DIR, else to the test's temp folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/data/PlayerDataManager.h"
#include "game/framework/PanelTestSupport.h"
#include "game/framework/ScreenFit.h"
#include "game/rewards/RewardPanel.h"
#include "game/services/AdServerManager.h"
#include "platform/device/Device.h"
#include "platform/sdk/TestSdk.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora::test {
namespace {

class RewardPanelLayout : public PanelTest, public ::testing::WithParamInterface<Phone> {
protected:
    RewardPanelLayout() : PanelTest(ScreenOf(GetParam().width, GetParam().height)) {
        const Phone& p = GetParam();
        // The area is given as x, y, width and height, with y counted from the bottom: the home
        // bar lifts the lower edge and the notch lowers the upper one. A height of 1000 with a
        // home bar of 20 and a notch of 40 gives y 20 and height 940.
        platform::Device::SetSafeArea({0, static_cast<float>(p.homeBar), static_cast<float>(p.width),
                                       static_cast<float>(p.height - p.notch - p.homeBar)});
        PlayerDataManager::Instance()->SetSelectLanguage(p.language);
        // The panel's ad button is hidden at level 15 and shown at 22, so 30 brings it into the
        // layout where a reward offers one.
        PlayerDataManager::Instance()->SetCurUnlockLevel(30);
        canvas->gameObject()->GetComponent<platform::RectTransform>();
    }
    // The safe area belongs to the device and not to the fixture, so it is reset or the next test
    // would lay out for this phone.
    ~RewardPanelLayout() override { platform::Device::ResetForTests(); }

    platform::TestSdk sdk = platform::TestSdk::Install();
};

TEST_P(RewardPanelLayout, EveryPresentationFitsTheScreen) {
    struct Case {
        const char* name;
        RewardBoxType kind;
        const char* source;
        const char* mode;
        std::vector<std::string> items;
        bool free;
    };
    // The first call creates the ad service; the advertisement then loads in the time run below.
    AdServerManager::Instance();
    Run(7);  // an ad is ready: the gift shows its extra slot
    const std::vector<Case> cases = {
        {"gift", RewardBoxType::gift, "gift_levelEnd", "", {"0;120", "7;3"}, false},
        {"shop_chest", RewardBoxType::box, "shop", "chest", {"0;2000", "7;50", "1;2", "2;2"}, false},
        {"level_pass_chest", RewardBoxType::levelPassBox, "levelPassBox", "", {"0;60", "6;1", "9;5012"}, true},
        {"bundle_list", RewardBoxType::box, "StarterBundlePanel", "noBox", {"0;5000", "7;100", "1;3", "2;3", "3;3", "4;3"}, true},
        {"treasure_map", RewardBoxType::treasureMap, "treasureMap", "", {"7;5", "0;50", "18;1"}, false},
        {"calendar_chest", RewardBoxType::box, "Sign2Panel", "chest",
         {"0;300", "1;2", "0;500", "3;2", "7;5", "0;1200", "9;5012", "7;15"}, true},
    };
    const char* dirEnv = std::getenv("PELLORA_SCREENSHOT_DIR");
    // An empty variable counts as unset.
    const std::filesystem::path dir = dirEnv && *dirEnv ? dirEnv : testing::TempDir();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* panel = Open(PanelId::RewardPanel, false)->GetComponent<RewardPanel>();
        ASSERT_NE(panel, nullptr);
        // Set ahead of Actions, so that it already holds when the panel builds its row and
        // buttons.
        if (c.free) panel->IsFree_CurReward(true);
        panel->Actions(c.kind, c.source, std::nullopt, c.mode, c.items, true, "Free", platform::Vector3::zero());
        Run(3);
        EXPECT_TRUE(driver.Screenshot((dir / (std::string("reward_") + c.name + "_" + GetParam().name + ".png")).string()));
        // Compared with an empty list rather than by its size, so that a failure prints the texts
        // that overflow.
        EXPECT_EQ(TextsThatDoNotFit(panel->transform()), std::vector<std::string>{});
        const Box screen = WorldBox(canvas->transform());
        platform::Transform* title = panel->transform()->Find("bg/title/Text");
        EXPECT_TRUE(Visible(title) && !title->gameObject()->GetComponent<platform::Text>()->text().empty())
            << "every reward names where it comes from";
        // The chest's parts as they stand now, the lid thrown open.
        std::vector<platform::Transform*> chest;
        // Only parts active now are gathered, and by object name, so this works for whichever
        // chest the case shows and yields nothing where no chest is drawn.
        for (platform::Transform* t : panel->transform()->Find("bg/effects")->gameObject()->GetComponentsInChildren<platform::Transform>(false))
            if ((t->gameObject()->name == "lid" || t->gameObject()->name == "body") && Visible(t)) chest.push_back(t);
        for (const char* group : {"bg/show/btns", "bg/show/btns2", "bg/show/btns3"})
            if (platform::Transform* buttons = panel->transform()->Find(group); Visible(buttons)) {
                for (platform::Transform* part : chest) EXPECT_FALSE(Overlap(WorldBox(buttons), WorldBox(part))) << group << " on " << PathOf(part);
            }
        platform::Transform* row = panel->RewardRow();
        ASSERT_NE(row, nullptr);
        for (int i = 0; i < row->childCount(); ++i) {
            platform::Transform* slot = row->GetChild(i);
            if (!Visible(slot)) continue;
            EXPECT_TRUE(Inside(WorldBox(slot), screen)) << PathOf(slot);
            platform::Transform* count = slot->Find("Text");
            if (!Visible(count)) continue;
            for (platform::Transform* part : chest) EXPECT_FALSE(Overlap(WorldBox(count), WorldBox(part))) << PathOf(count) << " under " << PathOf(part);
            // Starts after the count's own slot: the count of slot 0 is held against slots 1, 2
            // and so on, but not against earlier ones.
            for (int j = i + 1; j < row->childCount(); ++j)
                if (Visible(row->GetChild(j))) {
                    EXPECT_FALSE(Overlap(WorldBox(count), WorldBox(row->GetChild(j)))) << PathOf(count);
                }
        }
        panel->CollectRewards();
        Run(2);
        // The panel may have gone by itself by now. What is left of it and of the flying goods'
        // overlay is removed, so the next case opens onto an empty screen.
        if (RewardPanel* left = RewardPanel::Instance()) left->OnClose2();
        for (const char* overlay : {"ActionsPanel"})
            if (platform::GameObject* go = platform::GameObject::Find(overlay)) platform::DestroyImmediate(go);
        Run(0.5);
    }
}

// A tablet runs as a third device. The name becomes part of the test's name, where gtest takes
// letters, digits and underscores and wants each one unique.
INSTANTIATE_TEST_SUITE_P(Phones, RewardPanelLayout, ::testing::Values(kPlainPhone, kNotchedPhone, kTablet),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Pellora::test
