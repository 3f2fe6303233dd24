#pragma once
// Base of every object that can sit in a grid cell or fly from the launcher. The field model
// reads its state (cell, life, kind, covers, links, flags); the object side finds the child
// nodes of its template once, resets itself each time a pool hands it out and cleans up each
// time it goes back, and shows its removal and fall effects.
//
// Template: child 0 "main" (the body sprite), child 1 "cover" (the covers, in CoverSortOrder),
// child 2 "destory" (removal effects, the shot light) and, when present, child 3 "vfx".
#include <cstdint>
#include <string>
#include <vector>

#include "game/board/BoardTypes.h"
#include "game/data/GameplayEnums.h"
#include "platform/core/Component.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/RenderFwd.h"
#include "platform/resources/Fields.h"

namespace platform {
class CircleCollider2D;
}  // namespace platform

namespace Pellora {

class BlockerBubble;
class BoardLogic;
class BoosterBubble;
class ColorBubble;
class FxPool;
class GamePlayVFX_2DLight;
class LevelUtils;
class ObjectPool;

class Bubble : public platform::Component {
public:
    Bubble() = default;
    ~Bubble() override = default;
    // A clone is a new object: no cell, no links, its own typed views and handles; it keeps the
    // kind's settings (the copied fields).
    PLATFORM_FIELD_TABLE(Bubble, platform::Component)

    CellIndex Index{-1, -1};  // mirror of (Row, Column)
    int OrgRow() const { return orgRow_; }
    int OrgColumn() const { return orgColumn_; }
    platform::Ref<BoardLogic> GameLogic;  // set by the factory when taken from a pool
    // The pool this object returns to (from its pooled-object marker); null when not pooled.
    ObjectPool* Pool() const;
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

    platform::Vector3 baseScale = platform::Vector3::one();  // main's local scale at creation
    int Life = 1;
    bool canBeDestroyed = true;
    bool canBeSelected = true;  // false for placeholders that shots, rings and lines skip
    bool shooting() const { return shooting_; }
    void SetShooting(bool on) { shooting_ = on; }  // a shot flight starts
    BubbleType bubbleType = BubbleType::ColorBubble;

    // Typed views of this same object; null when it is not of that class.
    ColorBubble* colorBubble = nullptr;
    BlockerBubble* blockerBubble = nullptr;
    BoosterBubble* boosterBubble = nullptr;

    // Handles found at creation (own components and children; null when the template lacks them).
    platform::CircleCollider2D* circleCollider = nullptr;
    platform::SpriteRenderer* mainRenderer = nullptr;
    platform::Sprite* defaultSprite = nullptr;
    platform::Ref<platform::GameObject> trailObject;  // the trail while flying
    platform::Ref<platform::GameObject> lightObject;  // the light carried in dark levels
    platform::Ref<GamePlayVFX_2DLight> lightEffect;

    platform::Vector3 LastDir{};
    bool IsBeingDestroyed = false;
    bool IsWaitToDrop = false;
    float ResolveScale = 0.37f;
    bool IsStaticScale = false;
    bool IsAir = false;             // an air cell a shot may pass or take
    bool IsNull = false;            // a placeholder cell of a big bubble or disc
    std::vector<int> ExcludeHashs;  // ids of resolve steps that already hit this bubble

    platform::Transform* main = nullptr;
    platform::Transform* cover = nullptr;
    platform::Transform* destory = nullptr;
    platform::Transform* vfx = nullptr;

    // ---- operations the kinds override (creation, activation and deactivation are Awake,
    // OnEnable and OnDisable) ----
    virtual bool IsAlive() const;
    virtual bool IsRowAndColAvailable() const { return row_ >= 0 && column_ >= 0; }
    virtual bool CanBeDestroyed() const { return canBeDestroyed; }
    virtual void CloseCollider();
    virtual void Hide();
    virtual void CustomInit(int /*param*/) {}    // kinds read the tile's BubbleParam
    virtual void CustomUpdate(bool /*flag*/) {}  // per-turn change, called by the turn engine
    virtual void CustomActive(const std::vector<int>& /*values*/) {}
    // Records a step id; true when it was new. Negative ids are never refused nor recorded.
    virtual bool CheckHashAbleAdd(int hash);
    virtual bool CheckHashAble(int hash) const;
    virtual void ShowExplosionFxPre(FxPool* /*fxPool*/) {}
    virtual void ShowExplosionFx(FxPool* fxPool, GamePlayVFXType vfxType);
    virtual void ShowFallBeginFx(FxPool* /*fxPool*/, platform::Vector3 /*position*/) {}
    virtual void ShowFallEndFx(FxPool* fxPool, platform::Vector3 localPosition);

    // ---- shared operations ----
    void SetColliderEnabled(bool on);
    // Ends a flight: trail back to its pool, the light handed back to the board, tweens killed.
    void ForceStop();
    // Dark levels only: a short flash of light where the bubble is.
    void ShowLight(FxPool* fxPool);
    // The effect of a booster removal (fire, light, thunder, wind) or, for a bubble that cannot
    // be destroyed, the plain burst.
    void ShowRemoveVFX(FxPool* fxPool, GamePlayVFXType vfxType);

    bool HasCover(CoverType type) const {
        for (CoverType c : CoverTypes)
            if (c == type) return true;
        return false;
    }
    // The bubble's first colour, Null for a bubble that has none.
    ColorType FirstColorOrNull() const;

    // Plays a sound while the player's sound switch is on. With a cap, one running instance
    // of the name is stopped first when more than `cap` already play.
    static void PlaySound(const std::string& name, float volume, float pitch, float fadeIn = 0, int cap = -1);
    // Plays a sound (switch on) only while at most `most` instances of the name already play.
    static void PlaySoundIfFew(const std::string& name, float volume, float pitch, int most);
    // Hands every child of `node` back to the pool its marker names; unpooled children stay.
    static void ReturnPooledChildren(platform::Transform* node);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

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
