// The season block's collect animation, frame by frame: the items go into the bar one per 1/n s,
// a full level climbs to the next when its bar arrives, and the end opens the pass or goes on
// with the chain; and the glow of a reward to claim pulsing every 3 s.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelMapTestSupport.h"
#include "game/base/KestUtils.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PreData.h"
#include "game/data/AutoPopupKind.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Pellora {
namespace {

class SeasonCollect : public test::LevelMapTest {
protected:
    SeasonCollect() : need(*PreData::Instance()->SeasonArrNeed2()) {
        pd().SetCurUnlockLevel(40);
        pd().SetSeasonCollectTarget(0);
        pd().SetSeasonTime(Common::ToDateText(platform::DateTime::Now().AddDays(-2)));
    }
    ~SeasonCollect() override { LevelAttempt::Current().IsBackFromWin = false; }
    platform::Transform* Block() { return map()->transform()->Find("Content/UI1/u1/season"); }
    std::string Label(const char* path) { return Block()->Find(path)->gameObject()->GetComponent<platform::Text>()->text(); }
    float Bar() { return Block()->Find("progress/progress")->gameObject()->GetComponent<platform::Slider>()->value(); }
    bool Shown(const char* path) { return Block()->Find(path)->gameObject()->activeSelf(); }
    bool PassOpen() { return BaseUIPanel::Instance()->IsPanelOpen(PanelId::SeasonPanel); }
    // The map is up with the season at `level`, `inLevel` items into it; then the Season popup
    // runs with `items` brought back, as after a won level. Time 0 is the popup's start.
    void CollectAt(int level, int inLevel, int items) {
        pd().SetCurUnlockLevel_Season(level);
        pd().SetSeasonCurLevelGetStarNums(inLevel);
        pd().SetIsCanGet_season(false);
        OpenMap();
        ASSERT_TRUE(map()->CatchesInput());
        pd().SetSeasonCollectNums(items);
        map()->PanelShowArr = {AutoPopupKind::Season};
        map()->PanelsShow();
    }
    std::vector<int> need;
};

// Three items, two missing to the next level: two steps of 1/3 s fill the bar, the level goes up
// when it arrives, the third item starts the new level, and 0.4 s + 0.2 s later the pass opens.
TEST_F(SeasonCollect, ThreeItemsClimbALevelInStepsOfAThird) {
    const int n1 = need[1];
    CollectAt(1, n1 - 2, 3);
    // The popup waits 0.4 s, the animation 0.2 s more before its first item.
    Run(0.5);
    EXPECT_FALSE(map()->CatchesInput());
    EXPECT_EQ(Label("progress/Text"), platform::Format("{0}/{1}", n1 - 2, n1));
    EXPECT_EQ(pd().SeasonCollectNums(), 3);
    // First item (0.6 s): its bar step has ended by 0.93 s.
    Run(0.4);
    EXPECT_EQ(Label("progress/Text"), platform::Format("{0}/{1}", n1 - 1, n1));
    EXPECT_NEAR(Bar(), float(n1 - 1) / n1, 0.02f);
    // Second item (0.93 s): the bar runs to full; the level is still 1 while it runs.
    Run(0.2);
    EXPECT_EQ(Label("progress/Text"), platform::Format("{0}/{1}", n1, n1));
    EXPECT_EQ(Label("progress/level/Text"), "1");
    EXPECT_GT(Bar(), float(n1 - 1) / n1);
    EXPECT_EQ(pd().CurUnlockLevel_Season(), 1);
    // Third item (1.27 s): level 2 with one item in it, the claim badge up.
    Run(0.3);
    EXPECT_EQ(pd().CurUnlockLevel_Season(), 2);
    EXPECT_EQ(Label("progress/Text"), platform::Format("{0}/{1}", 1, need[2]));
    EXPECT_EQ(Label("progress/level2/Text"), "2");
    EXPECT_TRUE(Shown("progress/level2"));
    EXPECT_FALSE(Shown("progress/level"));
    EXPECT_TRUE(pd().IsCanGet_season());
    // The end: p + 0.4 s after the last item, then 0.2 s: 2.2 s from the popup's start.
    Run(0.45);  // 1.85 s
    EXPECT_FALSE(PassOpen());
    EXPECT_FALSE(map()->CatchesInput());
    Run(0.5);  // 2.35 s
    EXPECT_TRUE(PassOpen());
    EXPECT_TRUE(map()->CatchesInput());
    EXPECT_EQ(pd().SeasonCurLevelGetStarNums(), 1);
    EXPECT_EQ(pd().SeasonCollectNums(), 0);
    EXPECT_NEAR(Bar(), 1.0f / need[2], 0.02f);
    // Closing the pass goes on with the chain and leaves the map taking taps.
    BaseUIPanel::Instance()->CloseAllPanel();
    Run(0.5);
    EXPECT_TRUE(map()->CatchesInput());
    EXPECT_EQ(map()->ChainPanel(), nullptr);
}

// Items that complete no level fill the bar and the chain goes on without the pass; at the last
// level the bar stops at full and shows the end text, and the pass opens.
TEST_F(SeasonCollect, TheEndOpensThePassOnlyForACompletedOrFullLevel) {
    const int last = static_cast<int>(need.size()) - 1;
    struct Case {
        int level, inLevel, items;
        bool pass;
        int levelAfter, inAfter;
    };
    const std::vector<Case> cases{
        {1, 0, 2, false, 1, 2},
        {last, need[static_cast<size_t>(last)] - 1, 5, true, last, need[static_cast<size_t>(last)]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        CollectAt(c.level, c.inLevel, c.items);
        // 0.4 + 0.2 + n p + 0.4 + 0.2 = 2.2 s whatever n is.
        Run(2.5);
        EXPECT_EQ(PassOpen(), c.pass);
        EXPECT_TRUE(map()->CatchesInput());
        EXPECT_EQ(pd().CurUnlockLevel_Season(), c.levelAfter);
        EXPECT_EQ(pd().SeasonCurLevelGetStarNums(), c.inAfter);
        EXPECT_EQ(pd().SeasonCollectNums(), 0);
        if (c.level == last) {
            EXPECT_EQ(Label("progress/Text"), PreData::Instance()->GetText(20151));
            EXPECT_FLOAT_EQ(Bar(), 1);
        }
        BaseUIPanel::Instance()->CloseAllPanel();
        Run(0.5);
    }
}

// A map left half-way keeps the items not yet counted, and counts none twice.
TEST_F(SeasonCollect, ItemsAreStoredAsTheyAreCounted) {
    CollectAt(1, 0, 4);
    // Items at 0.6 s and 0.85 s counted, two left.
    Run(0.95);
    EXPECT_EQ(pd().SeasonCurLevelGetStarNums(), 2);
    EXPECT_EQ(pd().SeasonCollectNums(), 2);
}

// The result screen's running tally of won items is taken over by the map: the next win stores
// only its own items, not the last level's again.
TEST_F(SeasonCollect, TheNextWinDoesNotCountTheLastItemsAgain) {
    pd().SetCurUnlockLevel_Season(1);
    pd().SetSeasonCurLevelGetStarNums(0);
    LevelAttempt::Current().PendingSeasonGain = 3;  // as a won level left it
    pd().SetSeasonCollectNums(3);
    OpenMap();
    EXPECT_EQ(pd().SeasonCurLevelGetStarNums(), 3);
    EXPECT_EQ(LevelAttempt::Current().PendingSeasonGain, 0);
}

// While a reward waits the badge's glow swells every 3 s; claiming it stops the pulse.
TEST_F(SeasonCollect, TheClaimGlowPulsesEveryThreeSeconds) {
    pd().SetCurUnlockLevel_Season(2);
    pd().SetIsCanGet_season(true);
    OpenMap();
    platform::Transform* light = Block()->Find("progress/level2/Pass_light");
    ASSERT_TRUE(light->gameObject()->activeInHierarchy());
    ASSERT_TRUE(KestUtils::Instance()->CheckDoBeforeTimeIsPlaying("seasonTipPlay"));
    // The map came up 1 s ago: quiet until its third second.
    auto swells = [&](double from, double to) {
        float most = 0;
        for (double t = from; t < to; t += 0.05) {
            Run(0.05);
            most = std::max(most, light->localScale().x);
        }
        return most;
    };
    // Each swell lasts 0.6 s.
    EXPECT_FLOAT_EQ(swells(1.0, 2.8), 1.0f);
    EXPECT_GT(swells(2.8, 3.9), 1.1f);
    EXPECT_FLOAT_EQ(swells(3.9, 5.8), 1.0f);
    EXPECT_GT(swells(5.8, 6.9), 1.1f);
    pd().SetIsCanGet_season(false);
    map()->SeasonCanGet(false);
    EXPECT_FALSE(KestUtils::Instance()->CheckDoBeforeTimeIsPlaying("seasonTipPlay"));
    EXPECT_FALSE(Block()->Find("progress/level2")->gameObject()->activeSelf());
}

// The screenshot: back from a won level with six stars, the stars on their way to the bar.
TEST_F(SeasonCollect, ScreenshotMidCollect) {
    pd().SetCurUnlockLevel(60);
    pd().SetCurSelectLevel(59);
    pd().SetCurUnlockLevel_Season(1);
    pd().SetSeasonCurLevelGetStarNums(need[1] - 4);
    pd().SetSeasonCollectNums(6);
    LevelAttempt::Current().IsBackFromWin = true;
    platform::SceneManager::LoadScene("LevelScreen");
    // The popup starts at 0.52 s, the items from 0.72 s, 1/6 s apart.
    Run(1.1);
    EXPECT_FALSE(map()->CatchesInput());
    Shoot("map_season_collect.png");
    LevelAttempt::Current().IsBackFromWin = false;
}

// The bar's icon names the season's target: a star for stars, the level screen's blue bubble for
// blue bubbles (its star taken off), the star's place left empty for footballs.
TEST_F(SeasonCollect, TheBarsIconIsTheSeasonsTarget) {
    struct Case {
        int target;
        const char* sprite;  // "" where the template's picture stays
        bool star;
    };
    for (const Case& c : {Case{0, "", true}, Case{1, "Bubbles/Color_Blue", false}, Case{2, "", false}}) {
        SCOPED_TRACE(c.target);
        pd().SetSeasonCollectTarget(c.target);
        OpenMap();
        platform::Transform* icon = Block()->Find("progress/icon");
        EXPECT_EQ(icon->GetChild(0)->gameObject()->activeSelf(), c.star);
        platform::Sprite* shown = icon->gameObject()->GetComponent<platform::Image>()->sprite();
        if (*c.sprite) EXPECT_EQ(shown, platform::Sprite::Load(c.sprite)) << "the blue bubble";
        else EXPECT_EQ(shown, platform::Sprite::Load("Icons/star"));
    }
}

}  // namespace
}  // namespace Pellora
