#pragma once
// The turn engine of a level: it takes the landed shot, pops, destroys and drops, scores, runs
// the end-of-turn passes and decides win and loss. One countdown, the resolve clock, sequences
// it all: every step raises the clock to at least the time its animation needs, and the next
// phase of a turn starts only when the clock has run out (counted down once per frame, last).
//
// The class is split by area:
//   GameLogic.cpp          state, set-up, the clock and shared helpers
//   GameLogicLanding.cpp   landing, match waves, shot-time operations, reposition
//   GameLogicDestroy.cpp   tile destruction and neighbour triggers
//   GameLogicChain.cpp     booster and chain steps, layer and cover hits (plug-in points)
//   GameLogicTargets.cpp   the target search of thrown sparks, snowflakes and the blue fire
//   GameLogicFloating.cpp  floating check and drop
//   GameLogicCollect.cpp   coins, map pieces and crystals flying to the HUD
//   GameLogicTurnEnd.cpp   end-of-turn passes (cover steps plug in here)
//   GameLogicBlockers.cpp  the blockers' end-of-turn steps
//   GameLogicOutcome.cpp   score, goals, win and loss, restart and exit
//   GameLogicLevelEnd.cpp  the win presentation, the level's statistics and its end report
//
// Steps that later kinds add (blocker steps, cover hits, chains, boosters) are virtual and take
// 0 s here; overriding one (or filling its body) needs no change to the callers.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/board/BoardLogic.h"
#include "game/board/BoardTypes.h"
#include "game/board/GameState.h"
#include "game/data/GameplayEnums.h"
#include "game/data/GameConfiguration.h"
#include "game/engine/ShooterData.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {
class Light2D;
class Transform;
}

namespace Pellora {

class Bubble;
class BubbleFactory;
class BubbleGrid;
class GameScreenSeam;
class GameScroll;
class LevelData;
class PlayerBubblesSeam;

class GameLogic : public BoardLogic {
public:
    using TilePositionList = std::vector<std::vector<platform::Vector2>>;
    using BubbleList = std::vector<platform::Ref<Bubble>>;

    GameLogic();
    ~GameLogic() override;

    // The first live instance.
    static GameLogic* Instance();

    // ---- references (the scene sets them) ----
    GameConfiguration gameConfig;
    platform::Ref<GameScreenSeam> gameScreen;
    platform::Ref<GameScroll> gameScroll;
    platform::Ref<PlayerBubblesSeam> playerBubbles;
    platform::Ref<Pellora::BubbleFactory> bubbleFactory;
    platform::Ref<platform::Transform> gameUI;  // falling bubbles move under it
    platform::Ref<platform::Transform> topUI;
    platform::Ref<platform::Light2D> mainLight2d;      // the scene's light: full in light levels, dim or off in dark ones
    platform::Ref<platform::Light2D> launcherLight2d;  // lights the launcher in dark levels

    GameScreenSeam* GameScreen() const;
    PlayerBubblesSeam* PlayerBubbles() const;
    Pellora::BubbleFactory* BubbleFactory() const override;
    Pellora::FxPool* FxPool() const { return fxPool.get(); }
    const GameConfiguration& GameConfig() const { return gameConfig; }
    bool isUnlocked() const;

    // ---- per-level state ----
    Pellora::GameState GameState;
    bool GameStarted = false;
    bool GameWon = false;
    bool GameLost = false;
    bool ShowedWarring = false;
    bool IsChainingBoosters = false;
    int TotalBubbleCount = 0;
    int LastBubbleCount = 0;
    int CurShowCollectCrystalCount = 0;
    int TotalDestroyBubbleCount = 0;
    int TotalFallBubbleCount = 0;
    int TotalReboundCount = 0;
    int TotalMissCount = 0;
    CellIndex CurShootHitIndexRC{-1, -1};
    std::map<ColorType, int> DestroyColorBubbleCount;
    int bottom = 0;  // lowest row holding a bubble
    BubbleGrid* Level() const { return level_.get(); }
    std::shared_ptr<const LevelData> levelData;
    float tileWidth = 0, tileHeight = 0, totalWidth = 0, totalHeight = 0;
    TilePositionList TilePositions;
    GoalType CurGoalType = GoalType::Bubbles;
    int GoalParam = 0;
    bool isOverReady = false;
    int CurShootFallCount = 0;
    int resolveRound = 0;
    int CurComboCount = 0;
    int MaxComboCount = 0;
    bool hasFallPoint = false;
    platform::Vector3 fallPoint{};
    ScreenLayoutInfo layoutInfo;
    BubbleList sparkTargetBubbles, flyCheckedBubbles, flyCheckedBubbles2, flyTakenBubbles, flyTakenBubbles2;
    std::vector<platform::Ref<platform::GameObject>> releasedSparkCovers;
    std::vector<EmptyTileInfo> emptyTileInfos;
    platform::Vector3 landPoint{};
    int landRow = -1, landColumn = -1;
    float GameBeginTime = 0;
    int GameBeginGold = 0;
    float passTime = 0;
    GiftType curGiftType = GiftType::Gift_Empty;
    std::vector<CoverType> reactiveCoverTypes = {CoverType::Cover_Silk, CoverType::Cover_SparSwitch,
                                                 CoverType::Cover_Bee,  CoverType::Cover_Moth,
                                                 CoverType::Cover_BigSnow, CoverType::Cover_LitSnow};
    platform::Vector3 lightPathPoints[5] = {{0.6411567f, 0.0944778f, 0},
                                            {0.6284118f, 0.4098448f, 0},
                                            {-0.0463314f, 0.5440864f, 0},
                                            {-0.7032375f, 0.4315982f, 0},
                                            {-0.7484586f, 0.1124718f, 0}};
    std::string groupRemainderKey;
    bool IsPassed = false;
    std::string endReason;
    int shotsLeftAtCheck = 0;

    // ---- set-up and the clock (GameLogic.cpp) ----
    void SetGameInfo(std::shared_ptr<BubbleGrid> grid, std::shared_ptr<const LevelData> levelData, float tileWidth, float tileHeight,
                     float totalWidth, float totalHeight, const TilePositionList& tilePositions);
    // The scene's lights as the level's light type says (also marks a dark level); a won dark
    // level's lights fade over 1 s to a dim glow and the launcher's to nothing.
    void SetLevelLights();
    void FadeLightsAtWin();
    void StartGame();
    void StateReset();
    float WaitResolveTime() const { return waitResolveTime_; }
    // Never lowers the clock: clock = max(clock, v).
    void SetWaitResolveTime(float v) override;
    // Answers the step id and advances it (post-increment).
    int CurPostHash() { return curPostHash_++; }
    void SetCurPostHash(int v) { curPostHash_ = v; }
    int PeekPostHash() const { return curPostHash_; }
    bool IsCombo() const { return isCombo_; }
    // Turning true schedules the launcher's combo reaction 0.3 s later (once per turn).
    void SetIsCombo(bool v) override;
    bool isShootFallCountFull() const { return CurShootFallCount >= 20; }
    bool IsInVisibleZone(int row, bool checkBottom) const;
    bool IsInVisibleZone(platform::Vector3 point, int extraRows) const;
    // One countdown step; the frame's late update calls it with the frame time (tests may too).
    void TickResolveClock(float deltaTime);

    // ---- landing (GameLogicLanding.cpp) ----
    void HandleMatches(Bubble* bubble, int row, int column, bool isKeepPosition);
    bool ResolveLanding(Bubble* bubble);
    void PushNeighbours(Bubble* bubble, bool hit);
    void DestroyTiles(std::vector<Bubble*> tiles, int postHash, bool isFall, bool isSPExplode, bool isSequence,
                      bool isCheckBubbleFall, bool isTriggerNeighbour, ColorType removeColor, bool isReduceLife);
    // Consumes `tiles`: wave 0 is its first bubble, each next wave the still-listed bubbles of the
    // nearest non-empty ring around the previous wave's bubbles.
    std::vector<std::vector<Bubble*>> BuildExplodeWaves(std::vector<Bubble*>& tiles);
    void SPRunPostShootingLogic(Bubble* booster);
    void ResolveShoot_Air(const ShooterData& shooterData, bool flag);
    void ForceUnlockInput(bool isNormalShot);
    void ChangeTargetPos(int row, int column);
    void CheckAndReposition(Bubble* bubble, float duration, float delay) override;

    // ---- tile destruction (GameLogicDestroy.cpp) ----
    float DestoryBubble(Bubble* bubble, int postHash, int score, bool isRecycle, bool isFast, bool isForceShowFX,
                        bool isTriggerNeighbour, bool _isCombo, ColorType removeColor, bool isSPExplode,
                        GamePlayVFXType _removeType) override;
    float ForceDestroyBubble(Bubble* bubble, int score, bool isNoEffect, bool isFast) override;
    void CheckRemoveDestory(Bubble* bubble);
    void ClearDestoryContainer(Bubble* bubble) override { CheckRemoveDestory(bubble); }
    static bool IsPureMixBubble(const Bubble* bubble);
    float DestroyTileList(const std::vector<Bubble*>& tiles, int postHash, bool isCheckBubbleFall, bool isSPExplode,
                          int singeScore, bool isTriggerNeighbour, bool isForce, ColorType removeColor, bool _isCombo,
                          GamePlayVFXType _removeType);
    void TriggerNeighbourBlockers(int postHash, int row, int column, ColorType colorType);
    // One entry of a timed step: answers at least 0.2 s.
    float DestroyTileStep(Bubble* b, int postHash, bool isCheckBubbleFall, bool isSPExplode, int singeScore,
                          bool isTriggerNeighbour, ColorType removeColor, bool _isCombo, GamePlayVFXType _removeType);

    // ---- booster and chain steps (GameLogicChain.cpp), layer and cover hits (0 s until filled) ----
    // Neighbours of a landing that react to it (bombs, gifts); `triggeredCount` counts them.
    virtual void ResolveLandingNeighbours(Bubble* bubble, int postHash, bool skipCoin, int& triggeredCount);
    // A list of targets destroyed as one step: at once, or one by one after their delays when
    // `destroyDurData` has one delay per target (ticks of one frame, never shorter than MinChainTick).
    void DestroyTiles_Customize(const BubbleList& tiles, int postHash, const std::vector<float>* destroyDurData,
                                bool isSPExplode, bool isCheckBubbleFall, bool isTriggerNeighbour, bool isForce,
                                ColorType removeColor, bool isReduceLife, bool _isCombo,
                                GamePlayVFXType _removeType) override;
    // The hit of a blocker that reacts in its own way: it picks the cells it affects, goes and,
    // after `delay`, destroys them as the next link of the chain under a fresh step id.
    void ResolveContinuousTypeBubble(Bubble* bubble, int postHash, float delay, ColorType colorType,
                                     GamePlayVFXType _removeType) override;
    // Runs the next link: after `wait`, its targets go as one step under the link's fresh step id,
    // and those of a kind that chains on start links of their own.
    void StartChainLink(std::shared_ptr<ChainLink> link, float wait) override;
    BubbleList PendingWindTargets() const override;
    // True when the blocker's chain was started.
    bool TryChainBlocker(Bubble* blocker, int postHash, GamePlayVFXType _removeType);
    void PutInCell(Bubble* bubble) override;
    int TakePostHash() override { return CurPostHash(); }
    // A gift bubble has shown its gift: boosters fly to their slot and are stored, an empty gift
    // asks for a fall check, and every gift goes to the HUD.
    void GiftFallCallBackFun(GiftType giftType, Blocker_GiftBubble* gift) override;
    const BubbleGrid* LevelGrid() const override { return level_.get(); }
    int BottomRow() const override { return bottom; }
    // The HUD has applied a gift: a won level whose win sequence waited on it starts it now.
    void GiftHandedOver();
    bool WinShown() const { return winShown_; }
    void Shake(float duration, float strength, int times, float delay, ShakeType type, platform::Vector3 position,
               platform::Vector3 direction) override;
    void Hapic(HapticType type, float intensity, float duration, float amplitude, float frequency) override;
    // The shortest tick of a timed step: a frame of 0 s (or nearly) must still move the step on.
    static constexpr float MinChainTick = 1.0f / 120.0f;
    // A hit on a bubble that keeps at least one life (or, with life 0, the covers' reactions to
    // its removal); answers its animation time.
    virtual float HitBubbleLayers(Bubble* bubble, int life, int score, int postHash, ColorType removeColor);
    virtual void HitSilkAround(int postHash, int row, int column);
    float HitReactiveCovers(Bubble* bubble, int postHash, bool flag) override;
    void ReleaseSpark(int row, platform::Vector3 position, float delay) override;
    // `snowflake` is the flake's object (it goes back to its pool when nothing can take it).
    float FlySnowflake(Bubble* source, platform::Vector3 from, platform::GameObject* snowflake) override;
    // When each of `count` waiting sparks takes off: delay, delay, +0.1, +0.3, +0.6, ...
    static std::vector<float> SparkLaunchTimes(int count, float delay);
    void FlySpark(platform::GameObject* spark, bool isOver, int round);
    // A spark's sideways wiggle: `halfWaves` half sine waves over its flight, none at the ends.
    static int SparkHalfWaves(float duration);
    static platform::Vector3 SparkWiggle(platform::Vector3 side, float offset, int halfWaves, float flown,
                                         float duration);
    // Candidates for something thrown at the board: "Spark" (colour bubbles no spark has taken),
    // "SamadhiFire" (bubbles the blue fire has not taken), "Normal" (uncovered colour bubbles),
    // "Up" (uncovered bubbles above `reference`, not of its colour). Rows from two below the top
    // visible row down; widened upward a row at a time while nothing fits (GameLogicTargets.cpp).
    BubbleList FindTargetBubbles(const std::string& mode, Bubble* reference) override;

    // ---- floating check and drop (GameLogicFloating.cpp) ----
    // Asks for a check 0.2 s from now (every call gets its own); answers time + 0.15.
    float ScheduleFallCheck(float time) override;
    void CheckFloatingBubbles();
    std::vector<Bubble*> CollectFloatingBubbles();
    void DropFloatingBubbles(std::vector<Bubble*>& list);
    void RemoveBubbleFromGrid(Bubble* bubble, bool noDragonfly) override;
    // A fall has ended: it counts toward the shot's fall count, which charges the free bomb.
    void FallCallBackFun();

    // ---- collect flights (GameLogicCollect.cpp) ----
    // A coin (0) or map piece (1) flies from `position` into the HUD bag and is counted there;
    // the turn waits for it. Without a HUD it is counted at once.
    void ShowCollectAni(int pieceType, platform::Vector3 position) override;
    // A crystal is collected at once (the goal is judged by that) and flies to the goal
    // counter, which shows it on arrival; the turn does not wait for it.
    void ShowCrystalCollectAni(ColorType colour, platform::Vector3 position) override;
    // Flight times are set per tenth of a world unit, sizes in hundredths of the bag's scale.
    static constexpr float CollectUnitsPerWorldUnit = 10;
    static constexpr float CollectScaleUnit = 0.0036f;

    // ---- end of turn (GameLogicTurnEnd.cpp) ----
    void Resolve_OverReady(float minWait, bool force);
    void Resolve_Over();
    void DataReOver();
    void UpdateAvailableColors(bool forceGoal);
    // Per-kind end-of-turn steps: each answers the time it needs (0 = nothing to do).
    // Blocker steps (GameLogicBlockers.cpp).
    virtual float ResolveBlocker_BlackHole();
    virtual void ResolveBlocker_SwitchBlackHole();
    virtual float ResolveCover_Dragonfly(float delay);
    // Held bubbles land on free edge cells; those left over try a row further down.
    float LandDragonflies(float delay, int depth);
    static constexpr int MaxDragonflyDepth = 8;
    virtual float ResolveBlocker_Cannon(float delay);
    virtual float ResolveBlocker_Disc(float delay);
    virtual float ResolveCover_Spark(int round, float delay);
    virtual void ResolveBlocker_Arrow();
    virtual void ResolveCover_ColorSwitch();
    // Every countdown cover on a living bubble counts one turn down.
    void ResolveCover_CountDown();
    virtual void ResolveCover_SparSwitch();
    // Every colour-switch cover takes its next colour and its bubble is rebuilt in that colour.
    void ApplyColorSwitch();
    // Dark levels only: a fixed light, or a wandering one that drifts on a loop until the level
    // ends (then it goes back to its pool).
    void AddLight(platform::Vector3 position, bool isWandering, bool isBig, bool showCore) override;
    void ReturnWanderingLights();
    std::vector<platform::Ref<platform::GameObject>> wanderingLights;
    // The launcher's bubble changed: 0.1 s later every mirror takes its colour.
    void ResolveCover_Mirror();
    // Mirrors take `colour` (white and no change while a booster is up, `special`); 0.15 s later
    // their bubbles become bubbles of that colour.
    void UpdateCover_Mirror(ColorType colour, bool special);
    virtual void ResolveBlocker_LuckyUnlucky();
    virtual void ResolveBlocker_Censer();
    // A won level with light blockers fades every light beam out 0.3 s after the win.
    void ClearLightBeamsAfterWin();
    // Every disc turns its gear and moves the bubbles around it one place along its ring.
    void TurnDiscs();
    // What a cannon's shot hits: the first living bubble straight below it (two in a row shifted
    // against the cannon's), and the distance it flies. Air placeholders count only when
    // `countAir` (the re-scan at the moment of the shot).
    struct CannonScan {
        BubbleList targets;
        bool isFound = false;
        float disY = 8;
    };
    CannonScan ScanCannon(int row, int column, float cannonY, bool countAir) const;
    // Flight time of a first scan: max(|disY| - 0.79, 0.1) at 0.125 s a unit (0.08 with no target).
    static float CannonFlightTime(const CannonScan& scan);
    virtual void ResolveCover_Bee();
    virtual void ResolveCover_Moth();
    // MoveAnimals(animal) a moment later, when the level has that animal.
    void ScheduleMoveAnimals(CoverType animal);
    // Every bee (or moth) in the visible rows moves to a neighbour and leaves honey (silk).
    void MoveAnimals(CoverType animal);
    // Whether `animal` may land on the bubble (forTrail: whether the bubble may take its trail).
    bool CanAnimalLand(const Bubble* b, CoverType animal, bool forTrail) const;
    bool CanAnimalStopOver(const Bubble* b) const;

    // ---- score, goals, outcome (GameLogicOutcome.cpp) ----
    int CalculationScore(int count, ScoreType scoreType, bool apply);
    void UpdateScore(int points) override;
    // The points over a popped or dropped bubble, from the score label pool.
    void ShowScoreLabel(int points, platform::Vector3 at);
    void CalculationMiss() {}
    bool CheckGoals(bool force);
    // The win presentation: the level ends, its pass time and (normal levels) its statistics and
    // the skill check are stored, and the launcher plays its level-complete sequence (the player
    // may skip it), which opens the win popup.
    virtual void EndGameShow();
    // The level-complete sequence is over: the win is counted in the mode's own statistics and
    // reported ("end_level"); once per won level.
    virtual void EndGame2();
    void EndGame(bool won, const std::string& reason);
    void RestartGame();
    void ReviveGame();
    void ContinueGame();
    void ExitGame();
    void Admin_PassLevel() { CheckGoals(true); }
    // Where the lowest crystal-covered bubble of the field is, for a tip that points at it;
    // (100, 100, 100), off the screen, when the field has none.
    platform::Vector3 GetBottomGemPos() const;

    // Board side: what blockers ask of the level.
    void ChangeShotsByBlocker(int delta) override;
    CellIndex ShotHitCell() const override { return CurShootHitIndexRC; }

    // Board side: the launcher's shots left.
    int NumBubblesLeft() const override;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void SetResolveWait(float v);
    void ClearTurnLists();

private:
    platform::Routine RepositionRoutine(platform::Ref<Bubble> bubble, float duration, float delay);

    std::shared_ptr<BubbleGrid> level_;
    bool winShown_ = false;  // the win sequence has started (it runs once)
    bool winCounted_ = false;  // the win has been counted and reported
    void StoreWinStatistics();
    void StartWinShow();
    float waitResolveTime_ = -1;
    bool isCombo_ = false;
    int curPostHash_ = 0;
};

}  // namespace Pellora
