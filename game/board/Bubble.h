#pragma once
// Base of every object that can sit in a grid cell or fly from the launcher. This holds the
// state the field model reads (cell, life, kind, covers, links, flags); the object side
// (child nodes, collider, renderer, effects, flight) builds on it.
#include <cstdint>
#include <vector>

#include "game/board/BoardTypes.h"
#include "game/board/GameplayEnums.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace Pellora {

class ColorBubble;
class BlockerBubble;
class BoosterBubble;
class LevelUtils;

class Bubble : public platform::Component {
public:
    Bubble() = default;
    // A clone is a new object: no cell, no links, its own typed views.
    Bubble(const Bubble& o);
    ~Bubble() override = default;

    CellIndex Index{-1, -1};  // mirror of (Row, Column)
    int OrgRow() const { return orgRow_; }
    int OrgColumn() const { return orgColumn_; }
    bool CollidingWithAnotherBubble = false;
    std::vector<CoverType> CoverTypes;  // kept in CoverSortOrder
    int ParamA = 0;
    int ParamB = 0;
    int CurState = 0;
    platform::Ref<Bubble> ParentBubble;
    std::vector<platform::Ref<Bubble>> ChildrenBubbles;

    // Current cell; -1 when not in the grid. A value >= 0 is also kept as OrgRow/OrgColumn.
    int Row() const { return row_; }
    int Column() const { return column_; }
    void SetRow(int row);
    void SetColumn(int column);

    platform::Vector3 baseScale = platform::Vector3::one();
    int Life = 1;
    bool canBeDestroyed = true;
    bool canBeSelected = true;  // false for placeholders that shots, rings and lines skip
    bool shooting() const { return shooting_; }
    BubbleType bubbleType = BubbleType::ColorBubble;

    // Typed views of this same object; null when it is not of that class.
    ColorBubble* colorBubble = nullptr;
    BlockerBubble* blockerBubble = nullptr;
    BoosterBubble* boosterBubble = nullptr;

    platform::Vector3 LastDir{};
    bool IsBeingDestroyed = false;
    bool IsWaitToDrop = false;
    float ResolveScale = 0.37f;
    bool IsStaticScale = false;
    bool IsAir = false;   // an air cell a shot may pass or take
    bool IsNull = false;  // a placeholder cell of a big bubble or disc
    std::vector<int> ExcludeHashs;  // ids of resolve steps that already hit this bubble

    virtual bool IsAlive() const;
    virtual bool IsRowAndColAvailable() const { return row_ >= 0 && column_ >= 0; }
    virtual bool CanBeDestroyed() const { return canBeDestroyed; }
    virtual void CustomInit(int /*param*/) {}
    virtual void CustomUpdate(bool /*flag*/) {}
    virtual void CustomActive(const std::vector<int>& /*values*/) {}
    // Records a step id; true when it was new. Negative ids are never refused nor recorded.
    virtual bool CheckHashAbleAdd(int hash);
    virtual bool CheckHashAble(int hash) const;

    bool HasCover(CoverType type) const {
        for (CoverType c : CoverTypes)
            if (c == type) return true;
        return false;
    }

protected:
    bool shooting_ = false;

private:
    friend class LevelUtils;

    int row_ = -1;
    int column_ = -1;
    int orgRow_ = -1;
    int orgColumn_ = -1;
    // Stamp of the last search that collected this bubble; lets the searches test "already in
    // the result" in constant time (main thread only).
    uint32_t searchMark_ = 0;
};

}  // namespace Pellora
