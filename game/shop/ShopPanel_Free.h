#pragma once
// The free shop (panel 21, the free edition's shop page): a five-step track paid for watched
// ads, two free slots (diamonds and a chest) with daily limits and cooldowns, and goods bought
// with diamonds. Every claim stores its mark, counts and goods in one batch before the reward
// panel shows anything.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/framework/BaseUI.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Ref.h"
#include "platform/render/RenderFwd.h"
#include "platform/resources/Fields.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class ShopPanel_Free : public BaseUI<ShopPanel_Free> {
public:
    ShopPanel_Free() = default;

    static constexpr int StepCount = 5;

    void AdRewardUpdate();
    bool IsCanAdRewardGet();
    bool IsCanFreeGet() const;
    void UpdateUITextShow();
    void ClaimAdRewardStep(int i);
    void ReceiveAllAdRewards();
    void OnFreeSlotButton(platform::Button* button, int k);
    void BuyWithDiamonds(int g);
    bool IsSetUp() const { return setUp_; }
    // The same two answers from the stored values alone, for the shop tab's badge while the
    // page has not been shown yet.
    static bool StoredCanAdRewardGet();
    static bool StoredCanFreeGet();

    std::vector<int> thresholds;  // AdCountReward row 0, cells 1..5
    std::vector<std::map<int, int>> stepRewards;
    std::vector<std::vector<std::string>> stepRewardLists;
    int lastReachedStep = -1;
    std::vector<std::vector<int>> freePropColumns;
    std::array<std::string, 2> slotTimes{"-1", "-1"};
    std::array<int, 2> slotCounts{3, 3};
    std::vector<int> slotDailyLimits;
    std::vector<int> slotCooldowns;
    std::vector<std::string> freeBoxStates;
    std::vector<platform::Sprite*> GoldPngs, PropPngs, DiamondsPngs, BoxPngs;  // step icons, set in the template
    bool IsPanelShow = false;

    PLATFORM_FIELDS(ShopPanel_Free, BaseUI<ShopPanel_Free>)

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void SetUp();
    void BuildFreeShop();
    bool PlaceSteps();
    void RefreshFreeSlots();
    void RefreshStepMarks();
    void ClaimFreeSlot(int k);
    void FinishTrackIfDone();
    void SetReceiveButton(bool on);
    void StoreFreeBox();
    platform::Transform* Slot(int k) const;
    platform::Sprite* GetStepIcon(int kind) const;
    static std::vector<int> ReadThresholds();
    int TrackMaxCount() const;
    static int LastReached(const std::string& mask, int count, const std::vector<int>& thresholds);

    platform::Ref<platform::Transform> bgTra;             // "bg"
    platform::Ref<platform::Transform> scrollViewTra;     // "bg/Scroll View"
    platform::Ref<platform::Transform> contentTra;        // its "Viewport/Content"
    platform::Ref<platform::Transform> freeSlotsTra;      // "goods1"
    platform::Ref<platform::Transform> diamondGoodsTra;   // "goods2"
    platform::Ref<platform::Text> diamondsCountdownText;  // slot 0's "Text_countDown" while its cooldown runs
    platform::Ref<platform::Text> chestCountdownText;     // slot 1's
    platform::Ref<platform::Transform> adTrackTra;        // "free_item_ad"
    platform::Ref<platform::Transform> progressTra;       // "free_item_ad/progress"
    platform::Ref<platform::Transform> receiveBtnTra;     // "free_item_ad/btn_receive"
    platform::Ref<platform::Transform> stepsTra;          // "free_item_ad/rewards"
    platform::Ref<platform::Transform> titleTextTra;      // "free_item_ad/Text_title"
    platform::Ref<platform::Text> trackCountdownText;     // "free_item_ad/Text_countDown", optional
    platform::Ref<platform::Transform> topTra;            // "bg/Content"
    platform::Ref<platform::Transform> backBtnTra, goldTra, lotteryTra;  // "top/btn_back", "top/gold", "top/lottery"
    bool setUp_ = false;
    bool stepsPlaced_ = false;
};

}  // namespace Pellora
