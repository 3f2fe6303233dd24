#pragma once
// Turns a horizontal scroll view into a row of pages that comes to rest on whole pages, with
// optional previous and next buttons. A release far enough from the current page (a tenth of a
// page times m_dragNum) turns one page that way; a shorter drag snaps back. The monthly sign-in
// calendar pages its months with it and is told the page after every change.

#include "platform/core/Component.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/resources/Fields.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/UIFwd.h"

namespace platform {
class GridLayoutGroup;
}  // namespace platform

namespace Pellora {

class ScrollPageTool : public platform::Component, public platform::IBeginDragHandler, public platform::IEndDragHandler {
public:
    ScrollPageTool() = default;

    // The last tool created.
    static ScrollPageTool* get() { return s_last.get(); }

    void InitManager(int pageCount, int startPage, bool animate);
    // The grid variant: pages of columns x rows cells; resizeContent fits the grid to them.
    void InitManager(int itemCount, platform::Vector2 gridSize, bool resizeContent, int startPage);
    // Raises PageChanged, also when the page stays (set-up, a swipe that snaps back).
    void ChangePage(int page, bool animate);
    int GetPageNum() const { return curPage; }
    void SetButtonStatus(bool enable);
    void ChangePageText(int) {}

    void OnBeginDrag(platform::PointerEventData& e) override;
    void OnEndDrag(platform::PointerEventData& e) override;

    // ---- set in the template
    platform::Ref<platform::Transform> pagePos;        // "pagePos"
    platform::Ref<platform::Button> pageLastButton;    // "pageLastButton"
    platform::Ref<platform::Button> pageNextButton;    // "pageNextButton"
    platform::Ref<platform::Text> pageNumText;         // "pageNumText"
    platform::Ref<platform::GridLayoutGroup> itemConnect;  // "itemConnect"
    int m_dragNum = 1;

    // The page after every set-up, button, call or swipe; the calendar shows it.
    platform::Event<int> PageChanged;

    // ---- state (read by tests)
    bool buttonPageEnable = true;
    int curPage = 0;
    int pageCount = 0;
    float pageStep = 1;
    float snapVelocity = 0;
    float snapTarget = 0;
    bool isSnapping = false;

    PLATFORM_FIELDS(ScrollPageTool, platform::Component)

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BindButtons();
    void StepPage(int delta);
    void SetPageCount(int count);

    platform::Ref<platform::ScrollRect> scrollRect;
    bool buttonsBound = false;
    struct Paths {
        std::string pagePos, last, next, text, grid;
    } paths_;
    static inline platform::Ref<ScrollPageTool> s_last;
};

}  // namespace Pellora
