// GameLogic: state, level set-up, the resolve clock and the small shared helpers.
#include "game/engine/GameLogic.h"

#include <cmath>

#include "game/board/BubbleFactory.h"
#include "game/board/BubbleGrid.h"
#include "game/board/LevelData.h"
#include "game/board/LevelUtils.h"
#include "game/data/PlayerDataManager.h"
#include "game/engine/GameScreenSeam.h"
#include "game/engine/PlayerBubblesSeam.h"
#include "game/base/EnumNames.h"
#include "game/base/KestUtils.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/fx/Light2D.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"

namespace Pellora {
using platform::Ref;

namespace {
// The shared instance lives in a function-local static, so it is built on first use and no
// start-up order between source files matters.
Ref<GameLogic>& InstanceRef() {
    static Ref<GameLogic> instance;
    return instance;
}
}  // namespace

GameLogic::GameLogic() {
    // Every colour in the enum table gets an entry at 0, so a walk over the map also sees colours
    // that were not popped yet.
    for (const auto& m : EnumTable<ColorType>::members) DestroyColorBubbleCount[m.value] = 0;
}

GameLogic::~GameLogic() = default;

GameLogic* GameLogic::Instance() { return InstanceRef().get(); }

void GameLogic::Awake() {
    // The first engine to wake keeps the place; a later one leaves it untouched while the first is
    // alive.
    if (InstanceRef()) return;
    InstanceRef() = Ref<GameLogic>(this);
}

void GameLogic::OnDestroy() {
    // Only the registered engine clears the reference, so a second one going away does not take
    // the live one with it.
    if (InstanceRef().get() != this) return;
    InstanceRef().Reset();
}

GameScreenSeam* GameLogic::GameScreen() const { return gameScreen.get(); }
PlayerBubblesSeam* GameLogic::PlayerBubbles() const { return playerBubbles.get(); }
Pellora::BubbleFactory* GameLogic::BubbleFactory() const { return bubbleFactory.get(); }

bool GameLogic::isUnlocked() const {
    GameScreenSeam* screen = gameScreen.get();
    // Without a game screen the answer is false, the same as locked.
    return screen && !screen->IsInputLocked;
}

int GameLogic::NumBubblesLeft() const {
    PlayerBubblesSeam* launcher = playerBubbles.get();
    return launcher ? launcher->NumBubblesLeft : 0;
}

// ---------------------------------------------------------------- set-up

void GameLogic::SetGameInfo(std::shared_ptr<BubbleGrid> grid, std::shared_ptr<const LevelData> data, float tileW,
                            float tileH, float totalW, float totalH, const TilePositionList& tilePositions) {
    // The grid and the level data are stored first because the goal, the bottom row and the lights
    // below are read from them. Both may be null: the rows then fall back to 0 and the goal keeps
    // its former value.
    level_ = std::move(grid);
    levelData = std::move(data);
    TilePositions = tilePositions;
    tileWidth = tileW;
    tileHeight = tileH;
    totalWidth = totalW;
    totalHeight = totalH;
    layoutInfo = {tileW, tileH, totalW, totalH};
    if (levelData) {
        CurGoalType = levelData->Goals;
        GoalParam = levelData->GoalParam;
    }
    LevelUtils::setLayoutInfo(layoutInfo);

    ShowedWarring = false;
    TotalBubbleCount = LastBubbleCount = 0;
    TotalCollectCrystalCount = CurShowCollectCrystalCount = 0;
    TotalDestroyBubbleCount = TotalFallBubbleCount = 0;
    TotalReboundCount = TotalMissCount = 0;
    bottom = level_ ? level_->GetBottomRow() : 0;
    top = gameScreen ? gameScreen->GetTopVisibleRowIndex() : 0;
    // The clock is set directly, since SetWaitResolveTime can only raise it. At -1 it stands
    // still, so no end-of-turn phase can fire from a wait left by the level before.
    SetResolveWait(-1);
    isOverReady = false;

    for (auto* list : {&destroyedFragileIndexes, &destroyedEyeIndexes, &destroyedLightIndexes,
                       &destroyedFireflyIndexes, &destroyedCoinIndexes})
        list->clear();
    emptyTileInfos.clear();
    samadhiFireTargets.clear();
    DestroyColorBubbleCount.clear();
    for (const auto& m : EnumTable<ColorType>::members) DestroyColorBubbleCount[m.value] = 0;

    isCombo_ = false;
    CurShootFallCount = CurComboCount = MaxComboCount = 0;
    curPostHash_ = 0;
    SetLightCount(0);

    SetLevelLights();
}

void GameLogic::SetLevelLights() {
    platform::Light2D* main = mainLight2d.get();
    platform::Light2D* launcher = launcherLight2d.get();
    const LevelLightType type = levelData ? levelData->LightType : LevelLightType::Light;
    // A level without data counts as a lit one. This branch returns before the level is marked
    // dark, so FadeLightsAtWin then has no cause to act.
    if (type == LevelLightType::Light) {
        if (main) main->SetEnabled(true);
        if (launcher) launcher->SetEnabled(false);
        // Fireflies and light blockers shine on a fully lit field.
        if (main && (LevelUses(bubbleFactory.get(), BlockerType::Blocker_Firefly) || LevelUses(bubbleFactory.get(), BlockerType::Blocker_Light)))
            main->intensity = 1;
        return;
    }
    IsDark = true;
    for (platform::Light2D* light : {main, launcher}) {
        if (!light) continue;
        // A fade from FadeLightsAtWin may still be running on this light; it has to stop first or
        // it would overwrite the intensity set below.
        platform::Tweens::Kill(light, false);
        light->SetEnabled(true);
    }
    // A Dark level keeps a trace of light (0.015); the remaining types start with the main light
    // at 0.
    if (main) main->intensity = type == LevelLightType::Dark ? 0.015f : 0;
    if (launcher) launcher->intensity = 1;
}

void GameLogic::FadeLightsAtWin() {
    if (!IsDark) return;
    auto fade = [](platform::Light2D* light, float to) {
        if (!light) return;
        // The tween outlives this call by up to a second, so it holds a reference and checks it on
        // each step. Naming the light as the tween's target is what lets SetLevelLights stop the
        // fade.
        platform::Ref<platform::Light2D> ref(light);
        platform::Tweens::Float(light->intensity, to, 1, [ref](float v) {
            if (ref) ref->intensity = v;
        }).SetTarget(light);
    };
    fade(mainLight2d.get(), 0.5f);
    fade(launcherLight2d.get(), 0);
}

void GameLogic::StartGame() {
    // Time and gold are noted as they stand at the start.
    GameBeginTime = platform::Time::time();
    GameBeginGold = PlayerDataManager::Instance()->CurGold();
    GameStarted = true;
    if (PlayerBubblesSeam* launcher = playerBubbles.get()) launcher->OnGameStarted();
}

void GameLogic::StateReset() {
    ReturnWanderingLights();
    GameState.Reset();
    GameStarted = GameWon = GameLost = false;
    // Both win flags are cleared with the outcome, so the next win can be shown and counted again.
    winShown_ = false;
    winCounted_ = false;
}

// ---------------------------------------------------------------- the clock

void GameLogic::SetResolveWait(float v) {
    // A wait above 5 s is only logged; it is still applied in full.
    if (v > 5) platform::Log::Debug("kest 大时间设置:" + std::to_string(v));
    waitResolveTime_ = v;
}

// A shorter request leaves the clock alone: with 0.5 left, asking for 0.2 keeps 0.5 and asking for
// 0.8 gives 0.8. From the stopped state a positive value starts it.
void GameLogic::SetWaitResolveTime(float v) { SetResolveWait(std::max(waitResolveTime_, v)); }

void GameLogic::LateUpdate() { TickResolveClock(platform::Time::deltaTime()); }

void GameLogic::TickResolveClock(float deltaTime) {
    // A clock at or below 0 is idle, which makes each run-out fire one phase only. With 0.03 left
    // and frames of 0.02 the clock goes to 0.01, then -0.01, and that second step starts the
    // phase; later frames return here.
    if (waitResolveTime_ <= 0) return;
    SetResolveWait(waitResolveTime_ - deltaTime);
    if (waitResolveTime_ > 0) return;
    // The first run-out of a turn leads to the end-of-turn passes, and once isOverReady is set the
    // next one closes the turn.
    if (isOverReady)
        Resolve_Over();
    else
        Resolve_OverReady(0.1f, false);
}

void GameLogic::SetIsCombo(bool v) {
    // Only the change from false to true schedules the reaction, so setting true again in the same
    // combo adds no second one. The launcher is held by reference and checked when the time comes.
    if (!isCombo_ && v) {
        KestUtils::Instance()->DoBeforeTime_Once(0.3f, [launcher = playerBubbles] {
            if (launcher) launcher->OnShootCombo();
        });
    }
    isCombo_ = v;
}

bool GameLogic::IsInVisibleZone(int row, bool checkBottom) const {
    if (row < top) return false;
    // With top 3 and bottom 10, row 2 is out either way, while row 12 is out only when checkBottom
    // is set.
    return !checkBottom || row <= bottom;
}

bool GameLogic::IsInVisibleZone(platform::Vector3 point, int extraRows) const {
    platform::Camera* cam = platform::Camera::main();
    if (!cam) return true;
    int visibleRows = gameScreen ? gameScreen->maxVisibleTileRow : 0;
    // The limit applies both above and below the camera's height. With tiles 0.5 high, 10 visible
    // rows and 2 extra, a point up to 6 units away counts as visible. Without a camera every point
    // does.
    return std::fabs(cam->transform()->position().y - point.y) <= tileHeight * static_cast<float>(extraRows + visibleRows);
}

void GameLogic::ClearTurnLists() {
    for (auto* list : {&sparkTargetBubbles, &flyCheckedBubbles, &flyCheckedBubbles2, &flyTakenBubbles,
                       &flyTakenBubbles2})
        list->clear();
    // The spark and flight lists, the dragonfly record and the emptied cells hold for one turn
    // only, so they are emptied together.
    FlightDragonfly.clear();
    emptyTileInfos.clear();
}

}  // namespace Pellora
