/*
 * Keeps one process-wide list of enabled 2D lights and describes how a light's settings are read
 * from properties. A light joins the list when enabled and leaves it when disabled or destroyed;
 * LightingSource reads the list through Enabled to work out the darkness.
 */
#include "platform/fx/Light2D.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/resources/Properties.h"

namespace platform {

namespace {
// A function-local static is built on first use, so the list exists before the first light is
// added.
std::vector<Light2D*>& EnabledList() {
    static std::vector<Light2D*> lights;
    return lights;
}
}  // namespace

const std::vector<Light2D*>& Light2D::Enabled() { return EnabledList(); }

void Light2D::OnEnable() {
    auto& list = EnabledList();
    // A second entry would make the light count twice when brightness is summed.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Light2D::OnDisable() { std::erase(EnabledList(), this); }

// The list holds raw pointers, so destruction erases as well; erasing a light that already left
// does nothing.
Light2D::~Light2D() { std::erase(EnabledList(), this); }

const FieldTable<Light2D>& Light2D::Fields() {
    using P = const Properties&;
    using K = std::string_view;
    static const NamedValue<Light2DType> kTypes[] = {{"Point", Light2DType::Point},
                                                     {"Global", Light2DType::Global},
                                                     {"Sprite", Light2DType::Sprite},
                                                     {"Freeform", Light2DType::Freeform}};
    static const FieldTable<Light2D> table{"Light2D", {
        Field<&Light2D::lightType>("lightType", [](Light2D& c, P p, K k, K o) { ReadEnumField(p, k, c.lightType, o, kTypes); }),
        Field<&Light2D::color>("color"),
        Field<&Light2D::intensity>("intensity"),
        Field<&Light2D::pointLightInnerRadius>("innerRadius"),
        // "outerRadius" is the older key; "radius" wins when both are given
        Reader<Light2D>("outerRadius", [](Light2D& c, P p, K k, K) { c.SetRadius(p.GetFloat(k, c.pointLightOuterRadius)); }),
        Field<&Light2D::pointLightOuterRadius>(
            "radius", [](Light2D& c, P p, K k, K) { c.SetRadius(p.GetFloat(k, c.pointLightOuterRadius)); }),
        Field<&Light2D::falloffIntensity>("falloffIntensity"),
        Field<&Light2D::lightOrder>("lightOrder"),
    }};
    return table;
}

}  // namespace platform
