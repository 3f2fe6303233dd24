#pragma once
// A long grid list on a scroll view that keeps only the item objects that fit into the view plus
// one line. Cells are laid out `MaxPerLine` to a line, in rows (Vertical) or columns
// (Horizontal); when the view scrolls, the items whose cells left the view are placed on the
// cells that came into it and handed to onItemRender to be filled. Any screen can put it on a
// scroll view in a template ("child" names the item template below the scroll view object,
// "childCount" the cells) and fill its items through onItemRender.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/base/EnumNames.h"
#include "platform/core/Component.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/resources/Fields.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

enum class ScrollListArrangement { Horizontal = 0, Vertical = 1 };
enum class ScrollListHAlign { Left = 0, Middle = 1, Right = 2 };
enum class ScrollListVAlign { Top = 0, Middle = 1, Bottom = 2 };

// The names a template gives them.
template <>
struct EnumTable<ScrollListArrangement> {
    static constexpr std::array members{EnumMember<ScrollListArrangement>{ScrollListArrangement::Horizontal, "Horizontal"},
                                        EnumMember<ScrollListArrangement>{ScrollListArrangement::Vertical, "Vertical"}};
};
template <>
struct EnumTable<ScrollListHAlign> {
    static constexpr std::array members{EnumMember<ScrollListHAlign>{ScrollListHAlign::Left, "Left"},
                                        EnumMember<ScrollListHAlign>{ScrollListHAlign::Middle, "Middle"},
                                        EnumMember<ScrollListHAlign>{ScrollListHAlign::Right, "Right"}};
};
template <>
struct EnumTable<ScrollListVAlign> {
    static constexpr std::array members{EnumMember<ScrollListVAlign>{ScrollListVAlign::Top, "Top"},
                                        EnumMember<ScrollListVAlign>{ScrollListVAlign::Middle, "Middle"},
                                        EnumMember<ScrollListVAlign>{ScrollListVAlign::Bottom, "Bottom"}};
};

// Fills the item that now shows cell `index`.
using ItemRenderHandler = std::function<void(int index, platform::GameObject* item)>;

class ScrollList : public platform::Component {
public:
    ScrollList() = default;

    // ---- settings
    ItemRenderHandler onItemRender;
    ScrollListArrangement arrangement = ScrollListArrangement::Vertical;
    float rowSpace = 0;
    float columuSpace = 0;
    ScrollListHAlign horizontalAlign = ScrollListHAlign::Left;
    ScrollListVAlign verticalAlign = ScrollListVAlign::Top;
    float marginTop = 0, marginBottom = 0, marginLeft = 0, marginRight = 0;

    // The item to copy; its pivot becomes its top-left corner. Rebuilds the list.
    void SetItem(platform::GameObject* itemTemplate);
    platform::GameObject* Child() const { return itemTemplate.get(); }
    void SetChildCount(int n);
    int ChildCount() const { return childCount; }
    // One cell more (index >= 0) or less (0 <= index < ChildCount); only the count changes.
    void AddChild(int index);
    void RemoveChild(int index);
    void SetMaxPerLine(int n);
    int MaxPerLine() const { return maxPerLine; }
    void SetViewPort(platform::Vector2 size);
    platform::Vector2 ViewPort() const { return viewPort; }
    void SetHorizontal(ScrollListHAlign align) { horizontalAlign = align; }
    void SetVerticle(ScrollListVAlign align) { verticalAlign = align; }
    void SetArrangement(ScrollListArrangement a) { arrangement = a; }

    void ReBuild();
    void BackTop();
    void BackBottom();
    // Renders every shown item again.
    void RefreshViewItem() { ShowFrom(firstLine, true); }

    // ---- read by tests and benchmarks
    int ItemCount() const { return static_cast<int>(items.size()); }
    int FirstIndex() const { return firstIndex; }
    int EndIndex() const { return endIndex; }
    int ViewLines() const { return viewLines; }
    platform::GameObject* ItemAt(int position) const;

    PLATFORM_FIELD_TABLE(ScrollList, platform::Component)
    // A negative "childCount" counts as none.
    void Deserialize(const platform::Properties& props) override;

protected:
    void Awake() override;
    void Start() override;

private:
    int GetFirstVisibleLine() const;
    void ShowFrom(int line, bool forceRender);
    void OnScroll();
    void PlaceAt(platform::GameObject* item, int index) const;
    int LineCount() const;

    platform::Ref<platform::GameObject> itemTemplate;
    platform::Ref<platform::ScrollRect> scrollView;
    platform::Vector2 viewPort{};
    platform::Ref<platform::RectTransform> content;
    platform::Vector2 itemSize{};
    std::vector<platform::Ref<platform::GameObject>> items;
    std::map<int, int> visibleItems;  // cell index -> position in items
    std::vector<int> freeItems;
    int childCount = 0;
    int firstLine = 0;
    int viewLines = 0;
    platform::Vector2 startPos{};
    int firstIndex = 0, endIndex = 0;
    int maxPerLine = 1;
    std::string childPath_;  // "child": the item template below this object
};

}  // namespace Pellora
