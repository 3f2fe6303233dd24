/*
 * Registers the components used by the loading screens under their names, so that they can be
 * looked up by name.
 */
#include "game/framework/TransitionComponents.h"

#include "game/framework/Loading.h"
#include "game/framework/LoadingPanel.h"
#include "game/framework/LoadingVFX.h"
#include "game/framework/SceneLoader.h"
#include "platform/fx/FxComponents.h"
#include "platform/resources/ComponentRegistry.h"

namespace Pellora {
namespace {
template <class T>
void RegisterOnce(const char* name) {
    // A name already registered keeps its type, which makes repeated calls harmless.
    if (!platform::ComponentRegistry::Has(name)) platform::ComponentRegistry::Register<T>(name);
}
}  // namespace

// "ParticleSystem" stands for the whole effects set: if that name is present, none of the set is
// registered again.
void RegisterTransitionComponents() {
    // The loading effect's template holds particle systems and an animator.
    if (!platform::ComponentRegistry::Has("ParticleSystem")) platform::RegisterFxComponents();
    RegisterOnce<LoadingVFX>("LoadingVFX");
    RegisterOnce<Loading>("Loading");
    RegisterOnce<LoadingPanel>("LoadingPanel");
    RegisterOnce<LoaderCallback>("LoaderCallback");
}

}  // namespace Pellora
