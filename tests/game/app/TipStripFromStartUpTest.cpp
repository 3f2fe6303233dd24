// The tip strip reached as a player reaches it: a new player's first level, won by the bot with
// map pieces picked up on the way, opens the result screen, and the pieces' count-up tip slides
// in over it. Drawn for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/engine/GameLogic.h"
#include "game/engine/InputDetector.h"
#include "game/engine/PlayerBubbles.h"
#include "game/ingame/GameScreen.h"
#include "game/ingame/ResultPanel.h"
#include "game/rewards/TipPanel.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"
#include "platform/ui/TestDriver.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/game/app/StartUpGame.h"
#include "tests/game/ingame/LevelBot.h"

namespace Pellora {
namespace {

class TipStripFromStartUp : public test::StartUpGame {};

TEST_F(TipStripFromStartUp, MapPiecesOfAWonLevelSlideInOverTheResult) {
    platform::SceneManager::LoadScene("Logo");
    ASSERT_TRUE(app.RunUntil([] { return GameScreen::Instance() && GameLogic::Instance() && GameLogic::Instance()->GameStarted; },
                             20, Frame));
    const int map = Common::CurLevelMap;
    const int before = PlayerDataManager::Instance()->GetTreasureMapFragmentCount(map);
    LevelAttempt::Current().MapPiecesThisLevel = 2;  // two pieces picked up in the level
    const Testing::LevelBot::Result played = Testing::PlayLevelOnScreen(app, 300);
    ASSERT_TRUE(played.won) << played.blockedBy;
    ASSERT_TRUE(app.RunUntil([] { return ResultPanel::Instance() != nullptr; }, 5, Frame));
    ASSERT_TRUE(app.RunUntil([] { return TipPanel::Instance() && TipPanel::Instance()->OnScreen() > 0; }, 2, Frame))
        << "the pieces' tip slides in";
    app.RunFor(0.9, Frame);  // slid in and counted up
    TipPanel* strip = TipPanel::Instance();
    std::string shown, icon;
    for (int i = 0; i < strip->Items->childCount(); ++i)
        if (platform::Transform* item = strip->Items->GetChild(i); item->gameObject()->activeSelf()) {
            shown = item->Find("Text")->gameObject()->GetComponent<platform::Text>()->text();
            platform::Sprite* sprite = item->Find("icon")->gameObject()->GetComponent<platform::Image>()->sprite();
            icon = sprite ? sprite->path() : "";
        }
    EXPECT_EQ(shown.substr(0, shown.find('/')), std::to_string(before + 2));
    EXPECT_EQ(icon, "Sprites/Bubbles/Cover_MapPiece") << "the map piece's own icon";
    platform::TestDriver driver(app);
    const char* dir = std::getenv("PELLORA_SCREENSHOT_DIR");
    EXPECT_TRUE(driver.Screenshot((std::filesystem::path(dir && *dir ? dir : testing::TempDir()) / "tip_strip_result.png").string()));
    LevelAttempt::Current().MapPiecesThisLevel = 0;
}

}  // namespace
}  // namespace Pellora
