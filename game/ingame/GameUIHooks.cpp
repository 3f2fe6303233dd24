// The level HUD plugged into the turn engine and the level screen: what they report reaches
// the score roll, the goal counter, the shots counter and the hand-off; what the HUD asks of
// the engine (goal, resolve wait, counts) is read from it.
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/engine/GameLogic.h"
#include "game/engine/GameScroll.h"
#include "game/engine/HudPort.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/GameUIManager.h"
#include "game/ingame/GuidePanel.h"
#include "game/ingame/LevelHud.h"
#include "game/ingame/StartEndTipPanel.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Saturating.h"
#include "platform/ui/Text.h"

namespace Pellora {

platform::Ref<GameUIManager>& LevelHud::Live() {
    static platform::Ref<GameUIManager> hud;
    return hud;
}

HudPort& GameUIManager::LevelHudPort() {
    static LevelHud hud;
    return hud;
}

void GameUIManager::InstallHudHooks() {
    platform::Ref<GameUIManager> self(this);
    LevelHud::Live() = self;

    EngineLinks& engine = Engine();
    engine.CurGoalType = [self]() {
        if (GameLogic* logic = GameLogic::Instance()) return logic->CurGoalType;
        return self ? self->levelInfo.Goals : GoalType::Bubbles;
    };
    engine.GoalParam = [self]() {
        if (GameLogic* logic = GameLogic::Instance()) return logic->GoalParam;
        return self ? self->levelInfo.GoalParam : 0;
    };
    // The engine has counted the points before it tells the HUD: the roll heads for its total,
    // so the display never drifts from the engine's score.
    engine.AddScore = [self](int delta) {
        if (GameLogic* logic = GameLogic::Instance()) return logic->GameState.Score;
        return self ? self->targetScore + delta : delta;
    };
    engine.WaitResolveTime = [](float seconds) {
        if (GameLogic* logic = GameLogic::Instance()) logic->SetWaitResolveTime(seconds);
    };
    engine.IsScrollOnTop = [] {
        GameLogic* logic = GameLogic::Instance();
        return logic && logic->gameScroll && logic->gameScroll->IsScrollOnTop;
    };
    engine.DestroyColorBubbleCount = [] {
        std::array<int, 8> counts{};
        if (GameLogic* logic = GameLogic::Instance())
            for (const auto& [colour, n] : logic->DestroyColorBubbleCount) {
                int i = static_cast<int>(colour);
                if (i >= 0 && i < 8) counts[i] = n;
            }
        return counts;
    };
    hooksInstalled_ = true;
}

void GameUIManager::Button_RestartGame() {
    PlayerDataManager* data = PlayerDataManager::Instance();
    platform::Log::Info("重玩==" + std::to_string(Common::LevelRetryCount) + "==" + std::to_string(data->CurSelectLevel()) +
                        "==" + std::to_string(data->CurUnlockLevel()));
    if (ResultStr != "win") Common::LevelRetryCount = platform::AddSaturating(Common::LevelRetryCount, 1);
    if (StartEndTipPanel* tip = StartEndTipPanel::Instance()) {
        Common::CurGuide = GuideType::Null;
        tip->OnClose();
    }
    if (Common::CurGameMode == GameMode::Normal && data->CurSelectLevel() == data->CurUnlockLevel() &&
        data->CurUnlockLevel() >= Common::GameConfiguration().StartLevel) {
        // Replaying the newest level ends the rocket streak.
        data->SetIsPass_Rocket(3);
        data->SetContinuityPass(0);
    }
    if (GameLogic* logic = GameLogic::Instance()) {
        logic->EndGame(false, "restart");
        logic->RestartGame();
    }
}

void GameUIManager::Button_ExitGame() {
    if (GameLogic* logic = GameLogic::Instance()) {
        logic->EndGame(false, "exit");
        logic->ExitGame();
    }
}

void GameUIManager::Button_Next() {
    Common::RocketItemCount = 0;
    PlayerDataManager* data = PlayerDataManager::Instance();
    platform::Log::Info(std::to_string(data->CurSelectLevel()) + "===" + std::to_string(data->CurUnlockLevel()));
    const Pellora::GameConfiguration& config = Common::GameConfiguration();
    if (Common::CurGameMode == GameMode::Normal) {
        int unlocked = data->CurUnlockLevel();
        if (data->CurSelectLevel() == unlocked && unlocked != config.MaxLevel && unlocked >= config.StartLevel &&
            Common::IsNetworkOn) {
            data->SetIsPass_Rocket(2);
            data->SetContinuityPass(platform::AddSaturating(data->ContinuityPass(), 1));
        }
        // After the last level the game starts again at level 1.
        int next = data->CurSelectLevel() + 1;
        if (next > config.MaxLevel) next = next % (config.MaxLevel + 1);
        if (next == 0) next = 1;
        if (next >= unlocked) data->SetCurUnlockLevel(next);
        data->SetCurSelectLevel(next);
    }
    if (GameLogic* logic = GameLogic::Instance()) {
        logic->EndGame(false, "next");
        logic->RestartGame();
    }
}

void GameUIManager::UninstallHudHooks() {
    if (!hooksInstalled_) return;
    hooksInstalled_ = false;
    if (LevelHud::Live().get() == this) LevelHud::Live().Reset();
    Engine() = {};
}

}  // namespace Pellora
