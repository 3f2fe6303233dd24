#pragma once
// The level path of an event zone's map: the level map scroller's twin without background
// layers, at scale 1, sized to the zone's own level count (the zone screen writes totalLevel
// before set-up). Only the zone's current level can be clicked, and only while it has no score;
// the zone screen starts the level through the slot-click hook.

#include "game/base/StaticInstance.h"
#include "game/map/TestScrollView.h"

namespace Pellora {

class TestScrollView2 : public TestScrollView, public StaticInstance<TestScrollView2> {
public:
    TestScrollView2() = default;

    using StaticInstance<TestScrollView2>::Instance;

    // The zone's difficulty (1 marks every fifth level with a box); the zone screen sets it.
    int zoneDifficulty = 0;

    void RefreshMapItem(platform::Transform* content, int unused = 0) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void SetUpPages() override;
    void InitPages() override;
    // At rest a zone map is never pulled back to a bound: the corrections need a move.
    bool PinsOnlyWhenMoving() const override { return true; }
    float RecycleReach() const override { return 3; }
    void OnSlotClick(platform::Transform* slot) override;
    bool PlaceBelowInMiddle(int page) const override { return page == ItemNums || (page != 1 && page + 1 == ItemNums); }
    bool RunMiddleCorrections() const override { return pageCount >= 4; }
    float TopTrimMargin() const override;
};

}  // namespace Pellora
