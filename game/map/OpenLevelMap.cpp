/*
 * Forwards calls made on the LevelMapPort interface to whichever map screens exist at that moment.
 * The adapter keeps no state and no screen pointers: it looks the target up through its static
 * Instance() on every call. With the screen absent, a command is dropped rather than queued, and a
 * query answers null or false, so callers must expect those answers. Most calls end in a single
 * method of the map or the home shell, while a few reach the start dialog or the scrolling paths
 * directly.
 */
#include "game/map/OpenLevelMap.h"

#include <algorithm>

#include "game/data/AutoPopupKind.h"
#include "game/map/LevelPlayPanel.h"
#include "game/map/NewSelectLevelPanel.h"
#include "game/map/SelectLevelPanel.h"
#include "game/map/TestScrollView.h"
#include "game/map/TestScrollView2.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"

namespace Pellora {
namespace {

SelectLevelPanel* Map() { return SelectLevelPanel::Instance(); }
NewSelectLevelPanel* Home() { return NewSelectLevelPanel::Instance(); }

class OpenLevelMap final : public LevelMapPort {
    bool IsSelectLevelPanelOpen() override { return Map() != nullptr; }
    bool IsHomeOpen() override { return Home() != nullptr; }
    void RefreshHomeShow() override {
        if (NewSelectLevelPanel* home = Home()) home->UpdateUIShow();
    }
    void RefreshMap() override {
        if (SelectLevelPanel* map = Map()) map->UpdateUIShow();
    }
    void ShowNoNetWork() override {
        if (NewSelectLevelPanel* home = Home()) home->ShowNoNetWork();
    }
    // Names match exactly, so "golds" finds nothing. Null means either no map or an unknown name.
    // The pointer refers to the panel's own vector, so it must not be kept beyond the panel's
    // life.
    const std::vector<platform::Sprite*>* LevelMapSprites(std::string_view list) override {
        SelectLevelPanel* map = Map();
        if (!map) return nullptr;
        if (list == "Golds") return &map->Golds;
        if (list == "btnTypePng") return &map->btnTypePng;
        if (list == "IconBossPngs") return &map->IconBossPngs;
        if (list == "IconBossPngs2") return &map->IconBossPngs2;
        if (list == "IconBossPngs3") return &map->IconBossPngs3;
        if (list == "GiftPngs") return &map->GiftPngs;
        if (list == "SeasonPngs_season") return &map->SeasonPngs_season;
        return nullptr;
    }
    const std::vector<platform::Sprite*>* HomeSprites(std::string_view list) override {
        NewSelectLevelPanel* home = Home();
        if (!home) return nullptr;
        if (list == "headPngs_common") return &home->headPngs_common;
        if (list == "headPngs_rare") return &home->headPngs_rare;
        if (list == "headPngs_limit") return &home->headPngs_limit;
        return nullptr;
    }

    void ContinuePopups() override {
        if (SelectLevelPanel* map = Map()) map->PanelsShow();
    }
    void DropPopups() override {
        if (SelectLevelPanel* map = Map()) map->PanelShowArr.clear();
    }
    bool HasPopupsWaiting() override { return Map() && !Map()->PanelShowArr.empty(); }
    // Only appends to the queue; showing starts when ContinuePopups calls PanelsShow.
    void QueueRatePopup() override {
        if (SelectLevelPanel* map = Map()) map->PanelShowArr.push_back(AutoPopupKind::Rate);
    }

    // The shell is locked only along with a map: without one, the whole call does nothing.
    void BlockInput() override {
        if (SelectLevelPanel* map = Map()) {
            map->SetCatchInput(false);
            if (NewSelectLevelPanel* home = Home()) home->IsCanOperation(false);
        }
    }
    void GiveInputBack() override {
        if (SelectLevelPanel* map = Map()) map->GiveInputBack();
    }
    // Unlike BlockInput, the two halves are independent, so the shell is released even when the
    // map or its CanvasGroup is absent.
    void LetTapsThrough() override {
        if (SelectLevelPanel* map = Map())
            if (auto* group = map->gameObject()->GetComponent<platform::CanvasGroup>()) group->SetBlocksRaycasts(true);
        if (NewSelectLevelPanel* home = Home()) home->IsCanOperation(true);
    }

    void RefreshTreasureMap() override {
        if (SelectLevelPanel* map = Map()) map->UpdateTreasureMap();
    }
    void RefreshFestivalButton(int festival) override {
        if (SelectLevelPanel* map = Map()) map->UpdateFestivalBtn(festival);
    }
    void RefreshFreeGold() override {
        if (SelectLevelPanel* map = Map()) map->UpdateFreeGold();
    }
    // Turns the id into its position in StageRewardLevels: with {"a", "b", "c"}, "b" gives index
    // 1. An unknown id changes nothing, and a repeated one resolves to its first entry.
    void RefreshStageRewardBought(const std::string& id) override {
        SelectLevelPanel* map = Map();
        if (!map) return;
        auto& levels = map->StageRewardLevels;
        auto at = std::find(levels.begin(), levels.end(), id);
        if (at != levels.end()) map->UpdateStageRewardBuy(static_cast<int>(at - levels.begin()));
    }
    void RefreshStageRewardButton(int index) override {
        if (SelectLevelPanel* map = Map()) map->UpdateStageRewardBuy(index);
    }
    void RefreshPiggyBank() override {
        if (SelectLevelPanel* map = Map()) map->UpdatePiggyBankShow();
    }
    void RefreshSeasonBadge() override {
        if (SelectLevelPanel* map = Map()) map->SeasonCanGet(false);
    }
    void RefreshZoneMapReel() override {
        if (SelectLevelPanel* map = Map()) map->UpdateIZonesTreasureMapReel(true);
    }
    // Can do more than redraw the badge: in the free edition, the first call of a run also
    // schedules a switch to the shop tab if an ad reward is claimable.
    void RefreshFreeShopBadge() override {
        if (NewSelectLevelPanel* home = Home()) home->Shop_FreeTipUpdate();
    }

    void StartLevel(int level) override {
        if (SelectLevelPanel* map = Map()) map->StartGame(level);
    }
    void AvatarGuide() override {
        if (NewSelectLevelPanel* home = Home()) home->HeadGuide();
    }
    // Only raises a flag. The shell's UpdateUIShow plays the shine and clears it, so call
    // RefreshHomeShow afterwards to see the effect at once.
    void MarkAvatarChanged() override {
        if (NewSelectLevelPanel* home = Home()) home->IsChangeHead = true;
    }
    platform::Transform* BagTab() override { return Home() ? Home()->transform()->Find("UI/tab4/Image") : nullptr; }
    platform::Transform* MapGoldText() override {
        return Map() ? Map()->transform()->Find("Content/top/gold/Text") : nullptr;
    }
    platform::Transform* HomeTopBar() override { return Home() ? Home()->transform()->Find("TopUI/top") : nullptr; }
    platform::GameObject* CurrentLevelSlot() override {
        TestScrollView* path = TestScrollView::Instance();
        return path ? path->CurLevel() : nullptr;
    }

    platform::Transform* StartDialog() override {
        LevelPlayPanel* dialog = LevelPlayPanel::Instance();
        return dialog ? dialog->transform() : nullptr;
    }
    // True reports that PlayAd was called, not how the ad ended.
    bool PlayStartDialogAd() override {
        LevelPlayPanel* dialog = LevelPlayPanel::Instance();
        if (!dialog || !dialog->IsPlayAd) return false;
        dialog->PlayAd();
        return true;
    }

    // False means there was no path and the length was not kept for later, so it must be set again
    // once the path exists.
    bool SetZonePathLength(int levels) override {
        TestScrollView2* path = TestScrollView2::Instance();
        if (path) path->totalLevel = levels;
        return path != nullptr;
    }
    void SetZonePathDifficulty(int difficulty) override {
        if (TestScrollView2* path = TestScrollView2::Instance()) path->zoneDifficulty = difficulty;
    }
    void ZonePathToLevel(int level) override {
        if (TestScrollView2* path = TestScrollView2::Instance()) path->ChangeLevel(level);
    }
};

}  // namespace

// The local static is built on the first call and shared by all callers, so the reference stays
// valid until program exit.
LevelMapPort& OpenLevelMapPort() {
    static OpenLevelMap port;
    return port;
}

}  // namespace Pellora
