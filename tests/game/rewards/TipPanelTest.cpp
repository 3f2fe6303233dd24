// The level screen's tip strip: tips queue and slide in 0.6 s apart in call order, one strip
// height under the last; each counts from its previous value up to its new one; a tip queued
// while the last ones are still out shows too, and the strip then goes idle with its pool of 11.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/BaseUIPanel.h"
#include "game/ingame/LevelSceneFixture.h"
#include "game/ingame/TipsPort.h"
#include "game/rewards/RewardsComponents.h"
#include "game/rewards/TipPanel.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Text.h"

namespace Pellora::test {
namespace {

class TipStrip : public LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        RegisterRewardsComponents();
        Open(5);
        ASSERT_TRUE(WaitForInput());
        if (BaseUIPanel* panels = BaseUIPanel::Instance()) panels->CloseAllPanel();
        app.RunFor(0.5, Frame);
    }
    struct Seen {
        platform::Transform* item;
        std::string text;
        float y;
    };
    // Steps `seconds`, noting each tip item as it comes out of the pool.
    void Watch(double seconds) {
        TipPanel* strip = TipPanel::Instance();
        ASSERT_NE(strip, nullptr);
        for (double t = 0; t < seconds; t += Frame) {
            app.Step(Frame);
            platform::Transform* items = strip->Items.get();
            for (int i = 0; i < items->childCount(); ++i) {
                platform::Transform* item = items->GetChild(i);
                bool out = item->gameObject()->activeSelf();
                bool known = std::find(outNow.begin(), outNow.end(), item) != outNow.end();
                if (out && !known) {
                    outNow.push_back(item);
                    seen.push_back({item, item->Find("Text")->gameObject()->GetComponent<platform::Text>()->text(),
                                    item->localPosition().y});
                } else if (!out && known) {
                    outNow.erase(std::find(outNow.begin(), outNow.end(), item));
                }
            }
        }
    }
    std::vector<platform::Transform*> outNow;
    std::vector<Seen> seen;
};

TEST_F(TipStrip, TipsShowInCallOrderEvenOnesQueuedWhileTheLastIsOut) {
    ASSERT_TRUE(Tips().IsOpen());
    Tips().StartShow(TipItemKind::Ad, {0, 2, 10}, 1, false);
    Watch(0.7);  // the first slides in
    Tips().StartShow(TipItemKind::Ad, {0, 3, 10}, 2, false);
    Tips().StartShow(TipItemKind::Ad, {0, 4, 10}, 3, false);
    Watch(1.3);  // the third is out, none has left yet
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot((LevelShotDir() / "tip_strip.png").string()));
    // Queued after the routine has put out the last tip it knew of.
    Tips().StartShow(TipItemKind::Ad, {0, 5, 10}, 4, false);
    Watch(4);
    TipPanel* strip = TipPanel::Instance();
    ASSERT_EQ(seen.size(), 4u);
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i].text, std::to_string(i + 1) + "/10") << i;
    EXPECT_LT(seen[1].y, seen[0].y) << "a tip out with another stands under it";
    EXPECT_FALSE(strip->IsShowing);
    EXPECT_TRUE(strip->TipDatas.empty());
    EXPECT_EQ(strip->OnScreen(), 0);
    EXPECT_EQ(strip->ItemPool.size(), static_cast<size_t>(TipPanel::PoolSize));
    EXPECT_EQ(strip->Items->childCount(), TipPanel::PoolSize);
    // Idle again: the next tip starts a new run.
    Tips().StartShow(TipItemKind::TreasureMap, {8, 6, 12}, 5, true);
    Watch(1);
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[4].text, "5/12");
    EXPECT_EQ(strip->Items->childCount(), TipPanel::PoolSize);
}

TEST_F(TipStrip, ATipCountsFromItsPreviousValue) {
    struct Case {
        std::vector<int> data;
        const char *first, *last;
    };
    for (const Case& c : {Case{{8, 7, 10}, "6/10", "7/10"}, Case{{8, 7}, "6", "7"}}) {
        SCOPED_TRACE(c.first);
        seen.clear();
        Tips().StartShow(TipItemKind::TreasureMap, c.data, 6, false);
        Watch(0.7);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].text, c.first);
        Watch(0.5);  // slid in and counted
        EXPECT_EQ(seen[0].item->Find("Text")->gameObject()->GetComponent<platform::Text>()->text(), c.last);
        Watch(2);
        EXPECT_FALSE(TipPanel::Instance()->IsShowing);
    }
}

}  // namespace
}  // namespace Pellora::test
