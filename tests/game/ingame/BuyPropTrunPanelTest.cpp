// The booster prize wheel as a panel over a level: it spins by itself, stops on the picked
// segment, pays that prize and closes; it cannot be closed while it turns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "game/data/PlayerDataManager.h"
#include "game/data/PrizeWheel.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/BuyPropTrunPanel.h"
#include "game/ingame/LevelSceneFixture.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace Pellora {
namespace {

class WheelPanel : public test::LevelScene {};

TEST_F(WheelPanel, StopsOnThePickedSegmentAndPaysIt) {
    Open(9);
    for (int seed : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(seed);
        auto rng = std::make_shared<platform::SystemRandom>(seed);
        BuyPropTrunPanel::RandomBelow() = [rng](int n) { return rng->Next(n); };
        PlayerDataManager* pd = PlayerDataManager::Instance();
        pd->SetCurGold(0);
        for (int k = 0; k < 4; ++k) pd->SetBoosterCount(static_cast<PropType>(k), 0);
        BaseUIPanel::Instance()->LoadPref(PanelId::BuyPropTrunPanel, false);
        platform::Ref<BuyPropTrunPanel> wheel(BuyPropTrunPanel::Instance());
        ASSERT_TRUE(wheel);
        wheel->SetRewardPool(PropType::Booster_Fire);
        app.RunFor(1.0, Frame);
        EXPECT_NE(wheel->CurState(), TurnState::None) << "it spins by itself";
        wheel->OnClose();
        app.Step(Frame);
        ASSERT_TRUE(wheel) << "no closing while it turns";
        ASSERT_TRUE(app.RunUntil([&] { return wheel->CurState() == TurnState::None; }, 10, Frame));
        int picked = wheel->PickedSegment();
        EXPECT_EQ(PrizeWheel::SegmentAt(wheel->EndAngle()), picked);
        float angle = std::fmod(-wheel->WheelAngle() + 3600.0f, 360.0f);  // clockwise turn under the pointer
        EXPECT_EQ(static_cast<int>((360.0f - angle) / 45.0f) % 8, picked) << "the pointer rests on the pick";
        ASSERT_TRUE(app.RunUntil([&] { return wheel->WonEntry().amount > 0; }, 2, Frame));
        PrizeEntry won = wheel->WonEntry();
        EXPECT_EQ(won, wheel->CurLayout()[picked]);
        if (won.kind == 0) EXPECT_EQ(pd->CurGold(), won.amount);
        else EXPECT_EQ(pd->GetBoosterCount(static_cast<PropType>(won.kind - 1)), won.amount);
        ASSERT_TRUE(app.RunUntil([&] { return !wheel; }, 5, Frame)) << "it closes after paying";
        app.RunFor(0.5, Frame);
    }
    BuyPropTrunPanel::RandomBelow() = nullptr;
}

// The light ring blinks by turning one bulb place (11.25 degrees) back and forth: every 1.5 s at
// rest, every 0.2 s while the wheel spins (on every step for the first 16, then every other one).
// The pointer wobbles up to 12 units as the spin starts and comes back.
TEST_F(WheelPanel, TheLightsBlinkFastWhileItSpinsAndThePointerWobbles) {
    Open(9);
    auto rng = std::make_shared<platform::SystemRandom>(7);
    BuyPropTrunPanel::RandomBelow() = [rng](int n) { return rng->Next(n); };
    BaseUIPanel::Instance()->LoadPref(PanelId::BuyPropTrunPanel, false);
    platform::Ref<BuyPropTrunPanel> wheel(BuyPropTrunPanel::Instance());
    ASSERT_TRUE(wheel);
    app.Step(Frame);
    platform::Transform* light = wheel->transform()->Find("bg/turn/bg/light");
    platform::Transform* pointer = wheel->transform()->Find("bg/turn/pointer");
    ASSERT_TRUE(light && pointer);
    const float z0 = light->localEulerAngles().z, y0 = pointer->localPosition().y;
    EXPECT_FALSE(wheel->FastLights());
    app.RunFor(0.45, Frame);
    EXPECT_EQ(wheel->LightSteps(), 0) << "the slow blink waits 1.5 s";
    ASSERT_TRUE(app.RunUntil([&] { return wheel->FastLights(); }, 0.2, Frame));
    std::set<float> angles;
    float highest = y0, lowest = y0;
    for (int frame = 0; frame < 6 * 60 && wheel->FastLights(); ++frame) {
        app.Step(Frame);
        angles.insert(std::round((light->localEulerAngles().z - z0) * 100) / 100);
        highest = std::max(highest, pointer->localPosition().y);
        lowest = std::min(lowest, pointer->localPosition().y);
        if (wheel->LightSteps() == 16) { EXPECT_EQ(angles.size(), 2u); }
    }
    EXPECT_EQ(angles, (std::set<float>{-11.25f, 0.0f}));
    EXPECT_NEAR(highest, y0 + 12, 0.5);
    EXPECT_GE(lowest, y0 - 0.01) << "it comes back to where it rests";
    ASSERT_TRUE(app.RunUntil([&] { return wheel->CurState() == TurnState::None; }, 10, Frame));
    EXPECT_FALSE(wheel->FastLights()) << "back to the slow blink once it stops";
    BuyPropTrunPanel::RandomBelow() = nullptr;
}

}  // namespace
}  // namespace Pellora
