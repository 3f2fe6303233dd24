#pragma once
// The panels the panel manager opens by id, each with its template under "Prefabs/UI/".
#include <array>
#include <cstdint>
#include <string>

#include "game/base/EnumNames.h"

namespace Pellora {

enum class PanelId : int32_t {
    LevelPlayPanel1 = 0,
    LevelPlayPanel2 = 1,
    BuyLightningPanel = 2,
    SetPanel = 3,
    SetPanel_level = 4,
    ResultPanel = 5,
    SurePanel = 6,
    LosePanel1 = 7,
    SurprisePanel = 8,
    StartEndTipPanel = 9,
    PiggyBankPanel = 10,
    SignPanel = 11,
    SignPanel2 = 12,
    RewardPanel = 13,
    RewardPanel2 = 14,
    BuyPropPanel = 15,
    RatePanel = 16,
    RocketInfoPanel = 17,
    LoadingPanel = 18,
    GuidePanel = 19,
    ShopPanel = 20,
    ShopPanel_Free = 21,
    NetworkPanel = 22,
    MsgPanel = 23,
    DebugPanel = 24,
    LoginPanel = 25,
    RankPanel = 26,
    SurePanel2 = 27,
    ActionsPanel = 28,
    BagPanel = 29,
    TurntablePanel = 30,
    NewUpdatePanel = 31,
    RemoveAdsPanel = 32,
    LosePanel2 = 33,
    OpenLevelPanel = 34,
    SeasonPanel = 35,
    SeasonPayUnlockPanel = 36,
    FreeGoldPanel = 37,
    TreasureMapPanel = 38,
    GetPropPanel = 39,
    BuyPropTrunPanel = 40,
    GiveGoldPanel = 41,
    GoodsTipsPanel = 42,
    Panels = 43,
    PrivacyPanel = 44,
    HeadPanel = 45,
    InstanceZonesPanel = 46,
    VotePanel = 47,
    StarterBundlePanel = 48,
    SpecialHelpPanel = 49,
    StageRewardPanel = 50,
    FreeGold2Panel = 51,
    SetPanel_Language = 52,
    InfoShowPanel = 53,
    AdLoadingPanel = 54,
    FestivalPanel = 55,
    Sign2Panel = 56,
    SignRewardPanel = 57,
    // Two ids past the table's 58: the task board opens by id like the other popups (built when
    // shown, not kept hidden in the map's scene), and the seven-day sign-in, which no id of the
    // table loads, needs one for --open-panel and tests (nothing in the game opens it).
    TaskPanel = 58,
    SevenDaySignPanel = 59,
};

// Number of ids; ids from here on have no template.
inline constexpr int PanelIdCount = 60;

// The full template path ("Prefabs/UI/setting/SetPanel"); "" for a value that is no id. Two ids
// (SignPanel and Sign2Panel) share one template.
std::string PanelPrefabPath(PanelId id);

#define PELLORA_PANEL_M(name) EnumMember<PanelId>{PanelId::name, #name}
template <>
struct EnumTable<PanelId> {
    static constexpr std::array members{
        PELLORA_PANEL_M(LevelPlayPanel1), PELLORA_PANEL_M(LevelPlayPanel2),
        PELLORA_PANEL_M(BuyLightningPanel), PELLORA_PANEL_M(SetPanel), PELLORA_PANEL_M(SetPanel_level),
        PELLORA_PANEL_M(ResultPanel), PELLORA_PANEL_M(SurePanel), PELLORA_PANEL_M(LosePanel1),
        PELLORA_PANEL_M(SurprisePanel), PELLORA_PANEL_M(StartEndTipPanel), PELLORA_PANEL_M(PiggyBankPanel),
        PELLORA_PANEL_M(SignPanel), PELLORA_PANEL_M(SignPanel2), PELLORA_PANEL_M(RewardPanel),
        PELLORA_PANEL_M(RewardPanel2), PELLORA_PANEL_M(BuyPropPanel), PELLORA_PANEL_M(RatePanel),
        PELLORA_PANEL_M(RocketInfoPanel), PELLORA_PANEL_M(LoadingPanel), PELLORA_PANEL_M(GuidePanel),
        PELLORA_PANEL_M(ShopPanel), PELLORA_PANEL_M(ShopPanel_Free), PELLORA_PANEL_M(NetworkPanel),
        PELLORA_PANEL_M(MsgPanel), PELLORA_PANEL_M(DebugPanel), PELLORA_PANEL_M(LoginPanel),
        PELLORA_PANEL_M(RankPanel), PELLORA_PANEL_M(SurePanel2), PELLORA_PANEL_M(ActionsPanel),
        PELLORA_PANEL_M(BagPanel), PELLORA_PANEL_M(TurntablePanel), PELLORA_PANEL_M(NewUpdatePanel),
        PELLORA_PANEL_M(RemoveAdsPanel), PELLORA_PANEL_M(LosePanel2), PELLORA_PANEL_M(OpenLevelPanel),
        PELLORA_PANEL_M(SeasonPanel), PELLORA_PANEL_M(SeasonPayUnlockPanel), PELLORA_PANEL_M(FreeGoldPanel),
        PELLORA_PANEL_M(TreasureMapPanel), PELLORA_PANEL_M(GetPropPanel), PELLORA_PANEL_M(BuyPropTrunPanel),
        PELLORA_PANEL_M(GiveGoldPanel), PELLORA_PANEL_M(GoodsTipsPanel), PELLORA_PANEL_M(Panels),
        PELLORA_PANEL_M(PrivacyPanel), PELLORA_PANEL_M(HeadPanel), PELLORA_PANEL_M(InstanceZonesPanel),
        PELLORA_PANEL_M(VotePanel), PELLORA_PANEL_M(StarterBundlePanel), PELLORA_PANEL_M(SpecialHelpPanel),
        PELLORA_PANEL_M(StageRewardPanel), PELLORA_PANEL_M(FreeGold2Panel),
        PELLORA_PANEL_M(SetPanel_Language), PELLORA_PANEL_M(InfoShowPanel), PELLORA_PANEL_M(AdLoadingPanel),
        PELLORA_PANEL_M(FestivalPanel), PELLORA_PANEL_M(Sign2Panel), PELLORA_PANEL_M(SignRewardPanel),
        PELLORA_PANEL_M(TaskPanel), PELLORA_PANEL_M(SevenDaySignPanel)};
};
#undef PELLORA_PANEL_M

}  // namespace Pellora
