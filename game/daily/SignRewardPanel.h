#pragma once
// The end of a sign-in challenge level (panel 57), opened by the game screen with the level's
// gold and "win" or "lose". The gold is stored when the panel takes it, before any button;
// claiming only flies the coins and counts the bar up, then the calendar opens again. A loss
// offers a retry of the same level or the way back to the calendar.
#include <string>
#include <vector>

#include "game/framework/ArgumentPanel.h"
#include "game/framework/BaseUI.h"
#include "platform/core/Ref.h"

namespace platform {
class Transform;
}

namespace Pellora {

class SignRewardPanel : public BaseUI<SignRewardPanel>, public ArgumentPanel {
public:
    SignRewardPanel() = default;

    // Shows the gold as it was and stores the gain at once.
    void UpdateGetGold(int n);
    // "win" or "lose"; any other text changes nothing.
    void UpdateUI(const std::string& result);
    // Opened by id: the gold (a number) and the result.
    void TakeArguments(const std::vector<std::string>& args) override;

    void ClaimChallengeGold();
    void RetryChallenge();
    void BackToCalendar();

protected:
    void Awake() override;
    void Start() override;

private:
    void CoinArrived(platform::Transform* coin, int k);

    platform::Ref<platform::Transform> Bg, Btn_collect, Btn_close, GoldBar, Gold1, Gold2, Title;
    std::string result_;
    bool claimed_ = false;
};

}  // namespace Pellora
