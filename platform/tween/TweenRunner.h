#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/AppHost.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenOptions.h"

namespace platform {

namespace detail {
class TweenCore;
}

// The per-App system that owns and advances every tween: once per frame, in the tween phase,
// scaled tweens by Time::deltaTime() and unscaled ones by Time::unscaledDeltaTime(). Tweens
// made during the pass first move on the next frame. Made on first use by the Tweens functions.
class TweenRunner : public AppSystem {
public:
    explicit TweenRunner(AppHost& app);
    ~TweenRunner() override;
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // One frame of tweens (the frame hook calls this; benchmarks may too).
    void Update(float deltaTime, float unscaledDeltaTime);

    // Defaults given to tweens as they are made.
    Ease defaultEase = Ease::OutQuad;
    bool defaultAutoKill = true;
    LoopType defaultLoopType = LoopType::Restart;
    // Multiplies every tween's time (scaled and unscaled).
    float timeScale = 1;

    // Internal, for the library: takes a new root tween.
    void Add(std::shared_ptr<detail::TweenCore> core);
    // Calls fn on each live root tween (not those inside sequences) in creation order.
    void ForEach(const std::function<void(const std::shared_ptr<detail::TweenCore>&)>& fn);
    int ActiveCount() const;
    int PlayingCount() const;

private:
    void Compact();

    AppHost& app_;
    int hook_ = 0;
    bool updating_ = false;
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
};

}  // namespace platform
