#pragma once
// The carried-in items of the level about to be built, as the level screen decides them.

namespace Pellora {

struct LevelItemData {
    int Rocket_Free = 0;
    int Rocket_Purchased = 0;
    int MapPieceA_Free = 0;
    bool Able_LevelMapPiece = true;
    bool Able_LevelGift = true;
};

}  // namespace Pellora
