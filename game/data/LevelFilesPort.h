#pragma once
// What the shared rules ask of the level files, which the board reads (it sits above them).

#include "game/base/Port.h"

namespace Pellora {

class LevelFilesPort {
public:
    virtual ~LevelFilesPort() = default;
    // The level file of this asset collects crystals. Default: false.
    virtual bool IsCrystalLevel(int asset) = 0;
};

LevelFilesPort& LevelFiles();
Port<LevelFilesPort>& LevelFilesPortSlot();

}  // namespace Pellora
