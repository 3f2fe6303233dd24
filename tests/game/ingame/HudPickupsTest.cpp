// Pickups in the level HUD: the collection bag sliding in, bumping and sliding out, what map
// pieces and coins count, and a real turn whose pickups are all counted before the next shot.
#include <gtest/gtest.h>

#include <algorithm>

#include "HudFixture.h"
#include "LevelSceneFixture.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PreData.h"
#include "game/framework/PanelId.h"
#include "game/ingame/GuidePanel.h"
#include "platform/fx/Material.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace Pellora::test {
namespace {

class HudPickups : public HudTest {
protected:
    HudPickups() {
        ui->HideBagInGame(0);
        pd()->SetInfoData("00000000000000000000");
        LevelAttempt::Current().MapPiecesThisLevel = 0;
    }
    platform::Transform* Layer() const { return ui->CG_Bag->transform(); }
};

// The bag sits out of sight after a level is built; the first pickup slides it in, the first
// bump sinks it by 10 and the next by 5.5 (each springs back), with the fish-eye swell up to
// 0.2; once pickups stop it slides out again.
TEST_F(HudPickups, TheBagSlidesInBumpsAndSlidesOut) {
    ASSERT_TRUE(ui->CG_Bag && ui->CG_BagBottom);
    EXPECT_FLOAT_EQ(ui->CG_Bag->alpha(), 0);
    EXPECT_FLOAT_EQ(Layer()->localPosition().x, 400);
    ASSERT_TRUE(ui->BagMat_Up && ui->BagMat_Main);
    EXPECT_FLOAT_EQ(ui->BagMat_Main->GetFloat("_CenterY"), 0.49f);

    for (float depth : {10.0f, 5.5f}) {
        SCOPED_TRACE(depth);
        ui->GetGameCoin(1);
        EXPECT_TRUE(ui->isGameBagShowed);
        float lowest = 0, swell = 0;
        for (int i = 0; i < 30; ++i) {
            Frames(1);
            lowest = std::min(lowest, Layer()->localPosition().y);
            swell = std::max(swell, ui->BagMat_Up->GetFloat("_FishEyeUvAmount"));
        }
        EXPECT_NEAR(lowest, -depth, 0.3f);
        EXPECT_NEAR(Layer()->localPosition().y, 0, 1e-3f);
        EXPECT_NEAR(swell, 0.2f, 0.02f);
        EXPECT_NEAR(ui->BagMat_Up->GetFloat("_FishEyeUvAmount"), 0, 1e-3f);
    }
    EXPECT_EQ(ui->CurLevelGold, 2);
    EXPECT_FLOAT_EQ(ui->CG_Bag->alpha(), 1);
    EXPECT_NEAR(Layer()->localPosition().x, 0, 1e-3f);

    Run(1.2);  // the bag stays 1 s after it came
    EXPECT_FALSE(ui->isGameBagShowed);
    EXPECT_NEAR(ui->CG_Bag->alpha(), 0, 1e-3f);
    EXPECT_NEAR(Layer()->localPosition().x, 400, 1e-3f);
}

// Asking for the bag while it is shown only keeps it longer.
TEST_F(HudPickups, ShowingAShownBagOnlyExtendsIt) {
    ui->ShowBagInGame(0, 0, 1);
    EXPECT_FLOAT_EQ(Layer()->localPosition().x, 0);
    ui->waitCheckTime = 0.2f;
    ui->ShowBagInGame(0.2f, 0.55f, 3);
    EXPECT_FLOAT_EQ(ui->waitCheckTime, 3);
    Run(0.5);
    EXPECT_FLOAT_EQ(ui->CG_Bag->alpha(), 1);
    EXPECT_FLOAT_EQ(Layer()->localPosition().x, 0);
}

// The first map piece a player finds in a normal level is explained once, at the level end, and
// not while another tutorial is open; every piece counts for the level.
TEST_F(HudPickups, TheFirstMapPieceExplainsItselfOnce) {
    struct Case {
        const char* info;
        GameMode mode;
        bool guideOpen;
        bool explains;
    } cases[] = {{"00000000000000000000", GameMode::Normal, false, true},
                 {"00100000000000000000", GameMode::Normal, false, false},
                 {"00000000000000000000", GameMode::Normal, true, false},
                 {"00000000000000000000", GameMode::InstanceZones, false, false}};
    const std::string text = PreData::Instance()->GetText(20103);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.info) + (c.guideOpen ? " guide" : ""));
        pd()->SetInfoData(c.info);
        LevelAttempt::Current().Mode = c.mode;
        LevelAttempt::Current().MapPiecesThisLevel = 0;
        ui->CurLevelGuideStr = "";
        if (c.guideOpen) { ASSERT_TRUE(panels->LoadPref(PanelId::GuidePanel, false)); }
        ui->GetGameMapPiece(1, 0);
        ui->GetGameMapPiece(1, 0);
        EXPECT_EQ(LevelAttempt::Current().MapPiecesThisLevel, 2);
        EXPECT_EQ(ui->CurLevelGuideStr, c.explains ? text : "");
        EXPECT_EQ(pd()->InfoData()[2], c.explains || c.info[2] == '1' ? '1' : '0');
        if (GuidePanel* guide = GuidePanel::Instance()) guide->OnClose();
        Frames(2);
    }
}


class PickupTurn : public LevelScene {};

// Map pieces and a coin cut loose by a shot fly to the bag: nothing is counted while they fly,
// all of it before the next shot is handed out, and the flight objects go back to their pools.
TEST_F(PickupTurn, PickupsAreCountedBeforeTheNextShot) {
    Open(1);
    ASSERT_TRUE(WaitForInput());
    Play({"r r r . . . . . . y y", "Blocker_Coin b@Cover_MapPiece y@Cover_Crystal . . . . . . y",
          "b@Cover_MapPiece . . . . . . . . . ."});
    GameUIManager* ui = GameUIManager::Instance();
    ASSERT_NE(ui, nullptr);
    LevelAttempt::Current().MapPiecesThisLevel = 0;
    ui->CurLevelGold = 0;
    ASSERT_TRUE(Shoot(ColorType::Red, 0, 3));
    ASSERT_TRUE(app.RunUntil([&] { return logic->TotalFallBubbleCount > 0; }, 3));
    app.RunFor(0.1);
    EXPECT_EQ(LevelAttempt::Current().MapPiecesThisLevel, 0);
    EXPECT_EQ(ui->CurLevelGold, 0);
    EXPECT_TRUE(screen->IsInputLocked);

    ASSERT_TRUE(app.RunUntil([&] { return !screen->IsInputLocked; }, 10));
    EXPECT_EQ(LevelAttempt::Current().MapPiecesThisLevel, 2);
    EXPECT_EQ(ui->CurLevelGold, 1);
    app.RunFor(1.5);
    EXPECT_EQ(logic->CurShowCollectCrystalCount, 1);
    EXPECT_FALSE(logic->GameWon || logic->GameLost);
    int flying = 0;
    for (int i = 0; i < logic->gameUI->childCount(); ++i) {
        const std::string& name = logic->gameUI->GetChild(i)->gameObject()->name;
        if (name.find("Collection") != std::string::npos || name.find("Coin") != std::string::npos) ++flying;
    }
    EXPECT_EQ(flying, 0);
}

}  // namespace
}  // namespace Pellora::test
