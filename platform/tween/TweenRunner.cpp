#include "platform/tween/TweenRunner.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/tween/TweenCore.h"

namespace platform {

TweenRunner::TweenRunner(AppHost& app) : app_(app) {
    hook_ = app_.AddHook(FramePhase::Tweens, [this] { Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

TweenRunner::~TweenRunner() {
    app_.RemoveHook(hook_);
    // The App is going away: nothing may call back into a world that is being torn down.
    for (auto& t : tweens_) t->KillNow(true);
    tweens_.clear();
}

void TweenRunner::Add(std::shared_ptr<detail::TweenCore> core) { tweens_.push_back(std::move(core)); }

void TweenRunner::Update(float deltaTime, float unscaledDeltaTime) {
    if (updating_) return;
    updating_ = true;
    // Index loop: tweens added by callbacks land past `n` and wait for the next frame. Nothing
    // is removed until Compact, so the raw pointers stay valid through the pass.
    size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        detail::TweenCore* t = tweens_[i].get();
        if (!t->active || t->sequenced) continue;
        if (t->TargetDead()) {
            t->KillNow(true);
            continue;
        }
        if (!t->playing) continue;
        double dt = (t->unscaled ? unscaledDeltaTime : deltaTime) * static_cast<double>(t->timeScale * timeScale);
        if (t->Advance(dt)) t->KillNow(false);
    }
    updating_ = false;
    Compact();
}

void TweenRunner::Compact() {
    std::erase_if(tweens_, [](const std::shared_ptr<detail::TweenCore>& t) { return !t->active || t->sequenced; });
}

void TweenRunner::ForEach(const std::function<void(const std::shared_ptr<detail::TweenCore>&)>& fn) {
    size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        // A copy: fn may add tweens, which can move the vector's storage.
        std::shared_ptr<detail::TweenCore> t = tweens_[i];
        if (t->active && !t->sequenced) fn(t);
    }
}

int TweenRunner::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](const auto& t) { return t->active && !t->sequenced; }));
}

int TweenRunner::PlayingCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
        return t->active && !t->sequenced && t->playing;
    }));
}

}  // namespace platform
