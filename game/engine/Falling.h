#pragma once
// The drop of a bubble taken off the grid: a short sideways drift and a fall below the field,
// the fall score when it lands, then back to its pool. The turn engine adds it to a bubble the
// first time the bubble falls.
#include "platform/core/Component.h"

namespace Pellora {

class GameLogic;

class Falling : public platform::Component {
public:
    // Ignored when the object is inactive or already falling.
    virtual void Fall(GameLogic* gameLogic);
    bool IsFalling() const { return started_; }

protected:
    void OnEnable() override;
    void FinishFall();

    bool started_ = false;
};

// A gift bubble's version: it does not fall but fades its shell and opens where it is.
class Falling_Gift : public Falling {
public:
    void Fall(GameLogic* gameLogic) override;
};

}  // namespace Pellora
