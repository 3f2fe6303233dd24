#pragma once
// The confirmation the lose flow asks before a level is given up ("loseSure") or replayed
// ("loseReplay"): it lists what the player would lose (the goal's progress, the streak's
// rockets, the level's treasure-map pieces). Backing out returns to the continue offer. The
// replay that keeps a rocket asks for a rewarded advertisement first.
#include <string>
#include <vector>

#include "game/framework/ArgumentPanel.h"
#include "game/framework/BaseUI.h"
#include "game/ingame/GameUIManager.h"  // TaskNeedItem
#include "platform/core/Ref.h"

namespace platform {
class Transform;
}

namespace Pellora {

class SurePanel2 : public BaseUI<SurePanel2>, public ArgumentPanel {
public:
    SurePanel2() = default;

    // "loseSure" or "loseReplay"; any other mode builds the list only and shows no mode.
    void Init(const std::string& mode);
    // Opened by id: the first argument is the mode.
    void TakeArguments(const std::vector<std::string>& args) override { Init(args.empty() ? std::string() : args[0]); }
    // The close buttons, "btn_no" and the back key: back to the continue offer.
    void OnClose() override;
    using BaseUIBase::OnClose;

    void OnGiveUp();
    void OnReplay();
    // Replays keeping one rocket, once a rewarded advertisement has completed.
    void OnReplayAd();

    const std::string& Mode() const { return mode_; }
    const std::vector<TaskNeedItem>& LossList() const { return loss_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildLossList();
    void ShowLossList();
    // Plays the click, closes with the standard close and runs `then` once the dialog is gone.
    void CloseThen(std::function<void()> then);

    platform::Ref<platform::Transform> bgRoot;  // "bg"
    platform::Ref<platform::Transform> modeRoot;  // "bg/loseSure" or "bg/loseReplay"
    platform::Ref<platform::Transform> adPng;     // "btns/btn_replayAd/AdPng"
    std::vector<TaskNeedItem> loss_;
    std::string mode_;
    bool acting_ = false;  // one tap, one action
};

}  // namespace Pellora
