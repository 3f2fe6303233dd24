#include "game/data/LevelScreenPort.h"

namespace Pellora {
namespace {
class NoLevelScreen final : public LevelScreenPort {
    bool IsGameScreenOpen() override { return false; }
    const std::vector<platform::Sprite*>* GameUISprites(std::string_view) override { return nullptr; }
};
}  // namespace

PELLORA_PORT(LevelScreenPort, NoLevelScreen)
LevelScreenPort& LevelScreenView() { return LevelScreenPortSlot().Get(); }

}  // namespace Pellora
