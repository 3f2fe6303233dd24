/*
 * Forwards engine calls to whichever GameUIManager is live at that moment. The manager is looked
 * up again on every call and no pointer is kept, so one installed object serves level after level.
 * Most calls are simply dropped when no manager is up, queries answer false, 0 or null, and Win,
 * Lose and GetGift hand over to NullHud. A few calls also act on the tip or guide panel directly,
 * and these clear the current guide before closing a tip.
 */
#pragma once
// The HUD the turn engine and the level screen talk to: installed once at start-up, each call
// reaches the level scene's HUD while one is up and gets the null answers otherwise.
#include <memory>

#include "game/data/Common.h"
#include "game/engine/HudPort.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/PanelId.h"
#include "game/ingame/GameUIManager.h"
#include "game/ingame/GuidePanel.h"
#include "game/ingame/LevelGuideDriver.h"
#include "game/ingame/StartEndTipPanel.h"
#include "platform/core/Format.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace Pellora {

// A new override should test Live() in the same way, since the engine may call at a time when no
// level scene exists. Live() returns the reference itself, which lets the manager put itself in.
class LevelHud : public NullHud {
public:
    // The level scene's HUD, while it is up (it sets itself when it starts).
    static platform::Ref<GameUIManager>& Live();

    void AddScore(int points) override {
        if (GameUIManager* ui = Live().get()) ui->AddScore(points);
    }
    void SetTarget(int colorsLeft, bool force) override {
        if (GameUIManager* ui = Live().get()) ui->SetTarget(colorsLeft, force);
    }
    // Takes the same path as an unforced SetTarget; the second number is not used by this HUD.
    void GoalProgress(int shown, int) override {
        if (GameUIManager* ui = Live().get()) ui->SetTarget(shown, false);
    }
    // The level is dereferenced for the manager, so a null level is ignored here instead of being
    // passed on.
    void Initialize(std::shared_ptr<const LevelData> level) override {
        if (GameUIManager* ui = Live().get(); ui && level) ui->Initialize(*level);
    }
    void ShowBottom(float duration, float delay) override {
        if (GameUIManager* ui = Live().get()) ui->ShowBottom(duration, delay);
    }
    void ShowTop(float duration, float delay) override {
        if (GameUIManager* ui = Live().get()) ui->ShowTop(duration, delay);
    }
    void HideBagInGame(float duration) override {
        if (GameUIManager* ui = Live().get()) ui->HideBagInGame(duration);
    }
    // Falls back to the base so that a win is still handled when no level scene is up; Lose and
    // GetGift follow the same pattern.
    void Win() override {
        if (GameUIManager* ui = Live().get())
            ui->Win();
        else
            NullHud::Win();
    }
    void Lose() override {
        if (GameUIManager* ui = Live().get())
            ui->Lose();
        else
            NullHud::Lose();
    }
    // Writes the label directly, so both the manager and its text must exist. The bare number is
    // shown: 12 shots left reads "12".
    void ShotCountChanged(int shotsLeft) override {
        if (GameUIManager* ui = Live().get(); ui && ui->numBubblesText) ui->numBubblesText->SetText(platform::Format("{0}", shotsLeft));
    }
    void FpsAnalysis() override {
        if (GameUIManager* ui = Live().get()) ui->FpsAnalysis();
    }
    // Does nothing without a live HUD, not even closing an open tip.
    void StartTargetPanelShow() override {
        GameUIManager* ui = Live().get();
        if (!ui) return;
        if (StartEndTipPanel* open = StartEndTipPanel::Instance()) {
            // Cleared before OnClose, so whatever the closing sets off already sees that no guide
            // is running.
            Common::CurGuide = GuideType::Null;
            open->OnClose();
        }
        // An offer that opened with the level shows the tip when it closes.
        if (!ui->IsStartShowPanel) ui->StartTargetPanelShow();
    }
    void LockCover_Close(InGameButtonSlot slot) override {
        // The second argument is fixed here and in LockCover_Open, so the engine names only the
        // slot.
        if (GameUIManager* ui = Live().get()) ui->LockCover_Close(slot, 10);
    }
    void LockCover_Open(InGameButtonSlot slot) override {
        if (GameUIManager* ui = Live().get()) ui->LockCover_Open(slot, 2);
    }
    // While the player aims the top bar dims out of the way; the few-shots warning opens its tip.
    void TopShoottingMode(bool aiming) override {
        if (GameUIManager* ui = Live().get()) ui->TopShoottingMode(aiming);
    }
    // The manager takes the colour as four separate channels in the order r, g, b, a; swapping two
    // would compile without complaint.
    void SwapBubbleColorChange(platform::Color c, float duration, bool isSp) override {
        if (GameUIManager* ui = Live().get()) ui->SwapBubbleColorChange(c.r, c.g, c.b, c.a, duration, isSp);
    }
    // The manager receives the mode as a plain int, so the enum's numeric values are part of the
    // agreement between the two. The same holds for the gift type in GetGift.
    void SwapBubbleModeChange(SwapButtonMode mode) override {
        if (GameUIManager* ui = Live().get()) ui->SwapBubbleModeChange(static_cast<int>(mode));
    }
    void ShowLastShootWarring() override {
        if (GameUIManager* ui = Live().get()) ui->ShowLastShootWarring();
    }
    void ShowAddOrSubShootBubbleText(int change) override {
        if (GameUIManager* ui = Live().get()) ui->ShowAddOrSubShootBubbleText(change);
    }
    void Hapic(HapticType type, float intensity, float duration, float amplitude, float frequency) override {
        if (GameUIManager* ui = Live().get()) ui->Hapic(type, intensity, duration, amplitude, frequency);
    }
    void Shake(float duration, float strength, int times, float delay, ShakeType type, platform::Vector3 position,
               platform::Vector3 direction) override {
        if (GameUIManager* ui = Live().get()) ui->Shake(duration, strength, times, delay, type, position, direction);
    }
    void SetBoosterButtonFill(PropType type, float fill, float duration, bool isFlash) override {
        if (GameUIManager* ui = Live().get()) ui->SetBoosterButtonFill(type, fill, duration, isFlash);
    }
    bool IsStarCollect() override {
        GameUIManager* ui = Live().get();
        return ui && ui->IsStarCollect();
    }
    // The first bomb or laser shot on its tutorial level ends that tutorial.
    void CloseGuide() override {
        // The live HUD is only a gate here: it is not called, but without it an open guide panel
        // is left alone.
        if (!Live().get()) return;
        if (GuidePanel* guide = GuidePanel::Instance()) guide->OnClose();
    }
    void ShowSwapTip() override {
        // ShowSwapTip makes its own checks as well and gives up if another guide is open or the
        // swap button is missing.
        if (Live().get()) LevelGuideDriver::ShowSwapTip();
    }
    void GetGift(GiftType giftType) override {
        if (GameUIManager* ui = Live().get())
            ui->GetGift(static_cast<int>(giftType));
        else
            NullHud::GetGift(giftType);
    }
    void ShowBoosterBottomUpAnim(int type) override {
        if (GameUIManager* ui = Live().get()) ui->ShowBoosterBottomUpAnim(type);
    }
    // Can be null, both here and in GoalTarget, so a caller that flies something to the target has
    // to test the result first.
    platform::Transform* BagTarget() override {
        GameUIManager* ui = Live().get();
        return ui ? ui->BagTargetTransform() : nullptr;
    }
    platform::Transform* GoalTarget() override {
        GameUIManager* ui = Live().get();
        return ui ? ui->TargetTransform() : nullptr;
    }
    void ShowBagInGame(float duration, float delay, float autoHide) override {
        if (GameUIManager* ui = Live().get()) ui->ShowBagInGame(duration, delay, autoHide);
    }
    void GetGameCoin(int num) override {
        if (GameUIManager* ui = Live().get()) ui->GetGameCoin(num);
    }
    void GetGameMapPiece(int num, int type) override {
        if (GameUIManager* ui = Live().get()) ui->GetGameMapPiece(num, type);
    }
    // 0 can mean either no stars yet or no HUD; the caller cannot tell the two apart.
    int CurStarCount() override {
        GameUIManager* ui = Live().get();
        return ui ? ui->curStarCount : 0;
    }
    void TaskNeed() override {
        if (GameUIManager* ui = Live().get()) ui->TaskNeed("", nullptr);
    }
    // The win presentation clears the screen of tips and an open tutorial (a booster gift's)
    // and shows the closing tip.
    void EndTipShow() override {
        GameUIManager* ui = Live().get();
        if (!ui) return;
        if (StartEndTipPanel* open = StartEndTipPanel::Instance()) {
            // As in StartTargetPanelShow, the guide is cleared before the old tip closes, so the
            // closing does not run with a guide still marked as current.
            Common::CurGuide = GuideType::Null;
            open->OnClose();
        }
        // The guide panel is closed before the end tip is loaded, so the tip does not share the
        // screen with a tutorial.
        ui->CloseGuidePanel();
        BaseUIPanel::Instance()->LoadPref(PanelId::StartEndTipPanel, false);
        // The instance is read again after loading, because the earlier pointer belonged to the
        // tip just closed. This tip stays for 1.5 where the returning start tip stays for 1.
        if (StartEndTipPanel* tip = StartEndTipPanel::Instance()) tip->ShowText("end", true, 1.5f, true, true);
    }
};

}  // namespace Pellora
