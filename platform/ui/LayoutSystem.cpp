#include "platform/ui/LayoutSystem.h"

#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"

namespace platform {
namespace {
LayoutSystem* running = nullptr;
}  // namespace

LayoutSystem::LayoutSystem(AppHost& app) : app_(app) {
    running = this;
    hook_ = app.AddHook(FramePhase::Layout, [this] { Run(); });
}

LayoutSystem::~LayoutSystem() {
    app_.RemoveHook(hook_);
    if (running == this) running = nullptr;
}

LayoutSystem* LayoutSystem::current() { return running; }

void LayoutSystem::Run() {
    // Over a copy: a canvas may be switched on or off while the others are fitted.
    for (Canvas* c : std::vector<Canvas*>(Canvas::All())) c->UpdatePlacement();
    LayoutRebuilder::RebuildAll();
}

}  // namespace platform
