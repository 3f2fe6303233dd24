/*
 * Answers questions and carries out commands for code that knows only the port, by passing them to
 * whichever level screen, game UI or panel is open at that moment. No pointer is kept between
 * calls, so a screen may close and another open without the port being told. When the target is
 * not there, queries give a neutral value such as null, 0 or an empty string, and commands are
 * mostly dropped without a sign. Panels are loaded first and looked up afterwards.
 */
#include "game/ingame/OpenLevelScreen.h"

#include "game/engine/PlayerBubbles.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/BuyPropTrunPanel.h"
#include "game/ingame/GameScreen.h"
#include "game/ingame/GameUIManager.h"
#include "game/ingame/GuidePanel.h"
#include "game/ingame/InGameBoosterButton.h"
#include "game/ingame/ResultPanel.h"
#include "game/ingame/StartEndTipPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace Pellora {
namespace {

// Null while no game UI is up, so each user has to test it.
GameUIManager* Ui() { return GameUIManager::Instance(); }

// The overrides are private here, so they can be reached only through LevelScreenPort.
class OpenLevelScreen final : public LevelScreenPort {
    bool IsGameScreenOpen() override { return GameScreen::Instance() != nullptr; }
    bool IsGameUIUp() override { return Ui() != nullptr; }
    // Gives a pointer to the manager's own list, not a copy, so it must not be kept beyond the
    // game UI's life. An unknown name gives null, just as a missing UI does.
    const std::vector<platform::Sprite*>* GameUISprites(std::string_view list) override {
        GameUIManager* ui = Ui();
        if (!ui) return nullptr;
        const std::vector<platform::Sprite*>* found = nullptr;
        if (list == "LifePngs") found = &ui->LifePngs;
        if (list == "FragmentPngs") found = &ui->FragmentPngs;
        if (list == "rewardIconPngs") found = &ui->rewardIconPngs;
        if (list == "rewardIconPngs2") found = &ui->rewardIconPngs2;
        if (list == "IconPropPngs") found = &ui->IconPropPngs;
        if (list == "ColorBubblePngs") found = &ui->ColorBubblePngs;
        if (list == "BoxPngs") found = &ui->BoxPngs;
        // The level map's manager holds no sprite tables: an empty one is no list.
        return found && !found->empty() ? found : nullptr;
    }
    void FitUnderSafeArea(platform::RectTransform* rect) override {
        if (GameUIManager* ui = Ui()) ui->UIFit(rect, true);
    }
    // 1 leaves a size multiplied by the ratio unchanged.
    float UiRatio() override { return Ui() ? Ui()->ratioX : 1; }
    void RestartLevel() override {
        if (GameUIManager* ui = Ui()) ui->Button_RestartGame();
    }
    void ExitLevel() override {
        if (GameUIManager* ui = Ui()) ui->Button_ExitGame();
    }
    void ReplayOrRestart() override {
        if (GameUIManager* ui = Ui())
            ui->ReplayGetProp([](bool shown) {
                // The UI is looked up again instead of captured, because it may have gone by the
                // time the answer comes. The level restarts only when nothing was shown.
                if (!shown)
                    if (GameUIManager* u = GameUIManager::Instance()) u->Button_RestartGame();
            });
    }
    int LevelBoss(int level) override { return Ui() ? Ui()->GetCurLevelBoss(level) : 0; }
    std::string LevelGuideText() override { return Ui() ? Ui()->CurLevelGuideStr : std::string(); }
    // Null both without a game UI and while the UI has no counter text.
    platform::Transform* ShotsCounter() override {
        return Ui() && Ui()->numBubblesText ? Ui()->numBubblesText->transform() : nullptr;
    }
    void CountBoughtBooster(PropType booster, int amount) override {
        if (GameUIManager* ui = Ui()) ui->CountBoughtBooster(booster, amount);
    }
    // The flag marks a start panel that is still owed; without it the call does nothing.
    void ShowDeferredStartTip() override {
        if (GameUIManager* ui = Ui(); ui && ui->IsStartShowPanel) ui->StartTargetPanelShow();
    }
    int ShotsFired() override {
        GameScreen* screen = GameScreen::Instance();
        // The screen's PlayerBubbles reference is of a more general type, so the cast finds the
        // launcher; no screen or another type counts as 0 shots.
        auto* launcher = screen ? dynamic_cast<PlayerBubbles*>(screen->PlayerBubbles.get()) : nullptr;
        return launcher ? launcher->ShootCount : 0;
    }
    // Without a game UI the caller's items stay as they were passed in.
    void TaskProgress(std::vector<TaskNeedItem>& items) override {
        if (GameUIManager* ui = Ui()) ui->TaskNeed("", &items);
    }
    void PressBoosterButton(PropType booster) override {
        if (InGameBoosterButton* button = InGameBoosterButton::Find(booster)) button->Button_Pressed(false);
    }
    void OpenBoosterWheel(PropType booster) override {
        BaseUIPanel::Instance()->LoadPref(PanelId::BuyPropTrunPanel, true);
        // Looked up after the load, so that a wheel it has just opened receives the pool.
        if (BuyPropTrunPanel* wheel = BuyPropTrunPanel::Instance()) wheel->SetRewardPool(booster);
    }
    void CloseStartEndTip() override {
        if (StartEndTipPanel* tip = StartEndTipPanel::Instance()) tip->OnClose();
    }
    void ShowStartEndTip(const std::string& kind) override {
        // An open tip is closed first, so that the new text goes to a freshly loaded panel and not
        // to the old one.
        CloseStartEndTip();
        if (BaseUIPanel* panels = BaseUIPanel::Instance()) panels->LoadPref(PanelId::StartEndTipPanel, false);
        if (StartEndTipPanel* tip = StartEndTipPanel::Instance()) tip->ShowText(kind, true, 1.0f, true, true);
    }
    bool IsResultOpen() override { return ResultPanel::Instance() != nullptr; }
    void ShowResultLives(int lives) override {
        if (ResultPanel* result = ResultPanel::Instance()) result->UpdateUI(lives);
    }
    // Brings back a result panel that was faded out but not closed; without one, the guide is left
    // alone too.
    void ShowResultAgain() override {
        ResultPanel* result = ResultPanel::Instance();
        if (!result) return;
        if (GuidePanel* guide = GuidePanel::Instance()) guide->GuideT6Down(true);
        if (auto* group = result->gameObject()->GetComponent<platform::CanvasGroup>()) {
            // The group is set as the tween's target so that killing tweens by that group also
            // finds this fade. Input is allowed at once, not after the 0.3 seconds.
            platform::DOFade(group, 1, 0.3f).SetTarget(group);
            group->SetInteractable(true);
        }
    }
    void ColorBlindMode(bool on) override {
        if (GameUIManager* ui = Ui()) ui->ColorBlindMode(on);
    }
    void ShowAimDots(bool on) override {
        if (GameUIManager* ui = Ui()) ui->SetShooterShowDots(on);
    }
};

}  // namespace

// The port is built on the first call and the same object is returned from then on. It has no
// fields, so all callers can share it.
LevelScreenPort& OpenLevelScreenPort() {
    static OpenLevelScreen port;
    return port;
}

}  // namespace Pellora
