#pragma once
// The mirror cover: it takes the colour of the bubble on the launcher (white while a booster is
// up) and its bubble follows.
#include "game/board/BubbleCover.h"
#include "platform/core/Math.h"

namespace Pellora {

class Cover_Mirror : public BubbleCover {
public:
    // Tints the mirror towards `colour` (brightened by 0.35) and, unless white, spins it once.
    void switchColor(platform::Color colour);

protected:
    void OnEnable() override;
};

}  // namespace Pellora
