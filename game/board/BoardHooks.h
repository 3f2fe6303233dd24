#pragma once
// Where the field model asks the levels above it: the visible part of the field (turn engine),
// the carried-in items of a level and the has-gift flag (level screen). Those set the
// functions when a level starts; the defaults make the model usable on its own (tests, tools,
// benchmarks).
#include <functional>

#include "game/board/LevelItemData.h"
#include "platform/core/Math.h"

namespace Pellora {
class LevelData;
}

namespace Pellora::BoardHooks {

// Whether a world point lies in the visible zone of the field (GameLogic.IsInVisibleZone).
// Default: every point is visible.
using VisibleZoneFn = bool (*)(platform::Vector2 worldPoint);
void SetVisibleZone(VisibleZoneFn fn);  // null restores the default
bool IsInVisibleZone(platform::Vector2 worldPoint);

// The items of the level about to be built (GameUIManager.CurLevelItemData). Default: no
// rockets, no map pieces, map pieces and gifts allowed.
using LevelItemsFn = std::function<LevelItemData(const LevelData&)>;
void SetLevelItems(LevelItemsFn fn);  // empty restores the default
LevelItemData CurLevelItemData(const LevelData& level);

// Board building placed a gift (GameScreen.HasGift). Default: nothing.
using HasGiftFn = std::function<void()>;
void SetHasGift(HasGiftFn fn);
void NotifyHasGift();

}  // namespace Pellora::BoardHooks
