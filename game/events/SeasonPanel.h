#pragma once
// The season pass (panel 35): one row per season level with a free and a paid reward cell, the
// collect progress of the current level, the days left, the buy button and claim-all. Claims on
// each track go strictly in level order; with the pass they alternate, paid first. A claim stores
// its new claim state in the same write in which the reward panel credits it, so closing or a
// kill at any moment neither loses nor repeats a reward.
#include <memory>
#include <string>
#include <vector>

#include "game/framework/BaseUI.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Ref.h"
#include "platform/render/RenderFwd.h"
#include "platform/resources/Fields.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class SeasonPanel : public BaseUI<SeasonPanel> {
public:
    SeasonPanel();
    ~SeasonPanel() override;

    std::vector<platform::Sprite*> Golds;        // 1 small amounts, 2 large ones
    std::vector<platform::Sprite*> RewardPngs;   // by reward kind: boosters 1..4, hammer 6
    std::vector<platform::Sprite*> RewardPngs2;  // 0 diamonds

    // Reward kind of each of the eight amount columns of a season level.
    static constexpr int ColumnKinds[8] = {0, 7, 1, 2, 3, 4, 6, 9};
    // Days left on season day `day`; the season runs 15 days.
    static int DaysLeft(int day);
    // Merges "kind;amount" entries of one kind into the first one; avatars (kind 9) stay apart.
    static std::vector<std::string> MergeRewards(const std::vector<std::string>& rewards);

    void ScrollViewPos(bool immediate, float row);
    void PayUpdateShow(bool animate);
    using BaseUI<SeasonPanel>::OnClose;
    void OnClose() override;

    void BuySeasonPass();
    void CloseSeasonPanel();
    void ClaimAllSeasonRewards();
    void ClaimFreeReward();
    void ClaimPayReward();
    void TapPaidCell(int row);
    void OnAvatarRewardClosed(bool flyInOpen);
    void PlayLevelUpAnimation();

    int freeGetLevel = 0;
    int payGetLevel = 0;
    int seasonDay = 1;
    int shownLevel = 0;
    bool hasAvatarReward = false;
    bool lastLevelComplete = false;
    std::vector<std::vector<std::string>> freeRewardLists, payRewardLists;
    std::vector<std::string> claimList;

    // Levels 0 .. C - 1 can be claimed.
    int ReachCount() const;
    bool PassOwned() const;
    bool MaskShown() const;
    platform::Transform* Row(int i) const;
    platform::Transform* Bg() const { return panelBg.get(); }

    PLATFORM_FIELDS(SeasonPanel, BaseUI<SeasonPanel>)

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void AdjustStarterAvatarReward();
    void BuildSeasonRewardLists();
    void ShowSeasonRows();
    void RefreshSeasonRows();
    void RefreshRow(int i);
    void UpdateGetAllButton();
    void ClaimSeasonReward(bool paid, int row);
    void BuildClaimList(bool paid, int row);
    void BuildClaimAllList();
    void OpenRewards(const std::string& source, const std::string& tag);
    void AvatarGuideHook();
    void StoreClaimState();
    // The card's scale once it has fitted the screen's width.
    float FitCardToWidth();
    // Over the home screen the pass sits under the home's top bar, whose counters stay in view
    // above it; a claim's goods fly onto them, not onto copies drawn over the pass's title.
    // `s`: the scale the card stands at.
    void KeepUnderHomeTopBar(float s);
    void ShowCollectTarget();
    void PlayUnlockAnimation();
    void LevelUpStep(int step);
    void After(const char* tag, float seconds, int step);
    void Wire(platform::Transform* button, void (SeasonPanel::*handler)());
    bool LastLevelComplete() const;
    bool Reached(int i) const;
    int Level() const;
    int Stars() const;
    int Need(int level) const;
    int RowCount() const;

    std::shared_ptr<const std::vector<int>> needList;
    // The panel's own copies: the starter-avatar rule adjusts row 0 for this opening only.
    std::vector<std::vector<int>> freeRows, payRows;
    platform::Ref<platform::Transform> glowTarget;
    platform::Ref<platform::Transform> panelBg;      // "bg"
    platform::Ref<platform::Transform> scrollView;   // "bg/Scroll View"
    platform::Ref<platform::Transform> listContent;  // "Viewport/Content"
    platform::Ref<platform::Transform> levelRows;    // "items"
    platform::Ref<platform::Transform> progressBox;  // "bg/progress"
    platform::Ref<platform::Transform> bottomShow;   // "bg/bottom/show"
    platform::Ref<platform::Transform> buyButton;    // "bg/btn_buy"
    platform::Ref<platform::Transform> closeButton;  // "bg/btn_close"
    platform::Ref<platform::Transform> getAllButton; // "bg/btn_GetAll"
    platform::Ref<platform::Transform> mask;         // "mask"
    bool avatarCallbackSet_ = false;
    bool unlockRedrawn_ = false;
    bool ownedShown_ = false;  // the pass's owned look is up
};

}  // namespace Pellora
