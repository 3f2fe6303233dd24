#pragma once
// What the field model asks of the turn engine above it: the part of the field on screen. The
// engine installs it at start-up; without one every point counts as visible (tests, tools).
#include "game/base/Port.h"
#include "platform/core/Math.h"

namespace Pellora {

class FieldViewPort {
public:
    virtual ~FieldViewPort() = default;
    // Whether a world point lies in the visible zone of the field (line searches count only
    // hits there).
    virtual bool IsInVisibleZone(platform::Vector2 worldPoint) = 0;
};

class NullFieldView : public FieldViewPort {
public:
    bool IsInVisibleZone(platform::Vector2) override { return true; }
};

FieldViewPort& FieldView();
Port<FieldViewPort>& FieldViewPortSlot();

}  // namespace Pellora
