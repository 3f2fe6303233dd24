/*
 * Lays out and fills the level path of an event zone on top of the shared scroller. SetUpPages
 * stacks the page objects, drops the spare ones and calls InitPages, which derives the map's
 * measures from totalLevel and then has RefreshMapItem dress each page. totalLevel therefore has
 * to be right before set-up. A refresh reads the page number from the page object's name and
 * writes level numbers into the slot names, and OnSlotClick later reads those names back. Zone
 * progress comes from PlayerDataManager, keyed by the zone of the current LevelAttempt.
 */
#include "game/map/TestScrollView2.h"
#include "game/data/LevelAttempt.h"
#include "game/map/ZoneScreenPort.h"

#include <cmath>

#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/base/SpriteList.h"
#include "game/framework/PanelNodes.h"
#include "game/map/MapSlotLooks.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora {

using platform::Transform;
using platform::Vector2;

namespace {

using MapSlots::Get;
using MapSlots::ResetMarker;
using PanelNodes::SetActive;

}  // namespace

// The base Awake is not called, so this registers the object under the twin's own type; OnDestroy
// releases that same registration.
void TestScrollView2::Awake() { StaticInstance<TestScrollView2>::AdoptInstance(this); }

void TestScrollView2::OnDestroy() { StaticInstance<TestScrollView2>::ReleaseInstance(this); }

void TestScrollView2::SetUpPages() {
    int objects = transform()->childCount();
    // The hidden leading slots take up room as well, so they count towards the pages: 16 levels +
    // 1 empty slot over 12 slots gives 17 / 12, rounded up to 2. The cast to double keeps the
    // fraction; integer division would give 1 before ceil sees it.
    int wanted = static_cast<int>(std::ceil(static_cast<double>(totalLevel + noShowlevel1) / itemBtnNums));
    // A long map has more pages than objects, so pageCount is the number of page objects in use,
    // while ItemNums holds the pages of the whole map.
    pageCount = std::min(wanted, objects);
    pageScale = 1;
    for (int i = 0; i < objects; ++i) {
        Transform* page = transform()->GetChild(i);
        // Page 0 sits at the bottom and the others are stacked upwards: with ItemH 3793 the bottom
        // edges lie at 0, 3793, 7586 and so on.
        if (auto* r = dynamic_cast<platform::RectTransform*>(page)) r->SetAnchoredPosition({0, ItemH * i});
        page->gameObject()->name = std::to_string(i);
    }
    // Page objects the zone does not need go at once, so that child indexes match pageCount.
    for (int i = objects - 1; i >= pageCount; --i) platform::DestroyImmediate(transform()->GetChild(i)->gameObject());
    if (Transform* content = PageContent(0))
        if (Transform* clouds = content->Find("clouds")) cloudsBasePos = clouds->localPosition();
    StartPagesAtRest();
    // The scale is 1 here, so the base height equals ItemH. It must be stored before InitPages,
    // which computes topTrim from it.
    baseItemH = ItemH;
    BindSlotClicks();
    InitPages();
    MapSlots::StartNewLevelsWeek();
    platform::Log::Info(platform::Format("zone map totalLevel {0}", totalLevel));
    setUp_ = true;
}

// With this margin LastPageVisible ends half a view height above the slot of the last level,
// instead of the fixed distance the base class uses.
float TestScrollView2::TopTrimMargin() const { return ViewHeight() * 0.5f; }

// ItemNums and hiddenSlots have to be set before the loop, because RefreshMapItem uses both to
// decide which slots and path pieces show.
void TestScrollView2::InitPages() {
    ItemNums = static_cast<int>(std::ceil(static_cast<double>(totalLevel + noShowlevel1) / itemBtnNums));
    focusLevel = Common::SelectedLevel >= 1 ? Common::SelectedLevel
                                            : PlayerDataManager::Instance()->GetInstanceZoneUnlockLevel(LevelAttempt::Current().Zone);
    focusLevel = std::min(focusLevel, totalLevel);
    // Slots left over at the end of the last page: 12 * 2 - 16 - 1 = 7, so that page uses slots 0
    // to 4 for levels 12 to 16.
    hiddenSlots = itemBtnNums * ItemNums - totalLevel - noShowlevel1;
    for (int i = 0; i < pageCount; ++i) {
        Transform* content = PageContent(i);
        if (!content) continue;
        if (Transform* lvs = content->Find("lvs"))
            for (int s = 0; s < lvs->childCount(); ++s) lvs->GetChild(s)->gameObject()->SetActive(true);
        // Index of the last used slot on the last page, 12 - 7 - 1 = 4 in the same example. The
        // height is measured from the page's middle.
        float d = SlotHeightInContent(content, itemBtnNums - hiddenSlots - 1);
        // Adding half a page turns d into a height above the page's bottom edge; what remains
        // above it, less the margin, is trimmed. For d = -500 and a view 1000 high: 3793 - 1396.5
        // - 500 = 1896.5. Each page content overwrites the value, so the last one handled decides.
        topTrim = baseItemH - (d + baseItemH * 0.5f) - TopTrimMargin();
        RefreshMapItem(content);
    }
}

void TestScrollView2::OnSlotClick(Transform* slot) {
    platform::Log::Info(platform::Format("zone slot {0} clicked", slot->gameObject()->name));
    // The slot's name is the level number that RefreshMapItem wrote. Renaming slots in any other
    // way would start the wrong level, and atoi turns a name without leading digits into 0.
    int level = std::atoi(slot->gameObject()->name.c_str());
    PlayerDataManager::Instance()->SetInstanceZoneSelectedLevel(LevelAttempt::Current().Zone, level);
    // Starting it is the zone screen's (lives and the start dialog).
    ZoneScreen().StartGame(level);
}

// Page contents are reused for other pages, so a refresh must undo what the previous page left
// behind: things are switched on or reset first and then hidden where this page does not need
// them. A content without a parent is skipped, since the page number comes from the parent.
void TestScrollView2::RefreshMapItem(Transform* content, int) {
    if (!content || !content->parent()) return;
    auto* pd = PlayerDataManager::Instance();
    int p = PageNumber(content->parent());
    int n = itemBtnNums;
    InstanceZoneId z = LevelAttempt::Current().Zone;
    int u = pd->GetInstanceZoneUnlockLevel(z);
    focusLevel = Common::SelectedLevel >= 1 ? Common::SelectedLevel : u;
    SetActive(content->Find("clouds"), false);
    Transform* box = content->Find("box");
    SetActive(box, false);

    if (Transform* pieces = content->Find("bgImages")) {
        // Pieces and their children are all switched on again, because the content may have been
        // cut short as the first or last page before.
        for (int i = 0; i < pieces->childCount(); ++i) {
            Transform* piece = pieces->GetChild(i);
            SetActive(piece, true);
            for (int c = 0; c < piece->childCount(); ++c) SetActive(piece->GetChild(c), true);
        }
        if (p == 0) {
            if (pieces->childCount() > 0) SetActive(pieces->GetChild(0), false);
            if (pieces->childCount() > 1)
                for (int c = 0; c < 4 && c < pieces->GetChild(1)->childCount(); ++c)
                    SetActive(pieces->GetChild(1)->GetChild(c), false);
        }
        if (p == ItemNums - 1) {
            // Slots used on the last page. One piece is kept for every two of them: 17 - 12 = 5
            // gives k = 2, so pieces from index 2 on are hidden.
            int c = ItemNums == 1 ? totalLevel + noShowlevel1 : totalLevel + noShowlevel1 - (ItemNums - 1) * n;
            int k = c / 2;
            for (int i = k; i < pieces->childCount(); ++i) SetActive(pieces->GetChild(i), false);
            // With an even total the last kept piece is shortened too: 17 levels + 1 empty slot
            // leave 6 slots on page 1, k = 3, and piece 2 loses its children from index 4 on.
            if ((totalLevel + noShowlevel1) % 2 == 0 && k >= 1 && k - 1 < pieces->childCount()) {
                Transform* piece = pieces->GetChild(k - 1);
                for (int i = 4; i < piece->childCount(); ++i) SetActive(piece->GetChild(i), false);
            }
        }
    }
    if (Transform* altars = content->Find("altars"))
        for (int i = 0; i < altars->childCount(); ++i) SetActive(altars->GetChild(i), false);

    Transform* lvs = content->Find("lvs");
    if (!lvs) return;
    for (int s = 0; s < lvs->childCount(); ++s) {
        Transform* slot = lvs->GetChild(s);
        SetActive(slot->Find("bubble"), false);
        // Page 0 loses its leading slots and the last page its trailing ones; with 7 hidden out of
        // 12 those are slots 5 to 11.
        bool hidden = (p == 0 && s < noShowlevel1) || (p == 0 && ItemNums == 1 && s >= n - hiddenSlots) ||
                      (p == ItemNums - 1 && s >= n - hiddenSlots);
        if (hidden) {
            SetActive(slot, false);
            continue;
        }
        SetActive(slot, true);
        // The leading empty slot shifts the numbering: slot 1 of page 0 is level 1, and slot 0 of
        // page 1 is 0 + 12 - 1 + 1 = 12.
        int level = s + p * n - noShowlevel1 + 1;
        if (Transform* stars = slot->Find("starts"))
            for (int k = 0; k < stars->childCount(); ++k) {
                SetActive(stars->GetChild(k), false);
                if (stars->GetChild(k)->childCount() > 0) SetActive(stars->GetChild(k)->GetChild(0), false);
            }
        // The box was hidden above, so it shows just on the page that holds the last level. It
        // takes that slot's world height plus 2 and keeps its own x and z.
        if (level == totalLevel && box) {
            SetActive(box, true);
            platform::Vector3 at = box->position();
            box->SetPosition({at.x, slot->position().y + 2, at.z});
        }
        Transform* tip = slot->Find("currentTip");
        ResetMarker(tip, {1, 1, 1});
        if (tip) tip->SetLocalPosition({0, 125, 0});
        Transform* ring = slot->Find("curSelect");
        ResetMarker(ring, {0.5f, 0.5f, 0.5f});

        Transform* lv = slot->Find("lv");
        Transform* plate = lv ? lv->Find("Image") : nullptr;
        if (auto* number = Get<platform::Text>(plate ? plate->Find("Text") : nullptr)) number->SetText(std::to_string(level));
        slot->gameObject()->name = std::to_string(level);
        SetActive(slot->Find("mapFragment"), false);
        if (zoneDifficulty == 1 && level != totalLevel) {
            Transform* marker = slot->Find("selectLevelBox");
            SetActive(marker, false);
            // With level 7 unlocked, levels 10 and 15 are marked but 5 is not. The enclosing test
            // leaves out the last level.
            if (level % 5 == 0 && level >= u) SetActive(marker, true);
        }
        auto* button = Get<platform::Button>(lv);
        auto* plateImage = Get<platform::Image>(plate);
        if (level > u) {
            if (button) button->SetInteractable(false);
            if (plateImage)
                if (platform::Sprite* s0 = SpriteAt(btnTypePng, 0)) plateImage->SetSprite(s0);
        } else {
            if (plateImage) {
                plateImage->SetColor(platform::Color::FromBytes(255, 255, 255, 255));
                platform::Sprite* passed = SpriteAt(btnTypePng, 3);
                if (passed && plateImage->sprite() != passed) plateImage->SetSprite(passed);
            }
            // Passed levels cannot be replayed, so the button goes off for every unlocked level
            // and comes back on below for the current one alone.
            if (button) button->SetInteractable(false);
            // A score of 0 means the current level is still to be won. Once it has a score it
            // keeps the passed plate set above, stays unclickable and does not pulse.
            if (level == u && pd->GetInstanceZoneLevelStat(z, u, LevelStat::Score) == 0) {
                if (button) button->SetInteractable(true);
                if (plateImage)
                    if (platform::Sprite* s1 = SpriteAt(btnTypePng, 1)) plateImage->SetSprite(s1);
                MapSlots::PulseCurrentMarkers(tip, 0.9f, ring, false);
            }
        }
        if (auto* image = Get<platform::Image>(lv))
            if (image->sprite()) image->SetNativeSize();
    }
}

}  // namespace Pellora
