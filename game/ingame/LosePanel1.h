#pragma once
// The continue offer of a level that ran out of shots: more shots for gold at a price that rises
// with each gold continue of the attempt (later ones also free boosters), more shots for a
// rewarded advertisement a limited number of times, a replay, or giving up, which leads on to
// the bundle offer, the give-up confirmation or the result screen.
#include <array>
#include <string>
#include <vector>

#include "game/framework/BaseUI.h"
#include "platform/core/Ref.h"

namespace platform {
class Transform;
}

namespace Pellora {

struct TaskNeedItem;

class LosePanel1 : public BaseUI<LosePanel1> {
public:
    LosePanel1() = default;

    // The close button and the back key: give up this attempt.
    void OnClose() override;
    using BaseUIBase::OnClose;

    void OnGoldBuy();
    void OnAdBuy();
    void OnReplay();

    int GoldPrice() const { return goldPrice; }
    const std::array<int, 3>& BuyReward() const { return buyReward; }
    // Gold continues listed with free boosters (0 in the free edition's first five).
    int CountedContinues() const { return counted_; }
    int NextPanel() const { return nextPanel; }

    // Where a grant goes: the bundle and continue offers add shots to the running level. Shots
    // reach the launcher through the level screen; a booster freed for its next use is the
    // launcher's temporary booster of that kind.
    static void AddShootBubbleNum(int shots, const std::string& reason, int count);
    static void AddBoosterNum(int count, int kind, const std::string& source, const std::string& buyType);
    static void PropFreeShow(int slot);
    // The shots label over the counter rises with "+n".
    static void ShowShotsAdded(int shots);

    static constexpr std::array<int, 4> freePropOrder{0, 3, 1, 2};

protected:
    void Awake() override;
    void Start() override;

private:
    void Shrink(std::function<void()> then);
    void ResumeAfterGold();
    void OnAdSuccess();
    std::vector<TaskNeedItem> WouldLose() const;
    void Leave();

    platform::Ref<platform::Transform> bgRoot;       // "bg"
    platform::Ref<platform::Transform> btns;         // "bg/btns"
    platform::Ref<platform::Transform> btnClose;     // "bg/btn_close"
    platform::Ref<platform::Transform> btnGoldBuy;   // "bg/btns/b1/btn_goldBuy"
    platform::Ref<platform::Transform> btnGoldBuy2;  // "bg/btns/b4/btn_goldBuy"
    platform::Ref<platform::Transform> btnAdBuy;     // "bg/btns/b2/btn_adBuy"
    platform::Ref<platform::Transform> btnReplay;    // "bg/btns/b3/btn_replay"

    int goldPrice = 0;
    std::array<int, 3> buyReward{};
    int nextPanel = 0;
    int baseNums = 100;
    int addNums = 50;
    int counted_ = 0;
    // One tap, one payment: set by the first buy, close or replay of this panel.
    bool acting_ = false;
};

}  // namespace Pellora
