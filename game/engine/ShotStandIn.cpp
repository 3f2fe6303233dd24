/*
 * Checks whether a shot may go now, then puts a bubble at the launcher's base point, fills in a
 * shot record by hand and passes both to ShotFlight. The path is one straight leg from that point
 * to the cell centre, with no wall rebounds worked out. A refusal logs its reason and answers
 * false before the input is locked or the shot is counted.
 */
#include "game/engine/ShotStandIn.h"

#include "game/board/Bubble.h"
#include "game/board/BubbleFactory.h"
#include "game/board/BubbleGrid.h"
#include "game/board/ColorBubble.h"
#include "game/board/LevelUtils.h"
#include "game/engine/GameLogic.h"
#include "game/engine/GameScreenSeam.h"
#include "game/engine/PlayerBubblesSeam.h"
#include "game/engine/ShotFlight.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace Pellora {

bool ShotStandIn::FireAt(GameLogic& logic, ColorType colour, int row, int column) {
    BubbleGrid* grid = logic.Level();
    BubbleFactory* factory = logic.BubbleFactory();
    PlayerBubblesSeam* launcher = logic.PlayerBubbles();
    GameScreenSeam* screen = logic.GameScreen();
    auto refuse = [&](const char* why) {
        platform::Log::Warning(std::string("stand-in shot at (") + std::to_string(row) + "," + std::to_string(column) +
                               ") refused: " + why);
        return false;
    };
    if (!grid || !factory || !launcher) return refuse("no level");
    if (!logic.GameStarted) return refuse("play has not started");
    if (screen && screen->IsInputLocked) return refuse("input is locked");
    if (launcher->NumBubblesLeft < 1) return refuse("no shots left");
    // A row equal to RowCount passes: with 10 rows, row 10 is accepted and row 11 refused. Columns
    // end at RowWidth(row) - 1.
    if (row < 0 || column < 0 || row > grid->RowCount || column >= grid->RowWidth(row))
        return refuse("no such cell");
    // The size test comes first because the accepted row may lie past the end of Rows.
    if (row < static_cast<int>(grid->Rows.size()) && grid->GetBubble(row, column, false))
        return refuse("the cell is taken");
    Bubble* bubble = factory->CreateColorBubble(colour);
    if (!bubble) return refuse("no bubble of that colour");

    platform::Vector3 from = launcher->GetMainBasePos();
    bubble->transform()->SetPosition(from);
    platform::Vector2 cell = LevelUtils::CalculatePosition(row, column);
    platform::Vector3 to{cell.x, cell.y, 0};
    ShooterData data;
    platform::Vector3 d = to - from;
    data.PathLength = d.magnitude();
    // A zero length would divide by zero, so the direction falls back to (0, 1). Otherwise an
    // offset of (3, 4) gives length 5 and direction (0.6, 0.8).
    data.ShootDir = data.PathLength > 0 ? platform::Vector2{d.x / data.PathLength, d.y / data.PathLength}
                                        : platform::Vector2{0, 1};
    data.PathPoint = {from, to};
    data.HitTouched = true;
    data.Row = row;
    data.Column = column;

    if (screen) screen->LockInput();
    launcher->OnShotFired();
    ShotFlight::Shoot(bubble, data, false, false);
    return true;
}

}  // namespace Pellora
