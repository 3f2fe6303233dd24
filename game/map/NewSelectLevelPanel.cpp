/*
 * Runs the home screen: a tab bar above a horizontal row of full-size pages that slides by tap or
 * by drag. Awake brings the stored data up to date, then Start numbers the enabled tabs in
 * tabPages, which maps a tab index to its place in the row. Taps pass through OnClick to
 * MoveToPage; drags pass through OnBeginDrag, OnDrag and OnEndDrag to SettleRow, which then calls
 * OnClick to switch the tab. Both paths share curTab, curPage and the row's x position, and both
 * show or hide pages through SetPageActive.
 */
#include "game/map/NewSelectLevelPanel.h"

#include <algorithm>
#include <cmath>

#include "game/base/KestUtils.h"
#include "game/base/SpriteList.h"
#include "game/base/TextLists.h"
#include "game/data/Common.h"
#include "game/data/Edition.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/framework/WalletCounter.h"
#include "game/framework/AudioController.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/Loading.h"
#include "game/map/BagPagePort.h"
#include "game/map/SelectLevelPanel.h"
#include "game/services/AdServerManager.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/NodeLookup.h"
#include "platform/core/Saturating.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Transform.h"
#include "platform/device/Device.h"
#include "platform/fx/Animator.h"
#include "platform/resources/Properties.h"
#include "platform/store/Prefs.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventData.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/Text.h"

namespace Pellora {
namespace {

const platform::Color kSelectedBg{0, 0, 0, 0.8f};
const platform::Color kIdleBg{0, 0, 0, 0};

// Compares by squared distance: 1e-10 means the colours differ by less than about 0.00001 overall,
// so rounding in a stored colour does not matter. ShowPlayLevel uses this to tell whether a tab is
// selected.
bool IsSelectedColor(platform::Color c) {
    float dr = c.r - kSelectedBg.r, dg = c.g - kSelectedBg.g, db = c.b - kSelectedBg.b, da = c.a - kSelectedBg.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// Passes null through, so lookups can be chained on a node that may be absent. The two helpers
// below rely on it.
platform::Transform* Child(platform::Transform* t, const char* path) { return t ? t->Find(path) : nullptr; }

template <class T>
T* ComponentAt(platform::Transform* t, const char* path) {
    platform::Transform* c = Child(t, path);
    return c ? c->gameObject()->GetComponent<T>() : nullptr;
}

void SetActiveAt(platform::Transform* t, const char* path, bool on) {
    if (platform::Transform* c = Child(t, path)) c->gameObject()->SetActive(on);
}

}  // namespace

const platform::FieldTable<NewSelectLevelPanel>& NewSelectLevelPanel::Fields() {
    static const platform::FieldTable<NewSelectLevelPanel> table{"NewSelectLevelPanel", {
        platform::Field<&NewSelectLevelPanel::headPngs_common>("headPngs_common"),
        platform::Field<&NewSelectLevelPanel::headPngs_rare>("headPngs_rare"),
        platform::Field<&NewSelectLevelPanel::headPngs_limit>("headPngs_limit"),
        platform::Field<&NewSelectLevelPanel::BtnPngs>("BtnPngs"),
        platform::Field<&NewSelectLevelPanel::flipThreshold>("flipThreshold"),
    }};
    return table;
}

// ---------------------------------------------------------------- creation

bool& NewSelectLevelPanel::UsePagedMap() {
    // Awake reads this flag to choose which map node is on, and SetPageActive reads it again to
    // find that node. It must therefore be set before the panel wakes and stay the same while it
    // lives.
    static bool paged = false;
    return paged;
}

void NewSelectLevelPanel::Awake() {
    AdoptInstance(this);
    // Before the maps wake: the one not used never starts.
    if (platform::Transform* page = Child(transform(), "Pages/2")) {
        SetActiveAt(page, "SelectLevel2", !UsePagedMap());
        SetActiveAt(page, "SelectLevel", UsePagedMap());
    }
    // The path below spells the tab number out, so this stops the build if BagTab ever changes
    // without it.
    static_assert(BagTab == 4);
    if (platform::Transform* page = Child(transform(), "Pages/4")) BagPage().FillBagPage(page);
    PlayerDataManager* data = PlayerDataManager::Instance();
    // Has to be read before ApplyDailyReset, which overwrites the stored day with the present
    // time. More than one day away is kept in IntervalDays, capped at MaxIntervalDays.
    int days = Common::GetDaysSinceDate(data->PrevDayTime());
    if (days > 1) {
        IntervalDays = std::min(days, MaxIntervalDays);
        if (KestUtils* timers = KestUtils::Instance()) timers->DoBeforeTime_Once(0.3f, [] { Common::ScheduleNotifications(true); });
    }
    // A stored "-1" is replaced here, so the new-day check below has a real date to compare.
    if (data->PrevDayTime() == "-1") {
        data->SetPrevDayTime(Common::NowText());
        AnalyticsServerManager::Instance()->TrackRetention(data->LifeTime());
    }
    if (Common::IsBeforeToday(data->PrevDayTime())) {
        IsNewDay = true;
        ApplyDailyReset();
    }
    // Goes before AdsBackOn, which compares the unlocked level with the ad threshold and should
    // see the repaired value.
    RepairUnlock();
    RegisterHyperlinks();
    AdsBackOn();
}

void NewSelectLevelPanel::ApplyDailyReset() {
    PlayerDataManager* data = PlayerDataManager::Instance();
    // The day's values change together: after a crash the store holds the old day or the new one.
    platform::Prefs::Batch batch;
    data->SetPrevDayTime(Common::NowText());
    // The count stays at the largest value instead of overflowing. The retention event is sent
    // after this line, so it carries the new count.
    data->SetLifeTime(platform::AddSaturating(data->LifeTime(), 1));
    AnalyticsServerManager::Instance()->TrackRetention(data->LifeTime());
    data->SetSignTime("-1");
    data->SetSignDouble(0);
    // Every new day greets with the calendar again, a finished seven-day run included, and the
    // extras' ad slots start over.
    data->SetIsFirstOpenSign(false);
    data->SetSignAds(0);
    data->SetFreeGoldCount(0);
    data->SetFreeGoldStartCountTime("-1");
    data->SetShopFree_freeBox("0,-1;0,-1;0,-1;0,-1;0,-1;0,-1");
    // The wheel's ad counter is the ad segment's long-running budget: it is not a daily one.
    if (Edition::Get().Segment != PlayerSegment::Ad) {
        data->SetTurnAdsCount(0);
        data->SetTurnTime(Common::NowText());
        data->SetTurnStartCountTime("-1");
    }
    data->SetGiveGoldCount(0);
    data->SetGiveGoldStartCountTime("-1");

    // The three slot lists are rebuilt to the length of the unlock list, so one list cut short
    // on disk cannot leave the others out of step.
    std::vector<std::string> unlock = SplitText(data->FreeGold2IsUnLock(), ';');
    std::vector<std::string> times = SplitText(data->FreeGold2Time(), ';');
    const size_t n = unlock.size();
    // A mismatch is only logged. The three lists are rebuilt below whether or not they agree.
    if (SplitText(data->FreeGold2GetCount(), ';').size() != n || times.size() != n)
        platform::Log::Warning("NewSelectLevelPanel: the free-gold slot lists differ in length; reset to " +
                               std::to_string(n) + " slots");
    std::vector<std::string> counts(n, "0");
    // The first two unlock flags survive the day, as does the first slot's time. For example,
    // unlocks "1;1;1;1" become "1;1;0;0", times "t;u;v;w" become "t;-1;-1;-1", and the counts
    // become "0;0;0;0".
    for (size_t i = 2; i < n; ++i) unlock[i] = "0";
    std::vector<std::string> newTimes(n, "-1");
    if (n > 0 && !times.empty()) newTimes[0] = times[0];
    data->SetFreeGold2GetCount(JoinText(counts, ';'));
    data->SetFreeGold2IsUnLock(JoinText(unlock, ';'));
    data->SetFreeGold2Time(JoinText(newTimes, ';'));
}

// Moves the unlock on when its level already has a score: with 7 unlocked and a score above 0 on
// level 7, it becomes 8. It goes one level per call and never passes MaxLevel.
void NewSelectLevelPanel::RepairUnlock() {
    // Awake gets here before Start sets the mode to Normal, so this tests the mode left from what
    // was played before.
    if (LevelAttempt::Current().Mode != GameMode::Normal) return;
    PlayerDataManager* data = PlayerDataManager::Instance();
    int unlock = data->CurUnlockLevel();
    if (unlock < Common::GameConfiguration().MaxLevel && data->GetLevelScore(unlock) > 0)
        data->SetCurUnlockLevel(unlock + 1);
}

// Does its work only when ads go from off to on: a level below the threshold or a flag already set
// returns at once.
void NewSelectLevelPanel::AdsBackOn() {
    PlayerDataManager* data = PlayerDataManager::Instance();
    if (data->CurUnlockLevel() < data->InterstitialAdOpenLevel() || data->IsAdsOpen()) return;
    data->SetIsAdsOpen(true);
    // The flag above is stored even when the ad service does not exist yet or is not initialised;
    // only the reset call depends on it.
    if (AdServerManager::HasInstance() && AdServerManager::Instance()->CheckInit()) AdServerManager::Instance()->ResetRemoveAds();
}

void NewSelectLevelPanel::RegisterHyperlinks() {
    // Every linked text of the screen gets the link colour and the one shared handler.
    for (platform::Text* text : platform::FindObjectsOfType<platform::Text>(true)) {
        std::string s = text->text();
        // Texts that already contain the link colour are left out, so waking the screen again does
        // not wrap the same links twice.
        if (s.find("<link=") == std::string::npos || s.find(LinkColor) != std::string::npos) continue;
        // The settings panel answers its own privacy, service and delete-data links.
        text->SetText(platform::Text::ColourLinks(s, LinkColor));
    }
}

void NewSelectLevelPanel::OnDestroy() { ReleaseInstance(this); }

// ---------------------------------------------------------------- start

void NewSelectLevelPanel::Start() {
    LevelAttempt::Current().Mode = GameMode::Normal;
    // The panel's own size becomes the size of each page, and every row position is a multiple of
    // pageWidth. Without a RectTransform the width is not set here, and the methods that divide by
    // it check it first.
    self_ = platform::Ref<platform::RectTransform>(GetComponent<platform::RectTransform>());
    if (self_) {
        pageWidth = self_->rect().width;
        pageHeight = self_->rect().height;
    }
    platform::Transform* t = transform();
    tabBar = platform::Ref<platform::Transform>(Child(t, "UI"));
    topUI = platform::Ref<platform::Transform>(Child(t, "TopUI"));
    pages = platform::Ref<platform::RectTransform>(ComponentAt<platform::RectTransform>(t, "Pages"));
    noNetworkNotice = platform::Ref<platform::Transform>(Child(t, "noNetWork"));
    // The top bar's counters show the wallet while the shell lives.
    WalletCounter::On(Child(topUI.get(), "top/gold"), Currency::Gold);
    WalletCounter::On(Child(topUI.get(), "top/lottery"), Currency::Diamonds);
    GoldText = platform::Ref<platform::Text>(ComponentAt<platform::Text>(topUI.get(), "top/gold/Text"));
    LotteryText = platform::Ref<platform::Text>(ComponentAt<platform::Text>(topUI.get(), "top/lottery/Text"));
    settingsButton = platform::Ref<platform::Transform>(Child(topUI.get(), "top/btn_set"));
    goldButton = platform::Ref<platform::Transform>(Child(topUI.get(), "top/gold/Button"));
    lotteryButton = platform::Ref<platform::Transform>(Child(topUI.get(), "top/lottery/Button"));
    headButton = platform::Ref<platform::Transform>(Child(topUI.get(), "top/head"));
    // Without these three nodes nothing can slide, so Start ends before any listener is added. The
    // later methods test the same refs again.
    if (!tabBar || !pages || !topUI) {
        platform::Log::Error("NewSelectLevelPanel: the template lacks \"UI\", \"Pages\" or \"TopUI\"");
        return;
    }

    curTab = PlayTab;
    // The layout group sets the tab widths only until ApplyStartLayout turns this off, 0.2 s
    // later.
    if (auto* layout = tabBar->gameObject()->GetComponent<platform::HorizontalLayoutGroup>()) layout->childControlWidth = true;
    if (KestUtils* timers = KestUtils::Instance())
        timers->DoBeforeTime_Once(0.2f, [self = platform::Ref<NewSelectLevelPanel>(this)] {
            if (self) self->ApplyStartLayout();
        });

    tabPages.clear();
    // Switching these buttons off also keeps the first two tabs out of tabPages, because the loop
    // below counts interactable tabs only. Their pages are hidden to match.
    for (int i = 0; i < 2 && i < tabBar->childCount(); ++i)
        if (auto* b = tabBar->GetChild(i)->gameObject()->GetComponent<platform::Button>()) b->SetInteractable(false);
    for (int i = 0; i < 2 && i < pages->transform()->childCount(); ++i) pages->transform()->GetChild(i)->gameObject()->SetActive(false);

    int enabledBefore = 0;
    for (int i = 0; i < tabBar->childCount(); ++i) {
        platform::Transform* tab = tabBar->GetChild(i);
        auto* button = tab->gameObject()->GetComponent<platform::Button>();
        if (!button) continue;
        // The place in the row is the number of enabled tabs before this one: if tabs 2, 3 and 4
        // are enabled, they get pages 0, 1 and 2. The listener needs its own copy because
        // enabledBefore goes on counting.
        const int page = enabledBefore;
        button->onClick.AddListener(
            [self = platform::Ref<NewSelectLevelPanel>(this), i, page] {
                if (self) self->OnClick(i, page, true);
            },
            AliveToken());
        if (button->interactable() && tab->gameObject()->activeSelf()) {
            tabPages.emplace_back(i, enabledBefore);
            if (i == curTab) curPage = enabledBefore;
            ++enabledBefore;
        }
    }

    platform::Transform* row = pages->transform();
    for (int i = 0; i < row->childCount(); ++i) {
        auto* page = row->GetChild(i)->gameObject()->GetComponent<platform::RectTransform>();
        if (!page) continue;
        page->SetSizeDelta({pageWidth, pageHeight});
        if (i == ShopTab) {
            platform::Transform* shop = row->GetChild(i);
            // A shop page has two variants and keeps one. The free variant is renamed because
            // SetPageActive looks for a child called "ShopPanel". It is fetched before the first
            // child is destroyed, since the indices shift at once.
            if (Edition::Get().IsFree && shop->childCount() > 1) {
                platform::GameObject* free = shop->GetChild(1)->gameObject();
                free->SetActive(true);
                free->name = "ShopPanel";
                platform::DestroyImmediate(shop->GetChild(0)->gameObject());
                if (KestUtils* timers = KestUtils::Instance())
                    timers->DoBeforeTime("Shop_FreeTip", 0.2f, [self = platform::Ref<NewSelectLevelPanel>(this)](int, int) {
                        if (self) self->Shop_FreeTipUpdate();
                    });
            } else if (shop->childCount() > 1) {
                platform::DestroyImmediate(shop->GetChild(1)->gameObject());
            }
        }
    }
    // Enabled pages stand side by side in tab order; the row is as wide as all of them.
    for (auto [tab, page] : tabPages) {
        if (tab >= row->childCount()) continue;
        if (auto* rt = row->GetChild(tab)->gameObject()->GetComponent<platform::RectTransform>()) {
            // Centred pivots: the map node is parked and brought back by local position.
            rt->SetAnchors({0, 0.5f}, {0, 0.5f});
            rt->SetPivot({0.5f, 0.5f});
            // The half page puts the centred pivot in the middle of its place: with a width of
            // 1080, page 0 sits at 540 and page 1 at 1620.
            rt->SetAnchoredPosition({pageWidth * (page + 0.5f), 0});
        }
    }
    // With the pivot on the row's left edge, x = -pageWidth * page brings that page into view, for
    // example -2160 for page 2 at a width of 1080. MoveToPage, OnDrag and SettleRow all count on
    // this.
    pages->SetAnchors({0, 0.5f}, {0, 0.5f});
    pages->SetPivot({0, 0.5f});
    pages->SetSizeDelta({pageWidth * PageCount(), pageHeight});
    pages->SetAnchoredPosition({-pageWidth * curPage, 0});
    for (int p = 0; p < PageCount(); ++p) SetRowPageActive(p, p == curPage);

    UpdateUIShow();
    // Comes before ApplyStartLayout at 0.2 s, so the safe-area shift of the tab bar is done before
    // that bar is measured and scaled.
    if (KestUtils* timers = KestUtils::Instance())
        timers->DoBeforeTime_Once(0.1f, [self = platform::Ref<NewSelectLevelPanel>(this)] {
            if (self) self->FitTopBar();
        });

    // A missing node or one without a Button is passed over, so a template may leave out any of
    // these buttons. The Ref is tested again at the click.
    auto bind = [this](platform::Transform* t, void (NewSelectLevelPanel::*fn)()) {
        if (!t) return;
        if (auto* b = t->gameObject()->GetComponent<platform::Button>())
            b->onClick.AddListener(
                [self = platform::Ref<NewSelectLevelPanel>(this), fn] {
                    if (self) (self.get()->*fn)();
                },
                AliveToken());
    };
    bind(settingsButton.get(), &NewSelectLevelPanel::OpenSettings);
    bind(goldButton.get(), &NewSelectLevelPanel::OpenShopTab);
    bind(lotteryButton.get(), &NewSelectLevelPanel::OpenShopTab);
    bind(headButton.get(), &NewSelectLevelPanel::OpenAvatarPanel);

    if (platform::Transform* canvas = transform()->parent()) {
        if (Loading* overlay = Loading::Create(canvas)) overlay->ChangScene("in", "");
    }
    Common::CurScene = SceneName::LevelScreen;
}

// Gives the first tab its selected look by hand, because no OnClick has run for it. The face is
// raised by the same relative distance that SetTabFace takes away when the tab is left.
void NewSelectLevelPanel::ApplyStartLayout() {
    if (!tabBar) return;
    // Width control has to go off before the fitter is set to the preferred size, so that
    // FitTabBar at the end measures the tabs' own widths.
    if (auto* layout = tabBar->gameObject()->GetComponent<platform::HorizontalLayoutGroup>()) layout->childControlWidth = false;
    if (auto* fitter = tabBar->gameObject()->GetComponent<platform::ContentSizeFitter>())
        fitter->SetHorizontalFit(platform::ContentSizeFitter::FitMode::PreferredSize);
    if (curTab >= 0 && curTab < tabBar->childCount()) {
        platform::Transform* tab = tabBar->GetChild(curTab);
        if (platform::Transform* face = Child(tab, "Image")) {
            face->gameObject()->SetActive(true);
            platform::DOLocalMoveY(face, TabRaise, 0.2f).SetRelative(true);
        }
        if (curTab == PlayTab) {  // only the Play tab has two faces
            SetActiveAt(tab, "Image/b1", false);
            SetActiveAt(tab, "Image/b2", true);
        }
        if (auto* bg = ComponentAt<platform::Image>(tab, "bg")) bg->SetColor(kSelectedBg);
    }
    MoveToPage(curPage, StartTweenSeconds);
    SetPageActive(curTab, true);
    FitTabBar();
}

// The tabs keep their preferred width; on a screen narrower than the bar (anything taller than
// 9:16) the whole bar shrinks to the screen's width instead of running off both sides.
void NewSelectLevelPanel::FitTabBar() {
    auto* bar = tabBar ? tabBar->gameObject()->GetComponent<platform::RectTransform>() : nullptr;
    if (!bar || pageWidth <= 0) return;
    // Layout changes made just before are not yet in the rect, so the canvases are brought up to
    // date before measuring.
    platform::Canvas::ForceUpdateCanvases();
    const float width = bar->rect().width;
    // A bar of 1200 units on a page of 1080 gets scale 0.9. A bar that fits gets 1, which also
    // undoes an earlier shrink.
    const float s = width > pageWidth ? pageWidth / width : 1.0f;
    platform::Vector3 scale = bar->transform()->localScale();
    bar->transform()->SetLocalScale({s, s, scale.z});
}

// The bars take the unsafe bands: the top bar's backing grows up through the notch strip with
// its counters below it, the tab bar's backing grows under the home bar with the tabs above it,
// and every page's content sits between the two bands. Applied again, it moves only by what
// changed.
void NewSelectLevelPanel::FitSafeArea() {
    const float H = static_cast<float>(platform::Device::screenHeight());
    if (H <= 0 || !self_ || !topUI || !pages) return;
    // Converts device pixels to canvas units. On a screen of 2400 pixels with a panel 1920 units
    // high the factor is 0.8, so a notch strip of 120 pixels becomes 96 units.
    const float unitsPerPixel = self_->rect().height / H;
    const platform::Rect safe = platform::Device::safeArea();
    const float top = std::max(0.0f, H - (safe.y + safe.height)) * unitsPerPixel;
    const float bottom = std::max(0.0f, safe.y) * unitsPerPixel;
    // Only the difference from the last applied bands is used, because the helpers below add to
    // the present sizes and positions. Applying the full bands twice would move everything twice.
    const float dTop = top - safeTopUnits, dBottom = bottom - safeBottomUnits;
    safeTopUnits = top;
    safeBottomUnits = bottom;
    auto grow = [](platform::RectTransform* r, float by) {
        if (r) r->SetSizeDelta({r->sizeDelta().x, r->sizeDelta().y + by});
    };
    auto lift = [](platform::RectTransform* r, float by) {
        if (r) r->SetAnchoredPosition({r->anchoredPosition().x, r->anchoredPosition().y + by});
    };
    grow(topUI->gameObject()->GetComponent<platform::RectTransform>(), dTop);
    lift(ComponentAt<platform::RectTransform>(topUI.get(), "top"), -dTop);
    grow(ComponentAt<platform::RectTransform>(transform(), "tabBarBg"), dBottom);
    if (tabBar) lift(tabBar->gameObject()->GetComponent<platform::RectTransform>(), dBottom);
    platform::Transform* row = pages->transform();
    for (int i = 0; i < row->childCount(); ++i) {
        platform::Transform* page = row->GetChild(i);
        for (int j = 0; j < page->childCount(); ++j) {
            auto* panel = page->GetChild(j)->gameObject()->GetComponent<platform::RectTransform>();
            // Offsets are edge insets only for panels stretched over the full height, so those
            // with other vertical anchors are left alone.
            if (!panel || panel->anchorMin().y != 0 || panel->anchorMax().y != 1) continue;
            panel->SetOffsetMax({panel->offsetMax().x, panel->offsetMax().y - dTop});
            panel->SetOffsetMin({panel->offsetMin().x, panel->offsetMin().y + dBottom});
            // Comes after the offsets are set, as the cards are fitted to the panel's new rect.
            FitPageItems(panel);
        }
    }
}

// A page's cards ("items") fit between its title and the tab bar and keep a margin from both
// screen edges: on a screen taller than 9:16 the page is narrower in canvas units than the cards.
void NewSelectLevelPanel::FitPageItems(platform::RectTransform* panel) {
    platform::RectTransform *items = nullptr, *title = nullptr;
    {
        platform::OptionalLookup cardsOnly;  // the map page has no cards
        items = ComponentAt<platform::RectTransform>(panel->transform(), "items");
        title = ComponentAt<platform::RectTransform>(panel->transform(), "title");
    }
    if (!items || !title) return;
    platform::Canvas::ForceUpdateCanvases();
    const platform::Rect area = panel->rect();
    const float margin = area.width * 0.03f;
    platform::Vector3 corners[4];
    title->GetWorldCorners(corners);
    // Corner 0 is a lower corner, so this is the title's bottom edge in the panel's own
    // coordinates, less the margin.
    float top = panel->transform()->InverseTransformPoint(corners[0]).y - margin;
    float floor = area.yMin();
    if (auto* tabs = ComponentAt<platform::RectTransform>(transform(), "tabBarBg")) {
        tabs->GetWorldCorners(corners);
        // Corner 1 is an upper corner. The floor is whichever is higher, the panel's bottom or the
        // tab bar's top, so cards do not slide under the bar.
        floor = std::max(floor, panel->transform()->InverseTransformPoint(corners[1]).y);
    }
    floor += margin;
    const platform::Rect own = items->rect();
    // With no size yet or no room between title and floor, the cards keep their present scale,
    // which also keeps the divisions below away from zero.
    if (own.width <= 0 || own.height <= 0 || top <= floor) return;
    // The tightest limit wins and cards are never enlarged. In an area 1080 wide the margin is
    // 32.4, so cards 1100 wide need 1015.2 / 1100, about 0.92; if the height would allow 0.95,
    // 0.92 is used.
    const float s = std::min({1.0f, (area.width - 2 * margin) / own.width, (top - floor) / own.height});
    items->transform()->SetLocalScale({s, s, 1});
    // Centred in what is left (the items anchor at the panel's centre).
    const float centreY = (top + floor) * 0.5f - (area.yMin() + area.height * items->anchorMin().y);
    // The position refers to the pivot, not the middle. A centred pivot adds nothing; a pivot at
    // the top (1) adds half the scaled height, so 1000 units at scale 0.9 move up by 450.
    items->SetAnchoredPosition({items->anchoredPosition().x, centreY + (items->pivot().y - 0.5f) * own.height * s});
}

void NewSelectLevelPanel::FitTopBar() {
    if (!topUI) return;
    FitSafeArea();
    // The lower bound of 1 prevents a division by zero when the device reports no height.
    float ratio = static_cast<float>(platform::Device::screenWidth()) / std::max(1, platform::Device::screenHeight());
    platform::Transform* top = Child(topUI.get(), "top");
    if (top && ratio < 0.5625f) {
        auto* layout = top->gameObject()->GetComponent<platform::HorizontalLayoutGroup>();
        auto* barRect = top->gameObject()->GetComponent<platform::RectTransform>();
        if (layout && barRect) {
            layout->SetEnabled(true);
            // Starts with 100 units to spare. The spacing below takes them off again to get the
            // bare sum of widths, while the scale keeps them in.
            float need = 100;
            for (int i = 0; i < top->childCount(); ++i)
                if (auto* c = top->GetChild(i)->gameObject()->GetComponent<platform::RectTransform>()) need += c->rect().width;
            float width = barRect->rect().width;
            // Children summing to 1200 in a bar of 1080 are 120 too wide: with five of them the
            // spacing is -40 and the scale 1080 / 1300, about 0.83. Needing more than two children
            // keeps the divisor above zero. The first child is not scaled.
            if (width < need - 100 && top->childCount() > 2) {
                layout->SetSpacing(-(need - 100 - width) / static_cast<float>(top->childCount() - 2));
                float s = width / need;
                for (int i = 1; i < top->childCount(); ++i) top->GetChild(i)->SetLocalScale({s, s, s});
            }
        }
    }
}

// ---------------------------------------------------------------- tabs and pages

void NewSelectLevelPanel::PlayClick() {
    if (PlayerDataManager::Instance()->IsSound())
        if (AudioController* audio = AudioController::Instance()) audio->SoundPlay("sound_levelclick");
}

// The face moves by a relative step, so selecting and deselecting must alternate for a tab, or its
// face drifts. OnClick keeps to this by returning early when the tab is already current.
void NewSelectLevelPanel::SetTabFace(int tab, bool selected) {
    if (!tabBar || tab < 0 || tab >= tabBar->childCount()) return;
    platform::Transform* button = tabBar->GetChild(tab);
    if (platform::Transform* face = Child(button, "Image"))
        platform::DOLocalMoveY(face, selected ? TabRaise : -TabRaise, 0.2f).SetRelative(true);
    if (tab == PlayTab) {
        SetActiveAt(button, "Image/b1", !selected);
        SetActiveAt(button, "Image/b2", selected);
    } else if (auto* img = ComponentAt<platform::Image>(button, "Image")) {
        // The sprites lie in pairs, idle then selected, starting with tab 1: tab 3 uses index 4
        // when idle and 5 when selected. The Play tab never reads its pair, but the pair's places
        // still count.
        if (platform::Sprite* s = SpriteAt(BtnPngs, selected ? 2 * tab - 1 : 2 * tab - 2)) {
            img->SetSprite(s);
            img->SetNativeSize();
        }
    }
    if (auto* bg = ComponentAt<platform::Image>(button, "bg")) bg->SetColor(selected ? kSelectedBg : kIdleBg);
}

// Takes the selection from the background colour, not from curTab, so it must run after SetTabFace
// has coloured the tab. The label is hidden first and stays hidden when the tab is not selected.
void NewSelectLevelPanel::ShowPlayLevel(platform::Transform* tabButton) {
    SetActiveAt(tabButton, "Image/b2/Text", false);
    auto* bg = ComponentAt<platform::Image>(tabButton, "bg");
    if (!bg || !IsSelectedColor(bg->color())) return;
    SetActiveAt(tabButton, "Image/b2/Text", true);
    if (auto* label = ComponentAt<platform::Text>(tabButton, "Image/b2/Text"))
        label->SetText(platform::Format("{0}", PlayerDataManager::Instance()->CurUnlockLevel()));
}

void NewSelectLevelPanel::OnClick(int tab, int page, bool animate) {
    // A second tap on the Play tab starts the unlocked level; on other tabs it does nothing.
    // Callers that only mean to switch must therefore not pass the current tab.
    if (tab == curTab) {
        if (tab == PlayTab && SelectLevelPanel::Instance())
            SelectLevelPanel::Instance()->StartGame(PlayerDataManager::Instance()->CurUnlockLevel());
        return;
    }
    PlayClick();
    if (curTab >= 0) SetTabFace(curTab, false);
    SetTabFace(tab, true);
    if (tab == PlayTab && tabBar && tab < tabBar->childCount()) ShowPlayLevel(tabBar->GetChild(tab));
    // SettleRow passes false because it has already started the slide and set curPage.
    if (animate) MoveToPage(page, PageTweenSeconds);
    // Set last, since the lines above still need the old tab to lower its face.
    curTab = tab;
}

// A tab that Start left out of tabPages has no place in the row, so asking for it changes nothing.
void NewSelectLevelPanel::ChangePanel(int tab) {
    for (auto [t, page] : tabPages)
        if (t == tab) {
            OnClick(tab, page, true);
            return;
        }
}

// Returns true when the Play tab's selected face is showing, even if that face has no Animator to
// start.
bool NewSelectLevelPanel::StartBtnAction() {
    if (!tabBar || curTab != PlayTab || curTab >= tabBar->childCount()) return false;  // b2 is the Play tab's
    platform::Transform* b2 = Child(tabBar->GetChild(curTab), "Image/b2");
    if (!b2 || !b2->gameObject()->activeSelf()) return false;
    if (auto* animator = b2->gameObject()->GetComponent<platform::Animator>()) animator->SetEnabled(true);
    return true;
}

void NewSelectLevelPanel::IsCanOperation(bool can) { SetActiveAt(transform(), "mask", !can); }

void NewSelectLevelPanel::ShowNoNetWork() {
    if (!noNetworkNotice) return;
    bool show = !Common::IsNetworkOn;
    if (noNetworkNotice->gameObject()->activeSelf() != show) noNetworkNotice->gameObject()->SetActive(show);
}

int NewSelectLevelPanel::TabOfPage(int page) const {
    for (auto [tab, p] : tabPages)
        if (p == page) return tab;
    // No tab has this place in the row. SetPageActive ignores negative tabs, so callers can pass
    // the result straight on.
    return -1;
}

// Callers pass the neighbours page - 1 and page + 1 without checking; places outside the row are
// dropped here.
void NewSelectLevelPanel::SetRowPageActive(int page, bool active) {
    if (page < 0 || page >= PageCount()) return;
    SetPageActive(TabOfPage(page), active);
}

// Switches the panel inside a page, not the page node itself. Tabs other than bag, shop and Play
// are left as they are.
void NewSelectLevelPanel::SetPageActive(int tab, bool active) {
    if (!pages || tab < 0 || tab >= pages->transform()->childCount()) return;
    platform::Transform* page = pages->transform()->GetChild(tab);
    if (tab == BagTab) {
        SetActiveAt(page, "BagPanel", active);
    } else if (tab == ShopTab) {
        SetActiveAt(page, "ShopPanel", active);
    } else if (tab == PlayTab) {
        // The map keeps running out of view: it is parked far away at scale 0 instead.
        platform::Transform* button = tabBar && PlayTab < tabBar->childCount() ? tabBar->GetChild(PlayTab) : nullptr;
        platform::Transform* map = Child(page, UsePagedMap() ? "SelectLevel" : "SelectLevel2");
        if (active) {
            if (button) ShowPlayLevel(button);
            if (map) {
                map->gameObject()->SetActive(true);
                map->SetLocalScale({1, 1, 1});
                map->SetLocalPosition({0, 0, 0});
            }
        } else {
            if (button) SetActiveAt(button, "Image/b2/Text", false);
            // Undone by the active branch above, which sets scale and position back, so both
            // branches must change the same properties.
            if (map) {
                map->SetLocalScale({0, 0, 0});
                map->SetLocalPosition({-4000, 0, 0});
            }
        }
    }
}

float NewSelectLevelPanel::RowX() const { return pages ? pages->anchoredPosition().x : 0; }

void NewSelectLevelPanel::MoveToPage(int page, float seconds) {
    if (!pages) return;
    lastPage_ = curPage;
    // The direction is fixed before the tween starts and decides how the update rounds the
    // position.
    const bool up = page >= lastPage_;
    curPage = page;
    // A slide still running would pull the same x towards its old target, so it is stopped first.
    platform::DOKill(pages.get());
    platform::DOAnchorPosX(pages.get(), -pageWidth * page, seconds)
        .SetTarget(pages.get())
        .SetOwner(this).OnUpdate([this, up] {
            if (pageWidth <= 0) return;
            float x = std::fabs(RowX()) / pageWidth;
            // Rounds towards the page being left. Sliding from 0 to 2, x = 0.4 gives 0 and keeps
            // pages 0 and 1 on; x = 1.3 gives 1, which turns page 0 off, and the next update turns
            // page 2 on.
            int a = static_cast<int>(up ? std::floor(x) : std::ceil(x));
            int last = lastPage_;
            if (a < last) {
                SetRowPageActive(last, false);
                SetRowPageActive(a, true);
            } else if (a == last) {
                SetRowPageActive(a, true);
                SetRowPageActive(up ? a + 1 : a - 1, true);
            } else {
                SetRowPageActive(a, true);
                SetRowPageActive(last, false);
            }
            lastPage_ = a;
        })
        .OnComplete([this] {
            // At rest the update can leave a neighbour on: arriving at exactly 2 while moving up
            // also switches on page 3, if there is one. This turns off everything but the target.
            for (int p = 0; p < PageCount(); ++p)
                if (p != curPage) SetRowPageActive(p, false);
        });
}

// ---------------------------------------------------------------- dragging the row

platform::Vector2 NewSelectLevelPanel::LocalPoint(platform::Vector2 screen) const {
    platform::Vector2 local;
    // Turns screen pixels into the panel's own units, so that the row follows the finger at any
    // canvas scale.
    if (self_) platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(self_.get(), screen, nullptr, local);
    return local;
}

void NewSelectLevelPanel::OnPointerDown(platform::PointerEventData& e) {
    // Other mouse buttons and further fingers are ignored. The drag handlers repeat this test so
    // that one pointer alone moves the row.
    if (e.button != platform::PointerEventData::InputButton::Left || e.pointerId != 0) return;
    pressPos = e.position;
}

void NewSelectLevelPanel::OnInitializePotentialDrag(platform::PointerEventData& e) {
    if (e.button != platform::PointerEventData::InputButton::Left || e.pointerId != 0) return;
    pressPos = e.position;
}

void NewSelectLevelPanel::OnBeginDrag(platform::PointerEventData& e) {
    if (e.button != platform::PointerEventData::InputButton::Left || e.pointerId != 0) return;
    lastDragWorldPos = LocalPoint(e.position);
    // -1 means undecided, 0 horizontal and 1 vertical; OnDrag and OnEndDrag act on 0 only.
    dragAxis = -1;
    dragStartPos = e.position;
    // A drag that begins at or below this height stays undecided and never pages. Elsewhere the
    // larger movement since the press decides: 30 across and 12 up gives 0, while a tie counts as
    // vertical.
    if (e.position.y > NoPagingBelowY)
        dragAxis = std::fabs(e.position.x - pressPos.x) > std::fabs(e.position.y - pressPos.y) ? 0 : 1;
    if (dragAxis == 0 && pages) platform::DOKill(pages.get());
}

void NewSelectLevelPanel::OnDrag(platform::PointerEventData& e) {
    if (e.button != platform::PointerEventData::InputButton::Left || e.pointerId != 0) return;
    if (dragAxis != 0 || !pages) return;
    platform::Vector2 now = LocalPoint(e.position);
    dragWorldDelta = now - lastDragWorldPos;
    lastDragWorldPos = now;
    float x = RowX();
    const float rowWidth = pageWidth * PageCount();
    bool move = true;
    // Near either end only movement back into the row is accepted. With three pages of 1080 the
    // limits are -10 and -2150: to the right of -10 only leftward drags count, to the left of
    // -2150 only rightward ones.
    if (x > -10) {
        move = e.delta.x < 0;
    } else if (x < pageWidth - rowWidth + 10) {
        move = e.delta.x > 0;
    }
    if (move) pages->SetAnchoredPosition({x + dragWorldDelta.x, pages->anchoredPosition().y});
    float nx = RowX();
    // Where the row rests for the current page. Left of it the next page comes into view and is
    // switched on while the previous one goes off; right of it the reverse. Exactly at home
    // nothing changes.
    float home = -pageWidth * curPage;
    if (nx < home) {
        SetRowPageActive(curPage + 1, true);
        SetRowPageActive(curPage - 1, false);
    } else if (nx > home) {
        SetRowPageActive(curPage + 1, false);
        SetRowPageActive(curPage - 1, true);
    }
}

void NewSelectLevelPanel::OnEndDrag(platform::PointerEventData& e) {
    if (e.button != platform::PointerEventData::InputButton::Left || e.pointerId != 0) return;
    if (dragAxis != 0) return;
    // Cleared before settling, so a stray drag event afterwards no longer moves the row.
    dragAxis = -1;
    SettleRow();
}

// Pulled by less than the threshold the row snaps back; from the threshold on it flips to the
// neighbour. A release of a whole page or more counts whole pages the same way, so the row
// always comes to rest on a page.
void NewSelectLevelPanel::SettleRow() {
    if (!pages || pageWidth <= 0 || PageCount() == 0) return;
    const int C = curPage;
    // Measured in pages. At a width of 1080 with page 1 current, a release at x = -1400 gives
    // about -0.3, a pull towards page 2. A flipThreshold of 0.25 would flip there, one of 0.5
    // would snap back.
    const float pulled = (RowX() + pageWidth * C) / pageWidth;  // > 0: pulled right, towards page C - 1
    const float amount = std::fabs(pulled);
    float whole = std::floor(amount);
    // A release right on the threshold flips (float noise aside).
    int steps = static_cast<int>(whole) + (amount - whole >= flipThreshold - 1e-4f ? 1 : 0);
    // The clamp keeps the end pages in place: pulling right on page 0 asks for page -1 and settles
    // on 0 again.
    int target = std::clamp(pulled > 0 ? C - steps : C + steps, 0, PageCount() - 1);
    curPage = target;
    SetRowPageActive(target, true);  // a fling past the neighbour lands on a page never revealed
    // Clears any tween still set on the row, so the settling slide is the only one writing its x.
    platform::DOKill(pages.get());
    platform::DOAnchorPosX(pages.get(), -pageWidth * target, PageTweenSeconds)
        .SetTarget(pages.get())
        .SetOwner(this).OnComplete([this] {
            for (int p = 0; p < PageCount(); ++p)
                if (p != curPage) SetRowPageActive(p, false);
        });
    // The faces and curTab change only when the page did. After a snap back OnClick would see the
    // current tab and, on the Play tab, start a level.
    if (target != C) OnClick(TabOfPage(target), target, false);
}

// ---------------------------------------------------------------- top-bar buttons

void NewSelectLevelPanel::OpenSettings() {
    PlayClick();
    if (BaseUIPanel* panels = BaseUIPanel::Instance()) panels->LoadPref(PanelId::SetPanel_level, true, false, 0);
}

void NewSelectLevelPanel::OpenShopTab() {
    PlayClick();
    ChangePanel(ShopTab);
    AnalyticsServerManager::Instance()->TrackOpenShopcart(PlayerDataManager::Instance()->CurSelectLevel(), "NewSelectLevelPanel");
}

void NewSelectLevelPanel::OpenAvatarPanel() {
    PlayClick();
    if (BaseUIPanel* panels = BaseUIPanel::Instance()) panels->LoadPref(PanelId::HeadPanel, true, false, 0);
    PlayerDataManager* data = PlayerDataManager::Instance();
    // Stored before the event is sent, so the reported count includes this opening. It stops at
    // the largest value instead of overflowing.
    data->SetHeadOpenCount(platform::AddSaturating(data->HeadOpenCount(), 1));
    int unlock = data->CurUnlockLevel();
    AnalyticsServerManager::Instance()->TrackTapAvatar(unlock, Common::ResolveNextLevel(unlock, Common::GameConfiguration()),
                                                       data->HeadOpenCount());
}

}  // namespace Pellora
