#pragma once
// The buy-booster panel, opened when a booster button is tapped with none owned: the booster for
// gold, for a hundred fragments a booster, or (free edition) a spin of the booster prize wheel for
// a rewarded advertisement, after which the ad button rests for its cooldown.
#include <string>
#include <vector>

#include "game/framework/ArgumentPanel.h"
#include "game/framework/BaseUI.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class BuyPropPanel : public BaseUI<BuyPropPanel>, public ArgumentPanel {
public:
    BuyPropPanel() = default;

    // Sets the panel up for booster index 0..3 (Light, Thunder, Wind, Fire).
    void PropIndex(int index);
    // Opened by id (a booster button with none owned): the first argument is the booster index.
    void TakeArguments(const std::vector<std::string>& args) override;
    void BuyWithGold();
    void ExchangeFragments();
    void WatchBoosterAd();
    void OnBoosterAdRewarded();

    int CurPropIndex = 0;
    int GoldPrice = 0;
    bool AdResting() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void SetAdResting(bool resting);
    // The bought booster into the launcher, shown by the reward panel; source and currency go to
    // the analytics.
    void GrantBooster(const char* source, const char* currency);
    platform::Transform* Find(const char* path) const;

    int amount_ = 0;
    int fragmentsOwned_ = 0;
    platform::Ref<platform::Text> adTimeText_;
};

}  // namespace Pellora
