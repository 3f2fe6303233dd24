#include "platform/fx/SkeletonAnimation.h"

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

SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& o)
    : FxBehaviour(o),
      skeletonDataAsset(o.skeletonDataAsset),
      initialSkinName(o.initialSkinName),
      loop(o.loop),
      timeScale(o.timeScale),
      unscaledTime(o.unscaledTime),
      initialAnimation_(o.initialAnimation_),
      state_(o.state_) {}

std::string SkeletonAnimation::AnimationName() const {
    auto e = state_.GetCurrent(0);
    return e ? e->animationName() : initialAnimation_;
}

void SkeletonAnimation::SetAnimationName(std::string_view name) {
    initialAnimation_ = std::string(name);
    if (!initialized_) return;
    if (name.empty())
        state_.ClearTrack(0);
    else
        state_.SetAnimation(0, name, loop);
}

void SkeletonAnimation::Initialize(bool overwrite) {
    if ((initialized_ && !overwrite) || skeletonDataAsset.empty()) return;  // code sets the asset, then calls this
    initialized_ = true;
    auto data = SkeletonData::Load(skeletonDataAsset);
    skeleton_.data_ = data;
    skeleton_.skin_ = "default";
    state_.SetData(data);
    if (data && !initialSkinName.empty() && initialSkinName != "default") skeleton_.SetSkin(initialSkinName);
    if (!initialAnimation_.empty()) state_.SetAnimation(0, initialAnimation_, loop);
}

void SkeletonAnimation::Awake() { Initialize(); }

void SkeletonAnimation::Update(float deltaTime) { state_.Update(deltaTime * timeScale); }

void SkeletonAnimation::FxTick(float dt, float unscaledDt) { Update(unscaledTime ? unscaledDt : dt); }

void SkeletonAnimation::Deserialize(const Properties& props) {
    Component::Deserialize(props);
    skeletonDataAsset = props.GetString("skeletonDataAsset", props.GetString("skeleton", skeletonDataAsset));
    initialSkinName = props.GetString("initialSkinName", initialSkinName);
    initialAnimation_ = props.GetString("animationName", initialAnimation_);
    loop = props.GetBool("loop", loop);
    timeScale = props.GetFloat("timeScale", timeScale);
    unscaledTime = props.GetBool("unscaledTime", unscaledTime);
}

}  // namespace platform
