// The level HUD plugged into the turn engine and the level screen (LevelHud.h), what it reads
// of the engine, and the level's restart, exit and next buttons.
#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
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

// Ties the level manager to the turn engine and runs the buttons that leave a level. The manager
// puts itself into this reference in Awake and clears it in OnDestroy, so it can be empty between
// levels. Restart and next settle the streak and level numbers first, and only then does the
// engine get EndGame with a reason, followed by RestartGame; exit goes straight to EndGame and
// ExitGame.
platform::Ref<GameUIManager>& LevelHud::Live() {
    static platform::Ref<GameUIManager> hud;
    return hud;
}

HudPort& GameUIManager::LevelHudPort() {
    static LevelHud hud;
    return hud;
}

std::array<int, 8> GameUIManager::DestroyedColourCounts() {
    std::array<int, 8> counts{};
    if (GameLogic* logic = GameLogic::Instance())
        for (const auto& [colour, n] : logic->DestroyColorBubbleCount) {
            int i = static_cast<int>(colour);
            // Colours outside 0 to 7 are dropped, and colours the engine never counted stay 0.
            if (i >= 0 && i < 8) counts[i] = n;
        }
    return counts;
}

void GameUIManager::Button_RestartGame() {
    PlayerDataManager* data = PlayerDataManager::Instance();
    platform::Log::Info("重玩==" + std::to_string(Common::LevelRetryCount) + "==" + std::to_string(data->CurSelectLevel()) +
                        "==" + std::to_string(data->CurUnlockLevel()));
    // ResultStr must be read before the restart, because ResetGameUIData empties it. A replay
    // after a win is no retry.
    if (ResultStr != "win") Common::LevelRetryCount = platform::AddSaturating(Common::LevelRetryCount, 1);
    if (StartEndTipPanel* tip = StartEndTipPanel::Instance()) {
        Common::CurGuide = GuideType::Null;
        tip->OnClose();
    }
    if (LevelAttempt::Current().Mode == GameMode::Normal && data->CurSelectLevel() == data->CurUnlockLevel() &&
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
    // CurLevelItemData adds the streak to this count, so rockets would pile up from level to level
    // without the reset.
    LevelAttempt::Current().RocketItemCount = 0;
    PlayerDataManager* data = PlayerDataManager::Instance();
    platform::Log::Info(std::to_string(data->CurSelectLevel()) + "===" + std::to_string(data->CurUnlockLevel()));
    const Pellora::GameConfiguration& config = Common::GameConfiguration();
    if (LevelAttempt::Current().Mode == GameMode::Normal) {
        int unlocked = data->CurUnlockLevel();
        // Tested before the unlocked level moves on; afterwards the two numbers would no longer
        // match.
        if (data->CurSelectLevel() == unlocked && unlocked != config.MaxLevel && unlocked >= config.StartLevel &&
            Common::IsNetworkOn) {
            data->SetIsPass_Rocket(2);
            data->SetContinuityPass(platform::AddSaturating(data->ContinuityPass(), 1));
        }
        // After the last level the game starts again at level 1.
        int next = data->CurSelectLevel() + 1;
        // With MaxLevel 500, level 501 gives 501 % 501 = 0, which the next line turns into 1.
        if (next > config.MaxLevel) next = next % (config.MaxLevel + 1);
        if (next == 0) next = 1;
        // Replaying level 12 with 30 unlocked gives 13 and leaves the unlocked level alone.
        if (next >= unlocked) data->SetCurUnlockLevel(next);
        data->SetCurSelectLevel(next);
    }
    if (GameLogic* logic = GameLogic::Instance()) {
        logic->EndGame(false, "next");
        logic->RestartGame();
    }
}

}  // namespace Pellora
