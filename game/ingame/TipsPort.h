#pragma once
// The slide-in tip strip of the level screen (it sits above, with the reward panels): the result
// screen's map-piece count and the free shop's ad count queue a tip on it. The rewards folder
// installs it at start-up; without it no tip shows.
#include <vector>

#include "game/base/Port.h"

namespace Pellora {

// The kind of a tip, which picks its icon.
enum class TipItemKind : int { Null = 0, Gold = 1, Diamond = 2, Prop = 3, Box = 4, Ad = 5, TreasureMap = 6, Exp = 7 };

class TipsPort {
public:
    virtual ~TipsPort() = default;
    // Whether a tip strip is in the scene.
    virtual bool IsOpen() = 0;
    // Queues a tip counting from `prevValue` to data[1] (over data[2] when given); data[0] is the
    // reward kind of a map-piece tip's icon.
    virtual void StartShow(TipItemKind kind, const std::vector<int>& data, int prevValue, bool highlight) = 0;
};

class NullTips : public TipsPort {
public:
    bool IsOpen() override { return false; }
    void StartShow(TipItemKind, const std::vector<int>&, int, bool) override {}
};

TipsPort& Tips();
Port<TipsPort>& TipsPortSlot();

}  // namespace Pellora
