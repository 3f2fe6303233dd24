// The HUD buttons' authored moves: a tap on the swap button presses it (its "TOUCH" mode) and
// the button stands at rest again once the swap's colour has arrived; the full-charge labels of
// the bomb and the laser pop in with their own looks ("prop_radiance", "prop_flame") and stand
// at rest when they have flown into their buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/engine/PlayerBubbles.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/GameUIManager.h"
#include "game/ingame/LevelSceneFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/fx/Animator.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Text.h"

namespace Pellora::test {
namespace {

class HudButtonAnimation : public LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        Open(5);
        ASSERT_TRUE(WaitForInput());
        if (BaseUIPanel* panels = BaseUIPanel::Instance()) panels->CloseAllPanel();
        app.RunFor(0.5, Frame);
        ui = GameUIManager::Instance();
        ASSERT_NE(ui, nullptr);
    }
    std::string State(platform::GameObject* go) {
        auto* animator = go->GetComponent<platform::Animator>();
        return animator ? animator->GetCurrentAnimatorStateInfo().name : std::string("(no animator)");
    }
    GameUIManager* ui = nullptr;
};

TEST_F(HudButtonAnimation, ATapPressesTheSwapButtonWhichThenStandsAtRest) {
    auto* launcher = platform::FindObjectOfType<PlayerBubbles>();
    ASSERT_TRUE(launcher && launcher->SecondaryBubble());
    platform::TestDriver driver(app);
    platform::GameObject* button = driver.Find("UICanvas/LauncherUI/BubbleSwitchButton");
    ASSERT_NE(button, nullptr);
    platform::Transform* icon = button->transform()->Find("icon");
    platform::Transform* glow = button->transform()->Find("GlowB");
    ASSERT_TRUE(icon && glow);
    EXPECT_EQ(State(button), "Idle");
    ASSERT_TRUE(driver.Click(button));
    EXPECT_EQ(State(button), "TOUCH");
    float turned = 0, smallest = 1, widest = 1;
    for (int i = 0; i < 12; ++i) {
        app.Step(Frame);
        turned = std::max(turned, std::fabs(icon->localRotation()));
        smallest = std::min(smallest, icon->localScale().x);
        widest = std::max(widest, glow->localScale().x);
    }
    EXPECT_GT(turned, 90) << "the arrows turn";
    EXPECT_LT(smallest, 0.9f) << "the button dips in as if pressed";
    EXPECT_GT(widest, 1.1f) << "the glows swell";
    // The swap lands and the button lights in the new colour; then all is at rest.
    app.RunFor(1.5, Frame);
    EXPECT_EQ(State(button), "Idle");
    EXPECT_FLOAT_EQ(icon->localRotation(), 0);
    EXPECT_FLOAT_EQ(icon->localScale().x, 1);
    EXPECT_FLOAT_EQ(glow->localScale().x, 1);
}

TEST_F(HudButtonAnimation, FullChargeLabelsPopInWithTheirOwnLookAndEndAtRest) {
    struct Case {
        PropType kind;
        size_t label;
        const char* state;
        bool sways;  // the flame sways; the light only shimmers
    };
    for (Case c : {Case{PropType::Booster_Light, 0, "prop_radiance", false}, Case{PropType::Booster_Fire, 1, "prop_flame", true}}) {
        SCOPED_TRACE(c.state);
        platform::Transform* label = ui->PropFullText[c.label].get();
        ASSERT_NE(label, nullptr);
        auto* text = label->gameObject()->GetComponent<platform::Text>();
        ASSERT_NE(text, nullptr);
        const platform::Color rest = text->color();
        ui->EnergyFull(c.kind, label);
        EXPECT_EQ(State(label->gameObject()), c.state);
        app.Step(Frame);
        EXPECT_LT(label->localScale().x, 0.8f) << "it pops in from small";
        float colourShift = 0, sway = 0;
        for (int i = 0; i < 60; ++i) {
            app.Step(Frame);
            const platform::Color now = text->color();
            colourShift = std::max(colourShift, std::fabs(now.r - rest.r) + std::fabs(now.g - rest.g) + std::fabs(now.b - rest.b));
            sway = std::max(sway, std::fabs(label->localRotation()));
        }
        EXPECT_FLOAT_EQ(label->localScale().x, 1) << "popped in and waiting to fly";
        EXPECT_GT(colourShift, 0.2f);
        EXPECT_EQ(sway > 1, c.sways);
        app.RunFor(2.0, Frame);
        EXPECT_FALSE(label->gameObject()->activeInHierarchy());
        EXPECT_EQ(text->color(), rest);
        EXPECT_FLOAT_EQ(label->localRotation(), 0);
        EXPECT_FLOAT_EQ(label->localScale().x, 1);
    }
}

}  // namespace
}  // namespace Pellora::test
