#pragma once
// The developers' panel (panel id 24; only a debug build opens it). On the level map its debug
// page shows the device's country, the remote page and the ad settings, and changes the player's
// state: the level jump, booster and item counts, the player segment, the user group, the season
// and its level, a treasure-map zone, a bee zone at once, rewarded ads that succeed at once.
// Inside a level its score page shows the log that other parts write and the totals of the levels
// played in the run. Opening it switches admin mode on for the rest of the run.
//
// It is a popup of the panel manager like the others (so the back key closes it too), not a
// plain scene component.
#include <array>
#include <string>
#include <vector>

#include "game/data/GameplayEnums.h"
#include "game/framework/BaseUI.h"
#include "platform/ui/UIFwd.h"

namespace platform {
class Dropdown;
class InputField;
}  // namespace platform

namespace Pellora {

class DebugPanel : public BaseUI<DebugPanel> {
public:
    DebugPanel() = default;

    // Appends a line to the log (Common::DebugTexts entry 0); from 100 lines on only the last 20
    // are kept. The log outlives the panel.
    void DebugTextShow(const std::string& line);
    static constexpr size_t LogTrimAt = 100;
    static constexpr size_t LogKeep = 20;
    // Adds one level's shots, seconds, best combo, misses and falls to the run's totals
    // (Common::DebugScoreTotals) and shows both on the score page.
    void SetScoreShowText(int shots, float seconds, int maxCombo, int misses, int falls);

    // The controls' handlers.
    void ApplyDebugSettings();       // "btn_ok"
    void CloseDebugPanel();          // "btn_no"
    void StartBeeZoneNow();          // "btn_activity"
    void ToggleRewardedSkip();       // "btn_ad"
    void CopyDistinctId();           // "btn_copyId"
    void SetPendingGoodsAmount(const std::string& text);  // each change of "suiPian1"
    void SetSeasonLevel(int index);  // "seasonLevel"
    void ValueChang(int index);      // "season": the season starts over with that target
    void ValueChang_model(int index);           // "select_model": Pay, Free, Ad
    void ValueChang_goods(int index);           // "select_goods"
    void ValueChang_language(int index);        // "select_language"
    void ValueChang_instanceZones(int index);   // "select_instanceZones": read by ApplyDebugSettings

    // The level jump of ApplyDebugSettings: a level from 1 to the map's last becomes the unlocked
    // one, with the opened-chapter count that goes with it; others are refused (-1 means "close"
    // to the caller and changes nothing here).
    static bool SetDebugLevel(int level);

    // The item kinds of "select_goods", in its order; typed amounts wait in pendingGoods.
    static constexpr std::array<PropType, 7> GoodsKinds{
        PropType::TreasureFragmentNums, PropType::Fragment_light, PropType::Fragment_mine, PropType::Fragment_wind,
        PropType::Fragment_fire,        PropType::Fragment_hummer, PropType::Fragment_head};
    PropType GoodsKind() const { return goodsKind; }
    const std::array<int, 7>& PendingGoods() const { return pendingGoods; }
    static constexpr const char* NoZone = "藏副本Null";

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowPage();
    void FillInfoLine();
    void FillZoneSelector();
    void BindControls();
    void ShowSkipLabel();
    void ApplyZoneChoice();
    void ReloadMap();
    platform::InputField* Field(platform::Transform* at) const;
    platform::Dropdown* Selector(platform::Transform* at) const;

    platform::Ref<platform::Transform> debugPage, scorePage;                 // "bg/debug", "bg/score"
    platform::Ref<platform::Transform> btnOk, btnNo, btnActivity, btnAd, btnCopyId;
    platform::Ref<platform::Transform> levelInput, goodsInput, groupInput, amountInput;  // "InputField", "goods", "group", "suiPian1"
    platform::Ref<platform::Transform> seasonSelector, seasonLevelSelector, modelSelector, languageSelector, goodsSelector;
    platform::Ref<platform::Transform> zoneSelectorObject;  // "select_instanceZones"
    platform::Ref<platform::Text> deviceText, adGroupText, scoreLogText, infoLineText;
    std::vector<std::string> treasureZoneNames;
    platform::Ref<platform::Dropdown> zoneSelector;
    PropType goodsKind = PropType::TreasureFragmentNums;
    std::array<int, 7> pendingGoods{};
};

}  // namespace Pellora
