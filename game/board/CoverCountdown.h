#pragma once
// The countdown cover: a counter over its bubble that the turn engine counts down once a turn,
// shown on its label. Template: a child "label" (a world-space canvas) holding the text.
#include "game/board/BubbleCover.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class CoverCountdown : public BubbleCover {
public:
    platform::Text* Text = nullptr;
    int Count = 0;

    // Board building: the counter starts at `count` (a negative start is a broken level: 0).
    void SetCountDown(int count) override;
    // One turn less; the counter stops at 0.
    void CountDown();

protected:
    void Awake() override;

private:
    void Show();
};

}  // namespace Pellora
