/*
 * Keeps a shared list of groups and fitters and runs their layout on demand, for everything or
 * under one root. Components join and leave the list as they are enabled and disabled. A rebuild
 * sorts the active ones by depth and calls ApplyLayout, which in turn asks LayoutUtility for the
 * sizes objects report.
 */
#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {
std::vector<Ref<Component>>& Controllers() {
    static std::vector<Ref<Component>> v;
    return v;
}

// The highest priority wins and ties take the larger value. Negative answers drop out before
// priority counts: against a group offering 200 at priority 0, a LayoutElement at priority 1 wins
// with 80, but with -1 the result is 200. With no answer at all it is -1.
template <class F>
float Opinion(const RectTransform* rt, F get) {
    float best = -1;
    int bestPriority = -1000000;
    for (auto& c : rt->gameObject()->components()) {
        auto* e = dynamic_cast<ILayoutElement*>(c.get());
        if (!e || !c->enabled()) continue;
        float v = get(e);
        if (v < 0) continue;
        int pr = e->layoutPriority();
        if (pr > bestPriority) {
            bestPriority = pr;
            best = v;
        } else if (pr == bestPriority) {
            best = std::max(best, v);
        }
    }
    return best;
}

int Depth(const GameObject* g) {
    int d = 0;
    for (; g; g = g->parentObject()) ++d;
    return d;
}

void Rebuild(const RectTransform* root) {
    std::vector<std::pair<int, Component*>> fitters, groups;
    auto& all = Controllers();
    // Dead references must go first, as the loop uses each entry unchecked.
    std::erase_if(all, [](const Ref<Component>& r) { return !r; });
    for (auto& r : all) {
        Component* c = r.get();
        if (!c->isActiveAndEnabled()) continue;
        if (root && c->transform() != root && !c->transform()->IsChildOf(root)) continue;
        int d = Depth(c->gameObject());
        // Whatever is not a fitter is later cast to LayoutGroup unchecked, so no other kind may be
        // registered.
        if (dynamic_cast<ContentSizeFitter*>(c)) fitters.push_back({d, c});
        else groups.push_back({d, c});
    }
    if (fitters.empty() && groups.empty()) return;
    // Fitters run deepest first, so a parent measures children already fitted. Groups run from the
    // top down, so a nested group divides the size its parent just gave it.
    std::stable_sort(fitters.begin(), fitters.end(), [](auto& a, auto& b) { return a.first > b.first; });
    std::stable_sort(groups.begin(), groups.end(), [](auto& a, auto& b) { return a.first < b.first; });
    // Twice: text heights depend on widths that groups hand out.
    for (int pass = 0; pass < 2; ++pass) {
        for (auto& [d, c] : fitters) static_cast<ContentSizeFitter*>(c)->ApplyLayout();
        for (auto& [d, c] : groups) static_cast<LayoutGroup*>(c)->ApplyLayout();
    }
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rt, int axis) {
    if (!rt) return 0;
    float v = Opinion(rt, [axis](ILayoutElement* e) { return axis == 0 ? e->minWidth() : e->minHeight(); });
    return std::max(0.0f, v);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rt, int axis) {
    if (!rt) return 0;
    float v = Opinion(rt, [axis](ILayoutElement* e) { return axis == 0 ? e->preferredWidth() : e->preferredHeight(); });
    // Preferred never falls below the minimum: 30 against a minimum of 50 gives 50.
    return std::max(GetMinSize(rt, axis), std::max(0.0f, v));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rt, int axis) {
    if (!rt) return 0;
    float v = Opinion(rt, [axis](ILayoutElement* e) { return axis == 0 ? e->flexibleWidth() : e->flexibleHeight(); });
    return std::max(0.0f, v);
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rt) {
    for (auto& c : rt->gameObject()->components())
        if (auto* e = dynamic_cast<ILayoutElement*>(c.get()); e && c->enabled() && e->ignoreLayout()) return true;
    return false;
}

void LayoutRebuilder::Register(Component* c) {
    auto& v = Controllers();
    // A second entry would lay the same component out twice in each pass.
    for (auto& r : v)
        if (r.get() == c) return;
    v.emplace_back(c);
}

void LayoutRebuilder::Unregister(Component* c) {
    std::erase_if(Controllers(), [c](const Ref<Component>& r) { return !r || r.get() == c; });
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    // Null does nothing here, whereas Rebuild takes a null root to mean no limit.
    if (root) Rebuild(root);
}

void LayoutRebuilder::RebuildAll() { Rebuild(nullptr); }

}  // namespace platform
