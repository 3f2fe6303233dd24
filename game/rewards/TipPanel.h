#pragma once
// The tip strip: small notices that slide in from the left edge of the level screen, count a
// number up (ads watched towards a free-shop reward, map pieces found in a level) and slide away
// upwards. Tips queue and show 0.6 s apart, in call order; a tip queued while the last one is
// still on screen shows too, and the strip goes idle only when every queued tip has left. The
// strip is made over the level screen's canvas with the scene's first tip.
//
// Template: "bg", "bg/items" whose first child is the tip item (a canvas group with "icon",
// "Text" and the background "Image"); ten copies of it make the pool of 11.
#include <string>
#include <vector>

#include "game/framework/BaseUI.h"
#include "game/ingame/TipsPort.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/RenderFwd.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

// Registers the tip strip and the prop bag and installs the strip's port.
void RegisterTipAndBagPanels();

class TipPanel : public BaseUI<TipPanel> {
public:
    TipPanel() = default;

    static constexpr int PoolSize = 11;

    void StartShow(TipItemKind kind, const std::vector<int>& data, int prevValue, bool highlight);

    platform::Ref<platform::Transform> Bg;     // "bg"
    platform::Ref<platform::Transform> Items;  // "bg/items"
    std::vector<platform::Ref<platform::Transform>> ItemPool;
    int SlotIndex = 0;
    std::vector<std::vector<int>> TipDatas;
    std::vector<int> TipPrevNums;
    int ShownCount = 0;
    bool IsShowing = false;
    bool IsHighlight = false;
    TipItemKind CurKind = TipItemKind::Null;
    std::vector<platform::Sprite*> TipBgPngs;  // [0] normal, [1] highlighted
    std::vector<platform::Sprite*> AdPngs;     // [0] the icon of ad tips
    std::vector<platform::Sprite*> ExpPngs;    // [0] the icon of experience tips

    // Tips out of the pool, on screen now.
    int OnScreen() const { return onScreen_; }

    PLATFORM_FIELDS(TipPanel, BaseUI<TipPanel>)

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void MakePool();
    platform::Routine ShowTips();
    void ShowOne(int index);
    void Recycle(platform::Transform* item, platform::Vector3 oldPos);
    static std::string Label(const std::vector<int>& data, int value);

    platform::Vector3 restPos_;
    platform::Sprite* restIcon_ = nullptr;  // the template's icon, for kinds without their own
    bool pooled_ = false;
    int onScreen_ = 0;
};

}  // namespace Pellora
