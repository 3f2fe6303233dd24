#pragma once
// A counter on screen that shows one currency of the wallet: the text "Text" under its node. It
// listens while it lives: a change counts it from what it shows to the stored value in half a
// second, unless a fly-in holds the currency (CounterHold), in which case the landing shows the
// stored value or counts up to it. The code that granted or spent never touches it. Several
// screens asking for a counter on the same node share one; its text counts through its
// CounterLabel.
#include "game/data/Wallet.h"
#include "platform/core/Component.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class CounterLabel;

class WalletCounter : public platform::Component {
public:
    WalletCounter() = default;

    // The counter of `currency` on `node` (made the first time); null for no node or no "Text".
    static WalletCounter* On(platform::Transform* node, Currency currency);

    Currency currency() const { return currency_; }
    // The value the text shows or counts to.
    int Shown() const { return shown_; }
    // The counter of `currency` on the screen that is showing: the one shown last of those active.
    // A fly-in lands its goods on it.
    static WalletCounter* Showing(Currency currency);

    // The stored value at once.
    void Show();
    // A pulse, then a count from what it shows to the stored value.
    void CountUp();

    static constexpr float kCountSeconds = 0.5f;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Bind(Currency currency);
    void Changed();
    void Landed(bool countUp);
    CounterLabel* Label() const;
    bool Counting() const;

    Currency currency_ = Currency::Gold;
    bool bound_ = false;
    int shown_ = 0;
    unsigned long long shownSince_ = 0;  // when it was last enabled: later screens lie on top
    platform::Ref<platform::Text> text_;  // "Text"
    platform::Vector3 restScale_ = platform::Vector3::one();
    platform::Tween pulse_;
};

}  // namespace Pellora
