#pragma once
// The holiday pack of a running festival, sold once: its goods come only in the store's
// confirmation, through the reward panel, with the festival marked bought in the same batch.
// The countdown closes the panel once the festival is over.
#include <string>
#include <vector>

#include "game/data/FestivalKind.h"
#include "game/framework/ArgumentPanel.h"
#include "game/framework/BaseUI.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Ref.h"
#include "platform/render/RenderFwd.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class FestivalPanel : public BaseUI<FestivalPanel>, public ArgumentPanel {
public:
    void ShowPanel(FestivalKind kind, bool autoShow);
    // {kind, "true" when the popup queue opened it}.
    void TakeArguments(const std::vector<std::string>& args) override;
    void BtnClose();
    void BtnBuy();
    void OnClose() override { BtnClose(); }
    using BaseUIBase::OnClose;

    FestivalKind Kind() const { return festivalKind; }
    bool IsAutoShow() const { return isAutoShow; }
    // The festival's pack: gold 0, boosters 1..4, zeros left out.
    std::vector<std::string> RewardList() const;

    std::vector<platform::Sprite*> rewardIconPngs;  // by reward kind code

    PLATFORM_FIELDS(FestivalPanel, BaseUI<FestivalPanel>)

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowGoods(platform::Transform* goods);
    void Leave();

    platform::Ref<platform::Transform> bgTra;        // "bg"
    platform::Ref<platform::Transform> closeBtnTra;  // "bg/base/btn_close"
    platform::Ref<platform::Transform> buyBtnTra;    // "bg/btn_buy"
    platform::Ref<platform::Transform> titleTra;     // "bg/base/title"
    platform::Ref<platform::Text> countdownText;     // "bg/base/time/Text"
    int rowIndex = -1;
    FestivalKind festivalKind = FestivalKind::Null;
    bool isAutoShow = false;
    bool done_ = false;
};

}  // namespace Pellora
