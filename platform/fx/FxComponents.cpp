/*
 * Registers the effect components with ComponentRegistry, each under a fixed type name.
 */
#include "platform/fx/FxComponents.h"

#include "platform/fx/Animator.h"
#include "platform/fx/FeedbackPlayer.h"
#include "platform/fx/Light2D.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/fx/ParticleSystemRenderer.h"
#include "platform/fx/SkeletonAnimation.h"
#include "platform/resources/ComponentRegistry.h"

namespace platform {

void RegisterFxComponents() {
    // Templates refer to a component by this string, so if a class is renamed its string has to
    // stay, or existing templates no longer match.
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<ParticleSystemRenderer>("ParticleSystemRenderer");
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<SkeletonAnimation>("SkeletonAnimation");
    ComponentRegistry::Register<Light2D>("Light2D");
    ComponentRegistry::Register<FeedbackPlayer>("FeedbackPlayer");
}

}  // namespace platform
