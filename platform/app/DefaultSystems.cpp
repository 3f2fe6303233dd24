#include "platform/app/App.h"
#include "platform/audio/AudioSystem.h"
#include "platform/device/Device.h"
#include "platform/fx/FxBehaviour.h"
#include "platform/fx/LightingSource.h"
#include "platform/input/Input.h"
#include "platform/net/Http.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdk/Sdk.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutSystem.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/UiDrawSource.h"

namespace platform {

// Every platform system, made here in one fixed order, so that the hooks of a phase always run
// in this order (the order of creation):
//   Input:         InputSystem (applies the window's events), EventSystem (pointer dispatch),
//                  AudioSystem (fades, ends of clips), Sdk (callbacks posted to the game thread)
//   AfterRoutines: FxSystem (particles, animators, skeletons), HTTP callbacks
//   Tweens:        TweenRunner
//   Layout:        LayoutSystem (before LateUpdate, and again before Render)
//   Render:        RenderSystem (the null renderer draws nothing); UiDrawSource and
//                  LightingSource add no hook, they fill the draw list when the renderer asks
// The renderer decides between window, offscreen and null from the options. Systems die in the
// reverse order.
void InstallDefaultSystems(App& app) {
    RegisterRenderComponents();
    RegisterUiComponents();
    Device::SetScreenSize(app.options().width, app.options().height);
    app.System<InputSystem>();
    app.System<RenderSystem>();
    app.System<EventSystem>();
    app.System<AudioSystem>();
    app.System<Sdk>();
    app.System<FxSystem>();
    Http::InstallDispatch(app);
    app.System<TweenRunner>();
    app.System<LayoutSystem>();
    app.System<UiDrawSource>();
    app.System<LightingSource>();
}

}  // namespace platform
