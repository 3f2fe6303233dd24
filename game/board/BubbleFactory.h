#pragma once
// Turns a level into pooled bubble objects and decides the launcher's colours.
//
// Level side: PreLevelInitialize prepares the colour order, bans and pools from the level and
// its seed (the global random generator is seeded here, so every later draw of the build
// follows from the seed); CreateLevelBubble builds the object of one cell with its covers;
// CreateLevelItems places the carried-in items and links gifts, fences and discs to their
// cells. Launcher side: the preset shot queue, the colours still on the board and the rule
// that avoids a third equal colour in a row.
//
// A booster or cover kind whose class does not exist yet is built as a plain object of the right
// kind from the placeholder pools, with one diagnostic per kind and level.
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/board/LevelItemData.h"
#include "game/data/GameplayEnums.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace Pellora {

class BoardLogic;
class Bubble;
class BubbleGrid;
class BubblePool;
class ColorBubble;
class FxPool;
class LevelData;
class ObjectPool;
class TileInfo;

class BubbleFactory : public platform::Component {
public:
    using TilePositions = std::vector<std::vector<platform::Vector2>>;

    // ---- references (set by the level scene) ----
    platform::Ref<BoardLogic> GameLogic;
    platform::Ref<Pellora::BubblePool> BubblePool;
    platform::Ref<Pellora::FxPool> FxPool;

    // ---- level side ----
    std::map<CoverType, bool> CoverTypeOpenParams;
    std::map<BlockerType, bool> BlockerTypeOpenParams;
    std::vector<platform::Ref<Bubble>> FragileBubbleList, EyeBubbleList, LightBubbleList, FireflyList, CoinList,
        AirList;
    std::vector<platform::Ref<Bubble>> giftBubbles, fenceBubbles, discBubbles;
    bool MixColorsOpenParam = false;
    int Seed = 0;
    std::vector<ColorType> levelColors;     // available colours, banned ones last
    std::vector<ColorType> shuffledColors;  // levelColors in an order drawn once per level
    std::vector<ColorType> banColors;
    int banChance = 0;  // percent: 0, or 45..100
    int banCount = 1;   // distinct banned colours
    std::vector<platform::Ref<Bubble>> itemCandidates;
    std::vector<platform::Ref<platform::GameObject>> freePropObjects;
    int rocketCount = 0;
    int mapPieceCount = 0;
    LevelItemData levelItems;

    // ---- launcher side ----
    std::map<ColorType, platform::Ref<ObjectPool>> ShootingColorBubblePools;
    std::vector<ColorType> remainingColors;  // colours of the colour bubbles on the board
    std::vector<ColorType> visibleColors;    // ... in the visible bottom rows
    std::deque<ColorType> shotQueue;         // preset launcher colours
    std::vector<ColorType> shotHistory;      // colours handed out this level
    int constShotCount = 0;
    ColorType lastShotColor = ColorType::Null;
    int shotCounter = 0;
    bool NoColorBubble() const { return noColorBubble_; }

    // ---- building a level ----
    void PreLevelInitialize(std::shared_ptr<const LevelData> levelData, int seed);
    // The object of one cell (not yet placed: the caller puts it at `position` and into the
    // grid), or null for an empty cell or a light blocker that became a lasting light.
    Bubble* CreateLevelBubble(const TileInfo* tile, platform::Vector2 position);
    // `visibleCount`: cover-free colour bubbles in the bottom visible rows. The grid holds the
    // built cells (the discs' air placeholders go into it).
    void CreateLevelItems(BubbleGrid& grid, int visibleCount, const TilePositions& tilePositions);

    Bubble* CreateBlockerBubble(BlockerType type, int row, int column, float scale);
    ColorBubble* CreateColorBubble(ColorType colour);

    void AddCover(Bubble* bubble, CoverType coverType, int param);
    void AddCovers(Bubble* bubble, std::vector<CoverType> coverTypes, int param, bool keepSparkHidden,
                   bool isLevelBuild);
    // Distinct entries in CoverSortOrder.
    static void SortCover(std::vector<CoverType>& coverTypes);
    // Every object under the bubble's cover node back to its pool.
    void ResetCover(Bubble* bubble);

    Bubble* TryResetBubbleColor(Bubble* bubble, ColorType colour, platform::Vector3 position, float duration,
                                bool randomMix, bool removeColour);
    Bubble* TryResetBubbleType(Bubble* bubble, BlockerType blockerType, platform::Vector3 position);
    Bubble* TryResetBubbleType(Bubble* bubble, ColorType colour, platform::Vector3 position);

    void ShowFreeProps(int index);
    std::vector<platform::Vector3> GetFreePropsPos() const;

    // The colours of a random tile, drawn as board building draws them (empty when the level
    // has no colours).
    std::vector<ColorType> DrawRandomTileColors(RandomColorType type);

    // ---- launcher ----
    void ResetAvailableShootingBubbles();
    int UpdateShootingColorBubble(const BubbleGrid& grid, int maxVisibleRows);
    Bubble* CreateShootColorBubble(bool peek, bool preferVisible, bool keepColour);
    Bubble* TryResetShootBubble(Bubble* bubble);
    ColorType GetRandomCurLastColorType(ColorType colour);
    int GetLastColorCount() const { return static_cast<int>(remainingColors.size()); }
    Bubble* CreatePurchasableBoosterBubble(PropType kind);
    // The colour CreateShootColorBubble hands out next, with its bookkeeping (history, counter).
    ColorType NextShootColor(bool peek, bool preferVisible, bool keepColour);

    const LevelData* CurrentLevel() const { return levelData_.get(); }

protected:
    // Pools left unset are looked for below this object.
    void Awake() override;

private:
    Bubble* TakeBubble(ObjectPool* pool, float scale);
    Bubble* TakeColorBubble(ColorType colour, const std::vector<ColorType>& colours);
    // From the kind's own pool; null (one diagnostic per kind and level) when there is none.
    Bubble* TakeBlockerBubble(BlockerType type, float scale);
    Bubble* TakePlaceholder(BubbleType kind, int type, std::string_view typeName);
    platform::GameObject* TakeCoverObject(CoverType type, const Bubble* bubble);
    void AddMixOverlays(Bubble* bubble);
    void PrepareCellBubble(Bubble* bubble, const std::vector<CoverType>& covers, int coverParam);
    void MarkCoverPresent(CoverType type);
    void MarkBlockerPresent(BlockerType type);
    void FillPresetShotQueue();
    // Appends `count` random colours of remainingColors to shotQueue, never three equal
    // positions in a row; `previous` and `run` carry the state of the queue before them.
    void QueueRandomShots(int count, int previous, int run);
    void ReportPlaceholder(std::string_view what);
    void ReturnToPool(Bubble* bubble);

    std::shared_ptr<const LevelData> levelData_;
    bool noColorBubble_ = false;
    std::set<std::string, std::less<>> reportedPlaceholders_;
};

// Whether the level turns this blocker / cover kind on; no factory: no.
bool LevelUses(const BubbleFactory* factory, BlockerType type);
bool LevelUses(const BubbleFactory* factory, CoverType type);

}  // namespace Pellora
