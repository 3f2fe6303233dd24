#pragma once
// The dialog between the level map and a level: the level number, the level's goal, a hard-level
// mark, the rocket to take in, an optional treasure-map progress bar, and the play buttons (from
// unlock level 26 also one that plays after a rewarded advertisement with a random start bonus).
// Play loads "GameScreen" with the level the map stored in Common. Two variants derive from it:
// LevelPlayPanel1 (the level's stars) and LevelPlayPanel2 (the win streak and its rockets).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/ArgumentPanel.h"
#include "game/framework/BaseUI.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Ref.h"
#include "platform/fx/FxFwd.h"
#include "platform/render/RenderFwd.h"
#include "platform/resources/Fields.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class LevelData;

class LevelPlayPanel : public BaseUI<LevelPlayPanel>, public ArgumentPanel {
public:
    LevelPlayPanel();

    // Builds the dialog; the variants call it when they start.
    void Init();
    // Opened by id: the level given as the first argument, else the selected one.
    void TakeArguments(const std::vector<std::string>& args) override;
    // The booster slots: slot 1 (the rocket) passes 0, slot 2 passes 1.
    void ShanDianBuy(int index);
    // Reports the advertisement button and shows the rewarded advertisement; a completed one
    // grants the start bonus and starts the level.
    void PlayAd();
    void TreasureMapTimeEnd(const std::string& kind);
    void UpdateTreasureMapTime();
    virtual void ShowRocketNums() {}
    virtual void UpdateShowRocketNums() {}

    bool IsPlayAd = false;
    std::vector<int> BoosterNums;
    std::vector<std::vector<float>> PlayRewards;  // start bonus rows {reward id, amount, weight}
    std::vector<platform::Sprite*> BuyPngs;      // [0] slot not selected, [1] selected
    std::vector<platform::Sprite*> RocketPngs;   // [0] rocket slot open, [1] locked
    std::vector<platform::Sprite*> GameGoalPng;  // by goal kind
    std::vector<platform::Sprite*> IconBossPngs;  // hard-level marks when no map screen is open
    std::vector<platform::Sprite*> TreasureMapBoxPngs;

    platform::Transform* Bg() const { return bg_.get(); }
    const std::shared_ptr<const LevelData>& Level() const { return level_; }

    PLATFORM_FIELDS(LevelPlayPanel, BaseUI<LevelPlayPanel>)

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void LoadPlayRewards();
    void Play();
    void PlayWithAd(platform::Button* button);
    void GrantPlayAdReward();
    void ClearFragmentLevel();
    void Close();
    void CloseByBack();
    void ShowTreasureTip();
    void SetUpTreasureMap();
    void OpenBuyLightning();
    void StartLevel();
    bool OffersHardLevelHelp(bool needsNoScore);
    void PlayClick(const char* clip) const;
    void Bind(platform::Transform* t, std::function<void()> fn);
    bool RocketOpen() const;
    void ShowRocketSelection(bool selected);

    platform::Ref<platform::Transform> bg_;               // "bg"
    platform::Ref<platform::Transform> title_;            // "bg/title"
    platform::Ref<platform::Transform> btnClose_;         // "bg/btn_close"
    platform::Ref<platform::Transform> btnPlay_;          // "bg/plays/btn_play"
    platform::Ref<platform::Transform> btnPlayAd_;        // "bg/plays/btn_play2"
    platform::Ref<platform::Transform> boosterSlot1_;     // "bg/shandian1"
    platform::Ref<platform::Transform> boosterSlot2_;     // "bg/shandian2"
    platform::Ref<platform::Text> boosterCountText1_;     // "bg/shandian1/Button/Text"
    platform::Ref<platform::Transform> boss_;             // "bg/boss"
    platform::Ref<platform::Transform> bossIcon_;         // "bg/boss/icon"
    platform::Ref<platform::Transform> treasureMap_;      // "bg/treasureMap"
    platform::Ref<platform::Transform> treasureProgress_;  // "bg/treasureMap/progress"
    platform::Ref<platform::Transform> treasurePet_;      // "bg/treasureMap/progress/pet"
    platform::Ref<platform::Transform> treasureTipBtn_;   // "bg/treasureMap/progress/btn_tip"
    platform::Ref<platform::Transform> treasureTip_;      // "bg/treasureMap/tip"
    platform::Ref<platform::Text> treasureTimeText_;      // "bg/treasureMap/progress/Text_time"
    platform::Ref<platform::Slider> treasureSlider_;      // "bg/treasureMap/progress/progress"
    platform::Ref<platform::SkeletonAnimation> petAnim_;
    platform::Ref<platform::Button> adButton_;
    std::shared_ptr<const LevelData> level_;
    int backEntry_ = 0;
};

}  // namespace Pellora
