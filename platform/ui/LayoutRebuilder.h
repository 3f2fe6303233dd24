#pragma once

namespace platform {

class RectTransform;
class Component;

// Sizes an element reports for layout: the highest-priority opinion of the layout elements
// on its object (graphics, layout groups, LayoutElement), 0 when nobody has one.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rt, int axis);
    static float GetPreferredSize(const RectTransform* rt, int axis);  // at least the min size
    static float GetFlexibleSize(const RectTransform* rt, int axis);
    static float GetPreferredWidth(const RectTransform* rt) { return GetPreferredSize(rt, 0); }
    static float GetPreferredHeight(const RectTransform* rt) { return GetPreferredSize(rt, 1); }
    static bool IgnoresLayout(const RectTransform* rt);
};

// Layout groups and size fitters apply once a frame before drawing (and before input is hit
// tested); ForceRebuildLayoutImmediate applies those inside one subtree now.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    static void MarkLayoutForRebuild(RectTransform*) {}  // every frame rebuilds anyway
    static void RebuildAll();

    // Layout controllers (groups and fitters) register while enabled.
    static void Register(Component* controller);
    static void Unregister(Component* controller);
};

}  // namespace platform
