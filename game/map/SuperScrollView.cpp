/*
 * Scrolls a long level map with a handful of page objects. Awake derives the page count and the
 * empty slots from the level total; Start scales the page height and builds the pages from those
 * numbers. Scroll events run RecyclePages, which moves pages from one end to the other, writes the
 * new page number into the object's name and has RefreshPage fill the slots from it. RefreshPage
 * names the slots by level, and clicks find their level through those names.
 */
#include "game/data/Tuning.h"
#include "game/map/SuperScrollView.h"

#include <algorithm>
#include <cmath>

#include "game/base/SpriteList.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/map/LevelBossData.h"
#include "game/framework/PanelNodes.h"
#include "game/map/MapSlotLooks.h"
#include "game/map/SelectLevelPanel.h"
#include "platform/core/DateTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Routine.h"
#include "platform/core/Format.h"
#include "platform/resources/Properties.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPaths.h"

namespace Pellora {

using platform::RectTransform;
using platform::Transform;

namespace {

using MapSlots::Get;
using MapSlots::ResetMarker;
using PanelNodes::SetActive;

// Page and slot numbers are kept in object names. A null object or a name that is no number gives
// -1.
int NameNumber(const Transform* t) {
    int n = -1;
    if (t && !platform::TryParseInt(t->gameObject()->name, n)) n = -1;
    return n;
}

const std::vector<platform::Sprite*>& MapSprites(std::vector<platform::Sprite*> SelectLevelPanel::*list) {
    static const std::vector<platform::Sprite*> none;
    SelectLevelPanel* map = SelectLevelPanel::Instance();
    return map ? map->*list : none;
}

// Takes the Ref by value so that it lives on in the coroutine; the component can be gone after the
// wait, hence the test.
platform::Routine RefreshAllAfter(platform::Ref<SuperScrollView> self, float seconds) {
    co_await platform::WaitForSeconds(seconds);
    if (!self) co_return;
    for (const auto& page : self->PageItems())
        if (page) self->RefreshPage(page.get());
}

}  // namespace

const platform::FieldTable<SuperScrollView>& SuperScrollView::Fields() {
    static const platform::FieldTable<SuperScrollView> table{"SuperScrollView", {
        platform::Field<&SuperScrollView::templatePath_>("itemTemplate"),
        platform::Field<&SuperScrollView::itemHeight>("itemHeight"),
        platform::Field<&SuperScrollView::maxItemCount>("maxItemCount"),
        platform::Field<&SuperScrollView::totalLevel>("totalLevel"),
        platform::Field<&SuperScrollView::itemBtnNums>("itemBtnNums"),
        platform::Field<&SuperScrollView::noShowlevel1>("noShowlevel1"),
    }};
    return table;
}

void SuperScrollView::Awake() {
    AdoptInstance(this);
    // The slot count divides the level total further down, so zero or less has to be replaced
    // first.
    if (itemBtnNums <= 0) {
        platform::Log::Warning("SuperScrollView: itemBtnNums " + std::to_string(itemBtnNums) + ", using 16");
        itemBtnNums = 16;
    }
    if (!itemTemplate && !templatePath_.empty())
        if (platform::GameObject* go = platform::ResolveObjectPath(gameObject(), templatePath_))
            itemTemplate = platform::Ref<platform::GameObject>(go);
    if (!itemTemplate) platform::Log::Warning("SuperScrollView: no page template '" + templatePath_ + "'");

    scrollView = platform::Ref<platform::ScrollRect>(GetComponent<platform::ScrollRect>());
    if (scrollView) {
        content = platform::Ref<RectTransform>(scrollView->content());
        platform::Ref<SuperScrollView> self(this);
        scrollView->onValueChanged.AddListener([self](platform::Vector2) {
            if (self) self->RecyclePages();
        });
    } else {
        platform::Log::Warning("SuperScrollView: no scroll view on '" + gameObject()->name + "'");
    }

    if (auto* map = transform()->parent() ? transform()->parent()->gameObject()->GetComponentInParent<SelectLevelPanel>()
                                         : nullptr)
        totalLevel = map->gameConfiguration.MaxLevel;
    // Rounds up in double, since integer division would lose the part-filled page. With 100
    // levels, 1 empty slot and 16 slots a page, 101 / 16 gives 7 pages, and hiddenSlots becomes
    // 112 - 1 - 100 = 11.
    datasNum = static_cast<int>(std::ceil(static_cast<double>(totalLevel + noShowlevel1) / itemBtnNums));
    unlockLevel = PlayerDataManager::Instance()->CurUnlockLevel();
    hiddenSlots = itemBtnNums * datasNum - noShowlevel1 - totalLevel;
}

void SuperScrollView::OnDestroy() { ReleaseInstance(this); }

void SuperScrollView::Start() {
    pageItems.clear();
    // Saved before itemHeight is scaled: sizes inside a page use the unscaled height, because the
    // page's local scale enlarges them. A view 1024 wide gives ratioX 0.5, so a 3000 page takes
    // 1500 of the content.
    baseItemHeight = itemHeight;
    auto* view = dynamic_cast<RectTransform*>(transform());
    ratioX = view ? view->rect().width / 2048 : 1;
    if (ratioX <= 0) ratioX = 1;
    itemHeight = itemHeight * ratioX;
    SetScroller();
}

void SuperScrollView::SetScroller() {
    // The full height comes first; InitCountent replaces it with the trimmed one once it has
    // measured offsetY on a built page.
    SetContentHeight();
    InitCountent();
    MapSlots::StartNewLevelsWeek();
}

void SuperScrollView::SetContentHeight() {
    if (!content) return;
    content->SetSizeDelta({content->sizeDelta().x, itemHeight * datasNum});
}

void SuperScrollView::PlacePage(Transform* page, int number) {
    if (auto* r = dynamic_cast<RectTransform*>(page)) r->SetAnchoredPosition({0, -itemHeight * number});
}

void SuperScrollView::InitCountent() {
    if (!content || !itemTemplate) return;
    int count = std::min(datasNum, maxItemCount + 1);
    for (int k = 0; k < count; ++k) {
        platform::GameObject* go = platform::Instantiate(itemTemplate.get(), content.get());
        go->SetActive(true);
        Transform* page = go->transform();
        page->SetLocalScale({ratioX, ratioX, ratioX});
        go->name = std::to_string(k);
        page->SetLocalPosition({0, 0, 0});
        if (auto* r = dynamic_cast<RectTransform*>(page)) {
            r->SetSizeDelta({0, baseItemHeight});
            r->SetPivot({0.5f, 1});
        }
        PlacePage(page, pageCursor);
        ++pageCursor;
        lastPageIndex = k;
        pageItems.emplace_back(page);
    }

    for (const auto& page : pageItems) {
        Transform* lvs = page->Find("lvs");
        int slots = lvs ? lvs->childCount() : 0;
        for (int s = 0; s < slots; ++s) {
            Transform* slot = lvs->GetChild(s);
            auto* button = Get<platform::Button>(slot->Find("lv"));
            if (!button) continue;
            platform::Ref<SuperScrollView> self(this);
            platform::Ref<Transform> slotRef(slot);
            // Bound once per slot although pages are reused: the click reads the slot's name at
            // that moment and so gets the level shown then.
            button->onClick.AddListener([self, slotRef] {
                if (self && slotRef) self->OnLevelClick(slotRef.get());
            });
        }
        // The top shown slot of page 0 decides how much of the page's empty top is cut off. A
        // page with fewer slots than the usual sixteen uses its top slot instead.
        int top = 15 - hiddenSlots;
        if (slots == 0) {
            platform::Log::Warning("SuperScrollView: page template has no level slots");
            offsetY = 0;
        } else {
            if (top < 0 || top >= slots) {
                platform::Log::Warning("SuperScrollView: no slot " + std::to_string(top) + " of " +
                                       std::to_string(slots) + ", measuring the nearest one");
                top = std::clamp(top, 0, slots - 1);
            }
            // Takes the slot's y from the page middle, adds half a page to get its height above
            // the bottom, and leaves 1100 units over it. With a 3000 page and a slot at y 200,
            // 3000 - 1700 - 1100 cuts 200.
            offsetY = baseItemHeight - (lvs->GetChild(top)->localPosition().y + baseItemHeight * 0.5f) - 1100;
        }
        SetContentHeightMinusTop();
        // Lowers the pivot from the top edge by the cut, so pages at the same anchored position
        // sit that much higher and the empty top of page 0 falls outside the content. A cut of 200
        // on 3000 at ratioX 1 gives about 0.933.
        if (auto* r = dynamic_cast<RectTransform*>(page.get()))
            r->SetPivot({0.5f, (itemHeight - offsetY * ratioX) / itemHeight});
        if (Transform* clouds = page->Find("clouds")) {
            platform::Vector3 p = clouds->localPosition();
            // In page units, as the clouds are inside the scaled page. The shift is relative to
            // their present place, so it must happen once per page object.
            clouds->SetLocalPosition({p.x, p.y - offsetY, p.z});
        }
    }
}

void SuperScrollView::SetContentHeightMinusTop() {
    if (content) content->SetSizeDelta({content->sizeDelta().x, itemHeight * datasNum - offsetY * ratioX});
}

// y grows towards the lower levels. Both loops share one boundary: with itemHeight 3000 and a cut
// of 200, page 0 goes to the far end above 2800 and comes back below 2800, so a resting map does
// not swap pages to and fro. Being loops, they can follow a jump over several pages.
void SuperScrollView::RecyclePages() {
    if (!content || pageItems.empty()) return;
    float y = content->anchoredPosition().y;
    lastMovedPage.Reset();
    while (y > itemHeight * (firstPageIndex + 1) - offsetY * ratioX && lastPageIndex + 1 != datasNum) {
        platform::Ref<Transform> page = pageItems.front();
        pageItems.erase(pageItems.begin());
        pageItems.push_back(page);
        PlacePage(page.get(), lastPageIndex + 1);
        ++firstPageIndex;
        ++lastPageIndex;
        // The name must carry the new number before RefreshPage, which takes the page number from
        // it.
        page->gameObject()->name = std::to_string(lastPageIndex);
        lastMovedPage = page;
    }
    while (firstPageIndex != 0 && y < itemHeight * firstPageIndex - offsetY * ratioX) {
        platform::Ref<Transform> page = pageItems.back();
        pageItems.pop_back();
        pageItems.insert(pageItems.begin(), page);
        PlacePage(page.get(), firstPageIndex - 1);
        --firstPageIndex;
        --lastPageIndex;
        page->gameObject()->name = std::to_string(firstPageIndex);
        lastMovedPage = page;
    }
    if (lastMovedPage) RefreshPage(lastMovedPage.get());
}

void SuperScrollView::RefreshPage(Transform* page) {
    if (!page) return;
    ++refreshCount_;
    // Puts the higher of the first two children first. Later siblings are drawn over earlier ones,
    // so the lower page lies on top where the two overlap.
    if (content && content->childCount() > 1) {
        Transform* a = content->GetChild(0);
        Transform* b = content->GetChild(1);
        (a->localPosition().y > b->localPosition().y ? a : b)->SetSiblingIndex(0);
    }
    auto* pd = PlayerDataManager::Instance();
    unlockLevel = pd->CurUnlockLevel();
    Transform* clouds = page->Find("clouds");
    // A reused page may have held the last level before, so its clouds stay hidden until the slot
    // loop meets totalLevel.
    SetActive(clouds, false);
    int p = NameNumber(page);

    const auto& plates = MapSprites(&SelectLevelPanel::btnTypePng);
    const auto& bosses = MapSprites(&SelectLevelPanel::IconBossPngs2);
    const auto& gifts = MapSprites(&SelectLevelPanel::GiftPngs);

    ShowRoads(page, p);
    Transform* lvs = page->Find("lvs");
    for (int i = 0; lvs && i < lvs->childCount(); ++i) {
        Transform* slot = lvs->GetChild(i);
        if (p == datasNum - 1) {
            if (i < noShowlevel1) {
                SetActive(slot, false);
                continue;
            }
        } else if (p == 0 && i >= itemBtnNums - hiddenSlots) {
            // With 100 levels on 7 pages and hiddenSlots 11, slots 5 to 15 of page 0 would be
            // levels 101 to 111.
            SetActive(slot, false);
            continue;
        }
        SetActive(slot, true);
        int level = LevelOf(p, i);

        Transform* stars = slot->Find("starts");
        for (int k = 0; stars && k < stars->childCount(); ++k) SetActive(stars->GetChild(k), false);

        if (level == totalLevel && clouds) {
            SetActive(clouds, true);
            if (auto* label = Get<platform::Text>(clouds->Find("texts/Text")))
                label->SetText(PreData::Instance()->GetText(10011));
            countdownText = platform::Ref<platform::Text>(Get<platform::Text>(clouds->Find("texts/Text_time")));
        }

        Transform* tip = slot->Find("currentTip");
        // This slot may have been the current one before the refill, so both markers are reset
        // here and pulsed below for the unlock level alone.
        ResetMarker(tip, {1, 1, 1});
        if (tip) tip->SetLocalPosition({0, 193, 0});
        Transform* ring = slot->Find("curSelect");
        ResetMarker(ring, {0.5f, 0.5f, 0.5f});

        // One row per level; column 1 names both the gift kind and the boss kind.
        auto rows = LevelBossData::CurLevelsData(level);
        const std::vector<std::string>* row = nullptr;
        if (rows && !rows->empty()) {
            // The index repeats every 200 levels: levels 1 and 201 give 0, level 200 gives 199.
            // Adding 200 keeps it from going negative for a level below 1. row points into rows,
            // which must stay in scope with it.
            int r = ((level - 1) % 200 + 200) % 200;
            if (r < static_cast<int>(rows->size()) && (*rows)[r].size() > 1) row = &(*rows)[r];
        }
        const std::string cell = row ? (*row)[1] : std::string();
        Transform* gift = slot->Find("giftBox");
        SetActive(gift, false);
        // Compares text, not numbers: "1" and "2" sort after "0", while "-1" and "0" itself do not
        // and show no gift.
        if (row && pd->GetLevelGiftState(level) == 0 && cell > "0") {
            SetActive(gift, true);
            // Gift sprites come in pairs, box and inner image: cell 2 takes entries 2 and 3. Other
            // kinds that pass the test keep the sprites already set.
            int first = cell == "1" ? 0 : cell == "2" ? 2 : -1;
            if (first >= 0) {
                if (auto* image = Get<platform::Image>(gift))
                    if (platform::Sprite* s = SpriteAt(gifts, first)) image->SetSprite(s);
                if (auto* image = Get<platform::Image>(gift ? gift->Find("Image") : nullptr))
                    if (platform::Sprite* s = SpriteAt(gifts, first + 1)) image->SetSprite(s);
            }
        }
        Transform* boss = slot->Find("boss");
        SetActive(boss, false);
        int kind = -1;
        // Only a kind with a picture shows: the level tables write -1 for an ordinary level.
        if (row && !cell.empty() && platform::TryParseInt(cell, kind) && kind >= 0 &&
            kind < static_cast<int>(bosses.size()) && bosses[kind]) {
            SetActive(boss, true);
            if (auto* image = Get<platform::Image>(boss)) image->SetSprite(bosses[kind]);
        }

        Transform* lv = slot->Find("lv");
        if (auto* number = Get<platform::Text>(lv ? lv->Find("Text") : nullptr)) number->SetText(std::to_string(level));
        // OnLevelClick reads the level back from this name, and UpdateCurSelect searches the pages
        // by it.
        slot->gameObject()->name = std::to_string(level);

        auto* image = Get<platform::Image>(lv);
        auto* button = Get<platform::Button>(lv);
        platform::Sprite* open = SpriteAt(plates, 0);
        platform::Sprite* locked = SpriteAt(plates, 1);
        // The button is switched only when the plate sprite changes, so the sprite doubles as the
        // record of the locked state. Plate and button must therefore agree in the template.
        if (image && unlockLevel < level && locked && image->sprite() != locked) {
            image->SetSprite(locked);
            if (button) button->SetInteractable(false);
        }
        if (image && level <= unlockLevel && open && image->sprite() != open) {
            image->SetSprite(open);
            if (button) button->SetInteractable(true);
        }

        auto showStars = [&] {
            int earned = pd->GetLevelStars(level);
            for (int k = 0; stars && k < stars->childCount() && k < earned; ++k) SetActive(stars->GetChild(k), true);
        };
        if (level < unlockLevel) {
            showStars();
        } else if (level == unlockLevel) {
            if (level == totalLevel) showStars();
            MapSlots::PulseCurrentMarkers(tip, 0.8f, ring, true);
        }
    }
}

// The road from a slot up to the next one shows while both levels are on the map.
void SuperScrollView::ShowRoads(Transform* page, int number) const {
    Transform* roads = page ? page->Find("roads") : nullptr;
    for (int i = 0; roads && i < roads->childCount(); ++i) {
        int level = LevelOf(number, i);
        SetActive(roads->GetChild(i), level >= 1 && level < totalLevel);
    }
}

void SuperScrollView::OnLevelClick(Transform* slot) {
    int level = NameNumber(slot);
    if (level < 1) return;
    PlayerDataManager::Instance()->SetCurSelectLevel(level);
    if (SelectLevelPanel* map = SelectLevelPanel::Instance()) map->StartGame(level);
}

// A jump can take RecyclePages past several pages in one event, and that refills just the page it
// moved last; the delayed pass brings the others up to date.
void SuperScrollView::ChangeLevel(float position) {
    if (scrollView) scrollView->SetVerticalNormalizedPosition(position);
    StartCoroutine(RefreshAllAfter(platform::Ref<SuperScrollView>(this), 0.01f));
}

// Page 0 is at the top, where the normalised position is 1: with 7 pages, page 3 gives 1 - 3 / 6 =
// 0.5. A single page would divide by zero.
void SuperScrollView::ChangePage(float page) {
    if (scrollView && datasNum > 1) scrollView->SetVerticalNormalizedPosition(1 - page / (datasNum - 1));
}

void SuperScrollView::UpdateCurSelect() {
    const std::string name = std::to_string(Common::SelectedLevel);
    for (const auto& page : pageItems) {
        Transform* lvs = page ? page->Find("lvs") : nullptr;
        if (lvs && lvs->Find(name)) RefreshPage(page.get());
    }
}

void SuperScrollView::Update() {
    // The label is null until the last level's page has been filled, and its parent is inactive
    // once that page is reused for other levels. Neither case runs the countdown.
    if (!countdownText || !countdownText->transform()->parent() ||
        !countdownText->transform()->parent()->gameObject()->activeInHierarchy())
        return;
    if (Common::CheckCountdownTmp(Tuning::Get().MapTimerSeconds, Common::ToDateText(Common::MapTimerStart), countdownText.get(),
                                  0))
        countdownText->SetText("00:00:00");
}

}  // namespace Pellora
