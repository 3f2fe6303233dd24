/*
 * Decides which canvases are shown and in what order their graphics are reached. Sorted picks and
 * orders the canvases; WalkCanvas gathers alpha, raycast and mask state from the objects above a
 * canvas, and Walker carries it down the tree, parent before children. Visitors get the masks as a
 * pointer to the walker's live stack, so one that needs them after its call has to copy the list.
 */
#include "platform/ui/UiWalker.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/SortingLayer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {
// Alpha and raycast blocking are passed down by value, so siblings do not affect one another. The
// mask stack is pushed and popped around the children, and depth counts visits across the whole
// walk.
struct Walker {
    const std::function<void(const UiVisit&)>& visit;
    const std::function<void(Canvas*)>& nested;
    Canvas* root;
    std::vector<RectTransform*> masks;
    int depth = 0;

    void Walk(GameObject* go, float alpha, bool blocks) {
        // Checking activeSelf is enough, because the walk starts at a canvas active in the
        // hierarchy and does not go below an inactive object.
        if (!go->activeSelf()) return;
        // The root is exempt, or a canvas that overrides sorting would end its own walk here.
        if (go != root->gameObject())
            if (auto* c = go->GetComponent<Canvas>(); c && c->enabled() && c->overrideSorting()) {
                if (nested) nested(c);
                return;
            }
        if (auto* cg = go->GetComponent<CanvasGroup>(); cg && cg->enabled()) {
            // Inherited 0.5 and own 0.5 give 0.25, or 0.5 when parent groups are ignored.
            alpha = cg->ignoreParentGroups() ? cg->alpha() : alpha * cg->alpha();
            blocks = cg->ignoreParentGroups() ? cg->blocksRaycasts() : blocks && cg->blocksRaycasts();
        }
        Mask* mask = go->GetComponent<Mask>();
        bool masking = (mask && mask->enabled()) || [&] {
            auto* m2 = go->GetComponent<RectMask2D>();
            return m2 && m2->enabled();
        }();
        if (auto* g = go->GetComponent<Graphic>(); g && g->enabled()) {
            bool draw = !(mask && mask->enabled() && !mask->showMaskGraphic());
            visit({g, alpha, blocks, draw, &masks, depth++});
        }
        auto* rt = dynamic_cast<RectTransform*>(go->transform());
        // Pushed after the visit, so a mask clips its children but not its own graphic.
        if (masking && rt) masks.push_back(rt);
        // Index loop: a visitor must not restructure the tree, but be defensive about size.
        const auto& children = go->children();
        for (size_t i = 0; i < children.size(); ++i) Walk(children[i].get(), alpha, blocks);
        if (masking && rt) masks.pop_back();
    }
};

bool SortLess(const Canvas* a, const Canvas* b) {
    int la = SortingLayer::GetLayerValueFromName(a->sortingLayerName());
    int lb = SortingLayer::GetLayerValueFromName(b->sortingLayerName());
    if (la != lb) return la < lb;
    return a->sortingOrder() < b->sortingOrder();
}

bool DrawnAsOverlay(const Canvas* c) {
    // A nested canvas is classed by its root's camera and mode, not its own.
    const Canvas* root = c->rootCanvas();
    return root->renderCamera() == nullptr && root->renderMode() != Canvas::RenderMode::WorldSpace;
}

// Root canvases and nested canvases that sort on their own.
std::vector<Canvas*> Sorted(bool overlay) {
    std::vector<Canvas*> out;
    for (Canvas* c : Canvas::All()) {
        if (!c->gameObject()->activeInHierarchy()) continue;
        if (!c->isRootCanvas() && !c->overrideSorting()) continue;
        if (DrawnAsOverlay(c) == overlay) out.push_back(c);
    }
    // Stable, so canvases with equal layer and order keep the sequence of Canvas::All.
    std::stable_sort(out.begin(), out.end(), SortLess);
    return out;
}
}  // namespace

void WalkCanvas(Canvas* canvas, const std::function<void(const UiVisit&)>& visit, const std::function<void(Canvas*)>& nested) {
    if (!canvas || !canvas->gameObject()->activeInHierarchy()) return;
    Walker w{visit, nested, canvas, {}, 0};
    GameObject* go = canvas->gameObject();
    float alpha = 1;
    bool blocks = true;
    // Groups above a nested canvas still apply to it.
    for (GameObject* g = go->parentObject(); g; g = g->parentObject())
        if (auto* cg = g->GetComponent<CanvasGroup>(); cg && cg->enabled()) {
            alpha *= cg->alpha();
            blocks = blocks && cg->blocksRaycasts();
            // This group's own values are already counted in; only those above it are left out.
            if (cg->ignoreParentGroups()) break;
        }
    // A separate climb, since ignoring parent groups does not lift masks. It goes from inner to
    // outer, so each rectangle is inserted in front to keep the outermost first.
    for (GameObject* g = go->parentObject(); g; g = g->parentObject()) {
        bool m = false;
        if (auto* mk = g->GetComponent<Mask>(); mk && mk->enabled()) m = true;
        if (auto* m2 = g->GetComponent<RectMask2D>(); m2 && m2->enabled()) m = true;
        if (m)
            if (auto* rt = dynamic_cast<RectTransform*>(g->transform())) w.masks.insert(w.masks.begin(), rt);
    }
    w.Walk(go, alpha, blocks);
}

std::vector<Canvas*> OverlayCanvases() { return Sorted(true); }
std::vector<Canvas*> CameraCanvases() { return Sorted(false); }

}  // namespace platform
