// The tutorials of a level on the overlay: the aiming steps of levels 1 and 2 from a fresh
// profile, ended by the player's own shot; the close rule of each kind of guide; the guide
// event at the end of the frame; chained overlays keeping their own back-key entry and timer;
// the table order of the level tutorials and the start bonus after a failed advertisement.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/engine/HudPort.h"
#include "game/engine/InputDetector.h"
#include "game/engine/PlayerBubbles.h"
#include "game/engine/Shooter.h"
#include "game/framework/BaseUIPanel.h"
#include "game/data/PreData.h"
#include "game/ingame/GameUIManager.h"
#include "game/ingame/GuidePanel.h"
#include "game/ingame/InGameBoosterButton.h"
#include "game/ingame/GuideDemo.h"
#include "game/ingame/HollowMask.h"
#include "game/ingame/LevelGuideDriver.h"
#include "game/ingame/LevelSceneFixture.h"
#include "game/ingame/StartEndTipPanel.h"
#include "game/base/KestUtils.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/render/Camera.h"
#include "platform/fx/Animator.h"
#include "platform/render/RenderSystem.h"
#include "platform/device/Device.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TestDriver.h"

namespace Pellora {
namespace {

class LevelTutorial : public test::LevelScene {
protected:
    void SetUp() override {
        test::LevelScene::SetUp();
        withTutorials = true;
        events = GuidePanel::MyCallDelegate_Guide().Add([this](bool value) {
            ++guideEvents;
            lastEvent = value;
        });
    }
    void TearDown() override {
        GuidePanel::MyCallDelegate_Guide().Remove(events);
        test::LevelScene::TearDown();
    }
    PlayerDataManager* pd() { return PlayerDataManager::Instance(); }
    // Opens the level and waits for its start tip to close and its tutorial to come up.
    void OpenWithTutorial(int level) {
        LevelAttempt::Current().RealLevel = level;
        Open(level);
        input = platform::FindObjectOfType<InputDetector>();
        launcher = platform::FindObjectOfType<PlayerBubbles>();
        ASSERT_NE(input, nullptr);
        app.RunUntil([] { return GuidePanel::Instance() != nullptr; }, 5, Frame);
    }
    // A bare overlay opened the way the tutorial steps open it.
    GuidePanel* OpenPanel() {
        BaseUIPanel::Instance()->LoadPref(PanelId::GuidePanel, false);
        return GuidePanel::Instance();
    }
    // Closes and steps one frame so that the destruction has happened.
    void Step() { app.Step(Frame); }
    bool Alive(const platform::Ref<GuidePanel>& p) const { return static_cast<bool>(p); }

    int events = 0;
    int guideEvents = 0;
    bool lastEvent = false;
    InputDetector* input = nullptr;
    PlayerBubbles* launcher = nullptr;
};

// Level 1 on a fresh profile shows the left-right aiming step: the hand sweeps over the aiming
// area, the aim follows it, and the player's own drag and release closes the step and shoots.
TEST_F(LevelTutorial, LevelOneAimsWithTheHandAndThePlayersShotEndsIt) {
    OpenWithTutorial(1);
    GuidePanel* panel = GuidePanel::Instance();
    ASSERT_NE(panel, nullptr) << "the aiming step opens after the start tip";
    EXPECT_EQ(Common::CurGuide, GuideType::TipLineLR);
    EXPECT_EQ(panel->ShownLayout(), GuideTipLayout::t4) << "a first visit gets the welcome layout";
    platform::Transform* hand = panel->transform()->Find("hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->gameObject()->activeInHierarchy());
    // The hand starts over the screen point the step names and sits above the launcher.
    float w = 540, h = 960;
    EXPECT_NEAR(hand->position().x, std::floor(w / 2) - w / 6, 2);
    EXPECT_NEAR(hand->position().y, h * 0.4f, 2);
    platform::Vector3 launcherOnScreen = platform::Camera::main()->WorldToScreenPoint(launcher->transform()->position());
    EXPECT_GT(hand->position().y, launcherOnScreen.y);
    float startX = hand->position().x;
    app.RunFor(0.5, Frame);
    EXPECT_GT(hand->position().x, startX + 20) << "the hand sweeps to the right";
    EXPECT_TRUE(input->IsMouseDown()) << "the hand's sweep aims the launcher";

    int shots = launcher->NumBubblesLeft;
    platform::Ref<GuidePanel> ref(panel);
    platform::TestDriver driver(app);
    platform::Vector2 aim{launcherOnScreen.x + 40, launcherOnScreen.y + 300};
    driver.Press(aim);
    EXPECT_TRUE(panel->IsPressed);
    for (int i = 0; i < 6; ++i) driver.Move({aim.x, aim.y + static_cast<float>(i % 2)});
    EXPECT_TRUE(input->IsMouseDown()) << "the touch went through to the shot input";
    driver.Release(aim);
    EXPECT_EQ(Common::CurGuide, GuideType::Null);
    EXPECT_FALSE(Alive(ref)) << "the overlay is gone at the end of the frame of the shot";
    EXPECT_EQ(guideEvents, 1);
    EXPECT_TRUE(lastEvent);
    EXPECT_EQ(GuidePanel::Instance(), nullptr);
    app.RunFor(0.3, Frame);
    EXPECT_EQ(launcher->NumBubblesLeft, shots - 1) << "the release fired the shot";
}

TEST_F(LevelTutorial, LevelTwoShowsTheUpDownAimingStep) {
    pd()->SetLevelScore(1, 100);
    OpenWithTutorial(2);
    ASSERT_NE(GuidePanel::Instance(), nullptr);
    EXPECT_EQ(Common::CurGuide, GuideType::TipLineTB);
    EXPECT_EQ(GuidePanel::Instance()->ShownLayout(), GuideTipLayout::t1);
}

// The launcher ends a booster's tutorial with that booster's first shot: the level's HUD closes
// the open overlay when asked.
TEST_F(LevelTutorial, TheLauncherCanCloseTheOpenTutorial) {
    Open(5);
    Common::CurGuide = GuideType::LightBombGet;  // the bomb tutorial of level 5
    ASSERT_NE(OpenPanel(), nullptr);
    Hud().CloseGuide();
    Step();
    EXPECT_EQ(GuidePanel::Instance(), nullptr);
    Hud().CloseGuide();  // none open: nothing happens
}

// Without a touch the aiming step closes itself after five seconds and lets the aim go.
TEST_F(LevelTutorial, AnUntouchedAimingStepEndsAfterFiveSeconds) {
    OpenWithTutorial(1);
    platform::Ref<GuidePanel> ref(GuidePanel::Instance());
    ASSERT_TRUE(ref);
    app.RunFor(4.8, Frame);
    EXPECT_TRUE(Alive(ref));
    app.RunFor(0.4, Frame);
    EXPECT_FALSE(Alive(ref));
    EXPECT_EQ(Common::CurGuide, GuideType::Null);
    EXPECT_FALSE(input->IsMouseDown());
}

// What closing does for each kind of guide.
TEST_F(LevelTutorial, EachKindOfGuideClosesByItsOwnRule) {
    Open(14);  // every booster is offered from level 13 on
    ASSERT_TRUE(WaitForInput());
    launcher = platform::FindObjectOfType<PlayerBubbles>();
    ASSERT_NE(launcher, nullptr);
    GameUIManager* ui = GameUIManager::Instance();
    ASSERT_NE(ui, nullptr);
    const PropType kinds[] = {PropType::Booster_Light, PropType::Booster_Thunder, PropType::Booster_Wind,
                              PropType::Booster_Fire};
    for (PropType kind : kinds) pd()->SetBoosterCount(kind, 5);
    // The booster the closing pressed: the one the player has one less of.
    auto pressedKind = [&] {
        for (PropType kind : kinds)
            if (pd()->GetBoosterCount(kind) == 4) return static_cast<int>(kind);
        return -1;
    };
    auto coverDown = [&](int slot) {
        platform::Transform* bubble = ui->buttons[static_cast<size_t>(slot)]->Find("BG/Bubble");
        return bubble->gameObject()->GetComponent<platform::RectTransform>()->anchoredPosition().y < -299;
    };
    struct Case {
        GuideType guide;
        bool panelStays;
        GuideType after;
        int pressed;  // the booster kind pressed, -1 none
    };
    const Case cases[] = {
        {GuideType::TipLineLR, true, GuideType::TipLineLR, -1},
        {GuideType::Exchange, true, GuideType::Null, -1},
        {GuideType::LightBombGet, false, GuideType::LightBombGet, -1},
        {GuideType::FireBallGet, false, GuideType::FireBallGet, -1},
        {GuideType::Spark, false, GuideType::Null, -1},
        {GuideType::LightBombUse, false, GuideType::Null, static_cast<int>(PropType::Booster_Light)},
        {GuideType::FireBallUse, false, GuideType::Null, static_cast<int>(PropType::Booster_Fire)},
        {GuideType::WindUse, false, GuideType::Null, static_cast<int>(PropType::Booster_Wind)},
        {GuideType::LightningUse, false, GuideType::Null, static_cast<int>(PropType::Booster_Thunder)},
    };
    bool lightningClosedSlot1 = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.guide)));
        int before = guideEvents;
        GuidePanel* panel = OpenPanel();
        ASSERT_NE(panel, nullptr);
        platform::Ref<GuidePanel> ref(panel);
        Common::CurGuide = c.guide;
        panel->GuideShow(true, true, nullptr, false, GuideTipLayout::t2, false, {}, "step", true);
        panel->OnClose();
        Step();
        EXPECT_EQ(Alive(ref), c.panelStays);
        EXPECT_EQ(Common::CurGuide, c.after);
        EXPECT_EQ(pressedKind(), c.pressed);
        if (c.guide == GuideType::LightningUse) {
            app.RunFor(0.5, Frame);
            lightningClosedSlot1 = coverDown(1);
        }
        EXPECT_EQ(guideEvents - before, c.panelStays ? 0 : 1) << "the event fires once the panel is destroyed";
        if (c.guide == GuideType::Exchange && ref) {
            EXPECT_FALSE(ref->transform()->Find("bg/Tips")->gameObject()->activeSelf()) << "its tips hide";
            EXPECT_FALSE(BaseUIPanel::Instance()->HasOnBack(ref->BackEntryId()));
        }
        if (ref) platform::Destroy(ref->gameObject());
        Step();
        Common::CurGuide = GuideType::Null;
        // The pressed booster goes back: the launcher and the covers as they were.
        if (launcher->IsSpecialBubbleActive()) launcher->OnSpecialBubbleShootOver(true);
        for (PropType kind : kinds) pd()->SetBoosterCount(kind, 5);
        for (int i = 0; i < 4; ++i) Hud().LockCover_Open(static_cast<InGameButtonSlot>(i));
        ASSERT_TRUE(WaitForInput());
        ASSERT_TRUE(app.RunUntil([&] { return launcher->CanSwapBubbles(); }, 5, Frame));
    }
    EXPECT_TRUE(lightningClosedSlot1) << "the lightning step closes slot 1's cover";
}

TEST_F(LevelTutorial, AUseGuideWaitsWhileTheLauncherIsBusy) {
    Open(14);  // every booster is offered from level 13 on
    ASSERT_TRUE(WaitForInput());
    launcher = platform::FindObjectOfType<PlayerBubbles>();
    ASSERT_NE(launcher, nullptr);
    ASSERT_TRUE(app.RunUntil([&] { return launcher->CanSwapBubbles(); }, 5, Frame));
    pd()->SetBoosterCount(PropType::Booster_Light, 5);
    screen->IsInputLocked = true;  // a turn still resolving
    platform::Ref<GuidePanel> ref(OpenPanel());
    Common::CurGuide = GuideType::LightBombUse;
    ref->OnClose();
    Step();
    EXPECT_TRUE(Alive(ref));
    EXPECT_EQ(pd()->GetBoosterCount(PropType::Booster_Light), 5) << "nothing pressed yet";
    screen->IsInputLocked = false;
    ref->OnClose();
    Step();
    EXPECT_FALSE(Alive(ref));
    EXPECT_EQ(pd()->GetBoosterCount(PropType::Booster_Light), 4) << "the bomb pressed once";
}

// A step that opens the next step's overlay from its own close: the old overlay goes with its
// own back-key entry only, and the new overlay's countdown keeps running.
TEST_F(LevelTutorial, AChainedOverlayKeepsItsBackKeyEntryAndItsTimer) {
    Open(9);
    BaseUIPanel* panels = BaseUIPanel::Instance();
    platform::Ref<GuidePanel> first(OpenPanel());
    Common::CurGuide = GuideType::Spark;
    first->GuideShow(true, true, nullptr, false, GuideTipLayout::t1, false, {}, "one", true);
    // The next step opens before the first is destroyed (end of frame).
    BaseUIPanel::Instance()->LoadPref(PanelId::GuidePanel, false);
    std::vector<GuidePanel*> all = platform::FindObjectsOfType<GuidePanel>();
    GuidePanel* second = nullptr;
    for (GuidePanel* p : all)
        if (p != first.get()) second = p;
    ASSERT_NE(second, nullptr);
    platform::Ref<GuidePanel> next(second);
    int secondEntry = next->BackEntryId();
    first->OnClose();
    Common::CurGuide = GuideType::Spark;
    next->GuideShow(true, true, nullptr, false, GuideTipLayout::t1, false, {}, "two", true);
    Step();
    ASSERT_FALSE(Alive(first));
    EXPECT_TRUE(panels->HasOnBack(secondEntry)) << "the second overlay's back-key entry stays";
    EXPECT_EQ(panels->BackStackCount(), 1);
    EXPECT_TRUE(KestUtils::Instance()->CheckDoBeforeTimeIsPlaying("guideT1")) << "its countdown survives";
    panels->OnBackKey();
    Step();
    EXPECT_FALSE(Alive(next)) << "the back key closes the overlay that is up";
    EXPECT_EQ(panels->BackStackCount(), 0);
}

TEST_F(LevelTutorial, LayoutTimersCloseTheirSteps) {
    Open(9);
    struct Case {
        GuideTipLayout layout;
        double seconds;
    };
    for (Case c : {Case{GuideTipLayout::t1, 5}, Case{GuideTipLayout::t2, 10}, Case{GuideTipLayout::t3, 10},
                   Case{GuideTipLayout::t4, 5}, Case{GuideTipLayout::t5, 5}}) {
        SCOPED_TRACE(static_cast<int>(c.layout));
        platform::Ref<GuidePanel> ref(OpenPanel());
        Common::CurGuide = GuideType::Stone;
        ref->GuideShow(false, false, nullptr, false, c.layout, false, {}, "step", true);
        app.RunFor(c.seconds - 0.2, Frame);
        EXPECT_TRUE(Alive(ref));
        app.RunFor(0.4, Frame);
        EXPECT_FALSE(Alive(ref));
    }
    platform::Ref<GuidePanel> ref(OpenPanel());
    ref->GuideShow(false, false, nullptr, false, static_cast<GuideTipLayout>(7), false, {}, "step", true);
    app.RunFor(11, Frame);
    EXPECT_TRUE(Alive(ref)) << "an unknown layout starts no timer";
    platform::Destroy(ref->gameObject());
    Step();
}

// When two tutorials name the same level the first pending one in table order shows; the
// get-a-booster step lends the booster it shows.
TEST_F(LevelTutorial, TheDriverShowsTheFirstPendingTableRowOfTheLevel) {
    Open(9);
    int level = LevelGuideDriver::GuideLevel(4);
    ASSERT_GT(level, 3);
    pd()->SetBoosterCount(PropType::Booster_Light, 0);
    EXPECT_EQ(LevelGuideDriver::Run(level), GuideType::LightBombGet);
    EXPECT_EQ(pd()->GetBoosterCount(PropType::Booster_Light), 1);
    ASSERT_NE(GuidePanel::Instance(), nullptr);
    EXPECT_TRUE(GuidePanel::Instance()->transform()->Find("skip")->gameObject()->activeSelf());
    GuidePanel::Instance()->OnClose();
    Step();
    EXPECT_EQ(Common::CurGuide, GuideType::LightBombGet) << "a get step survives its close";
    // The start tip comes back for a second after a later level's tutorial.
    app.RunFor(0.1, Frame);
    ASSERT_NE(StartEndTipPanel::Instance(), nullptr);
    Common::CurGuide = GuideType::Null;
    app.RunFor(1.5, Frame);
    EXPECT_EQ(StartEndTipPanel::Instance(), nullptr);

    // Once done it is no longer shown, and a level with nothing pending shows nothing.
    pd()->SetGuideStrs("Spark");
    EXPECT_EQ(LevelGuideDriver::Run(level), GuideType::Null);
    EXPECT_EQ(GuidePanel::Instance(), nullptr);
}

// The get-a-booster steps lend their booster after the bottom bar was set up for the level, so
// the button must show the lent one; a player who owns some keeps his own count.
TEST_F(LevelTutorial, AGetStepsLentBoosterShowsOnItsButton) {
    struct Case {
        int level;
        GuideType guide;
        PropType kind;
        int owned;
        const char* label;
    };
    const Case cases[] = {
        {5, GuideType::LightBombGet, PropType::Booster_Light, 0, "1"},
        {5, GuideType::LightBombGet, PropType::Booster_Light, 3, "3"},
        {7, GuideType::FireBallGet, PropType::Booster_Fire, 0, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level * 10 + c.owned);
        pd()->SetBoosterCount(c.kind, c.owned);
        OpenWithTutorial(c.level);
        ASSERT_EQ(Common::CurGuide, c.guide);
        app.RunFor(0.5, Frame);
        GameUIManager* ui = GameUIManager::Instance();
        ASSERT_TRUE(ui && ui->buttons[static_cast<size_t>(c.kind)]);
        auto* button = ui->buttons[static_cast<size_t>(c.kind)]->gameObject()->GetComponent<InGameBoosterButton>();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(pd()->GetBoosterCount(c.kind), c.owned > 0 ? c.owned : 1);
        EXPECT_EQ(button->AmountLabel(), c.label);
        GuidePanel::Instance()->OnClose();
        Step();
        Common::CurGuide = GuideType::Null;
    }
}

TEST_F(LevelTutorial, AFailedStartTipAdvertisementLeavesTheBonusFree) {
    Open(20);
    int granted = 0;
    StartEndTipPanel::Bonus().AddShots = [&](int shots, const std::string&) { granted += shots; };
    // Let the level's own tip go first.
    app.RunFor(2, Frame);
    Common::CurGuide = GuideType::Null;
    if (StartEndTipPanel* open = StartEndTipPanel::Instance()) open->OnClose();
    Step();
    BaseUIPanel::Instance()->LoadPref(PanelId::StartEndTipPanel, false);
    StartEndTipPanel* tip = StartEndTipPanel::Instance();
    ASSERT_NE(tip, nullptr);
    tip->ShowText("start", false, 2, true, false);
    tip->OfferBonus = 4;
    tip->StartAdOffer();
    tip->GrantStartBonus();
    EXPECT_FALSE(tip->IsGranted) << "no grant while the advertisement runs";
    tip->OnAdFinished(false);
    tip->GrantStartBonus();
    EXPECT_TRUE(tip->IsGranted) << "a failed advertisement no longer holds the grant back";

    BaseUIPanel::Instance()->LoadPref(PanelId::StartEndTipPanel, false);
    StartEndTipPanel* second = nullptr;
    for (StartEndTipPanel* p : platform::FindObjectsOfType<StartEndTipPanel>())
        if (p != tip) second = p;
    ASSERT_NE(second, nullptr);
    second->ShowText("start", false, 2, true, false);
    second->OfferBonus = 4;
    second->StartAdOffer();
    second->OnAdFinished(true);
    second->GrantStartBonus();
    EXPECT_EQ(granted, 4) << "a watched advertisement grants its shots";
    second->GrantStartBonus();
    EXPECT_EQ(granted, 4) << "at most once";
    StartEndTipPanel::Bonus() = {};
}

// A picture card shows its guide's two pictures and title, a guide without a card keeps the
// template's; the rectangular spotlight lets a touch through only inside its hole.
TEST_F(LevelTutorial, CardsShowTheirGuidesPicturesAndTheRectangularSpotlightPassesOnlyItsHole) {
    Open(20);
    app.RunFor(2, Frame);
    GuidePanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->Tip2Pngs.size(), 74u);
    auto sprite = [&](const char* path) {
        return panel->transform()->Find(path)->gameObject()->GetComponent<platform::Image>()->sprite();
    };
    platform::Sprite* template1 = sprite("bg/Tips/tip2/tipPngs/Image1");
    Common::CurGuide = GuideType::MapPiece;
    panel->GuideShow(false, false, nullptr, false, GuideTipLayout::t2, true, {}, "x", true);
    EXPECT_EQ(sprite("bg/Tips/tip2/tipPngs/Image1"), template1) << "no card: the template's pictures";
    Common::CurGuide = GuideType::Stone;
    panel->GuideShow(false, false, nullptr, false, GuideTipLayout::t2, true, {}, "x", true);
    EXPECT_EQ(sprite("bg/Tips/tip2/tipPngs/Image1"), panel->Tip2Pngs[8]);
    EXPECT_EQ(sprite("bg/Tips/tip2/tipPngs/Image2"), panel->Tip2Pngs[9]);
    EXPECT_EQ(panel->transform()->Find("bg/Tips/tip2/title/Text")->gameObject()->GetComponent<platform::Text>()->text(),
              PreData::Instance()->GetText(20020));

    platform::GameObject* swap = platform::GameObject::Find("BubbleSwitchButton");
    ASSERT_NE(swap, nullptr);
    Common::CurGuide = GuideType::Null;
    panel->GuideShow(true, false, swap->transform(), true, GuideTipLayout::Null, false, {}, "", true);
    platform::Transform* mask = panel->transform()->Find("Mask");
    ASSERT_TRUE(mask->gameObject()->activeSelf());
    EXPECT_FALSE(panel->transform()->Find("Mask_circle")->gameObject()->activeSelf());
    platform::Rect hole;
    ASSERT_TRUE(mask->gameObject()->GetComponent<HollowMask>()->Hole(hole));
    app.Step(Frame);
    platform::TestDriver driver(app);
    platform::Vector2 inside = driver.ScreenPoint(swap);
    auto topHit = [&](platform::Vector2 at) -> platform::GameObject* {
        auto hits = platform::EventSystem::current()->RaycastAll(at);
        return hits.empty() ? nullptr : hits.front().gameObject.get();
    };
    EXPECT_NE(topHit(inside), mask->gameObject()) << "the hole lets the swap button take the touch";
    EXPECT_EQ(topHit({270, 480}), mask->gameObject()) << "outside the hole the mask takes it";
    // Drawn for a look, with a tip; the PNG goes to $PELLORA_LEVEL_SHOT_DIR, else "level-shots".
    panel->GuideShow(true, false, swap->transform(), true, GuideTipLayout::t1, false, {0, 0, 0},
                     PreData::Instance()->GetText(10057), false);
    app.RunFor(0.3, Frame);
    const std::filesystem::path dir = test::LevelShotDir();
    EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot((dir / "tutorial_rect_spotlight.png").string()));
    panel->GuideShow(true, false, nullptr, false, GuideTipLayout::Null, false, {}, "", true);
    EXPECT_FALSE(mask->gameObject()->GetComponent<HollowMask>()->Hole(hole)) << "no target, no hole";
}

// The rule card (t3) plays its moving picture: a red shot flies into the cluster and pops the two
// reds it meets, not the blue; each showing adds one copy, and a guide without a picture gets none.
TEST_F(LevelTutorial, TheRuleCardPlaysItsMovingPicture) {
    Open(20);
    app.RunFor(2, Frame);
    GuidePanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    platform::Transform* tip3 = panel->transform()->Find("bg/Tips/tip3");
    auto copies = [&] {
        std::vector<GuideDemo*> found;
        for (int i = 0; i < tip3->childCount(); ++i)
            if (auto* demo = tip3->GetChild(i)->gameObject()->GetComponent<GuideDemo>()) found.push_back(demo);
        return found;
    };
    Common::CurGuide = GuideType::Stone;
    panel->GuideShow(false, false, nullptr, false, GuideTipLayout::t3, true, {}, "x", true);
    EXPECT_TRUE(copies().empty());
    Common::CurGuide = GuideType::BasicRule;
    panel->GuideShow(false, false, nullptr, false, GuideTipLayout::t3, true, {}, PreData::Instance()->GetText(10154), true);
    ASSERT_EQ(copies().size(), 1u);
    platform::Transform* demo = copies()[0]->transform();
    EXPECT_EQ(demo->localPosition(), (platform::Vector3{0, 0, 0}));
    EXPECT_TRUE(demo->gameObject()->GetComponent<platform::Animator>()->GetCurrentAnimatorStateInfo().IsName("GuideAction_base"));
    // A third of the way the shot is still flying; then the reds pop and the blue stays.
    app.RunFor(0.8, Frame);
    EXPECT_TRUE(demo->Find("shot")->gameObject()->activeSelf());
    const std::filesystem::path dir = test::LevelShotDir();
    EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot((dir / "tutorial_rule_card.png").string()));
    app.RunFor(0.7, Frame);
    EXPECT_FALSE(demo->Find("shot")->gameObject()->activeSelf());
    EXPECT_LT(demo->Find("cluster/c0")->localScale().x, 0.9f);
    EXPECT_LT(demo->Find("cluster/c1")->localScale().x, 0.9f);
    EXPECT_FLOAT_EQ(demo->Find("cluster/c2")->localScale().x, 1);
    panel->GuideShow(false, false, nullptr, false, GuideTipLayout::t3, true, {}, "x", true);
    EXPECT_EQ(copies().size(), 2u) << "each showing adds a copy";
}

// The tutorials of levels 2, 3 and 5 drawn for a look; the PNGs go to $PELLORA_LEVEL_SHOT_DIR,
// else to "level-shots" in the working directory.
// Level 3's swap step: a tap on the swap button through the spotlight's hole swaps the two
// bubbles, ends the step and closes the overlay; the swap counts toward the kept total.
TEST_F(LevelTutorial, ASwapThroughTheLevelThreeSpotlightClosesIt) {
    pd()->SetGuideStrs(PlayerDataManager::DefaultGuideStrs());
    OpenWithTutorial(3);
    ASSERT_NE(GuidePanel::Instance(), nullptr);
    ASSERT_EQ(Common::CurGuide, GuideType::Exchange);
    ASSERT_TRUE(app.RunUntil([&] { return launcher->CanSwapBubbles(); }, 2, Frame));
    app.RunFor(0.6, Frame);
    const int total = Common::TotalSwapCount;
    platform::GameObject* swap = platform::GameObject::Find("BubbleSwitchButton");
    ASSERT_NE(swap, nullptr);
    platform::TestDriver driver(app);
    driver.Click(driver.ScreenPoint(swap));
    app.RunFor(0.5, Frame);
    EXPECT_EQ(launcher->SwapBubblesCount, 1);
    EXPECT_EQ(Common::TotalSwapCount, total + 1);
    EXPECT_EQ(Common::CurGuide, GuideType::Null);
    EXPECT_EQ(GuidePanel::Instance(), nullptr);
}

TEST_F(LevelTutorial, TutorialScreensAreDrawn) {
    const std::filesystem::path dir = test::LevelShotDir();
    struct Case {
        int level;
        GuideType guide;
        const char* file;
    };
    for (Case c : {Case{2, GuideType::TipLineTB, "tutorial_level_2.png"},
                   Case{3, GuideType::Exchange, "tutorial_level_3.png"},
                   Case{5, GuideType::LightBombGet, "tutorial_level_5.png"}}) {
        SCOPED_TRACE(c.level);
        pd()->SetGuideStrs(PlayerDataManager::DefaultGuideStrs());
        OpenWithTutorial(c.level);
        ASSERT_NE(GuidePanel::Instance(), nullptr);
        EXPECT_EQ(Common::CurGuide, c.guide);
        app.RunFor(0.6, Frame);
        EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot((dir / c.file).string()));
        if (GuidePanel* open = GuidePanel::Instance()) platform::Destroy(open->gameObject());
        Common::CurGuide = GuideType::Null;
        app.Step(Frame);
    }
}

}  // namespace
}  // namespace Pellora

namespace Pellora {
namespace {

// A booster's full charge: its label shows at the middle of the screen and flies into the button,
// which takes no press meanwhile; on the booster's get-tutorial level the use tutorial follows
// with its text, and on any other level nothing follows.
TEST_F(LevelTutorial, AFullChargeOnItsTutorialLevelOpensTheUseTutorial) {
    struct Case {
        PropType kind;
        int column;  // of the tutorial table: the level of the booster's get step
        GuideType get, use;
        int text;
        bool onItsLevel;
    };
    const Case cases[] = {
        {PropType::Booster_Light, 4, GuideType::LightBombGet, GuideType::LightBombUse, 10059, true},
        {PropType::Booster_Fire, 5, GuideType::FireBallGet, GuideType::FireBallUse, 10062, true},
        {PropType::Booster_Light, 4, GuideType::LightBombGet, GuideType::LightBombUse, 10059, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind) * 10 + c.onItsLevel);
        const int tutorialLevel = LevelGuideDriver::GuideLevel(c.column);
        ASSERT_GT(tutorialLevel, 3);
        pd()->SetGuideStrs("LightBombUse,FireBallUse");
        Open(c.onItsLevel ? tutorialLevel : tutorialLevel + 10);
        ASSERT_TRUE(WaitForInput());
        if (BaseUIPanel* panels = BaseUIPanel::Instance()) panels->CloseAllPanel();
        app.RunFor(0.5, Frame);
        Common::CurGuide = c.get;  // its get step was closed and stays the current tutorial
        GameUIManager* ui = GameUIManager::Instance();
        ASSERT_NE(ui, nullptr);
        ui->BootsOpenParams[static_cast<int>(c.kind)] = true;
        const auto slot = static_cast<size_t>(c.kind);
        platform::Transform* button = ui->buttons[slot].get();
        platform::Transform* label = ui->PropFullText[c.kind == PropType::Booster_Light ? 0 : 1].get();
        ui->SetBoosterButtonFill(c.kind, 1, 0, false);
        // The bomb's label comes a moment after its fill; by 0.9 s either is up.
        app.RunFor(0.9, Frame);
        ASSERT_TRUE(label->gameObject()->activeInHierarchy());
        const float w = static_cast<float>(platform::Device::screenWidth());
        const float h = static_cast<float>(platform::Device::screenHeight());
        EXPECT_NEAR(label->position().x, w * 0.5f, 1);
        EXPECT_NEAR(label->position().y, h * 0.45f, 1);
        auto* group = button->gameObject()->GetComponent<platform::CanvasGroup>();
        ASSERT_NE(group, nullptr);
        EXPECT_FALSE(group->blocksRaycasts()) << "the button takes no press while its label flies";
        EXPECT_EQ(GuidePanel::Instance(), nullptr);
        if (!c.onItsLevel) {
            // A second full charge while the first flies: the button is given back all the same.
            ui->EnergyFull(c.kind, label);
            app.RunFor(0.5, Frame);
            EXPECT_FALSE(group->blocksRaycasts());
        }
        app.RunFor(2.0, Frame);
        EXPECT_FALSE(label->gameObject()->activeInHierarchy());
        EXPECT_FLOAT_EQ(label->localScale().x, 1);
        EXPECT_TRUE(group->blocksRaycasts());
        if (!c.onItsLevel) {
            EXPECT_EQ(GuidePanel::Instance(), nullptr);
            EXPECT_EQ(Common::CurGuide, c.get);
            continue;
        }
        ASSERT_NE(GuidePanel::Instance(), nullptr);
        EXPECT_EQ(Common::CurGuide, c.use);
        EXPECT_EQ(GuidePanel::Instance()->ShownLayout(), GuideTipLayout::t1);
        bool textShown = false;
        for (auto* text : GuidePanel::Instance()->gameObject()->GetComponentsInChildren<platform::Text>())
            textShown |= text->gameObject()->activeInHierarchy() && text->text() == PreData::Instance()->GetText(c.text);
        EXPECT_TRUE(textShown);
        GuidePanel::Instance()->OnClose(true);
        Common::CurGuide = GuideType::Null;
        Step();
    }
}

}  // namespace
}  // namespace Pellora
