#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/fx/SkeletonData.h"

namespace platform {

class AnimationState;

// One animation placed on a track: its clock, looping, queueing delay and mix. Handles stay
// valid after the entry ends (they simply stop changing).
class TrackEntry {
public:
    const std::string& animationName() const { return name_; }
    float animationEnd() const { return duration_; }  // the authored duration
    int trackIndex() const { return track_; }
    bool IsComplete() const { return trackTime >= duration_; }
    // How far the mix from the previous animation has come: 0 just started, 1 done (or none).
    float MixAlpha() const { return mixDuration > 0 ? std::min(1.0f, mixTime / mixDuration) : 1.0f; }
    const std::shared_ptr<TrackEntry>& next() const { return next_; }
    const std::shared_ptr<TrackEntry>& mixingFrom() const { return mixingFrom_; }

    bool loop = false;
    float timeScale = 1;
    float delay = 0;  // queued: the previous entry's track time at which this starts
    float trackTime = 0;
    float mixDuration = 0;  // seconds the previous entry keeps fading out under this one
    float mixTime = 0;
    float alpha = 1;

    Event<TrackEntry&> Start, Interrupt, End, Dispose, Complete;
    Event<TrackEntry&, const SpineEvent&> EventFired;

private:
    friend class AnimationState;
    std::string name_;
    float duration_ = 0;
    std::vector<SpineEvent> events_;
    int track_ = 0;
    bool fresh_ = true;  // events at time 0 still due
    bool completed_ = false;
    bool disposed_ = false;
    std::shared_ptr<TrackEntry> next_;
    std::shared_ptr<TrackEntry> mixingFrom_;
};

// Tracks of animations over time, after the skeletal runtime's state: SetAnimation replaces a
// track (the old entry is interrupted and ends once the mix is over), AddAnimation queues after
// the last entry, Complete fires at every loop end (once for a non-looping entry, which then
// holds). Listeners on an entry fire before listeners on the state. An unknown animation is a
// diagnostic and plays as an empty one that completes at once, so completion chains still run.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data = nullptr) : data_(std::move(data)) {}
    AnimationState(const AnimationState& o) : timeScale(o.timeScale), data_(o.data_) {}  // settings only
    AnimationState& operator=(const AnimationState&) = delete;

    const std::shared_ptr<const SkeletonData>& data() const { return data_; }
    void SetData(std::shared_ptr<const SkeletonData> data);  // clears every track

    float timeScale = 1;

    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view animation, bool loop);
    // delay <= 0: start when the last queued entry ends (its current loop, for a loop), less the
    // mix, plus delay.
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view animation, bool loop, float delay);
    std::shared_ptr<TrackEntry> SetEmptyAnimation(int track, float mixDuration);
    std::shared_ptr<TrackEntry> AddEmptyAnimation(int track, float mixDuration, float delay);
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    void Update(float delta);

    Event<TrackEntry&> Start, Interrupt, End, Dispose, Complete;
    Event<TrackEntry&, const SpineEvent&> EventFired;

private:
    enum class Kind { Start, Interrupt, End, Dispose, Complete };
    std::shared_ptr<TrackEntry> Make(int track, std::string_view animation, bool loop, const TrackEntry* last, bool empty);
    void SetCurrent(int track, const std::shared_ptr<TrackEntry>& entry);
    void Fire(const std::shared_ptr<TrackEntry>& entry, Kind kind);
    void FireEvent(const std::shared_ptr<TrackEntry>& entry, const SpineEvent& e);
    void Finish(const std::shared_ptr<TrackEntry>& entry);  // End + Dispose
    void ClearNext(TrackEntry& entry);
    // Plays `entry` from its track time by d; false when a callback replaced it.
    bool Advance(int track, const std::shared_ptr<TrackEntry>& entry, float d);
    bool IsCurrent(int track, const std::shared_ptr<TrackEntry>& entry) const {
        return track < static_cast<int>(tracks_.size()) && tracks_[track] == entry;
    }

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
};

// A clone's copy (platform/resources/Fields.h): the settings, as the copy constructor takes them.
void CopyField(AnimationState& to, const AnimationState& from);

}  // namespace platform
