// The season pass's two presentations: the level-up from the level last presented to the
// current one, and the paid track's unlock. They only change what is shown, apart from
// SeasonPrevLevel, which the level-up stores the moment it redraws the rows for the new level.
#include "game/events/SeasonPanel.h"

#include <algorithm>
#include <memory>

#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/framework/PanelWidgets.h"
#include "game/framework/PanelNodes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/fx/Animator.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Pellora {

using platform::Transform;
using PanelNodes::Child;
using PanelNodes::SetActive;

namespace {

// Gives null both for a missing path and for an object without a slider, so callers have one value
// to test.
platform::Slider* SliderAt(Transform* t, const char* path) {
    Transform* s = Child(t, path);
    return s ? s->gameObject()->GetComponent<platform::Slider>() : nullptr;
}

// Both marker lines to `value` in 0.4 s; `done` when the second arrives.
void TweenLines(Transform* marker, float value, std::function<void()> done) {
    // Both tweens last the same 0.4 s, so `done` hangs on line2 alone and runs once, not once per
    // line. A marker without line1 still works; only line2 decides when the sequence goes on.
    platform::Slider* lines[2] = {SliderAt(marker, "line1"), SliderAt(marker, "line2")};
    for (int k = 0; k < 2; ++k) {
        platform::Slider* s = lines[k];
        if (!s) continue;
        auto tween = platform::Tweens::Float(s->value(), value, 0.4f, [r = platform::Ref<platform::Slider>(s)](float v) {
            if (r) r->SetValue(v);
        }).SetTarget(s);
        if (k == 1) tween.OnComplete(done);
    }
    // Without line2 no tween would report the end, and the level-up would stop in step 2 or 5
    // before step 7 takes the mask down. So `done` runs at once instead.
    if (!lines[1] && done) done();
}

// The marker's and the banner's animators play from their start when switched on.
platform::Animator* AnimatorOf(Transform* t) { return t ? t->gameObject()->GetComponent<platform::Animator>() : nullptr; }

// The speed is written on each call, so a call that names none puts an animator back to 1,
// whatever an earlier presentation left on it.
void SwitchAnimator(Transform* t, bool on, float speed = 1) {
    if (platform::Animator* a = AnimatorOf(t)) {
        a->speed = speed;
        a->SetEnabled(on);
    }
}

// Jumps with no tween. Step 4 uses it to empty the new level's lines, so that the fill of step 5
// starts from 0.
void SetLines(Transform* marker, float value) {
    for (const char* path : {"line1", "line2"})
        if (platform::Slider* s = SliderAt(marker, path)) s->SetValue(value);
}

}  // namespace

// One pending call per tag: asking again kills the earlier one, so a restarted step does not lead
// to the same next step twice. The panel owns the call, which uses `this` without a check.
void SeasonPanel::After(const char* tag, float seconds, int step) {
    const std::string id = std::string("SeasonPanel.") + tag;
    platform::Tweens::Kill(id);
    platform::Tweens::DelayedCall(seconds, [this, step] {
        LevelUpStep(step);
    }, false).SetOwner(this).SetId(id);
}

// From step 1 to step 7 takes about 0.6 + 0.4 + 1.2 + 0.5 + 0.4 + 0.6 = 3.7 s. Steps 2 and 5 wait
// for the line tweens, the others for timers set with After.
void SeasonPanel::PlayLevelUpAnimation() { LevelUpStep(1); }

// Step numbers follow the presentation: 1 marker of the old level, 2 its lines empty, 3 the
// banner, 4 the rows of the new level, 5 its lines fill, 6 the marker settles, 7 the end.
void SeasonPanel::LevelUpStep(int step) {
    Transform* bgT = Bg();
    switch (step) {
        case 0: PlayLevelUpAnimation(); return;
        case 1: {
            // Up to step 3 `shownLevel` is still the old level. Step 4 moves it, and from then on
            // the same Row(shownLevel) lookups reach the new level's marker.
            ScrollViewPos(false, static_cast<float>(shownLevel));
            if (Transform* marker = Child(Row(shownLevel), "lock")) {
                Transform* unlock = Child(marker, "unLock");
                SetActive(unlock, true);
                SwitchAnimator(unlock, true, 2);
            }
            After("unLockAction", 0.6f, 2);
            return;
        }
        case 2: {
            PanelWidgets::PlaySound("sound_seasonPayUnLock");
            // The line tweens belong to their sliders, not to the panel, so the callback holds a
            // checked reference instead of a bare `this`.
            TweenLines(Child(Row(shownLevel), "lock"), 0, [self = platform::Ref<SeasonPanel>(this)] {
                if (self) self->LevelUpStep(3);
            });
            return;
        }
        case 3: {
            Transform* banner = Child(bgT, "unLock_level");
            SetActive(banner, true);
            if (auto* text = Child(banner, "lock/pass/Text"))
                if (auto* t = text->gameObject()->GetComponent<platform::Text>()) t->SetText(PreData::Instance()->GetText(20128));
            SwitchAnimator(banner, true);
            After("UnLock_level", 1.2f, 4);
            return;
        }
        case 4: {
            SetActive(Child(bgT, "unLock_level"), false);
            // The level becomes a row index. With 30 rows, level 30 gives row 29. The inner max
            // keeps the upper bound at 0 when the lists are empty, since std::clamp needs a lower
            // bound no greater than the upper one.
            const int level = std::clamp(PlayerDataManager::Instance()->CurUnlockLevel_Season(), 0,
                                         std::max(0, static_cast<int>(freeRewardLists.size()) - 1));
            shownLevel = level;
            // The level itself is stored here, not the clamped row: with 30 rows, level 30 stores
            // 30 while row 29 is shown.
            PlayerDataManager::Instance()->SetSeasonPrevLevel(PlayerDataManager::Instance()->CurUnlockLevel_Season());
            RefreshSeasonRows();
            ScrollViewPos(false, static_cast<float>(shownLevel));
            Transform* marker = Child(Row(shownLevel), "lock");
            if (Transform* unlock = Child(marker, "unLock")) {
                SwitchAnimator(unlock, true);
                SetActive(unlock, true);
                // Active but scaled to nothing: the animator is already running while the marker
                // stays unseen until step 6 sets its scale to 1.
                unlock->SetLocalScale({0, 0, 1});
            }
            SetLines(marker, 0);
            After("unLockAction2", 0.5f, 5);
            return;
        }
        case 5: {
            TweenLines(Child(Row(shownLevel), "lock"), 1, [self = platform::Ref<SeasonPanel>(this)] {
                if (self) self->LevelUpStep(6);
            });
            return;
        }
        case 6: {
            // The burst played backwards gathers the marker on the new level.
            if (Transform* unlock = Child(Row(shownLevel), "lock/unLock")) {
                unlock->SetLocalScale({1, 1, 1});
                if (platform::Animator* a = AnimatorOf(unlock)) a->SetFloat("playSpeed", -2);
            }
            After("unLockAction3", 0.6f, 7);
            return;
        }
        case 7: {
            SwitchAnimator(Child(Row(shownLevel), "lock/unLock"), false);
            SetActive(Child(Row(shownLevel), "lock/unLock"), false);
            // The mask hangs on the panel's root beside "bg", so it is looked up from transform()
            // and not from Bg().
            SetActive(transform()->Find("mask"), false);
            ScrollViewPos(false, -1);
            return;
        }
        default: return;
    }
}

// The banner grows for 0.2 s, then its lock rises for 0.8 s, and at about 1 s the sound and the
// gold lock follow. The delayed call below runs on its own clock: at 2 s it hides the banner and
// shrinks the row locks for 0.8 s. Without the banner none of this runs, the redraw of the rows
// included.
void SeasonPanel::PlayUnlockAnimation() {
    Transform* banner = Child(Bg(), "unLock");
    if (!banner) return;
    SetActive(banner, true);
    banner->SetLocalScale({0, 0, 1});
    platform::Ref<Transform> b(banner);
    platform::DOScale(banner, 1, 0.2f).OnComplete([b] {
        Transform* lock = b ? Child(b.get(), "lock1") : nullptr;
        if (!lock) return;
        platform::DOLocalMoveY(lock, 80, 0.8f).SetRelative().OnComplete([b] {
            PanelWidgets::PlaySound("sound_seasonPayUnLock");
            if (b) SetActive(Child(b.get(), "unlock gold"), true);
        });
    });
    if (auto* text = Child(banner, "pass/Text"))
        if (auto* t = text->gameObject()->GetComponent<platform::Text>()) t->SetText(PreData::Instance()->GetText(20070));
    // Cleared for each run, so that the first row lock to finish this time redraws the rows again.
    unlockRedrawn_ = false;
    platform::Tweens::Kill("SeasonPanel.payUnLock");
    platform::Tweens::DelayedCall(2, [this] {
        SetActive(Child(Bg(), "unLock"), false);
        for (int i = 0; i < static_cast<int>(freeRewardLists.size()); ++i) {
            Transform* lock = Child(Row(i), "pay/lock");
            // Rows whose lock is already hidden get no tween. The redraw hangs on a lock's tween,
            // so with no lock showing there is none from here.
            if (!lock || !lock->gameObject()->activeSelf()) continue;
            platform::DOScale(lock, 0, 0.8f).SetOwner(this).OnComplete([this, l = platform::Ref<Transform>(lock)] {
                if (l) SetActive(l.get(), false);
                // The locks end together and each one hides itself, but only the first goes on to
                // redraw. Five locks give five callbacks and one RefreshSeasonRows.
                if (unlockRedrawn_) return;
                unlockRedrawn_ = true;
                RefreshSeasonRows();
                ScrollViewPos(false, -1);
            });
        }
    }, false).SetOwner(this).SetId("SeasonPanel.payUnLock");
}

}  // namespace Pellora
