#pragma once
// The home shell of the "LevelScreen" scene: a top bar (gold, diamonds, avatar, settings) over a
// row of full-screen pages (the level map, the shop, the bag) with a tab bar at the bottom. A tab
// or a sideways drag changes the page; the row always comes to rest on a page. On creation it
// runs the once-a-day reset of the daily counters, counts the days away and repairs the unlock.
//
// Template children: "UI" (tab buttons, one per tab index), "TopUI/top/{gold,lottery,head,btn_set}",
// "Pages" (one page per tab index: 2 "SelectLevel2", 3 "ShopPanel" (regular shop child 0, free
// shop child 1), 4 "BagPanel"), "noNetWork" and "mask".
#include <string>
#include <utility>
#include <vector>

#include "game/base/StaticInstance.h"
#include "platform/core/Component.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/RenderFwd.h"
#include "platform/resources/Fields.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class CounterLabel;

class NewSelectLevelPanel : public platform::Component,
                            public StaticInstance<NewSelectLevelPanel>,
                            public platform::IPointerDownHandler,
                            public platform::IInitializePotentialDragHandler,
                            public platform::IBeginDragHandler,
                            public platform::IDragHandler,
                            public platform::IEndDragHandler {
public:
    NewSelectLevelPanel() = default;

    static constexpr int PlayTab = 2;
    static constexpr int ShopTab = 3;
    static constexpr int BagTab = 4;
    static constexpr float PageTweenSeconds = 0.3f;
    static constexpr float StartTweenSeconds = 0.1f;
    static constexpr float TabRaise = 100;
    static constexpr float NoPagingBelowY = 300;  // screen pixels from the bottom: the tab bar's band
    static constexpr int MaxIntervalDays = 9;
    static inline const std::string LinkColor = "#412508";

    // Which of the two map kinds of the map page runs: false the winding path "SelectLevel2"
    // (the default), true the paged map "SelectLevel". Read when the shell wakes.
    static bool& UsePagedMap();

    // ---- the shell
    void OnClick(int tab, int page, bool animate);
    void ChangePanel(int tab);
    bool StartBtnAction();
    void IsCanOperation(bool can);
    void ShowNoNetWork();
    void SetPageActive(int tab, bool active);
    void MoveToPage(int page, float seconds);

    // ---- counters (the gold and diamond counters listen to the wallet themselves)
    virtual void UpdateUIShow();
    platform::Event<> UIShowUpdated;  // raised by UpdateUIShow
    // The diamond counter's number ("TopUI/top/lottery/Text"), for a spending counted down on it.
    CounterLabel* LotteryCount() const;
    void Shop_FreeTipUpdate();
    void HeadGuide();

    // Avatar sprites by index ("headPngs_common", "headPngs_rare", "headPngs_limit").
    std::vector<platform::Sprite*> headPngs_common;
    std::vector<platform::Sprite*> headPngs_rare;
    std::vector<platform::Sprite*> headPngs_limit;
    std::vector<platform::Sprite*> BtnPngs;  // tab k: entry 2k-2 normal, 2k-1 selected

    int IntervalDays = 0;
    bool IsNewDay = false;
    bool IsChangeHead = false;

    int curTab = -1;
    int curPage = 0;
    float flipThreshold = 0.3f;
    float pageWidth = 0, pageHeight = 0;
    float safeTopUnits = 0, safeBottomUnits = 0;  // the unsafe bands the shell has made room for
    std::vector<std::pair<int, int>> tabPages;  // (tab, page) of every enabled tab
    int PageCount() const { return static_cast<int>(tabPages.size()); }
    float RowX() const;

    // Pointer handlers: a press, then a drag that pages the row sideways.
    void OnPointerDown(platform::PointerEventData& e) override;
    void OnInitializePotentialDrag(platform::PointerEventData& e) override;
    void OnBeginDrag(platform::PointerEventData& e) override;
    void OnDrag(platform::PointerEventData& e) override;
    void OnEndDrag(platform::PointerEventData& e) override;

    PLATFORM_FIELDS(NewSelectLevelPanel, platform::Component)

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ApplyDailyReset();
    void RepairUnlock();
    void AdsBackOn();
    void RegisterHyperlinks();
    void ApplyStartLayout();
    void FitTopBar();
    void FitTabBar();
    void FitSafeArea();
    void FitPageItems(platform::RectTransform* panel);
    void OpenSettings();
    void OpenShopTab();
    void OpenAvatarPanel();
    void PlayClick();
    void SetTabFace(int tab, bool selected);
    void ShowPlayLevel(platform::Transform* tabButton);
    void SettleRow();
    int TabOfPage(int page) const;
    void SetRowPageActive(int page, bool active);
    platform::Vector2 LocalPoint(platform::Vector2 screen) const;

    platform::Ref<platform::RectTransform> self_;
    platform::Ref<platform::Transform> tabBar;   // "UI"
    platform::Ref<platform::Transform> topUI;    // "TopUI"
    platform::Ref<platform::RectTransform> pages;  // "Pages"
    platform::Ref<platform::Transform> noNetworkNotice;  // "noNetWork"
    platform::Ref<platform::Text> GoldText, LotteryText;  // "TopUI/top/gold/Text", "TopUI/top/lottery/Text"
    platform::Ref<platform::Transform> settingsButton, goldButton, lotteryButton, headButton;
    platform::Vector2 pressPos, dragStartPos;
    int dragAxis = -1;
    platform::Vector2 lastDragWorldPos, dragWorldDelta;
    int lastPage_ = 0;
};

}  // namespace Pellora
