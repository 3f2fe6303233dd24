#pragma once
// The language picker (panel id 52): ten languages in a scroll list; saving another one stores it
// and reloads the level map so every screen is built again in it. Nothing is stored before Save.
#include <string>
#include <utility>
#include <vector>

#include "game/framework/BaseUI.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

class SetPanel_Language : public BaseUI<SetPanel_Language> {
public:
    SetPanel_Language() = default;

    // [code, display text id] in the list's order.
    static const std::vector<std::pair<std::string, int>>& Languages();
    // The vertical scroll position (1 top, 0 bottom) that brings `row` into a view `viewHeight`
    // high over content `contentHeight` high.
    static float ScrollViewPos(float viewHeight, float contentHeight, int row);
    void ScrollViewPos();
    void SaveLanguage();
    // -1 until the stored language's row or a tapped row is chosen.
    int SelectedRow() const { return selectedRow; }

    static constexpr float RowPitch = 141;

protected:
    void Awake() override;
    // The list is filled when the panel starts, once its scroll view knows its content.
    void Start() override;
    // The list is scrolled once it has been laid out.
    void LateUpdate() override;

private:
    platform::Ref<platform::Transform> bgRoot;       // "bg"
    platform::Ref<platform::ScrollRect> scrollView;  // "bg/Scroll View"
    int selectedRow = -1;
    bool scrollPending_ = true;
};

}  // namespace Pellora
