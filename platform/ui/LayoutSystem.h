#pragma once
#include "platform/core/AppHost.h"

namespace platform {

// The UI's layout phase, once a frame before late update and again before drawing: root
// canvases are fitted to the screen, then layout groups and size fitters apply.
class LayoutSystem : public AppSystem {
public:
    explicit LayoutSystem(AppHost& app);
    ~LayoutSystem() override;
    static LayoutSystem* current();

    // The whole phase, now.
    void Run();

private:
    AppHost& app_;
    int hook_ = 0;
};

}  // namespace platform
