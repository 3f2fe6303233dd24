#pragma once
// The extras of a seven-day sign (panel 12): four more rewards of the day just signed, one after
// the other for a watched ad each (only slot SignAds is offered), and the countdown to the next
// sign; its end reopens the sign and closes the panel. Before the first sign there is no day to
// take extras from and every slot stays off.
#include <string>
#include <vector>

#include "game/data/AdResultTypes.h"
#include "game/data/CsvTableReader.h"
#include "game/framework/BaseUI.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Ref.h"
#include "platform/render/RenderFwd.h"
#include "platform/resources/Fields.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class SignPanel2 : public BaseUI<SignPanel2> {
public:
    static constexpr int Slots = 4;

    SignPanel2() = default;

    std::vector<platform::Sprite*> RewardIconPngs;  // "RewardIconPngs": by reward kind

    void RefreshSlots();
    void WatchAdForSlot(platform::Transform* button);
    void OnAdSignResult(platform::Transform* button, RewardResultType result);
    // The day's extras have a row only once a day is signed.
    bool HasDayRow() const { return hasRow_; }

    PLATFORM_FIELDS(SignPanel2, BaseUI<SignPanel2>)

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetSlotOn(platform::Transform* slot, bool on);
    bool SlotReward(int n, int& kind, int& count) const;

    platform::Ref<platform::Transform> Bg, Title, Sign2, Ads, Btn_close;
    platform::Ref<platform::Text> CountDownText;
    std::string SignTimeText;
    CsvRow DayRow;
    bool hasRow_ = false;
    bool ending_ = false;
    int rewardClosedId_ = 0;
};

}  // namespace Pellora
