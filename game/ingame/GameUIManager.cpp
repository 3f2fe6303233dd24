#include "game/ingame/GameUIManager.h"

#include "game/base/SpriteList.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/framework/BaseUIPanel.h"
#include "platform/core/DateTime.h"
#include "platform/core/Saturating.h"
#include "platform/core/Time.h"

namespace Pellora {

GameUIManager::GameUIManager(const GameUIManager& o)
    : platform::Component(o),
      LifePngs(o.LifePngs),
      FragmentPngs(o.FragmentPngs),
      rewardIconPngs(o.rewardIconPngs),
      rewardIconPngs2(o.rewardIconPngs2) {}

void GameUIManager::Deserialize(const platform::Properties& props) {
    platform::Component::Deserialize(props);
    LifePngs = ReadSpriteList(props, "LifePngs", LifePngs);
    FragmentPngs = ReadSpriteList(props, "FragmentPngs", FragmentPngs);
    rewardIconPngs = ReadSpriteList(props, "rewardIconPngs", rewardIconPngs);
    rewardIconPngs2 = ReadSpriteList(props, "rewardIconPngs2", rewardIconPngs2);
}

void GameUIManager::Awake() {
    AdoptInstance(this);
    BaseUIPanel* panels = BaseUIPanel::Instance();
    if (panels) {
        panels->Init(true);
        panels->ClearOnBackStack();
    }
    Common::ApplyEditionOverrides();
}

void GameUIManager::OnDestroy() { ReleaseInstance(this); }

bool GameUIManager::IsShopPanelShow() const {
    BaseUIPanel* panels = BaseUIPanel::Alive();
    return panels && (panels->IsPanelOpen(PanelId::ShopPanel) || panels->IsPanelOpen(PanelId::ShopPanel_Free));
}

void GameUIManager::ShopFree_adRewardCount() {
    if (!Common::IsFreeEdition) return;
    PlayerDataManager* data = PlayerDataManager::Instance();
    data->SetShopFree_adRewardCount(platform::AddSaturating(data->ShopFree_adRewardCount(), 1));
}

void GameUIManager::Update() {
    if (Common::InterstitialReady || PlayerDataManager::Instance()->IsRemoveAdsPlayer()) return;
    Common::SecondsSinceAd += platform::Time::deltaTime();
    if (Common::SecondsSinceAd < 1) return;
    Common::SecondsSinceAd = 0;
    platform::DateTime now = platform::DateTime::Now();
    if (Common::LastAdTime == "-1") Common::LastAdTime = Common::ToDateText(now);
    platform::DateTime last;
    int since = 0;
    if (Common::TryParseDateText(Common::LastAdTime, last)) since = static_cast<int>((now - last).TotalSeconds());
    if (since < Common::InterstitialIntervalSeconds) {
        Common::InterstitialWaitLeft = Common::InterstitialIntervalSeconds - since;
    } else {
        Common::InterstitialReady = true;
        Common::LastAdTime = Common::ToDateText(now);
        Common::InterstitialWaitLeft = 0;
    }
}

}  // namespace Pellora
