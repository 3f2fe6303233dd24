#pragma once
// The paged level map: a vertical scroll view whose content is a column of page items of
// `itemBtnNums` level slots each, page 0 (the highest levels) at the top and level 1 near the
// bottom of the last page. Only a few page items exist; one that leaves the view at one end is
// moved to the other end, renamed with its new page number and refilled. A slot starts its level
// through the level map screen; the last level carries a cloud with the weekly new-levels
// countdown.
#include <string>
#include <vector>

#include "game/base/StaticInstance.h"
#include "platform/core/Component.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Ref.h"
#include "platform/resources/Fields.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class SuperScrollView : public platform::Component, public StaticInstance<SuperScrollView> {
public:
    SuperScrollView() = default;

    // ---- set in the template
    platform::Ref<platform::GameObject> itemTemplate;  // "itemTemplate": children "lvs", "clouds"
    float itemHeight = 0;                              // page height; times ratioX once started
    int maxItemCount = 2;                              // page items made: min(pages, this + 1)
    int totalLevel = 16;   // last level of the map (the map screen's MaxLevel)
    int itemBtnNums = 16;  // level slots per page
    int noShowlevel1 = 1;  // empty leading slots of the last page, below level 1

    // ---- derived when created / started
    int datasNum = 0;     // pages of the whole map
    float ratioX = 1;     // page scale: scroll view width / 2048
    float offsetY = 0;    // the empty top of page 0 cut off, in page units
    float baseItemHeight = 0;
    int firstPageIndex = 0, lastPageIndex = 0;
    int hiddenSlots = 1;  // empty slots at the top of page 0
    int unlockLevel = 1;

    // Jumps to a normalised height (1 top, 0 bottom) and refills every page 0.01 s later.
    void ChangeLevel(float position);
    // Vertical normalised position := 1 - page / (pages - 1).
    void ChangePage(float page);
    void SetScroller();
    void SetContentHeight();
    void InitCountent();
    // Refills the page items that hold the slot of the level being played.
    void UpdateCurSelect();
    void RefreshPage(platform::Transform* page);

    // Level of slot i on page p.
    int LevelOf(int page, int slot) const { return slot + itemBtnNums * (datasNum - 1 - page) - noShowlevel1 + 1; }

    // ---- read by tests and the level map
    const std::vector<platform::Ref<platform::Transform>>& PageItems() const { return pageItems; }
    platform::ScrollRect* ScrollView() const { return scrollView.get(); }
    platform::RectTransform* Content() const { return content.get(); }
    int RefreshCount() const { return refreshCount_; }

    PLATFORM_FIELDS(SuperScrollView, platform::Component)

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RecyclePages();
    void SetContentHeightMinusTop();
    void OnLevelClick(platform::Transform* slot);
    void PlacePage(platform::Transform* page, int number);
    void ShowRoads(platform::Transform* page, int number) const;

    platform::Ref<platform::ScrollRect> scrollView;
    platform::Ref<platform::RectTransform> content;
    std::vector<platform::Ref<platform::Transform>> pageItems;
    int pageCursor = 0;
    platform::Ref<platform::Text> countdownText;
    platform::Ref<platform::Transform> lastMovedPage;
    std::string templatePath_ = "item";
    int refreshCount_ = 0;
};

}  // namespace Pellora
