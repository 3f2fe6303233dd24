/*
 * Drives the in-level HUD and the timers that the level map shares with it. Awake decides which
 * scene it is in, and only in the level scene finds the HUD nodes, hides the bars, listens to the
 * booster counts and becomes the live HUD. Initialize then takes a level's data, works out the
 * star thresholds and ends in ResetGameUIData, which puts the HUD and the attempt's counters back
 * to their starting state. Update runs the network check, frame rate sample, score rolling and ad
 * wait, while LateUpdate runs the bag and haptic countdowns. On the map the node references stay
 * unfilled, so code that needs them tests isGameScene or the reference itself.
 */
#include "game/data/Edition.h"
#include "game/data/LevelAttempt.h"
#include "game/data/Tuning.h"
#include "game/ingame/GameUIManager.h"
#include "game/base/MetaRandom.h"
#include "game/board/ColorBlindController.h"
#include "game/ingame/FreeShopPort.h"
#include "game/ingame/LevelHud.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <cstdlib>

#include "game/base/KestUtils.h"
#include "game/base/TextLists.h"
#include "game/board/GameConstants.h"
#include "game/data/Common.h"
#include "game/data/DebugAbilities.h"
#include "game/data/LevelMapPort.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Wallet.h"
#include "game/data/PreData.h"
#include "game/ingame/TipsPort.h"
#include "game/engine/GameLogic.h"
#include "game/data/TempProps.h"
#include "game/framework/AudioController.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/GameScreen.h"
#include "game/ingame/GuidePanel.h"
#include "game/ingame/RewardsPort.h"
#include "game/framework/PanelNodes.h"
#include "game/services/AdServerManager.h"
#include "game/services/DebugPanelPort.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/app/App.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Application.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Saturating.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/fx/FeedbackPlayer.h"
#include "platform/net/Net.h"
#include "platform/render/RenderSystem.h"
#include "platform/resources/Properties.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {

// Screen pixels become canvas units when multiplied by this height over the screen height: 100
// pixels on a 1366-pixel-high screen are 200 units.
constexpr float kReferenceHeight = 2732;
constexpr float kTopBarHeight = 158;  // what the field leaves free below the safe top

using PanelNodes::ComponentAt;

// Searches by name on each call and gives null when the scene has no such canvas, so callers must
// check the result.
platform::RectTransform* UICanvasRect() {
    platform::GameObject* canvas = platform::GameObject::Find("UICanvas");
    return canvas ? canvas->GetComponent<platform::RectTransform>() : nullptr;
}

}  // namespace

const platform::FieldTable<GameUIManager>& GameUIManager::Fields() {
    // A function-local static: the table is built on the first call and shared by every manager.
    static const platform::FieldTable<GameUIManager> table{"GameUIManager", {
        platform::Field<&GameUIManager::rewardIconPngs>("rewardIconPngs"),
        platform::Field<&GameUIManager::rewardIconPngs2>("rewardIconPngs2"),
        platform::Field<&GameUIManager::IconPropPngs>("IconPropPngs"),
        platform::Field<&GameUIManager::TaskOtherPngs>("TaskOtherPngs"),
        platform::Field<&GameUIManager::ColorBubblePngs>("ColorBubblePngs"),
        platform::Field<&GameUIManager::TaskPropPngs>("TaskPropPngs"),
        platform::Field<&GameUIManager::GameGoalPng>("GameGoalPng"),
        platform::Field<&GameUIManager::TreasureMapBoxPngs>("TreasureMapBoxPngs"),
        platform::Field<&GameUIManager::FragmentPngs>("FragmentPngs"),
        platform::Field<&GameUIManager::LifePngs>("LifePngs"),
        platform::Field<&GameUIManager::BoxPngs>("BoxPngs"),
        platform::Field<&GameUIManager::AdBuyProbabilityArr>("AdBuyProbabilityArr"),
    }};
    return table;
}

// Finds the nodes by path below the manager's own transform, so renaming or moving a node in the
// template loses its reference. The lists are cleared before they are filled, but the button
// listeners are added on each run, so call this once per manager.
void GameUIManager::FindReferences() {
    platform::Transform* root = transform();
    TopBar = ComponentAt<platform::RectTransform>(root, "TopBar");
    TopBarCG = ComponentAt<platform::CanvasGroup>(root, "TopBar");
    BottomBarA = ComponentAt<platform::RectTransform>(root, "BottomBarA");
    BottomBarB = ComponentAt<platform::RectTransform>(root, "BottomBarB");
    targetText = ComponentAt<platform::Text>(root, "TopBar/Normal/Goal/Text");
    scoreText = ComponentAt<platform::Text>(root, "TopBar/Normal/Score/Text");
    scoreBar = ComponentAt<platform::Image>(root, "TopBar/Normal/Bar_Score/Bar");
    scoreStars.clear();
    scoreStarImages.clear();
    for (int i = 0; i < 3; ++i) {
        std::string marker = "TopBar/Normal/Bar_Score/Stars/Star" + std::to_string(i);
        // An entry is pushed even when its node is missing, so index i still means star i;
        // ResetGameUIData checks each entry before using it.
        scoreStars.push_back(ComponentAt<platform::RectTransform>(root, marker));
        scoreStarImages.push_back(ComponentAt<platform::Image>(root, marker + "/star"));
    }
    HardMarks.clear();
    for (int i = 0; i < 2; ++i) {
        platform::Transform* t = root->Find("TopBar/Normal/HardMarks/Mark" + std::to_string(i));
        // An empty reference keeps the place of a missing mark, because ShowBossMarks picks marks
        // by index.
        HardMarks.push_back(platform::Ref<platform::GameObject>(t ? t->gameObject() : nullptr));
    }
    numBubblesText = ComponentAt<platform::Text>(root, "BottomBarA/Shots/Text");
    numBubblesAddText = ComponentAt<platform::Text>(root, "BottomBarA/Shots/Add");
    auto object = [root](const char* path) {
        platform::Transform* t = root->Find(path);
        return platform::Ref<platform::GameObject>(t ? t->gameObject() : nullptr);
    };
    Icon_A = object("TopBar/Normal/Goal/Icon_A");
    Icon_B = object("TopBar/Normal/Goal/Icon_B");
    bagTarget = ComponentAt<platform::RectTransform>(root, "bagTarget");
    fallCollectTarget = ComponentAt<platform::RectTransform>(root, "fallCollectTarget");
    BG = ComponentAt<platform::RectTransform>(root, "BG");
    PropFullText.clear();
    // The order here fixes the indexes: Light is 0, Fire is 1.
    for (const char* path : {"PropFullText/Light", "PropFullText/Fire"})
        PropFullText.push_back(platform::Ref<platform::Transform>(root->Find(path)));
    Btn_ad = platform::Ref<platform::Transform>(root->Find("BottomBarA/Btn_ad"));
    StarCollectVfx = platform::Ref<platform::Transform>(root->Find("StarCollectVfx"));
    FindBoosterReferences();
    FindBagReferences();
    // The listener holds a reference and tests it, so a click that arrives after the manager is
    // gone does nothing.
    if (auto ad = ComponentAt<platform::Button>(root, "BottomBarA/Btn_ad"))
        ad->onClick.AddListener([self = platform::Ref<GameUIManager>(this)] {
            if (self) self->BtnAdBuy();
        });
    if (auto setting = ComponentAt<platform::Button>(root, "TopBar/Normal/Btn_setting"))
        setting->onClick.AddListener([self = platform::Ref<GameUIManager>(this)] {
            if (self) self->Button_Setting();
        });
    HapicFeedbacks.clear();
    // The index of a feedback is its child order in the template, so reordering the children
    // changes which one plays.
    if (platform::Transform* haptics = root->Find("Feedbacks/Haptic"))
        for (int i = 0; i < haptics->childCount(); ++i)
            HapicFeedbacks.push_back(platform::Ref<platform::FeedbackPlayer>(
                haptics->GetChild(i)->gameObject()->GetComponent<platform::FeedbackPlayer>()));
    ShakeFeedbacks.clear();
    if (platform::Transform* shakes = root->Find("Feedbacks/Shake"))
        for (int i = 0; i < shakes->childCount(); ++i)
            ShakeFeedbacks.push_back(platform::Ref<platform::FeedbackPlayer>(
                shakes->GetChild(i)->gameObject()->GetComponent<platform::FeedbackPlayer>()));
}

// The order matters: the scene test comes first, the nodes must be found before the bars are
// hidden, and the safe area must be known before UIFit moves the top bar.
void GameUIManager::Awake() {
    AdoptInstance(this);
    platform::Scene* scene = platform::SceneManager::GetActiveScene();
    isGameScene = scene && scene->name() == "GameScreen";
    // On the level map the manager holds no HUD: it only samples and runs the shared timers.
    if (isGameScene) FindReferences();
    // What this level counts toward the tasks starts from nothing.
    if (isGameScene) TaskCollectDataClear();
    // The bars stay out of view until a level sets them up: the frames before the level is built
    // showed the template's empty counters ("0" on every booster and the shot count).
    if (isGameScene) {
        HideTop();
        HideBottom(0);
        // The booster buttons show each stored count as it changes, whoever changed it.
        for (PropType type : {PropType::Booster_Light, PropType::Booster_Thunder, PropType::Booster_Wind,
                              PropType::Booster_Fire, PropType::Booster_Rocket, PropType::Hammer})
            Wallet::Changed(type).Listen(this, [this, type](int count) { ShowBoosterCount(type, count); });
    }

    // The safe area in reference units of a 2732-unit-high screen.
    float H = static_cast<float>(platform::Device::screenHeight());
    platform::Rect safe = platform::Device::safeArea();
    // On a 2400-pixel screen with 100 unsafe pixels at the top, safeTop is 100 x 2732 / 2400,
    // about 114 units. A height of 0 would divide by zero, so both margins then keep their earlier
    // values.
    if (H > 0) {
        // The whole unsafe height: the canvas is 2732 units high, so half of it would leave the
        // top bar half under a notch.
        safeTop = (H - (safe.y + safe.height)) * (kReferenceHeight / H);
        // With safe.y at 50 on a 2400-pixel screen this gives 100 + 120 + 10 = 230; the middle
        // term is 5 percent of the screen height.
        safeBottom = 2 * safe.y + H / 800 * 40 + 10;
    }
    // Without a notch this is 1 - 158 / 2732, about 0.94; with a safeTop of 114 it drops to about
    // 0.90.
    GameConstants::ViewportTopFraction = 1 - (safeTop + kTopBarHeight) / kReferenceHeight;
    platform::Log::Info(platform::Format("顶部安全距离:{0}", safeTop));
    platform::Log::Info(platform::Format("底部安全距离:{0}", safeBottom));
    if (isGameScene) {
        UIFit(TopBar.get(), false);
        // The backing reaches up into the unsafe strip, so nothing of the field shows there.
        if (BG && TopBar) BG->SetSizeDelta({BG->sizeDelta().x, TopBar->sizeDelta().y + safeTop});
        // The level scene's HUD answers the turn engine and the level screen (LevelHud.h).
        LevelHud::Live() = platform::Ref<GameUIManager>(this);
    }

    // The ad service is made at start-up; a scene started without it (tools, tests) loads none.
    AdServerManager* ads = AdServerManager::HasInstance() ? AdServerManager::Instance() : nullptr;
    if (ads && !ads->IsFirstLoaded()) {
        PlayerDataManager* data = PlayerDataManager::Instance();
        int litLevel = -1;
        // A setting that is not a number becomes -1 again, so the comparison below is false for
        // any level from 1 up.
        if (!platform::TryParseInt(data->LitAdShowLevel(), litLevel)) litLevel = -1;
        ads->LoadUniversalAd(data->CurSelectLevel() <= litLevel);
    }
    if (BaseUIPanel* panels = BaseUIPanel::Instance()) {
        panels->Init(true);
        panels->ClearOnBackStack();
    }
    Common::ApplyEditionOverrides();
    PlayerDataManager* data = PlayerDataManager::Instance();
    // "-1" marks a player with no stored day. Writing the time replaces the marker, so later
    // starts do not send this retention event again.
    if (data->PrevDayTime() == "-1") {
        data->SetPrevDayTime(Common::NowText());
        AnalyticsServerManager::Instance()->TrackRetention(data->LifeTime());
    }    // A developer's build in admin mode keeps the debug panel's log over a level.
    // The checks are repeated inside the timer, because in the 0.2 seconds the debug panel may
    // have been opened or the level screen may have gone.
    if (isGameScene && AdminModeAllowed() && LevelAttempt::Current().Mode == GameMode::Normal && !DebugOutput().IsDebugPanelOpen())
        KestUtils::Instance()->DoBeforeTime_Once(0.2f, [] {
            if (DebugOutput().IsDebugPanelOpen() || !GameScreen::Instance()) return;
            platform::Transform* panel = BaseUIPanel::Instance()->LoadPref(PanelId::DebugPanel, false);
            if (auto* bg = panel ? panel->gameObject()->GetComponent<platform::Image>() : nullptr) bg->SetEnabled(false);
        });
}

void GameUIManager::Start() {
    ReSetCameraByDevicePerformanceLevel();
    ResultStr = "";
    // How wide the canvas is against the reference width; without a canvas the earlier ratio
    // stays.
    if (platform::RectTransform* canvas = UICanvasRect()) ratioX = canvas->rect().width / Common::ReferenceUiWidth;
}

void GameUIManager::OnDestroy() {
    // Only the manager that is still registered clears the reference; otherwise an old manager
    // destroyed late would wipe out the one that replaced it.
    if (LevelHud::Live().get() == this) LevelHud::Live().Reset();
    ReleaseInstance(this);
}

// Works in two ways. For the level HUD it sets the top bar to a fixed offset, whatever the target,
// and can be repeated without harm. Elsewhere it moves the target down from where it stands, so
// each further call moves it again. Without an unsafe strip at the top nothing moves.
void GameUIManager::UIFit(platform::RectTransform* target, bool isUI) {
    if (safeTop <= 0 || !target) return;
    if (isGameScene && !isUI) {
        if (TopBar) TopBar->SetAnchoredPosition({0, -safeTop});
        return;
    }
    float H = static_cast<float>(platform::Device::screenHeight());
    platform::Rect safe = platform::Device::safeArea();
    platform::RectTransform* canvas = UICanvasRect();
    if (H <= 0 || !canvas) return;
    platform::Vector2 p = target->anchoredPosition();
    // The unsafe share of the screen is applied to the canvas height: 100 of 2400 pixels on a
    // canvas 2732 high lowers the target by about 114.
    p.y -= (H - (safe.y + safe.height)) / H * canvas->rect().height;
    target->SetAnchoredPosition(p);
}

void GameUIManager::ReSetCameraByDevicePerformanceLevel() {
    int fps = 60;
    int tier = PlayerDataManager::Instance()->DevicePerformanceLevel();
    // Tiers 0, 1 and 2 run at 45, 60 and 90 frames with post-processing switched off. Any other
    // value keeps 60 and leaves post-processing as it is; the range check also guards the array
    // index.
    if (tier >= 0 && tier <= 2) {
        static constexpr int kTierFps[] = {45, 60, 90};
        fps = kTierFps[tier];
        if (platform::App* app = platform::App::Current())
            if (auto* render = app->FindSystem<platform::RenderSystem>()) render->SetPostProcessing(false);
    }
    platform::Application::SetTargetFrameRate(fps);
}

// Starts a frame rate sample unless this kind of scene already has a stored rate above 0. The
// sample begins after a delay, so the first seconds of the scene are not counted, and
// UpdateFpsSample does the counting once IsFps is set.
void GameUIManager::FpsAnalysis() {
    PlayerDataManager* data = PlayerDataManager::Instance();
    if ((isGameScene ? data->GameFPS() : data->LevelFPS()) > 0) return;
    frameCount = 0;
    fpsTime = 0;
    KestUtils* timers = KestUtils::Instance();
    // A timer still waiting under this name is dropped first, so a second call restarts the delay
    // instead of adding another one.
    timers->KillDoBeforeTime("FpsAnalysis");
    timers->DoBeforeTime(this, "FpsAnalysis", isGameScene ? 3.5f : 2.0f, [this](int, int) {
        startTime = platform::Time::realtimeSinceStartup();
        IsFps = true;
    });
}

void GameUIManager::Update() {
    float dt = platform::Time::deltaTime();
    UpdateNetwork(dt);
    UpdateFpsSample(dt);
    // The sign challenge shows its own top bar, so the normal score and goal counters are not
    // rolled there.
    if (isGameScene && LevelAttempt::Current().Mode != GameMode::SignChallenge) {
        RollScore();
        RollTarget();
    }
    UpdateInterstitialCooldown(dt);
}

void GameUIManager::UpdateNetwork(float dt) {
    NetworkCount += dt;
    // The check runs about every 2 seconds rather than every frame; time beyond the 2 seconds is
    // dropped by the reset.
    if (NetworkCount < 2) return;
    NetworkCount = 0;
    Common::IsNetworkReachable();
    // The home shell lives with the map.
    if (!isGameScene) LevelMapView().ShowNoNetWork();
}

// Counts frames until their delta times add up to 3 seconds, then stores and reports the rate.
// Clearing IsFps makes it a single sample, and a stored rate above 0 stops FpsAnalysis from
// starting another.
void GameUIManager::UpdateFpsSample(float dt) {
    if (!IsFps) return;
    fpsTime += dt;
    frameCount += 1;
    if (fpsTime < 3) return;
    IsFps = false;
    float seconds = platform::Time::realtimeSinceStartup() - startTime;
    // The rate is taken from the real clock, not from the summed delta times: 178 frames in 3.02
    // seconds are 58.9, rounded up to 59. If no real time has passed the rate is 0.
    int fps = seconds > 0 ? static_cast<int>(std::ceil(frameCount / seconds)) : 0;
    platform::Log::Info(std::string(isGameScene ? "game-" : "level-") + "fps:" + std::to_string(fps));
    PlayerDataManager* data = PlayerDataManager::Instance();
    if (isGameScene) data->SetGameFPS(fps);
    else data->SetLevelFPS(fps);
    AnalyticsServerManager::Instance()->TrackFps(fps, isGameScene);
}

// Counts down to the next interstitial. It does nothing once one is ready or when the player has
// removed ads. SecondsSinceAd serves here as a one-second ticker, so the dates are compared once a
// second and not in every frame; the real wait is measured from LastAdTime.
void GameUIManager::UpdateInterstitialCooldown(float dt) {
    if (Common::InterstitialReady || PlayerDataManager::Instance()->IsRemoveAdsPlayer()) return;
    Common::SecondsSinceAd += dt;
    if (Common::SecondsSinceAd < 1) return;
    Common::SecondsSinceAd = 0;
    platform::DateTime now = platform::DateTime::Now();
    // "-1" means no time is stored yet; the wait then starts now, so the first ad also waits the
    // full interval.
    if (Common::LastAdTime == "-1") Common::LastAdTime = Common::ToDateText(now);
    platform::DateTime last;
    int since = 0;
    if (Common::TryParseDateText(Common::LastAdTime, last)) since = static_cast<int>(std::floor((now - last).TotalSeconds()));
    if (since < Common::InterstitialIntervalSeconds) {
        // With an interval of 60 and 42.7 seconds gone, since is 42 and 18 seconds are left.
        Common::InterstitialWaitLeft = Common::InterstitialIntervalSeconds - since;
    } else {
        Common::InterstitialReady = true;
        Common::SecondsSinceAd = 0;
        // The time is stamped when the wait ends, which is also when the ad becomes ready.
        Common::LastAdTime = Common::ToDateText(now);
        Common::InterstitialWaitLeft = 0;
    }
}

void GameUIManager::LateUpdate() {
    float dt = platform::Time::deltaTime();
    // The outer test lets the countdown cross zero only once, so the bag is hidden a single time
    // for each wait that was set.
    if (waitCheckTime > 0) {
        waitCheckTime -= dt;
        if (waitCheckTime <= 0 && isGameScene && isGameBagShowed) Check();
    }
    // A hidden bag only follows a swell still running when it hid.
    if (isGameScene && (isGameBagShowed || bagSwollen_)) ApplyBagBulge();
    if (hapicCD_Light > 0) hapicCD_Light -= dt;
    if (hapicCD_Heavy > 0) hapicCD_Heavy -= dt;
}

void GameUIManager::Check() {
    if (isGameScene && isGameBagShowed) HideBagInGame(0.2f);
}

platform::Transform* GameUIManager::TargetTransform() const {
    return targetText ? targetText->transform() : nullptr;
}
platform::Transform* GameUIManager::BagTargetTransform() const { return bagTarget ? bagTarget->transform() : nullptr; }
platform::Transform* GameUIManager::FallCollectTargetTransform() const {
    return fallCollectTarget ? fallCollectTarget->transform() : nullptr;
}

// With no panel manager alive, the shop counts as closed.
bool GameUIManager::IsShopPanelShow() const {
    BaseUIPanel* panels = BaseUIPanel::Alive();
    return panels && (panels->IsPanelOpen(PanelId::ShopPanel) || panels->IsPanelOpen(PanelId::ShopPanel_Free));
}

// Counts one watched ad in the free edition; other editions return at once. The stored count is
// raised first, because both the shop update and the tip are meant to include this ad.
void GameUIManager::ShopFree_adRewardCount() {
    if (!Edition::Get().IsFree) return;
    PlayerDataManager* data = PlayerDataManager::Instance();
    data->SetShopFree_adRewardCount(platform::AddSaturating(data->ShopFree_adRewardCount(), 1));
    FreeShop().AdRewardUpdate();
    if (!Tips().IsOpen()) return;
    // The tip counts the ad towards the track's next step (capped at the track's length).
    std::shared_ptr<const CsvGrid> grid = PreData::Instance()->AdCountReward();
    const int count = data->ShopFree_adRewardCount();
    const int column = grid ? AdCountRewardColumn(*grid, count) : 0;
    // Reads a step's ad count from the first row of the table. Column 0, a column past the end or
    // a missing table gives 0.
    auto threshold = [&](int j) {
        return grid && j > 0 && j < static_cast<int>((*grid)[0].size()) ? std::atoi((*grid)[0][static_cast<size_t>(j)].c_str()) : 0;
    };
    const int lastColumn = grid && !grid->empty() ? static_cast<int>((*grid)[0].size()) - 1 : 0;
    // A tuned length above 0 wins; otherwise the last column's count ends the track.
    const int cap = Tuning::Get().AdTrackMaxCount > 0 ? Tuning::Get().AdTrackMaxCount : threshold(lastColumn);
    const int shown = std::min(count, cap);
    // With a cap of 20, count 7 shows 7 starting from 6 and passes true for more to come. Count 20
    // shows 20 from 19 with false. Count 25 stays at 20 and starts from 20, since this ad moved
    // nothing.
    Tips().StartShow(TipItemKind::Ad, {0, shown, threshold(column)}, shown - (cap >= count ? 1 : 0), cap < count);
}

// The player's sound setting is tested here, so callers need not ask for it.
void GameUIManager::SoundPlay(const std::string& name, float volume, float pitch) const {
    if (PlayerDataManager::Instance()->IsSound()) AudioController::Instance()->SoundPlay(name, volume, pitch);
}

// The turn engine's goal while a level is played, else the level asset's own.
GoalType GameUIManager::CurGoalType() const {
    GameLogic* logic = GameLogic::Instance();
    return logic ? logic->CurGoalType : levelInfo.Goals;
}

int GameUIManager::GoalParam() const {
    GameLogic* logic = GameLogic::Instance();
    return logic ? logic->GoalParam : levelInfo.GoalParam;
}

// Returns the goal and the progress toward it. Without an engine the progress is 0.
std::array<int, 2> GameUIManager::GetLevelGoal() const {
    GameLogic* logic = GameLogic::Instance();
    if (!logic) return {GoalParam(), 0};
    switch (logic->CurGoalType) {
        case GoalType::Crystals:
        // The upper bound is raised to at least 0, because std::clamp needs its low bound not to
        // exceed the high one. A goal of 10 with 13 collected reports 10.
        case GoalType::Gold: return {logic->GoalParam, std::clamp(logic->TotalCollectCrystalCount, 0, std::max(logic->GoalParam, 0))};
        case GoalType::Bubbles:
        case GoalType::Ticket:
        // Progress is what has left the board: 60 bubbles in total with 45 remaining give 15. It
        // never falls below 0, even if more remain than the total.
        default: return {logic->TotalBubbleCount, std::max(0, logic->TotalBubbleCount - logic->LastBubbleCount)};
    }
}

// ---- the level

void GameUIManager::Initialize(const LevelData& lInfo) {
    // The copy must be made first, since CurGoalType and GoalParam fall back on it when no engine
    // is there. The star thresholds below use 64-bit maths, as a third score above about 18.6
    // million times 115 no longer fits an int.
    levelInfo = lInfo;
    // In whole numbers: 6000 x 1.15 in floating point falls just short of 6900.
    starParams_Score = {lInfo.Star1Score, lInfo.Star2Score, lInfo.Star3Score,
                        static_cast<int>(static_cast<int64_t>(lInfo.Star3Score) * 115 / 100)};
    float barMax = static_cast<float>(starParams_Score[3]);
    // With a third star at 6000 the bar ends at 6900, so that star stands at about 0.87 and one at
    // 3000 at about 0.43. A bar length of 0 puts each star at the right end instead of dividing by
    // zero.
    for (int i = 0; i < 3; ++i) starParams_Progress[i] = barMax > 0 ? starParams_Score[i] / barMax : 1.0f;
    starParams_Progress[3] = 1;
    curScore = curCrystalCount = targetScore = curStarCount = curNum = targetNum = 0;
    // The order is circle, nuclear, horizontal, vertical, then one slot that is always open. The
    // animation list below uses the same order, so the two must change together.
    BootsOpenParams = {lInfo.IsCircleBombAvailable, lInfo.IsNuclearBombAvailable, lInfo.IsHorizontalBombAvailable,
                       lInfo.IsVerticalBombAvailable, true};
    BootsOpenAnimParams = {lInfo.IsCircleBombAvailable_Anim, lInfo.IsNuclearBombAvailable_Anim,
                           lInfo.IsHorizontalBombAvailable_Anim, lInfo.IsVerticalBombAvailable_Anim, false};

    PlayerDataManager* data = PlayerDataManager::Instance();
    int level = 0;
    // The number picked here is only for the log; the boss tier comes from RealLevel.
    switch (LevelAttempt::Current().Mode) {
        case GameMode::SignChallenge: level = Common::SignChallengeDay; break;
        case GameMode::InstanceZones: level = data->GetInstanceZoneSelectedLevel(LevelAttempt::Current().Zone); break;
        case GameMode::Normal: level = data->CurSelectLevel(); break;
    }
    // Besides returning the tier, this call stores it for ShowBossMarks, so it must run before
    // ResetGameUIData.
    int tier = GetCurLevelBoss(LevelAttempt::Current().RealLevel);
    platform::Log::Info(platform::Format("______________关卡:{0} 实际关卡:{1} 难度:{2}", level, LevelAttempt::Current().RealLevel, tier));
    ResetGameUIData();
}

// Puts the HUD and the level's counters back to the start. It relies on Initialize having set the
// star positions and the boss tier. Lent boosters go back first, before the booster buttons are
// set up.
void GameUIManager::ResetGameUIData() {
    RestoreTemporaryBoosters();
    PlayLevelMusic();
    HideTop();
    HideBottom(0);
    GoalType goal = CurGoalType();
    if (Icon_A) Icon_A->SetActive(goal == GoalType::Bubbles);
    if (Icon_B) Icon_B->SetActive(goal == GoalType::Crystals);
    InitializeBoosterButtons();

    starParams_Boolen = {false, false, false};
    for (int i = 2; i >= 0; --i) {
        // Both anchors take the star's share of the bar, so each star stands where the bar will be
        // when its score is reached.
        if (i < static_cast<int>(scoreStars.size()) && scoreStars[i])
            scoreStars[i]->SetAnchors({starParams_Progress[i], 0}, {starParams_Progress[i], 0});
        if (i < static_cast<int>(scoreStarImages.size()) && scoreStarImages[i])
            scoreStarImages[i]->SetColor({0, 0, 0, 0});
        if (i < static_cast<int>(scoreStars.size()) && scoreStars[i] && scoreStars[i]->transform()->childCount() > 1)
            scoreStars[i]->transform()->GetChild(1)->gameObject()->SetActive(false);
    }
    UpdateScore(0);
    SetTarget(0, true);
    ShowBossMarks();
    if (Btn_ad && Btn_ad->gameObject()->activeSelf()) {
        Btn_ad->gameObject()->SetActive(false);
        Btn_ad->SetLocalScale({0, 0, 0});
    }
    // A tutorial or an item tip left open by the last level would stand over the new one.
    if (GuidePanel* guide = GuidePanel::Instance()) {
        // The current guide is cleared before the panel closes, so OnClose already runs with no
        // guide set.
        Common::CurGuide = GuideType::Null;
        guide->OnClose(true);
    }
    if (BaseUIPanel* panels = BaseUIPanel::Alive(); panels && panels->IsPanelOpen(PanelId::GoodsTipsPanel))
        Rewards().CloseGoodsTip();
    for (auto& label : PropFullText) {
        if (!label) continue;
        // Only the sideways position is reset; each label keeps its own height.
        if (auto* rt = label->gameObject()->GetComponent<platform::RectTransform>())
            rt->SetAnchoredPosition({0, rt->anchoredPosition().y});
    }

    LevelAttempt::Current().LoseAdContinueCount = 0;
    LevelAttempt::Current().LoseGoldContinueCount = 0;
    ComboCount = 0;
    LazerFillNums = 0;
    LevelAttempt::Current().ShotWarningShown = false;
    Common::WheelBonusUsed = false;
    // While this is empty, Button_RestartGame counts a restart as a retry.
    ResultStr = "";
    CollectFreeBombNums = 0;
    CollectFreeLazerNums = 0;
    Common::PetRescued = false;
    LevelAttempt::Current().MapPiecesThisLevel = 0;
    CurLevelGold = 0;
    Common::GiftGuideState = -1;
    CurLevelGuideStr = "";
    CurLevelBox = "";
    Common::InterstitialShownBeforeResult = false;
    // The pause is global, so one left over from the last level would keep the new level silent.
    platform::AudioListener::SetPause(false);
    // Must be cleared before OpenStartOffer below, which opens nothing while it is true.
    IsStartShowPanel = false;

    PlayerDataManager* data = PlayerDataManager::Instance();
    if (data->IsColorBlindMode()) {
        platform::Log::Info("色盲");
        Common::IsColorBlind = true;
        ColorBlindController::ApplyToScene(true);
    }
    if (LevelAttempt::Current().Mode == GameMode::Normal) {
        if (data->CurSelectLevel() <= Common::GameConfiguration().MaxLevel) {
            Common::PlanFragmentLevels();
        }
        // The level now being started is taken off the list: with "12,15,18" stored, starting
        // level 15 leaves "12,18". A level that is not listed changes nothing.
        std::string levels = data->ShowFragmentLevels();
        if (!levels.empty()) {
            std::vector<std::string> list = SplitText(levels, ',');
            auto it = std::find(list.begin(), list.end(), std::to_string(data->CurSelectLevel()));
            if (it != list.end()) {
                list.erase(it);
                data->SetShowFragmentLevels(JoinText(list, ','));
            }
        }
        OpenStartOffer();
    }
    if (StarCollectVfx)
        for (int i = 0; i < StarCollectVfx->childCount(); ++i) StarCollectVfx->GetChild(i)->gameObject()->SetActive(false);
    // Comes last, so the normal top bar is already reset when the challenge bar takes its place.
    if (LevelAttempt::Current().Mode == GameMode::SignChallenge) ShowChallengeTopBar();
}

// Boosters lent for a tutorial come back; what the player won meanwhile stays theirs.
void GameUIManager::RestoreTemporaryBoosters() { TempProps::ReturnAll(); }

// Tier -1 gets the plain track and any other tier the second one, including the 0 returned when
// the table has no answer. The old track is stopped even with music switched off, so nothing keeps
// playing from before.
void GameUIManager::PlayLevelMusic() {
    int tier = GetCurLevelBoss(LevelAttempt::Current().RealLevel);
    std::string music = tier == -1 ? "music_gameBg" : "music_gameBg2";
    AudioController* audio = AudioController::Instance();
    audio->BGMStop(0);
    if (PlayerDataManager::Instance()->IsMusic()) audio->BGMPlay(music, 1, 0);
}

// Normal levels show one growing mark, mark 0 for tier 0 and mark 1 for tier 1; other tiers show
// none. At least two marks must be listed, because both indexes are used below.
void GameUIManager::ShowBossMarks() {
    if (LevelAttempt::Current().Mode != GameMode::Normal || HardMarks.size() < 2) return;
    auto growIn = [](platform::GameObject* mark) {
        // The scale goes to 0 before the mark is switched on; otherwise it would stand at full
        // size through the 1.5 second delay.
        mark->transform()->SetLocalScale({0, 0, 0});
        mark->SetActive(true);
        platform::DOScale(mark->transform(), 1.0f, 1.0f).SetEase(platform::Ease::OutBounce).SetDelay(1.5f);
    };
    if (Common::CurLevelBoss == 1) {
        for (size_t i = 1; i < HardMarks.size(); ++i)
            if (HardMarks[i]) HardMarks[i]->SetActive(true);
        if (HardMarks[1]) growIn(HardMarks[1].get());
    } else if (Common::CurLevelBoss == 0) {
        if (HardMarks[0]) growIn(HardMarks[0].get());
    }
}

// Opens at most one offer per level start: the remove-ads panel is tried first, and once it sets
// IsStartShowPanel the starter bundle is passed over until a later level.
void GameUIManager::OpenStartOffer() {
    PlayerDataManager* data = PlayerDataManager::Instance();
    BaseUIPanel* panels = BaseUIPanel::Instance();
    if (!Edition::Get().IsFree && !IsStartShowPanel && !data->IsRemoveAdsPlayer() && !data->NoShowTip_RemoveAds() &&
        Common::AdShowCount >= Common::AdShowLimit) {
        IsStartShowPanel = true;
        Common::AdShowCount = 0;
        // Counting starts again with a newly drawn limit, so the number of ads between two offers
        // varies.
        Common::AdShowLimit = MetaRandom::Range(3, 6);
        panels->LoadPref(PanelId::RemoveAdsPanel);
    }
    if (Edition::Get().Segment != PlayerSegment::Free && !IsStartShowPanel && data->CurUnlockLevel() >= 20 &&
        data->BeginnerBox() == -1 && !data->IsStarterBundlePanelShow()) {
        IsStartShowPanel = true;
        // The flag is kept in the player's data and tested above, so the bundle opens by itself
        // only once.
        data->SetIsStarterBundlePanelShow(true);
        panels->LoadPref(PanelId::StarterBundlePanel);
    }
}

// Relies on the child order in the template: child 0 of the top bar is the normal bar, child 1 the
// challenge bar. With fewer than two children nothing is switched.
void GameUIManager::ShowChallengeTopBar() {
    if (!TopBar || TopBar->transform()->childCount() < 2) return;
    TopBar->transform()->GetChild(0)->gameObject()->SetActive(false);
    platform::Transform* challenge = TopBar->transform()->GetChild(1);
    challenge->gameObject()->SetActive(true);
    if (!Common::SignChallengeData.empty()) {
        auto text = [](const std::any& item) -> std::string {
            // The pointer form of any_cast gives null on a type mismatch instead of throwing, so
            // an item that is neither int nor string becomes empty text.
            if (const int* n = std::any_cast<int>(&item)) return std::to_string(*n);
            if (const std::string* t = std::any_cast<std::string>(&item)) return *t;
            return "";
        };
        const auto& info = Common::SignChallengeData;
        int month = 0;
        // Item 1 holds the month and item 2 the day. A list with fewer than two items keeps month
        // 0 and logs no warning.
        if (info.size() > 1 && !platform::TryParseInt(text(info[1]), month))
            platform::Log::Warning("sign challenge: no month in the challenge date");
        if (auto date = ComponentAt<platform::Text>(challenge, "Date/Text"))
            date->SetText(platform::Format("{0}", Common::GetMonthText(month)));
        if (auto day = ComponentAt<platform::Text>(challenge, "Date/Text2"))
            day->SetText(platform::Format("{0}", info.size() > 2 ? text(info[2]) : std::string()));
        if (auto goal = ComponentAt<platform::Text>(challenge, "Bar_Score/Text_Target"))
            goal->SetText(PreData::Instance()->GetText(20030));
    }
    // The bar is emptied even when there is no challenge data, so no fill is left from an earlier
    // challenge.
    if (auto bar = ComponentAt<platform::Image>(challenge, "Bar_Main/Bar")) bar->SetFillAmount(0);
}

}  // namespace Pellora
