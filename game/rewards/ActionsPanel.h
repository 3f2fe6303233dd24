#pragma once
// The fly-in overlay: a transparent layer that flies won goods to the counters of the screen below.
// It carries its own copies of the gold and diamond counters and of the bag button, laid over the
// screen's own on its first frame. Everything it flies has been stored already, except a wheel's
// prize, which PropAction stores itself before anything moves; so closing or destroying the overlay
// at any moment loses nothing. Each close raises MyCallDelegate(true).
#include <functional>
#include <string>
#include <vector>

#include "game/framework/BaseUI.h"
#include "game/framework/CounterHold.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class Transform;
}

namespace Pellora {

struct PrizeEntry;

using ActionsCallHandler = std::function<void(bool isEnd)>;

class ActionsPanel : public BaseUI<ActionsPanel> {
public:
    ActionsPanel() = default;

    // Raised with true each time an overlay closes; a handler removes itself before it acts.
    static platform::Event<bool>& MyCallDelegate() { return IsClosePanelEnd2(); }
    // The landings the counters of every screen hear while they live (WalletCounter): the coins
    // have reached the gold counters (which show the stored gold), the diamonds theirs (which
    // count up to the stored diamonds); and a flight of `curTypeStr` goods has landed, which the
    // season and free-gold panels listen to while they are open.
    static platform::Event<const CounterLanding&>& GoldShown();
    static platform::Event<const CounterLanding&>& DiamondsShown();
    static platform::Event<const std::string&>& FlightLanded();

    // Coins worth goldNum (already stored) fly from fromGroup (or "golds") to the gold copy after
    // `delay`; the overlay closes 1 s after the last coin left.
    void GoldActions(int goldNum, float delay, platform::Transform* fromGroup, platform::Vector3 fromPosition,
                     bool isShowUI);
    // Stars fly to the level map's gold counter; the overlay then closes.
    void StarsAction(int starNum);
    // A "+n" label rises over the level's shots counter; the overlay then closes.
    void BallMove(int n);
    // The reward panel's collected goods ("kind;amount", already stored) fly from its slot row:
    // gold as coins (at most three fly-ins), diamonds to the diamond copy, the rest to the bag.
    void GiftActions(const std::vector<std::string>& giftData, platform::Transform* InitTransform,
                     const std::string& source, bool isShowUI);
    void GoodsActions(const std::vector<std::string>& giftData, platform::Transform* InitTransform,
                      const std::string& source, bool isShowUI);
    // A wheel's prize {kind, amount, ...}: stored and reported at once, then shown and flown.
    void PropAction(platform::Transform* target, const std::vector<int>& propData, bool isShowUI, bool flyPrize,
                    const std::string& callerName, const std::string& prizeSource);
    void PropAction(platform::Transform* target, const PrizeEntry& prize, bool isShowUI, bool flyPrize,
                    const std::string& callerName, const std::string& prizeSource);

    void GoldCountUp(int goldNum, float delay, float duration);
    void LotteryCountUp(int amount);
    void CloseIfNoGold(int count, int max);
    using BaseUI<ActionsPanel>::OnClose;
    void OnClose() override;

    // How many coins a gold fly-in sends.
    static int CoinCount(int goldNum);

    std::string curTypeStr;
    std::vector<int> goldItemIndices;
    std::vector<int> diamondItemIndices;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Entry {
        int kind = -1, amount = 0;
    };
    void CommonStart(const std::vector<std::string>& giftData, platform::Transform* InitTransform,
                     const std::string& source, bool isShowUI, bool clearIndices);
    void ItemFlight(const std::vector<std::string>& giftData, platform::Transform* InitTransform,
                    platform::Vector3 bagTarget, bool gift, int lotteryAtStart);
    void ItemLanded(platform::Transform* copy, bool gift);
    void DiamondLanded(platform::Transform* copy, int amount, bool gift);
    void ShowZoneMap(platform::Transform* copy);
    void CoinFlight(int goldNum, platform::Transform* source);
    void CoinArrived(platform::Transform* coin, int index);
    static void ScreenCounters(int goldNum);
    // The counters of `currency` keep still until this overlay's goods land on them.
    void Hold(Currency currency);
    void Land(Currency currency, int amount, bool countUp);
    void EndOfGold();
    void FlyPrize(int kind, int amount);
    void StorePrize(int kind, int amount, const std::string& callerName, const std::string& prizeSource);
    platform::Vector3 BagPoint() const;
    // Lays the counter and bag copies over the screen's own, once, before the first fly-in.
    void AlignToScreen();
    // A one-shot timer of this overlay: its own tag, so a destroyed overlay kills exactly its own.
    void After(const char* tag, float seconds, std::function<void()> action);
    static Entry ParseEntry(const std::string& text);

    platform::Ref<platform::Transform> bgTra;         // "bg"
    platform::Ref<platform::Transform> goldsTra;      // "bg/golds"
    platform::Ref<platform::Transform> golds1Tra;     // "bg/golds1"
    platform::Ref<platform::Transform> golds2Tra;     // "bg/golds2"
    platform::Ref<platform::Transform> starsTra;      // "bg/stars"
    platform::Ref<platform::Transform> propsTra;      // "bg/props"
    platform::Ref<platform::Transform> prop2Tra;      // "bg/prop2"
    platform::Ref<platform::Transform> ballTra;       // "bg/ball"
    platform::Ref<platform::Transform> topTra;        // "Content/top"
    platform::Ref<platform::Transform> content2Tra;   // "Content2"
    platform::Ref<platform::Transform> goldTra;       // "Content/top/gold"
    platform::Ref<platform::Transform> lotteryTra;    // "Content/top/lottery"
    platform::Ref<platform::Transform> bagBtnTra;     // "Content2/btn_bag"
    platform::Ref<platform::Transform> shownPrizeTra;  // "bg/prop2/p1"
    platform::Ref<platform::Transform> target_;        // the wheel's button punched as a prize lands
    std::vector<std::string> timerTags_;
    std::vector<CounterHold> holds_;  // released one by one as the goods land, the rest at the end
    int serial_ = 0;
    bool aligned_ = false;
};

}  // namespace Pellora
