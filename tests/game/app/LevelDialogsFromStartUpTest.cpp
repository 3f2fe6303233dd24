// The dialogs of a running level reached from a fresh start, as `--open-panel` (and `--press`)
// reach them in a headless run: the lucky wheel spins on a tap of its button once the
// advertisement has completed and pays its shots into the first level; the give-up dialog's
// back-out returns to the continue offer.
#include <gtest/gtest.h>

#include "app/LaunchOptions.h"
#include "game/data/Common.h"
#include "game/engine/PlayerBubbles.h"
#include "game/ingame/LosePanel1.h"
#include "game/ingame/SurePanel2.h"
#include "game/ingame/SurprisePanel.h"
#include "platform/app/TestApp.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"
#include "platform/sdk/TestSdk.h"
#include "tests/game/app/StartUpGame.h"

namespace Pellora {
namespace {

class LevelDialogsFromStartUp : public test::StartUpGame {
protected:
    LevelDialogsFromStartUp() { Common::WheelBonusUsed = false; }
    ~LevelDialogsFromStartUp() override {
        StopOpeningPanel();
    }
};

TEST_F(LevelDialogsFromStartUp, TheLuckyWheelSpinsAndPaysIntoTheFirstLevel) {
    ASSERT_TRUE(OpenPanelOnLevelMap("SurprisePanel", "bg/btns/btn_spin"));
    platform::SceneManager::LoadScene("Logo");
    ASSERT_TRUE(app.RunUntil([] { return SurprisePanel::Instance() && SurprisePanel::Instance()->CurState() != TurnState::None; },
                             60, Frame))
        << "the wheel never turned";
    auto* launcher = platform::FindObjectOfType<PlayerBubbles>();
    ASSERT_NE(launcher, nullptr);
    int shots = launcher->NumBubblesLeft;
    ASSERT_TRUE(app.RunUntil([] { return SurprisePanel::Instance() == nullptr; }, 15, Frame));
    ASSERT_TRUE(app.RunUntil([&] { return launcher->NumBubblesLeft > shots; }, 5, Frame));
    EXPECT_TRUE(Common::WheelBonusUsed);
}

TEST_F(LevelDialogsFromStartUp, TheGiveUpDialogBacksOutToTheContinueOffer) {
    ASSERT_TRUE(OpenPanelOnLevelMap("SurePanel2:loseSure", "bg/loseSure/btns/btn_no"));
    platform::SceneManager::LoadScene("Logo");
    ASSERT_TRUE(app.RunUntil([] { return SurePanel2::Instance() != nullptr; }, 60, Frame));
    EXPECT_EQ(SurePanel2::Instance()->Mode(), "loseSure");
    ASSERT_TRUE(app.RunUntil([] { return LosePanel1::Instance() != nullptr; }, 5, Frame));
    EXPECT_EQ(SurePanel2::Instance(), nullptr);
}

}  // namespace
}  // namespace Pellora
