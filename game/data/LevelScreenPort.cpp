/*
 * Lets shared rules and panels call the level screen when there is none. The class here is the
 * port's default, with empty commands and neutral answers, and LevelScreenView returns whatever
 * the port's slot gives.
 */
#include "game/data/LevelScreenPort.h"

namespace Pellora {
namespace {
class NoLevelScreen final : public LevelScreenPort {
    bool IsGameScreenOpen() override { return false; }
    bool IsGameUIUp() override { return false; }
    const std::vector<platform::Sprite*>* GameUISprites(std::string_view) override { return nullptr; }
    void FitUnderSafeArea(platform::RectTransform*) override {}
    // Neutral as a factor: a size multiplied or divided by 1 stays as it is, where 0 would
    // collapse it.
    float UiRatio() override { return 1; }
    void RestartLevel() override {}
    void ExitLevel() override {}
    void ReplayOrRestart() override {}
    // 0 means no boss, so the level reads as an ordinary one.
    int LevelBoss(int) override { return 0; }
    std::string LevelGuideText() override { return {}; }
    platform::Transform* ShotsCounter() override { return nullptr; }
    void CountBoughtBooster(PropType, int) override {}
    void ShowDeferredStartTip() override {}
    int ShotsFired() override { return 0; }
    // Leaves the list untouched, so entries the caller already put in it remain.
    void TaskProgress(std::vector<TaskNeedItem>&) override {}
    void PressBoosterButton(PropType) override {}
    void OpenBoosterWheel(PropType) override {}
    void CloseStartEndTip() override {}
    void ShowStartEndTip(const std::string&) override {}
    bool IsResultOpen() override { return false; }
    void ShowResultLives(int) override {}
    void ShowResultAgain() override {}
    void ColorBlindMode(bool) override {}
    void ShowAimDots(bool) override {}
};
}  // namespace

PELLORA_PORT(LevelScreenPort, NoLevelScreen)
LevelScreenPort& LevelScreenView() { return LevelScreenPortSlot().Get(); }

}  // namespace Pellora
