#pragma once
// The free gold panel (the map's offer for players outside the free edition and the Ad segment)
// and the gift gold panel (free edition, opened when gold runs short): a rewarded ad for gold, a
// number of ads a day and a cooldown between two. At the day's limit the ad button stays away:
// no further ad is offered or paid that day.
#include <string>
#include <vector>

#include "game/framework/BaseUI.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

// The nodes both panels have: "bg", its "btn_ad" and "btn_close", and the cooldown "Text_time".
struct GoldAdNodes {
    platform::Ref<platform::Transform> background, adButton, closeButton, cooldownObject;
    platform::Ref<platform::Text> cooldownText;

    void LookUp(platform::Transform* root);
};

class FreeGoldPanel : public BaseUI<FreeGoldPanel> {
public:
    FreeGoldPanel() = default;

    void UpdateBtnAd();
    // After the day's last ad, once its fly-in ended: closes and gives the bonus booster.
    void BoxOpen();
    void OnAdClick();
    void OnAdReward();
    using BaseUI<FreeGoldPanel>::OnClose;
    void OnClose() override;

    // The bonus booster's reward kind for a roll 0..100: Light below 80, else Fire.
    static int BoxRewardKind(int roll);
    static std::vector<std::vector<std::string>> LoadRewardLists();

    std::vector<std::vector<std::string>> rewardLists;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowCounts();
    GoldAdNodes nodes_;
    bool boxWaiting_ = false;
};

class GiveGoldPanel : public BaseUI<GiveGoldPanel> {
public:
    GiveGoldPanel() = default;

    void UpdateBtnAd();
    void BoxOpen();
    void OnAdClick();
    void OnAdReward();

    // The gift amount for a draw 1..total over rows [_, amount, weight]: the first row whose
    // running weight exceeds the draw, else the first row.
    static int GiftAmountOfDraw(const std::vector<std::vector<int>>& rows, int draw);
    static std::vector<std::vector<int>> LoadRewardRows();

    std::vector<std::vector<int>> rewardLists;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowCounts();
    GoldAdNodes nodes_;
};

}  // namespace Pellora
