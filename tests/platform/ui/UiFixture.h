/*
 * Lets a UI test start from a ready scene: the fixture's constructor creates the camera and
 * canvas, and the helpers attach rects and images to a given parent, often `root`. Tests place
 * things in canvas units and use Screen to turn such a point into the pixels that the driver
 * clicks.
 */
#pragma once
// Smallest scene for UI tests: a headless app, a camera and a screen-space canvas.
#include <gtest/gtest.h>

#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestDriver.h"

namespace uitest {
using namespace platform;

inline RectTransform* MakeRect(const char* name, Transform* parent, Vector2 anchoredPosition = {}, Vector2 size = {100, 100},
                               Vector2 anchorMin = {0.5f, 0.5f}, Vector2 anchorMax = {0.5f, 0.5f}) {
    auto* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(anchoredPosition);
    return rt;
}

inline Image* MakeImage(const char* name, Transform* parent, Vector2 anchoredPosition = {}, Vector2 size = {100, 100}) {
    return MakeRect(name, parent, anchoredPosition, size)->gameObject()->AddComponent<Image>();
}

class UiTest : public testing::Test {
protected:
    explicit UiTest(TestApp::Settings s = {}) : app(s), driver(app) {
        GameObject::Create("Main Camera")->AddComponent<Camera>();
        canvas = GameObject::Create("UICanvas")->AddComponent<Canvas>();
        root = canvas->rectTransform();
    }
    // Screen pixels of a canvas-space point (the canvas centre is the screen centre).
    Vector2 Screen(Vector2 canvasPoint) const {
        // Goes through the root's transform, so the canvas scale is applied here and callers pass
        // unscaled canvas units.
        Vector3 w = root->TransformPoint(canvasPoint);
        return {w.x, w.y};
    }
    // Must stay declared before the driver, which is constructed from it: members initialise in
    // declaration order and are destroyed in reverse.
    TestApp app;
    TestDriver driver;
    Canvas* canvas = nullptr;
    RectTransform* root = nullptr;
};
}  // namespace uitest
