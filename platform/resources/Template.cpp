/*
 * Parses JSON node trees and builds GameObjects from them. Instantiate and BuildScene suspend the
 * engine's lifecycle, walk the tree with BuildNode and resume it afterwards. BuildNode calls
 * itself for a nested template, fetched through Resources, and for each child, while one Build
 * record carries the include chain, the node count and the failure flag through the whole walk.
 * Once that flag is set the walk unwinds, and the caller at the top destroys what was made before
 * the lifecycle resumes.
 */
#include "platform/resources/Template.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Resources.h"
#include "platform/store/Json.h"

namespace platform {
namespace {
using Json = nlohmann::json;

// Children and nested templates both add one level. A node at depth 32 still builds; a deeper one
// is skipped with a warning, without failing the whole build.
constexpr int kMaxDepth = 32;
// Far above any tree the game authors; a template that includes another one several times on
// every level would otherwise grow exponentially below the depth limit.
constexpr int kMaxNodes = 10000;

// One instantiation. A template that includes itself (directly or through others) or grows past
// the node bound fails as a whole: one error, and nothing of it is left.
struct Build {
    std::vector<std::string> chain;  // the templates being expanded, outermost first
    int nodes = 0;
    bool failed = false;

    void Fail(const std::string& message) {
        if (failed) return;
        failed = true;
        Log::Error(message + "; nothing is built");
    }
    std::string Chain(const std::string& last) const {
        std::string text;
        for (const std::string& t : chain) text += "'" + t + "' -> ";
        return text + "'" + last + "'";
    }
};

GameObject* BuildNode(const Properties& node, Transform* parent, const std::string& source, int depth, Build& build);

// With overrideExisting, an entry changes the component the nested template already made, and one
// is added only if there is none. Without it each entry adds a component, so two entries of one
// type ask for two.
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
            // "optional": a component of a folder above the template's own, absent from programs
            // that do not link that folder.
            if (!cp.GetBool("optional", false))
                Log::Warning(source + ": unknown component type '" + type + "' on '" + go->name + "'");
            continue;
        }
        Component* c = overrideExisting ? ComponentRegistry::Get(go, type) : nullptr;
        if (!c) c = ComponentRegistry::Add(go, type);
        if (c) c->Deserialize(cp);
    }
}

// Gives null if nothing was made. On a failure further down it gives the partial object instead,
// so that the caller at the top has something to destroy.
GameObject* BuildNode(const Properties& node, Transform* parent, const std::string& source, int depth, Build& build) {
    if (build.failed) return nullptr;
    if (depth > kMaxDepth) {
        Log::Warning(source + ": template nesting too deep");
        return nullptr;
    }
    // The count runs across nested templates, and a node that names one counts twice: once for
    // itself and once for the nested root, though both end up as the same object.
    if (++build.nodes > kMaxNodes) {
        build.Fail("template '" + build.chain.front() + "' builds more than " + std::to_string(kMaxNodes) + " objects");
        return nullptr;
    }
    GameObject* go = nullptr;
    std::string base = node.GetString("template");
    if (!base.empty()) {
        // If A includes B and B includes A, the chain holds A and B when A comes up again, and the
        // message reads 'A' -> 'B' -> 'A'.
        if (std::find(build.chain.begin(), build.chain.end(), base) != build.chain.end()) {
            build.Fail("template includes itself: " + build.Chain(base));
            return nullptr;
        }
        auto tpl = Resources::LoadTemplate(base);
        build.chain.push_back(base);
        if (tpl) go = BuildNode(tpl->Root(), parent, base, depth + 1, build);
        // Only templates still being expanded stay in the chain, so two siblings may include the
        // same one.
        build.chain.pop_back();
        if (build.failed) return go;
        if (!go) Log::Warning(source + ": nested template '" + base + "' did not build");
    }
    bool fromBase = go != nullptr;
    // A nested template that did not load leaves a plain object here, which still gets this node's
    // own components and children.
    if (!go) go = GameObject::Create(node.GetString("name", "GameObject"), parent);
    if (node.Has("name")) go->name = node.GetString("name");
    if (node.Has("tag")) go->tag = node.GetString("tag");
    if (node.Has("layer")) {
        std::string ln = node.GetString("layer");
        int l = ln.empty() ? node.GetInt("layer", go->layer) : Layers::NameToLayer(ln);
        // Covers both routes, by name and by number; outside 0 to 31 the object keeps the layer it
        // had.
        if (l < 0 || l > 31) {
            Log::Warning(source + ": unknown layer on '" + go->name + "'");
        } else {
            go->layer = l;
        }
    }
    ApplyComponents(go, node, source, fromBase);
    for (const Properties& child : node.Children("children")) {
        BuildNode(child, go->transform(), source, depth + 1, build);
        if (build.failed) return go;
    }
    if (node.Has("active") && !node.GetBool("active", true)) go->SetActive(false);
    // A nested root built with "active": false is switched on again only by an explicit "active":
    // true here. A node without the key leaves the nested state alone.
    if (fromBase && node.GetBool("active", true) && !go->activeSelf() && node.Has("active")) go->SetActive(true);
    return go;
}
}  // namespace

std::shared_ptr<Template> Template::Parse(std::string_view text, std::string source) {
    auto doc = std::make_shared<Json>(ParseJsonValue(text));
    if (doc->is_discarded() || !doc->is_object()) {
        Log::Warning("template '" + source + "' is not a JSON object");
        return nullptr;
    }
    auto t = std::make_shared<Template>();
    // The first argument shares ownership of the document, since the raw pointer beside it would
    // dangle once doc goes out of scope.
    t->root_ = Properties(std::shared_ptr<const void>(doc, doc.get()), doc.get());
    t->source_ = std::move(source);
    return t;
}

GameObject* Template::Instantiate(Transform* parent) const {
    Engine::Get().SuspendLifecycle();
    Build build{{source_}};
    GameObject* go = BuildNode(root_, parent, source_, 0, build);
    if (build.failed && go) {
        DestroyImmediate(go);
        go = nullptr;
    }
    Engine::Get().ResumeLifecycle();
    return go;
}

GameObject* Instantiate(const Template& tpl, Transform* parent) { return tpl.Instantiate(parent); }

SceneTemplates& TemplateScenes() {
    struct FromResources final : SceneTemplates {
        bool Build(const std::string& name, Scene& scene) override {
            std::string path = "Scenes/" + name;
            if (!Resources::Exists(path)) return false;
            if (auto tpl = Resources::LoadTemplate(path)) tpl->BuildScene(scene);
            return true;
        }
    };
    static FromResources templates;
    return templates;
}

void Template::BuildScene(Scene&) const {
    // Roots go to the active scene, which is the one being built.
    Engine::Get().SuspendLifecycle();
    auto roots = root_.Children("roots");
    // A file without roots but with a name is taken as a single root node.
    if (roots.empty() && root_.Has("name")) roots.push_back(root_);
    // A root that fails is left out whole; the other roots still build.
    for (auto& r : roots) {
        // A fresh record for each root, so the node bound and the failure flag apply to one root
        // at a time.
        Build build{{source_}};
        GameObject* go = BuildNode(r, nullptr, source_, 0, build);
        if (build.failed && go) DestroyImmediate(go);
    }
    Engine::Get().ResumeLifecycle();
}

}  // namespace platform
