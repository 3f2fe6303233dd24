#pragma once
// The shop (panel 20, and the home shell's shop page): packs of gold, diamonds and boosters, the
// one-time beginner box, the season pass, remove-ads and the timed stage offers. Rows are the
// rows of "Data/Shop" by position under the list, named "shop{i}"; stage offers are copies of
// "Item4" named "activity_StageReward{stage}". Every lookup after building goes by name, so
// inserted offer rows never shift a row's meaning. Buying goes through the store; the goods,
// flags and the retired offer are stored in the confirmation, in one batch.
#include <string>
#include <vector>

#include "game/framework/ArgumentPanel.h"
#include "game/framework/BaseUI.h"
#include "game/data/CsvTableReader.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Ref.h"
#include "platform/render/RenderFwd.h"
#include "platform/resources/Fields.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class ShopPanel : public BaseUI<ShopPanel>, public ArgumentPanel {
public:
    ShopPanel() = default;

    static constexpr int StageOfferSeconds = 10800;
    static constexpr int StageActivityRow = 4;
    static constexpr float ReferenceWidth = 1537.0f;
    // The home shell's top bar and tab bar, which a shop page keeps clear of.
    static constexpr float ShellTopBar = 300, ShellTabBar = 330;
    static constexpr float PageListTop = 310, PageListTopAdFree = 470, PageListBottom = 30;

    void ShowPart(const std::string& part);
    void BtnBuy(platform::Transform* button);
    // As BtnBuy, but the panel adds the boosters itself (the reward panel credits gold and gems).
    void BtnBuy2(platform::Transform* button);
    void UpdateStageRewardShow(const std::string& state, int index);
    // Opened by id with {"small"}: the compact layout.
    void TakeArguments(const std::vector<std::string>& args) override;

    // The row object named `name` under the list, or null.
    platform::Transform* Row(const std::string& name) const;
    platform::Transform* Content() const { return contentTra.get(); }

    std::vector<platform::Sprite*> GemsBgPngs;  // "GemsBgPngs": set in the template, not read
    int curRowIndex = 0;
    float rowScale = 1;
    bool IsPanelShow = false;
    std::vector<std::vector<int>> shopPropColumns;
    std::vector<std::vector<int>> stagePropColumns;
    std::vector<platform::Ref<platform::Text>> stageTimeTexts;
    std::vector<std::string> stageStartTimes;
    std::vector<std::string> stageIds;

    PLATFORM_FIELDS(ShopPanel, BaseUI<ShopPanel>)

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    enum class Entry { Buy, Buy2 };
    void BuildRows();
    void BuildStageRows();
    void RefreshWhenEnabled();
    void RefreshTitle();
    void ApplyAdFreeLayout();
    void ShowMoreRows();
    void ScrollToTop();
    void CloseShop();
    void Purchase(platform::Transform* button, Entry entry);
    // The panel's side of a stored purchase: rows, badges and lists.
    void ShowBought(const std::string& rowName, bool stageOffer, const std::string& stageId, Entry entry);
    void SetPriceLabel(platform::Transform* row, const CsvRow& data);
    bool IsPage() const { return !IsPopup; }

    platform::Ref<platform::Transform> bgTra;          // "bg"
    platform::Ref<platform::Transform> titleTra;       // "bg/title"
    platform::Ref<platform::Transform> closeBtnTra;    // "bg/title/btn_close"
    platform::Ref<platform::Transform> scrollViewTra;  // "bg/Scroll View"
    platform::Ref<platform::ScrollRect> scrollRect;    // its scroll rect
    platform::Ref<platform::Transform> contentTra;     // the scroll rect's content: the rows
    platform::Ref<platform::Transform> moreBtnTra;     // "bg/btn_more"
    bool built_ = false;
    bool laidOut_ = false;
};

}  // namespace Pellora
