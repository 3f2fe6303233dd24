#pragma once
// The spark-switch cover: on (CurState 1) its bubble can be destroyed, off (0) it cannot. It
// toggles once per turn. Template: children "on" and "off", each a sprite, cross-faded.
#include "game/board/BubbleCover.h"

namespace Pellora {

class Cover_SparSwitch : public BubbleCover {
public:
    platform::SpriteRenderer* ON = nullptr;
    platform::SpriteRenderer* OFF = nullptr;

    // 2 off, 1 on, 0 either at random; other values keep the state.
    void CustomInit(int param) override;
    // The end-of-turn toggle (the flag is not used).
    void CustomUpdate(bool flag);

protected:
    void Awake() override;

private:
    void Settle();
};

}  // namespace Pellora
