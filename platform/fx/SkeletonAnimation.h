#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/fx/AnimationState.h"
#include "platform/fx/FxBehaviour.h"
#include "platform/resources/Fields.h"

namespace platform {

// The posed skeleton as far as game code can see: its skin and tint.
class Skeleton {
public:
    const std::string& skinName() const { return skin_; }
    // False (and a diagnostic) when the skeleton has no such skin; the skin is then unchanged.
    bool SetSkin(std::string_view skin);
    void SetSlotsToSetupPose() {}
    void SetToSetupPose() {}
    Color color = Color::white();  // tint and fade a renderer applies
    const std::shared_ptr<const SkeletonData>& data() const { return data_; }

private:
    friend class SkeletonAnimation;
    std::shared_ptr<const SkeletonData> data_;
    std::string skin_ = "default";
};

// A stand-in for an animated skeleton: skins, tracks of named animations with their authored
// durations, and completion/event callbacks. It draws nothing by itself: the bones are the
// object's children, posed from track 0's animation where its data keys them.
// Template: {"type": "SkeletonAnimation", "skeletonDataAsset": "Chest", "initialSkinName": "gold",
//            "animationName": "idle", "loop": true, "timeScale": 1}
class SkeletonAnimation : public FxBehaviour {
public:
    SkeletonAnimation() = default;
    // AddComponent<SkeletonAnimation>("Chest") loads the skeleton as the component wakes.
    explicit SkeletonAnimation(std::string dataAsset) : skeletonDataAsset(std::move(dataAsset)) {}

    std::string skeletonDataAsset;  // resources/Animations/<name>.json
    std::string initialSkinName = "default";
    bool loop = false;  // for animationName
    float timeScale = 1;
    bool unscaledTime = false;

    AnimationState& state() { return state_; }
    Skeleton& skeleton() { return skeleton_; }
    bool valid() const { return skeleton_.data_ != nullptr; }

    // The animation on track 0; setting it starts it there (looping as `loop` says).
    std::string AnimationName() const;
    void SetAnimationName(std::string_view name);

    // Loads the data (again, with overwrite) and applies the initial skin and animation. Until
    // an asset is named nothing loads; a missing asset is a diagnostic and leaves it invalid.
    void Initialize(bool overwrite = false);
    // Advances the tracks by deltaTime seconds (before timeScale) at once, and poses the bones.
    void Update(float deltaTime);
    // Poses the bones for track 0 as it stands (each update does it too).
    void Pose();
    using FxBehaviour::Update;

    // A clone takes the settings only and starts fresh.
    PLATFORM_FIELDS(SkeletonAnimation, FxBehaviour)
    void Awake() override;
    void FxTick(float dt, float unscaledDt) override;

private:
    std::string initialAnimation_;
    AnimationState state_;
    Skeleton skeleton_;
    PartPoser poser_;
    bool initialized_ = false;
};

}  // namespace platform
