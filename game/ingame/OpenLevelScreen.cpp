#include "game/ingame/OpenLevelScreen.h"

#include "game/ingame/GameScreen.h"
#include "game/ingame/GameUIManager.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

namespace Pellora {
namespace {

GameUIManager* Ui() { return GameUIManager::Instance(); }

class OpenLevelScreen final : public LevelScreenPort {
    bool IsGameScreenOpen() override { return GameScreen::Instance() != nullptr; }
    bool IsGameUIUp() override { return Ui() != nullptr; }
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
                if (!shown)
                    if (GameUIManager* u = GameUIManager::Instance()) u->Button_RestartGame();
            });
    }
    int LevelBoss(int level) override { return Ui() ? Ui()->GetCurLevelBoss(level) : 0; }
    std::string LevelGuideText() override { return Ui() ? Ui()->CurLevelGuideStr : std::string(); }
    platform::Transform* ShotsCounter() override {
        return Ui() && Ui()->numBubblesText ? Ui()->numBubblesText->transform() : nullptr;
    }
    void CountBoughtBooster(PropType booster, int amount) override {
        if (GameUIManager* ui = Ui()) ui->CountBoughtBooster(booster, amount);
    }
    void ShowDeferredStartTip() override {
        if (GameUIManager* ui = Ui(); ui && ui->IsStartShowPanel) ui->StartTargetPanelShow();
    }
    void ColorBlindMode(bool on) override {
        if (GameUIManager* ui = Ui()) ui->ColorBlindMode(on);
    }
    void ShowAimDots(bool on) override {
        if (GameUIManager* ui = Ui()) ui->SetShooterShowDots(on);
    }
};

}  // namespace

LevelScreenPort& OpenLevelScreenPort() {
    static OpenLevelScreen port;
    return port;
}

}  // namespace Pellora
