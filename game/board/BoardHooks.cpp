/*
 * Keeps the replaceable functions through which the field asks the levels above it; visibleZone is
 * never null and is called without a test, while the other two may be empty and are tested at each
 * call.
 */
#include "game/board/BoardHooks.h"

namespace Pellora::BoardHooks {
namespace {
bool AlwaysVisible(platform::Vector2) { return true; }
VisibleZoneFn visibleZone = &AlwaysVisible;
LevelItemsFn levelItems;
HasGiftFn hasGift;
}  // namespace

void SetVisibleZone(VisibleZoneFn fn) { visibleZone = fn ? fn : &AlwaysVisible; }
bool IsInVisibleZone(platform::Vector2 worldPoint) { return visibleZone(worldPoint); }

void SetLevelItems(LevelItemsFn fn) { levelItems = std::move(fn); }
LevelItemData CurLevelItemData(const LevelData& level) { return levelItems ? levelItems(level) : LevelItemData{}; }

void SetHasGift(HasGiftFn fn) { hasGift = std::move(fn); }
void NotifyHasGift() {
    if (hasGift) hasGift();
}

}  // namespace Pellora::BoardHooks
