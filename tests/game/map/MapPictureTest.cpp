// The level map, and its start dialog over it, look as they always have (see ScreenReference.h).
#include <gtest/gtest.h>

#include "game/ScreenReference.h"
#include "game/map/LevelPlayPanel.h"
#include "LevelMapTestSupport.h"
#include "platform/render/PixelBuffer.h"
#include "platform/render/RenderSystem.h"

namespace Pellora {
namespace {

class MapPicture : public test::LevelMapTest {
protected:
    MapPicture() : LevelMapTest(Phone()) {}
    static platform::TestApp::Settings Phone() {
        platform::TestApp::Settings s;
        s.width = 540;
        s.height = 960;
        return s;
    }
    void Progress(int unlock) {
        pd().SetCurUnlockLevel(unlock);
        pd().SetCurSelectLevel(unlock);
        for (int l = 1; l < unlock; ++l) pd().SetLevelStars(l, 1 + l % 3);
        pd().SetCurGold(1250);
        pd().SetLotteryNums(36);
        Common::SelectedLevel = 0;
    }
    void Compare(const std::string& name) {
        // A first frame warms the raster caches, as the running game's earlier frames would have.
        platform::PixelBuffer px;
        ASSERT_TRUE(app.System<platform::RenderSystem>().Capture(px));
        ASSERT_TRUE(app.System<platform::RenderSystem>().Capture(px));
        test::ExpectLooksLikeReference(px, name);
    }
};

TEST_F(MapPicture, MapAndStartDialogMatchTheReferences) {
    Progress(12);
    OpenMap();
    ASSERT_NE(map(), nullptr);
    Compare("map_level12");
    map()->StartGame(12);
    Run(0.5);
    ASSERT_NE(LevelPlayPanel::Instance(), nullptr);
    Compare("dialog_level12");
}

}  // namespace
}  // namespace Pellora
