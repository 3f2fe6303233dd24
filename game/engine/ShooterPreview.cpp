// Shooter: the preview of a launcher booster. While a booster bubble is up every cell it will hit
// gets a marker, and the aim record lists the bubbles the booster's resolution clears (with
// their delays); an ordinary bubble only shows the landing ring.
#include <algorithm>

#include "game/board/BlockerBubble.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleGrid.h"
#include "game/board/ColorBubble.h"
#include "game/board/LevelUtils.h"
#include "game/engine/GameLogic.h"
#include "game/engine/PlayerBubbles.h"
#include "game/engine/Shooter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Pellora {
using platform::GameObject;
using platform::Ref;
using platform::Vector2;
using platform::Vector3;

namespace {
// A linear search, which is enough for lists that hold a few rings, one row or one line of cells.
bool HasCell(const std::vector<CellIndex>& cells, CellIndex c) {
    return std::find(cells.begin(), cells.end(), c) != cells.end();
}
}  // namespace

// Rebuilds the preview from targetRC, hitRC and the traced path, so those must be settled before
// the call. Both hit lists are emptied first, which means an ordinary bubble leaves them empty and
// a booster never adds to the previous step's list.
void Shooter::ShowEffectPreview() {
    ShooterData& sd = shooterData;
    sd.PreResolveBubbles.clear();
    sd.PreResolveBubblesDurs.clear();
    // The record still holds the cell from the step before, so the level hears of the target only
    // when it changes and not on every frame of a held pointer.
    if (sd.Row != targetRC.x || sd.Column != targetRC.y) ChangeTargetPos(targetRC.x, targetRC.y);
    sd.Row = targetRC.x;
    sd.Column = targetRC.y;
    if (!IsBoosterUp()) {
        if (isShowDots && aimRing) {
            Vector2 p = LevelUtils::CalculatePosition(sd.Row, sd.Column);
            aimRing->transform()->SetPosition({p.x, p.y, 0});
        }
        return;
    }
    // A booster shows markers instead of the landing ring.
    if (aimRing) aimRing->transform()->SetLocalPosition(ParkPosition);
    const BubbleGrid* grid = Grid();
    std::vector<CellIndex> cells;
    std::vector<float> scales;
    std::vector<Bubble*> extra;
    // Gives null for a cell of (-1, -1), which is what targetRC and hitRC hold when there is
    // nothing to aim at.
    auto bubbleAt = [grid](CellIndex c) -> Bubble* {
        return grid && c.x >= 0 && c.y >= 0 && c.x < grid->RowCount ? grid->GetBubble(c.x, c.y, false) : nullptr;
    };
    // A placeholder cell of a big blocker marks its parent's own cell (once).
    auto noteParent = [&](Bubble* b) {
        // Parents go into a list of their own, because the loop that is running may still reach
        // the parent's cell by itself.
        if (!b || !b->IsNull || b->IsAir) return;
        Bubble* parent = b->ParentBubble.get();
        if (!parent || HasCell(cells, parent->Index)) return;
        if (std::find(extra.begin(), extra.end(), parent) == extra.end()) extra.push_back(parent);
    };
    const PropType kind = PlayerBubbles ? PlayerBubbles->curSpecialBubbleType : PropType::ShooterBubble;

    if (grid) switch (kind) {
        case PropType::Booster_Light: {
            // One delay of 0 stands for the whole group; only the fire case writes a delay per
            // bubble.
            sd.PreResolveBubblesDurs = {0};
            for (int r = 1; r <= 2; ++r)
                for (Bubble* b : LevelUtils::GetRing(*grid, targetRC.x, targetRC.y, r, false)) sd.PreResolveBubbles.emplace_back(b);
            // Markers start at ring 0 and also cover cells without a bubble, while the hit list
            // above starts at ring 1 and holds bubbles only.
            for (int r = 0; r <= 2; ++r)
                for (CellIndex c : LevelUtils::GetAllRing(*grid, targetRC.x, targetRC.y, r, false)) {
                    Bubble* b = bubbleAt(c);
                    cells.push_back(c);
                    scales.push_back(b ? b->ResolveScale : PreviewMarkerEmptyScale);
                    noteParent(b);
                }
            break;
        }
        case PropType::Booster_Thunder: {
            sd.PreResolveBubblesDurs = {0};
            // The row comes from the cell that was hit, not from the landing cell, which may lie
            // in another row.
            const int row = hitRC.x;
            if (row >= 0 && row < grid->RowCount)
                for (int column = 0; column < grid->RowWidth(row); ++column) {
                    Bubble* b = bubbleAt({row, column});
                    // Each cell of the row gets a marker, but only selectable bubbles enter the
                    // hit list.
                    if (b && b->canBeSelected) sd.PreResolveBubbles.emplace_back(b);
                    cells.push_back({row, column});
                    scales.push_back(b ? b->ResolveScale : PreviewMarkerEmptyScale);
                    noteParent(b);
                }
            Vector2 p = LevelUtils::CalculatePosition(hitRC.x, hitRC.y);
            sd.PreResolvePos = {0, p.y};
            break;
        }
        case PropType::Booster_Wind: {
            sd.PreResolveBubblesDurs = {0};
            // The bubble that was hit decides the group: a colour bubble picks those of its first
            // colour, a coin blocker picks the coins, and anything else leaves the preview empty.
            Bubble* hit = bubbleAt(hitRC);
            const int top = GameLogic ? GameLogic->top : 0;
            std::vector<Bubble*> found;
            if (hit && hit->bubbleType == BubbleType::ColorBubble && hit->colorBubble) {
                for (ColorBubble* b : LevelUtils::FindBubblesByColor(*grid, hit->colorBubble->FirstColor(), top)) found.push_back(b);
            } else if (hit && hit->blockerBubble && hit->blockerBubble->Type == BlockerType::Blocker_Coin) {
                found = LevelUtils::FindBubblesByBlockerType(*grid, BlockerType::Blocker_Coin, top);
            }
            for (Bubble* b : found) {
                sd.PreResolveBubbles.emplace_back(b);
                cells.push_back(b->Index);
                scales.push_back(b->ResolveScale);
            }
            break;
        }
        case PropType::Booster_Fire: {
            std::vector<float> distances;
            Vector2 start = sd.PathPoint.empty() ? Vector2(LauncherPosition()) : Vector2(sd.PathPoint[0]);
            // The full ray length: from the launcher the field may lie farther off than the short ray reaches.
            std::vector<Bubble*> line = LevelUtils::GetLine(start, sd.ShootDir, 0.49f, false, distances);
            for (size_t i = 0; i < line.size(); ++i) {
                Bubble* b = line[i];
                sd.PreResolveBubbles.emplace_back(b);
                cells.push_back({b->Row(), b->Column()});
                scales.push_back(b->ResolveScale);
                // Pushed once per bubble so that both lists stay parallel; a missing distance
                // counts as 0. At 10 units the delay is 10 × 0.0216667, about 0.22 seconds.
                sd.PreResolveBubblesDurs.push_back((i < distances.size() ? distances[i] : 0) * LaserDelayPerUnit);
                noteParent(b);
            }
            break;
        }
        default: break;
    }
    for (Bubble* parent : extra)
        if (!HasCell(cells, parent->Index)) {
            cells.push_back(parent->Index);
            scales.push_back(parent->ResolveScale);
        }

    // Cells past the marker count are dropped from the end: of 130 cells the last 2 get no marker.
    // Parents were appended last, so they go first.
    const int n = std::min(static_cast<int>(cells.size()), MarkerCount);
    for (int i = 0; i < static_cast<int>(resolveMarkers.size()); ++i) {
        GameObject* m = resolveMarkers[i].get();
        if (!m) continue;
        if (i < n) {
            Vector2 p = LevelUtils::CalculatePosition(cells[i].x, cells[i].y);
            m->transform()->SetPosition({p.x, p.y, 0});
            m->transform()->SetLocalScale(Vector3::one() * scales[i]);
        } else {
            m->transform()->SetPosition({100, 0, 0});
        }
    }
    markedCells_ = cells;
    // Cut to the same limit, so that MarkedCells never reports more cells than there can be
    // markers.
    if (static_cast<int>(markedCells_.size()) > MarkerCount) markedCells_.resize(MarkerCount);
}

// Leaves shooterData alone, so the landing cell and the hit list outlive the hidden preview and
// can still be launched with.
void Shooter::HideEffectPreview() {
    targetRC = {-1, -1};
    markedCells_.clear();
    if (aimRing) aimRing->transform()->SetLocalPosition(ParkPosition);
    for (auto& m : resolveMarkers)
        if (m) m->transform()->SetLocalPosition(ParkPosition);
}

}  // namespace Pellora
