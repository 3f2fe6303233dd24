// The page refresh of the level map: which slots show, their numbers, locks, stars, boss looks,
// the current-level marker, the fragment and level-box markers, the clouds cap with the
// new-levels countdown, and the backgrounds and decorations that follow the page objects.
#include <algorithm>

#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/base/SpriteList.h"
#include "game/map/LevelBossData.h"
#include "game/framework/PanelNodes.h"
#include "game/map/MapSlotLooks.h"
#include "game/map/SelectLevelPanel.h"
#include "game/map/TestScrollView.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/NodeLookup.h"
#include "platform/tween/Tween.h"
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

namespace {

using MapSlots::Get;
using MapSlots::ResetMarker;
using PanelNodes::SetActive;

// UI nodes are placed by anchored position, other nodes by local position with z set to 0. Null is
// ignored, so callers can pass a failed lookup straight in.
void Place(Transform* t, platform::Vector2 p) {
    if (auto* r = dynamic_cast<platform::RectTransform*>(t)) r->SetAnchoredPosition(p);
    else if (t) t->SetLocalPosition({p.x, p.y, 0});
}

// A null sprite keeps the picture the image already has. Passing null with native set therefore
// only resizes the image to its present sprite.
void SetSprite(Transform* t, platform::Sprite* s, bool native) {
    if (auto* image = Get<platform::Image>(t)) {
        if (s) image->SetSprite(s);
        if (native && image->sprite()) image->SetNativeSize();
    }
}

}  // namespace

// Fills one page, but also moves the decorations and backgrounds of all page objects, so each call
// brings those layers back in line with the pages. Contents are reused for other pages, which is
// why nearly every element is set to a definite state here rather than assumed to be fresh.
void TestScrollView::RefreshMapItem(Transform* content, int) {
    if (!content || !content->parent()) return;
    auto* pd = PlayerDataManager::Instance();
    SelectLevelPanel* map = SelectLevelPanel::Instance();
    // The level map screen's sprites win, but an empty list there also falls back to this object's
    // own.
    const auto& plates = map && !map->btnTypePng.empty() ? map->btnTypePng : btnTypePng;
    const auto& buttons = map && !map->IconBossPngs2.empty() ? map->IconBossPngs2 : IconBossPngs2;
    int p = PageNumber(content->parent());
    int n = itemBtnNums;
    int u = pd->CurUnlockLevel();

    focusLevel = Common::SelectedLevel >= 1 ? Common::SelectedLevel : u;
    SetActive(content->Find("clouds"), false);

    // Decorations: one per page number mod 17; those no page object needs wait under "decorates".
    if (decorations) {
        // Both lists run parallel to the page objects: entry i belongs to PageObject(i). The
        // lookups below turn a position in keys back into a page object, so the order must stay
        // the same.
        std::vector<int> numbers;
        std::vector<std::string> keys;
        for (int i = 0; i < pageCount; ++i) {
            numbers.push_back(PageNumber(PageObject(i)));
            // The remainder keeps the sign of the page number in C++, so 17 is added and the
            // remainder taken again: page 18 gives "1" and page -1 gives "16".
            keys.push_back(std::to_string(((numbers.back() % 17) + 17) % 17));
        }
        // Runs backwards because SetParent takes the child out of this list; going forwards would
        // skip the one that moves into its place.
        for (int c = decorations->childCount() - 1; c >= 0; --c) {
            Transform* deco = decorations->GetChild(c);
            if (std::find(keys.begin(), keys.end(), deco->gameObject()->name) == keys.end() && decorates) {
                deco->SetParent(decorates.get(), false);
                SetActive(deco, false);
            }
        }
        // This page's decoration waits under "decorates" only when no other page held it.
        platform::OptionalLookup waiting;
        if (decorates)
            if (Transform* mine = decorates->Find(std::to_string(((p % 17) + 17) % 17))) {
                // Only the decoration of the page being refreshed is fetched back; the other pages
                // get theirs when they are refreshed themselves.
                SetActive(mine, true);
                mine->SetParent(decorations.get(), false);
            }
        for (int c = 0; c < decorations->childCount(); ++c) {
            Transform* deco = decorations->GetChild(c);
            // The first page object with this key gets the decoration. A decoration with no match,
            // which can remain here when there is no "decorates" node, is not moved.
            auto at = std::find(keys.begin(), keys.end(), deco->gameObject()->name);
            if (at == keys.end()) continue;
            int number = numbers[static_cast<size_t>(at - keys.begin())];
            // Pages 17, 34 ... share decoration "0" with page 0, which alone shows it.
            if (number >= 17 && number % 17 == 0) SetActive(deco, false);
            Place(deco, PagePos(PageObject(static_cast<int>(at - keys.begin()))));
            deco->SetLocalScale({pageScale, pageScale, pageScale});
        }
        // Also scales the decorations that the loop above skipped for want of a matching page.
        for (int c = 0; c < decorations->childCount(); ++c)
            decorations->GetChild(c)->SetLocalScale({pageScale, pageScale, pageScale});
    }
    // Backgrounds are paired with page objects by child index, not by name, so both must keep the
    // same order when pages are recycled.
    if (pageBackgrounds)
        for (int i = 0; i < pageCount && i < pageBackgrounds->childCount(); ++i)
            Place(pageBackgrounds->GetChild(i), PagePos(PageObject(i)));

    if (Transform* pieces = content->Find("bgImages")) {
        // Slots used on the last page: 16 + 1 - 12 * 1 = 5. Here each path piece stands for one
        // slot, so pieces from index 5 on are switched off there.
        int used = totalLevel + noShowlevel1 - n * (ItemNums - 1);
        for (int i = 0; i < pieces->childCount(); ++i) {
            bool on = true;
            if (p == 0 && i < noShowlevel1) on = false;
            if (p == ItemNums - 1 && i >= used) on = false;
            SetActive(pieces->GetChild(i), on);
        }
    }
    if (Transform* altars = content->Find("altars"))
        for (int i = 0; i < altars->childCount(); ++i) SetActive(altars->GetChild(i), false);

    Transform* lvs = content->Find("lvs");
    if (!lvs) return;
    for (int s = 0; s < lvs->childCount(); ++s) {
        Transform* slot = lvs->GetChild(s);
        SetActive(slot->Find("bubble"), false);
        // Hides the leading slots of page 0, the trailing ones of the last page, and whole pages
        // that lie beyond the end of the map.
        if ((p == 0 && s < noShowlevel1) || (p >= 1 && p == ItemNums - 1 && s >= n - hiddenSlots) || p >= ItemNums) {
            SetActive(slot, false);
            continue;
        }
        SetActive(slot, true);
        // Slot 3 of page 1 is level 12 + 3 - 1 + 1 = 15, the same rule as LevelOf.
        int level = p * n + s - noShowlevel1 + 1;
        // The resolved index serves only the boss lookup below; the number shown, the stars and
        // the lock go by the plain level.
        int dataIndex = map ? Common::ResolveNextLevel(level, map->gameConfiguration) : level;

        Transform* stars = slot->Find("starts");
        if (stars)
            for (int k = 0; k < stars->childCount(); ++k) {
                Transform* holder = stars->GetChild(k);
                SetActive(holder, false);
                if (holder->childCount() > 0) SetActive(holder->GetChild(0), false);
            }

        // The clouds were hidden at the start, so the cap appears just on the page with the last
        // level. countdownText is pointed at this page's clock text at the same time, since the
        // cap may now be in a different page object.
        if (level == totalLevel) {
            if (Transform* clouds = content->Find("clouds")) {
                SetActive(clouds, true);
                Transform* time = clouds->Find("texts/Text_time");
                countdownText = platform::Ref<platform::Text>(Get<platform::Text>(time));
                SetActive(clouds->Find("texts"), true);
                SetActive(clouds->Find("tip"), false);
                if (auto* label = Get<platform::Text>(clouds->Find("texts/Text")))
                    label->SetText(PreData::Instance()->GetText(10011));
                SetActive(time, true);
            }
        }

        Transform* tip = slot->Find("currentTip");
        // Tip and ring are reset on every visible slot, because a reused slot may have been the
        // current level before; the current one is set pulsing again further down.
        ResetMarker(tip, {1, 1, 1});
        if (tip) Place(tip, {0, 85});
        Transform* ring = slot->Find("curSelect");
        ResetMarker(ring, {0.5f, 0.5f, 0.5f});
        SetActive(slot->Find("power"), false);

        Transform* lv = slot->Find("lv");
        Transform* plate = lv ? lv->Find("Image") : nullptr;
        int boss = LevelBossData::GetCurLevelBoss(dataIndex);
        // Sprite 0 is the ordinary button, so boss b uses sprite b + 1. A boss button sits 21 to
        // the right; the plate is its child, and its -21 cancels that shift.
        if (boss >= 0) {
            SetSprite(lv, SpriteAt(buttons, boss + 1), false);
            Place(lv, {21, 0});
            Place(plate, {-21, 32});
        } else {
            SetSprite(lv, SpriteAt(buttons, 0), false);
            // A slot that showed a boss before goes back to the path's place for it.
            Place(lv, {0, 0});
            Place(plate, {0, 32});
        }
        if (auto* number = Get<platform::Text>(plate ? plate->Find("Text") : nullptr))
            number->SetText(std::to_string(level));
        slot->gameObject()->name = std::to_string(level);

        Transform* fragment = slot->Find("mapFragment");
        SetActive(fragment, false);
        // The list holds level numbers as text, so the comparison is on the exact string: "7"
        // matches level 7, "07" does not.
        if (std::find(fragmentLevels.begin(), fragmentLevels.end(), std::to_string(level)) != fragmentLevels.end())
            SetActive(fragment, true);

        Transform* box = slot->Find("selectLevelBox");
        SetActive(box, false);
        auto progress = Common::GetLevelBoxProgress("start", level + 1);
        // The empty test must come first, as progress[0] is read right after it. Levels below the
        // unlocked one show no box.
        if (!progress.empty() && progress[0] == 0 && level >= u) SetActive(box, true);

        auto* button = Get<platform::Button>(lv);
        auto* plateImage = Get<platform::Image>(plate);
        // A locked level makes the plate image transparent and replaces the button picture chosen
        // above with a locked one, from the plates list: 4 for a boss, 3 otherwise.
        if (level > u) {
            if (button) button->SetInteractable(false);
            if (plateImage) plateImage->SetColor(platform::Color::FromBytes(255, 255, 255, 0));
            if (boss >= 0) {
                SetSprite(lv, SpriteAt(plates, 4), false);
                Place(plate, {-21, 32});
            } else {
                SetSprite(lv, SpriteAt(plates, 3), false);
                Place(plate, {-2, 32});
            }
            SetSprite(lv, nullptr, true);
        } else {
            if (plateImage) {
                // Restores the opacity that the locked branch takes away, as this slot may have
                // shown a locked level before.
                plateImage->SetColor(platform::Color::FromBytes(255, 255, 255, 255));
                platform::Sprite* normal = SpriteAt(plates, 0);
                if (normal && plateImage->sprite() != normal) plateImage->SetSprite(normal);
            }
            if (button) button->SetInteractable(true);
            if (level < u) {
                int earned = pd->GetLevelStars(level);
                // All three holders show, and the first child of a holder lights up for each star
                // earned: with 2 stars, holders 0 and 1 are lit and holder 2 stays empty.
                if (stars)
                    for (int k = 0; k < stars->childCount() && k < 3; ++k) {
                        Transform* holder = stars->GetChild(k);
                        SetActive(holder, true);
                        if (k < earned && holder->childCount() > 0) SetActive(holder->GetChild(0), true);
                    }
            } else {
                // Only the slot with level == u gets here, so CurLevel() follows the highest
                // unlocked level whenever its page is refreshed.
                curLevel_ = platform::Ref<platform::GameObject>(slot->gameObject());
                int reward = pd->RegressionReward();
                // The bubble was switched off at the top of the loop, so it shows only while the
                // reward is positive and reaches the interval.
                if (reward > 0 && reward >= SelectLevelPanel::HomeIntervalDays()) {
                    Transform* bubble = slot->Find("bubble");
                    SetActive(bubble, true);
                    if (auto* label = Get<platform::Text>(bubble ? bubble->Find("Text") : nullptr))
                        label->SetText(platform::Format("+{0}", reward));
                }
                if (plateImage) plateImage->SetSprite(SpriteAt(plates, 1));
                // The newest level normally shows empty stars. On the last level of the map the
                // unlocked level has nowhere further to go, so its earned stars are shown there.
                int earned = u == totalLevel ? pd->GetLevelStars(level) : 0;
                if (stars)
                    for (int k = 0; k < stars->childCount() && k < 3; ++k) {
                        Transform* holder = stars->GetChild(k);
                        SetActive(holder, true);
                        if (k < earned && holder->childCount() > 0) SetActive(holder->GetChild(0), true);
                    }
                MapSlots::PulseCurrentMarkers(tip, 0.9f, ring, false);
            }
            // The level just before the selected one: a selection of 8 gives m = 7, and a
            // selection of 1 gives 0, which is ruled out. This sits in the unlocked branch, so a
            // locked slot is never passed on.
            int m = std::min(pd->CurSelectLevel() - 1, totalLevel);
            if (m >= 1 && level == m && anchorPage && map) map->CurLevelStar(slot);
        }
        // Runs after every branch has chosen its picture, because boss, ordinary and locked
        // sprites may differ in size; null leaves the picture alone and only resizes.
        SetSprite(lv, nullptr, true);
    }
}

}  // namespace Pellora
