// A held treasure-map reel flies from the bag to the right bar and becomes the treasure-map
// zone's button; one reel is used and the zone starts, frame by frame.
#include <gtest/gtest.h>

#include <algorithm>

#include "LevelMapTestSupport.h"
#include "game/data/GameplayEnums.h"
#include "game/data/AutoPopupKind.h"
#include "platform/core/Transform.h"

namespace Pellora {
namespace {

class ReelFlight : public test::LevelMapTest {
protected:
    ReelFlight() {
        pd().SetCurUnlockLevel(60);
        OpenMap();
        Run(3);  // the greeting chain ends
        pd().SetFragmentCount(PropType::InstanceZones_treasureMap, 2);
        pd().SetInstanceZones_treasureMap("TreasureMap2");
        pd().SetInstanceZoneTimeLimit(kZone, "0");
    }
    static constexpr InstanceZoneId kZone = InstanceZoneId::TreasureMap2;
    platform::Transform* ZoneButton() {
        return map()->transform()->Find("Content/UI1/u2/right/btn_InstanceZones_treasureMap");
    }
    int Reels() { return pd().GetFragmentCount(PropType::InstanceZones_treasureMap); }
};

TEST_F(ReelFlight, TheReelFliesToTheBarBecomesTheZoneButtonAndStartsTheZone) {
    // As on arrival: the map queues the reel's popup, the chain plays it.
    EXPECT_FALSE(map()->UpdateIZonesTreasureMapReel(false));
    ASSERT_EQ(map()->PanelShowArr, std::vector<AutoPopupKind>{AutoPopupKind::TreasureMapReel});
    const platform::Vector3 start = map()->transform()->Find("Content2/btn_bag")->position();
    const platform::Vector3 target = map()->ReelTarget();
    platform::Transform* bar = map()->transform()->Find("Content/UI1/u2/right");
    for (int i = 0; i < bar->childCount(); ++i)
        if (bar->GetChild(i)->gameObject()->activeSelf()) { EXPECT_LT(target.y, bar->GetChild(i)->position().y); }
    map()->PanelsShow();
    platform::Ref<platform::GameObject> reel(map()->FlyingReel());
    ASSERT_TRUE(reel);
    EXPECT_TRUE(map()->PanelShowArr.empty());
    EXPECT_FALSE(map()->CatchesInput());
    EXPECT_FALSE(ZoneButton()->gameObject()->activeSelf());

    Run(0.3);  // on its way up, bowed out to the left of the bag and growing
    EXPECT_LT(reel->transform()->position().x, start.x);
    EXPECT_GT(reel->transform()->position().y, start.y);
    EXPECT_NEAR(reel->transform()->localScale().x, 0.24f, 0.03f);
    Run(0.72);  // landed
    EXPECT_NEAR(reel->transform()->position().x, target.x, 1);
    EXPECT_NEAR(reel->transform()->position().y, target.y, 1);
    Run(0.5);  // pulsed; the button starts to grow in its place
    ASSERT_TRUE(ZoneButton()->gameObject()->activeSelf());
    EXPECT_LT(ZoneButton()->localScale().x, 0.2f);
    EXPECT_EQ(Reels(), 2);
    EXPECT_EQ(pd().GetInstanceZoneTimeLimit(kZone), "0");
    Run(0.25);  // 0.2 s later the reel is used and the zone runs
    EXPECT_EQ(Reels(), 1);
    EXPECT_NE(pd().GetInstanceZoneTimeLimit(kZone), "0");
    EXPECT_TRUE(map()->CatchesInput()) << "nothing else queued: the chain gives the input back";
    Run(1);
    EXPECT_FALSE(reel) << "the reel shrank away";
    EXPECT_FLOAT_EQ(ZoneButton()->localScale().x, 1);
    EXPECT_TRUE(ZoneButton()->gameObject()->activeSelf());
    EXPECT_NEAR(ZoneButton()->position().y, target.y, 2) << "the button stands where the reel landed";
    // A running zone takes no reel.
    EXPECT_FALSE(map()->UpdateIZonesTreasureMapReel(false));
    EXPECT_TRUE(map()->PanelShowArr.empty());
}

}  // namespace
}  // namespace Pellora
