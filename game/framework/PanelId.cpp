#include "game/framework/PanelId.h"

namespace Pellora {

namespace {
// Folder names keep the case the shipped templates have ("Result" beside "result").
constexpr std::array<const char*, PanelIdCount> kPaths{
    "Prefabs/UI/selectLevel/LevelPlayPanel1",  // 0 LevelPlayPanel1
    "Prefabs/UI/selectLevel/LevelPlayPanel2",  // 1 LevelPlayPanel2
    "Prefabs/UI/selectLevel/BuyLightningPanel",  // 2 BuyLightningPanel
    "Prefabs/UI/setting/SetPanel",  // 3 SetPanel
    "Prefabs/UI/setting/SetPanel_level",  // 4 SetPanel_level
    "Prefabs/UI/Result/ResultPanel",  // 5 ResultPanel
    "Prefabs/UI/setting/SurePanel",  // 6 SurePanel
    "Prefabs/UI/result/LosePanel1",  // 7 LosePanel1
    "Prefabs/UI/result/SurprisePanel",  // 8 SurprisePanel
    "Prefabs/UI/result/StartEndTipPanel",  // 9 StartEndTipPanel
    "Prefabs/UI/piggyBank/PiggyBankPanel",  // 10 PiggyBankPanel
    "Prefabs/UI/sign/Sign2Panel",  // 11 SignPanel
    "Prefabs/UI/sign/SignPanel2",  // 12 SignPanel2
    "Prefabs/UI/reward/RewardPanel",  // 13 RewardPanel
    "Prefabs/UI/reward/RewardPanel2",  // 14 RewardPanel2
    "Prefabs/UI/game/BuyPropPanel",  // 15 BuyPropPanel
    "Prefabs/UI/rate/RatePanel",  // 16 RatePanel
    "Prefabs/UI/selectLevel/RocketInfoPanel",  // 17 RocketInfoPanel
    "Prefabs/UI/LoadingPanel",  // 18 LoadingPanel
    "Prefabs/UI/guide/GuidePanel",  // 19 GuidePanel
    "Prefabs/UI/shop/ShopPanel",  // 20 ShopPanel
    "Prefabs/UI/shop/ShopPanel_Free",  // 21 ShopPanel_Free
    "Prefabs/UI/selectLevel/NetworkPanel",  // 22 NetworkPanel
    "Prefabs/UI/common/MsgPanel",  // 23 MsgPanel
    "Prefabs/UI/DebugPanel",  // 24 DebugPanel
    "Prefabs/UI/Login/LoginPanel",  // 25 LoginPanel
    "Prefabs/UI/Login/RankPanel",  // 26 RankPanel
    "Prefabs/UI/common/SurePanel2",  // 27 SurePanel2
    "Prefabs/UI/ActionsPanel",  // 28 ActionsPanel
    "Prefabs/UI/Bag/BagPanel",  // 29 BagPanel
    "Prefabs/UI/TurntablePanel/TurntablePanel",  // 30 TurntablePanel
    "Prefabs/UI/Update/NewUpdatePanel",  // 31 NewUpdatePanel
    "Prefabs/UI/RemoveAds/RemoveAdsPanel",  // 32 RemoveAdsPanel
    "Prefabs/UI/result/LosePanel2",  // 33 LosePanel2
    "Prefabs/UI/selectLevel/OpenLevelPanel",  // 34 OpenLevelPanel
    "Prefabs/UI/Season/SeasonPanel",  // 35 SeasonPanel
    "Prefabs/UI/Season/SeasonPayUnlockPanel",  // 36 SeasonPayUnlockPanel
    "Prefabs/UI/selectLevel/FreeGoldPanel",  // 37 FreeGoldPanel
    "Prefabs/UI/TreasureMap/TreasureMapPanel",  // 38 TreasureMapPanel
    "Prefabs/UI/game/GetPropPanel",  // 39 GetPropPanel
    "Prefabs/UI/game/BuyPropTrunPanel",  // 40 BuyPropTrunPanel
    "Prefabs/UI/game/GiveGoldPanel",  // 41 GiveGoldPanel
    "Prefabs/UI/common/GoodsTipsPanel",  // 42 GoodsTipsPanel
    "Prefabs/UI/common/Panels",  // 43 Panels
    "Prefabs/UI/setting/PrivacyPanel",  // 44 PrivacyPanel
    "Prefabs/UI/Head/HeadPanel",  // 45 HeadPanel
    "Prefabs/UI/InstanceZones/InstanceZonesPanel",  // 46 InstanceZonesPanel
    "Prefabs/UI/Vote/VotePanel",  // 47 VotePanel
    "Prefabs/UI/shop/StarterBundlePanel",  // 48 StarterBundlePanel
    "Prefabs/UI/shop/SpecialHelpPanel",  // 49 SpecialHelpPanel
    "Prefabs/UI/shop/StageRewardPanel",  // 50 StageRewardPanel
    "Prefabs/UI/selectLevel/FreeGold2Panel",  // 51 FreeGold2Panel
    "Prefabs/UI/setting/SetPanel_Language",  // 52 SetPanel_Language
    "Prefabs/UI/common/InfoShowPanel",  // 53 InfoShowPanel
    "Prefabs/UI/common/AdLoadingPanel",  // 54 AdLoadingPanel
    "Prefabs/UI/Festival/FestivalPanel",  // 55 FestivalPanel
    "Prefabs/UI/sign/Sign2Panel",  // 56 Sign2Panel
    "Prefabs/UI/sign/New/SignRewardPanel",  // 57 SignRewardPanel
    "Prefabs/UI/task/TaskPanel",  // 58 TaskPanel
};
}  // namespace

std::string PanelPrefabPath(PanelId id) {
    int i = static_cast<int>(id);
    if (i < 0 || i >= PanelIdCount) return "";
    return kPaths[static_cast<size_t>(i)];
}

}  // namespace Pellora
