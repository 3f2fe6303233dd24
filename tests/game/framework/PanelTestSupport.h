#pragma once
// The smallest scene that opens panels: a camera, the "UICanvas" and the panel manager, with
// every panel component of the linked folders registered.
#include <gtest/gtest.h>

#include "game/framework/BaseUIPanel.h"
#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TestDriver.h"

namespace Pellora::test {

// Every component a panel template may name that this test program links (and the hooks those
// folders install); each test program that uses this header defines it in its PanelComponents.cpp.
void RegisterAllPanelComponents();

inline platform::TestApp::Settings ScreenOf(int width, int height) {
    platform::TestApp::Settings s;
    s.width = width;
    s.height = height;
    return s;
}

// Builds the UI scene objects a panel needs in the active scene.
inline platform::Canvas* MakeUiScene() {
    platform::GameObject::Create("Main Camera")->AddComponent<platform::Camera>();
    auto* canvasGo = platform::GameObject::Create("UICanvas");
    canvasGo->layer = 5;
    return canvasGo->AddComponent<platform::Canvas>();
}

// Fails the test for every warning or error the app logged.
inline void ExpectNoWarnings(platform::TestApp& app) {
    for (auto& e : app.log().Entries())
        if (e.level >= platform::LogLevel::Warning) ADD_FAILURE() << "log: " << e.message;
}

class PanelTest : public ::testing::Test {
protected:
    explicit PanelTest(platform::TestApp::Settings screen = ScreenOf(1080, 1920)) : app(screen) {
        RegisterAllPanelComponents();
        canvas = MakeUiScene();
        panels = BaseUIPanel::Instance();
    }

    platform::GameObject* Open(PanelId id, bool popIn = true, bool noScale = false, float delay = 0) {
        platform::Transform* t = panels->LoadPref(id, popIn, noScale, delay);
        return t ? t->gameObject() : nullptr;
    }
    void Run(double seconds) { app.RunFor(seconds, 1.0 / 60.0); }

    platform::TestApp app;
    platform::Canvas* canvas = nullptr;
    BaseUIPanel* panels = nullptr;
    platform::TestDriver driver{app};
};

}  // namespace Pellora::test
