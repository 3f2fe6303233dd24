/*
 * Composes and undoes nested placements, and edits the object tree they hang on. Only local values
 * are stored: world position, rotation and scale are worked out on demand by walking the parent
 * links, so nothing needs refreshing when an ancestor moves. The setters write a local value and
 * then run OnTransformChanged through the subtree. SetParent moves the owning pointer between
 * child lists and scene root lists, then settles placement, hooks and activation in that order.
 * Find walks child names downwards and hands a miss to NodeLookup, which stays silent inside an
 * OptionalLookup.
 */
#include "platform/core/Transform.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/NodeLookup.h"
#include "platform/core/Properties.h"
#include "platform/core/Scene.h"

namespace platform {
namespace {
// Counter-clockwise with y up: (1, 0) turned by 90 degrees gives (0, 1). z passes through.
Vector3 RotateZ(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
// An object's hook runs before those of its children. The loop walks the live child list, so a
// hook must not add, remove or reorder children of an object being visited.
void NotifyTree(GameObject* go) {
    go->transform()->OnTransformChanged();
    for (auto& child : go->children()) NotifyTree(child.get());
}
}  // namespace

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parentObject();
    return p ? p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* self = gameObject();
    GameObject* target = newParent ? newParent->gameObject() : nullptr;
    // A null target equals the parent of any root, but also of an object that sits in no scene;
    // the scene_ test lets the latter go on to the "has no owner" error.
    if (target == self->parentObject() && (target || self->scene_)) return;
    // Walks up from the target, which also catches self as its own parent. With A > B > C, moving
    // A under C visits C, B, then A and stops; otherwise the three would own each other in a ring.
    for (GameObject* g = target; g; g = g->parentObject())
        if (g == self) {
            Log::Warning("SetParent: '" + self->name + "' cannot become a child of its own descendant");
            return;
        }
    // World values are computed through the parent links, so they have to be read before those
    // links change.
    Vector3 worldPos = position();
    float worldRot = rotation();
    Vector3 worldScale = lossyScale();
    bool wasActive = self->activeInHierarchy();

    // Take ownership out of the current holder.
    std::unique_ptr<GameObject> owned;
    auto take = [&](std::vector<std::unique_ptr<GameObject>>& list) {
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->get() == self) {
                // The pointer is moved out first, so erase destroys an empty slot and not the
                // object.
                owned = std::move(*it);
                list.erase(it);
                return;
            }
    };
    // Only roots carry scene_, so the scene is asked for while the old links still stand. An
    // object leaving its parent then becomes a root of that same scene.
    Scene* oldScene = self->scene();
    if (GameObject* p = self->parentObject())
        take(p->children_);
    else if (self->scene_)
        take(self->scene_->roots_);
    if (!owned) {
        Log::Error("SetParent: '" + self->name + "' has no owner");
        return;
    }
    if (target) {
        self->parent_ = target;
        self->scene_ = nullptr;
        target->children_.push_back(std::move(owned));
    } else {
        self->parent_ = nullptr;
        Scene* s = oldScene ? oldScene : Engine::Get().ActiveScene();
        self->scene_ = s;
        s->roots_.push_back(std::move(owned));
    }
    if (worldPositionStays) {
        // Both setters measure against the new parent, because the links were already switched
        // above.
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3{1, 1, 1};
        // A world scale of 2 under a parent scale of 4 gives a local 0.5. A zero parent scale
        // cannot be divided out, so the world value is kept as the local one. The field is written
        // directly; the NotifyTree below announces it.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    OnReparented(worldPositionStays);
    NotifyTree(self);
    // Activation is compared last, so whatever it triggers finds the object in its new place, and
    // it runs only if the state really changed.
    bool nowActive = self->activeInHierarchy();
    if (!wasActive && nowActive)
        Engine::Get().ActivateObject(self);
    else if (wasActive && !nowActive)
        Engine::Get().DeactivateObject(self);
}

int Transform::childCount() const { return static_cast<int>(gameObject()->children().size()); }

Transform* Transform::GetChild(int index) const {
    auto& ch = gameObject()->children();
    if (index < 0 || index >= static_cast<int>(ch.size())) {
        Log::Warning("GetChild(" + std::to_string(index) + ") out of range on '" + gameObject()->name + "'");
        return nullptr;
    }
    return ch[index]->transform();
}

namespace {
MissingNodeHandler& NodeHandler() {
    static MissingNodeHandler h;
    return h;
}
// A count and not a flag, so OptionalLookup scopes can nest: after two are opened and the inner
// one closes, it is 1 and lookups stay quiet. Each thread has its own.
thread_local int quietLookups = 0;
}  // namespace

void SetMissingNodeHandler(MissingNodeHandler handler) { NodeHandler() = std::move(handler); }
OptionalLookup::OptionalLookup() { ++quietLookups; }
OptionalLookup::~OptionalLookup() { --quietLookups; }
bool NodeLookup::Quiet() { return quietLookups > 0; }

void NodeLookup::ReportMissing(const std::string& from, std::string_view path) {
    if (Quiet()) return;
    std::string what = "node '" + std::string(path) + "' in " + from;
    Log::Error("no " + what);
    if (NodeHandler()) NodeHandler()(what);
}

namespace {
// "a/b/c" from `top` (included) down to `node`.
std::string PathBetween(const Transform* top, const Transform* node) {
    // Built from the node upwards, each name put in front. A null top never matches, so the path
    // then starts at the root of the hierarchy.
    std::string path;
    for (const Transform* t = node; t; t = t->parent()) {
        path = path.empty() ? t->gameObject()->name : t->gameObject()->name + "/" + path;
        if (t == top) break;
    }
    return path;
}

// Names the template the lookup started in (the nearest built one above it; a path is fixed
// there) and how far the path got, since the first missing part is usually the typo.
void ReportMissingBelow(const Transform* start, const Transform* reached, std::string_view lacking, std::string_view path) {
    // The climb stops at the nearest object with a template source or at the root. An empty source
    // after it therefore means no template was found, and the report gives the full object path.
    const Transform* top = start;
    while (top->parent() && top->gameObject()->templateSource().empty()) top = top->parent();
    const std::string& source = top->gameObject()->templateSource();
    std::string from = source.empty() ? "object '" + PathBetween(nullptr, start) + "'" : "template '" + source + "'";
    if (!source.empty() && top != start) from += " below '" + PathBetween(top, start) + "'";
    // Looking up "Panel/Titel" from "Window" in template "T", whose top object is "Main", reports:
    // template 'T' below 'Main/Window', where 'Main/Window/Panel' has no 'Titel'.
    NodeLookup::ReportMissing(from + ", where '" + PathBetween(top, reached) + "' has no '" + std::string(lacking) + "'", path);
}
}  // namespace

Transform* Transform::Find(std::string_view path) const {
    // path is eaten up part by part, so the full text is kept for the report.
    const std::string_view whole = path;
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty parts are skipped: "/a//b/" finds the same as "a/b", and an empty path returns
        // this transform.
        if (part.empty()) continue;
        const Transform* next = nullptr;
        // Among children with the same name the first in sibling order wins.
        for (auto& c : cur->gameObject()->children())
            if (c->name == part) {
                next = c->transform();
                break;
            }
        if (!next) {
            // ReportMissing checks Quiet as well; asking here spares optional lookups the building
            // of the message.
            if (!NodeLookup::Quiet()) ReportMissingBelow(this, cur, part, whole);
            return nullptr;
        }
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

// Null for a root, which has no parent list; GetSiblingIndex then searches the scene's roots.
static std::vector<std::unique_ptr<GameObject>>* SiblingList(GameObject* go) {
    if (go->parentObject()) return const_cast<std::vector<std::unique_ptr<GameObject>>*>(&go->parentObject()->children());
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    GameObject* go = gameObject();
    if (auto* list = SiblingList(go)) {
        for (size_t i = 0; i < list->size(); ++i)
            if ((*list)[i].get() == go) return static_cast<int>(i);
    } else if (Scene* s = go->scene()) {
        auto roots = s->GetRootGameObjects();
        for (size_t i = 0; i < roots.size(); ++i)
            if (roots[i] == go) return static_cast<int>(i);
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* go = gameObject();
    auto* list = SiblingList(go);
    if (!list) return;
    int cur = GetSiblingIndex();
    // The index is the final place. Moving A to 2 in [A, B, C, D] leaves [B, C, D] after the erase
    // and [B, C, A, D] after the insert. The list holds at least this object, so the upper bound
    // is never below 0.
    index = Mathf::Clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (cur == index) return;
    auto item = std::move((*list)[cur]);
    list->erase(list->begin() + cur);
    list->insert(list->begin() + index, std::move(item));
    // Only the parent is told, since the order changes no child's own placement.
    if (go->parentObject()) go->parentObject()->transform()->OnTransformChanged();
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
void Transform::SetAsLastSibling() {
    if (auto* list = SiblingList(gameObject())) SetSiblingIndex(static_cast<int>(list->size()) - 1);
}

// A transform counts as a child of itself; a null argument gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == other) return true;
    return false;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent()) t = t->parent();
    return const_cast<Transform*>(t);
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    NotifyTree(gameObject());
}
void Transform::SetLocalRotation(float d) {
    localRotation_ = d;
    NotifyTree(gameObject());
}
void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    NotifyTree(gameObject());
}

// Applies scale, rotation and offset at each level, from the inside out. With scale 2, rotation 90
// and offset (10, 0), the point (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
Vector3 Transform::TransformPoint(Vector3 p) const {
    const Transform* t = this;
    Vector3 v = p;
    while (t) {
        v = RotateZ(Vector3::Scale(v, t->localScale_), t->localRotation_) + t->localPosition_;
        t = t->parent();
    }
    return v;
}

// Undoes TransformPoint in reverse: the recursion strips the outermost ancestor first, then this
// level removes offset, rotation and scale. (10, 2) from the example there goes to (0, 2), (2, 0)
// and back to (1, 0).
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Transform* p = parent();
    Vector3 local = p ? p->InverseTransformPoint(world) : world;
    Vector3 v = RotateZ(local - localPosition_, -localRotation_);
    // An axis scaled to 0 has lost its value, so 0 is returned in place of an infinity.
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(v.x, localScale_.x), div(v.y, localScale_.y), div(v.z, localScale_.z)};
}

Vector3 Transform::TransformDirection(Vector3 local) const { return RotateZ(local, rotation()); }

Vector3 Transform::TransformVector(Vector3 local) const {
    const Transform* t = this;
    Vector3 v = local;
    while (t) {
        v = RotateZ(Vector3::Scale(v, t->localScale_), t->localRotation_);
        t = t->parent();
    }
    return v;
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
    Transform* p = parent();
    Vector3 local = p ? p->InverseTransformVector(world) : world;
    Vector3 v = RotateZ(local, -localRotation_);
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(v.x, localScale_.x), div(v.y, localScale_.y), div(v.z, localScale_.z)};
}

Vector3 Transform::position() const {
    Transform* p = parent();
    // The local position is already in the parent's space, so this transform's own scale and
    // rotation play no part.
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
    NotifyTree(gameObject());
}

// Plain sum up the chain, not wrapped: 270 under 180 reads as 450.
float Transform::rotation() const {
    float r = 0;
    for (const Transform* t = this; t; t = t->parent()) r += t->localRotation_;
    return r;
}

void Transform::SetRotation(float degrees) {
    Transform* p = parent();
    localRotation_ = degrees - (p ? p->rotation() : 0.0f);
    NotifyTree(gameObject());
}

// Multiplies axis by axis and ignores rotation, so it is only approximate below a rotated parent
// with uneven scale.
Vector3 Transform::lossyScale() const {
    Vector3 s{1, 1, 1};
    for (const Transform* t = this; t; t = t->parent()) s = Vector3::Scale(s, t->localScale_);
    return s;
}

void Transform::Deserialize(const Properties& props) {
    // Missing keys keep the current value. The fields are written directly, so OnTransformChanged
    // does not run from here, nor from CopyLocalFrom.
    localPosition_ = props.GetVector3("position", localPosition_);
    localRotation_ = props.GetFloat("rotation", localRotation_);
    if (props.Has("scale")) {
        // The huge negative fallback marks that no single number was read; "scale" is then taken
        // as a vector. A plain 2 gives (2, 2, 2).
        float uniform = props.GetFloat("scale", -1e30f);
        localScale_ = uniform > -1e29f ? Vector3{uniform, uniform, uniform} : props.GetVector3("scale", localScale_);
    }
}

void Transform::CopyLocalFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
}

}  // namespace platform
