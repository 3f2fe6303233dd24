#pragma once
// The seven-day sign-in: seven day cells, one sign per sign period (the open day's cell or the
// sign button), and a rewarded ad that takes the day's gold a second time. A sign stores the
// day, its boosters and the reward panel's credit in one batch before its mark pops; gold is
// doubled only for a watched ad, and a finished run (seven days) offers neither button.
#include <string>
#include <vector>

#include "game/data/CsvTableReader.h"
#include "game/framework/BaseUI.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Ref.h"
#include "platform/render/RenderFwd.h"
#include "platform/resources/Fields.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class SignPanel : public BaseUI<SignPanel> {
public:
    static constexpr int Days = 7;

    SignPanel() = default;

    std::vector<platform::Sprite*> DayBgPngs;       // "DayBgPngs": [1] heads today's cell
    std::vector<platform::Sprite*> RewardIconPngs;  // "RewardIconPngs": by reward kind

    // The sign button (no cell) or a tap on a cell: signs the open day only.
    void BtnSign(platform::Transform* cell, bool flag = false);
    void BtnSignDouble(platform::Button* button);
    // The day's rewards ("kind;count"); grant credits the boosters at once. A day outside the
    // table gives none.
    std::vector<std::string> BuildDayRewards(int dayIndex, bool grant, bool preview, const std::string& buyType);
    void RefreshDays();
    void GrantDoubleReward();
    // Ignored while a sign's mark is popping.
    void OnClose() override;
    using BaseUIBase::OnClose;

    PLATFORM_FIELDS(SignPanel, BaseUI<SignPanel>)

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static void SpreadSlots(platform::Transform* icons, int used);
    void SetClickable(platform::Transform* button, bool on);
    void LockClose(bool locked);
    void PopComplete(platform::Transform* cell, std::function<void()> done);
    void ShowRewards(const std::vector<std::string>& list, const std::string& text);
    platform::Transform* DayCell(int i) const;
    bool RunComplete() const;

    platform::Ref<platform::Transform> Bg, Title, DayCells, Btn_close, Btn_sign, Btn_ad, Effects;
    std::string SignTimeText;
    CsvRows SignRows;
};

}  // namespace Pellora
