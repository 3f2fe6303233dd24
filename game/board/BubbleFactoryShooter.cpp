// Launcher side of the factory: the preset queue, the colours still on the board and the
// launcher bubbles.
#include <algorithm>
#include <string>

#include "game/base/ObjectPool.h"
#include "game/board/BlockerBubble.h"
#include "game/board/BoardLogic.h"
#include "game/board/BoardRandom.h"
#include "game/board/BubbleFactory.h"
#include "game/board/BubbleGrid.h"
#include "game/board/BubblePool.h"
#include "game/board/ColorBubble.h"
#include "game/board/LevelData.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace Pellora {
using platform::Log;
using platform::Random;
using platform::Ref;

namespace {
constexpr int NoPrevious = -2;  // below every position, -1 (a colour not on the list) included

// Gives the position of the first match, or -1 when the value is absent. The queue code compares
// these positions rather than colours, so two different colours that are both absent look equal to
// it.
int IndexOf(const std::vector<ColorType>& list, ColorType value) {
    auto it = std::find(list.begin(), list.end(), value);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

bool Contains(const std::vector<ColorType>& list, ColorType value) { return IndexOf(list, value) >= 0; }

// Draws one entry with equal chance. An empty list gives Null before the generator is touched, so
// no index is ever formed for it.
ColorType AnyOf(const std::vector<ColorType>& list) {
    if (list.empty()) return ColorType::Null;
    return list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
}
}  // namespace

// Puts every level colour back in play, banned ones included, and forgets the shot history so that
// the repeat rule starts afresh. The queue, shotCounter and lastShotColor stay as they are.
void BubbleFactory::ResetAvailableShootingBubbles() {
    remainingColors = levelColors;
    visibleColors = levelColors;
    shotHistory.clear();
}

// Needs levelData_ and a filled remainingColors, since the run state is kept as positions in that
// list. With remainingColors {Red, Blue} and presets Red, Red, the loop ends with previous 0 and
// run 1, so a random Red drawn next becomes Blue.
void BubbleFactory::FillPresetShotQueue() {
    shotCounter = 0;
    noColorBubble_ = false;
    const LevelData& level = *levelData_;
    constShotCount = static_cast<int>(level.ConstShootColors.size());
    int previous = NoPrevious, run = 0;
    for (ColorType c : level.ConstShootColors) {
        shotQueue.push_back(c);
        int pos = IndexOf(remainingColors, c);
        run = pos == previous ? run + 1 : 0;
        previous = pos;
    }
    // The count is zero or negative when the presets already cover the level's bubbles; nothing is
    // added then.
    QueueRandomShots(level.NumBubbles - constShotCount, previous, run);
}

// `previous` matches a draw only when it is a real position, so NoPrevious and -1 both start
// without a run. With a single colour the step to the next position lands on the same one, and the
// colour simply repeats.
void BubbleFactory::QueueRandomShots(int count, int previous, int run) {
    int n = static_cast<int>(remainingColors.size());
    if (count <= 0) return;
    if (n == 0) {
        Log::Warning("BubbleFactory: no colours to queue launcher bubbles from");
        return;
    }
    for (int k = 0; k < count; ++k) {
        int i = Random::Range(0, n);
        if (i == previous) {
            // run counts the repeats after the first bubble, so 2 means a third equal one. With
            // three colours and two shots at position 2, a third draw of 2 becomes (2 + 1) % 3 =
            // 0, which starts a new run.
            if (++run >= 2) {
                i = (previous + 1) % n;
                run = 0;
            }
        } else {
            run = 0;
        }
        shotQueue.push_back(remainingColors[static_cast<size_t>(i)]);
        previous = i;
    }
}

// Takes the front of the queue, then replaces it if the board no longer offers that colour or, in
// the branch for remainingColors, if it would be the third in a row. peek only leaves the queue
// entry in place; history, counter and lastShotColor advance either way. keepColour skips the
// replacement rules but not the pool check.
ColorType BubbleFactory::NextShootColor(bool peek, bool preferVisible, bool keepColour) {
    ColorType a;
    if (shotQueue.empty()) {
        a = AnyOf(remainingColors.empty() ? levelColors : remainingColors);
    } else {
        a = shotQueue.front();
        if (!peek) shotQueue.pop_front();
    }
    // Looks at the colours really handed out, which can differ from the queued ones after a
    // replacement.
    auto lastTwoAre = [this](ColorType c) {
        size_t h = shotHistory.size();
        return h >= 2 && shotHistory[h - 1] == c && shotHistory[h - 2] == c;
    };
    if (!keepColour) {
        if (preferVisible && !visibleColors.empty()) {
            // A queued colour that is still visible is kept as it stands; the repeat check here
            // applies to a newly drawn one.
            if (!Contains(visibleColors, a)) {
                int nv = static_cast<int>(visibleColors.size());
                int i = Random::Range(0, nv);
                a = visibleColors[static_cast<size_t>(i)];
                if (nv >= 2 && lastTwoAre(a)) a = visibleColors[static_cast<size_t>(BoardRandom::OtherIndex(i, nv))];
            }
        } else if (!remainingColors.empty()) {
            int n = static_cast<int>(remainingColors.size());
            // The draw happens even when its result is not used, so each pass through this branch
            // takes the same first step of the random generator. Moving it into the condition
            // would shift the later draws for a given seed.
            int i = Random::Range(0, n);
            // From here on the colour is certain to be in remainingColors, so the IndexOf below
            // cannot give -1.
            if (!Contains(remainingColors, a)) a = remainingColors[static_cast<size_t>(i)];
            // Step away from a's own position: from any other one the step could land on a again.
            if (n >= 2 && lastTwoAre(a))
                a = remainingColors[static_cast<size_t>(BoardRandom::OtherIndex(IndexOf(remainingColors, a), n))];
        }
    }
    // Runs last because it overrides the choices above: a colour without a launcher pool is
    // exchanged for any level colour. That one is not checked again here, which is why
    // CreateShootColorBubble does its own lookup.
    auto pool = ShootingColorBubblePools.find(a);
    if ((pool == ShootingColorBubblePools.end() || !pool->second) && !levelColors.empty()) a = AnyOf(levelColors);
    lastShotColor = a;
    ++shotCounter;
    shotHistory.push_back(a);
    return a;
}

// The colour is drawn and recorded before the pool is looked up, so a null result has still
// advanced the history and the counter.
Bubble* BubbleFactory::CreateShootColorBubble(bool peek, bool preferVisible, bool keepColour) {
    ColorType a = NextShootColor(peek, preferVisible, keepColour);
    auto it = ShootingColorBubblePools.find(a);
    ObjectPool* pool = it == ShootingColorBubblePools.end() ? nullptr : it->second.get();
    if (!pool) {
        Log::Warning(std::string("BubbleFactory: no launcher pool for ") + std::string(EnumName(a)));
        return nullptr;
    }
    Bubble* b = TakeBubble(pool, 1);
    if (!b) return nullptr;
    if (b->colorBubble) b->colorBubble->ColorTypes = {a};
    b->CloseCollider();
    return b;
}

// Rebuilds visibleColors and remainingColors from the live bubbles, updates the collected total on
// crystal and gold levels, and returns the number of colour bubbles found. Once a scan finds no
// colour, later calls stop at the first check until the flag is cleared, as FillPresetShotQueue
// does.
int BubbleFactory::UpdateShootingColorBubble(const BubbleGrid& grid, int maxVisibleRows) {
    const LevelData* level = levelData_.get();
    BoardLogic* logic = GameLogic.get();
    bool crystals = level && level->Goals == GoalType::Crystals;
    bool gold = level && level->Goals == GoalType::Gold;
    if (noColorBubble_) {
        if (logic && (crystals || gold)) logic->TotalCollectCrystalCount = level->GoalParam;
        return 0;
    }
    if (remainingColors.empty()) {
        Log::Info("没有任何初始化的泡泡");
        return 0;
    }
    int bottom = grid.GetBottomRow();
    int top = logic ? logic->top : 0;
    // When the field is at least maxVisibleRows deep, the row at top is left out. With top 0 and a
    // limit of 10, bottom 12 gives start 1 and bottom 5 gives start 0. The min keeps at least the
    // bottom row in the visible part.
    int start = std::min(top + (bottom >= maxVisibleRows ? 1 : 0), bottom);
    int before = static_cast<int>(remainingColors.size());

    int count = 0, crystalCount = 0, goldCount = 0;
    // Adds each colour to the list once, while a bubble of several colours still counts as one.
    // Coins are tallied on gold levels only and never enter the returned count.
    auto countBubble = [&](const Bubble* b, std::vector<ColorType>& colours, bool logNew) {
        if (!b || !b->IsAlive()) return;
        if (const ColorBubble* cb = b->colorBubble) {
            ++count;
            if (crystals && b->HasCover(CoverType::Cover_Crystal)) ++crystalCount;
            for (ColorType c : cb->ColorTypes)
                if (!Contains(colours, c)) {
                    colours.push_back(c);
                    if (logNew) Log::Debug("可用颜色:" + std::string(EnumName(c)));
                }
        } else if (b->blockerBubble && b->blockerBubble->Type == BlockerType::Blocker_Coin && gold) {
            ++goldCount;
        }
    };

    visibleColors.clear();
    // The map lookup inserts a false entry when the cover kind is missing, so a level without it
    // skips this scan.
    if (CoverTypeOpenParams[CoverType::Cover_Dragonfly] && logic)
        for (const auto& b : logic->FlightDragonfly)
            countBubble(b.get(), visibleColors, false);
    for (int r = std::max(start, 0); r <= bottom; ++r)
        for (const auto& b : grid.GetRow(r))
            countBubble(b.get(), visibleColors, false);
    // Starting from the visible colours keeps them at the front of the list; the rows above only
    // append what is missing.
    remainingColors = visibleColors;
    for (int r = 0; r < start; ++r)
        for (const auto& b : grid.GetRow(r))
            countBubble(b.get(), remainingColors, true);

    int after = static_cast<int>(remainingColors.size());
    if (after != before) {
        Log::Debug("剩余颜色:" + std::to_string(after));
        // The size before the scan was above zero, so an emptied list always gets here. The reset
        // hands the level colours back, which leaves the launcher something to draw from.
        if (after == 0) {
            noColorBubble_ = true;
            ResetAvailableShootingBubbles();
        }
    }
    // Progress is derived from what is left: a goal of 10 with 3 crystals still on the board gives
    // 7.
    if (logic && crystals) logic->TotalCollectCrystalCount = level->GoalParam - crystalCount;
    if (logic && gold) logic->TotalCollectCrystalCount = level->GoalParam - goldCount;
    return count;
}

// Keeps the bubble if at least one of its colours remains on the board. Otherwise a new one takes
// over its position and the old one goes back to its pool, so callers must go on with the returned
// pointer.
Bubble* BubbleFactory::TryResetShootBubble(Bubble* bubble) {
    if (!bubble || !bubble->colorBubble) return bubble;
    for (ColorType c : bubble->colorBubble->ColorTypes)
        if (Contains(remainingColors, c)) return bubble;
    Log::Debug("重建后续泡泡");
    QueueRandomShots(GameLogic ? GameLogic->NumBubblesLeft() : 0, NoPrevious, 0);
    Bubble* fresh = CreateShootColorBubble(true, false, false);
    // Nothing has been done to the old bubble yet, so it can stay in use when no replacement is
    // available.
    if (!fresh) return bubble;
    fresh->GameLogic = GameLogic;
    fresh->transform()->SetParent(nullptr, true);
    fresh->transform()->SetPosition(bubble->transform()->position());
    for (platform::Transform* node : {fresh->main, fresh->cover, fresh->destory})
        if (node) node->SetLocalPosition({});
    if (GameLogic) GameLogic->ClearDestoryContainer(bubble);
    ReturnToPool(bubble);
    return fresh;
}

// Picks a different colour if the given one remains and is not alone. If it is the only one left
// it comes back itself, a colour not on the list gives any remaining one, and an empty list gives
// Null.
ColorType BubbleFactory::GetRandomCurLastColorType(ColorType colour) {
    int n = static_cast<int>(remainingColors.size());
    if (n == 0) return ColorType::Null;
    int i = IndexOf(remainingColors, colour);
    if (n > 1 && i >= 0) return remainingColors[static_cast<size_t>(BoardRandom::OtherIndex(i, n))];
    return AnyOf(remainingColors);
}

Bubble* BubbleFactory::CreatePurchasableBoosterBubble(PropType kind) {
    ObjectPool* pool = nullptr;
    // The range is tested before the getter is called, so a kind beyond the list leaves the pool
    // null and ends in the warning below.
    if (BubblePool && ToInt(kind) >= 0 &&
        ToInt(kind) < static_cast<int>(BubblePool->PurchasableBoosterBubblePools.size()))
        pool = BubblePool->GetPurchasableBoosterBubblePool(kind);
    Bubble* b = TakeBubble(pool, 1);
    if (!b) {
        Log::Warning(std::string("BubbleFactory: no purchasable booster bubble for ") + std::string(EnumName(kind)));
        return nullptr;
    }
    b->CloseCollider();
    return b;
}

}  // namespace Pellora
