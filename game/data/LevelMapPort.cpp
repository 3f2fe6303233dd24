#include "game/data/LevelMapPort.h"

namespace Pellora {
namespace {
class NoLevelMap final : public LevelMapPort {
    bool IsSelectLevelPanelOpen() override { return false; }
    void RefreshHomeShow() override {}
    void RefreshMap() override {}
    void ShowNoNetWork() override {}
    const std::vector<platform::Sprite*>* LevelMapSprites(std::string_view) override { return nullptr; }
    const std::vector<platform::Sprite*>* HomeSprites(std::string_view) override { return nullptr; }
};
}  // namespace

PELLORA_PORT(LevelMapPort, NoLevelMap)
LevelMapPort& LevelMapView() { return LevelMapPortSlot().Get(); }

}  // namespace Pellora
