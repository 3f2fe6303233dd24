#pragma once
// The avatar picker (panel id 45): the common, rare and limited avatars, a preview, a select
// button for an owned avatar and an exchange for head fragments for a locked common or rare one.
// Digits of the stored masks: '0' locked, '1' owned and not seen yet, '2' owned and seen.
#include <string>

#include "game/data/CommonEnums.h"
#include "game/framework/BaseUI.h"

namespace Pellora {

class HeadPanel : public BaseUI<HeadPanel> {
public:
    HeadPanel() = default;

    void SelectHeadSlot(HeadGroup group, platform::Transform* slot, int id, bool playSound);
    void PreviewLockedHead(HeadGroup group, platform::Transform* slot, int id);
    void ExchangeHead();
    void ConfirmHeadSelect();
    using BaseUI<HeadPanel>::OnClose;
    void OnClose() override;

    int PreviewHeadId() const { return previewHeadId; }
    bool IsPreviewLocked() const { return isPreviewLocked; }
    int ExchangePrice() const { return exchangePrice; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildHeadGroup(HeadGroup group, platform::Transform* heads, const std::string& mask);
    void ShowPrice(HeadGroup group, platform::Transform* slot, char digit);
    void RestyleHeadSlot(HeadGroup group, platform::Transform* slot, char digit);
    void ShowFragmentCount();
    void MarkSeen(HeadGroup group, int id);
    void ShowSelect(bool select);
    void ScheduleHeadScroll(bool hadNew);

    platform::Ref<platform::Transform> bg, head, btnSelect, btnExchange, priceText, markedSlot, previewSlot;
    int previewHeadId = -1;
    HeadGroup previewGroup = HeadGroup::Common;
    int fragmentCount = 0;
    bool isPreviewLocked = false;
    int exchangePrice = 0;
    int openedHeadId = -1;
    int newestNewGroup = 0;  // highest group holding a new avatar
};

}  // namespace Pellora
