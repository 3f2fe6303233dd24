// GameLogic: the end-of-turn passes. The first runs once when a turn's pops and falls have
// played out; later ones repeat while a step still animates; the last hands over the next shot.
// The per-kind blocker and cover steps are the virtual Resolve* operations (0 s by default).
#include <algorithm>

#include "game/board/BlockerBehaviour.h"
#include "game/board/BubbleFactory.h"
#include "game/board/BubbleGrid.h"
#include "game/engine/GameLogic.h"
#include "game/engine/GameScreenSeam.h"
#include "game/engine/GameScroll.h"
#include "game/engine/HudPort.h"
#include "game/engine/PlayerBubblesSeam.h"

namespace Pellora {
using platform::Ref;

namespace {
constexpr const char* DataReOverName = "DataReOver";

// Removes the entries at `indexes` (each once), highest first so the others stay valid.
void Prune(std::vector<int>& indexes, std::vector<Ref<Bubble>>& list) {
    if (indexes.empty()) return;
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    for (auto it = indexes.rbegin(); it != indexes.rend(); ++it)
        if (*it >= 0 && *it < static_cast<int>(list.size())) list.erase(list.begin() + *it);
    indexes.clear();
}
}  // namespace

void GameLogic::Resolve_OverReady(float minWait, bool force) {
    resolveRound = 0;
    isOverReady = true;
    if (level_) bottom = level_->GetBottomRow();
    if (gameScreen) top = gameScreen->GetTopVisibleRowIndex();

    bool scroll = true;
    if (!IsCombo() || force) {
        float d = ResolveBlocker_BlackHole();
        if (d > 0) {
            SetWaitResolveTime(d);
            scroll = false;
        }
    }
    ResolveBlocker_SwitchBlackHole();
    float t = std::max(ResolveCover_Dragonfly(0.2f), 0.0f);
    SetWaitResolveTime(t);
    t = std::max(t, ResolveBlocker_Cannon(t));
    SetWaitResolveTime(t);
    t = std::max(t, ResolveBlocker_Disc(t));
    SetWaitResolveTime(t);
    SetWaitResolveTime(ResolveCover_Spark(resolveRound, t));
    UpdateAvailableColors(false);
    if (scroll && gameScroll) SetWaitResolveTime(gameScroll->CheckScrollAndGameGoOn(0.05f, false));
    SetWaitResolveTime(minWait);
}

void GameLogic::Resolve_Over() {
    resolveRound += 1;
    if (level_) bottom = level_->GetBottomRow();
    if (gameScreen) top = gameScreen->GetTopVisibleRowIndex();
    SetLightCount(0);

    SetWaitResolveTime(ResolveCover_Spark(resolveRound, 0.15f));
    SetWaitResolveTime(ResolveCover_Dragonfly(0.2f));
    if (WaitResolveTime() > 0) {
        UpdateAvailableColors(false);
        if (gameScroll) SetWaitResolveTime(gameScroll->CheckScrollAndGameGoOn(0.05f, false));
        return;
    }

    ResolveBlocker_Arrow();
    UpdateAvailableColors(false);
    ResolveCover_ColorSwitch();
    ResolveCover_SparSwitch();
    ResolveCover_CountDown();
    ResolveBlocker_LuckyUnlucky();
    ResolveBlocker_Censer();
    ResolveCover_Bee();
    ResolveCover_Moth();

    if (Pellora::BubbleFactory* factory = bubbleFactory.get())
        for (BlockerType kind : {BlockerType::Blocker_Fragile, BlockerType::Blocker_Eye, BlockerType::Blocker_Light,
                                 BlockerType::Blocker_Firefly, BlockerType::Blocker_Coin})
            if (const OnceList once = BlockerBehaviour::Of(kind).Once(*factory, *this))
                Prune(*once.spent, *once.placed);

    CancelInvoke(DataReOverName);
    float t = ScheduleFallCheck(0.1f) + 0.1f;
    float d = gameScroll ? gameScroll->CheckScrollAndGameGoOn(t, true) : t;
    if (!gameScroll)
        if (GameScreenSeam* screen = gameScreen.get()) screen->UnlockInput(true);
    Invoke(DataReOverName, d, [self = Ref<GameLogic>(this)] {
        if (self) self->DataReOver();
    });
}

void GameLogic::DataReOver() {
    ClearTurnLists();
    PlayerBubblesSeam* launcher = playerBubbles.get();
    if (launcher && !launcher->IsSpecialBubbleActive() && !IsCombo()) launcher->OnShootMiss();
    if (!IsCombo()) CurComboCount = 0;
    isCombo_ = false;
    isOverReady = false;
    hasFallPoint = false;
    // The per-shot analytics report of the first levels goes to an operation that sends
    // nothing, so it is left out.
}

void GameLogic::UpdateAvailableColors(bool forceGoal) {
    Pellora::BubbleFactory* factory = bubbleFactory.get();
    if (!factory || !level_) return;
    int visibleRows = gameScreen ? gameScreen->maxVisibleTileRow : 12;
    int n = factory->UpdateShootingColorBubble(*level_, visibleRows);
    LastBubbleCount = n;
    if (TotalBubbleCount == 0) TotalBubbleCount = n;
    if (CurGoalType == GoalType::Bubbles) Hud().SetTarget(n, forceGoal);
}

}  // namespace Pellora
