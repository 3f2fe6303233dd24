// Orthographic camera: world, screen and viewport conversions, and which camera is main.
#include <gtest/gtest.h>

#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

using namespace platform;

// A camera at (2, 3) with size 5 on a 1080x1920 screen sees 5.625 x 10 units.
TEST(CameraConversions, WorldScreenViewport) {
    TestApp app;
    auto* go = GameObject::Create("Main Camera");
    go->transform()->SetPosition({2, 3, -10});
    auto* cam = go->AddComponent<Camera>();
    EXPECT_FLOAT_EQ(cam->aspect(), 1080.0f / 1920.0f);
    struct Case { Vector3 world; Vector3 screen; };
    // The view is 10 units high, so one unit is 1920 / 10 = 192 pixels, and half its width is
    // 5.625 / 2 = 2.8125. Screen z is the distance in front of the camera: world z = 5 seen from z
    // = -10 gives 15.
    for (auto c : {Case{{2, 3, 0}, {540, 960, 10}}, Case{{2 + 2.8125f, 8, 0}, {1080, 1920, 10}},
                   Case{{2 - 2.8125f, -2, 5}, {0, 0, 15}}, Case{{3, 4, 0}, {540 + 192, 960 + 192, 10}}}) {
        SCOPED_TRACE(testing::Message() << c.world.x << "," << c.world.y);
        Vector3 s = cam->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
        EXPECT_NEAR(s.z, c.screen.z, 1e-4f);
        // The conversion back needs the z that came with the screen point, since it decides the
        // depth of the result.
        Vector3 back = cam->ScreenToWorldPoint(s);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
        EXPECT_NEAR(back.z, c.world.z, 1e-4f);
    }
    // Viewport (1, 1) is the upper right corner: 2 + 2.8125 = 4.8125 and 3 + 5 = 8. A depth of 10
    // from z = -10 lands on z = 0.
    Vector3 corner = cam->ViewportToWorldPoint({1, 1, 10});
    EXPECT_NEAR(corner.x, 4.8125f, 1e-4f);
    EXPECT_NEAR(corner.y, 8, 1e-4f);
    EXPECT_NEAR(corner.z, 0, 1e-4f);
    Vector3 vp = cam->WorldToViewportPoint({2, 8, 0});
    EXPECT_NEAR(vp.x, 0.5f, 1e-5f);
    EXPECT_NEAR(vp.y, 1, 1e-5f);

    // Twice the size halves the scale to 96 pixels per unit, and the new value applies to the next
    // conversion.
    cam->SetOrthographicSize(10);
    EXPECT_NEAR(cam->WorldToScreenPoint({3, 4, 0}).x, 540 + 96, 1e-3f);
}

// Tagged first, then the conventional name, then any enabled camera.
TEST(CameraConversions, MainCamera) {
    TestApp app;
    EXPECT_EQ(Camera::main(), nullptr);
    // Each step adds a camera of higher rank and leaves the earlier ones enabled, so the choice
    // follows rank and not age.
    auto* other = GameObject::Create("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), other);
    auto* named = GameObject::Create("Main Camera")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), named);
    auto* tagged = GameObject::Create("Cam");
    tagged->tag = "MainCamera";
    auto* t = tagged->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), t);
    // A disabled camera loses its claim even though it is tagged, and the choice falls back to the
    // named one.
    t->SetEnabled(false);
    EXPECT_EQ(Camera::main(), named);
}
