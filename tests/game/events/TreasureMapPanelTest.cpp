// The treasure map panel on its own, on an injected clock and a fixed step: what the stored step
// and times rebuild, the speed-up's price and payment, the jigsaw's fill, dissolve and return,
// the chest's claim as one write, and the one explore time every countdown reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/data/Tuning.h"
#include "game/events/TreasureMapPanel.h"
#include "game/framework/BoxSkeleton.h"
#include "game/framework/MsgPanel.h"
#include "game/framework/PanelTestSupport.h"
#include "game/ingame/GuidePanel.h"
#include "game/ingame/TreasureMapGuidePort.h"
#include "game/rewards/RewardPanel.h"
#include "platform/core/DateTime.h"
#include "platform/core/Objects.h"
#include "platform/fx/Material.h"
#include "platform/fx/SkeletonAnimation.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/platform/store/WalCommits.h"

namespace Pellora {
namespace {

class TreasureMap : public test::PanelTest {
protected:
    TreasureMap() {
        pd().SetGuideOnceStrs_finish("TreasureMap1");
    }

    static PlayerDataManager& pd() { return *PlayerDataManager::Instance(); }
    // the game's tables, as start-up writes them
    TuningOverride tuning_{[](Tuning& t) {
        t.TreasureDigSeconds = {14400, 43200};
        t.TreasureMapPieces = {36, 64};
        t.TreasureTimings = {5, 60};
    }};
    static std::string Ago(double seconds) { return Common::ToDateText(platform::DateTime::Now().AddSeconds(-seconds)); }
    static int Explore() { return Common::TreasureMapExploreSeconds(0); }
    static int Laid(const std::string& record) { return static_cast<int>(std::count(record.begin(), record.end(), '1')); }

    TreasureMapPanel* OpenMap() {
        platform::GameObject* go = Open(PanelId::TreasureMapPanel, false);
        return go ? go->GetComponent<TreasureMapPanel>() : nullptr;
    }
    // An exploration of map 0 that began `ago` seconds back.
    void Exploring(double ago) {
        pd().SetTreasureMapStep(0, "Exploring");
        pd().SetTreasureMapExploreTime(0, Ago(ago));
        pd().SetTreasureMapTime(0, Ago(ago));
        pd().SetTreasureMapExcavateTime(0, "-1");
    }
    platform::Transform* In(TreasureMapPanel* panel, const char* path) { return panel->Root()->Find(path); }
    bool ShownIn(TreasureMapPanel* panel, const char* path) {
        platform::Transform* t = In(panel, path);
        return t && t->gameObject()->activeInHierarchy();
    }
    std::string TextIn(TreasureMapPanel* panel, const char* path) {
        platform::Transform* t = In(panel, path);
        auto* text = t ? t->gameObject()->GetComponent<platform::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    bool CloseTouchable(TreasureMapPanel* panel) {
        return In(panel, "btn_close")->gameObject()->GetComponent<platform::Button>()->interactable();
    }
    static std::string Text(int id) { return PreData::Instance()->GetText(id); }
};

// ---------------------------------------------------------------- steps and timers

TEST_F(TreasureMap, AFirstOpeningStoresNullAndAPath) {
    TreasureMapPanel* panel = OpenMap();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(pd().GetTreasureMapStep(0), "Null");
    EXPECT_TRUE(pd().GetTreasureMapPath(0) == 0 || pd().GetTreasureMapPath(0) == 1);
    EXPECT_TRUE(ShownIn(panel, "needNums"));
    EXPECT_FALSE(ShownIn(panel, "GoPath/npc"));
    EXPECT_EQ(TextIn(panel, "title/Text"), Text(20095));
    test::ExpectNoWarnings(app);
}

// The price: one diamond per started hour left, and nothing for the first two maps.
TEST_F(TreasureMap, TheSpeedUpCostsByTheHourLeftAndNothingOnTheFirstMaps) {
    struct Case { int remaining, openCount, price; };
    for (const Case c : {Case{3599, 2, 1}, Case{3600, 2, 2}, Case{14400, 2, 5}, Case{14400, 1, 0}, Case{14400, 0, 0},
                         Case{3599, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << c.remaining << " s left, " << c.openCount << " opened");
        pd().SetTreasureMapOpenCount(0, c.openCount);
        Exploring(Explore() - c.remaining);
        TreasureMapPanel* panel = OpenMap();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(ShownIn(panel, "show/speedUp/btn_speedUp")) << "the way to the dialog";
        ASSERT_TRUE(In(panel, "show/speedUp/btn_speedUp")->gameObject()->GetComponent<platform::Button>()->interactable());
        panel->OpenSpeedUpSelect();  // at once: a tap's frames would take time off the walk
        EXPECT_EQ(panel->speedUpPrice, c.price);
        EXPECT_EQ(TextIn(panel, "speedUpSelect/btns/btn_diamonds/Text_nums"), std::to_string(c.price));
        platform::DestroyImmediate(panel->gameObject());
    }
}

TEST_F(TreasureMap, PayingTheSpeedUpRunsTheWalkOutInThreeSeconds) {
    pd().SetTreasureMapOpenCount(0, 2);
    Exploring(Explore() - 12000.0);  // four diamonds
    struct Case { int diamonds; bool paid; };
    for (const Case c : {Case{3, false}, Case{4, true}}) {
        SCOPED_TRACE(c.diamonds);
        pd().SetLotteryNums(c.diamonds);
        TreasureMapPanel* panel = OpenMap();
        ASSERT_NE(panel, nullptr);
        panel->OpenSpeedUpSelect();
        Run(0.3);
        ASSERT_TRUE(driver.Click(In(panel, "speedUpSelect/btns/btn_diamonds")->gameObject()));
        if (!c.paid) {
            EXPECT_EQ(pd().LotteryNums(), 3);
            EXPECT_EQ(pd().GetTreasureMapStep(0), "Exploring");
            ASSERT_NE(MsgPanel::Instance(), nullptr) << "says the diamonds are short";
            EXPECT_TRUE(ShownIn(panel, "speedUpSelect"));
            platform::DestroyImmediate(MsgPanel::Instance()->gameObject());
            platform::DestroyImmediate(panel->gameObject());
            continue;
        }
        // price and step in the store at the tap
        EXPECT_EQ(pd().LotteryNums(), 0);
        EXPECT_EQ(pd().GetTreasureMapStep(0), "SpeedUping");
        EXPECT_EQ(pd().GetTreasureMapExploreTime(0), "-1");
        Run(2.8);
        EXPECT_EQ(pd().GetTreasureMapStep(0), "SpeedUping");
        Run(0.4);
        EXPECT_EQ(pd().GetTreasureMapStep(0), "Excavate");
        Run(5.2);
        EXPECT_EQ(pd().GetTreasureMapStep(0), "Receive");
    }
}

// The walk and the dig are rebuilt from the stored times on opening.
TEST_F(TreasureMap, AnOpeningAfterTheWalkShowsTheDigLeftOrTheChest) {
    struct Case { double endedAgo; const char* first; double digLeft; };
    // (stored times keep whole seconds)
    for (const Case c : {Case{2, "Excavate", 3}, Case{4, "Excavate", 1}, Case{6, "Receive", 0}}) {
        SCOPED_TRACE(c.endedAgo);
        Exploring(Explore() + c.endedAgo);
        TreasureMapPanel* panel = OpenMap();
        ASSERT_NE(panel, nullptr);
        Run(1.0 / 60);
        EXPECT_EQ(pd().GetTreasureMapStep(0), c.first);
        EXPECT_EQ(pd().GetTreasureMapExploreTime(0), "-1");
        EXPECT_EQ(ShownIn(panel, "show/excavate/hourglass"), c.digLeft > 0);
        if (c.digLeft > 0) {
            Run(c.digLeft - 0.2);
            EXPECT_EQ(pd().GetTreasureMapStep(0), "Excavate");
            Run(0.3);
        }
        EXPECT_EQ(pd().GetTreasureMapStep(0), "Receive");
        EXPECT_TRUE(ShownIn(panel, "show/receive/btn_receive"));
        // The chest rocks until it is claimed, in its rolled picture: the reward panel's chest.
        platform::Transform* box = panel->transform()->Find("bg/s2/show/receive/s1/spineBox");
        auto* chest = box ? box->gameObject()->GetComponent<BoxSkeleton>() : nullptr;
        ASSERT_NE(chest, nullptr);
        EXPECT_EQ(chest->CurrentClip(), "Open_1");
        EXPECT_TRUE(chest->IsPlaying());
        EXPECT_EQ(chest->Skin(), TreasureChestSkin(Common::PendingChestPicture));
        platform::DestroyImmediate(panel->gameObject());
    }
}

// The explorer on the map and his dog on the bar walk ("go"), run once the speed-up is paid
// ("run") and dig at the end ("Excavate"), their clips running on the fixed step and their
// parts moving, until the chest takes their place.
TEST_F(TreasureMap, TheExplorerAndHisDogWalkRunAndDig) {
    pd().SetTreasureMapOpenCount(0, 2);
    pd().SetLotteryNums(10);
    Exploring(Explore() / 2.0);
    TreasureMapPanel* panel = OpenMap();
    ASSERT_NE(panel, nullptr);
    auto figure = [&](const char* path) {
        platform::Transform* t = In(panel, path);
        return t ? t->gameObject()->GetComponent<platform::SkeletonAnimation>() : nullptr;
    };
    platform::SkeletonAnimation* dog = figure("show/speedUp/progress/pet");
    platform::SkeletonAnimation* explorer = figure("GoPath/npc/icon");
    ASSERT_TRUE(dog && dog->valid() && explorer && explorer->valid());
    platform::Transform* dogLeg = In(panel, "show/speedUp/progress/pet/legF1");
    platform::Transform* dogRoot = In(panel, "show/speedUp/progress/pet");
    platform::Transform* walker = In(panel, "GoPath/npc");
    platform::Transform* explorerLeg = In(panel, "GoPath/npc/icon/legL");
    platform::Transform* clod = In(panel, "show/speedUp/progress/pet/dirt1");
    ASSERT_TRUE(dogLeg && explorerLeg && clod);
    const platform::Vector3 clodRest = clod->localPosition();
    EXPECT_FALSE(clod->gameObject()->activeSelf()) << "the earth shows only when the dog digs";
    struct Pose {
        std::string dogClip, explorerClip;
        float dogTime, dogLeg, explorerLeg, dogX;
        platform::Vector3 walker;
    };
    auto pose = [&] {
        return Pose{dog->AnimationName(), explorer->AnimationName(), dog->state().GetCurrent(0)->trackTime,
                    dogLeg->localRotation(), explorerLeg->localRotation(), dogRoot->localPosition().x, walker->position()};
    };
    // Halfway along: the dog stands at the middle of the bar.
    Run(0.1);
    const Pose a = pose();
    Run(0.2);
    const Pose b = pose();
    for (const Pose& p : {a, b}) {
        EXPECT_EQ(p.dogClip, "go");
        EXPECT_EQ(p.explorerClip, "go");
    }
    EXPECT_NEAR(b.dogTime - a.dogTime, 0.2f, 1e-3) << "the walk runs on the fixed step";
    EXPECT_NE(a.dogLeg, b.dogLeg);
    EXPECT_NE(a.explorerLeg, b.explorerLeg);
    EXPECT_NEAR(a.dogX, In(panel, "show/speedUp/progress/progress")->localPosition().x, 5) << "half the walk, half the bar";

    panel->OpenSpeedUpSelect();
    Run(0.3);
    ASSERT_TRUE(driver.Click(In(panel, "speedUpSelect/btns/btn_diamonds")->gameObject()));
    Run(1.0);
    const Pose c = pose();
    Run(1.0);
    const Pose d = pose();
    for (const Pose& p : {c, d}) {
        EXPECT_EQ(p.dogClip, "run");
        EXPECT_EQ(p.explorerClip, "run");
    }
    EXPECT_GT(d.dogX, c.dogX) << "the dog runs along the bar";
    EXPECT_GT(c.dogX, a.dogX);
    EXPECT_GT((d.walker - c.walker).magnitude(), 1) << "and the explorer along his path";

    Run(1.1);
    ASSERT_EQ(pd().GetTreasureMapStep(0), "Excavate");
    EXPECT_EQ(dog->AnimationName(), "Excavate");
    EXPECT_EQ(explorer->AnimationName(), "Excavate");
    bool thrown = false;
    for (int frame = 0; frame < 60 && !thrown; ++frame) {
        Run(1.0 / 60);
        thrown = clod->gameObject()->activeSelf() && clod->localPosition().y > clodRest.y + 20;
    }
    EXPECT_TRUE(thrown) << "the dig throws earth up";

    Run(5.0);
    EXPECT_EQ(pd().GetTreasureMapStep(0), "Receive");
    EXPECT_FALSE(ShownIn(panel, "show/speedUp/progress/pet"));
    EXPECT_FALSE(ShownIn(panel, "GoPath/npc"));
    EXPECT_TRUE(ShownIn(panel, "show/receive/s1/spineBox"));
}

// mended: the walk lasted 30 s or four hours by whichever writer ran last.
TEST_F(TreasureMap, EveryExplorationLastsTheTablesTime) {
    for (int opened : {0, 3}) {
        SCOPED_TRACE(opened);
        pd().SetTreasureMapOpenCount(0, opened);
        Common::ScheduleNotifications(true);
        EXPECT_EQ(Common::CurDigSeconds, Tuning::Get().TreasureDigSeconds[0]);
        pd().SetTreasureMapFragmentCount(0, 0);
        pd().SetTreasureMapStep(0, "Null");
        TreasureMapPanel* panel = OpenMap();
        ASSERT_NE(panel, nullptr);
        panel->StartExplore();
        app.AdvanceClock(40);
        Run(0.1);
        EXPECT_EQ(pd().GetTreasureMapStep(0), "Exploring");
        app.AdvanceClock(Tuning::Get().TreasureDigSeconds[0] - 40);
        Run(0.1);
        EXPECT_EQ(pd().GetTreasureMapStep(0), "Excavate");
        platform::DestroyImmediate(panel->gameObject());
    }
}

TEST_F(TreasureMap, TheGuidesSkipStartsOnlyAMapAtItsFirstStep) {
    struct Case { const char* stored, *after; };
    for (const Case c : {Case{"Null", "Exploring"}, Case{"Receive", "Receive"}, Case{"PuzzleSuccess", "PuzzleSuccess"}}) {
        SCOPED_TRACE(c.stored);
        pd().SetTreasureMapStep(0, c.stored);
        pd().SetTreasureMapFragmentCount(0, 0);
        TreasureMapPanel* panel = OpenMap();
        ASSERT_NE(panel, nullptr);
        pd().SetTreasureMapStep(0, c.stored);  // a complete record would move it on by itself
        TreasureMapGuides().TreasureMapGuide2();
        EXPECT_EQ(pd().GetTreasureMapStep(0), c.after);
        platform::DestroyImmediate(panel->gameObject());
    }
}

// A stored step that is no step reads as a fresh map, with a diagnostic.
TEST_F(TreasureMap, AStoredStepThatIsNoStepReadsAsNull) {
    pd().SetTreasureMapStep(0, "Dancing");
    TreasureMapPanel* panel = OpenMap();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->StoredStep(), TreasureMapStep::Null);
    EXPECT_TRUE(ShownIn(panel, "show/explore"));
    EXPECT_TRUE(app.log().Contains("Dancing"));
}

// ---------------------------------------------------------------- the jigsaw

TEST_F(TreasureMap, DissolveRingsSpreadFromTheLastPiece) {
    const auto rings = TreasureMapPanel::DissolveRings(0, 36);
    ASSERT_EQ(rings.size(), 6u);
    EXPECT_EQ(rings[0], (std::vector<int>{0}));
    EXPECT_EQ(rings[1], (std::vector<int>{1, 6, 7}));
    EXPECT_EQ(rings[2], (std::vector<int>{2, 8, 12, 13, 14}));
    EXPECT_EQ(rings[5].size(), 11u);
    EXPECT_EQ(TreasureMapPanel::DissolveRings(14, 36).size(), 4u) << "from slot 14 the last ring is 3";
    EXPECT_TRUE(TreasureMapPanel::DissolveRings(36, 36).empty());
}

TEST_F(TreasureMap, NoPiecesNothingFlies) {
    pd().SetTreasureMapFragmentCount(0, 0);
    TreasureMapPanel* panel = OpenMap();
    ASSERT_NE(panel, nullptr);
    Run(0.5);
    EXPECT_EQ(TextIn(panel, "needNums/Text"), "<color=red>0</color>/36");
    EXPECT_TRUE(CloseTouchable(panel));
    EXPECT_EQ(TextIn(panel, "show/explore/Text"), Text(20115));
    EXPECT_TRUE(ShownIn(panel, "show/explore/bag"));
    EXPECT_FALSE(ShownIn(panel, "show/explore/btn_explore"));
}

// Ten pieces with four laid: six new at random free slots; the counters count every landing.
TEST_F(TreasureMap, TenPiecesWithFourLaidAddSix) {
    std::string record(36, '0');
    for (int i : {3, 9, 20, 33}) record[static_cast<size_t>(i)] = '1';
    pd().SetTreasureMapFragmentMask(36, record);
    pd().SetTreasureMapFragmentCount(0, 10);
    TreasureMapPanel* panel = OpenMap();
    ASSERT_NE(panel, nullptr);
    const std::string stored = pd().GetTreasureMapFragmentMask(36);
    EXPECT_EQ(Laid(stored), 10);
    for (int i : {3, 9, 20, 33}) EXPECT_EQ(stored[static_cast<size_t>(i)], '1');
    EXPECT_EQ(pd().GetTreasureMapFragmentCount(0), 10) << "an unfinished jigsaw spends nothing";
    EXPECT_FALSE(CloseTouchable(panel)) << "while pieces fly";
    panel->OnClose();
    EXPECT_NE(TreasureMapPanel::Instance(), nullptr) << "a close while they fly is ignored";
    Run(0.3 + 9 * 0.05 + 0.52 + 0.1);  // the last piece's flight, blink and landing
    EXPECT_EQ(TextIn(panel, "needNums/Text"), "<color=red>10</color>/36");
    EXPECT_EQ(TextIn(panel, "show/explore/curNums/Text"), "10");
    EXPECT_TRUE(CloseTouchable(panel));
    EXPECT_EQ(TextIn(panel, "show/explore/Text"), Text(20115));
}

// Forty pieces on an empty record: all 36 laid, 4 left, the step finished, before anything
// moves; the explorer sets out a second after the last piece lands.
TEST_F(TreasureMap, FortyPiecesCompleteTheMapAndSendTheExplorer) {
    pd().SetTreasureMapFragmentCount(0, 40);
    TreasureMapPanel* panel = OpenMap();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(pd().GetTreasureMapFragmentMask(36), std::string(36, '1'));
    EXPECT_EQ(pd().GetTreasureMapFragmentCount(0), 4);
    EXPECT_EQ(pd().GetTreasureMapStep(0), "PuzzleSuccess");
    const double lastLands = 0.3 + 35 * 0.05 + 0.12 + 0.4;
    Run(lastLands + 0.1);
    EXPECT_EQ(TextIn(panel, "needNums/Text"), "Ready");
    Run(0.8);
    EXPECT_EQ(pd().GetTreasureMapStep(0), "PuzzleSuccess");
    Run(0.3);
    EXPECT_EQ(pd().GetTreasureMapStep(0), "Exploring");
    EXPECT_EQ(pd().GetTreasureMapFragmentMask(36), std::string(36, '0')) << "cleared as the walk starts";
    EXPECT_NE(pd().GetTreasureMapExploreTime(0), "-1");
}

TEST_F(TreasureMap, AReopenedCompleteMapWaitsForTheExploreButton) {
    pd().SetTreasureMapFragmentMask(36, std::string(36, '1'));
    pd().SetTreasureMapStep(0, "PuzzleSuccess");
    pd().SetTreasureMapFragmentCount(0, 2);
    TreasureMapPanel* panel = OpenMap();
    ASSERT_NE(panel, nullptr);
    Run(3);
    EXPECT_EQ(pd().GetTreasureMapStep(0), "PuzzleSuccess");
    EXPECT_EQ(TextIn(panel, "needNums/Text"), "Ready");
    EXPECT_FALSE(ShownIn(panel, "items/36"));
    ASSERT_TRUE(driver.Click(In(panel, "show/explore/btn_explore")->gameObject()));
    EXPECT_EQ(pd().GetTreasureMapStep(0), "Exploring");
}

// Closing flies the laid pieces back to the bag, then closes; the record keeps them.
TEST_F(TreasureMap, ClosingReturnsThePiecesToTheBag) {
    pd().SetTreasureMapFragmentCount(0, 3);
    platform::Ref<TreasureMapPanel> panel(OpenMap());
    ASSERT_TRUE(panel);
    Run(1.2);
    ASSERT_TRUE(CloseTouchable(panel.get()));
    ASSERT_TRUE(driver.Click(In(panel.get(), "btn_close")->gameObject()));
    Run(0.1);
    EXPECT_TRUE(panel) << "the pieces fly first";
    Run(1);
    EXPECT_FALSE(panel);
    EXPECT_EQ(Laid(pd().GetTreasureMapFragmentMask(36)), 3);
}

// A complete jigsaw or an empty bag has nothing to fly back: the close is at once.
TEST_F(TreasureMap, AFullJigsawOrAnEmptyBagClosesAtOnce) {
    struct Case { const char* name; std::string record; const char* step; int count; };
    for (const Case& c : {Case{"complete", std::string(36, '1'), "PuzzleSuccess", 3}, Case{"no pieces", "", "Null", 0}}) {
        SCOPED_TRACE(c.name);
        pd().SetTreasureMapFragmentMask(36, c.record);
        pd().SetTreasureMapStep(0, c.step);
        pd().SetTreasureMapFragmentCount(0, c.count);
        platform::Ref<TreasureMapPanel> panel(OpenMap());
        ASSERT_TRUE(panel);
        Run(0.5);
        ASSERT_TRUE(driver.Click(In(panel.get(), "btn_close")->gameObject()));
        Run(0.3);
        EXPECT_FALSE(panel);
    }
}

// Gone while the pieces fly (a kill, or the game sent away): the next opening lays the same ones.
TEST_F(TreasureMap, AFillCutShortIsLaidAgainNextTime) {
    pd().SetTreasureMapFragmentCount(0, 10);
    TreasureMapPanel* panel = OpenMap();
    ASSERT_NE(panel, nullptr);
    Run(0.5);
    const std::string laid = pd().GetTreasureMapFragmentMask(36);
    platform::DestroyImmediate(panel->gameObject());
    Run(0.1);
    panel = OpenMap();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(pd().GetTreasureMapFragmentMask(36), laid);
    EXPECT_EQ(pd().GetTreasureMapFragmentCount(0), 10);
    Run(1.5);
    EXPECT_EQ(TextIn(panel, "needNums/Text"), "<color=red>10</color>/36");
}

// ---------------------------------------------------------------- the chest

TEST_F(TreasureMap, OnlyTheFirstChestPointsAtItsButton) {
    for (int opened : {0, 1}) {
        SCOPED_TRACE(opened);
        pd().SetTreasureMapStep(0, "Receive");
        pd().SetTreasureMapOpenCount(0, opened);
        TreasureMapPanel* panel = OpenMap();
        ASSERT_NE(panel, nullptr);
        Run(0.5);
        EXPECT_EQ(GuidePanel::Instance() != nullptr, opened == 0);
        if (GuidePanel* guide = GuidePanel::Instance()) platform::DestroyImmediate(guide->gameObject());
        platform::DestroyImmediate(panel->gameObject());
        Run(0.1);
    }
}

// mended: the claim was written before the reward was credited, so closing early lost it. The
// claim, the fresh map and the reward's grant are one write at the tap.
TEST_F(TreasureMap, TheClaimIsOneWriteAtTheTap) {
    pd().SetTreasureMapStep(0, "Receive");
    pd().SetTreasureMapPath(0, 1);
    pd().SetTreasureMapOpenCount(0, 0);
    pd().SetTreasureMapFragmentCount(0, 5);
    TreasureMapPanel* panel = OpenMap();
    ASSERT_NE(panel, nullptr);
    Run(0.5);
    EXPECT_FALSE(panel->rewardList.empty());
    EXPECT_NE(GuidePanel::Instance(), nullptr) << "the first chest points at its button";
    ASSERT_TRUE(platform::test::StartWalCount(platform::Prefs::FilePath()));
    panel->ReceiveReward();  // the hint's overlay passes the tap on to the button
    EXPECT_EQ(platform::test::WalCommits(platform::Prefs::FilePath()), 1);
    ASSERT_NE(RewardPanel::Instance(), nullptr);
    EXPECT_EQ(RewardPanel::Instance()->CurShowData2(), panel->rewardList);
    // killed right after the tap: the store holds the claimed chest and the fresh map
    platform::Prefs::Close();
    ASSERT_TRUE(platform::Prefs::Open(app.dataDir()));
    EXPECT_EQ(pd().GetTreasureMapStep(0), "Null");
    EXPECT_EQ(pd().GetTreasureMapOpenCount(0), 1);
    EXPECT_EQ(pd().GetTreasureMapPath(0), -1);
    // a second tap pays nothing more
    panel->ReceiveReward();
    EXPECT_EQ(pd().GetTreasureMapOpenCount(0), 1);
}

// After the presentation the map burns away and the pieces left over start the next jigsaw.
TEST_F(TreasureMap, TheBurnAfterTheClaimStartsTheNextMap) {
    pd().SetTreasureMapStep(0, "Receive");
    pd().SetTreasureMapFragmentCount(0, 5);
    TreasureMapPanel* panel = OpenMap();
    ASSERT_NE(panel, nullptr);
    Run(0.5);
    panel->ReceiveReward();
    ASSERT_NE(RewardPanel::Instance(), nullptr);
    RewardPanel::Instance()->OnClose();
    Run(0.5);
    EXPECT_TRUE(panel->isReceiving) << "burning";
    EXPECT_LT(panel->mapMaterial->GetFloat("_Fade"), 1.0f);
    Run(2);
    EXPECT_FALSE(panel->isReceiving);
    EXPECT_FLOAT_EQ(panel->mapMaterial->GetFloat("_Fade"), 1.0f);
    EXPECT_EQ(Laid(pd().GetTreasureMapFragmentMask(36)), 5);
    EXPECT_EQ(pd().GetTreasureMapFragmentCount(0), 5);
}

}  // namespace
}  // namespace Pellora
