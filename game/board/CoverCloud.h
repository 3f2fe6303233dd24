#pragma once
// The snow covers (big and little snow): whatever sprite or drawing order play gave the snow, it
// goes back to its pool showing what it was made with, so its next bubble gets a clean snow.
#include "game/board/BubbleCover.h"

namespace Pellora {

class ObjectPool;

class CoverCloud : public BubbleCover {
public:
    int defaultSortingOrder = 0;        // the order the template gives it
    ObjectPool* effectPool = nullptr;   // where its burst comes from (set by whoever shows one)

protected:
    void Awake() override;
    void OnDisable() override;
};

}  // namespace Pellora
