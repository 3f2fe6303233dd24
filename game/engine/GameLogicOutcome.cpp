// GameLogic: score units, the goal test after a turn, win and loss, restart, revive and exit.
#include <algorithm>

#include "game/board/Bubble.h"
#include "game/board/BubbleFactory.h"
#include "game/board/BubbleGrid.h"
#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/engine/GameLogic.h"
#include "game/engine/GameScreenSeam.h"
#include "game/engine/HudPort.h"
#include "game/engine/PlayerBubblesSeam.h"
#include "game/base/KestUtils.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/InfoKind.h"
#include "game/framework/InfoShowPanel.h"
#include "game/framework/Loading.h"
#include "game/framework/PanelId.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"

namespace Pellora {
using platform::Ref;

// Returns the points for one bubble, not the total; the total goes to UpdateScore only when apply
// is set. Three colour bubbles at a combo of 2 have a unit of 20, so 60 points are added and 20 is
// returned. A combo of 0 makes every kind but Settlement worth nothing.
int GameLogic::CalculationScore(int count, ScoreType scoreType, bool apply) {
    int unit = 0;
    switch (scoreType) {
        case ScoreType::ColorBubble:
        case ScoreType::Blocker: unit = 10 * CurComboCount; break;
        case ScoreType::FallBubble: unit = 20 * CurComboCount; break;
        case ScoreType::Settlement: unit = 500; break;
        default: unit = 0; break;
    }
    if (apply) UpdateScore(count * unit);
    return unit;
}

void GameLogic::UpdateScore(int points) {
    // The engine keeps the level's running score; the HUD shows (and animates) it.
    GameState.Score += points;
    Hud().AddScore(points);
}

// Tests whether the level is decided and starts the win or the loss when it is. It returns true
// once there is an outcome, and force wins the level without its goal being met.
bool GameLogic::CheckGoals(bool force) {
    // Once either flag is set, further calls stop here, so an outcome is not handled twice.
    // ReviveGame clears both flags, which lets the tests run again.
    if (GameWon || GameLost) return true;
    PlayerBubblesSeam* launcher = playerBubbles.get();
    // Saved for the level-end report before the win sequence can use up the remaining shots.
    shotsLeftAtCheck = launcher ? launcher->NumBubblesLeft : 0;
    Pellora::BubbleFactory* factory = bubbleFactory.get();
    platform::Log::Debug("launcher colours left: " + std::to_string(factory ? factory->GetLastColorCount() : 0));

    bool met = false;
    switch (CurGoalType) {
        case GoalType::Crystals:
        case GoalType::Gold: met = TotalCollectCrystalCount >= GoalParam; break;
        case GoalType::Bubbles:
        // Besides a board without coloured bubbles, this goal needs every dragonfly to have
        // finished its flight. Without a factory it cannot be met.
        case GoalType::Ticket: met = factory && factory->NoColorBubble() && FlightDragonfly.empty(); break;
        default: met = false; break;
    }
    const bool decided = met;
    if (GameWon) met = false;

    if (force || met) {
        // Set before the gift branch, because GiftHandedOver starts a postponed show only when it
        // finds this flag set.
        GameWon = true;
        switch (LevelAttempt::Current().Mode) {
            case GameMode::InstanceZones:
            case GameMode::SignChallenge: StartWinShow(); break;
            case GameMode::Normal:
            default:
                if (curGiftType == GiftType::Gift_Empty) {
                    StartWinShow();
                } else {
                    curGiftType = GiftType::Gift_Empty;
                    // Otherwise the HUD starts it once the gift is applied (GiftHandedOver).
                    if (Common::GiftGuideState == 1) StartWinShow();
                }
                break;
        }
        platform::Log::Debug("游戏成功");
        if (BubbleGrid* grid = level_.get())
            for (int r = std::min(bottom, static_cast<int>(grid->Rows.size()) - 1); r >= 0; --r) {
                // The living bubbles are copied out first, because removing one may change the row
                // that would otherwise still be iterated.
                std::vector<Bubble*> living;
                for (const auto& ref : grid->Rows[r])
                    if (ref && ref->IsAlive()) living.push_back(ref.get());
                for (Bubble* b : living) RemoveBubbleFromGrid(b, true);
            }
        ClearLightBeamsAfterWin();
    }
    // A goal met with the last shot returns here, before the out-of-shots test below could turn it
    // into a loss.
    if (decided) return true;

    // Both tests are needed: the count may be at zero while the launcher still holds something to
    // shoot. A missing launcher does not lose the level.
    if (launcher && launcher->NumBubblesLeft < 1 && !launcher->HasBubblesLeftToShoot()) {
        GameLost = true;
        EndGame(false, "lose");
        platform::Log::Debug("游戏失败");
        if (GameScreenSeam* screen = gameScreen.get()) screen->OpenLosePopupAsync();
    }
    return GameLost || GameWon;
}

// CheckGoals and GiftHandedOver can both get here for the same win; the flag lets only the first
// one through.
void GameLogic::StartWinShow() {
    if (winShown_) return;
    winShown_ = true;
    EndGameShow();
}

void GameLogic::GiftHandedOver() {
    if (GameWon && !GameLost) StartWinShow();
}

// Stops play and records the outcome. IsPassed and endReason are what EndGame2 later reads to fill
// its report.
void GameLogic::EndGame(bool won, const std::string& reason) {
    GameStarted = false;
    if (PlayerBubblesSeam* launcher = playerBubbles.get()) launcher->OnGameEnded();
    if (LevelAttempt::Current().Mode == GameMode::Normal) {
        int level = PlayerDataManager::Instance()->CurSelectLevel();
        // The entries are level, result and repeat count. Winning level 7 gives {7, 1, 0}, winning
        // it again {7, 1, 1}, and then losing it {7, 0, 0}. A different level also starts again at
        // 0.
        auto& record = Common::LevelResultRecord;
        int result = won ? 1 : 0;
        if (record[0] != level)
            record = {level, result, 0};
        else if (record[1] == result)
            record[2] += 1;
        else
            record = {level, result, 0};
    }
    IsPassed = won;
    endReason = reason;
}

// Pending delayed calls and tweens are cleared before the restart queues its own callback; in the
// reverse order the clearing could cancel the restart too.
void GameLogic::RestartGame() {
    KestUtils::Instance()->KillAllDoBeforeTime(false);
    platform::Tweens::KillAll(true);
    SetResolveWait(0);
    isOverReady = false;
    if (Loading* loading = Loading::Instance()) loading->ChangScene("fastout", "");
    // The board is rebuilt 0.4 seconds later, between the two screen transitions. The reference is
    // tested because this object may be gone by then. The launcher is reset and the level
    // initialised before StartGame runs on them.
    KestUtils::Instance()->DoBeforeTime_Once(0.4f, [self = Ref<GameLogic>(this)] {
        if (!self) return;
        if (Loading* loading = Loading::Instance()) loading->ChangScene("fastin", "");
        if (PlayerBubblesSeam* launcher = self->playerBubbles.get()) launcher->OnGameRestart();
        if (GameScreenSeam* screen = self->gameScreen.get()) {
            screen->OnGameRestarted();
            screen->InitializeLevel(true);
        }
        self->StartGame();
        self->passTime = 0;
    });
}

void GameLogic::ReviveGame() {
    GameStarted = true;
    GameWon = GameLost = false;
}

void GameLogic::ContinueGame() {
    // Comes first so that the screen and the launcher are notified when the game already counts as
    // running and undecided.
    ReviveGame();
    if (GameScreenSeam* screen = gameScreen.get()) screen->OnGameContinued();
    if (PlayerBubblesSeam* launcher = playerBubbles.get()) launcher->OnGameContinued();
}

// Does the same clearing as RestartGame but queues nothing, so no delayed step is left to act on
// the level being left.
void GameLogic::ExitGame() {
    KestUtils::Instance()->KillAllDoBeforeTime(false);
    platform::Tweens::KillAll(true);
    SetResolveWait(0);
    isOverReady = false;
}

// Finds the lowest living bubble with a crystal cover. If there is none, the placeholder (100,
// 100, 100) is returned, so callers have to allow for it.
platform::Vector3 GameLogic::GetBottomGemPos() const {
    platform::Vector3 best{100, 100, 100};
    bool found = false;
    if (const BubbleGrid* grid = level_.get())
        for (const auto& row : grid->Rows)
            for (const auto& ref : row) {
                Bubble* b = ref.get();
                if (!b || !b->IsAlive() || !b->HasCover(CoverType::Cover_Crystal)) continue;
                platform::Vector3 p = b->transform()->position();
                // The first match replaces the placeholder whatever its height; later ones must be
                // strictly lower, so a tie keeps the earlier bubble.
                if (!found || p.y < best.y) best = p;
                found = true;
            }
    return best;
}

}  // namespace Pellora
