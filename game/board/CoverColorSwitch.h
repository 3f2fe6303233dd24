#pragma once
// The colour-switch cover: it stands on a bubble of curColor and shows the colour the bubble
// takes next turn (otherColor). A fixed parameter makes the two alternate; Null picks a colour
// still on the board each turn.
#include "game/board/BubbleCover.h"

namespace Pellora {

class CoverColorSwitch : public BubbleCover {
public:
    ColorType curColor = ColorType::Null;
    ColorType otherColor = ColorType::Null;
    ColorType paramColor = ColorType::Null;

    void init(ColorType colour, ColorType param, BubbleFactory* factory) override;
    // The end-of-turn change: curColor takes the shown colour and a new one is shown 0.15 s later.
    void switchColor(BubbleFactory* factory);
    void coverColor(ColorType colour) override { curColor = colour; }
};

}  // namespace Pellora
