#pragma once
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/fx/FxBehaviour.h"
#include "platform/resources/Fields.h"

namespace platform {

class Transform;

struct Feedback {
    enum class Kind { Shake, Haptic, Wait };
    Kind kind = Kind::Shake;
    std::string label;
    float delay = 0;  // from PlayFeedbacks
    float duration = 0.2f;
    float amplitude = 0.1f;  // shake: world units at the start, fading to 0
    float frequency = 25;    // shake: oscillations per second
    int milliseconds = 40;   // haptic: vibration length
    static const FieldTable<Feedback>& Fields();
};

// A named bundle of feedbacks (screen shakes, haptics, waits) played together, like the game
// feedback players it stands in for. Shakes move the target (this object, or `target`) by an
// offset that is removed again, so other motion of the target is kept.
// Template: {"type": "FeedbackPlayer", "target": "Main Camera",
//            "feedbacks": [{"type": "Shake", "duration": 0.3, "amplitude": 0.2},
//                          {"type": "Haptic", "delay": 0.1, "milliseconds": 30}]}
class FeedbackPlayer : public FxBehaviour {
public:
    FeedbackPlayer() = default;

    std::vector<Feedback> feedbacks;
    Ref<Transform> target;  // empty: this object's transform (or the "target" path)
    bool useUnscaledTime = false;

    void PlayFeedbacks();
    void StopFeedbacks();  // removes any shake offset at once
    bool isPlaying() const { return playing_; }
    float totalDuration() const;
    Event<>& completed() { return completed_; }

    PLATFORM_FIELDS(FeedbackPlayer, FxBehaviour)
    void OnDisable() override;
    void FxTick(float dt, float unscaledDt) override;

private:
    Transform* Target();
    void SetOffset(Vector3 offset);

    std::string targetPath_;
    Event<> completed_;
    Ref<Transform> shaken_;
    Vector3 offset_{};
    std::vector<bool> started_;  // per feedback: its start was reached (haptics fire once)
    float time_ = 0;
    bool playing_ = false;
};

}  // namespace platform
