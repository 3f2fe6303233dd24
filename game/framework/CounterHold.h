#pragma once
// What the counters of a currency do while goods fly to them. The code that knows a fly-in will
// show a gain takes a hold before it grants; while a hold lives the counters keep what they show
// when the change is announced. A landing then shows the stored count (coins land on the
// overlay's own copy, which has counted up already) or counts up to it (diamonds count on both
// at once); a hold that ends without a landing shows the stored count at once. A hold is an
// object: it ends with its owner, so no counter can be left behind the stored value.
#include "game/data/Wallet.h"
#include "platform/core/Event.h"

namespace Pellora {

struct CounterLanding {
    int amount = 0;
    bool countUp = false;  // pulse and count to the stored value; else show it at once
};

class CounterHold {
public:
    CounterHold() = default;
    explicit CounterHold(Currency currency);
    CounterHold(CounterHold&& other) noexcept;
    CounterHold& operator=(CounterHold&& other) noexcept;
    CounterHold(const CounterHold&) = delete;
    CounterHold& operator=(const CounterHold&) = delete;
    ~CounterHold() { Release(); }

    bool Holds() const { return held_; }
    Currency currency() const { return currency_; }
    // Ends the hold; the counters show the stored count when no other hold keeps them.
    void Release();

    static bool IsHeld(Currency currency);
    // A fly-in's goods reached the counters of `currency`.
    static platform::Event<const CounterLanding&>& Landed(Currency currency);
    // The last hold of `currency` ended.
    static platform::Event<>& Released(Currency currency);

private:
    Currency currency_ = Currency::Gold;
    bool held_ = false;
};

}  // namespace Pellora
