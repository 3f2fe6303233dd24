/*
 * Keeps one count of live holds per currency in function-local statics, which all CounterHold
 * objects share. The constructor adds one and Release takes it off again; the Release that brings
 * the count to zero raises Released. IsHeld reads the same count.
 */
#include "game/framework/CounterHold.h"

#include <array>

namespace Pellora {
namespace {

constexpr size_t kCurrencies = 2;

std::array<int, kCurrencies>& HoldCounts() {
    static std::array<int, kCurrencies> holds{};
    return holds;
}

size_t Index(Currency c) { return c == Currency::Gold ? 0 : 1; }

}  // namespace

CounterHold::CounterHold(Currency currency) : currency_(currency), held_(true) { ++HoldCounts()[Index(currency)]; }

CounterHold::CounterHold(CounterHold&& other) noexcept : currency_(other.currency_), held_(other.held_) {
    // The count is not touched by a move: the hold changes its owner, and the emptied source must
    // not take it off again.
    other.held_ = false;
}

CounterHold& CounterHold::operator=(CounterHold&& other) noexcept {
    if (this != &other) {
        Release();
        currency_ = other.currency_;
        held_ = other.held_;
        other.held_ = false;
    }
    return *this;
}

void CounterHold::Release() {
    if (!held_) return;
    // Cleared before the event, so a listener that calls Release on this object again returns at
    // once.
    held_ = false;
    int& n = HoldCounts()[Index(currency_)];
    if (n > 0) --n;
    if (n == 0) Released(currency_).Invoke();
}

bool CounterHold::IsHeld(Currency currency) { return HoldCounts()[Index(currency)] > 0; }

platform::Event<const CounterLanding&>& CounterHold::Landed(Currency currency) {
    static std::array<platform::Event<const CounterLanding&>, kCurrencies> events;
    return events[Index(currency)];
}

platform::Event<>& CounterHold::Released(Currency currency) {
    static std::array<platform::Event<>, kCurrencies> events;
    return events[Index(currency)];
}

}  // namespace Pellora
