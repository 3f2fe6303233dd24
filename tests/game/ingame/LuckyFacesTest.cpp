// Lucky faces on the real level screen change the launcher's pending shots.
#include <gtest/gtest.h>

#include "LevelSceneFixture.h"
#include "game/board/BubbleGrid.h"
#include "game/engine/PlayerBubbles.h"

namespace Pellora::test {
namespace {

class LuckyFaces : public LevelScene {};

// A lucky face popped adds one pending shot to the launcher, an unlucky one takes one; the
// launcher counts them when the turn ends.
TEST_F(LuckyFaces, PendingShotChange) {
    Open(1);
    Play({"Blocker_LuckyUnlucky#1 Blocker_LuckyUnlucky#2 r y b", "y b r y b"});
    auto* launcher = dynamic_cast<PlayerBubbles*>(logic->PlayerBubbles());
    ASSERT_NE(launcher, nullptr);
    int pending = launcher->NumBubblesChangeByBooster;
    At(0, 0)->ShowExplosionFx(logic->FxPool(), GamePlayVFXType::GamePlayVFX_Remove_Null);
    EXPECT_EQ(launcher->NumBubblesChangeByBooster, pending + 1);
    At(0, 1)->ShowExplosionFx(logic->FxPool(), GamePlayVFXType::GamePlayVFX_Remove_Null);
    EXPECT_EQ(launcher->NumBubblesChangeByBooster, pending);
}

}  // namespace
}  // namespace Pellora::test
