#pragma once
// What the game below the level map asks of it and of its home shell (which sit above it), and
// what the meta panels ask of them instead of reaching into them: the automatic popups, taking
// taps away while goods fly, and the buttons and badges that follow stored state. Each call
// looks the map up and does nothing (or answers the default) when it is not open.
#include <string>
#include <string_view>
#include <vector>

#include "game/base/Port.h"
#include "platform/core/CoreFwd.h"
#include "platform/render/RenderFwd.h"

namespace Pellora {

class LevelMapPort {
public:
    virtual ~LevelMapPort() = default;
    // The level map is open. Default: false.
    virtual bool IsSelectLevelPanelOpen() = 0;
    // The home shell is open. Default: false.
    virtual bool IsHomeOpen() = 0;
    // The home shell redraws its badges. Default: nothing.
    virtual void RefreshHomeShow() = 0;
    // The level map redraws its buttons and badges. Default: nothing.
    virtual void RefreshMap() = 0;
    // The home shell's no-network notice follows Common::IsNetworkOn. Default: nothing.
    virtual void ShowNoNetWork() = 0;
    // "Golds", "btnTypePng", "IconBossPngs", "IconBossPngs2", "IconBossPngs3", "GiftPngs",
    // "SeasonPngs_season" of the level map; null when it is not open or has no such list (the default).
    virtual const std::vector<platform::Sprite*>* LevelMapSprites(std::string_view list) = 0;
    // "headPngs_common", "headPngs_rare", "headPngs_limit" of the home shell; null likewise.
    virtual const std::vector<platform::Sprite*>* HomeSprites(std::string_view list) = 0;

    // ---- the map's automatic popups (defaults: nothing, nothing waiting)
    // The next waiting popup opens.
    virtual void ContinuePopups() = 0;
    // The waiting popups are dropped.
    virtual void DropPopups() = 0;
    virtual bool HasPopupsWaiting() = 0;
    // The rating request waits behind the others.
    virtual void QueueRatePopup() = 0;

    // ---- taps while goods fly (defaults: nothing)
    // The map and the home shell take no taps.
    virtual void BlockInput() = 0;
    // They take taps again.
    virtual void GiveInputBack() = 0;
    // The map's canvas takes pointer hits again and the home shell's mask goes (the fly-in's end).
    virtual void LetTapsThrough() = 0;

    // ---- buttons and badges that follow stored state (defaults: nothing)
    virtual void RefreshTreasureMap() = 0;
    virtual void RefreshFestivalButton(int festival) = 0;
    virtual void RefreshFreeGold() = 0;
    // The stage offer `id` (or the one at `index` of the map's list) was bought: its button goes.
    virtual void RefreshStageRewardBought(const std::string& id) = 0;
    virtual void RefreshStageRewardButton(int index) = 0;
    virtual void RefreshPiggyBank() = 0;
    virtual void RefreshSeasonBadge() = 0;
    virtual void RefreshZoneMapReel() = 0;
    virtual void RefreshFreeShopBadge() = 0;

    // ---- the rest
    // The map starts `level` (its start dialog). Default: nothing.
    virtual void StartLevel(int level) = 0;
    // The avatar tutorial step of the home shell. Default: nothing.
    virtual void AvatarGuide() = 0;
    // The home shell's avatar button plays its change effect at its next refresh. Default: nothing.
    virtual void MarkAvatarChanged() = 0;
    // Where items land on the home shell (its bag tab); null without a shell (the default).
    virtual platform::Transform* BagTab() = 0;
    // The level map's own gold counter text; null without a map (the default).
    virtual platform::Transform* MapGoldText() = 0;
    // The home shell's top bar ("TopUI/top"); null without a shell (the default).
    virtual platform::Transform* HomeTopBar() = 0;
    // The level path's slot of the current level; null without a map (the default).
    virtual platform::GameObject* CurrentLevelSlot() = 0;

    // ---- the level's start dialog (defaults: null, false)
    virtual platform::Transform* StartDialog() = 0;
    // It plays its advertisement before the level when it has one waiting; false when it has none.
    virtual bool PlayStartDialogAd() = 0;

    // ---- the zone's level path (defaults: nothing, false)
    // Its length in levels and the zone's difficulty, set before it lays itself out; false when
    // no zone path is up.
    virtual bool SetZonePathLength(int levels) = 0;
    virtual void SetZonePathDifficulty(int difficulty) = 0;
    // It scrolls to `level`.
    virtual void ZonePathToLevel(int level) = 0;
};

LevelMapPort& LevelMapView();
Port<LevelMapPort>& LevelMapPortSlot();

}  // namespace Pellora
