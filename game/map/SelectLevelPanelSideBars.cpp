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

namespace {

platform::RectTransform* Rect(platform::Transform* root, const char* path) {
    return root ? dynamic_cast<platform::RectTransform*>(root->Find(path)) : nullptr;
}

}  // namespace

void SelectLevelPanel::TickSideBars() {
    TestScrollView* scroller = TestScrollView::Instance();
    platform::RectTransform* right = Rect(ui1_.get(), "u2/right");
    if (!scroller || !right || barsTween_.IsActive()) return;
    platform::RectTransform* left = Rect(ui1_.get(), "u2/left");
    platform::RectTransform* top = Rect(transform(), "Content/top");
    platform::RectTransform* season = Rect(ui1_.get(), "u1/season");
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
