/*
 * Builds a level on the scene's board and acts as the screen that the turn engine, scroller and
 * launcher talk to. Start finds the scene objects, measures the field once and loads the level
 * data; BuildLevel then fills the grid and passes grid, tile sizes and positions on to the others.
 * Measuring has to come first, because positions, camera size and launcher height all derive from
 * it. Input is locked from the start of a build until UnlockInput. Later calls shake bubbles,
 * apply boosters, open the result popups and tear the level down for a restart.
 */
#include "game/ingame/GameScreen.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "game/board/BlockerBubble.h"
#include "game/board/Bubble.h"
#include "game/board/BubbleFactory.h"
#include "game/board/BubbleGrid.h"
#include "game/board/BubblePool.h"
#include "game/board/ColorBubble.h"
#include "game/board/FxPool.h"
#include "game/board/GameConstants.h"
#include "game/board/LevelData.h"
#include "game/board/LevelDataLoader.h"
#include "game/board/LevelUtils.h"
#include "game/data/Common.h"
#include "game/data/Edition.h"
#include "game/data/InstanceZoneInfo.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/engine/GameLogic.h"
#include "game/engine/GameScroll.h"
#include "game/engine/HudPort.h"
#include "game/engine/PlayerBubblesSeam.h"
#include "game/framework/BaseUIPanel.h"
#include "game/base/KestUtils.h"
#include "game/framework/Loading.h"
#include "game/base/ObjectPool.h"
#include "game/base/TextLists.h"
#include "game/ingame/GameUIManager.h"
#include "game/ingame/ResultPanel.h"
#include "game/ingame/StartEndTipPanel.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/core/Saturating.h"
#include "platform/core/Transform.h"
#include "platform/device/Device.h"
#include "platform/fx/Light2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Pellora {
using platform::GameObject;
using platform::Log;
using platform::Ref;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;

namespace {
// The width of the first sprite renderer on the object or below it; 0 when there is none.
float SpriteWidth(const GameObject* go) {
    if (!go) return 0;
    auto* renderer = go->GetComponentInChildren<platform::SpriteRenderer>(true);
    return renderer ? renderer->bounds().width : 0;
}

// Halves to the even neighbour.
int RoundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace

// ---------------------------------------------------------------- set-up

void GameScreen::Awake() {
    GameScreenSeam::Awake();
    AdoptInstance(this);
    // A second screen that was not adopted stops here, so it neither takes over the back key nor
    // loads the configuration.
    if (Instance() != this) return;
    // The back key waits while input is locked or a start/end tip shows; with no popup open it
    // opens the settings, except on the result.
    Ref<GameScreen> self(this);
    // The handlers can outlive the screen, so the second one captures a Ref: once the screen is
    // gone it answers true and no longer holds the key back.
    BaseUIPanel::SetScreenBackKey(this, {[](BaseUIPanel& panels) {
                                             if (ResultPanel::Instance()) return false;
                                             panels.LoadPref(PanelId::SetPanel, true);
                                             return true;
                                         },
                                         [self] { return !self || (!self->IsInputLocked && !StartEndTipPanel::Instance()); }});
    GameConfig = GameConfiguration::Load();
}

void GameScreen::OnDestroy() {
    ReleaseInstance(this);
}

// Fills just the references that are still empty, so Start and BuildLevel can both call it and a
// reference set beforehand is kept. The wiring into the engine, scroller, launcher and factory is
// repeated on each call, which hands them whatever was found since.
void GameScreen::FindSceneObjects() {
    if (!GameLogic) GameLogic = Ref<Pellora::GameLogic>(platform::FindObjectOfType<Pellora::GameLogic>());
    if (!GameScroll) GameScroll = Ref<Pellora::GameScroll>(platform::FindObjectOfType<Pellora::GameScroll>());
    if (!BubbleFactory) BubbleFactory = Ref<Pellora::BubbleFactory>(platform::FindObjectOfType<Pellora::BubbleFactory>());
    if (!PlayerBubbles) PlayerBubbles = Ref<PlayerBubblesSeam>(platform::FindObjectOfType<PlayerBubblesSeam>());
    // Both pools are taken from the factory, so it must have been looked up before this point.
    if (BubbleFactory) {
        if (!BubblePool) BubblePool = BubbleFactory->BubblePool;
        if (!FxPool) FxPool = BubbleFactory->FxPool;
    }
    if (!BaseBall) BaseBall = Ref<GameObject>(GameObject::Find("BaseBall"));
    if (!TopCanvas) TopCanvas = Ref<GameObject>(GameObject::Find("TopCanvas"));

    Pellora::GameLogic* logic = GameLogic.get();
    if (!logic) return;
    logic->gameScreen = Ref<GameScreenSeam>(this);
    logic->gameScroll = GameScroll;
    logic->playerBubbles = PlayerBubbles;
    logic->bubbleFactory = BubbleFactory;
    logic->fxPool = FxPool;
    logic->gameConfig = GameConfig;
    if (!logic->gameUI)
        if (GameObject* ui = GameObject::Find("Main Camera/GameUI")) logic->gameUI = Ref<Transform>(ui->transform());
    if (!logic->mainLight2d)
        if (GameObject* light = GameObject::Find("Main Camera/MainLight2D"))
            logic->mainLight2d = Ref<platform::Light2D>(light->GetComponent<platform::Light2D>());
    if (!logic->launcherLight2d)
        if (GameObject* light = GameObject::Find("Main Camera/Launcher/LauncherLight2D"))
            logic->launcherLight2d = Ref<platform::Light2D>(light->GetComponent<platform::Light2D>());
    if (GameScroll) GameScroll->gameScreen = Ref<GameScreenSeam>(this);
    if (PlayerBubbles) PlayerBubbles->gameLogic = GameLogic;
    if (BubbleFactory) BubbleFactory->GameLogic = Ref<BoardLogic>(logic);
}

// Derives the tile sizes, the camera size and the launcher's place from the drawn width of the
// art. Callers test measured_ first, and it is set at the top, so the work is done once even when
// a fallback size is used.
void GameScreen::MeasureField() {
    measured_ = true;
    // d: the red bubble's body width, measured on a bubble from its pool.
    float d = 0;
    if (Pellora::BubbleFactory* factory = BubbleFactory.get())
        if (Bubble* probe = factory->CreateColorBubble(ColorType::Red)) {
            // The probe is borrowed for its width and goes straight back to its pool, so it never
            // shows up on the board.
            d = probe->mainRenderer ? probe->mainRenderer->bounds().width : 0;
            if (ObjectPool* pool = probe->Pool()) pool->ReturnObject(probe->gameObject());
        }
    if (d <= 0) {
        Log::Warning("GameScreen: no red bubble to measure the tiles on; 1 unit assumed");
        d = 1;
    }
    // Everything scales with d. Columns lie tileWidth apart and rows tileHeight apart; tileRadius,
    // despite its name, holds the full body width.
    tileWidth = d * TileWidthFactor;
    tileHeight = d * TileHeightFactor;
    tileRadius = d;
    topLinePosY = d * TileHeightFactor * 0.69f;
    totalWidth = d * TileWidthFactor * FieldWidthInTiles;

    float b = SpriteWidth(BaseBall.get());
    if (b <= 0) b = d;
    platform::Camera* cam = platform::Camera::main();
    if (cam) {
        // Aspect is height over width. A camera that reports no width yet falls back to the
        // reference, which avoids a division by zero.
        float aspect = cam->pixelWidth() > 0 ? static_cast<float>(cam->pixelHeight()) / cam->pixelWidth() : ReferenceAspect;
        // The orthographic size is half the view's height. A field 10 units wide on a screen of
        // aspect 2, if that is above ReferenceAspect, gives 10 * 2 * 0.5 = 10, so the field
        // exactly fills the width. On a squatter screen the reference height is kept and extra
        // space appears at the sides.
        float size = b * TileWidthFactor * FieldWidthInTiles * std::max(ReferenceAspect, aspect) * 0.5f;
        Common::CameraSize = size;
        cam->SetOrthographicSize(size);
        PlaceLauncher(size, b * TileWidthFactor * FieldWidthInTiles * ReferenceAspect * 0.5f);
        // The backdrop covers the whole view also on screens taller than it was drawn for.
        if (GameObject* backdrop = GameObject::Find("Main Camera/Background"))
            if (auto* sprite = backdrop->GetComponent<platform::SpriteRenderer>()) {
                platform::Rect r = sprite->bounds();
                // The larger of the two ratios covers both directions: a view of 10 by 22 over a
                // 10 by 20 backdrop gives 1.1. The sprite is enlarged but never shrunk, and empty
                // bounds leave it as it is.
                float viewHeight = 2 * size, viewWidth = viewHeight / std::max(aspect, 0.01f);
                float grow = r.width > 0 && r.height > 0 ? std::max(viewWidth / r.width, viewHeight / r.height) : 0;
                if (grow > 1) backdrop->transform()->SetLocalScale(backdrop->transform()->localScale() * grow);
            }
    }
    // Read after the camera size is set, because the world height of the view's top edge depends
    // on it. An edge at 9.6 with rows 0.8 apart gives 12 rows.
    float y = KestUtils::ViewportToWorld({0.5f, 1, 0}).y;
    maxVisibleTileRow = RoundHalfEven(y / tileHeight);
}

void GameScreen::PlaceLauncher(float cameraSize, float referenceSize) {
    // The HUD's canvas is always the same number of units high, so its bottom bars keep their
    // share of the screen height on every aspect and rise over a home bar. The launcher keeps the
    // share above the bottom edge that the scene gives it on the reference screen, and rises too.
    PlayerBubblesSeam* launcher = PlayerBubbles.get();
    // Both sizes are divided by further down or used as a share, so neither may be zero.
    if (!launcher || cameraSize <= 0 || referenceSize <= 0) return;
    constexpr float kCanvasHeight = 2732;  // the UI canvas's height in its own units
    float H = static_cast<float>(platform::Device::screenHeight());
    // The part of the screen below the safe area, as a fraction of its height; 0 when the device
    // reports no height.
    float lift = H > 0 ? std::max(0.0f, platform::Device::safeArea().y) / H : 0.0f;
    Transform* t = launcher->transform();
    // The position is read here and written back at the end, so a second run would start from the
    // moved launcher and shift it again. MeasureField's single run keeps that from happening.
    platform::Vector3 p = t->localPosition();
    const float screenHeight = 2 * cameraSize;
    // The scene's y counts from the middle of the view. With a reference size of 10, y = -6 lies 4
    // of 20 units above the bottom, a share of 0.2; at camera size 12 that is 4.8 units up, or y =
    // -7.2 when there is no lift.
    const float share = (p.y + referenceSize) / (2 * referenceSize);
    float above = screenHeight * (share + lift);
    GameUIManager* hud = GameUIManager::Instance();
    // The small tolerance keeps rounding noise from counting as a taller screen, so the reference
    // screen keeps the scene's placement.
    if (cameraSize > referenceSize * 1.001f && hud && hud->BottomBarB) {
        // A taller screen makes the HUD wider in world terms: the booster buttons close in on the
        // launcher, so it rises until the bubble beside it clears the bar.
        float barTop = screenHeight * (hud->BottomBarB->sizeDelta().y / kCanvasHeight + lift);
        // Half of tileRadius is the bubble's real radius. A pivot 0.8 below the launcher adds to
        // it: with tileRadius 1 the launcher must stand 0.5 + 0.8 = 1.3 above the bar.
        float below = 0.5f * tileRadius;
        if (Transform* pivot = t->Find("secondaryBubblePivot")) below -= pivot->localPosition().y;
        above = std::max(above, barTop + below);
    }
    t->SetLocalPosition({p.x, -cameraSize + above, p.z});
    // The swap button over that bubble rises with it.
    float rise = (above - screenHeight * share) / screenHeight * kCanvasHeight;
    // The rise is in canvas units: 1.2 world units in a view 24 high become 1.2 / 24 * 2732 =
    // 136.6. Without a rise the button keeps its place.
    if (rise <= 0) return;
    if (GameObject* swap = GameObject::Find("UICanvas/LauncherUI/BubbleSwitchButton"))
        if (auto* rect = dynamic_cast<platform::RectTransform*>(swap->transform())) {
            platform::Vector2 a = rect->anchoredPosition();
            rect->SetAnchoredPosition({a.x, a.y + rise});
        }
}

void GameScreen::Start() {
    GameScreenSeam::Start();
    FindSceneObjects();
    if (!GameLogic || !BubbleFactory) {
        // A screen without a field (a bare test scene): there is no level to build or lock for.
        Log::Warning("GameScreen: the scene has no turn engine or board; no level is built");
        return;
    }
    // The level build multiplies by these sizes, so they must exist before InitializeLevel runs.
    if (!measured_) MeasureField();
    Loading* loading = Loading::Instance() ? Loading::Instance() : Loading::Create();
    if (loading) loading->ChangScene("in", "");
    Common::CurScene = SceneName::GameScreen;
    if (FxPool)
        for (ObjectPool* pool : FxPool->AllPools()) pool->Initialize(false);
    if (BubblePool)
        for (const auto& pool : BubblePool->PurchasableBoosterBubblePools)
            if (pool) pool->Initialize(false);
    InitializeLevel(false);
}

// ---------------------------------------------------------------- level build

int GameScreen::CurrentLevelNumber() const {
    // The number's source depends on the mode, and LoadLevelData still resolves it before choosing
    // a file. With no zone information loaded, a zone's selected level is used directly as the map
    // level.
    PlayerDataManager* pd = PlayerDataManager::Instance();
    switch (LevelAttempt::Current().Mode) {
        // A zone level plays the map level its zone lists for it.
        case GameMode::InstanceZones: {
            const int level = pd->GetInstanceZoneSelectedLevel(LevelAttempt::Current().Zone);
            return Common::CurZoneInfo ? Common::CurZoneInfo->MapLevel(level) : level;
        }
        case GameMode::SignChallenge: return Common::SignChallengeDay;
        case GameMode::Normal:
        default: return pd->CurSelectLevel();
    }
}

// Loads by number and then builds. The pointer goes to BuildLevel by value, so the data stays
// alive while levelData is assigned again there.
void GameScreen::InitializeLevel(bool replay) {
    IsInputLocked = true;
    LoadLevelData(CurrentLevelNumber());
    BuildLevel(levelData, replay);
}

// Locks input and finds the scene objects for itself, so it also works for level data that
// LoadLevelData did not supply. If the engine, factory or data is absent it returns early, and
// input stays locked.
void GameScreen::BuildLevel(std::shared_ptr<LevelData> level, bool replay) {
    IsInputLocked = true;
    FindSceneObjects();
    if (!measured_) MeasureField();
    Pellora::GameLogic* logic = GameLogic.get();
    Pellora::BubbleFactory* factory = BubbleFactory.get();
    if (!logic || !factory || !level) {
        Log::Error("GameScreen: no turn engine, board or level in the scene; nothing to build");
        return;
    }
    levelData = std::move(level);
    // A fresh grid for each build; CreateLevelBubbles fills it, and the engine and the scroller
    // then share the same one.
    level_ = std::make_shared<BubbleGrid>(levelData->Rows, levelData->Columns);

    // One seed per build: the factory gets it before any tile is created, the log shows it, and
    // lastSeed keeps it for the level-begin report.
    int seed = platform::Random::Range(10000, 100000);
    lastSeed = seed;
    Log::Info(">>>>>>>>>>>>>>>>>>>> Seed: " + std::to_string(seed) + " <<<<<<<<<<<<<<<<<<<<<");
    factory->PreLevelInitialize(levelData, seed);
    if (levelData->LightType == LevelLightType::Dark || levelData->LightType == LevelLightType::Black)
        logic->IsDark = true;
    // Must run before the SetGameInfo calls below, since it fills the grid, tilePositions,
    // totalHeight and topLine that they pass on.
    CreateLevelBubbles();

    if (PlayerBubbles) PlayerBubbles->Initialize(levelData);
    logic->SetGameInfo(level_, levelData, tileWidth, tileHeight, totalWidth, totalHeight, tilePositions);
    if (GameScroll) GameScroll->SetGameInfo(level_, tileHeight, tilePositions, topLine);
    Hud().Initialize(levelData);
    Hud().HideBagInGame(0);
    logic->UpdateAvailableColors(true);

    // Skipped levels go out first, so their events precede this level's own begin event.
    ReportSkippedLevels();
    ReportLevelBegin();

    if (platform::Camera* cam = platform::Camera::main()) {
        Transform* t = cam->transform();
        // Moves the camera so that this line of the view lands on world y 0, the height of row 0.
        // With the line at y = 7, the camera drops by 7 and the line with it. The shift is
        // relative, so it works from whatever height the camera has.
        float down = KestUtils::ViewportToWorld({0, GameConstants::ViewportTopFraction - 0.05f, 0}).y;
        Vector3 p = t->position();
        t->SetPosition({p.x, p.y - down, p.z});
    }
    // A gift takes precedence: such a level passes 1.8 on a replay too.
    if (GameScroll) GameScroll->ShowScroll(HasGift ? 1.8f : (replay ? 0.7f : 1.0f));
}

// The tag becomes part of a level file's name, so path characters must not get in: "v2_b" passes,
// while "a/b", "a.b" and an empty tag fail.
bool GameScreen::IsSafeLevelTestTag(std::string_view tag) {
    if (tag.empty()) return false;
    // The cast matters: isalnum is undefined for negative values, which a plain char can hold for
    // non-ASCII bytes.
    return std::all_of(tag.begin(), tag.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    });
}

// Builds the name in steps. Level 12 is "12", or "b12" in the free edition for groups b and d, or
// "12a" when isIOS is 1. A test switch "hard;10,12" replaces any of these with "12_hard", and the
// football zone finally appends "ftb", giving "12_hardftb".
std::string GameScreen::LevelFileName(int level) const {
    std::string name = std::to_string(level);
    if (platform::Prefs::GetInt("isIOS", 0) != 1) {
        if (Edition::Get().IsFree && (Common::UserGroup == "b" || Common::UserGroup == "d")) name = "b" + name;
    } else {
        name += "a";
    }

    const std::string& sw = PlayerDataManager::Instance()->LevelTestSwitch();
    if (!sw.empty()) {
        // The switch reads as a tag, a semicolon and a comma-separated list of levels.
        size_t semi = sw.find(';');
        if (semi == std::string::npos) {
            Log::Warning("levelTestSwitch '" + Log::Cut(sw) + "' has no ';'; the level name stays " + name);
        } else {
            std::string tag = sw.substr(0, semi);
            bool listed = false;
            bool ok = true;
            for (const std::string& entry : SplitText(sw.substr(semi + 1), ',')) {
                int v = 0;
                if (!platform::TryParseInt(entry, v)) {
                    // One entry that is not a number voids the whole switch, even if this level
                    // was already found in the list.
                    ok = false;
                    break;
                }
                if (v == level) listed = true;
            }
            if (!ok) {
                Log::Warning("levelTestSwitch '" + sw + "' lists something that is no level; the level name stays " +
                             name);
            } else if (listed) {
                AnalyticsServerManager* analytics = AnalyticsServerManager::Instance();
                // The tag "default" marks the player for analytics but leaves the file name alone.
                if (tag == "default") {
                    analytics->SetLevelTestProperty("default");
                } else if (!IsSafeLevelTestTag(tag)) {
                    Log::Warning("levelTestSwitch tag '" + Log::Cut(tag) +
                                 "' may hold only letters, digits, '_' and '-'; the level name stays " + name);
                } else {
                    name = std::to_string(level) + "_" + tag;
                    Log::Info(name + "--------------测试关卡==" + Log::Cut(sw));
                    analytics->SetLevelTestProperty(name);
                }
            }
        }
    }
    if (LevelAttempt::Current().Mode == GameMode::InstanceZones && LevelAttempt::Current().Zone == InstanceZoneId::ActFootball)
        name += "ftb";
    return name;
}

void GameScreen::LoadLevelData(int level) {
    // The resolved number is what gets stored as RealLevel, and the reports later send it as
    // true_level, so it must be set before either report runs.
    level = Common::ResolveNextLevel(level, GameConfig);
    LevelAttempt::Current().RealLevel = level;
    std::string name = LevelFileName(level);
    std::shared_ptr<LevelData> data = LevelDataLoader::LoadLevelData(name);
    // A variant name without a file falls back to the plain number: "b12" is tried first, then
    // "12".
    if (!data && name != std::to_string(level)) data = LevelDataLoader::LoadLevelData(std::to_string(level));
    if (!data) {
        // No file under any name: play level 1 rather than an empty scene.
        Log::Error(platform::Format("level {0} has no level file (tried \"{1}\"); level 1 is played instead", level,
                                    name));
        data = LevelDataLoader::LoadLevelData("1");
    }
    if (!data) {
        Log::Error("level 1 has no level file either; an empty level is played");
        data = std::make_shared<LevelData>();
        data->Rows = 1;
    }
    // A zone level's change of kind 0 gives it more shots; the loaded level is shared, so a copy.
    if (LevelAttempt::Current().Mode == GameMode::InstanceZones && Common::CurZoneInfo) {
        // Turns the 1-based level into an index: level 3 reads entry 2. The max comes before the
        // subtraction so that a stored 0 or negative level becomes 0 and not a huge unsigned
        // value.
        const size_t at = static_cast<size_t>(std::max(1, PlayerDataManager::Instance()->GetInstanceZoneSelectedLevel(LevelAttempt::Current().Zone))) - 1;
        const auto& changes = Common::CurZoneInfo->LevelDataChange;
        // An entry holds a kind and an amount. {0, 5} turns 20 shots into 25, and {0, -30} stops
        // at 1, so a level always has a shot. Short entries and other kinds change nothing here.
        if (at < changes.size() && changes[at].size() >= 2 && changes[at][0] == 0 && changes[at][1] != 0) {
            auto changed = std::make_shared<LevelData>(*data);
            changed->NumBubbles = std::max(1, changed->NumBubbles + changes[at][1]);
            data = changed;
        }
    }
    levelData = data;
}

// Works out a position for every cell, empty ones included, then creates the bubbles and items on
// top. Needs level_, levelData and the measured tile sizes.
void GameScreen::CreateLevelBubbles() {
    HasGift = false;
    const int rows = level_->RowCount;
    tilePositions.assign(static_cast<size_t>(rows), {});
    // Odd rows sit half a tile to the right, which gives the hexagonal packing; rows run downwards
    // from y = 0.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < levelData->Columns; ++c)
            tilePositions[r].push_back({tileWidth * c + ((r & 1) ? tileWidth * 0.5f : 0.0f), -tileHeight * r});
    totalHeight = tileHeight * rows;
    // Centres the field on x = 0. With tiles 1 wide and a total width of 10, column 0 lands at
    // -4.5 in even rows and -4 in odd ones.
    for (auto& row : tilePositions)
        for (auto& p : row) p.x += -totalWidth * 0.5f + tileWidth * 0.5f;

    int count = 0;
    Pellora::BubbleFactory* factory = BubbleFactory.get();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < levelData->Columns; ++c) {
            Vector2 p = tilePositions[r][c];
            Bubble* bubble = factory->CreateLevelBubble(levelData->GetTile(r, c), p);
            if (!bubble) continue;
            bubble->transform()->SetPosition({p.x, p.y, 0});
            level_->SetBubble(r, c, bubble);
            // Row and column are stored on the bubble before the count below, which reads Row().
            bubble->SetRow(r);
            bubble->SetColumn(c);
            // Counts uncovered colour bubbles in the lowest rows: of 30 rows with 12 visible, rows
            // 19 to 29 qualify. The item placement below receives the total.
            if (bubble->bubbleType == BubbleType::ColorBubble && bubble->CoverTypes.empty() &&
                bubble->Row() > rows - maxVisibleTileRow)
                ++count;
        }
    // Runs once the grid is complete, because it works on the whole board.
    factory->CreateLevelItems(*level_, count, tilePositions);
    CreateTopLine();
}

// Places the line above row 0, at 0.69 of a row's height. The reference is kept so that a restart
// can destroy it; without a template the level simply has no line.
void GameScreen::CreateTopLine() {
    auto tpl = platform::Resources::LoadTemplate(std::string(TopLineTemplatePath));
    if (!tpl) {
        Log::Warning("GameScreen: no top line template at " + std::string(TopLineTemplatePath));
        return;
    }
    GameObject* go = tpl->Instantiate(nullptr);
    if (!go) return;
    go->transform()->SetPosition({0, topLinePosY, 0});
    topLine = Ref<GameObject>(go);
}

// ---------------------------------------------------------------- analytics

void GameScreen::ReportLevelBegin() {
    // The parameters are read by position: 0 is the level type, 1 the level and 2 the earlier
    // plays.
    auto p = Common::BuildLevelEventParams();
    PlayerDataManager* pd = PlayerDataManager::Instance();
    LevelBeginReport r;
    r.level_type = Common::LevelEventText(p, 0);
    r.level = Common::LevelEventInt(p, 1);
    r.true_level = LevelAttempt::Current().RealLevel;
    r.gold = pd->CurGold();
    r.repeat = Common::LevelEventInt(p, 2);
    r.continuou_passed = pd->ContinuityPass();
    r.booster_bomb = pd->GetBoosterCount(PropType::Booster_Light);
    r.booster_levelblast = pd->GetBoosterCount(PropType::Booster_Thunder);
    r.booster_nuclearbomb = pd->GetBoosterCount(PropType::Booster_Wind);
    r.booster_lazer = pd->GetBoosterCount(PropType::Booster_Fire);
    r.booster_rocket = pd->GetBoosterCount(PropType::Booster_Rocket);
    // The free rockets follow the winning streak but stop at five: a streak of 7 reports 5.
    r.booster_rocket_free = std::min(pd->ContinuityPass(), 5);
    r.seed = lastSeed;
    r.is_skip = "null";
    AnalyticsServerManager::Instance()->TrackLevelBegin(r);

    const int level = Common::LevelEventInt(p, 1);
    // The play count is raised after the report was filled, so the report carries the number
    // before this attempt. The addition saturates, so a count at the integer limit stays there.
    const int plays = platform::AddSaturating(Common::LevelEventInt(p, 2), 1);
    switch (LevelAttempt::Current().Mode) {
        case GameMode::InstanceZones: pd->SetInstanceZoneLevelStat(LevelAttempt::Current().Zone, level, LevelStat::PlayTimes, plays); break;
        case GameMode::SignChallenge: pd->SetSignChallengeLevelStat(level, LevelStat::PlayTimes, plays); break;
        case GameMode::Normal:
        default: pd->SetLevelPlayTimes(level, plays); break;
    }
}

void GameScreen::ReportSkippedLevels() {
    if (LevelAttempt::Current().Mode != GameMode::Normal) return;
    PlayerDataManager* pd = PlayerDataManager::Instance();
    Log::Debug("跳关数据上传" + std::to_string(pd->CurUnlockLevel()) + "==" + std::to_string(pd->PreUnlockLevel()));
    // -1 means nothing has been recorded yet: the present levels become the baseline and nothing
    // is reported.
    if (pd->PreUnlockLevel() == -1) {
        pd->SetPreUnlockLevel(pd->CurUnlockLevel());
        pd->SetPreRealLevel(LevelAttempt::Current().RealLevel);
        return;
    }
    // Widened: the stored levels may hold anything a damaged store gives them.
    if (static_cast<long long>(pd->CurUnlockLevel()) - pd->PreUnlockLevel() == 1) {
        Log::Debug(platform::Format("{0}-{1}-{2}-{3}", LevelAttempt::Current().RealLevel, pd->PreRealLevel(), pd->PreUnlockLevel(),
                                    pd->CurUnlockLevel()));
        // A gap in the real levels across one unlock step means levels were passed over. From real
        // level 20 to 24, levels 21, 22 and 23 each get a begin and an end event.
        if (static_cast<long long>(LevelAttempt::Current().RealLevel) - pd->PreRealLevel() > 1) {
            AnalyticsServerManager* analytics = AnalyticsServerManager::Instance();
            // Levels start at 1: a stored level far below would otherwise report millions.
            for (int L = std::max(pd->PreRealLevel(), 0) + 1; L <= LevelAttempt::Current().RealLevel - 1; ++L) {
                Log::Debug("跳过关卡：" + std::to_string(L));
                LevelBeginReport begin;
                begin.level_type = "Normal";
                begin.level = L;
                begin.true_level = L;
                begin.gold = pd->CurGold();
                begin.booster_bomb = pd->GetBoosterCount(PropType::Booster_Light);
                begin.booster_levelblast = pd->GetBoosterCount(PropType::Booster_Thunder);
                begin.booster_nuclearbomb = pd->GetBoosterCount(PropType::Booster_Wind);
                begin.booster_lazer = pd->GetBoosterCount(PropType::Booster_Fire);
                begin.booster_rocket = pd->GetBoosterCount(PropType::Booster_Rocket);
                begin.is_skip = "true";
                analytics->TrackLevelBegin(begin);
                // A skipped level was never played: it is reported as skipped, not as won.
                LevelEndReport end;
                end.level_type = "Normal";
                end.level = L;
                end.true_level = L;
                end.result = "skip";
                end.level_result = "skip";
                end.cur_cloud_version = pd->RomoteVersion();
                end.is_skip = "true";
                end.win_times = -1;
                analytics->TrackLevelEnd(end);
            }
        }
    }
    // The baseline moves just when the newest unlocked level is played; replaying an older one
    // must not overwrite it.
    if (pd->CurSelectLevel() == pd->CurUnlockLevel()) {
        pd->SetPreRealLevel(LevelAttempt::Current().RealLevel);
        pd->SetPreUnlockLevel(pd->CurUnlockLevel());
    }
}

// ---------------------------------------------------------------- restart and continue

void GameScreen::ResetObjectPools() {
    for (platform::Component* owner :
         {static_cast<platform::Component*>(BubblePool.get()), static_cast<platform::Component*>(FxPool.get())}) {
        // Either pool owner may be absent from the scene.
        if (!owner) continue;
        for (ObjectPool* pool : owner->gameObject()->GetComponentsInChildren<ObjectPool>(true)) pool->Reset();
    }
}

// Clears the board but builds nothing: InitializeLevel or BuildLevel must follow. The measured
// sizes and the launcher's place are kept. Coroutines stop first, so a result popup still waiting
// cannot open over the new level.
void GameScreen::OnGameRestarted() {
    StopAllCoroutines();
    ResetObjectPools();
    if (topLine) platform::Destroy(topLine.get());
    topLine.Reset();
    if (GameLogic) GameLogic->StateReset();
    if (GameScroll) GameScroll->Reset();
    tilePositions.clear();
    if (platform::Camera* cam = platform::Camera::main()) cam->transform()->SetPosition({0, 0, -10});
}

// Unlocks without asking for a next bubble, so the launcher is not advanced by continuing.
void GameScreen::OnGameContinued() {
    CloseTopCanvas();
    UnlockInput(false);
}

// ---------------------------------------------------------------- input

void GameScreen::LockInput() { IsInputLocked = true; }

void GameScreen::UnlockInput(bool nextBubble) {
    Pellora::GameLogic* logic = GameLogic.get();
    // Does nothing before the game has started or when input is already open, so a repeated call
    // cannot spawn a second set of bubbles.
    if (!logic || !logic->GameStarted || !IsInputLocked) return;
    IsInputLocked = false;
    float delay = (PlayerBubbles && PlayerBubbles->OnCheckShootNumBubblesChanged()) ? 0.2f : 0.0f;
    // Input is already open while this waits. The engine and goals are looked up again inside,
    // since they may have changed by then, and no bubble is spawned once CheckGoals reports true.
    After(delay, [this, nextBubble] {
        if (!nextBubble) return;
        Pellora::GameLogic* owner = GameLogic.get();
        if (!owner || owner->CheckGoals(false)) return;
        if (PlayerBubblesSeam* launcher = PlayerBubbles.get()) {
            launcher->UpdateShooterPos();
            StartCoroutine(launcher->SpawnNextBubbles(0.04f));
        }
    });
}

bool GameScreen::CanPlayerShoot() const {
    return PlayerBubbles && PlayerBubbles->NumBubblesLeft >= 1 && !IsInputLocked && GameLogic && GameLogic->GameStarted &&
           CurrentPopups.empty();
}

void GameScreen::OnPauseButtonPressed() {
    // During the end-of-game sequence the lock is left as it is.
    if (!PlayerBubbles || !PlayerBubbles->IsPlayingEndGameSequence()) LockInput();
}

// Closes the covers of the four booster buttons and then has the launcher create the booster
// bubble. Each of the four types owns one slot: Light A, Thunder B, Wind C and Fire D. Any other
// type returns before anything changes.
void GameScreen::ApplyBooster(PropType type, bool closeOwn) {
    using S = InGameButtonSlot;
    struct Close {
        S slot;
        bool own;
    };
    std::vector<Close> order;
    switch (type) {
        case PropType::Booster_Light: order = {{S::BoosterButtonA, true}, {S::BoosterButtonB, false}, {S::BoosterButtonC, false}, {S::BoosterButtonD, false}}; break;
        case PropType::Booster_Thunder: order = {{S::BoosterButtonA, false}, {S::BoosterButtonC, false}, {S::BoosterButtonB, true}, {S::BoosterButtonD, false}}; break;
        case PropType::Booster_Wind: order = {{S::BoosterButtonA, false}, {S::BoosterButtonC, true}, {S::BoosterButtonB, false}, {S::BoosterButtonD, false}}; break;
        case PropType::Booster_Fire: order = {{S::BoosterButtonA, false}, {S::BoosterButtonB, false}, {S::BoosterButtonC, false}, {S::BoosterButtonD, true}}; break;
        default: return;
    }
    // With closeOwn false the booster's own cover is left alone: Thunder then closes A, C and D.
    for (const Close& c : order)
        if (!c.own || closeOwn) Hud().LockCover_Close(c.slot);
    if (PlayerBubbles) PlayerBubbles->CreatePurchasableBoosterBubble(type);
}

// ---------------------------------------------------------------- impact push

float GameScreen::MoveNeighbours(Vector3 impact, int row, int column, float strength, bool silent, float duration) {
    // Pushes the bubbles around a cell away from the impact, the direct ring strongly and the next
    // ring weakly. Returns the damping factor it ended with, or 0 when there is no grid or the row
    // lies outside it.
    BubbleGrid* grid = level_.get();
    if (!grid || row < 0 || row >= grid->RowCount) return 0;
    ringBubbles.clear();
    outerRingBubbles.clear();
    ringBubbles = LevelUtils::GetRing(*grid, row, column, 1, true);

    // F damps the push: 1 normally, 0.3 when the level uses Blocker_Null and such a cell is in the
    // first ring. The loop below may lower it further on the way, so the order of bubbles matters.
    float F = 1;
    Pellora::BubbleFactory* factory = BubbleFactory.get();
    bool nullBlockers = LevelUses(factory, BlockerType::Blocker_Null);
    if (nullBlockers && std::any_of(ringBubbles.begin(), ringBubbles.end(), [](Bubble* b) { return b && b->IsNull; }))
        F = 0.3f;

    auto direction = [](Vector3 d) {
        // A bubble right at the impact has no direction; a zero vector leaves it in place and
        // avoids dividing by almost nothing.
        float m = d.magnitude();
        return m > 0.00001f ? d * (1.0f / m) : Vector3{};
    };
    for (Bubble* B : ringBubbles) {
        if (!B || !B->IsAlive()) continue;
        Vector3 d = B->transform()->position() - impact;
        // The push fades with the squared distance: at 0.5 units it is 0.75 of the strength, and
        // from about 0.97 on it stays at 0.05.
        float w = std::clamp(1 - d.sqrMagnitude(), 0.05f, 1.0f) * strength;
        Vector3 dir = direction(d);
        ShakeBubble(B, dir, F * w, false, false, duration);
        // A null cell belongs to a larger parent, so a tenth of the push is passed to that parent
        // while it is still alive.
        if (B->IsNull)
            if (Bubble* parent = B->ParentBubble.get(); parent && parent->Life >= 1) {
                ShakeBubble(parent, dir, w * 0.1f, false, false, duration);
                if (!silent && parent->blockerBubble) {
                    if (parent->blockerBubble->Type == BlockerType::Blocker_GiftBubble)
                        Bubble::PlaySound("sound_blocker_gift", platform::Random::Range(0.95f, 1.0f),
                                          platform::Random::Range(0.98f, 1.02f));
                    else if (parent->blockerBubble->Type == BlockerType::Blocker_Fence)
                        Bubble::PlaySound("sound_blocker_fence", platform::Random::Range(0.8f, 0.85f),
                                          platform::Random::Range(0.95f, 1.1f));
                }
            }
        for (Bubble* C : LevelUtils::GetRing(*grid, B, 1, true)) {
            if (!C) continue;
            // Neighbouring rings overlap; these two checks make sure a bubble is pushed once per
            // impact, as part of a single ring.
            if (std::find(ringBubbles.begin(), ringBubbles.end(), C) != ringBubbles.end()) continue;
            if (std::find(outerRingBubbles.begin(), outerRingBubbles.end(), C) != outerRingBubbles.end()) continue;
            outerRingBubbles.push_back(C);
            Vector3 d2 = C->transform()->position() - impact;
            // The outer push at distance 1 is (2 - 1) * 0.5 - 0.1 = 0.4 of the strength. It is
            // capped at 0.5 and never falls below 0.02.
            float w2 = std::clamp((2 - d2.sqrMagnitude()) * 0.5f - 0.1f, 0.02f, 0.5f) * strength;
            Vector3 dir2 = direction(d2);
            ShakeBubble(C, dir2, F * w2, false, false, duration);
            if (C->IsNull) {
                // The first null cell met out here halves the push for the bubbles handled after
                // it; a factor already at 0.3 stays.
                if (F == 1) F = 0.5f;
                Bubble* parent = C->ParentBubble.get();
                // The parent is pushed from here just while its body rests at x = 0, so one
                // already displaced sideways gets no further push.
                if (parent && parent->Life >= 1 && parent->main && parent->main->localPosition().x == 0)
                    ShakeBubble(parent, dir2, w2 * 0.2f, false, false, duration);
            }
        }
    }
    return F;
}

void GameScreen::ShakeBubble(Bubble* bubble, Vector3 direction, float amount, bool skip, bool /*reserved*/,
                             float duration) {
    if (skip || !bubble) return;
    Vector3 by = direction * amount;
    Ref<Bubble> target(bubble);
    // Body, cover and the other nodes move by the same amount, so the bubble stays in one piece.
    // Any of them may be absent.
    for (Transform* node : {bubble->main, bubble->cover, bubble->destory, bubble->vfx}) {
        if (!node) continue;
        const bool isBody = node == bubble->main;
        // Out and back are relative moves that cancel each other. With a duration of 0.1 the node
        // is out at 0.1 and home again at 0.225.
        platform::DOLocalMove(node, by, duration).SetRelative(true).SetEase(platform::Ease::Linear);
        auto back = platform::DOLocalMove(node, by * -1.0f, duration * 1.25f)
                        .SetRelative(true)
                        .SetEase(platform::Ease::Linear)
                        .SetDelay(duration);
        // One node is enough for the final check, so just the body carries it.
        if (isBody)
            back.OnComplete([target] {
                Pellora::GameLogic* logic = Pellora::GameLogic::Instance();
                if (!target || !logic || !target->main) return;
                // Another shake still moving the body will run this same check when it ends;
                // correcting the position now would fight with it.
                if (platform::Tweens::IsTweening(target->main)) return;
                logic->CheckAndReposition(target.get(), 0.3f, 0);
            });
    }
}

// ---------------------------------------------------------------- popups and queries

platform::Routine GameScreen::PopupAfter(bool win) {
    // Runs as a coroutine of this screen, so a restart within this half second cancels the popup.
    co_await platform::WaitForSeconds(0.5f);
    if (win)
        Hud().Win();
    else
        Hud().Lose();
}

void GameScreen::OpenWinPopupAsync() { StartCoroutine(PopupAfter(true)); }
void GameScreen::OpenLosePopupAsync() { StartCoroutine(PopupAfter(false)); }

void GameScreen::AddShootBubbleNum(int n) {
    if (PlayerBubbles) PlayerBubbles->AddShootBubbleNum(n, true);
}
void GameScreen::SubShootBubbleNum(int n) {
    if (PlayerBubbles) PlayerBubbles->SubShootBubbleNum(n, false);
}

// Rows go down from y = 0: bottom row 12 with rows 0.8 apart lies at -9.6.
float GameScreen::GetBottomRowHeight() const { return -tileHeight * static_cast<float>(GameLogic ? GameLogic->bottom : 0); }

int GameScreen::GetTopVisibleRowIndex() const {
    // With the bottom at row 30 and 12 visible rows this gives 18; a level that fits the view
    // gives 0.
    return std::max((GameLogic ? GameLogic->bottom : 0) - maxVisibleTileRow, 0);
}

bool GameScreen::IsScrollOnTop() const { return GameScroll && GameScroll->IsScrollOnTop; }

void GameScreen::OpenTopCanvas() {
    if (TopCanvas) TopCanvas->SetActive(true);
}
void GameScreen::CloseTopCanvas() {
    if (TopCanvas) TopCanvas->SetActive(false);
}

}  // namespace Pellora
