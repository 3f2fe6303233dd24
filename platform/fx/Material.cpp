/*
 * Stores floats and colours by name in two separate maps, so one name can hold a value of each
 * kind. Reads return the caller's default for an unset name without adding it, and FromProperties
 * fills a new material through the same setters that effects use.
 */
#include "platform/fx/Material.h"

#include "platform/resources/Properties.h"

namespace platform {

bool Material::HasProperty(std::string_view property) const {
    return floats_.find(property) != floats_.end() || colors_.find(property) != colors_.end();
}

float Material::GetFloat(std::string_view property, float def) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? def : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
    // Searching by view first means a std::string key is built only for a new name, not each time
    // a tween sets an existing one.
    auto it = floats_.find(property);
    if (it == floats_.end())
        floats_.emplace(std::string(property), value);
    else
        it->second = value;
}

// Ints share the float map, so a value animated to 2.6 reads as 3, and whole numbers above 2^24
// may lose precision.
int Material::GetInt(std::string_view property, int def) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? def : Mathf::RoundToInt(it->second);
}

Color Material::GetColor(std::string_view property, Color def) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? def : it->second;
}

void Material::SetColor(std::string_view property, Color value) {
    auto it = colors_.find(property);
    if (it == colors_.end())
        colors_.emplace(std::string(property), value);
    else
        it->second = value;
}

std::shared_ptr<Material> Material::FromProperties(const Properties& props) {
    auto m = std::make_shared<Material>(props.GetString("name", "Material"), props.GetString("shader", "Default"));
    Properties floats = props.Child("floats");
    for (const auto& key : floats.Keys()) m->SetFloat(key, floats.GetFloat(key));
    Properties colors = props.Child("colors");
    for (const auto& key : colors.Keys()) m->SetColor(key, colors.GetColor(key));
    return m;
}

}  // namespace platform
