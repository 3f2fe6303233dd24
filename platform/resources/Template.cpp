#include "platform/resources/Template.h"

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Resources.h"

namespace platform {
namespace {
using Json = nlohmann::json;

GameObject* BuildNode(const Properties& node, Transform* parent, const std::string& source, int depth);

void ApplyComponents(GameObject* go, const Properties& node, const std::string& source, bool overrideExisting) {
    for (const Properties& cp : node.Children("components")) {
        std::string type = cp.GetString("type");
        if (type.empty()) {
            Log::Warning(source + ": a component of '" + go->name + "' has no type");
            continue;
        }
        if (type == "Transform") {
            go->transform()->Deserialize(cp);
            continue;
        }
        if (!ComponentRegistry::Has(type)) {
            Log::Warning(source + ": unknown component type '" + type + "' on '" + go->name + "'");
            continue;
        }
        Component* c = overrideExisting ? ComponentRegistry::Get(go, type) : nullptr;
        if (!c) c = ComponentRegistry::Add(go, type);
        if (c) c->Deserialize(cp);
    }
}

GameObject* BuildNode(const Properties& node, Transform* parent, const std::string& source, int depth) {
    if (depth > 32) {
        Log::Warning(source + ": template nesting too deep");
        return nullptr;
    }
    GameObject* go = nullptr;
    std::string base = node.GetString("template");
    if (!base.empty()) {
        auto tpl = Resources::LoadTemplate(base);
        if (tpl) go = BuildNode(tpl->Root(), parent, base, depth + 1);
        if (!go) Log::Warning(source + ": nested template '" + base + "' did not build");
    }
    bool fromBase = go != nullptr;
    if (!go) go = GameObject::Create(node.GetString("name", "GameObject"), parent);
    if (node.Has("name")) go->name = node.GetString("name");
    if (node.Has("tag")) go->tag = node.GetString("tag");
    if (node.Has("layer")) {
        std::string ln = node.GetString("layer");
        int l = ln.empty() ? node.GetInt("layer", go->layer) : Layers::NameToLayer(ln);
        if (l < 0 || l > 31) {
            Log::Warning(source + ": unknown layer on '" + go->name + "'");
        } else {
            go->layer = l;
        }
    }
    ApplyComponents(go, node, source, fromBase);
    for (const Properties& child : node.Children("children")) BuildNode(child, go->transform(), source, depth + 1);
    if (node.Has("active") && !node.GetBool("active", true)) go->SetActive(false);
    if (fromBase && node.GetBool("active", true) && !go->activeSelf() && node.Has("active")) go->SetActive(true);
    return go;
}
}  // namespace

std::shared_ptr<Template> Template::Parse(std::string_view text, std::string source) {
    auto doc = std::make_shared<Json>(Json::parse(text.begin(), text.end(), nullptr, false));
    if (doc->is_discarded() || !doc->is_object()) {
        Log::Warning("template '" + source + "' is not a JSON object");
        return nullptr;
    }
    auto t = std::make_shared<Template>();
    t->root_ = Properties(std::shared_ptr<const void>(doc, doc.get()), doc.get());
    t->source_ = std::move(source);
    return t;
}

GameObject* Template::Instantiate(Transform* parent) const {
    Engine::Get().SuspendLifecycle();
    GameObject* go = BuildNode(root_, parent, source_, 0);
    Engine::Get().ResumeLifecycle();
    return go;
}

void Template::BuildScene(Scene&) const {
    // Roots go to the active scene, which is the one being built.
    Engine::Get().SuspendLifecycle();
    auto roots = root_.Children("roots");
    if (roots.empty() && root_.Has("name")) roots.push_back(root_);
    for (auto& r : roots) BuildNode(r, nullptr, source_, 0);
    Engine::Get().ResumeLifecycle();
}

}  // namespace platform
