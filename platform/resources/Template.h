#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/resources/Properties.h"

namespace platform {

class GameObject;
class Transform;
class Scene;
class SceneTemplates;

// A JSON node tree that builds GameObjects:
//   {"name": "...", "active": true, "layer": "UI", "tag": "...",
//    "components": [{"type": "Image", ...properties}],
//    "children": [ ...nodes ],
//    "template": "Prefabs/UI/Other"}   // optional: start from another template, then override
// A scene template is {"roots": [ ...nodes ]}. Unknown component types and bad values are
// diagnostics; the rest of the tree still builds.
class Template {
public:
    static std::shared_ptr<Template> Parse(std::string_view json, std::string source);

    const std::string& source() const { return source_; }
    Properties Root() const { return root_; }

    // Builds the whole tree, then runs Awake/OnEnable over it (properties are set before Awake).
    GameObject* Instantiate(Transform* parent = nullptr) const;
    void BuildScene(Scene& scene) const;

private:
    Properties root_;
    std::string source_;
};

GameObject* Instantiate(const Template& tpl, Transform* parent = nullptr);

// Scenes built from "Scenes/<name>" templates; the App installs it on its engine.
SceneTemplates& TemplateScenes();

}  // namespace platform
