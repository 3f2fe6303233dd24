/*
 * Runs the countdown of a placeholder ad and tracks the latest one made as the one showing. Ticks
 * lead to the reward and, if so configured, to Close, in that order, so onClosed receives the
 * earned reward.
 */
#include "platform/sdk/AdPlaceholder.h"

#include <cmath>

namespace platform {
namespace {
AdPlaceholder* showing = nullptr;
}

AdPlaceholder::AdPlaceholder(Options options) : options_(std::move(options)), secondsLeft_(std::max(0.0, options_.countdownSeconds)) {
    showing = this;
}

AdPlaceholder::~AdPlaceholder() {
    if (showing == this) showing = nullptr;
}

AdPlaceholder* AdPlaceholder::Showing() { return showing; }

// Rounds up, so 4.2 shows 5; the small tolerance keeps 3.0000000001 at 3.
int AdPlaceholder::CountdownLabel() const { return static_cast<int>(std::ceil(secondsLeft_ - 1e-9)); }

void AdPlaceholder::Tick(double unscaledDt) {
    if (closed_ || finished_) return;
    secondsLeft_ -= std::max(0.0, unscaledDt);
    if (secondsLeft_ > 1e-9) return;
    secondsLeft_ = 0;
    finished_ = true;
    if (options_.rewarded && !rewardEarned_) {
        rewardEarned_ = true;
        if (onRewardEarned) onRewardEarned();
    }
    if (options_.closeWhenDone) Close();
}

void AdPlaceholder::Close() {
    if (closed_) return;
    closed_ = true;
    if (showing == this) showing = nullptr;
    if (onClosed) onClosed(rewardEarned_);
}

}  // namespace platform
