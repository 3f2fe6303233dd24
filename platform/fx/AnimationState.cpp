/*
 * Plays queues of animations on numbered tracks and reports their progress through events. A track
 * slot holds the current entry, whose next_ chain is the queue and whose mixingFrom_ is the entry
 * fading out. Update ages the fade, waits out a start delay, then moves time forward with Advance
 * and switches to queued entries when their moment comes. Listeners run in the middle of this work
 * and may change the tracks, so the code holds its own shared_ptr copies and asks IsCurrent again
 * after firing.
 */
#include "platform/fx/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Log.h"

namespace platform {
namespace {
// Bounds tracks_, which SetCurrent grows to the highest track used.
constexpr int kMaxTracks = 64;
// Ends the switching loop in Update even if listeners keep queueing entries that are due at once.
constexpr int kMaxSwitchesPerUpdate = 16;
constexpr const char* kEmpty = "<empty>";
}  // namespace

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    // Entries carry durations and events copied from the old data, so they must go first. Their
    // End and Dispose listeners run while data_ is still the old one.
    ClearTracks();
    data_ = std::move(data);
}

std::shared_ptr<TrackEntry> AnimationState::Make(int track, std::string_view animation, bool loop, const TrackEntry* last,
                                                 bool empty) {
    auto e = std::make_shared<TrackEntry>();
    e->track_ = track;
    e->loop = loop;
    e->name_ = empty ? kEmpty : std::string(animation);
    if (!empty) {
        const SkeletonAnimationData* a = data_ ? data_->FindAnimation(animation) : nullptr;
        if (a) {
            e->duration_ = a->duration;
            e->events_ = a->events;
        } else {
            Log::Warning("skeleton '" + (data_ ? data_->name : std::string("(none)")) + "' has no animation '" +
                         std::string(animation) + "'; it plays as empty");
        }
        // The mix time depends on the pair, so it is looked up against the entry this one will
        // follow.
        if (last && data_) e->mixDuration = data_->GetMix(last->name_, e->name_);
    }
    return e;
}

void AnimationState::Fire(const std::shared_ptr<TrackEntry>& entry, Kind kind) {
    auto keep = entry;  // a listener may drop the last other handle
    auto pick = [kind](TrackEntry& t) -> Event<TrackEntry&>& {
        switch (kind) {
            case Kind::Start: return t.Start;
            case Kind::Interrupt: return t.Interrupt;
            case Kind::End: return t.End;
            case Kind::Dispose: return t.Dispose;
            case Kind::Complete: break;
        }
        return t.Complete;
    };
    // Indexed by the value of Kind, so this order must match the enum's. The entry's own listeners
    // are called before those of the whole state.
    Event<TrackEntry&>* own[] = {&Start, &Interrupt, &End, &Dispose, &Complete};
    pick(*keep).Invoke(*keep);
    own[static_cast<int>(kind)]->Invoke(*keep);
}

void AnimationState::FireEvent(const std::shared_ptr<TrackEntry>& entry, const SpineEvent& e) {
    auto keep = entry;
    keep->EventFired.Invoke(*keep, e);
    EventFired.Invoke(*keep, e);
}

void AnimationState::Finish(const std::shared_ptr<TrackEntry>& entry) {
    if (!entry || entry->disposed_) return;
    // Marked before any listener runs, so a nested call for the same entry returns at once and End
    // and Dispose are not fired twice.
    entry->disposed_ = true;
    // An older entry still fading below this one ends first.
    if (entry->mixingFrom_) Finish(std::exchange(entry->mixingFrom_, nullptr));
    Fire(entry, Kind::End);
    Fire(entry, Kind::Dispose);
}

void AnimationState::ClearNext(TrackEntry& entry) {
    // Queued entries never started, so they get Dispose without End. Each is unlinked before its
    // listeners run, so they cannot walk on into the rest of the chain.
    auto n = std::exchange(entry.next_, nullptr);
    while (n) {
        auto after = std::exchange(n->next_, nullptr);
        n->disposed_ = true;
        Fire(n, Kind::Dispose);
        n = after;
    }
}

void AnimationState::SetCurrent(int track, const std::shared_ptr<TrackEntry>& entry) {
    if (track >= static_cast<int>(tracks_.size())) tracks_.resize(static_cast<size_t>(track) + 1);
    auto from = tracks_[track];
    // The slot is switched before Interrupt fires, so a listener that asks for the current entry
    // gets the new one.
    tracks_[track] = entry;
    if (from) {
        Fire(from, Kind::Interrupt);
        // Only one entry fades out at a time; an older one ends now.
        if (from->mixingFrom_) Finish(std::exchange(from->mixingFrom_, nullptr));
        entry->mixingFrom_ = from;
        entry->mixTime = 0;
    }
    Fire(entry, Kind::Start);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view animation, bool loop) {
    if (track < 0 || track >= kMaxTracks) {
        Log::Warning("AnimationState: track " + std::to_string(track) + " is out of range");
        track = std::clamp(track, 0, kMaxTracks - 1);
    }
    auto current = GetCurrent(track);
    if (current) ClearNext(*current);
    auto entry = Make(track, animation, loop, current.get(), false);
    SetCurrent(track, entry);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view animation, bool loop, float delay) {
    if (track < 0 || track >= kMaxTracks) {
        Log::Warning("AnimationState: track " + std::to_string(track) + " is out of range");
        track = std::clamp(track, 0, kMaxTracks - 1);
    }
    std::shared_ptr<TrackEntry> last = GetCurrent(track);
    while (last && last->next_) last = last->next_;
    auto entry = Make(track, animation, loop, last.get(), false);
    if (!last) {
        SetCurrent(track, entry);
        entry->delay = std::max(0.0f, delay);
        return entry;
    }
    last->next_ = entry;
    if (delay <= 0) {
        float d = last->duration_;
        if (d > 0) {
            // A delay of 0 or less counts from the end of the running cycle, less the mix time.
            // For a loop of 1 s at 2.3 s with a mix of 0.2 that is 1 * (1 + 2) - 0.2 = 2.8; a
            // delay of -0.1 makes it 2.7. A non-loop already past its end counts from its present
            // time.
            delay += last->loop ? d * (1 + std::floor(last->trackTime / d)) : std::max(d, last->trackTime);
            delay -= entry->mixDuration;
        } else {
            delay = last->trackTime;
        }
    }
    entry->delay = std::max(0.0f, delay);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    auto current = GetCurrent(track);
    if (current) ClearNext(*current);
    auto entry = Make(std::clamp(track, 0, kMaxTracks - 1), kEmpty, false, nullptr, true);
    entry->mixDuration = std::max(0.0f, mixDuration);
    SetCurrent(entry->track_, entry);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    auto entry = AddAnimation(track, kEmpty, false, delay);
    // Re-make as a true empty: no lookup diagnostic, the caller's mix.
    entry->name_ = kEmpty;
    entry->duration_ = 0;
    entry->events_.clear();
    entry->mixDuration = std::max(0.0f, mixDuration);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    return track >= 0 && track < static_cast<int>(tracks_.size()) ? tracks_[track] : nullptr;
}

void AnimationState::ClearTrack(int track) {
    auto current = GetCurrent(track);
    if (!current) return;
    ClearNext(*current);
    // Emptied before Finish, so End and Dispose listeners see a free track and an animation they
    // start there is not wiped afterwards.
    tracks_[track] = nullptr;
    Finish(current);
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
    tracks_.clear();
}

bool AnimationState::Advance(int track, const std::shared_ptr<TrackEntry>& e, float d) {
    float from = e->trackTime, to = from + std::max(0.0f, d);
    // True only for the entry's first step. It lets an event at exactly the starting time fire;
    // later steps leave out their start, which the step before already covered.
    bool fresh = std::exchange(e->fresh_, false);
    e->trackTime = to;
    const float dur = e->duration_;
    auto due = [&](float t) { return (t > from || (fresh && t == from)) && t <= to; };
    if (dur <= 0) {
        // Nothing to play: completes at its first update (a loop, once per update).
        if (!e->completed_ || e->loop) {
            e->completed_ = true;
            Fire(e, Kind::Complete);
        }
        return IsCurrent(track, e);
    }
    if (!e->loop) {
        // An event at exactly the duration still fires here, ahead of Complete.
        for (const SpineEvent& ev : e->events_)
            if (ev.time <= dur && due(ev.time)) {
                FireEvent(e, ev);
                // A listener replaced this entry: its remaining events are dropped, and false
                // tells Update to leave the track alone.
                if (!IsCurrent(track, e)) return false;
            }
        if (!e->completed_ && to >= dur) {
            e->completed_ = true;
            Fire(e, Kind::Complete);
        }
        return IsCurrent(track, e);
    }
    // Visits each cycle the step touches. With a duration of 1 and a step from 0.9 to 1.1, cycle 0
    // fires an event at 0.95 and then Complete at 1, cycle 1 fires an event at 0.05 (1.05 in track
    // time), and cycle 2 starts too late.
    for (double cycle = std::floor(from / dur); cycle * dur <= to; ++cycle) {
        float base = static_cast<float>(cycle * dur);
        for (const SpineEvent& ev : e->events_)
            if (ev.time < dur && due(base + ev.time)) {
                FireEvent(e, ev);
                if (!IsCurrent(track, e)) return false;
            }
        float end = base + dur;
        // The end must lie inside the step, so a step that begins exactly on a boundary does not
        // complete the previous cycle again.
        if (end > from && end <= to) {
            e->completed_ = true;
            Fire(e, Kind::Complete);
            if (!IsCurrent(track, e)) return false;
        }
    }
    return true;
}

void AnimationState::Update(float delta) {
    delta *= timeScale;
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) {
        std::shared_ptr<TrackEntry> cur = tracks_[i];
        if (!cur) continue;
        float d = delta * cur->timeScale;
        if (auto from = cur->mixingFrom_) {
            cur->mixTime += d;
            // The fade runs on even while the entry waits out its delay. With a mix of 0 the old
            // entry ends at the first update.
            if (cur->mixTime >= cur->mixDuration) {
                cur->mixingFrom_ = nullptr;
                Finish(from);
                if (!IsCurrent(i, cur)) continue;
            }
        }
        if (cur->delay > 0) {
            cur->delay -= d;
            if (cur->delay > 0) continue;
            // Only time beyond the delay is played: a delay of 0.05 and a step of 0.2 leave -0.15,
            // so 0.15 is passed on.
            d = -cur->delay;
            cur->delay = 0;
        }
        for (int guard = 0; guard < kMaxSwitchesPerUpdate; ++guard) {
            std::shared_ptr<TrackEntry> next = cur->next_;
            if (!next || cur->trackTime + d < next->delay) {
                Advance(i, cur, d);
                break;
            }
            // The step is split at the switch. At 0.9 with a step of 0.3 and a next delay of 1.0,
            // the current entry gets 0.1 and the next one 0.2. If the moment has already passed,
            // the switch happens at the present time.
            float at = std::max(next->delay, cur->trackTime);
            float leftover = cur->trackTime + d - at;
            if (!Advance(i, cur, at - cur->trackTime)) break;
            if (cur->next_ != next) break;  // a listener changed the queue
            cur->next_ = nullptr;
            // The delay has served as the switch point; left in place, the next Update would wait
            // it out a second time.
            next->delay = 0;
            SetCurrent(i, next);
            if (!IsCurrent(i, next)) break;
            cur = next;
            d = leftover;
        }
    }
}

void CopyField(AnimationState& to, const AnimationState& from) {
    // Takes over speed and skeleton data only. SetData clears the target's tracks, so it starts
    // with nothing playing, and its listeners stay its own.
    to.timeScale = from.timeScale;
    to.SetData(from.data());
}

}  // namespace platform
