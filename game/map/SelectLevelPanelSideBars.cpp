// The side bars, the top bar and the season block slide off the screen while the map scrolls,
// so the player sees the path, and come back once it holds still.
#include <cmath>

#include "game/map/SelectLevelPanel.h"
#include "game/map/TestScrollView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/RectTransform.h"

namespace Pellora {

void SelectLevelPanel::TickSideBars() {
    TestScrollView* scroller = TestScrollView::Instance();
    platform::RectTransform* right = rightBar_.get();
    if (!scroller || !right || barsTween_.IsActive()) return;
    platform::RectTransform* left = leftBar_.get();
    platform::RectTransform* top = topBar_.get();
    platform::RectTransform* season = seasonBlock_.get();
    const float x = right->anchoredPosition().x;
    bool away;
    if (scroller->isScrolling && std::abs(x - RightBarPos.x) <= 3) away = true;
    else if (!scroller->isScrolling && std::abs(x - kBarsAwayX) <= 3) away = false;
    else return;
    constexpr float kTime = 0.2f;
    barsTween_ = platform::DOAnchorPosX(right, away ? kBarsAwayX : RightBarPos.x, kTime);
    if (left) platform::DOAnchorPosX(left, away ? -kBarsAwayX : LeftBarPos.x, kTime);
    if (top) platform::DOAnchorPosY(top, away ? 380.f : TopBarPos.y, kTime);
    if (season) platform::DOAnchorPosY(season, away ? 650.f : SeasonBlockPos.y, kTime);
}

}  // namespace Pellora
