/*
 * Fills two tables of function slots with small lambdas: the HudHooks slots lead to the HUD
 * manager, the EngineLinks slots to GameLogic. Every lambda tests the singleton it needs before
 * using it, so a call that finds none is dropped, falls back to opening a panel, or returns a
 * substitute value. Install keeps no state of its own; the slots hold everything.
 */
#include "game/ingame/LevelHudLinks.h"

#include <array>

#include "game/base/KestUtils.h"
#include "game/board/LevelData.h"
#include "game/engine/GameLogic.h"
#include "game/engine/HudHooks.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/GameUIManager.h"
#include "platform/core/Ref.h"

namespace Pellora {

namespace {
GameUIManager* Hud() { return GameUIManager::Instance(); }

// A slot someone has filled already (a test, the HUD itself) keeps its function.
template <class Fn, class F>
void Fill(Fn& slot, F&& f) {
    // A second Install finds the slots filled and changes nothing, so the first function given to
    // a slot stays until that slot is emptied.
    if (!slot) slot = std::forward<F>(f);
}

void OpenPanel(PanelId id) {
    if (BaseUIPanel* panels = BaseUIPanel::Instance()) panels->LoadPref(id, true);
}
}  // namespace

void LevelHudLinks::Install() {
    HudHooks::Functions& hooks = HudHooks::Get();
    Fill(hooks.AddScore, [](int points) {
        if (GameUIManager* ui = Hud()) ui->AddScore(points);
    });
    Fill(hooks.SetTarget, [](int colorsLeft, bool force) {
        if (GameUIManager* ui = Hud()) ui->SetTarget(colorsLeft, force);
    });
    Fill(hooks.Initialize, [](std::shared_ptr<const LevelData> level) {
        // A null level is dropped here, since it is dereferenced for the call.
        if (GameUIManager* ui = Hud(); ui && level) ui->Initialize(*level);
    });
    Fill(hooks.ShowTop, [](float duration, float delay) {
        if (GameUIManager* ui = Hud()) ui->ShowTop(duration, delay);
    });
    Fill(hooks.ShowBottom, [](float duration, float delay) {
        GameUIManager* ui = Hud();
        if (!ui) return;
        // ShowTop hands its delay on, but the HUD's ShowBottom gets only a duration, so the wait
        // happens here. The HUD may go during that wait, hence the Ref that is tested again
        // afterwards.
        KestUtils::Instance()->DoBeforeTime_Once(delay, [hud = platform::Ref<GameUIManager>(ui), duration] {
            if (hud) hud->ShowBottom(duration);
        });
    });
    Fill(hooks.Hapic, [](HapticType type, float intensity, float duration, float amplitude, float frequency) {
        if (GameUIManager* ui = Hud()) ui->Hapic(type, intensity, duration, amplitude, frequency);
    });
    Fill(hooks.Win, [] {
        // Without a HUD the end of the level still has to lead on, so the panel is opened
        // directly.
        if (GameUIManager* ui = Hud())
            ui->Win();
        else
            OpenPanel(PanelId::ResultPanel);
    });
    Fill(hooks.Lose, [] {
        if (GameUIManager* ui = Hud())
            ui->Lose();
        else
            OpenPanel(PanelId::LosePanel1);
    });

    GameUIManager::EngineLinks& engine = GameUIManager::Engine();
    Fill(engine.CurGoalType, [] {
        GameLogic* logic = GameLogic::Instance();
        return logic ? logic->CurGoalType : GoalType::Bubbles;
    });
    Fill(engine.GoalParam, [] {
        GameLogic* logic = GameLogic::Instance();
        return logic ? logic->GoalParam : 0;
    });
    // The engine has counted the points before it tells the HUD: the HUD only takes the total.
    Fill(engine.AddScore, [](int delta) {
        // Without an engine the delta itself comes back, as if the score had started from 0.
        GameLogic* logic = GameLogic::Instance();
        return logic ? logic->GameState.Score : delta;
    });
    Fill(engine.WaitResolveTime, [](float seconds) {
        if (GameLogic* logic = GameLogic::Instance()) logic->SetWaitResolveTime(seconds);
    });
    Fill(engine.DestroyColorBubbleCount, [] {
        std::array<int, 8> counts{};
        if (GameLogic* logic = GameLogic::Instance())
            for (int i = 0; i < 8; ++i) {
                // find leaves the engine's map as it is, where operator[] would insert an entry
                // for a colour not yet counted. Colours without an entry stay 0.
                auto it = logic->DestroyColorBubbleCount.find(static_cast<ColorType>(i));
                if (it != logic->DestroyColorBubbleCount.end()) counts[i] = it->second;
            }
        return counts;
    });
}

}  // namespace Pellora
