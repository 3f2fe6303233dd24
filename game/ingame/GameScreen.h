#pragma once
// The level scene's controller: the tile geometry of the field, the choice and loading of the
// level file for the current game mode, the board build, the hand-over to the turn engine and the
// camera scroll, the player's input lock, the push and shake around an impact, and the win and
// lose popups after a short wait. A restart builds the same level again in the same scene.
//
// Scene objects it finds by name (resources/Scenes/GameScreen.json): "GameLogic" (GameLogic,
// GameScroll), "Board" (BubbleFactory with the bubble and effect pools), "Launcher" (the launcher),
// "Main Camera/GameUI" (falling bubbles), "BaseBall", "TopCanvas" (optional).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/GameConfiguration.h"
#include "game/data/GameplayEnums.h"
#include "game/engine/GameScreenSeam.h"
#include "game/base/StaticInstance.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace Pellora {

class Bubble;
class BubbleFactory;
class BubbleGrid;
class BubblePool;
class FxPool;
class GameLogic;
class GameScroll;
class LevelData;
class PlayerBubblesSeam;

class GameScreen : public GameScreenSeam, public StaticInstance<GameScreen> {
public:
    static constexpr float TileWidthFactor = 1.024f;
    static constexpr float TileHeightFactor = 0.89f;
    static constexpr float FieldWidthInTiles = 11.5f;
    static constexpr float ReferenceAspect = 1.7774886f;  // 2732 / 1537
    static constexpr std::string_view TopLineTemplatePath = "Prefabs/Board/TopLine";

    GameScreen() = default;

    // ---- scene references ----
    GameConfiguration GameConfig;
    platform::Ref<Pellora::GameLogic> GameLogic;
    platform::Ref<Pellora::GameScroll> GameScroll;
    platform::Ref<Pellora::BubbleFactory> BubbleFactory;
    platform::Ref<Pellora::BubblePool> BubblePool;
    platform::Ref<Pellora::FxPool> FxPool;
    platform::Ref<PlayerBubblesSeam> PlayerBubbles;
    platform::Ref<platform::GameObject> TopCanvas;
    platform::Ref<platform::GameObject> BaseBall;

    // ---- run-time state ----
    bool HasGift = false;
    std::shared_ptr<LevelData> levelData;
    std::vector<std::vector<platform::Vector2>> tilePositions;
    platform::Ref<platform::GameObject> topLine;
    std::vector<Bubble*> ringBubbles, outerRingBubbles;  // working lists of MoveNeighbours, within a call
    int lastSeed = 0;

    BubbleGrid* Level() const { return level_.get(); }

    void InitializeLevel(bool replay) override;
    // The build of InitializeLevel from an already loaded level (tools and tests bring their own).
    void BuildLevel(std::shared_ptr<LevelData> level, bool replay);
    void OnGameRestarted() override;
    void OnGameContinued() override;
    void LockInput() override;
    void UnlockInput(bool nextBubble) override;
    bool CanPlayerShoot() const;
    void OnPauseButtonPressed();
    void ApplyBooster(PropType type, bool closeOwn);
    float MoveNeighbours(platform::Vector3 impact, int row, int column, float strength, bool silent,
                         float duration) override;
    void ShakeBubble(Bubble* bubble, platform::Vector3 direction, float amount, bool skip, bool reserved,
                     float duration) override;
    void OpenWinPopupAsync() override;
    void OpenLosePopupAsync() override;
    void AddShootBubbleNum(int n);
    void SubShootBubbleNum(int n);
    float GetBottomRowHeight() const override;
    float GetTopRowHeight() const { return 0; }
    int GetTopVisibleRowIndex() const override;
    bool IsScrollOnTop() const;
    void OpenTopCanvas();
    void CloseTopCanvas();
    void PenalizePlayer() {}

    // The level file name for a level number in the current mode and edition (before the
    // fall-back to the plain number when that file does not exist).
    std::string LevelFileName(int level) const;
    // A level-test tag goes into a resource path: letters, digits, '_' and '-' only.
    static bool IsSafeLevelTestTag(std::string_view tag);
    // Normal mode: reports the real levels the level cycle jumped over since the last level.
    void ReportSkippedLevels();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FindSceneObjects();
    void MeasureField();
    // Keeps the launcher and its swap button level with the HUD's bottom bars on every aspect.
    void PlaceLauncher(float cameraSize, float referenceSize);
    int CurrentLevelNumber() const;
    void LoadLevelData(int level);
    void CreateLevelBubbles();
    void CreateTopLine();
    void ReportLevelBegin();
    void ResetObjectPools();
    platform::Routine PopupAfter(bool win);
    platform::Routine NextBubblesAfter(float delay, bool nextBubble);

    std::shared_ptr<BubbleGrid> level_;
    bool measured_ = false;
};

}  // namespace Pellora
