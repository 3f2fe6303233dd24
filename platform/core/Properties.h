#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

// Read-only view of one JSON object in a template: the properties of a component. Getters
// never throw; a missing key or a value of the wrong kind gives the default.
class Properties {
public:
    Properties() = default;
    // Parses a JSON object from text (tests and tools); an invalid text gives an empty view.
    static Properties FromText(std::string_view json);

    bool Valid() const { return node_ != nullptr; }
    bool Has(std::string_view key) const;
    std::vector<std::string> Keys() const;
    bool IsList(std::string_view key) const;         // the value is an array
    std::string ValueText(std::string_view key) const;  // the value's JSON text (diagnostics)

    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0) const;
    bool GetBool(std::string_view key, bool def = false) const;
    std::string GetString(std::string_view key, std::string_view def = "") const;
    // [x, y] or {"x":..,"y":..}
    Vector2 GetVector2(std::string_view key, Vector2 def = {}) const;
    Vector3 GetVector3(std::string_view key, Vector3 def = {}) const;
    // "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1
    Color GetColor(std::string_view key, Color def = Color::white()) const;
    Rect GetRect(std::string_view key, Rect def = {}) const;  // [x, y, w, h]
    std::vector<std::string> GetStringList(std::string_view key) const;
    std::vector<float> GetFloatList(std::string_view key) const;
    std::vector<int> GetIntList(std::string_view key) const;

    Properties Child(std::string_view key) const;               // an object value
    std::vector<Properties> Children(std::string_view key) const;  // an array of objects
    std::string Dump() const;                                   // the JSON text

    // Internal: a view over a node of a shared document.
    Properties(std::shared_ptr<const void> doc, const void* node) : doc_(std::move(doc)), node_(node) {}
    const void* RawNode() const { return node_; }

private:
    std::shared_ptr<const void> doc_;
    const void* node_ = nullptr;
};

}  // namespace platform
