#pragma once

namespace platform {

// Makes ParticleSystem, Animator, SkeletonAnimation, Light2D and FeedbackPlayer usable in
// templates. Call once at start.
void RegisterFxComponents();

}  // namespace platform
