/*
 * Connects a loaded skeleton, its animation tracks and the poser that moves the child bones.
 * Initialize loads the data and starts the first animation; after that each FxTick picks a clock,
 * advances the tracks and poses from track 0. Skin, track state and poser are separate members,
 * and Pose ties the track's animation name back to the timelines in the data.
 */
#include "platform/fx/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/resources/Properties.h"

namespace platform {

bool Skeleton::SetSkin(std::string_view skin) {
    if (data_ && data_->HasSkin(skin)) {
        skin_ = std::string(skin);
        return true;
    }
    Log::Warning("skeleton '" + (data_ ? data_->name : std::string("(none)")) + "' has no skin '" + std::string(skin) + "'");
    return false;
}

std::string SkeletonAnimation::AnimationName() const {
    auto e = state_.GetCurrent(0);
    return e ? e->animationName() : initialAnimation_;
}

void SkeletonAnimation::SetAnimationName(std::string_view name) {
    initialAnimation_ = std::string(name);
    // Before initialization the name is only remembered; Initialize starts it later.
    if (!initialized_) return;
    if (name.empty())
        state_.ClearTrack(0);
    else
        state_.SetAnimation(0, name, loop);
}

void SkeletonAnimation::Initialize(bool overwrite) {
    if ((initialized_ && !overwrite) || skeletonDataAsset.empty()) return;  // code sets the asset, then calls this
    // Set before the load, so a failed load is not retried unless overwrite is passed. An empty
    // asset name returns earlier and leaves the flag alone.
    initialized_ = true;
    auto data = SkeletonData::Load(skeletonDataAsset);
    skeleton_.data_ = data;
    // Back to the default skin first, so a rejected initial skin does not leave the previous
    // skeleton's skin in place.
    skeleton_.skin_ = "default";
    state_.SetData(data);
    if (data && !initialSkinName.empty() && initialSkinName != "default") skeleton_.SetSkin(initialSkinName);
    if (!initialAnimation_.empty()) state_.SetAnimation(0, initialAnimation_, loop);
}

void SkeletonAnimation::Awake() { Initialize(); }

void SkeletonAnimation::Update(float deltaTime) {
    state_.Update(deltaTime * timeScale);
    Pose();
}

void SkeletonAnimation::Pose() {
    auto entry = state_.GetCurrent(0);
    const SkeletonAnimationData* anim = entry && skeleton_.data_ ? skeleton_.data_->FindAnimation(entry->animationName()) : nullptr;
    if (!anim || anim->timelines.empty()) {
        poser_.Rest();
        return;
    }
    const float length = anim->duration;
    float time = entry->trackTime;
    // Wraps or clamps the track time: with length 2 and trackTime 5, a loop poses at 1 and a
    // single run holds at 2. Zero length is handled first because fmod by zero gives NaN.
    if (length <= 0) time = 0;
    else if (entry->loop) time = std::fmod(time, length);
    else time = std::min(time, length);
    poser_.Apply(transform(), anim->timelines, time);
}

void SkeletonAnimation::FxTick(float dt, float unscaledDt) { Update(unscaledTime ? unscaledDt : dt); }

const FieldTable<SkeletonAnimation>& SkeletonAnimation::Fields() {
    using S = SkeletonAnimation;
    // Two keys, "skeleton" and "skeletonDataAsset", fill the same field.
    static const FieldTable<S> table{"SkeletonAnimation", {
        Alias<&S::skeletonDataAsset>("skeleton"),  // the older key
        Field<&S::skeletonDataAsset>("skeletonDataAsset"),
        Field<&S::initialSkinName>("initialSkinName"),
        Field<&S::initialAnimation_>("animationName"),
        Field<&S::loop>("loop"),
        Field<&S::timeScale>("timeScale"),
        Field<&S::unscaledTime>("unscaledTime"),
        Copied<&S::state_>(),  // its timing and data, not its tracks
    }};
    return table;
}

}  // namespace platform
