#include "game/framework/WalletCounter.h"

#include <vector>

#include "game/framework/CounterHold.h"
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

unsigned long long NextSerial() {
    static unsigned long long serial = 0;
    return ++serial;
}

}  // namespace

WalletCounter* WalletCounter::Showing(Currency currency) {
    WalletCounter* best = nullptr;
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
    CounterHold::Released(currency).Listen(this, [this] {
        if (!Counting()) Show();
    });
    Show();
}

platform::Text* WalletCounter::Label() const { return text_.get(); }

void WalletCounter::Changed() {
    if (CounterHold::IsHeld(currency_)) return;
    if (!Counting()) Show();
}

void WalletCounter::Landed(bool countUp) {
    if (countUp) CountUp();
    else Show();
}

bool WalletCounter::Counting() const { return pulse_.IsActive() || count_.IsActive(); }

void WalletCounter::Show() {
    pulse_.Kill(false);
    count_.Kill(false);
    shown_ = Wallet::Balance(currency_);
    if (platform::Text* text = Label()) {
        platform::DOKill(text);
        platform::DOKill(text->transform());
        text->transform()->SetLocalScale(restScale_);
        text->SetText(platform::Format("{0}", shown_));
    }
}

void WalletCounter::CountUp() {
    platform::Text* text = Label();
    const int to = Wallet::Balance(currency_);
    if (!text) {
        shown_ = to;
        return;
    }
    const int from = shown_;
    shown_ = to;
    pulse_.Kill(false);
    count_.Kill(false);
    platform::Transform* label = text->transform();
    platform::DOKill(text);
    platform::DOKill(label);
    label->SetLocalScale(restScale_);
    platform::Ref<WalletCounter> self(this);
    platform::Ref<platform::Text> ref(text);
    pulse_ = platform::DOScale(label, restScale_.x * 1.2f, 0.15f)
                 .SetEase(platform::Ease::Linear)
                 .SetLoops(2, platform::LoopType::Yoyo)
                 .SetTarget(label)
                 .OnStart([self, ref, from, to] {
                     if (!self || !ref) return;
                     self->count_ = platform::DOCounter(ref.get(), from, to, 0.5f, false).SetTarget(ref.get());
                 });
}

void WalletCounter::OnEnable() {
    shownSince_ = NextSerial();
    if (bound_ && !CounterHold::IsHeld(currency_) && !Counting()) Show();
}

void WalletCounter::OnDestroy() {
    pulse_.Kill(false);
    count_.Kill(false);
}

}  // namespace Pellora
