// GameLogic: where booster and chain reactions, layer hits and cover reactions plug in. Until
// those kinds arrive these steps take no time; DestroyTiles_Customize already removes its
// targets after their delays so that booster targets and passed air bubbles leave the board.
#include <algorithm>

#include "game/board/Bubble.h"
#include "game/engine/GameLogic.h"
#include "game/base/KestUtils.h"

namespace Pellora {
using platform::Ref;

void GameLogic::ResolveLandingNeighbours(Bubble* /*bubble*/, int /*postHash*/, bool /*isBooster*/, int& hits) {
    hits = 0;
}

void GameLogic::DestroyTiles_Customize(const BubbleList& tiles, int postHash, const std::vector<float>* durs,
                                       bool isSPExplode, bool isCheckBubbleFall, bool /*isSequence*/,
                                       bool /*isForce*/, ColorType removeColor, bool isTriggerNeighbour,
                                       bool _isCombo, GamePlayVFXType _removeType) {
    if (tiles.empty()) return;
    float last = 0;
    const int score = CurComboCount * 10;
    for (size_t i = 0; i < tiles.size(); ++i) {
        Ref<Bubble> target = tiles[i];
        float wait = (durs && i < durs->size()) ? std::max((*durs)[i], 0.0f) : 0.0f;
        last = std::max(last, wait);
        auto destroy = [self = Ref<GameLogic>(this), target, postHash, score, isTriggerNeighbour, _isCombo,
                        removeColor, isSPExplode, _removeType] {
            if (!self || !target) return;
            self->SetWaitResolveTime(self->DestoryBubble(target.get(), postHash, score, false, false, false,
                                                         isTriggerNeighbour, _isCombo, removeColor, isSPExplode,
                                                         _removeType));
        };
        if (wait <= 0)
            destroy();
        else
            KestUtils::Instance()->DoBeforeTime_Once(wait, destroy);
    }
    SetWaitResolveTime(last + 0.2f);
    if (!isCheckBubbleFall) return;
    if (last <= 0) {
        SetWaitResolveTime(ScheduleFallCheck(0.1f));
    } else {
        SetWaitResolveTime(last + 0.25f);
        KestUtils::Instance()->DoBeforeTime_Once(last, [self = Ref<GameLogic>(this)] {
            if (self) self->SetWaitResolveTime(self->ScheduleFallCheck(0.1f));
        });
    }
}

void GameLogic::ResolveContinuousTypeBubble(Bubble* /*bubble*/, int /*postHash*/, float /*startDelay*/,
                                            ColorType /*colour*/, GamePlayVFXType /*removeType*/) {}

float GameLogic::HitBubbleLayers(Bubble* /*bubble*/, int /*life*/, int /*score*/, int /*postHash*/,
                                 ColorType /*removeColor*/) {
    return 0;
}

void GameLogic::HitSilkAround(int /*postHash*/, int /*row*/, int /*column*/) {}

float GameLogic::HitReactiveCovers(Bubble* /*bubble*/, int /*postHash*/, bool /*flag*/) { return 0; }

}  // namespace Pellora
