// The back key: the topmost popup closes first; with none open it asks to quit on the level map,
// opens the settings in a level, and leaves the event-zone map. Entries of destroyed panels never
// run.
#include <gtest/gtest.h>

#include "game/events/InstanceZonesManager.h"
#include "game/framework/PanelTestSupport.h"
#include "game/ingame/GameScreen.h"
#include "game/ingame/ResultPanel.h"
#include "game/ingame/StartEndTipPanel.h"
#include "game/map/SelectLevelPanel.h"
#include "game/settings/SetPanel.h"
#include "game/settings/SurePanel.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"
#include "platform/core/NodeLookup.h"

namespace Pellora {
namespace {

class BackKey : public test::PanelTest {
protected:
    // Lets a panel finish its pop-in so a close starts from its full size.
    platform::Ref<platform::GameObject> OpenSettled(PanelId id) {
        platform::Ref<platform::GameObject> go(Open(id));
        Run(0.25);
        return go;
    }
    template <class T>
    static T* AddTo(const char* name) {
        return platform::GameObject::Create(name)->AddComponent<T>();
    }
};

TEST_F(BackKey, ClosesTheUpperPopupThenTheLowerThenAsksToQuitOnTheMap) {
    platform::OptionalLookup bareMap;  // the map panel stands without its template
    AddTo<SelectLevelPanel>("SelectLevelPanel");
    auto lower = OpenSettled(PanelId::BagPanel);
    auto upper = OpenSettled(PanelId::HeadPanel);

    driver.Back();
    Run(0.3);
    EXPECT_FALSE(upper);
    EXPECT_TRUE(lower);

    driver.Back();
    Run(0.3);
    EXPECT_FALSE(lower);
    EXPECT_EQ(SurePanel::Instance(), nullptr);

    driver.Back();
    ASSERT_NE(SurePanel::Instance(), nullptr);
    EXPECT_EQ(SurePanel::Instance()->Mode(), "quit game");
    EXPECT_EQ(panels->BackStackCount(), 1) << "the quit question is itself a popup";
}

TEST_F(BackKey, NoQuitQuestionWhileTheWaitingOverlayIsOpen) {
    platform::OptionalLookup bareMap;  // the map panel stands without its template
    AddTo<SelectLevelPanel>("SelectLevelPanel");
    ASSERT_NE(Open(PanelId::LoadingPanel), nullptr);
    driver.Back();
    EXPECT_EQ(SurePanel::Instance(), nullptr);
}

TEST_F(BackKey, InALevelOpensTheSettingsUnlessLockedTippingOrFinished) {
    auto* screen = AddTo<GameScreen>("GameScreen");
    screen->IsInputLocked = true;
    driver.Back();
    EXPECT_EQ(SetPanel::Instance(), nullptr) << "input locked";

    screen->IsInputLocked = false;
    platform::GameObject* tip = Open(PanelId::StartEndTipPanel);
    driver.Back();
    EXPECT_EQ(SetPanel::Instance(), nullptr) << "tip panel open";
    EXPECT_TRUE(tip->activeSelf()) << "the key is not handled at all";
    platform::DestroyImmediate(tip);

    platform::GameObject* result = Open(PanelId::ResultPanel);
    result->GetComponent<ResultPanel>()->SetPopup(false);
    driver.Back();
    EXPECT_EQ(SetPanel::Instance(), nullptr) << "result panel open";
    platform::DestroyImmediate(result);

    driver.Back();
    EXPECT_NE(SetPanel::Instance(), nullptr);
}

TEST_F(BackKey, OnTheEventMapRunsItsCloseStep) {
    auto* zones = AddTo<InstanceZonesManager>("InstanceZonesManager");
    int closed = 0;
    zones->Closing.Add([&] { ++closed; });
    driver.Back();
    EXPECT_EQ(closed, 1);
}

TEST_F(BackKey, DoesNothingWhilePaused) {
    platform::OptionalLookup bareMap;  // the map panel stands without its template
    AddTo<SelectLevelPanel>("SelectLevelPanel");
    auto popup = OpenSettled(PanelId::BagPanel);
    app.SetPaused(true);
    Run(0.05);
    EXPECT_TRUE(panels->isPaused);
    driver.Back();
    Run(0.3);
    EXPECT_TRUE(popup);
    EXPECT_EQ(SurePanel::Instance(), nullptr);
    app.SetPaused(false);
    Run(0.05);
    driver.Back();
    Run(0.3);
    EXPECT_FALSE(popup);
}

TEST_F(BackKey, ALowerPopupClosingFirstTakesOnlyItsOwnEntry) {
    auto lower = OpenSettled(PanelId::BagPanel);
    auto upper = OpenSettled(PanelId::HeadPanel);
    lower->GetComponent<BaseUIBase>()->OnClose();
    Run(0.3);
    EXPECT_FALSE(lower);
    EXPECT_EQ(panels->BackStackCount(), 1);
    driver.Back();
    Run(0.3);
    EXPECT_FALSE(upper) << "the upper popup's own entry stayed on top";
}

TEST_F(BackKey, AfterASceneChangeTheDestroyedPopupIsNeverCalled) {
    // A scene of its own with only the level screen on it: the real level scene would build its
    // field when the program has the board's components registered, and lock input for its start.
    platform::SceneManager::Register("BareLevelScene", [](platform::Scene&) {
        test::MakeUiScene();
        platform::GameObject::Create("GameScreen")->AddComponent<GameScreen>();
    });
    auto popup = OpenSettled(PanelId::BagPanel);
    // An entry pushed by a screen outside the panel base, owned by the popup.
    int strayCalls = 0;
    panels->PushOnBack([&] { ++strayCalls; }, popup.get());
    platform::SceneManager::LoadScene("BareLevelScene");
    Run(0.05);
    ASSERT_FALSE(popup);
    ASSERT_NE(GameScreen::Instance(), nullptr);

    driver.Back();
    EXPECT_EQ(strayCalls, 0);
    EXPECT_NE(SetPanel::Instance(), nullptr) << "an empty live stack: the level's settings open";
}

TEST_F(BackKey, CloseAllPanelClosesEveryPopupAndEndsDespiteAStuckHandler) {
    auto a = OpenSettled(PanelId::BagPanel);
    int stuck = 0;
    panels->PushOnBack([&] { ++stuck; });  // never takes its entry off
    auto b = OpenSettled(PanelId::HeadPanel);
    panels->CloseAllPanel();
    EXPECT_EQ(panels->BackStackCount(), 0);
    EXPECT_EQ(stuck, 1);
    Run(0.3);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST_F(BackKey, PopOnBackAnswersTheTopAndNothingWhenEmpty) {
    int which = 0;
    panels->PushOnBack([&] { which = 1; });
    panels->PushOnBack([&] { which = 2; });
    BackKeyHandler top = panels->PopOnBack();
    ASSERT_TRUE(top);
    top();
    EXPECT_EQ(which, 2);
    panels->ClearOnBackStack();
    EXPECT_FALSE(panels->PopOnBack());
}

TEST_F(BackKey, OpeningTheSameIdTwiceStacksTwoPanels) {
    platform::GameObject* first = Open(PanelId::SetPanel);
    platform::GameObject* second = Open(PanelId::SetPanel);
    EXPECT_NE(first, second);
    EXPECT_EQ(panels->BackStackCount(), 2);
    EXPECT_EQ(SetPanel::Instance(), first->GetComponent<SetPanel>());
}

}  // namespace
}  // namespace Pellora
