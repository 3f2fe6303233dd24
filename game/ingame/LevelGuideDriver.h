#pragma once
// Picks the tutorial of a level when its start tip closes and opens it on the tutorial
// overlay: the three aiming steps on the first three tutorial levels, then the first pending
// booster or blocker tutorial of the level in table order. After a tutorial on a later level
// the start tip comes back for a second; with no tutorial the level's start bonus is granted.
#include <vector>

#include "game/data/CommonEnums.h"

namespace Pellora {

class LevelGuideDriver {
public:
    // One tutorial of the table: the guide, its column in the tutorial table (its level) and
    // the text of its step.
    struct Row {
        GuideType guide;
        int column;
        int text;
    };
    static const std::vector<Row>& Rows();

    // The level of a column of the tutorial table; 0 when the table has no such column.
    static int GuideLevel(int column);

    // The start tip again for a second, without tutorial (after a later level's tutorial).
    static void ReopenStartTip();

    // The swap button's spotlight and hand for a replayed level (no tip text). It runs as the
    // swap step, so a swap through the hole ends it as it ends level 3's.
    static void ShowSwapTip();

    // Starts the driver 0.1 s from now (tag "guideShow"), for the level being started.
    static void Start();
    // One run for level L (what the timer runs); answers the guide it opened, or Null.
    static GuideType Run(int level);
};

}  // namespace Pellora
