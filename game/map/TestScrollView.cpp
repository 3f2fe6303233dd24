/*
 * Scrolls the level map by moving its page objects directly. The pages are this transform's
 * children, ordered from bottom to top, and the page number is kept in each object's name. OnDrag
 * moves them with the pointer and adds the movement to contentPos; LateUpdate turns that into a
 * velocity and lets the pages coast after release. Both run RecyclePages, which carries a page
 * past one end to the other and refills it. SetUpPages has to finish before LateUpdate does
 * anything, and ChangeLevel then lays the pages out around the focus level chosen by InitPages.
 */
#include "game/data/LevelAttempt.h"
#include "game/data/Tuning.h"
#include "game/map/TestScrollView.h"

#include <cmath>

#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/base/KestUtils.h"
#include "game/base/TextLists.h"
#include "game/map/MapSlotLooks.h"
#include "game/map/SelectLevelPanel.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/resources/Properties.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventData.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"

namespace Pellora {

using platform::Transform;
using platform::Vector2;

namespace {
constexpr float ReferenceWidth = 1537.0f;

bool SameVector(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; }

platform::RectTransform* Rect(const Transform* t) { return dynamic_cast<platform::RectTransform*>(const_cast<Transform*>(t)); }

// Falls back to the local position for a plain transform, as PagePos does when reading, so the two
// stay a matching pair.
void SetPagePos(Transform* t, Vector2 pos) {
    if (auto* r = Rect(t)) r->SetAnchoredPosition(pos);
    else if (t) t->SetLocalPosition({pos.x, pos.y, 0});
}
}  // namespace

const platform::FieldTable<TestScrollView>& TestScrollView::Fields() {
    static const platform::FieldTable<TestScrollView> table{"TestScrollView", {
        platform::Field<&TestScrollView::ItemH>("ItemH"),
        platform::Field<&TestScrollView::totalLevel>("totalLevel"),
        platform::Field<&TestScrollView::itemBtnNums>("itemBtnNums"),
        platform::Field<&TestScrollView::noShowlevel1>("noShowlevel1"),
        platform::Field<&TestScrollView::btnTypePng>("btnTypePng"),
        platform::Field<&TestScrollView::IconBossPngs2>("IconBossPngs2"),
        platform::Copied<&TestScrollView::decelerationRate>(),
    }};
    return table;
}

void TestScrollView::Awake() {
    AdoptInstance(this);
    Common::PlanFragmentLevels();
    const std::string& planned = PlayerDataManager::Instance()->ShowFragmentLevels();
    if (!planned.empty()) fragmentLevels = SplitText(planned, ',');
}

void TestScrollView::OnDestroy() { ReleaseInstance(this); }

void TestScrollView::Start() { SetUpPages(); }

Vector2 TestScrollView::PagePos(const Transform* page) {
    if (auto* r = Rect(page)) return r->anchoredPosition();
    return page ? Vector2{page->localPosition().x, page->localPosition().y} : Vector2{};
}

// Needs the whole name to be a number: "12" gives 12, while "12a" logs a warning and gives -1.
// Callers compare with 0 and the last page, so -1 keeps a page from being taken for either end.
int TestScrollView::PageNumber(const Transform* page) {
    if (!page) return -1;
    // The scroller writes every name itself, so a name that is no number is a broken scene.
    char* end = nullptr;
    long n = std::strtol(page->gameObject()->name.c_str(), &end, 10);
    if (!end || *end) {
        platform::Log::Warning(platform::Format("TestScrollView: page object \"{0}\" has no page number",
                                                page->gameObject()->name));
        return -1;
    }
    return static_cast<int>(n);
}

// The index is the child order, so the same i can mean another page after RecyclePages or
// ChangeLevel has moved siblings.
Transform* TestScrollView::PageObject(int i) const {
    if (i < 0 || i >= transform()->childCount()) return nullptr;
    return transform()->GetChild(i);
}

Transform* TestScrollView::PageContent(int i) const {
    Transform* page = PageObject(i);
    return page && page->childCount() > 0 ? page->GetChild(0) : nullptr;
}

float TestScrollView::ViewHeight() const {
    auto* r = Rect(transform());
    return r ? r->rect().height : 0;
}

float TestScrollView::ParentHeight() const {
    auto* r = Rect(transform()->parent());
    return r ? r->rect().height : ViewHeight();
}

// Goes through world space into the content's own space, so the page scale drops out and the
// result is in unscaled units. A missing slot gives 0.
float TestScrollView::SlotHeightInContent(Transform* content, int slot) const {
    Transform* lvs = content ? content->Find("lvs") : nullptr;
    if (!lvs || slot < 0 || slot >= lvs->childCount()) return 0;
    return content->InverseTransformPoint(lvs->GetChild(slot)->position()).y;
}

void TestScrollView::SetUpPages() {
    Transform* parent = transform()->parent();
    if (parent) {
        pageBackgrounds = platform::Ref<Transform>(parent->Find("bg1"));
        decorations = platform::Ref<Transform>(parent->Find("bg2"));
        decorates = platform::Ref<Transform>(parent->Find("decorates"));
    }
    pageCount = transform()->childCount();
    auto* parentRect = Rect(parent);
    pageScale = parentRect && parentRect->rect().width > 0 ? parentRect->rect().width / ReferenceWidth : 1;
    for (int i = 0; i < pageCount; ++i) {
        Transform* page = PageObject(i);
        if (Transform* content = PageContent(i))
            if (Transform* clouds = content->Find("clouds")) cloudsBasePos = clouds->localPosition();
        SetPagePos(page, {0, ItemH * i});
        page->gameObject()->name = std::to_string(i);
    }
    StartPagesAtRest();
    // baseItemH keeps the unscaled height for measuring slots; ItemH becomes the distance between
    // pages on screen. A second run would scale ItemH again and bind the slot clicks twice.
    baseItemH = ItemH;
    ItemH = pageScale * ItemH;
    for (int i = 0; i < pageCount; ++i) PageObject(i)->SetLocalScale({pageScale, pageScale, pageScale});
    // The backgrounds are drawn at a page's size and follow the pages: scaled alike, they meet
    // edge to edge on any screen width.
    if (pageBackgrounds)
        for (int i = 0; i < pageBackgrounds->childCount(); ++i)
            pageBackgrounds->GetChild(i)->SetLocalScale({pageScale, pageScale, pageScale});
    BindSlotClicks();
    InitPages();

    MapSlots::StartNewLevelsWeek();
    setUp_ = true;
}

void TestScrollView::StartPagesAtRest() {
    movementType = ScrollMovementType::Clamped;
    isDragging = false;
    canMove = true;
    firstPageIndex = 0;
    lastPageIndex = pageCount - 1;
    pageVelocities.assign(pageCount, Vector2{});
}

void TestScrollView::BindSlotClicks() {
    for (int i = 0; i < pageCount; ++i) {
        Transform* content = PageContent(i);
        Transform* lvs = content ? content->Find("lvs") : nullptr;
        if (!lvs) continue;
        for (int s = 0; s < lvs->childCount(); ++s) {
            Transform* slot = lvs->GetChild(s);
            Transform* lv = slot->Find("lv");
            auto* button = lv ? lv->gameObject()->GetComponent<platform::Button>() : nullptr;
            if (!button) continue;
            button->onClick.AddListener(
                [self = platform::Ref<TestScrollView>(this), slotRef = platform::Ref<Transform>(slot)] {
                    if (self && slotRef) self->OnSlotClick(slotRef.get());
                },
                AliveToken());
        }
    }
}

void TestScrollView::OnSlotClick(Transform* slot) {
    platform::Log::Info(platform::Format("map slot {0} clicked", slot->gameObject()->name));
    int level = std::atoi(slot->gameObject()->name.c_str());
    PlayerDataManager::Instance()->SetCurSelectLevel(level);
    if (SelectLevelPanel* map = SelectLevelPanel::Instance()) map->StartGame(level);
}

void TestScrollView::InitPages() {
    if (SelectLevelPanel* map = SelectLevelPanel::Instance()) totalLevel = map->gameConfiguration.MaxLevel;
    ItemNums = static_cast<int>(std::ceil(static_cast<double>(totalLevel + noShowlevel1) / itemBtnNums));
    // A selected level comes before the unlock level of the current mode. In a mode not listed
    // here focusLevel keeps its value, and the cap below applies in every case.
    if (Common::SelectedLevel >= 1) {
        focusLevel = Common::SelectedLevel;
    } else if (LevelAttempt::Current().Mode == GameMode::Normal) {
        focusLevel = PlayerDataManager::Instance()->CurUnlockLevel();
    } else if (LevelAttempt::Current().Mode == GameMode::InstanceZones) {
        focusLevel = PlayerDataManager::Instance()->GetInstanceZoneUnlockLevel(LevelAttempt::Current().Zone);
    }
    focusLevel = std::min(focusLevel, totalLevel);
    // With 200 levels, 1 empty slot and 16 slots a page, 201 / 16 rounds up to 13 pages, and 208 -
    // 200 - 1 leaves 7 hidden slots. The highest slot in use on the last page is then 16 - 7 - 1 =
    // 8.
    hiddenSlots = itemBtnNums * ItemNums - totalLevel - noShowlevel1;
    for (int i = 0; i < pageCount; ++i) {
        Transform* page = PageObject(i);
        page->SetLocalScale({pageScale, pageScale, pageScale});
        Transform* content = PageContent(i);
        if (!content) continue;
        if (Transform* lvs = content->Find("lvs"))
            for (int s = 0; s < lvs->childCount(); ++s) lvs->GetChild(s)->gameObject()->SetActive(true);
        float d = SlotHeightInContent(content, itemBtnNums - hiddenSlots - 1);
        // The empty height above the highest slot in use, less a margin. With a page of 3000, a
        // slot at 400 from the middle and a margin of 500, 3000 - 1900 - 500 gives 600.
        topTrim = baseItemH - (d + baseItemH * 0.5f) - TopTrimMargin();
        if (Transform* clouds = content->Find("clouds")) {
            clouds->gameObject()->SetActive(false);
            // Counted from the stored base position, so running InitPages again does not lower the
            // clouds a second time.
            clouds->SetLocalPosition(cloudsBasePos + platform::Vector3{0, -topTrim, 0});
        }
        RefreshMapItem(content);
    }
}

// Returns the correction that puts an end of the map back on the view's edge after a move by
// delta, or zero when neither end is overshot. A zero delta asks whether the pages are out of
// bounds now.
Vector2 TestScrollView::CalculateOffset(Vector2 delta) const {
    if (pageCount == 0) return {};
    float H = ViewHeight();
    float T = LastPageVisible();
    Transform* first = PageObject(0);
    Transform* last = PageObject(pageCount - 1);
    float firstY = PagePos(first).y;
    float lastY = PagePos(last).y;
    bool towardsTop = !PinsOnlyWhenMoving() || delta.y > 0;
    bool towardsBottom = !PinsOnlyWhenMoving() || delta.y < 0;
    // Page 0 must not rise above the bottom edge. At y 5 with a delta of 3 the correction is -8,
    // which lands it on 0.
    if (towardsTop && PageNumber(first) == 0 && firstY + delta.y >= 0) return {0, -firstY - delta.y};
    // The last page must not sink below the top edge. With H 2000, T 2500, lastY -480 and delta
    // -40 the correction is 20, and the page ends at -500, where its visible top meets 2000.
    if (towardsBottom && PageNumber(last) == ItemNums - 1 && H >= delta.y + (lastY + T))
        return {0, H - T - lastY - delta.y};
    return {};
}

void TestScrollView::RenamePages() {
    for (int i = 0; i < pageCount; ++i) PageObject(i)->gameObject()->name = std::to_string(firstPageIndex + i);
}

// Moves at most one page per call, and only in the direction of velocity, so a page just moved
// does not jump straight back. Reaching an end of the map clears canMove, which makes OnDrag stop
// before it moves the pages.
void TestScrollView::RecyclePages() {
    if (pageCount == 0) return;
    float H = ViewHeight();
    float P = ParentHeight();
    float T = LastPageVisible();
    Transform* first = PageObject(0);
    Transform* last = PageObject(pageCount - 1);
    if (PageNumber(first) == 0 && velocity.y > 0 && PagePos(first).y >= 0) {
        canMove = false;
        return;
    }
    if (PageNumber(last) == ItemNums - 1 && velocity.y < 0 && PagePos(last).y + T <= H) {
        canMove = false;
        return;
    }
    canMove = true;
    float reach = RecycleReach();
    // Moving down, the lowest page goes on top once it has sunk far enough. With a reach of 1 and
    // ItemH 3000 that is when its y drops below -3000, so the whole page is under the view.
    if (lastPageIndex < ItemNums - 1 && PagePos(first).y + reach * ItemH < 0 && velocity.y < 0) {
        SetPagePos(first, {0, PagePos(last).y + ItemH});
        first->SetAsLastSibling();
        // The page velocities are kept by child index, so the moved page takes its new slot's.
        ++firstPageIndex;
        ++lastPageIndex;
        // Needs the new child order and the new firstPageIndex, as it numbers the children upwards
        // from that index. The refill follows with the names in place.
        RenamePages();
        ++recycleCount_;
        if (first->childCount() > 0) RefreshMapItem(first->GetChild(0));
    } else if (firstPageIndex > 0 && PagePos(last).y > reach * P && velocity.y > 0) {
        SetPagePos(last, {PagePos(first).x, PagePos(first).y - ItemH});
        last->SetAsFirstSibling();
        --firstPageIndex;
        --lastPageIndex;
        RenamePages();
        ++recycleCount_;
        if (last->childCount() > 0) RefreshMapItem(last->GetChild(0));
    }
}

void TestScrollView::MovePage(int i, Vector2 pos) {
    Transform* page = PageObject(i);
    SetPagePos(page, pos);
    if (pageBackgrounds && i < pageBackgrounds->childCount()) SetPagePos(pageBackgrounds->GetChild(i), pos);
    if (decorations) {
        // Backgrounds follow the child index, but decorations follow the page number and repeat
        // after 17 pages: page 20 moves the one named "3".
        int n = PageNumber(page);
        if (n >= 0)
            if (Transform* deco = decorations->Find(std::to_string(n % 17))) SetPagePos(deco, pos);
    }
}

void TestScrollView::OnInitializePotentialDrag(platform::PointerEventData& e) {
    if (e.button != platform::PointerEventData::InputButton::Left) return;
    velocity = {};
    if (platform::GameObject* outer = OuterDragTarget())
        platform::ExecuteEvents::Execute(outer, e, platform::ExecuteEvents::initializePotentialDrag);
}

// The search starts at the parent, as starting here could find this view itself and send the drag
// back to it.
platform::GameObject* TestScrollView::OuterDragTarget() const {
    Transform* parent = transform()->parent();
    return parent ? platform::ExecuteEvents::GetEventHandler<platform::IBeginDragHandler>(parent->gameObject()) : nullptr;
}

void TestScrollView::OnBeginDrag(platform::PointerEventData& e) {
    if (e.button != platform::PointerEventData::InputButton::Left) return;
    // The map scrolls vertically only; a sideways drag belongs to what holds the map (the home
    // shell pages its tabs with it).
    Vector2 moved = e.position - e.pressPosition;
    platform::GameObject* outer = OuterDragTarget();
    if (outer && std::fabs(moved.x) > std::fabs(moved.y)) {
        // The choice is made once, at the start: OnDrag and OnEndDrag forward to this target until
        // the drag ends, even if the pointer turns vertical. Equal movement on both axes stays
        // with the map.
        outerDrag_ = platform::Ref<platform::GameObject>(outer);
        platform::ExecuteEvents::Execute(outer, e, platform::ExecuteEvents::beginDragHandler);
        return;
    }
    outerDrag_.Reset();
    isDragging = true;
    canMove = true;
    // Starts from the present position, so the first OnDrag does not add the distance covered
    // before the drag began.
    lastPointerPos = e.position;
}

void TestScrollView::OnEndDrag(platform::PointerEventData& e) {
    if (e.button != platform::PointerEventData::InputButton::Left) return;
    if (outerDrag_) {
        platform::ExecuteEvents::Execute(outerDrag_.get(), e, platform::ExecuteEvents::endDragHandler);
        outerDrag_.Reset();
        return;
    }
    isDragging = false;
}

void TestScrollView::OnDrag(platform::PointerEventData& e) {
    if (e.button != platform::PointerEventData::InputButton::Left) return;
    if (outerDrag_) {
        platform::ExecuteEvents::Execute(outerDrag_.get(), e, platform::ExecuteEvents::dragHandler);
        return;
    }
    if (!isDragging || pageCount == 0) return;
    // Screen pixels to map units: the canvas scales the reference height onto the screen.
    auto* self = Rect(transform());
    // Measured as the local distance between two screen points one pixel apart. If 1000 pixels
    // show 2000 units this is 2, and a drag of 10 pixels moves the map by 20. It stays 1 when the
    // conversion fails.
    float unitsPerPixel = 1;
    if (self) {
        Vector2 a, b;
        if (platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(self, {0, 0}, nullptr, a) &&
            platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(self, {0, 1}, nullptr, b))
            unitsPerPixel = b.y - a.y;
    }
    dragDelta = (e.position - lastPointerPos) * unitsPerPixel;
    lastPointerPos = e.position;
    RecyclePages();
    if (!canMove) return;
    // Adds the movement before it is cut at the map's ends. LateUpdate takes the velocity from
    // contentPos, so that follows the pointer rather than the pages.
    contentPos.y += dragDelta.y;
    float H = ViewHeight();
    float T = LastPageVisible();
    // Fetched after RecyclePages, which may have changed the child order.
    Transform* first = PageObject(0);
    Transform* last = PageObject(pageCount - 1);
    if (PageNumber(first) == 0 && dragDelta.y > 0 && PagePos(first).y + dragDelta.y >= 0) {
        // Shortens the step to end exactly on the edge: from y -30, a delta of 50 becomes 30.
        dragDelta = {0, -PagePos(first).y};
    } else if (PageNumber(last) == ItemNums - 1 && dragDelta.y < 0 && H >= dragDelta.y + (PagePos(last).y + T)) {
        dragDelta = {0, H - T - PagePos(last).y};
    }
    for (int i = 0; i < pageCount; ++i) MovePage(i, PagePos(PageObject(i)) + Vector2{0, dragDelta.y});
}

void TestScrollView::StepCountdown() {
    if (!countdownText || !countdownText->gameObject()->activeInHierarchy()) return;
    if (Common::CheckCountdown(Tuning::Get().MapTimerSeconds, Common::ToDateText(Common::MapTimerStart), countdownText.get(), 0))
        countdownText->SetText("00:00:00");
}

void TestScrollView::LateUpdate() {
    if (!setUp_) return;
    float dt = platform::Time::unscaledDeltaTime();
    StepCountdown();
    Vector2 offset = CalculateOffset({});
    bool resting = pageVelocities.empty() || (SameVector(pageVelocities[0], {}) && SameVector(offset, {}));
    if (!isDragging && !resting) {
        RecyclePages();
        for (int i = 0; i < pageCount; ++i) {
            Transform* page = PageObject(i);
            Vector2 current = PagePos(page);
            Vector2 pos = current;
            // The power of dt makes the slowdown independent of the frame rate. With a rate of
            // 0.25, half a second takes 1000 down to 500, in one frame or in many. Below 1 unit a
            // second the page stops.
            Vector2 v = pageVelocities[i] * std::pow(decelerationRate, dt);
            pageVelocities[i] = v;
            if (std::fabs(v.y) < 1) {
                pageVelocities[i] = {};
                dragDelta = {};
                contentPos = {};
            }
            if (std::fabs(pageVelocities[i].y) < 100 || !SameVector(offset, {})) isScrolling = false;
            pos.y += dt * pageVelocities[i].y;
            if (i == 0) contentPos.y += dt * pageVelocities[0].y;
            if (i == 0) {
                // Page 0 is handled first because its correction is used for the other pages in
                // the same pass, which keeps their spacing. It has not been moved yet at this
                // point, so CalculateOffset still sees its old position and adds the step once.
                Vector2 off = CalculateOffset(pos - current);
                contentPos = contentPos + off;
                pos = pos + off;
                offset = off;
            } else {
                pos = pos + offset;
            }
            if (!SameVector(pos, current)) MovePage(i, pos);
        }
    }
    if (isDragging && dt > 0) {
        Vector2 now = (contentPos - prevContentPos) / dt;
        // Blends towards the measured speed instead of jumping to it: at dt 0.02 the velocity goes
        // a fifth of the way, from 0 to 200 for a speed of 1000. From 0.1 s on it takes the new
        // value whole.
        float t = std::clamp(dt * 10, 0.0f, 1.0f);
        velocity = velocity + (now - velocity) * t;
        if (std::fabs(velocity.x) < 0.001f) velocity.x = 0;
        if (std::fabs(velocity.y) < 0.001f) velocity.y = 0;
        // The pages coast from two thirds of the drag velocity, since these values are what
        // remains when OnEndDrag clears isDragging.
        for (auto& pv : pageVelocities) pv = velocity * 0.6666667f;
        auto* timers = KestUtils::Instance();
        if (velocity.y != 0) {
            // A timer still waiting from an earlier stop would clear isScrolling in the middle of
            // this movement.
            timers->KillDoBeforeTime("isScrolling");
            isScrolling = true;
        } else if (SameVector(contentPos, prevContentPos) && !timers->CheckDoBeforeTimeIsPlaying("isScrolling")) {
            // Started once when the map comes to rest: restarting it on every still frame would
            // keep the map "scrolling" for as long as the finger stays down, and after it.
            timers->DoBeforeTime("isScrolling", 0.1f, [self = platform::Ref<TestScrollView>(this)](int, int) {
                if (self) self->isScrolling = false;
            });
        }
    }
    if (!SameVector(contentPos, prevContentPos)) prevContentPos = contentPos;
}

void TestScrollView::ChangeLevel(float) {
    if (pageCount == 0) return;
    float H = ViewHeight();
    // Widened: the focused level comes from the store and may sit at the top of int.
    const long long at = static_cast<long long>(focusLevel) + noShowlevel1;
    // page counts from 1, the names from 0. Level 200 with 1 empty slot gives 201: page 13, and
    // 201 % 16 = 9 becomes slot 8. Level 15 gives 16: page 1, where remainder 0 means slot 15. The
    // cap is applied in double, before the cast could overflow.
    int page = static_cast<int>(std::min<double>(std::ceil(static_cast<double>(at) / itemBtnNums), ItemNums));
    int slot = static_cast<int>(at % itemBtnNums);
    slot = slot > 0 ? slot - 1 : itemBtnNums - 1;

    Transform* A = PageObject(0);
    float e = SlotHeightInContent(PageContent(0), slot);
    A->gameObject()->name = std::to_string(page - 1);
    // The focus slot goes to the screen point 50 pixels below the middle of the screen.
    Vector2 local{};
    float h = H * 0.5f / std::max(pageScale, 1e-6f);
    if (auto* self = Rect(transform()))
        if (platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                self, {0, platform::Device::screenHeight() * 0.5f - 50}, nullptr, local))
            h = (local.y + self->rect().height * self->pivot().y) / std::max(pageScale, 1e-6f);
    // Solves for the page's y so that the slot lands on the wanted height. With scale 1, h 1000,
    // ItemH 3000 and e 200 it is 1000 - 1700 = -700, and the slot is at -700 + 1500 + 200 = 1000.
    SetPagePos(A, {0, h * pageScale - (ItemH * 0.5f + e * pageScale)});

    // Lays the other pages out under A and restores the bottom-to-top child order. With three
    // pages and A named 12, the others become 11 and 10, and the children end up as 10, 11, 12.
    auto reverseBelowA = [&] {
        for (int i = 1; i < pageCount; ++i) {
            Transform* p = PageObject(i);
            p->gameObject()->name = std::to_string(page - 1 - i);
            SetPagePos(p, {0, PagePos(A).y - ItemH * i});
        }
        // Moving 1..n-1 to the front one after another reverses them: the lowest page first.
        std::vector<Transform*> below;
        // Collected first, because SetAsFirstSibling changes the indices that PageObject looks up.
        for (int i = 1; i < pageCount; ++i) below.push_back(PageObject(i));
        for (Transform* p : below) p->SetAsFirstSibling();
    };
    auto aboveA = [&] {
        for (int i = 1; i < pageCount; ++i) {
            Transform* p = PageObject(i);
            p->gameObject()->name = std::to_string(page - 1 + i);
            SetPagePos(p, {0, PagePos(A).y + ItemH * i});
        }
    };

    if (PageNumber(A) == 0 && PagePos(A).y >= 0) {
        // The slot cannot reach its wanted height without a gap under page 0, so the page rests on
        // the bottom edge.
        SetPagePos(A, {0, 0});
        aboveA();
    } else if (PageNumber(A) == ItemNums - 1 && H >= PagePos(A).y + ItemH - topTrim) {
        SetPagePos(A, {0, H - (ItemH - topTrim)});
        reverseBelowA();
    } else {
        if (PlaceBelowInMiddle(page)) reverseBelowA();
        else aboveA();
        if (RunMiddleCorrections()) {
            if (PagePos(A).y > 0 && A->GetSiblingIndex() == 0) {
                // There is a gap under A and no page below it, so the top page is brought down.
                // With page 5, A is named 4 and this one becomes 3.
                Transform* last = PageObject(pageCount - 1);
                SetPagePos(last, {0, PagePos(A).y - ItemH});
                last->gameObject()->name = std::to_string(page - 2);
                last->SetAsFirstSibling();
            }
            if (PageNumber(PageObject(0)) < 0 ||
                (PagePos(A).y + ItemH < H && A->GetSiblingIndex() == pageCount - 1)) {
                // The opposite case: the lowest object goes above A, named 5 in the same example.
                // A negative name arises when A is page 0, as there is no page to show below it.
                Transform* first = PageObject(0);
                SetPagePos(first, {0, PagePos(A).y + ItemH});
                first->gameObject()->name = std::to_string(page);
                first->SetAsLastSibling();
            }
        }
    }
    // Read back from the names, since the branches above number the pages differently.
    // RecyclePages counts on from these two, so they must match the final child order.
    firstPageIndex = PageNumber(PageObject(0));
    lastPageIndex = PageNumber(PageObject(pageCount - 1));
    anchorPage = platform::Ref<platform::GameObject>(PageObject(0)->gameObject());
    RefreshAll();
}

void TestScrollView::RefreshAll() {
    for (int i = 0; i < pageCount; ++i)
        if (Transform* content = PageContent(i)) RefreshMapItem(content);
}

void TestScrollView::TestBtn() { platform::Log::Info("TestScrollView.TestBtn"); }

}  // namespace Pellora
