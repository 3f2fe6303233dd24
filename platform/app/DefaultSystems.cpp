#include "platform/app/App.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiComponents.h"

namespace platform {

// Input first: its frame hook applies the window's events before the event system reads
// them. The renderer decides between window, offscreen and null from the options.
void InstallDefaultSystems(App& app) {
    RegisterRenderComponents();
    RegisterUiComponents();
    Device::SetScreenSize(app.options().width, app.options().height);
    app.System<InputSystem>();
    app.System<RenderSystem>();
    app.System<EventSystem>();
}

}  // namespace platform
