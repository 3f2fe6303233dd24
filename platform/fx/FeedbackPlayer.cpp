/*
 * Plays a list of timed shakes, vibrations and waits on one shared clock. PlayFeedbacks resets the
 * clock and picks the transform to shake; each FxTick then advances the clock, sums the shakes for
 * that moment and hands the sum to SetOffset, which swaps it for the offset applied before. The
 * run ends and the completed event fires once the clock reaches the end of the longest feedback,
 * while StopFeedbacks ends it without the event.
 */
#include "platform/fx/FeedbackPlayer.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/NodeLookup.h"
#include "platform/core/Transform.h"
#include "platform/device/Device.h"
#include "platform/resources/Properties.h"

namespace platform {

const FieldTable<Feedback>& Feedback::Fields() {
    static const FieldTable<Feedback> table{"FeedbackPlayer", {
        Field<&Feedback::kind>("type",
                               [](Feedback& f, const Properties& p, std::string_view key, std::string_view) {
                                   std::string type = p.GetString(key, "Shake");
                                   if (type == "Haptic") f.kind = Feedback::Kind::Haptic;
                                   else if (type == "Wait") f.kind = Feedback::Kind::Wait;
                                   else if (type != "Shake") Log::Warning("FeedbackPlayer: unknown feedback type '" + type + "'; shaking");
                               }),
        Field<&Feedback::label>("label"),
        Field<&Feedback::delay>("delay"),
        Field<&Feedback::duration>("duration"),
        Field<&Feedback::amplitude>("amplitude"),
        Field<&Feedback::frequency>("frequency"),
        Field<&Feedback::milliseconds>("milliseconds"),
    }};
    return table;
}

const FieldTable<FeedbackPlayer>& FeedbackPlayer::Fields() {
    static const FieldTable<FeedbackPlayer> table{"FeedbackPlayer", {
        Field<&FeedbackPlayer::useUnscaledTime>("useUnscaledTime"),
        Field<&FeedbackPlayer::targetPath_>("target"),
        Field<&FeedbackPlayer::feedbacks>("feedbacks"),
    }};
    return table;
}

// The latest end, not the sum, since the feedbacks run in parallel: a 0.3 s shake at delay 0 and a
// 30 ms haptic at delay 0.1 give 0.3. An empty list gives 0, so playing it completes at once.
float FeedbackPlayer::totalDuration() const {
    float end = 0;
    for (auto& f : feedbacks) end = std::max(end, f.delay + (f.kind == Feedback::Kind::Haptic ? f.milliseconds / 1000.0f : f.duration));
    return end;
}

Transform* FeedbackPlayer::Target() {
    if (target) return target.get();
    if (!targetPath_.empty()) {
        // Relative to this object ("../" climbs to the parent), else from a scene root.
        Transform* t = nullptr;
        {
            OptionalLookup quiet;
            std::string_view path = targetPath_;
            Transform* from = transform();
            // For "../../Cam" this climbs two parents and leaves "Cam"; a bare ".." leaves an
            // empty path, which stands for the ancestor itself. Climbing past a root makes from
            // null, and the scene-wide lookup below is tried instead.
            while (from && (path.substr(0, 3) == "../" || path == "..")) {
                from = from->parent();
                path = path.size() > 3 ? path.substr(3) : std::string_view();
            }
            if (from) t = path.empty() ? from : from->Find(path);
            if (!t)
                if (GameObject* go = GameObject::Find(targetPath_)) t = go->transform();
        }
        if (t) return t;
        NodeLookup::ReportMissing("the feedback player '" + name() + "' (shaking itself instead)", targetPath_);
    }
    return transform();
}

void FeedbackPlayer::SetOffset(Vector3 offset) {
    // The old offset comes out as the new one goes in: at x 5.1 with offset 0.1, a new offset of
    // -0.2 gives 4.8.
    if (shaken_) shaken_->SetLocalPosition(shaken_->localPosition() - offset_ + offset);
    offset_ = offset;
}

void FeedbackPlayer::PlayFeedbacks() {
    // Must run while shaken_ still names the old target, or a running shake would be subtracted
    // from the new one.
    SetOffset({});
    shaken_ = Ref<Transform>(Target());
    time_ = 0;
    started_.assign(feedbacks.size(), false);
    playing_ = true;
    // Feedbacks at delay 0 start now, not a frame later.
    FxTick(0, 0);
}

void FeedbackPlayer::StopFeedbacks() {
    SetOffset({});
    playing_ = false;
}

void FeedbackPlayer::FxTick(float dt, float unscaledDt) {
    if (!playing_) return;
    time_ += useUnscaledTime ? unscaledDt : dt;
    Vector3 offset{};
    // The list is public and may grow during play; added entries count as not started.
    started_.resize(feedbacks.size(), false);
    for (size_t i = 0; i < feedbacks.size(); ++i) {
        const Feedback& f = feedbacks[i];
        float local = time_ - f.delay;
        switch (f.kind) {
            case Feedback::Kind::Haptic:
                // started_ is set only after the switch, so the vibration fires on the first tick
                // at or past its delay, even when a long frame jumps well beyond it.
                if (local >= 0 && !started_[i]) Device::Vibrate(f.milliseconds);
                break;
            case Feedback::Kind::Shake:
                if (local >= 0 && local < f.duration && f.duration > 0) {
                    float fade = 1 - local / f.duration;
                    float w = 2 * Mathf::PI * f.frequency * local;
                    // Two incommensurate phases so the motion is not a straight line.
                    offset += Vector3(std::sin(w), std::sin(w * 1.37f + 1.1f), 0) * (f.amplitude * fade);
                }
                break;
            case Feedback::Kind::Wait: break;
        }
        if (local >= 0) started_[i] = true;
    }
    SetOffset(offset);
    if (time_ >= totalDuration()) {
        // State is settled before the event, so a listener can call PlayFeedbacks and its new run
        // is not switched off here.
        SetOffset({});
        playing_ = false;
        completed_.Invoke();
    }
}

void FeedbackPlayer::OnDisable() {
    // No further ticks come once disabled, so the offset has to be removed now.
    StopFeedbacks();
    FxBehaviour::OnDisable();
}

}  // namespace platform
