// The darkness of a scene lit by 2D lights: nothing without a global light, the global light's
// intensity away from the point lights, full light inside a point light's inner radius.
#include <gtest/gtest.h>

#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/fx/Light2D.h"
#include "platform/fx/LightingSource.h"
#include "platform/render/Camera.h"

using namespace platform;

namespace {

// Checks LightingSource in two ways: LightAt gives the brightness at a point from the enabled
// lights, and Collect turns the scene's darkness into draw items for a camera. This helper places
// one configured light in the scene. The test then adds, disables and brightens lights in
// sequence, so each check depends on the state left by the steps before it.
Light2D* AddLight(Light2DType type, float intensity, Vector3 at = {}, float inner = 0, float outer = 1) {
    GameObject* go = GameObject::Create("light");
    go->transform()->SetPosition(at);
    auto* l = go->AddComponent<Light2D>();
    l->lightType = type;
    l->intensity = intensity;
    l->pointLightInnerRadius = inner;
    l->SetRadius(outer);
    return l;
}

TEST(Lighting, AGlobalLightBelowFullDarkensWhatThePointLightsLeave) {
    TestApp app;
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    const Camera* cam = camGo->AddComponent<Camera>();
    LightingSource& source = app.System<LightingSource>();
    std::vector<DrawItem> items;
    source.Collect(cam, true, items);
    EXPECT_TRUE(items.empty()) << "no global light: drawn as it is";

    Light2D* global = AddLight(Light2DType::Global, 0.2f);
    Light2D* point = AddLight(Light2DType::Point, 1, {0, 0, 0}, 0.5f, 2);
    const auto& lights = Light2D::Enabled();
    struct Case {
        Vector2 at;
        float lo, hi;
    };
    // The point light has radii 0.5 and 2. At 0.3 it is inside the inner one and fully lit, at 1.2
    // it lies in the falloff, so only a range is checked, and at 5 just the global 0.2 remains.
    for (const Case& c : {Case{{0.3f, 0}, 1, 1}, Case{{1.2f, 0}, 0.25f, 0.99f}, Case{{5, 0}, 0.2f, 0.2f}}) {
        SCOPED_TRACE(c.at.x);
        const float lit = LightingSource::LightAt(c.at, lights);
        EXPECT_GE(lit, c.lo - 1e-5f);
        EXPECT_LE(lit, c.hi + 1e-5f);
    }
    source.Collect(cam, true, items);
    EXPECT_EQ(items.size(), 1u);
    // Emptied so that the next check speaks for the second Collect alone.
    items.clear();
    source.Collect(cam, false, items);  // only the main camera's picture
    EXPECT_TRUE(items.empty());

    // Disabling takes the light out of Enabled(), so the origin, fully lit until now, falls to the
    // global 0.2.
    point->SetEnabled(false);
    EXPECT_FLOAT_EQ(LightingSource::LightAt({0, 0}, Light2D::Enabled()), 0.2f);
    // With the point light still off, the global light alone decides that there is nothing to
    // darken.
    global->intensity = 1;
    source.Collect(cam, true, items);
    EXPECT_TRUE(items.empty()) << "a full global light leaves the scene as it is";
}

}  // namespace
