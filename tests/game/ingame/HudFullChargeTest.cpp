// The HUD while a shot drops enough bubbles to fill the free bomb and a combo runs the laser's
// charge: every booster button keeps its size and stays on screen, the combo badge covers no
// button, the full charge's label stays on screen and every shown text fits. Kept as a PNG in
// $PELLORA_LEVEL_SHOT_DIR (else "level-shots") for looking at, on a plain phone in English and on
// a notched one in Russian.
#include <gtest/gtest.h>

#include "LevelSceneFixture.h"
#include "game/engine/PlayerBubbles.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/ScreenFit.h"
#include "game/ingame/GameUIManager.h"
#include "game/ingame/InGameBoosterButton.h"
#include "platform/device/Device.h"
#include "platform/render/RenderSystem.h"

namespace Pellora::test {
namespace {

platform::TestApp::Settings SizeOf(const Phone& p) {
    platform::TestApp::Settings s;
    s.width = p.width;
    s.height = p.height;
    return s;
}

class HudFullCharge : public LevelScene, public ::testing::WithParamInterface<Phone> {
protected:
    HudFullCharge() : LevelScene(SizeOf(GetParam())) {
        const Phone& p = GetParam();
        platform::Device::SetSafeArea({0, static_cast<float>(p.homeBar), static_cast<float>(p.width),
                                       static_cast<float>(p.height - p.notch - p.homeBar)});
    }
    ~HudFullCharge() override { platform::Device::ResetForTests(); }
    void Shot(const std::string& name) {
        EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot(
            (LevelShotDir() / (name + "_" + GetParam().name + ".png")).string()));
    }
};

TEST_P(HudFullCharge, ButtonsKeepTheirSizeAndTheBadgeCoversNone) {
    PlayerDataManager::Instance()->SetSelectLanguage(GetParam().language);
    PlayerDataManager::Instance()->SetCurUnlockLevel(20);
    Open(20);
    ASSERT_TRUE(WaitForInput());
    app.RunFor(1);
    if (BaseUIPanel* panels = BaseUIPanel::Instance()) panels->CloseAllPanel();
    app.RunFor(0.5);
    GameUIManager* ui = GameUIManager::Instance();
    ASSERT_TRUE(ui);
    platform::Transform* hud = ui->transform();
    const Box screenBox = WorldBox(hud);
    std::vector<platform::Transform*> buttons;
    std::vector<Box> rest;
    for (auto& b : ui->buttons)
        if (b && b->gameObject()->activeInHierarchy()) buttons.push_back(b.get()), rest.push_back(WorldBox(b.get()));
    ASSERT_EQ(buttons.size(), 4u) << "level 20 offers every booster";

    // One shot drops the bomb's whole charge, a few bubbles a frame, while a combo builds.
    for (int i = 0; i < PlayerBubbles::BombCharge; ++i) {
        logic->FallCallBackFun();
        if (i % 3 == 2) app.Step(Frame);
    }
    for (int i = 1; i <= 4; ++i) ui->SetBoosterButtonFill(PropType::Booster_Fire, i / 7.0f, 0, false);
    platform::Transform* badge = ui->comboBadge.get();
    ASSERT_TRUE(badge && badge->gameObject()->activeSelf());
    bool badgeCovered = false, labelSeen = false;
    int labelFrame = -1;
    std::vector<std::string> cut;
    for (int frame = 0; frame < 210; ++frame) {
        app.Step(Frame);
        for (size_t i = 0; i < buttons.size(); ++i) {
            const Box now = WorldBox(buttons[i]);
            ASSERT_LE(now.Width(), rest[i].Width() * 1.2f) << buttons[i]->gameObject()->name << " frame " << frame;
            ASSERT_GE(now.Width(), rest[i].Width() * 0.95f) << buttons[i]->gameObject()->name << " frame " << frame;
            ASSERT_TRUE(Inside(now, screenBox)) << buttons[i]->gameObject()->name << " frame " << frame;
            if (badge->gameObject()->activeInHierarchy() && Overlap(WorldBox(badge), now)) badgeCovered = true;
        }
        for (auto& label : ui->PropFullText)
            if (label && label->gameObject()->activeInHierarchy()) {
                if (!labelSeen) labelFrame = frame;
                labelSeen = true;
                EXPECT_TRUE(Inside(WorldBox(label.get()), screenBox)) << "frame " << frame;
            }
        for (const std::string& t : TextsThatDoNotFit(hud)) cut.push_back(t);
        if (frame == 90) Shot("hud_full_bomb");
        if (labelSeen && frame == labelFrame + 12) Shot("hud_full_bomb_label");
    }
    EXPECT_FALSE(badgeCovered);
    EXPECT_TRUE(labelSeen) << "the full charge's label rose";
    EXPECT_TRUE(cut.empty()) << cut.front();
    InGameBoosterButton* bomb = InGameBoosterButton::Find(PropType::Booster_Light);
    ASSERT_TRUE(bomb);
    EXPECT_EQ(bomb->AmountLabel(), "Free");
    // The result screen finds the buttons at their rest.
    ui->Win();
    app.RunFor(2);
    for (size_t i = 0; i < buttons.size(); ++i)
        EXPECT_NEAR(WorldBox(buttons[i]).Width(), rest[i].Width(), 0.5f) << buttons[i]->gameObject()->name;
}

INSTANTIATE_TEST_SUITE_P(Phones, HudFullCharge, ::testing::Values(kPlainPhone, kNotchedPhone, kTablet),
                         [](const ::testing::TestParamInfo<Phone>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Pellora::test
