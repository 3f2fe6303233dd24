#pragma once
// Scene scans the turn engine's steps share: the living bubbles of a class, and the covers whose
// bubble is still living.
#include <vector>

#include "game/board/Bubble.h"
#include "game/board/BubbleCover.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Ref.h"

namespace Pellora {

inline bool Living(const Bubble* b) { return b && b->gameObject()->activeInHierarchy() && b->IsAlive(); }

// Every living object of the kind's class in the scene, optionally only within rows [top, bottom].
template <class T>
std::vector<platform::Ref<T>> LivingOfClass(bool visibleOnly, int top, int bottom) {
    std::vector<platform::Ref<T>> out;
    for (T* b : platform::FindObjectsOfType<T>())
        if (Living(b) && (!visibleOnly || (b->Row() >= top && b->Row() <= bottom))) out.emplace_back(b);
    return out;
}

struct KeepEveryCover {
    bool operator()(const BubbleCover&) const { return true; }
};

// Calls fn(cover, bubble) for each cover of class T in the scene now (that `keep` takes) whose
// bubble is living when its turn comes: a call may change the board, so each bubble is looked up
// only at its turn.
template <class T, class Fn, class Keep = KeepEveryCover>
void ForLivingCovers(Fn&& fn, Keep keep = {}) {
    std::vector<platform::Ref<T>> covers;
    for (T* c : platform::FindObjectsOfType<T>())
        if (keep(*c)) covers.emplace_back(c);
    for (auto& ref : covers) {
        T* cover = ref.get();
        if (!cover) continue;
        Bubble* b = cover->CoveredBubble();
        if (Living(b)) fn(*cover, *b);
    }
}

}  // namespace Pellora
