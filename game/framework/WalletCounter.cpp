/*
 * Keeps a currency's number on screen in step with the wallet. On finds or adds the counter, and
 * Bind subscribes it to wallet changes and to the landing and release of held currency. Each event
 * ends in either an instant Show or an animated count through the label. A static list of bound
 * counters and a rising serial let Showing choose among screens.
 */
#include "game/framework/WalletCounter.h"

#include <vector>

#include "game/framework/CounterHold.h"
#include "game/framework/CounterLabel.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/NodeLookup.h"
#include "platform/core/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Text.h"

namespace Pellora {
namespace {

std::vector<platform::Ref<WalletCounter>>& Live() {
    static std::vector<platform::Ref<WalletCounter>> counters;
    return counters;
}

// Starts at 1, so any counter that has been shown outranks the initial 0, and a larger serial
// means shown later.
unsigned long long NextSerial() {
    static unsigned long long serial = 0;
    return ++serial;
}

}  // namespace

WalletCounter* WalletCounter::Showing(Currency currency) {
    WalletCounter* best = nullptr;
    // OnDestroy does not take a counter off the list, so entries whose counter is gone are dropped
    // here, before the loop reads them.
    std::erase_if(Live(), [](const platform::Ref<WalletCounter>& c) { return !c; });
    for (const platform::Ref<WalletCounter>& c : Live())
        if (c->bound_ && c->currency_ == currency && c->isActiveAndEnabled() && c->gameObject()->activeInHierarchy() &&
            (!best || c->shownSince_ > best->shownSince_))
            best = c.get();
    return best;
}

WalletCounter* WalletCounter::On(platform::Transform* node, Currency currency) {
    if (!node) return nullptr;
    platform::Transform* label = node->Find("Text");
    auto* text = label ? label->gameObject()->GetComponent<platform::Text>() : nullptr;
    if (!text) return nullptr;
    auto* counter = node->gameObject()->GetComponent<WalletCounter>();
    if (!counter) counter = node->gameObject()->AddComponent<WalletCounter>();
    counter->text_ = platform::Ref<platform::Text>(text);
    counter->restScale_ = label->localScale();
    counter->Bind(currency);
    return counter;
}

void WalletCounter::Bind(Currency currency) {
    // Screens may ask for the same counter repeatedly; without this return each call would
    // subscribe again and cut a running count short.
    if (bound_ && currency == currency_) return;
    if (!bound_) {
        Live().push_back(platform::Ref<WalletCounter>(this));
        shownSince_ = NextSerial();
    }
    currency_ = currency;
    bound_ = true;
    // Each subscription ends with this counter.
    Wallet::Changed(currency).Listen(this, [this](int) { Changed(); });
    CounterHold::Landed(currency).Listen(this, [this](const CounterLanding& l) { Landed(l.countUp); });
    // A release must not interrupt a pulse or count in progress, so the value is set at once only
    // when the counter is idle.
    CounterHold::Released(currency).Listen(this, [this] {
        if (!Counting()) Show();
    });
    Show();
}

CounterLabel* WalletCounter::Label() const { return text_ ? CounterLabel::On(text_.get()) : nullptr; }

bool WalletCounter::Counting() const {
    CounterLabel* label = Label();
    return pulse_.IsActive() || (label && label->Counting());
}

void WalletCounter::Changed() {
    // While held, shown_ and the text keep the old value until a landing or release brings them up
    // to date.
    if (CounterHold::IsHeld(currency_)) return;
    // A price paid or a gain with no flight: the number runs to the stored value from what it shows.
    shown_ = Wallet::Balance(currency_);
    if (CounterLabel* label = Label()) label->CountTo(shown_, kCountSeconds);
}

void WalletCounter::Landed(bool countUp) {
    if (countUp) CountUp();
    else Show();
}

void WalletCounter::Show() {
    pulse_.Kill(false);
    shown_ = Wallet::Balance(currency_);
    if (platform::Text* text = text_.get()) {
        // A pulse stopped halfway would leave the text enlarged, hence the return to the resting
        // scale.
        platform::DOKill(text->transform());
        text->transform()->SetLocalScale(restScale_);
    }
    if (CounterLabel* label = Label()) label->Show(shown_);
}

void WalletCounter::CountUp() {
    CounterLabel* label = Label();
    shown_ = Wallet::Balance(currency_);
    if (!label) return;
    pulse_.Kill(false);
    platform::Transform* t = label->transform();
    platform::DOKill(t);
    // The yoyo returns to the scale it started from, so a new pulse has to start from rest.
    t->SetLocalScale(restScale_);
    platform::Ref<CounterLabel> ref(label);
    const int to = shown_;
    // Two loops of 0.15 s: a resting scale of 1 grows to 1.2 and comes back in 0.3 s, while the
    // count starts with the pulse.
    pulse_ = platform::DOScale(t, restScale_.x * 1.2f, 0.15f)
                 .SetEase(platform::Ease::Linear)
                 .SetLoops(2, platform::LoopType::Yoyo)
                 .SetTarget(t)
                 .OnStart([ref, to] {
                     if (ref) ref->CountTo(to, kCountSeconds);
                 });
}

void WalletCounter::OnEnable() {
    shownSince_ = NextSerial();
    if (bound_ && !CounterHold::IsHeld(currency_) && !Counting()) Show();
}

void WalletCounter::OnDestroy() { pulse_.Kill(false); }

}  // namespace Pellora
