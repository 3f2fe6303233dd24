/*
 * Lets components say how much room their object wants on each axis. The layout code finds the
 * interface by a dynamic_cast over an object's components and merges the answers by priority, one
 * value at a time. LayoutElement answers from plain fields, so a size set by hand can stand in for
 * what other components report.
 */
#pragma once
#include "platform/core/Component.h"
#include "platform/resources/Fields.h"

namespace platform {

// Sizes an element reports to layout groups and fitters; negative means "no opinion".
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float minWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
    // One enabled component answering true takes the object out of its group; priority plays no
    // part in this.
    virtual bool ignoreLayout() const { return false; }
};

// Overrides what an element reports (priority 1 beats graphics and groups).
class LayoutElement : public Component, public ILayoutElement {
public:
    // Zero is a real answer, unlike -1: a preferred width of 0 at priority 1 beats a group's 200
    // at priority 0.
    float minWidthValue = -1, minHeightValue = -1;
    float preferredWidthValue = -1, preferredHeightValue = -1;
    float flexibleWidthValue = -1, flexibleHeightValue = -1;
    bool ignoreLayoutValue = false;
    int priority = 1;

    // The setters only store a value; it takes effect when a later layout pass asks for it.
    void SetPreferredWidth(float v) { preferredWidthValue = v; }
    void SetPreferredHeight(float v) { preferredHeightValue = v; }
    void SetMinWidth(float v) { minWidthValue = v; }
    void SetMinHeight(float v) { minHeightValue = v; }
    void SetFlexibleWidth(float v) { flexibleWidthValue = v; }
    void SetFlexibleHeight(float v) { flexibleHeightValue = v; }
    void SetIgnoreLayout(bool v) { ignoreLayoutValue = v; }

    float minWidth() const override { return minWidthValue; }
    float minHeight() const override { return minHeightValue; }
    float preferredWidth() const override { return preferredWidthValue; }
    float preferredHeight() const override { return preferredHeightValue; }
    float flexibleWidth() const override { return flexibleWidthValue; }
    float flexibleHeight() const override { return flexibleHeightValue; }
    int layoutPriority() const override { return priority; }
    bool ignoreLayout() const override { return ignoreLayoutValue; }

    PLATFORM_FIELDS(LayoutElement, Component)
};

}  // namespace platform
