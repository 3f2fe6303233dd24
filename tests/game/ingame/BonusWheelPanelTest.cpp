// The in-level bonus wheel: the weights it reads for the level's play count, a stop that always
// grants the slot drawn under the pointer, the locked close while it turns, and a skipped
// advertisement that spins nothing. Pictures of it idle, turning and stopped go to
// $PELLORA_LEVEL_SHOT_DIR, else to "level-shots" in the working directory.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "LevelSceneFixture.h"
#include "game/engine/PlayerBubbles.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/GameUIManager.h"
#include "game/ingame/SurprisePanel.h"
#include "game/services/AdServerManager.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdk/TestAdMediation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Pellora::test {
namespace {

class BonusWheelPanel : public LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        SurprisePanel::DrawInt() = nullptr;
        AdServerManager::Instance();
        app.RunFor(7);  // the advertisements load
        Open(1);
        ASSERT_TRUE(WaitForInput());
    }
    void TearDown() override {
        SurprisePanel::DrawInt() = nullptr;
        LevelScene::TearDown();
    }
    PlayerBubbles* launcher() { return platform::FindObjectOfType<PlayerBubbles>(); }
    SurprisePanel* OpenWheel() {
        BaseUIPanel::Instance()->OpenPanel(PanelId::SurprisePanel, {}, true);
        app.Step(Frame);
        return SurprisePanel::Instance();
    }
    platform::Button* SpinButton(SurprisePanel* panel) {
        platform::Transform* t = panel->transform()->Find("bg/btns/btn_spin");
        return t ? t->gameObject()->GetComponent<platform::Button>() : nullptr;
    }
    // The wheel child nearest the pointer straight above the wheel's middle (1..8).
    int ChildUnderPointer(SurprisePanel* panel) {
        platform::Transform* table = panel->transform()->Find("bg/turn/table");
        int best = -1;
        float bestOff = 1e9f;
        for (int i = 1; i < table->childCount(); ++i) {
            platform::Vector3 d = table->GetChild(i)->position() - table->position();
            float off = std::fabs(std::atan2(d.x, d.y));
            if (off < bestOff) bestOff = off, best = i;
        }
        return best;
    }
    std::string Label(SurprisePanel* panel, int child) {
        platform::Transform* t = panel->transform()->Find("bg/turn/table")->GetChild(child)->Find("icon/Text");
        return t ? t->gameObject()->GetComponent<platform::Text>()->text() : "";
    }
    void Shot(const std::string& name) {
        const std::filesystem::path dir = LevelShotDir();
        EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot((dir / (name + ".png")).string()));
    }
};

// The weights follow the running level's play count; a level not counted as played yet reads
// as a first play, and 15 plays and more read the last column, where slots 1, 3, 5 and 7 weigh 0.
TEST_F(BonusWheelPanel, TheWeightsFollowThePlayCount) {
    struct Case {
        int plays, column;
    };
    for (auto c : {Case{0, 1}, Case{1, 1}, Case{7, 7}, Case{14, 14}, Case{15, 15}, Case{40, 15}}) {
        SCOPED_TRACE(c.plays);
        PlayerDataManager::Instance()->SetLevelPlayTimes(1, c.plays);
        SurprisePanel* panel = OpenWheel();
        ASSERT_TRUE(panel);
        ASSERT_EQ(panel->Slots().size(), 8u);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(panel->Slots()[i].amount, BonusWheel::Amounts()[i]);
            EXPECT_EQ(panel->Slots()[i].weight, BonusWheel::Weights()[i][c.column - 1]) << "slot " << i;
        }
        if (c.column == 15) {
            for (int i : {1, 3, 5, 7}) EXPECT_EQ(panel->Slots()[i].weight, 0);
        }
        panel->OnClose2();
        app.Step(Frame);
    }
}

// Every slot, drawn with stops at different depths into it, comes to rest under the pointer,
// shows its own amount there and adds exactly that many shots. The close stays locked while
// the wheel turns.
TEST_F(BonusWheelPanel, EveryStopGrantsTheSlotUnderThePointer) {
    for (int slot = 0; slot < 8; ++slot) {
        for (int seed : {3, 11}) {
            SCOPED_TRACE(testing::Message() << "slot " << slot << " seed " << seed);
            platform::Random::InitState(seed + slot * 100);
            Common::WheelBonusUsed = false;
            SurprisePanel* panel = OpenWheel();
            ASSERT_TRUE(panel);
            // The draw lands on the first value of the slot's share of the weights.
            int before = 0;
            for (int i = 0; i < slot; ++i) before += panel->Slots()[i].weight;
            SurprisePanel::DrawInt() = [before](int, int) { return before; };
            int shots = launcher()->NumBubblesLeft;
            panel->OnSpinButton(SpinButton(panel));
            platform::Ref<SurprisePanel> held(panel);
            ASSERT_TRUE(app.RunUntil([&] { return panel->CurState() == TurnState::Start; }, 3, Frame));
            EXPECT_TRUE(panel->CloseLocked());
            panel->OnClose();
            app.RunFor(0.3);
            ASSERT_TRUE(held) << "the close is locked while the wheel turns";
            ASSERT_TRUE(app.RunUntil([&] { return panel->GrantedSlot() >= 0; }, 15, Frame));
            EXPECT_EQ(panel->PickedSlot(), slot);
            EXPECT_EQ(panel->GrantedSlot(), slot);
            EXPECT_EQ(ChildUnderPointer(panel), slot + 1);
            EXPECT_EQ(Label(panel, slot + 1), "+" + std::to_string(BonusWheel::Amounts()[slot]));
            ASSERT_TRUE(app.RunUntil([&] { return !held; }, 2, Frame)) << "the panel closes with the grant";
            ASSERT_TRUE(app.RunUntil([&] { return launcher()->NumBubblesLeft != shots; }, 3, Frame));
            EXPECT_EQ(launcher()->NumBubblesLeft, shots + BonusWheel::Amounts()[slot]);
            EXPECT_TRUE(Common::WheelBonusUsed);
            GameUIManager* ui = GameUIManager::Instance();
            ASSERT_TRUE(ui && ui->Btn_ad);
            EXPECT_EQ(ui->Btn_ad->localScale().x, 0);
            app.RunFor(1);
        }
    }
}

// The wheel pays once a level: the next level (or a restart) offers it again.
TEST_F(BonusWheelPanel, ANewLevelOffersTheWheelAgain) {
    Common::WheelBonusUsed = true;
    Open(2);
    ASSERT_TRUE(WaitForInput());
    EXPECT_FALSE(Common::WheelBonusUsed);
}

// A skipped advertisement leaves the wheel idle, the panel open and closable, and gives nothing.
TEST_F(BonusWheelPanel, ASkippedAdvertisementSpinsNothing) {
    sdk.ads.SetShowOutcome(platform::AdShowOutcome::Skipped);
    SurprisePanel* panel = OpenWheel();
    ASSERT_TRUE(panel);
    int shots = launcher()->NumBubblesLeft;
    panel->OnSpinButton(SpinButton(panel));
    app.RunFor(4);
    ASSERT_EQ(SurprisePanel::Instance(), panel);
    EXPECT_EQ(panel->CurState(), TurnState::None);
    EXPECT_EQ(panel->PickedSlot(), -1);
    EXPECT_FALSE(panel->CloseLocked());
    EXPECT_TRUE(SpinButton(panel)->interactable());
    EXPECT_EQ(launcher()->NumBubblesLeft, shots);
    EXPECT_FALSE(Common::WheelBonusUsed);
    panel->OnClose();
    ASSERT_TRUE(app.RunUntil([] { return SurprisePanel::Instance() == nullptr; }, 1, Frame));
}

// The HUD's wheel button (shown by the few-shots warning) opens the wheel.
TEST_F(BonusWheelPanel, Pictures) {
    GameUIManager* ui = GameUIManager::Instance();
    ASSERT_TRUE(ui && ui->Btn_ad);
    ui->Btn_ad->gameObject()->SetActive(true);
    ui->Btn_ad->SetLocalScale({1, 1, 1});
    app.RunFor(0.2);
    Shot("bonus_wheel_button");
    ui->Btn_ad->gameObject()->GetComponent<platform::Button>()->Press();
    app.Step(Frame);
    SurprisePanel* panel = SurprisePanel::Instance();
    ASSERT_TRUE(panel);
    app.RunFor(0.6);
    Shot("bonus_wheel");
    platform::Random::InitState(5);
    panel->OnSpinButton(SpinButton(panel));
    ASSERT_TRUE(app.RunUntil([&] { return panel->CurState() == TurnState::Prepared; }, 3, Frame));
    app.RunFor(0.3);
    Shot("bonus_wheel_spinning");
    ASSERT_TRUE(app.RunUntil([&] { return panel->CurState() == TurnState::None; }, 10, Frame));
    app.RunFor(0.2);
    Shot("bonus_wheel_stopped");
}

}  // namespace
}  // namespace Pellora::test
