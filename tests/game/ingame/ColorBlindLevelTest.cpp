// Colour-blind mode on the real level screen: every colour bubble draws its colour's shape while
// the setting is on, on the board and at the launcher, and its plain art once it is off.
#include <gtest/gtest.h>

#include "LevelSceneFixture.h"
#include "game/base/EnumNames.h"
#include "game/ingame/GameUIManager.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace Pellora::test {
namespace {

class ColorBlindLevel : public LevelScene {
protected:

    // The sprite the bubble's body draws, by name.
    static std::string Art(const Bubble* b) {
        platform::Transform* main = b ? b->transform()->Find("main") : nullptr;
        auto* sr = main ? main->gameObject()->GetComponent<platform::SpriteRenderer>() : nullptr;
        return sr && sr->sprite() ? sr->sprite()->name() : "<none>";
    }
    // The colour bubbles of the board, with their colour.
    std::vector<std::pair<Bubble*, ColorType>> ColourBubbles() {
        std::vector<std::pair<Bubble*, ColorType>> out;
        for (const auto& row : screen->Level()->Rows)
            for (const auto& b : row)
                if (auto* c = dynamic_cast<ColorBubble*>(b.get())) out.emplace_back(c, c->FirstColor());
        return out;
    }
};

TEST_F(ColorBlindLevel, ARedBubbleDrawsItsColourBlindArtWhileTheSettingIsOn) {
    PlayerDataManager::Instance()->SetIsColorBlindMode(true);
    Open(1);
    ASSERT_TRUE(WaitForInput());
    Play({"r r y y b b r r y y b", "y y b b r r y y b b"});
    ASSERT_EQ(Art(At(0, 0)), "Color_Red_Blind");
    for (auto [bubble, colour] : ColourBubbles()) EXPECT_EQ(Art(bubble), "Color_" + std::string(EnumName(colour)) + "_Blind");
    EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot((LevelShotDir() / "colour_blind.png").string()));

    PlayerDataManager::Instance()->SetIsColorBlindMode(false);
    GameUIManager::Instance()->ColorBlindMode(false);
    EXPECT_EQ(Art(At(0, 0)), "Color_Red");
    // A bubble taken from the pool after the switch shows the plain art too.
    Bubble* fresh = Land(ColorType::Red, 2, 0);
    EXPECT_EQ(Art(fresh), "Color_Red");
}

}  // namespace
}  // namespace Pellora::test
