#pragma once
// Forward declarations of the effect classes, for headers that name them only by pointer or reference
// and so need not pull in their definitions.

namespace platform {

class Animator;
class Material;
class ParticleSystem;
class SkeletonAnimation;

}  // namespace platform
