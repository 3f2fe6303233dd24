#pragma once
// The winding path of level buttons on the level map. The map is cut into pages of
// `itemBtnNums` slots; a small fixed set of page objects (children of this object, named by the
// page they show, lowest first) is moved by hand, and the one that leaves the view at one end is
// recycled to the other end and refilled. The page backgrounds ("bg1") and decorations ("bg2")
// next to the scroller follow the pages. After a drag the pages fling on with a decaying
// velocity and are pinned at the first and last page.
//
// Page objects are bottom-anchored rectangles: a page's position is the height of its bottom
// edge above the bottom of the scroller. Their first child (the page content) is centred, so
// slot heights in content space are measured from the page's middle.
#include <string>
#include <vector>

#include "game/base/StaticInstance.h"
#include "platform/core/Component.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/RenderFwd.h"
#include "platform/resources/Fields.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

enum class ScrollMovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class TestScrollView : public platform::Component,
                       public StaticInstance<TestScrollView>,
                       public platform::IInitializePotentialDragHandler,
                       public platform::IBeginDragHandler,
                       public platform::IDragHandler,
                       public platform::IEndDragHandler {
public:
    TestScrollView() = default;

    float ItemH = 3793;    // page height; scaled by pageScale at set-up
    int ItemNums = 0;      // pages of the whole map
    int totalLevel = 16;   // last level of the map (the configuration's MaxLevel at set-up)
    int itemBtnNums = 12;  // slots per page
    int noShowlevel1 = 1;  // leading slots of page 0 left empty
    bool isScrolling = false;

    // The slot of the highest unlocked level (set by the page refresh).
    platform::GameObject* CurLevel() const { return curLevel_.get(); }

    // Brings the focus level into view and refills every page. The argument is not used.
    virtual void ChangeLevel(float unused = 0);
    void TestBtn();

    void OnInitializePotentialDrag(platform::PointerEventData& e) override;
    void OnBeginDrag(platform::PointerEventData& e) override;
    void OnDrag(platform::PointerEventData& e) override;
    void OnEndDrag(platform::PointerEventData& e) override;

    // Fills one page content for the page its page object carries.
    virtual void RefreshMapItem(platform::Transform* content, int unused = 0);

    // ---- read by tests and the level map
    int focusLevel = 1;
    int hiddenSlots = 1;
    int firstPageIndex = 0;
    int lastPageIndex = 0;
    float pageScale = 1;
    float topTrim = 0;
    bool canMove = true;
    bool isDragging = false;
    ScrollMovementType movementType = ScrollMovementType::Elastic;
    std::vector<platform::Vector2> pageVelocities;
    platform::Vector2 velocity{};
    platform::Vector2 contentPos{};
    float decelerationRate = 0.135f;
    std::vector<std::string> fragmentLevels;
    int PageCount() const { return pageCount; }
    platform::Transform* PageObject(int i) const;
    static int PageNumber(const platform::Transform* page);
    static platform::Vector2 PagePos(const platform::Transform* page);
    // Level shown by slot s of page p.
    int LevelOf(int page, int slot) const { return page * itemBtnNums + slot - noShowlevel1 + 1; }
    // How often RecyclePages moved a page object (the benchmark and tests watch it).
    int RecycleCount() const { return recycleCount_; }
    // Sprites the page refresh uses when there is no level map screen (the zone map has its own).
    std::vector<platform::Sprite*> btnTypePng;
    std::vector<platform::Sprite*> IconBossPngs2;

    PLATFORM_FIELDS(TestScrollView, platform::Component)

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // ---- the steps that the event-zone twin changes
    virtual void SetUpPages();
    virtual void InitPages();
    platform::Vector2 CalculateOffset(platform::Vector2 delta) const;
    // The bounds pull the pages back only during a move towards them (else also at rest).
    virtual bool PinsOnlyWhenMoving() const { return false; }
    // A page object is recycled once it is this many page (or view) heights out.
    virtual float RecycleReach() const { return 2; }
    virtual void OnSlotClick(platform::Transform* slot);
    // ChangeLevel's middle case: pages below the anchor (true) or above.
    virtual bool PlaceBelowInMiddle(int page) const { return page == ItemNums || page + 1 == ItemNums; }
    virtual bool RunMiddleCorrections() const { return true; }
    virtual float TopTrimMargin() const { return 700; }

    void RecyclePages();
    void MovePage(int i, platform::Vector2 pos);
    void RenamePages();
    void BindSlotClicks();
    // Pages just laid out: not moving, page objects showing pages 0 up to pageCount - 1.
    void StartPagesAtRest();
    float ViewHeight() const;    // H: height of the scroller's own area
    float ParentHeight() const;  // P: height of the parent area
    float LastPageVisible() const { return ItemH - topTrim * pageScale; }
    float SlotHeightInContent(platform::Transform* content, int slot) const;
    platform::Transform* PageContent(int i) const;
    void RefreshAll();

    int pageCount = 0;
    float baseItemH = 3793;
    platform::Vector2 lastPointerPos{};
    platform::Vector2 dragDelta{};
    platform::Vector2 prevContentPos{};
    bool inertia = true;
    platform::Vector3 cloudsBasePos{};
    platform::Ref<platform::GameObject> anchorPage;
    platform::Ref<platform::GameObject> curLevel_;
    platform::Ref<platform::Text> countdownText;
    platform::Ref<platform::Transform> pageBackgrounds;  // sibling "bg1"
    platform::Ref<platform::Transform> decorations;      // sibling "bg2"
    platform::Ref<platform::Transform> decorates;        // sibling "decorates"
    int recycleCount_ = 0;
    bool setUp_ = false;
    platform::Ref<platform::GameObject> outerDrag_;  // the holder taking a sideways drag

    platform::GameObject* OuterDragTarget() const;

private:
    void StepCountdown();
};

}  // namespace Pellora
