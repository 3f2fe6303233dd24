#include "platform/fx/Light2D.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/resources/Properties.h"

namespace platform {

namespace {
std::vector<Light2D*>& EnabledList() {
    static std::vector<Light2D*> lights;
    return lights;
}
}  // namespace

const std::vector<Light2D*>& Light2D::Enabled() { return EnabledList(); }

void Light2D::OnEnable() {
    auto& list = EnabledList();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Light2D::OnDisable() { std::erase(EnabledList(), this); }

Light2D::~Light2D() { std::erase(EnabledList(), this); }

void Light2D::Deserialize(const Properties& p) {
    Component::Deserialize(p);
    if (p.Has("lightType")) {
        std::string t = p.GetString("lightType");
        if (t == "Point") lightType = Light2DType::Point;
        else if (t == "Global") lightType = Light2DType::Global;
        else if (t == "Sprite") lightType = Light2DType::Sprite;
        else if (t == "Freeform") lightType = Light2DType::Freeform;
        else Log::Warning("Light2D: unknown lightType '" + t + "'");
    }
    color = p.GetColor("color", color);
    intensity = p.GetFloat("intensity", intensity);
    pointLightInnerRadius = p.GetFloat("innerRadius", pointLightInnerRadius);
    SetRadius(p.GetFloat("radius", p.GetFloat("outerRadius", pointLightOuterRadius)));
    falloffIntensity = p.GetFloat("falloffIntensity", falloffIntensity);
    lightOrder = p.GetInt("lightOrder", lightOrder);
}

}  // namespace platform
