#pragma once
// The reward panel (panel id 13): the one screen that hands the player a reward. Actions stores
// every item at once (RewardCredit, inside the caller's store batch when it holds one) and only
// then starts the presentation; boxes, timers, buttons, ads and the fly-ins show stored values,
// so closing, tapping twice or a kill at any moment neither loses nor doubles an item.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/data/GameplayEnums.h"
#include "game/data/PlayerDataEnums.h"
#include "game/framework/ArgumentPanel.h"
#include "game/framework/BaseUI.h"
#include "game/framework/CounterHold.h"
#include "game/rewards/RewardBoxType.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/RenderFwd.h"
#include "platform/resources/Fields.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

// Told once after the panel closed: true while the fly-in overlay is still carrying the goods.
using RewardPanelCallback = std::function<void(bool)>;

class RewardPanel : public BaseUI<RewardPanel>, public ArgumentPanel {
public:
    RewardPanel() = default;
    PLATFORM_FIELDS(RewardPanel, BaseUI<RewardPanel>)

    // ---- entry
    // `props` is the dictionary form (kind to amount) of "loginFisrt" and "sign2"; every other
    // source passes `rewards` ("{kind};{amount}"). `mode` is the box style: "noBox", "chest" or "".
    virtual void Actions(RewardBoxType kind, const std::string& source, std::optional<std::map<int, int>> props,
                         const std::string& mode, const std::vector<std::string>& rewards, bool flag,
                         const std::string& text, platform::Vector3 startPosition);
    // Opened by id (BaseUIPanel::GoodsRewardShow): the arguments are a product's goods.
    void TakeArguments(const std::vector<std::string>& rewards) override;
    void RewardEnd(RewardPanelCallback callback) { rewardEndCallback = std::move(callback); }
    void IsFree_CurReward(bool on) { isFreeCurReward = on; }
    // A closed box that waits for a tap; its contents are rolled now and stored on the tap.
    void BoxOpenShow(int level, const std::string& reason, const std::string& type);
    // The level gift box tip's pair: the closed box's stage where the tip's box will land, then
    // the box itself (rolled and stored as it lands; a tap opens it).
    void BoxShow2(const std::string& skin, int level, platform::Vector3 position);
    void BoxShow3(const std::string& reason, const std::string& type);
    const std::string& BoxSkinName() const { return boxSkinName; }
    int BoxLevel() const { return boxLevel; }

    // ---- the treasure chest: one item out per second, or sooner on a tap
    void StartChestItems();
    void TakeNextChestItem(bool fromTap);
    void TapChest() { TakeNextChestItem(true); }
    int ChestItemIndex() const { return chestItemIndex; }
    bool ChestAutoOpen() const { return chestAutoOpen; }
    platform::Transform* ChestSpine() const { return chestSpineTra.get(); }

    // ---- item display
    void ShowRewardItems(bool credit);
    void ShowRewardItem(platform::Transform* slot, int kind, int amount);
    void ShowBoxResult(RewardBoxType type);
    // "Gold:100" and the like, one per entry of the list.
    std::vector<std::string> GetRewardItemNames() const;
    // The level gift's own summary names (8 reads "Coin", 9 "HP").
    std::vector<std::string> GetGiftItemNames() const;

    // ---- buttons and ads
    void ShowBtn();
    void ShowExtraItemAd(platform::Button* button, const std::string& placement);
    void GrantExtraItem(const std::string& placement);
    void OnAdDouble(platform::Button* button);
    void OnAdGoods(platform::Button* button);
    void OnAdGoodsDouble(platform::Button* button);
    void ShowDoubledGold();
    void DoubleAllRewards();
    // A booster bought in a level: its picture flies to the launcher, then it is picked.
    void FlyBoosterToLauncher(PropType booster);
    // The first-login reward's coins fly to the home gold counter, then the panel closes.
    void FlyLoginGold();
    void GrantAdExtraReward();
    // The rows [kind, amount, weight] of "Data/AdExtra" for a source and the player's segment.
    static std::vector<std::vector<float>> LoadAdExtraRewards(const std::string& source);

    // ---- collecting
    void OnCollectButton();
    void CollectRewards();
    // The back key collects.
    using BaseUI<RewardPanel>::OnClose;
    void OnClose() override;

    // What the one Actions call asked for.
    struct Request {
        RewardBoxType kind = RewardBoxType::box;
        std::string source;
        std::optional<std::map<int, int>> props;  // kind to amount
        std::string mode;
        std::vector<std::string> rewards;  // "{kind};{amount}"
        bool flag = false;
        std::string text;
        platform::Vector3 startPosition;
    };
    const std::optional<Request>& LastRequest() const { return lastRequest_; }

    // ---- state a caller or a test reads
    const std::string& CurTypeStr() const { return curTypeStr; }
    const std::vector<std::string>& CurShowData2() const { return curShowData2; }
    platform::Transform* RewardRow() const { return rewardRow.get(); }
    bool IsCollecting() const { return collecting_; }

    bool isFreeEdition = false;  // set by the grant display in the free edition
    bool AdDoubleOffer = false;  // the level map's level box offers the ad double in the free edition
    // Reward pictures by kind code (0 gold .. 18 zone map) and the diamond picture.
    std::vector<platform::Sprite*> rewardIconPngs, rewardIconPngs2;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    platform::Transform* Child(platform::Transform* from, const char* path) const;
    void SetTitle(const std::string& title);
    // A pack bought in the shop or a festival offer (its source names the festival).
    static bool IsPurchase(const std::string& source);
    // What the player sees of a grant paid by an ad: at once, or once the ad has closed.
    void AfterAd(std::function<void(RewardPanel&)> show);
    void ShowAdExtraReward(int kind, int amount, platform::Transform* collectButton);
    // The presentation of what Actions stored: the box of `kind`, its items and buttons.
    void ShowReward(RewardBoxType kind, const std::string& mode);
    void ChooseRow(int count);
    void FillSlot(platform::Transform* slot, int kind, int amount, bool withZoneReel);
    void ShowGiftOrTaskBox(RewardBoxType type);
    void PlaceAdSlot(const std::string& placement);
    void OpenChest(platform::Transform* chest, bool isEndShowChest);
    void TreasureMapBox();
    void ChestItemUp(platform::Transform* icon, bool first, int step);
    void EndChestItems();
    void OpenPendingBox();
    void StoreAndWaitForTap(const std::string& reason, const std::string& type);
    // The stage's box shows the chest of `boxSkinName`.
    void WearBoxSkin(platform::Transform* box);
    void StartTimer(const std::string& tag, float seconds, std::function<void(RewardPanel&)> action);
    void ShowGroup(platform::Transform* group);
    void WireOnce(platform::Transform* button, std::function<void(RewardPanel&, platform::Button*)> onTap);
    void CountLabel(int index, int from, int to);
    enum class FlyKind { Goods, Gift };
    enum class EndHandler { None, A, B };  // what the overlay's end does for the screens below
    void FlyGoods(FlyKind kind, bool isShowUI, EndHandler handler);
    void BlockLevelMap();
    void Fade(platform::Transform* target);
    void CloseRow9();
    void FinishClose();
    void ShowChestCounters();
    bool ContainsGold() const;
    // The gold and diamond counters of the screens keep still while this panel shows goods it has
    // stored: the fly-in (or the close) shows them.
    void HoldCounters(const std::vector<std::string>& items);

    // ---- template objects, found once
    platform::Ref<platform::Transform> bgTra;          // "bg"
    platform::Ref<platform::Transform> boxStageTra;    // "show"
    platform::Ref<platform::Transform> titleTra;       // "bg/title"
    platform::Ref<platform::Transform> actionsTra;     // "actions"
    platform::Ref<platform::Transform> effectsTra;     // "bg/effects"
    platform::Ref<platform::Transform> showTra;        // "bg/show"
    platform::Ref<platform::Transform> vfxLightTra;    // "bg/vfx_light"
    platform::Ref<platform::Transform> rewardArea_;    // "bg/reward": the row groups and "reward_ad"
    platform::Ref<platform::Transform> btnsTra;        // "bg/show/btns"
    platform::Ref<platform::Transform> btns2Tra;       // "bg/show/btns2"
    platform::Ref<platform::Transform> btns3Tra;       // "bg/show/btns3"
    platform::Ref<platform::Transform> hintTextTra;    // "bg/show/Text"
    platform::Ref<platform::Transform> rewardRow;      // the row group on show, "r{N}"
    platform::Ref<platform::Transform> treasureBoxTra;
    platform::Ref<platform::Transform> chestSpineTra;  // the chest skeleton of treasureBoxTra

    // ---- the reward on show
    std::string curTypeStr;
    std::string boxSkinName;
    int boxLevel = 0;
    std::map<int, int> curShowData;
    bool hasShowData_ = false;  // the dictionary form was given
    std::vector<std::string> curShowData2;
    bool curIsPropNumsAdd = false;
    std::string curRewardSource;
    bool isFreeCurReward = false;
    bool hasAvatarReward = false;
    InstanceZoneId curZoneId = InstanceZoneId::Null;
    bool isChestStyle = false;
    bool adRewardTaken = false;
    RewardPanelCallback rewardEndCallback;
    RewardBoxType rewardIndex_ = RewardBoxType::box;
    platform::Vector3 boxInitPos_;

    // ---- the treasure chest reveal
    int chestItemIndex = 0;
    float chestTimer = 2;
    bool chestAutoOpen = false;
    bool chestEnded_ = false;
    bool popOutRun_ = false;  // a chest pops its items out once

    // ---- the box stage
    std::string pendingReason_, pendingType_;
    std::vector<std::string> pendingGiftData_;
    bool boxPending_ = false;
    bool storedAhead_ = false;  // the box stage stored the goods when the box appeared

    // ---- guards: one presentation, one collect, one ad at a time
    bool presented_ = false;
    bool collecting_ = false;
    bool closing_ = false;
    bool adRunning_ = false;
    bool buttonsShown_ = false;
    std::vector<std::string> timers_;  // tags of the timers this panel started
    CounterHold goldHold_, diamondHold_;
    std::optional<Request> lastRequest_;
};

}  // namespace Pellora
