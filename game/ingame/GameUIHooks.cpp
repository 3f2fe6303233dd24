// The level HUD plugged into the turn engine and the level screen: what they report reaches
// the score roll, the goal counter, the shots counter and the hand-off; what the HUD asks of
// the engine (goal, resolve wait, counts) is read from it.
#include "game/board/BoardHooks.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/engine/GameLogic.h"
#include "game/engine/GameScroll.h"
#include "game/engine/HudHooks.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/GameUIManager.h"
#include "game/ingame/GuidePanel.h"
#include "game/ingame/StartEndTipPanel.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Saturating.h"
#include "platform/ui/Text.h"

namespace Pellora {

void GameUIManager::InstallHudHooks() {
    platform::Ref<GameUIManager> self(this);
    HudHooks::Functions& hud = HudHooks::Get();
    hud.GetGift = [self](GiftType giftType) {
        if (self) {
            self->GetGift(static_cast<int>(giftType));
            return;
        }
        Common::GiftGuideState = 1;
        if (GameLogic* logic = GameLogic::Instance()) logic->GiftHandedOver();
    };
    hud.ShowBoosterBottomUpAnim = [self](int type) {
        if (self) self->ShowBoosterBottomUpAnim(type);
    };
    hud.AddScore = [self](int points) {
        if (self) self->AddScore(points);
    };
    hud.SetTarget = [self](int colorsLeft, bool force) {
        if (self) self->SetTarget(colorsLeft, force);
    };
    hud.GoalProgress = [self](int shown, int) {
        if (self) self->SetTarget(shown, false);
    };
    hud.Initialize = [self](std::shared_ptr<const LevelData> level) {
        if (self && level) self->Initialize(*level);
    };
    hud.ShowTop = [self](float duration, float delay) {
        if (self) self->ShowTop(duration, delay);
    };
    hud.ShowBottom = [self](float duration, float delay) {
        if (self) self->ShowBottom(duration, delay);
    };
    hud.HideBagInGame = [self](float duration) {
        if (self) self->HideBagInGame(duration);
    };
    hud.ShowBagInGame = [self](float duration, float delay, float autoHide) {
        if (self) self->ShowBagInGame(duration, delay, autoHide);
    };
    hud.BagTarget = [self]() { return self ? self->BagTargetTransform() : nullptr; };
    hud.GoalTarget = [self]() { return self ? self->TargetTransform() : nullptr; };
    hud.GetGameCoin = [self](int num) {
        if (self) self->GetGameCoin(num);
    };
    hud.GetGameMapPiece = [self](int num, int type) {
        if (self) self->GetGameMapPiece(num, type);
    };
    hud.Win = [self] {
        if (self) self->Win();
    };
    hud.Lose = [self] {
        if (self) self->Lose();
    };
    hud.ShotCountChanged = [self](int shotsLeft) {
        if (self && self->numBubblesText) self->numBubblesText->SetText(platform::Format("{0}", shotsLeft));
    };
    hud.FpsAnalysis = [self] {
        if (self) self->FpsAnalysis();
    };
    hud.StartTargetPanelShow = [self] {
        if (!self) return;
        if (StartEndTipPanel* open = StartEndTipPanel::Instance()) {
            Common::CurGuide = GuideType::Null;
            open->OnClose();
        }
        // An offer that opened with the level shows the tip when it closes.
        if (!self->IsStartShowPanel) self->StartTargetPanelShow();
    };
    // While the player aims the top bar dims out of the way; the few-shots warning opens its tip.
    hud.TopShoottingMode = [self](bool aiming) {
        if (self) self->TopShoottingMode(aiming);
    };
    hud.ShowLastShootWarring = [self] {
        if (self) self->ShowLastShootWarring();
    };
    hud.ShowAddOrSubShootBubbleText = [self](int change) {
        if (self) self->ShowAddOrSubShootBubbleText(change);
    };
    hud.Hapic = [self](HapticType type, float intensity, float duration, float amplitude, float frequency) {
        if (self) self->Hapic(type, intensity, duration, amplitude, frequency);
    };
    hud.Shake = [self](float duration, float strength, int times, float delay, ShakeType type,
                       platform::Vector3 position, platform::Vector3 direction) {
        if (self) self->Shake(duration, strength, times, delay, type, position, direction);
    };

    // The first bomb or laser shot on its tutorial level ends that tutorial.
    hud.CloseGuide = [] {
        if (GuidePanel* guide = GuidePanel::Instance()) guide->OnClose();
    };
    hud.CurStarCount = [self] { return self ? self->curStarCount : 0; };
    hud.TaskNeed = [self] {
        if (self) self->TaskNeed("", nullptr);
    };
    // The win presentation clears the screen of tips and an open tutorial (a booster gift's)
    // and shows the closing tip.
    hud.EndTipShow = [self] {
        if (!self) return;
        if (StartEndTipPanel* open = StartEndTipPanel::Instance()) {
            Common::CurGuide = GuideType::Null;
            open->OnClose();
        }
        self->CloseGuidePanel();
        BaseUIPanel::Instance()->LoadPref(PanelId::StartEndTipPanel, false);
        if (StartEndTipPanel* tip = StartEndTipPanel::Instance()) tip->ShowText("end", true, 1.5f, true, true);
    };

    InstallBoosterHooks();

    BoardHooks::SetLevelItems([self](const LevelData& level) {
        return self ? self->CurLevelItemData(level) : LevelItemData{};
    });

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
    HudHooks::Reset();
    BoardHooks::SetLevelItems({});
    Engine() = {};
}

}  // namespace Pellora
