// Level side of the factory: colour order and bans, the bubble of each cell, covers, items and
// links, and replacing bubbles during play.
#include "game/board/BubbleFactory.h"

#include <algorithm>

#include "game/base/KestUtils.h"
#include "game/base/ObjectPool.h"
#include "game/board/BlockerBehaviour.h"
#include "game/board/BlockerBubble.h"
#include "game/board/BoardLogic.h"
#include "game/board/BoardRandom.h"
#include "game/board/BoosterBubble.h"
#include "game/board/BubbleCover.h"
#include "game/board/BubbleGrid.h"
#include "game/board/BubblePool.h"
#include "game/board/ColorBubble.h"
#include "game/board/CoverBehaviour.h"
#include "game/board/CoverSortOrder.h"
#include "game/board/FxPool.h"
#include "game/board/LevelData.h"
#include "game/board/LevelItemsPort.h"
#include "game/board/LevelUtils.h"
#include "game/board/TileInfo.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Pellora {
using platform::GameObject;
using platform::Log;
using platform::Random;
using platform::Ref;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;

namespace {
// Linear search by equality. The callers here pass short lists of colours or cover types, where a
// set would gain little.
template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Returns the position of the first match, or -1 when the colour is absent. TryResetBubbleColor
// relies on -1 matching no drawn index.
template <class List>
int IndexOf(const List& list, ColorType value) {
    auto it = std::find(list.begin(), list.end(), value);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// The kind's own sprite for a placeholder, when the art exists: "Bubbles/<member>_<colour>"
// for a cover over a coloured bubble (a crystal shows its bubble's colour), else
// "Bubbles/<member>".
void ShowKindSprite(platform::SpriteRenderer* renderer, std::string_view memberName,
                    ColorType colour = ColorType::Null) {
    // Tries the coloured art first, then the plain art. When neither exists the renderer keeps its
    // present sprite, so a caller reusing a pooled object has to put a neutral sprite on it first.
    if (!renderer) return;
    std::string path = "Bubbles/" + std::string(memberName);
    std::string coloured = path + "_" + std::string(EnumName(colour));
    if (colour != ColorType::Null && platform::Sprite::Exists(coloured))
        renderer->SetSprite(platform::Sprite::Load(coloured));
    else if (platform::Sprite::Exists(path))
        renderer->SetSprite(platform::Sprite::Load(path));
}

// A crystal shows the colour of the bubble it covers.
void PaintCrystal(BubbleCover* crystal, ColorType colour) {
    // With Null as the colour, ShowKindSprite skips the coloured art and shows the plain crystal
    // if that exists.
    ShowKindSprite(crystal->coverRenderer, EnumName(CoverType::Cover_Crystal), colour);
}

// Clears local offsets so that a replacement bubble sits exactly on its cell. Any of the three
// nodes may be null and is then skipped.
void ZeroNodes(Bubble* b) {
    for (Transform* node : {b->main, b->cover, b->destory})
        if (node) node->SetLocalPosition({});
}
}  // namespace

// ---------------------------------------------------------------- level set-up

void BubbleFactory::Awake() {
    // A pool reference that is already set is kept; the search among the children only fills an
    // empty one.
    if (!BubblePool)
        BubblePool = Ref<Pellora::BubblePool>(gameObject()->GetComponentInChildren<Pellora::BubblePool>(true));
    if (!FxPool) FxPool = Ref<Pellora::FxPool>(gameObject()->GetComponentInChildren<Pellora::FxPool>(true));
}

// Resets the state of the previous level and prepares colours and pools. It has to run before
// CreateLevelBubble and CreateLevelItems, which read levelColors, shuffledColors, the ban values
// and the item counts set here.
void BubbleFactory::PreLevelInitialize(std::shared_ptr<const LevelData> levelData, int seed) {
    // Substituting an empty level lets the rest of the method use the data without null checks.
    // Its colour lists and counts are then whatever a default LevelData holds.
    if (!levelData) {
        Log::Warning("BubbleFactory: a level was prepared without level data; an empty level is used");
        levelData = std::make_shared<LevelData>();
    }
    // Seeding comes before the draws made below and during board building, so the same seed and
    // the same order of calls to platform::Random give the same results. Adding or removing a draw
    // shifts the ones after it.
    Random::InitState(seed);
    Seed = seed;
    // Holding the shared pointer keeps the level data alive after the caller lets go of its own
    // copy.
    levelData_ = levelData;
    const LevelData& level = *levelData;

    levelColors.clear();
    shuffledColors.clear();
    banColors.clear();
    shotQueue.clear();
    shotHistory.clear();
    itemCandidates.clear();
    // Spark covers of the last level went back with their bubbles; their indexes mean nothing now.
    freePropObjects.clear();
    // Placeholder warnings are limited to one per name; clearing the set lets them appear again
    // for the next level.
    reportedPlaceholders_.clear();
    MixColorsOpenParam = false;
    levelItems = LevelItems().CurLevelItemData(level);

    // A forced list replaces the single ban colour and its probability altogether, and fixes the
    // chance at 100.
    banColors = level.ForceBanColors;
    if (!banColors.empty()) {
        banChance = 100;
    } else {
        banColors.push_back(level.BanColor);
        int p = level.BanColorProbability;
        // Up to 10 the chance is 0. Above that it is half the value plus 40, with the half held at
        // 60: 11 gives 5 + 40 = 45, 60 gives 30 + 40 = 70, and 120 or more gives 60 + 40 = 100.
        // The division is by integers, so 119 gives 99.
        banChance = p > 10 ? (p < 120 ? p / 2 : 60) + 40 : 0;
    }
    // Counted without repeats: a colour listed twice is still one colour left out of the draws.
    std::vector<ColorType> distinct;
    for (ColorType c : banColors)
        if (!Contains(distinct, c)) distinct.push_back(c);
    banCount = static_cast<int>(distinct.size());

    // Moves the banned colours to the end of the list, so that the ban count and the tail of
    // levelColors describe the same entries. Available A, B, C with A banned becomes B, C, A. A
    // colour repeated in the ban list is erased and appended again, so the tail does not grow; a
    // banned colour the level does not list is appended too.
    levelColors = level.AvailableColors;
    for (ColorType c : banColors) {
        auto it = std::find(levelColors.begin(), levelColors.end(), c);
        if (it != levelColors.end()) levelColors.erase(it);
        levelColors.push_back(c);
    }

    // These are wishes, not final numbers: CreateLevelItems lowers them to what the board can
    // hold. Until then they also decide whether bubbles are listed as item candidates.
    rocketCount = levelItems.Rocket_Free + levelItems.Rocket_Purchased;
    mapPieceCount = levelItems.MapPieceA_Free;

    // The map ends up holding just the colours that have a pool. A colour without one is reported
    // but stays in levelColors, so random draws can still pick it and TakeColorBubble has to cope.
    ShootingColorBubblePools.clear();
    for (ColorType c : levelColors) {
        ObjectPool* pool = BubblePool ? BubblePool->GetColorBubblePool(c) : nullptr;
        if (pool) {
            pool->Initialize(false);
            ShootingColorBubblePools[c] = Ref<ObjectPool>(pool);
        } else {
            Log::Warning(std::string("BubbleFactory: no bubble pool for colour ") + std::string(EnumName(c)));
        }
        if (ObjectPool* mix = BubblePool ? BubblePool->GetMixColorBubblePool(c) : nullptr) mix->Initialize(false);
        if (ObjectPool* fx = FxPool ? FxPool->GetColorBubbleParticlePool(c) : nullptr) fx->Initialize(false);
    }

    int n = static_cast<int>(levelColors.size());
    // Fixes one random order of the level's colours, which the numbered random tiles index into.
    // If no list comes back, shuffledColors stays empty and DrawRandomTileColors reports that when
    // such a tile turns up.
    if (auto order = KestUtils::getRandomIntList(0, n, n, false))
        for (int i : *order)
            if (i >= 0 && i < n) shuffledColors.push_back(levelColors[static_cast<size_t>(i)]);

    // Both calls belong after the colour lists and the shooting pools have been filled for this
    // level.
    ResetAvailableShootingBubbles();
    FillPresetShotQueue();
    noColorBubble_ = false;

    // Writes an explicit false for each enum member, which also wipes the marks of the previous
    // level. Anything marked present must therefore be marked after these loops.
    CoverTypeOpenParams.clear();
    for (const auto& m : Members<CoverType>())
        CoverTypeOpenParams[m.value] = false;
    BlockerTypeOpenParams.clear();
    for (const auto& m : Members<BlockerType>())
        BlockerTypeOpenParams[m.value] = false;
    for (auto* list : {&FragileBubbleList, &EyeBubbleList, &LightBubbleList, &FireflyList, &CoinList, &AirList,
                       &giftBubbles, &fenceBubbles, &discBubbles})
        list->clear();

    // Item covers are laid only in CreateLevelItems, so their kinds are marked here from the
    // counts. This gets their particle pools ready before the bubbles exist.
    if (rocketCount > 0) MarkCoverPresent(CoverType::Cover_Spark);
    if (mapPieceCount >= 1) MarkCoverPresent(CoverType::Cover_MapPiece);
}

// Records that the level uses this cover kind and initialises its particle pool on the first call.
// Bee also brings in Honey, and Moth brings in Silk, so LevelUses answers true for Honey even when
// no tile has it. The recursion ends after one step, as neither Honey nor Silk pulls in another
// kind.
void BubbleFactory::MarkCoverPresent(CoverType type) {
    bool& present = CoverTypeOpenParams[type];
    if (!present) {
        present = true;
        if (ObjectPool* fx = FxPool ? FxPool->GetCoverParticlePool(type) : nullptr) fx->Initialize(false);
    }
    if (type == CoverType::Cover_Bee) MarkCoverPresent(CoverType::Cover_Honey);
    if (type == CoverType::Cover_Moth) MarkCoverPresent(CoverType::Cover_Silk);
}

// Same scheme as for covers, but with no companion kinds, so a repeated call can leave at once.
void BubbleFactory::MarkBlockerPresent(BlockerType type) {
    bool& present = BlockerTypeOpenParams[type];
    if (present) return;
    present = true;
    if (ObjectPool* fx = FxPool ? FxPool->GetBlockerBubbleParticlePool(type) : nullptr) fx->Initialize(false);
}

void BubbleFactory::ReportPlaceholder(std::string_view what) {
    // insert reports true only for a name not yet in the set, so a level full of the same
    // placeholder logs a single line.
    if (reportedPlaceholders_.insert(std::string(what)).second)
        Log::Warning("BubbleFactory: " + std::string(what) + " has no class of its own yet; a placeholder stands in");
}

// ---------------------------------------------------------------- taking objects

Bubble* BubbleFactory::TakeBubble(ObjectPool* pool, float scale) {
    // Common way of getting a bubble out of a pool. It returns null for a missing pool, a pool
    // that yields nothing, or an object that is not a bubble, so callers need one null check for
    // the three cases.
    if (!pool) return nullptr;
    GameObject* go = pool->GetObject(scale);
    if (!go) return nullptr;
    auto* bubble = go->GetComponent<Bubble>();
    if (!bubble) {
        Log::Warning("BubbleFactory: pool '" + pool->gameObject()->name + "' holds no bubble");
        // The object is of no use here but still belongs to the pool, so it is handed back before
        // giving up.
        pool->ReturnObject(go);
        return nullptr;
    }
    // Set on each bubble taken, because pooled bubbles have no other link to the logic of the
    // current board in this path.
    bubble->GameLogic = GameLogic;
    return bubble;
}

// Returns a blocker of exactly the asked kind, or null, in which case the cell stays empty. There
// is no placeholder for blockers.
Bubble* BubbleFactory::TakeBlockerBubble(BlockerType type, float scale) {
    ObjectPool* pool = BubblePool ? BubblePool->GetBlockerBubblePool(type) : nullptr;
    Bubble* b = TakeBubble(pool, scale);
    if (!b) {
        // Shares the set used by ReportPlaceholder, so a level with many cells of a missing kind
        // logs one warning instead of one per cell.
        if (reportedPlaceholders_.insert(std::string(EnumName(type))).second)
            Log::Warning("BubbleFactory: no bubble pool for " + std::string(EnumName(type)) + "; its cells stay empty");
        return nullptr;
    }
    // Guards against a pool filled with the wrong template: the board would otherwise hold a
    // blocker whose behaviour does not match its tile. A bubble without a blocker component passes
    // this test.
    if (b->blockerBubble && b->blockerBubble->Type != type) {
        Log::Warning("BubbleFactory: the pool of " + std::string(EnumName(type)) + " holds " +
                     std::string(EnumName(b->blockerBubble->Type)) + "; the cell stays empty");
        ReturnToPool(b);
        return nullptr;
    }
    return b;
}

// Stands in for a kind without its own pool. Only boosters have a placeholder pool; for another
// bubble kind the pool stays null and the method warns and returns null.
Bubble* BubbleFactory::TakePlaceholder(BubbleType kind, int type, std::string_view typeName) {
    ObjectPool* pool = nullptr;
    if (BubblePool && kind == BubbleType::BoosterBubble) pool = BubblePool->PlaceholderBoosterPool.get();
    Bubble* b = TakeBubble(pool, 1);
    if (!b) {
        Log::Warning("BubbleFactory: no pool and no placeholder for " + std::string(typeName) +
                     "; the cell stays empty");
        return nullptr;
    }
    ReportPlaceholder(typeName);
    // One pool serves every kind: clear what the kind before it set (a kind's own pool keeps its
    // flags as its template has them).
    b->IsAir = false;
    b->IsNull = false;
    b->gameObject()->layer = platform::Layers::NameToLayer("Bubble");
    b->canBeSelected = true;
    b->IsStaticScale = false;
    b->ResolveScale = 0.37f;
    b->ParamA = b->ParamB = b->CurState = 0;
    // The plain integer can be read as a PropType because only the booster kind gets past the pool
    // lookup above.
    if (b->boosterBubble) b->boosterBubble->Type = static_cast<PropType>(type);
    ShowKindSprite(b->mainRenderer, typeName);
    return b;
}

// The first colour chooses the pool and so the body of the bubble, while the whole list becomes
// its ColorTypes. Callers pass the front of the list as the first colour, which keeps the two in
// step.
Bubble* BubbleFactory::TakeColorBubble(ColorType first, const std::vector<ColorType>& colours) {
    ObjectPool* pool = nullptr;
    // Keeps a colour value outside the pool list from being used as an index; such a value ends in
    // the warning below and an empty cell.
    if (BubblePool && ToInt(first) >= 0 && ToInt(first) < static_cast<int>(BubblePool->ColorBubblePools.size()))
        pool = BubblePool->GetColorBubblePool(first);
    Bubble* b = TakeBubble(pool, 1);
    if (!b || !b->colorBubble) {
        Log::Warning(std::string("BubbleFactory: no colour bubble for ") + std::string(EnumName(first)) +
                     "; the cell stays empty");
        if (b) ReturnToPool(b);
        return nullptr;
    }
    b->colorBubble->ColorTypes = colours;
    // A mix gets one Life more than its pool template gives and an overlay for its further
    // colours. TryResetBubbleColor takes that extra Life off again when a mix is turned into a
    // single colour.
    if (colours.size() >= 2) {
        MixColorsOpenParam = true;
        b->Life += 1;
        AddMixOverlays(b);
    }
    return b;
}

// The bubble's own sprite stands for the first colour, so overlays start at index 1: two colours
// give one overlay. A colour without an overlay pool is skipped here but still counts in
// ColorTypes.
void BubbleFactory::AddMixOverlays(Bubble* bubble) {
    if (!bubble->colorBubble || !bubble->main) return;
    const auto& colours = bubble->colorBubble->ColorTypes;
    for (size_t i = 1; i < colours.size(); ++i) {
        ObjectPool* pool = BubblePool ? BubblePool->GetMixColorBubblePool(colours[i]) : nullptr;
        GameObject* overlay = pool ? pool->GetObject(1) : nullptr;
        if (!overlay) continue;
        overlay->transform()->SetParent(bubble->main, false);
        // Overlays are reused, so scale and position are set anew rather than trusted to be what
        // the last bubble left.
        overlay->transform()->SetLocalScale({1, 1, 1});
        overlay->transform()->SetLocalPosition({});
    }
}

GameObject* BubbleFactory::TakeCoverObject(CoverType type, const Bubble* bubble) {
    ObjectPool* pool = BubblePool ? BubblePool->GetCoverPool(type) : nullptr;
    // A kind with its own pool does not fall back to the placeholder: if that pool yields nothing,
    // the result is null.
    if (pool) {
        GameObject* go = pool->GetObject(1);
        if (auto* c = go ? go->GetComponent<BubbleCover>() : nullptr; c && type == CoverType::Cover_Crystal)
            PaintCrystal(c, bubble ? bubble->FirstColorOrNull() : ColorType::Null);
        return go;
    }
    pool = BubblePool ? BubblePool->PlaceholderCoverPool.get() : nullptr;
    GameObject* go = pool ? pool->GetObject(1) : nullptr;
    if (!go) {
        Log::Warning("BubbleFactory: no pool and no placeholder for " + std::string(EnumName(type)));
        return nullptr;
    }
    ReportPlaceholder(EnumName(type));
    if (auto* c = go->GetComponent<BubbleCover>()) {
        // The placeholder pool is shared between kinds, so the type must be rewritten on each use;
        // code that looks for a kind of cover compares this field.
        c->Type = type;
        // Back to the neutral sprite first, because ShowKindSprite changes nothing when the kind
        // has no art and the picture of the previous kind would remain.
        if (c->coverRenderer) c->coverRenderer->SetSprite(c->defaultSprite);
        ShowKindSprite(c->coverRenderer, EnumName(type), bubble ? bubble->FirstColorOrNull() : ColorType::Null);
    }
    return go;
}

void BubbleFactory::ReturnToPool(Bubble* bubble) {
    // Null is accepted. A bubble without a pool is reported and left as it is, neither hidden nor
    // destroyed.
    if (!bubble) return;
    if (ObjectPool* pool = bubble->Pool())
        pool->ReturnObject(bubble->gameObject());
    else
        Log::Warning("BubbleFactory: '" + bubble->gameObject()->name + "' has no pool to go back to");
}

// Creates a single-colour bubble without covers. Row, column and position are left to the caller,
// and null comes back when the colour has no usable pool.
ColorBubble* BubbleFactory::CreateColorBubble(ColorType colour) {
    Bubble* b = TakeColorBubble(colour, {colour});
    return b ? b->colorBubble : nullptr;
}

// Row and column are written here only for air; for other kinds the caller has to set them. The
// scale goes straight to the pool, and CreateLevelItems uses 0 for the air around a disc.
Bubble* BubbleFactory::CreateBlockerBubble(BlockerType type, int row, int column, float scale) {
    Bubble* b = TakeBlockerBubble(type, scale);
    if (!b) return nullptr;
    if (type == BlockerType::Blocker_Air) {
        // Air fills a cell while counting as empty: IsNull is what the gift and disc linking below
        // test to tell such cells from real bubbles.
        b->IsAir = true;
        b->IsNull = true;
        b->gameObject()->layer = platform::Layers::NameToLayer("Air");  // the aim passes through air
        b->SetRow(row);
        b->SetColumn(column);
        b->canBeSelected = false;
    }
    return b;
}

// ---------------------------------------------------------------- cells

void BubbleFactory::PrepareCellBubble(Bubble* bubble, const std::vector<CoverType>& covers, int coverParam) {
    // Finishes a bubble for its cell. The cover list is overwritten, not extended, so covers named
    // by an earlier use of the pooled bubble do not carry over.
    bubble->GameLogic = GameLogic;
    bubble->CoverTypes = covers;
    if (bubble->main) bubble->main->SetLocalPosition({});
    // Sorting must come before AddCovers, which creates the cover objects in list order and does
    // not sort by itself.
    SortCover(bubble->CoverTypes);
    if (!bubble->CoverTypes.empty()) AddCovers(bubble, bubble->CoverTypes, coverParam, false, true);
}

// Turns a random tile into colours; an empty result means the cell stays empty. Single and mix
// tiles draw anew for each tile, while the numbered kinds look up the order fixed for the whole
// level.
std::vector<ColorType> BubbleFactory::DrawRandomTileColors(RandomColorType type) {
    int n = static_cast<int>(levelColors.size());
    switch (type) {
        case RandomColorType::RandomSingle: {
            int i = BoardRandom::WeightedColorIndex(n, banChance, banCount);
            if (i < 0) return {};
            return {levelColors[static_cast<size_t>(i)]};
        }
        case RandomColorType::RandomMix: {
            int i = BoardRandom::WeightedColorIndex(n, banChance, banCount);
            if (i < 0) return {};
            std::vector<ColorType> out{levelColors[static_cast<size_t>(i)]};
            // Steps from the first colour by an offset and wraps around: with 5 colours, index 3
            // and offset 4 give 7 % 5 = 2. If the step lands on the same index, as it must with
            // one colour, the tile stays single.
            int j = (i + BoardRandom::OtherOffset(n)) % n;
            if (j != i) out.push_back(levelColors[static_cast<size_t>(j)]);
            return out;
        }
        default: {
            int m = static_cast<int>(shuffledColors.size());
            if (m == 0) {
                Log::Warning("BubbleFactory: a random tile in a level without colours");
                return {};
            }
            // Numbered tiles count from 1, so tiles with the same number share a colour throughout
            // the level. With 4 colours, number 1 takes index 0 and number 6 takes (6 - 1) % 4 =
            // 1, wrapping round.
            return {shuffledColors[static_cast<size_t>((ToInt(type) - 1) % m)]};
        }
    }
}

Bubble* BubbleFactory::CreateLevelBubble(const TileInfo* tile, Vector2 position) {
    // Chooses by the dynamic type of the tile. Null is an ordinary answer, meaning that no bubble
    // goes in the cell; the position is used just for a free light, so the caller places the
    // returned bubble.
    if (!tile) return nullptr;
    if (auto* t = dynamic_cast<const BubbleTileInfo*>(tile)) {
        // The front of the list is read below, so an empty list has to stop here.
        if (t->ColorTypes.empty()) {
            Log::Warning("BubbleFactory: a colour tile without colours; the cell stays empty");
            return nullptr;
        }
        Bubble* b = TakeColorBubble(t->ColorTypes.front(), t->ColorTypes);
        if (!b) return nullptr;
        PrepareCellBubble(b, t->CoverTypes, t->CoverParam);
        // Tests the bubble's list and not the tile's, since AddCovers may have dropped a map piece
        // the player cannot get now. Such a bubble counts as uncovered and may carry an item.
        if (b->CoverTypes.empty() && (rocketCount > 0 || mapPieceCount > 0)) itemCandidates.emplace_back(b);
        return b;
    }
    if (auto* t = dynamic_cast<const RandomBubbleTileInfo*>(tile)) {
        std::vector<ColorType> colours = DrawRandomTileColors(t->ColorType);
        if (colours.empty()) return nullptr;
        Bubble* b = TakeColorBubble(colours.front(), colours);
        if (!b) return nullptr;
        PrepareCellBubble(b, t->CoverTypes, t->CoverParam);
        // Random tiles join the candidates only when there are rockets; with map pieces alone just
        // the plain colour tiles are listed.
        if (b->CoverTypes.empty() && rocketCount > 0) itemCandidates.emplace_back(b);
        return b;
    }
    if (auto* t = dynamic_cast<const BlockerTileInfo*>(tile)) {
        BlockerType k = t->BubbleType;
        int p = t->BubbleParam;
        // Parameter 1 gives a light handed to the game logic with no bubble in the cell, 0 decides
        // by a draw, and other values give a blocker bubble. The draw happens only for 0, so
        // reordering the test would change later draws under the same seed.
        if (k == BlockerType::Blocker_Light && (p == 1 || (p == 0 && Random::Range(0, 100) < 50))) {
            if (GameLogic) GameLogic->AddLight({position.x, position.y, 0}, true, true, false);
            return nullptr;
        }
        Bubble* b = TakeBlockerBubble(k, 1);
        if (!b) return nullptr;
        PrepareCellBubble(b, t->CoverTypes, t->CoverParam);
        MarkBlockerPresent(k);
        // The kind's own placement runs last, when the covers are on and the kind is marked
        // present.
        BlockerBehaviour::Of(k).Place(*this, *b, p);
        return b;
    }
    if (auto* t = dynamic_cast<const BoosterTileInfo*>(tile)) {
        PropType k = t->BubbleType;
        // A kind past the end of the pool list gets the placeholder. A kind inside the list whose
        // pool is empty does not, and its cell stays empty.
        bool hasPool = BubblePool && ToInt(k) < static_cast<int>(BubblePool->BoosterBubblePools.size());
        Bubble* b = hasPool ? TakeBubble(BubblePool->GetBoosterBubblePool(k), 1)
                            : TakePlaceholder(BubbleType::BoosterBubble, ToInt(k), EnumName(k));
        if (!b) return nullptr;
        b->GameLogic = GameLogic;
        if (b->main) b->main->SetLocalPosition({});
        return b;
    }
    if (auto* t = dynamic_cast<const CollectableTileInfo*>(tile)) {
        Bubble* b = TakeBubble(BubblePool ? BubblePool->GetCollectableBubblePool(t->Type) : nullptr, 1);
        if (!b) {
            Log::Warning(std::string("BubbleFactory: no collectable bubble for ") + std::string(EnumName(t->Type)));
            return nullptr;
        }
        if (b->main) b->main->SetLocalPosition({});
        return b;
    }
    return nullptr;
}

// ---------------------------------------------------------------- covers

void BubbleFactory::SortCover(std::vector<CoverType>& coverTypes) {
    // Drops repeats, keeping the first, then orders by rank. The sort is stable, so kinds of equal
    // rank stay in the order they were given.
    std::vector<CoverType> distinct;
    for (CoverType c : coverTypes)
        if (!Contains(distinct, c)) distinct.push_back(c);
    std::stable_sort(distinct.begin(), distinct.end(),
                     [](CoverType a, CoverType b) { return CoverSortOrder::Rank(a) < CoverSortOrder::Rank(b); });
    coverTypes = std::move(distinct);
}

// The list is taken by value because callers pass the bubble's own CoverTypes, which is assigned
// inside. It must already be sorted and free of repeats.
void BubbleFactory::AddCovers(Bubble* bubble, std::vector<CoverType> coverTypes, int param, bool keepSparkHidden,
                              bool isLevelBuild) {
    if (!bubble) return;
    // Only board building strips the map piece; the pieces laid by CreateLevelItems pass false and
    // are kept.
    if (isLevelBuild && !levelItems.Able_LevelMapPiece) {
        auto it = std::find(coverTypes.begin(), coverTypes.end(), CoverType::Cover_MapPiece);
        if (it != coverTypes.end()) coverTypes.erase(it);
    }
    bubble->CoverTypes = coverTypes;
    for (CoverType type : coverTypes) {
        if (type == CoverType::None) continue;
        GameObject* obj = TakeCoverObject(type, bubble);
        if (obj && bubble->cover) {
            obj->transform()->SetParent(bubble->cover, false);
            obj->transform()->SetLocalScale({1, 1, 1});
            obj->transform()->SetLocalPosition({});
        }
        // The behaviour runs even when no object could be taken, so it can be given null. The type
        // stays in CoverTypes in that case.
        CoverBehaviour::Of(type).Apply(*this, *bubble, obj, param, keepSparkHidden, false);
        MarkCoverPresent(type);
    }
}

// Adds one cover to a bubble that may already have some. A kind already there is left alone, which
// keeps the list free of repeats.
void BubbleFactory::AddCover(Bubble* bubble, CoverType coverType, int param) {
    if (!bubble || coverType == CoverType::None || bubble->HasCover(coverType)) return;
    bubble->CoverTypes.push_back(coverType);
    SortCover(bubble->CoverTypes);
    // The index is looked up after sorting and used as the sibling index, so the child order
    // follows the list. With ranks 1 and 3 present, a cover of rank 2 lands at index 1, between
    // them.
    int index = static_cast<int>(std::find(bubble->CoverTypes.begin(), bubble->CoverTypes.end(), coverType) -
                                 bubble->CoverTypes.begin());
    GameObject* obj = TakeCoverObject(coverType, bubble);
    if (obj && bubble->cover) {
        obj->transform()->SetParent(bubble->cover, false);
        obj->transform()->SetSiblingIndex(index);
        obj->transform()->SetLocalScale({1, 1, 1});
        obj->transform()->SetLocalPosition({});
    }
    CoverBehaviour::Of(coverType).Apply(*this, *bubble, obj, param, false, true);
}

void BubbleFactory::ResetCover(Bubble* bubble) {
    // Deals with the cover objects under the node; the CoverTypes list is not touched here.
    if (bubble) Bubble::ReturnPooledChildren(bubble->cover);
}

// ---------------------------------------------------------------- items and links

void BubbleFactory::CreateLevelItems(BubbleGrid& grid, int visibleCount, const TilePositions& tilePositions) {
    // Candidates were listed in the order the bubbles were created. After the reversal position 0
    // is the last one created, and visibleCount is counted from that end.
    if (rocketCount + mapPieceCount > 0) std::reverse(itemCandidates.begin(), itemCandidates.end());
    // A candidate taken by something else since it was listed cannot carry an item.
    std::erase_if(itemCandidates, [](const Ref<Bubble>& b) { return !b || !b->gameObject()->activeSelf(); });

    // Turns positions into bubbles before changing the list, as erasing while picking would shift
    // the later positions. Positions out of range and repeats are dropped. Carriers then leave the
    // list, so a bubble with a rocket cannot also get a map piece.
    auto place = [&](const std::vector<int>& positions, CoverType type, bool hidden) {
        std::vector<Bubble*> picked;
        for (int pos : positions) {
            if (pos < 0 || pos >= static_cast<int>(itemCandidates.size())) continue;
            Bubble* b = itemCandidates[static_cast<size_t>(pos)].get();
            if (b && std::find(picked.begin(), picked.end(), b) == picked.end()) picked.push_back(b);
        }
        for (Bubble* b : picked) {
            b->CoverTypes = {type};
            AddCovers(b, b->CoverTypes, 0, hidden, false);
        }
        std::erase_if(itemCandidates, [&](const Ref<Bubble>& r) {
            return std::find(picked.begin(), picked.end(), r.get()) != picked.end();
        });
    };

    if (rocketCount > 0) {
        int candidates = static_cast<int>(itemCandidates.size());
        // Rockets may use at most three quarters of the candidates, rounded down: 10 candidates
        // allow 7, and a single one allows none.
        int cap = 3 * candidates / 4;
        rocketCount = std::min(rocketCount, cap);
        std::vector<int> positions;
        // Up to two rockets go among the first visibleCount candidates and the rest further on.
        // When that range is too small for these first ones, the whole count is drawn from below
        // the cap instead.
        int firstCount = std::min(rocketCount, 2);
        if (rocketCount > 0 && visibleCount >= firstCount && visibleCount > 0) {
            positions = KestUtils::getRandomIntList(0, visibleCount, firstCount, false).value_or(std::vector<int>{});
            if (rocketCount >= 3 && positions.size() >= 2) {
                int second = positions[1];
                // Checks that enough positions are left between the second pick and the cap. With
                // cap 7, second pick 3 and 5 rockets, positions 4 to 6 are 3 places for the 3
                // remaining rockets. When there are too few, only the first picks are placed.
                if (cap - second - 1 >= rocketCount - 2)
                    if (auto more = KestUtils::getRandomIntList(second + 1, cap, rocketCount - 2, false))
                        positions.insert(positions.end(), more->begin(), more->end());
            }
        } else if (rocketCount > 0) {
            positions = KestUtils::getRandomIntList(0, cap, rocketCount, false).value_or(std::vector<int>{});
        }
        place(positions, CoverType::Cover_Spark, true);
    }
    if (mapPieceCount > 0) {
        // Counted after the rockets have taken their bubbles, so the limit is what is left; the
        // three-quarter cap does not apply to map pieces.
        mapPieceCount = std::min(mapPieceCount, static_cast<int>(itemCandidates.size()));
        if (mapPieceCount > 0) {
            auto positions =
                KestUtils::getRandomIntList(0, static_cast<int>(itemCandidates.size()), mapPieceCount, false);
            place(positions.value_or(std::vector<int>{}), CoverType::Cover_MapPiece, false);
        }
    }
    itemCandidates.clear();

    // Links both ways, parent to child and child to parent. Null, the parent itself and a child
    // already listed are ignored, so the loops below can pass on whatever the grid returns.
    auto adopt = [](Bubble* parent, Bubble* child) {
        if (!child || child == parent) return;
        for (const auto& c : parent->ChildrenBubbles)
            if (c.get() == child) return;
        parent->ChildrenBubbles.emplace_back(child);
        child->ParentBubble = Ref<Bubble>(parent);
    };

    // Gifts take the cells around them that count as empty, meaning the bubbles with IsNull set. A
    // size of 0 or a missing blocker component leaves the gift without children.
    for (const auto& ref : giftBubbles) {
        Bubble* gift = ref.get();
        if (!gift) continue;
        gift->ChildrenBubbles.clear();
        int r = gift->blockerBubble ? gift->blockerBubble->GiftSize() : 0;
        if (r <= 0) continue;
        // The radius-1 ring is inside the radius-2 spread already; each cell joins once.
        for (Bubble* b : LevelUtils::GetNeighboursInRadius(grid, gift, r))
            if (b->IsNull) adopt(gift, b);
    }

    for (const auto& ref : fenceBubbles) {
        Bubble* fence = ref.get();
        if (!fence) continue;
        fence->ChildrenBubbles.clear();
        int row = fence->Row(), col = fence->Column();
        // Odd and even rows are shifted against each other, so the diagonal neighbours have
        // different columns. In state 1 a fence at row 3, column 4 joins (2, 4) and (4, 5), while
        // one at row 2, column 4 joins (1, 3) and (3, 4).
        bool odd = (row & 1) != 0;
        CellIndex cells[2];
        // State 0 joins the left and right cells; 1 and 2 join the two diagonals. Another value
        // leaves the fence with the empty child list set above.
        switch (fence->CurState) {
            case 0: cells[0] = {row, col - 1}, cells[1] = {row, col + 1}; break;
            case 1:
                if (odd)
                    cells[0] = {row - 1, col}, cells[1] = {row + 1, col + 1};
                else
                    cells[0] = {row - 1, col - 1}, cells[1] = {row + 1, col};
                break;
            case 2:
                if (odd)
                    cells[0] = {row - 1, col + 1}, cells[1] = {row + 1, col};
                else
                    cells[0] = {row - 1, col}, cells[1] = {row + 1, col - 1};
                break;
            default: continue;
        }
        // In CellIndex x is the row and y the column, the reverse of the usual screen sense.
        for (const CellIndex& c : cells)
            adopt(fence, grid.GetBubble(c.x, c.y, false));
    }

    // Discs adopt their real neighbours and fill the empty cells around them with air, so the
    // whole ring can be moved as children. This must follow the gift loop: the new air has IsNull
    // set, and a gift nearby would otherwise adopt it.
    for (const auto& ref : discBubbles) {
        Bubble* disc = ref.get();
        if (!disc) continue;
        disc->ChildrenBubbles.clear();
        for (Bubble* b : LevelUtils::GetNeighbours(grid, disc))
            if (!b->IsNull) adopt(disc, b);
        for (const EmptyTileInfo& e : LevelUtils::GetEmptyNeighbours(grid, disc->Row(), disc->Column(), false, false)) {
            Bubble* air = CreateBlockerBubble(BlockerType::Blocker_Air, e.Row, e.Column, 0);
            if (!air) continue;
            // An air bubble the grid does not accept goes back to its pool, so it is neither
            // linked to the disc nor left without a cell.
            if (!grid.SetBubble(e.Row, e.Column, air)) {
                ReturnToPool(air);
                continue;
            }
            // The given positions may have fewer rows or shorter rows than the grid, so both sizes
            // are checked before indexing and a computed position serves for the rest.
            Vector2 p = e.Row < static_cast<int>(tilePositions.size()) &&
                                e.Column < static_cast<int>(tilePositions[static_cast<size_t>(e.Row)].size())
                            ? tilePositions[static_cast<size_t>(e.Row)][static_cast<size_t>(e.Column)]
                            : LevelUtils::CalculatePosition(e.Row, e.Column);
            air->transform()->SetPosition({p.x, p.y, 0});
            adopt(disc, air);
        }
    }
}

// ---------------------------------------------------------------- replacing bubbles

Bubble* BubbleFactory::TryResetBubbleColor(Bubble* bubble, ColorType colour, Vector3 position, float duration,
                                           bool randomMix, bool removeColour) {
    if (!bubble) return nullptr;
    // Everything the new bubble inherits is read first, because the old one is detached and reset
    // further down.
    int row = bubble->Row(), column = bubble->Column();
    Vector3 mainScale = bubble->main ? bubble->main->localScale() : Vector3::one();
    Vector3 mainPos = bubble->main ? bubble->main->localPosition() : Vector3{};
    Vector3 coverPos = bubble->cover ? bubble->cover->localPosition() : Vector3{};
    Vector3 destoryPos = bubble->destory ? bubble->destory->localPosition() : Vector3{};
    int life = bubble->Life;
    bool canDestroy = bubble->canBeDestroyed;
    Ref<Bubble> parent = bubble->ParentBubble;
    if (parent) std::erase_if(parent->ChildrenBubbles, [bubble](const Ref<Bubble>& r) { return r.get() == bubble; });
    bubble->ParentBubble.Reset();

    std::vector<ColorType> colours;
    // Three ways to get the new colours: remove one, add a random second, or switch to the given
    // one. removeColour wins over randomMix, and the random mix does not use the given colour.
    if (ColorBubble* cb = bubble->colorBubble) {
        std::vector<ColorType> old = cb->ColorTypes;
        if (removeColour) {
            colours = old;
            std::erase(colours, colour);
            // A bubble must keep a colour: removing A from A, B leaves B, but removing A from A
            // alone keeps A.
            if (colours.empty()) colours = old.empty() ? std::vector<ColorType>{colour} : old;
        } else if (randomMix) {
            ColorType current = cb->FirstColor();
            int n = static_cast<int>(levelColors.size());
            colours = {current};
            // Two indexes are drawn so that one can replace the other if it hits the current
            // colour. With the current colour at 2 and draws 0 and 2, the second becomes 0. With
            // fewer than two level colours the bubble keeps its one colour.
            if (auto picks = KestUtils::getRandomIntList(0, n, 2, false); picks && n >= 2) {
                int first = (*picks)[0], second = (*picks)[1];
                int currentPos = IndexOf(levelColors, current);
                if (second == currentPos) second = first;
                ColorType other = levelColors[static_cast<size_t>(second)];
                if (other != current) colours.push_back(other);
            }
        } else {
            colours = {colour};
            // Takes off the extra Life a mix was given when created, but does not go below 1.
            if (old.size() > 1 && life > 1) life -= 1;
        }
    } else {
        colours = {colour};
    }

    Bubble* fresh = TakeColorBubble(colours.front(), colours);
    // Without a replacement the old bubble itself is returned, so a caller cannot assume the
    // result is a different object.
    if (!fresh) return bubble;
    fresh->SetRow(row);
    fresh->SetColumn(column);
    fresh->transform()->SetPosition(position);
    fresh->GameLogic = GameLogic;
    // Overwrites the Life set by TakeColorBubble, including its extra one for a mix, so damage
    // already done carries over.
    fresh->Life = life;
    fresh->canBeDestroyed = canDestroy;
    if (fresh->main) {
        fresh->main->SetLocalScale(mainScale);
        fresh->main->SetLocalPosition(mainPos);
    }
    if (fresh->cover) fresh->cover->SetLocalPosition(coverPos);
    if (fresh->destory) fresh->destory->SetLocalPosition(destoryPos);
    // The list of kinds moves now, while the cover objects stay under the old bubble until the
    // hand-over below.
    fresh->CoverTypes = bubble->CoverTypes;
    // The crystal stands in for the bubble's own body, as on the bubble it replaces.
    if (fresh->HasCover(CoverType::Cover_Crystal)) fresh->Hide();
    if (bubble->cover)
        for (auto* c : bubble->cover->gameObject()->GetComponentsInChildren<BubbleCover>(true))
            if (c->Type == CoverType::Cover_ColorSwitch) c->coverColor(colours.front());

    // The old bubble may stay on screen for the duration. Without covers, with row and column -1
    // and marked as being destroyed, it no longer claims the cell its replacement has taken.
    bubble->CoverTypes.clear();
    bubble->SetRow(-1);
    bubble->SetColumn(-1);
    bubble->IsBeingDestroyed = true;
    // May run later from the tween, so it holds Ref handles and tests them instead of keeping raw
    // pointers to objects that could be gone by then.
    auto handOver = [self = Ref<BubbleFactory>(this), old = Ref<Bubble>(bubble), fresh = Ref<Bubble>(fresh)] {
        if (!old) return;
        if (fresh && old->cover && fresh->cover) {
            std::vector<Ref<GameObject>> covers;
            // Children are collected before any is moved, since reparenting shortens the list
            // being walked: moving child 0 makes child 1 the new child 0, and a direct loop would
            // skip it.
            for (int i = 0; i < old->cover->childCount(); ++i)
                covers.emplace_back(old->cover->GetChild(i)->gameObject());
            for (auto& c : covers)
                if (c) {
                    c->transform()->SetParent(fresh->cover, false);
                    c->transform()->SetLocalPosition({});
                    // A crystal now shows the colour of the bubble it moved onto (left as it was
                    // when that bubble has no colour).
                    auto* crystal = c->GetComponent<BubbleCover>();
                    if (crystal && crystal->Type == CoverType::Cover_Crystal && crystal->isActiveAndEnabled())
                        if (auto* cb = c->GetComponentInParent<ColorBubble>(); cb && !cb->ColorTypes.empty())
                            PaintCrystal(crystal, cb->ColorTypes.front());
                }
        }
        if (old->GameLogic) old->GameLogic->ClearDestoryContainer(old.get());
        if (self) self->ReturnToPool(old.get());
    };
    // Scaling to the scale it already has changes nothing visible; the tween only serves as a
    // delay. With a duration of 0 or less the hand-over is finished before this method returns.
    if (duration > 0)
        platform::DOScale(bubble->transform(), bubble->transform()->localScale(), duration).OnComplete(handOver);
    else
        handOver();

    if (parent) {
        // The replacement joins at the end of the parent's list, so the order of the children may
        // differ from before.
        parent->ChildrenBubbles.emplace_back(fresh);
        fresh->ParentBubble = parent;
    }
    return fresh;
}

Bubble* BubbleFactory::TryResetBubbleType(Bubble* bubble, BlockerType blockerType, Vector3 position) {
    if (!bubble) return nullptr;
    // Position and parent are read before the bubble goes back to its pool, from where the same
    // object may be handed out again at once.
    int row = bubble->Row(), column = bubble->Column();
    Ref<Bubble> parent = bubble->ParentBubble;
    if (parent) std::erase_if(parent->ChildrenBubbles, [bubble](const Ref<Bubble>& r) { return r.get() == bubble; });
    if (GameLogic) GameLogic->ClearDestoryContainer(bubble);
    ReturnToPool(bubble);
    Bubble* fresh = CreateBlockerBubble(blockerType, row, column, 1);
    // The old bubble is already gone at this point, so null means the cell has lost its bubble,
    // unlike TryResetBubbleColor, which gives the old one back.
    if (!fresh) return nullptr;
    fresh->SetRow(row);
    fresh->SetColumn(column);
    fresh->transform()->SetPosition(position);
    fresh->GameLogic = GameLogic;
    ZeroNodes(fresh);
    // An arrow from a level tile gets its parameter from the tile; one made during play has no
    // tile, so the parameter is drawn here.
    if (blockerType == BlockerType::Blocker_Arrow) {
        fresh->CustomInit(Random::Range(1, 5));
        MarkBlockerPresent(BlockerType::Blocker_Arrow);
    }
    if (parent) {
        parent->ChildrenBubbles.emplace_back(fresh);
        fresh->ParentBubble = parent;
    }
    return fresh;
}

Bubble* BubbleFactory::TryResetBubbleType(Bubble* bubble, ColorType colour, Vector3 position) {
    if (!bubble) return nullptr;
    // Life is carried over as well, so changing the type does not renew the bubble. Covers are not
    // moved to the new bubble, in contrast to TryResetBubbleColor.
    int row = bubble->Row(), column = bubble->Column(), life = bubble->Life;
    Ref<Bubble> parent = bubble->ParentBubble;
    if (parent) std::erase_if(parent->ChildrenBubbles, [bubble](const Ref<Bubble>& r) { return r.get() == bubble; });
    if (GameLogic) GameLogic->ClearDestoryContainer(bubble);
    ReturnToPool(bubble);
    Bubble* fresh = CreateColorBubble(colour);
    if (!fresh) return nullptr;
    fresh->SetRow(row);
    fresh->SetColumn(column);
    fresh->transform()->SetPosition(position);
    fresh->GameLogic = GameLogic;
    fresh->Life = life;
    ZeroNodes(fresh);
    if (parent) {
        parent->ChildrenBubbles.emplace_back(fresh);
        fresh->ParentBubble = parent;
    }
    return fresh;
}

// ---------------------------------------------------------------- carried-in props

void BubbleFactory::ShowFreeProps(int index) {
    // An index out of range or an object that no longer exists is ignored.
    if (index < 0 || index >= static_cast<int>(freePropObjects.size())) return;
    GameObject* go = freePropObjects[static_cast<size_t>(index)].get();
    if (!go) return;
    go->SetActive(true);
    Vector3 s = go->transform()->localScale();
    // Two yoyo loops mean one swell and one return: from scale 1 to 1.15 and back, 0.3 seconds
    // each way.
    platform::DOScale(go->transform(), s + Vector3{0.15f, 0.15f, 0.15f}, 0.3f).SetLoops(2, platform::LoopType::Yoyo);
}

std::vector<Vector3> BubbleFactory::GetFreePropsPos() const {
    std::vector<Vector3> out;
    // Empty references are skipped, so an index in the result need not match the index
    // ShowFreeProps expects.
    for (const auto& r : freePropObjects)
        if (r) out.push_back(r->transform()->position());
    return out;
}

// Uses find because the factory is const and operator[] would insert a missing kind. No factory,
// or a kind without an entry, counts as not used.
bool LevelUses(const BubbleFactory* factory, BlockerType type) {
    if (!factory) return false;
    auto it = factory->BlockerTypeOpenParams.find(type);
    return it != factory->BlockerTypeOpenParams.end() && it->second;
}

// Also true for kinds brought in by another cover through MarkCoverPresent, not just for those
// laid on a bubble.
bool LevelUses(const BubbleFactory* factory, CoverType type) {
    if (!factory) return false;
    auto it = factory->CoverTypeOpenParams.find(type);
    return it != factory->CoverTypeOpenParams.end() && it->second;
}

}  // namespace Pellora
