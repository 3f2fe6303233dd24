#pragma once
// One popup of four pages (panel 43): the zone's out-of-lives offer (a life for gold or an ad,
// or give up), the zone's reward box, the returning player's bonus and a plain try-again.
// Every purchase and the reward are stored before the page moves (InstanceZoneRun).
#include <string>
#include <vector>

#include "game/data/PlayerDataEnums.h"
#include "game/events/InstanceZoneRun.h"
#include "game/framework/ArgumentPanel.h"
#include "game/framework/BaseUI.h"
#include "platform/core/Ref.h"
#include "platform/resources/Fields.h"

namespace platform {
class Transform;
}

namespace Pellora {

enum class PanelsMode : int32_t { TryAgain = 0, Regression = 1, LifeRunOut = 2, InstanceZonesReward = 3 };

class Panels : public BaseUI<Panels>, public ArgumentPanel {
public:
    Panels() = default;
    PLATFORM_FIELDS(Panels, BaseUI<Panels>)

    void ShowPanel(PanelsMode mode);
    // Opened by id: the first argument names the page ("LifeRunOut", "InstanceZonesReward",
    // "Regression", "TryAgain").
    void TakeArguments(const std::vector<std::string>& args) override;
    using BaseUI<Panels>::OnClose;
    void OnClose() override;

    void BuyLifeWithGold();
    void BuyLifeWithAd();
    void GiveUp();
    void ClaimReward();

    bool gaveUp = false;
    InstanceZoneId zone = InstanceZoneId::Null;
    int basePrice = 100;
    int priceStep = 100;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LifeBought();
    // The returning player's page: the dog goes in a puff of cloud, the bonus bubble grows in,
    // the hint rises; collected, the bubble flies onto the map's bubble and the page closes.
    void DogGoes();
    void BonusShows();
    void TipRises();
    void CollectRegression();
    void BubbleArrived(platform::Ref<platform::Transform> target);
    platform::Ref<platform::Transform> bg, tryAgainPage, regressionPage, lifeRunOutPage, rewardPage, btnOk, btnClose,
        tip, currentPage;
    bool claimed_ = false;
    bool collecting_ = false;
    platform::Ref<platform::Transform> flyingBubble_;  // the page's bubble, over the map while it flies
};

}  // namespace Pellora
