/*
 * Supplies the level files port with a default that answers false for each asset, and LevelFiles
 * as the way to reach the port.
 */
#include "game/data/LevelFilesPort.h"

namespace Pellora {
namespace {
class NoLevelFiles final : public LevelFilesPort {
    bool IsCrystalLevel(int) override { return false; }
};
}  // namespace

PELLORA_PORT(LevelFilesPort, NoLevelFiles)
LevelFilesPort& LevelFiles() { return LevelFilesPortSlot().Get(); }

}  // namespace Pellora
