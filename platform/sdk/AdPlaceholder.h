#pragma once
#include <algorithm>
#include <functional>
#include <string>

#include "platform/sdk/AdMediation.h"

namespace platform {

// The desktop's stand-in for a full-screen advertisement: a countdown and a close button. On a
// rewarded ad the reward is earned when the countdown reaches zero; closing earlier earns
// nothing. This class is the logic only (it runs headless); a view draws it and calls Close()
// from its button. At most one is on screen at a time (Showing()).
class AdPlaceholder {
public:
    struct Options {
        AdInfo info;
        double countdownSeconds = 5;
        bool rewarded = false;
        bool closeWhenDone = false;  // close by itself once the countdown ends (headless runs)
    };

    explicit AdPlaceholder(Options options);
    ~AdPlaceholder();
    AdPlaceholder(const AdPlaceholder&) = delete;
    AdPlaceholder& operator=(const AdPlaceholder&) = delete;

    static AdPlaceholder* Showing();

    // Each called at most once.
    std::function<void()> onRewardEarned;
    std::function<void(bool rewardEarned)> onClosed;

    void Tick(double unscaledDt);
    void Close();  // the close button

    const AdInfo& info() const { return options_.info; }
    bool rewarded() const { return options_.rewarded; }
    double secondsLeft() const { return secondsLeft_; }
    int CountdownLabel() const;  // the whole seconds shown on the button
    bool countdownDone() const { return finished_; }
    bool rewardEarned() const { return rewardEarned_; }
    bool closed() const { return closed_; }

private:
    Options options_;
    double secondsLeft_;
    bool finished_ = false;
    bool rewardEarned_ = false;
    bool closed_ = false;
};

}  // namespace platform
