#pragma once
// The prop bag (panel 29, and the home shell's bag page): a scrolling grid of every prop the
// player owns with its count, filled afresh each time the bag shows, and a name-and-description
// box while a finger holds an item. The owned kinds fill the first slots in a fixed order; the
// slots past them stay as the template has them.
//
// Template: "bg" with "btn_close", "title/Text", "t1" (the tip box: "text1", "text2") and
// "Scroll View/Viewport/Content" (a grid; each slot has "p" with "icon" and "Text").
#include <string>
#include <utility>
#include <vector>

#include "game/framework/BaseUI.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Ref.h"
#include "platform/render/RenderFwd.h"

namespace Pellora {

class BagPanel : public BaseUI<BagPanel> {
public:
    BagPanel() = default;

    // Reward kind codes in the order the bag lists them.
    static const std::vector<int>& Order();
    // The two text ids of a kind's tip box (name, description); {0, 0} for a kind without one.
    static std::pair<int, int> TipTexts(int code);

    void UpdateGoodsShow();
    void UIFit();
    void Down(platform::Transform* slot, int code);
    void Up(platform::Transform* slot, int code);
    void GuideHammer();

    platform::Ref<platform::Transform> Bg, CloseButton, Content, Title;
    // The bag's own icon of each reward kind code, for kinds the HUD manager's tables lack (the
    // map's HUD manager holds none).
    std::vector<platform::Sprite*> ItemIcons;

    PLATFORM_FIELDS(BagPanel, BaseUI<BagPanel>)
    std::vector<std::pair<int, int>> GoodsCounts;  // reward kind code, owned count, in Order()

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void FillSlots();
    void ShowEmpty(bool empty);
    void OpenHammerGuide();

    platform::Ref<platform::Transform> tip_;  // "bg/t1"
};

// Registers the bag and installs it as the home shell's bag page.
void RegisterBagPanel();

}  // namespace Pellora
