#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace platform {

class Properties;

// Named shader parameters that renderers read: "_Color" tints, "_Alpha"/"_Fade" fade, and any
// other float an effect animates. There is no shader behind it; a renderer decides which names
// it honours. Renderers hold a shared_ptr so a tween can animate a material several objects share.
class Material {
public:
    Material() = default;
    explicit Material(std::string materialName, std::string shaderName = "Default")
        : name(std::move(materialName)), shader(std::move(shaderName)) {}

    std::string name = "Material";
    std::string shader = "Default";

    bool HasProperty(std::string_view property) const;
    float GetFloat(std::string_view property, float def = 0.0f) const;  // def when never set
    void SetFloat(std::string_view property, float value);
    int GetInt(std::string_view property, int def = 0) const;
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
    Color GetColor(std::string_view property, Color def = Color::white()) const;
    void SetColor(std::string_view property, Color value);

    // The main tint ("_Color").
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }

    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }

    // {"name", "shader", "floats": {"_Fade": 1}, "colors": {"_Color": "#ffffff"}}
    static std::shared_ptr<Material> FromProperties(const Properties& props);

private:
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace platform
