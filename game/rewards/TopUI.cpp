/*
 * Drives the top bar with its gold, lottery and lives counters. Awake finds the nodes and hooks
 * the first two to the wallet; Start fills or hides the lives and schedules SyncWithMapCounters,
 * which lines the bar up with the home shell's. LifeGetAction animates a change of lives that is
 * already stored, and OnDestroy stops whatever is still running. All bars share the single slot in
 * CurrentBar, which Instance reads.
 */
#include "game/rewards/TopUI.h"

#include "game/base/KestUtils.h"
#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/LevelMapPort.h"
#include "game/data/LevelScreenPort.h"
#include "game/framework/PanelNodes.h"
#include "game/framework/UIScaleConstraint.h"
#include "game/framework/WalletCounter.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/NodeLookup.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {

using platform::Transform;

// A function-local static, created on first use, so it doesn't depend on the order in which
// globals are initialised.
platform::Ref<TopUI>& CurrentBar() {
    static platform::Ref<TopUI> bar;
    return bar;
}

platform::Text* TextOf(Transform* counter) { return PanelNodes::ComponentAt<platform::Text>(counter, "Text"); }

void Show(platform::Text* text, int value) {
    if (text) text->SetText(platform::Format("{0}", value));
}

}  // namespace

// A filled slot is returned as it is. An empty one is filled with the first bar found, so later
// calls skip the search; with no bar at all the result is null.
TopUI* TopUI::Instance() {
    platform::Ref<TopUI>& bar = CurrentBar();
    if (!bar)
        for (TopUI* other : platform::FindObjectsOfType<TopUI>(true))
            if (other != nullptr) {
                bar = platform::Ref<TopUI>(other);
                break;
            }
    return bar.get();
}

void TopUI::Awake() {
    // The first bar to wake keeps the slot; a second one doesn't replace it.
    if (!CurrentBar()) CurrentBar() = platform::Ref<TopUI>(this);
    Transform* t = transform();
    Top = platform::Ref<Transform>(t->Find("top"));
    Gold = platform::Ref<Transform>(t->Find("top/gold"));
    Lottery = platform::Ref<Transform>(t->Find("top/lottery"));
    {
        platform::OptionalLookup quiet;  // the home shell's bar has no lives; a zone's bar has
        // The inner block ends the quiet lookup right after this call, so it covers no other
        // lookup.
        Life = platform::Ref<Transform>(t->Find("top/life"));
    }
    if (!Top || !Gold || !Lottery)
        platform::Log::Error(platform::Format("TopUI: \"{0}\" lacks top/gold or top/lottery", gameObject()->name));
    WalletCounter::On(Gold.get(), Currency::Gold);
    // The lottery node shows Currency::Diamonds, despite its name.
    WalletCounter::On(Lottery.get(), Currency::Diamonds);
}

void TopUI::Start() {
    PlayerDataManager* data = PlayerDataManager::Instance();
    if (Life) {
        // Lives belong to instance zones; in other modes the counter is hidden.
        if (LevelAttempt::Current().Mode == GameMode::InstanceZones)
            Show(TextOf(Life.get()), data->GetInstanceZoneLives(LevelAttempt::Current().Zone));
        else
            Life->gameObject()->SetActive(false);
    }
    platform::Ref<TopUI> self(this);
    // The callback runs later, when the bar may be gone, so it holds a Ref rather than a bare
    // this.
    KestUtils::Instance()->DoBeforeTime("UIUpdate", 0.05f, [self](int, int) {
        if (self) self->SyncWithMapCounters();
    });
}

void TopUI::SyncWithMapCounters() {
    Transform* top = Top.get();
    if (!top) return;
    // The home shell's own bar: the shell fits and lays it out itself.
    Transform* shellTop = LevelMapView().HomeTopBar();
    if (shellTop == top) return;
    // Fitting under the safe area needs no shell bar, so it comes before the test that ends the
    // method without one.
    if (Transform* parent = top->parent())
        LevelScreenView().FitUnderSafeArea(parent->gameObject()->GetComponent<platform::RectTransform>());
    if (!shellTop) return;
    // Switched off before the scale is set to one, so the constraint doesn't compete with the
    // scales copied below.
    if (auto* constraint = top->gameObject()->GetComponent<UIScaleConstraint>()) constraint->SetEnabled(false);
    top->SetLocalScale(platform::Vector3::one());
    struct Pair {
        Transform* mine;
        const char* shellCounter;
    };
    for (Pair p : {Pair{Gold.get(), "gold"}, Pair{Lottery.get(), "lottery"}}) {
        Transform* theirs = shellTop->Find(p.shellCounter);
        if (!p.mine || !theirs) continue;
        auto* mine = p.mine->gameObject()->GetComponent<platform::RectTransform>();
        auto* source = theirs->gameObject()->GetComponent<platform::RectTransform>();
        if (!mine || !source) continue;
        // Both anchors go to the parent's top left corner, so a copied position of (120, -40)
        // means 120 to the right and 40 down from it.
        mine->SetAnchorMin({0, 1});
        mine->SetAnchorMax({0, 1});
        mine->SetAnchoredPosition(source->anchoredPosition());
        p.mine->SetLocalScale(theirs->localScale());
    }
}

void TopUI::LifeGetAction(int delta, TopUIEndCallback onEnd) {
    Transform* life = Life.get();
    platform::Text* text = TextOf(life);
    if (!life || !text) {
        platform::Log::Warning("TopUI: no life counter to count");
        return;
    }
    // The stored count already includes the change, so the start is worked back from it: 5 stored
    // with delta 1 counts from 4 to 5, and 3 stored with delta -1 from 4 to 3.
    const int stored = PlayerDataManager::Instance()->GetInstanceZoneLives(LevelAttempt::Current().Zone), from = stored - delta;
    platform::Ref<platform::Text> ref(text);
    Transform* label = text->transform();
    // A yoyo returns to the scale it started from. If an earlier pulse were still at 1.1, starting
    // there would leave the label at 1.1.
    label->SetLocalScale(platform::Vector3::one());
    platform::DOScale(label, 1.2f, 0.2f)
        .SetEase(platform::Ease::Linear)
        .SetLoops(2, platform::LoopType::Yoyo)
        .SetTarget(text)
        .SetOwner(this)
        .OnStart([this, ref, from, stored] {
            if (!ref) return;
            // Kept in a member so OnDestroy can stop the count; the handle is emptied once the
            // count completes.
            LifeCountTween = platform::DOCounter(ref.get(), from, stored, 0.5f, false)
                                       .SetTarget(ref.get())
                                       .SetOwner(this)
                                       .OnComplete([this] {
                                           LifeCountTween = platform::Tween();
                                       });
        });
    life->SetLocalScale(platform::Vector3::one());
    // This scales the counter node but is targeted at the text, so the single DOKill in OnDestroy
    // stops it too. onEnd follows this pulse, after two loops of 0.25 s.
    platform::DOScale(life, 1.4f, 0.25f).SetLoops(2, platform::LoopType::Yoyo).SetTarget(text).SetOwner(this).OnComplete([this, onEnd] {
        if (onEnd) onEnd(true);
    });
}

void TopUI::OnDestroy() {
    // Kills without completing: a count cut short runs no callback.
    if (platform::Text* text = TextOf(Life.get())) platform::DOKill(text);
    // Stops the count through its handle even when the text was not found above.
    LifeCountTween.Kill(false);
    LifeCountTween = platform::Tween();
    // Only this bar's own entry goes: another open bar stays the Instance.
    if (CurrentBar().get() == this) CurrentBar().Reset();
}

}  // namespace Pellora
