#pragma once
// Which edition of the game this player has and the segment the remote configuration puts them in.
// Start-up decides both (the logo screen from the player data and the store, then the remote
// configuration); the debug panel switches them at run time. Everything else only reads them.
// Each App begins with the defaults again, so what one test chose never reaches the next.
#include "game/data/CommonEnums.h"

namespace Pellora {

struct Edition {
    bool IsFree = false;  // the free (ad-supported) edition
    PlayerSegment Segment = PlayerSegment::Ad;

    static const Edition& Get();
    static void SetFree(bool isFree);
    static void SetSegment(PlayerSegment segment);
};

}  // namespace Pellora
