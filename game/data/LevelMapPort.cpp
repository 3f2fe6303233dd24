/*
 * Gives callers below the level map something to call at all times. LevelMapView returns what the
 * port's slot holds, and the class here is the default handed to that slot: its commands do
 * nothing and its questions get a neutral answer, so callers need no check that a map exists
 * before calling.
 */
#include "game/data/LevelMapPort.h"

namespace Pellora {
namespace {
// The overrides are private, so they can be called only through the LevelMapPort interface.
class NoLevelMap final : public LevelMapPort {
    bool IsSelectLevelPanelOpen() override { return false; }
    bool IsHomeOpen() override { return false; }
    void RefreshHomeShow() override {}
    void RefreshMap() override {}
    void ShowNoNetWork() override {}
    // Null rather than an empty list: callers have to test the pointer before they index or loop.
    const std::vector<platform::Sprite*>* LevelMapSprites(std::string_view) override { return nullptr; }
    const std::vector<platform::Sprite*>* HomeSprites(std::string_view) override { return nullptr; }
    void ContinuePopups() override {}
    void DropPopups() override {}
    bool HasPopupsWaiting() override { return false; }
    void QueueRatePopup() override {}
    void BlockInput() override {}
    void GiveInputBack() override {}
    void LetTapsThrough() override {}
    void RefreshTreasureMap() override {}
    void RefreshFestivalButton(int) override {}
    void RefreshFreeGold() override {}
    void RefreshStageRewardBought(const std::string&) override {}
    void RefreshStageRewardButton(int) override {}
    void RefreshPiggyBank() override {}
    void RefreshSeasonBadge() override {}
    void RefreshZoneMapReel() override {}
    void RefreshFreeShopBadge() override {}
    void StartLevel(int) override {}
    void AvatarGuide() override {}
    void MarkAvatarChanged() override {}
    // This and the other object lookups below answer null, so a caller needs its own fallback when
    // there is no target.
    platform::Transform* BagTab() override { return nullptr; }
    platform::Transform* MapGoldText() override { return nullptr; }
    platform::Transform* HomeTopBar() override { return nullptr; }
    platform::GameObject* CurrentLevelSlot() override { return nullptr; }
    platform::Transform* StartDialog() override { return nullptr; }
    bool PlayStartDialogAd() override { return false; }
    // False tells the caller that no path took the length.
    bool SetZonePathLength(int) override { return false; }
    void SetZonePathDifficulty(int) override {}
    void ZonePathToLevel(int) override {}
};
}  // namespace

PELLORA_PORT(LevelMapPort, NoLevelMap)
LevelMapPort& LevelMapView() { return LevelMapPortSlot().Get(); }

}  // namespace Pellora
