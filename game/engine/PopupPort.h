#pragma once
// Whether a popup is over the level, as the shot input asks it: a held aim is let go without a
// shot while one is. The level screen's folder installs it (an aiming guide's overlay is the one
// panel the input looks through); without it the level screen's own popups and any panel on the
// back-key stack count.
#include "game/base/Port.h"

namespace Pellora {

class GameScreenSeam;

class PopupPort {
public:
    virtual ~PopupPort() = default;
    // `screen`: the level screen the input plays in, if any.
    virtual bool IsPopupOpen(const GameScreenSeam* screen) = 0;
};

class NullPopups : public PopupPort {
public:
    bool IsPopupOpen(const GameScreenSeam* screen) override;
};

PopupPort& Popups();
Port<PopupPort>& PopupPortSlot();

}  // namespace Pellora
