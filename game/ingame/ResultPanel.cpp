/*
 * Turns the end of a level into stored progress and a win or lose screen. Awake finds the nodes
 * and binds the buttons; Init then moves the unlock frontier and lays out one half of the panel,
 * in that order, since the layouts read isFirstPass and the frontier as already advanced. A win
 * with stars stores its best results from within the layout. What follows, the level box and the
 * stage reward, is driven by Update through state flags. The game mode decides which records are
 * used.
 */
#include "game/data/Edition.h"
#include "game/data/LevelAttempt.h"
#include "game/data/Tuning.h"
#include "game/ingame/ResultPanel.h"
#include "game/framework/PanelNodes.h"

#include <algorithm>
#include <array>
#include <climits>

#include <nlohmann/json.hpp>

#include "game/base/KestUtils.h"
#include "game/data/CloudSaveManager.h"
#include "game/data/Common.h"
#include "game/data/CsvTableReader.h"
#include "game/data/InstanceZoneInfo.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Wallet.h"
#include "game/data/PreData.h"
#include "game/data/TableColumns.h"
#include "game/data/ZoneRow.h"
#include "game/engine/GameLogic.h"
#include "game/engine/LevelEndStats.h"
#include "game/engine/PlayerBubbles.h"
#include "game/framework/AudioController.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/GameScreen.h"
#include "game/ingame/GameUIManager.h"
#include "game/ingame/RewardsPort.h"
#include "game/ingame/TipsPort.h"
#include "game/services/AdServerManager.h"
#include "game/services/AnalyticsServerManager.h"
#include "game/board/BubbleFactory.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Saturating.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/store/Json.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {

using namespace PanelNodes;


}  // namespace

// Never gives 0: a zone without a row, or with an empty level list, counts as one level, so its
// last level always has a valid number.
int ResultPanelZoneLevelCount(InstanceZoneId zone) {
    InstanceZoneInfo info;
    return InstanceZoneInfo::FromRow(zone, info) && !info.Level.empty() ? static_cast<int>(info.Level.size()) : 1;
}

// A missing row and a cell that is not a number both give 0.
int ResultPanelZoneDifficulty(InstanceZoneId zone) {
    const CsvRow* row = ZoneRow(zone);
    return row ? platform::ParseIntOr(Cell(*row, InstanceZoneColumn::Difficulty), 0) : 0;
}

std::string ResultPanelZoneName(InstanceZoneId zone) {
    const CsvRow* row = ZoneRow(zone);
    return row ? Cell(*row, InstanceZoneColumn::Name) : "";
}

void ResultPanel::Awake() {
    BaseUI<ResultPanel>::Awake();
    LoadResultConfig();
    // Must come before the code below, which works on the node references it fills in.
    FindChildren();
    isFirstPass = false;
    SetUpTreasure();
    PlayerDataManager* data = PlayerDataManager::Instance();
    const GameConfiguration& config = Common::GameConfiguration();
    // The advertisement replay is offered only with the configuration open and the frontier beyond
    // StartLevel. With a StartLevel of 20, a frontier of 20 hides it and 21 keeps it. When it is
    // hidden, the plain replay button grows and moves to the middle.
    if (!config.IsOpen || data->CurUnlockLevel() <= config.StartLevel) {
        if (loseReplayButton) {
            loseReplayButton->SetLocalScale({1.5f, 1.5f, 1.5f});
            platform::Vector3 p = loseReplayButton->localPosition();
            loseReplayButton->SetLocalPosition({0, p.y, p.z});
        }
        SetActive(loseReplayAdButton.get(), false);
    }
    // The bubble shows what each of the three buttons would bring: a RegressionReward of 5 reads
    // "+5".
    if (Common::CanShowRegressionReward()) {
        for (platform::Transform* button : {nextButton.get(), winReplayButton.get(), loseReplayButton.get()}) {
            platform::Transform* bubble = Child(button, "bubble");
            SetActive(bubble, true);
            SetText(bubble, "Text", platform::Format("+{0}", data->RegressionReward()));
        }
    }
    BindButtons();
}

void ResultPanel::LoadResultConfig() { goldPerCoin = Common::PiggyGoldPerStar(); }

// Goes from the root downwards, because each path is relative to a node found just before it. A
// node that is moved or renamed in the layout needs its path changed here.
void ResultPanel::FindChildren() {
    platform::Transform* root = transform();
    bgRoot = Child(root, "bg");
    winRoot = Child(bgRoot.get(), "Win");
    loseRoot = Child(bgRoot.get(), "Lose");
    showRoot = Child(winRoot.get(), "show");
    scoresRoot = Child(showRoot.get(), "Scores");
    winCloseButton = Child(winRoot.get(), "btn_close");
    nextButton = Child(winRoot.get(), "btns/btn_next");
    winReplayButton = Child(winRoot.get(), "btns/btn_replay");
    pigsRoot = Child(winRoot.get(), "pigs");
    loseCloseButton = Child(loseRoot.get(), "btn_close");
    loseReplayButton = Child(loseRoot.get(), "rePlays/btn_replay");
    loseReplayAdButton = Child(loseRoot.get(), "rePlays/btn_replayAd");
    topBar = Child(root, "TopUI");
    skip = Child(root, "skip");
}

void ResultPanel::BindButtons() {
    // A missing node or one without a Button is passed over without a message, so a layout may
    // leave buttons out.
    auto bind = [this](platform::Transform* t, void (ResultPanel::*fn)()) {
        auto* button = t ? t->gameObject()->GetComponent<platform::Button>() : nullptr;
        if (!button) return;
        // The listener is tied to the panel's life by the token and also tests its own reference,
        // so a click that comes too late calls nothing.
        button->onClick.AddListener(
            [self = platform::Ref<ResultPanel>(this), fn] {
                if (self) (self.get()->*fn)();
            },
            AliveToken());
    };
    bind(winCloseButton.get(), &ResultPanel::OnCloseButton);
    bind(loseCloseButton.get(), &ResultPanel::OnCloseButton);
    bind(winReplayButton.get(), &ResultPanel::OnReplayButton);
    bind(loseReplayButton.get(), &ResultPanel::OnReplayButton);
    bind(loseReplayAdButton.get(), &ResultPanel::OnReplayAdButton);
    bind(nextButton.get(), &ResultPanel::OnNextButton);
}

void ResultPanel::Update() {
    if (!musicStopped_) {
        // Set before the music setting is looked at, so this is tried on one frame only, whatever
        // the outcome.
        musicStopped_ = true;
        if (PlayerDataManager::Instance()->IsMusic())
            if (AudioController* audio = AudioController::Instance()) audio->BGMStop(0);
    }
    UpdateTreasure();
    UpdateLevelGift();
    // The level box's reward panel has gone: the box flow is over. Not before the box was handed
    // over: the stars end a moment before the buttons that hand it over.
    if (levelBoxState == 1 && levelBoxHandedOver_ && BaseUIPanel::Alive() &&
        !BaseUIPanel::Alive()->IsPanelOpen(PanelId::RewardPanel) && starsDone) {
        // The state moves on before the call, so the condition fails on the next frame and the
        // stage reward is opened once.
        levelBoxState = 2;
        OpenStageReward();
    }
}

// The win sound can last longer than the panel is shown, so it is cut when the panel goes.
void ResultPanel::OnDisable() {
    if (AudioController* audio = AudioController::Instance()) audio->SoundStop("sound_win");
}

void ResultPanel::OnDestroy() {
    // The sequence is stopped while the panel's own parts still exist, before the base class takes
    // the panel down.
    KillSequence();
    BaseUI<ResultPanel>::OnDestroy();
}

// Only the two modes below have a title text; a sign challenge leaves the format, and with it the
// title, empty.
std::string ResultPanel::TitleText() const {
    std::string format;
    if (LevelAttempt::Current().Mode == GameMode::Normal) format = TextById(10001);
    else if (LevelAttempt::Current().Mode == GameMode::InstanceZones) format = TextById(20198);
    return platform::Format(format, Common::LevelEventInt(Common::BuildLevelEventParams(), 1));
}

// Expects "win" or "lose"; any other result hides both halves. The stars count only for a win. The
// loss report comes first, so it is built before WriteProgress changes the records.
void ResultPanel::Init(const std::string& result, int stars) {
    Common::ResultMark = -1;
    // The level's records change together: after a crash the store holds all of them or none.
    platform::Prefs::Batch batch;
    if (result == "lose") ReportLevelEnd();
    resultKind = result;
    WriteProgress();
    if (result == "win") {
        // A count of 5 is shown and stored as 3, with a warning.
        starCount = std::clamp(stars, 0, 3);
        if (stars != starCount) platform::Log::Warning("ResultPanel: star count out of range: " + std::to_string(stars));
        WinLayout();
    } else if (result == "lose") {
        LoseLayout();
    } else {
        SetActive(winRoot.get(), false);
        SetActive(loseRoot.get(), false);
    }
    PlayerDataManager* data = PlayerDataManager::Instance();
    // Tested after WriteProgress, so the win that reaches the opening level already counts: with
    // an opening level of 8, winning level 7 moves the frontier to 8 and switches this on. The
    // stored flag keeps it from happening again.
    if (data->CurUnlockLevel() >= data->InterstitialAdOpenLevel() && !data->IsAdsOpen()) {
        data->SetIsAdsOpen(true);
        if (AdServerManager* ads = AdServerManager::Instance(); ads && ads->CheckInit()) ads->ResetRemoveAds();
    }
    // Comes last, so that the saved data includes the progress and records written above. The
    // outcome of the upload is ignored.
    if (data->IsLogin()) CloudSaveManager::Instance()->WriteSavedGame(data->SerializeSaveData(), [](bool) {});
}

// Moves the frontier and what hangs on it. Replays of earlier levels change nothing here; their
// better stars and scores are left to WriteWinRecords.
void ResultPanel::WriteProgress() {
    PlayerDataManager* data = PlayerDataManager::Instance();
    const GameConfiguration& config = Common::GameConfiguration();
    const bool win = resultKind == "win";
    switch (LevelAttempt::Current().Mode) {
        case GameMode::Normal: {
            // True for a loss at the frontier as well, so by itself it does not mean that the
            // level was passed. It has to be read before the frontier moves below, or a win would
            // look like a replay.
            isFirstPass = data->CurSelectLevel() == data->CurUnlockLevel();
            if (!isFirstPass) break;
            Common::PlayedFrontierLevel = true;
            // Runs for losses too, since the check for a win comes only after it.
            Common::CheckNewLevelLoop(platform::AddSaturating(data->CurUnlockLevel(), 1));
            if (!win) break;
            int map = Common::CurLevelMap;
            int fragments = std::max(0, LevelAttempt::Current().MapPiecesThisLevel);
            if (fragments > 0)
                Wallet::Grant(Goods(PropType::TreasureFragmentNums, map), fragments,
                              {.reason = "level_win", .source = "ResultPanel", .unreported = true});
            // Read after the grant, so it includes this level's pieces. With 7 before and 3
            // collected, the tip gets a total of 10 and an earlier count of 7.
            const int total = Wallet::Count(Goods(PropType::TreasureFragmentNums, map));
            if (fragments >= 1 && Tips().IsOpen()) {
                // A map without an entry in the table has a need of 0.
                const int need = map >= 0 && map < static_cast<int>(Tuning::Get().TreasureMapPieces.size())
                                     ? Tuning::Get().TreasureMapPieces[static_cast<size_t>(map)]
                                     : 0;
                Tips().StartShow(TipItemKind::TreasureMap, {RewardKinds::Code(RewardKind::MapPieces), total, need},
                                 total - fragments, false);
            }
            // While levels are cooling, pieces still go to the wallet but not to the collected
            // count. From 2, the first win leaves 1 and the second leaves 0, which also sets the
            // collected count back to 0 for the levels that follow.
            if (data->CoolingLevelNums() >= 1) {
                data->SetCoolingLevelNums(data->CoolingLevelNums() - 1);
                if (data->CoolingLevelNums() == 0) data->SetCurCollectFragmentNums(0);
            } else {
                data->SetCurCollectFragmentNums(platform::AddSaturating(data->CurCollectFragmentNums(), fragments));
            }
            // The frontier stops at MaxLevel: winning level 40 of 40 leaves it at 40 and advanced
            // stays false.
            int unlocked = std::min(platform::AddSaturating(data->CurUnlockLevel(), 1), config.MaxLevel);
            bool advanced = unlocked != data->CurUnlockLevel();
            data->SetCurUnlockLevel(unlocked);
            // The run of passes grows only when the frontier really moved, and neither up to
            // StartLevel nor on arriving at MaxLevel.
            if (advanced && unlocked > config.StartLevel && unlocked != config.MaxLevel) {
                data->SetIsPass_Rocket(2);
                data->SetContinuityPass(platform::AddSaturating(data->ContinuityPass(), 1));
            }
            break;
        }
        case GameMode::InstanceZones: {
            InstanceZoneId zone = LevelAttempt::Current().Zone;
            int s = data->GetInstanceZoneSelectedLevel(zone);
            // The frontier of a zone stays on its last level once that is won, so the level number
            // alone cannot tell a replay there. The stored score can: it is still 0 before the
            // first win, because WriteWinRecords runs later.
            isFirstPass = s == data->GetInstanceZoneUnlockLevel(zone) &&
                          data->GetInstanceZoneLevelStat(zone, s, LevelStat::Score) == 0;
            if (!isFirstPass) break;
            Common::PlayedFrontierLevel = true;
            if (!win) break;
            int count = ResultPanelZoneLevelCount(zone);
            int next = s + 1;
            // In a zone of 5, winning level 5 gives 6, which is held at 5; zoneCompleted keeps the
            // fact that the zone was finished.
            if (next > count) {
                zoneCompleted = true;
                next = count;
            }
            data->SetInstanceZoneUnlockLevel(zone, next);
            break;
        }
        case GameMode::SignChallenge: break;
    }
}

// Keeps the best of each value, so a poorer replay lowers nothing. Totals grow by the improvement
// alone, which keeps them equal to what the single levels add up to, short of saturation.
void ResultPanel::WriteWinRecords(int score) {
    PlayerDataManager* data = PlayerDataManager::Instance();
    switch (LevelAttempt::Current().Mode) {
        case GameMode::Normal: {
            int level = data->CurSelectLevel();
            int old = data->GetLevelStars(level);
            if (old < starCount) {
                data->SetLevelStars(level, starCount);
                // A stored value below zero counts as no stars: from -1 to 2 the gain is 2, not 3.
                int gained = starCount - std::max(old, 0);
                data->SetTotalStarNums(platform::AddSaturating(data->TotalStarNums(), gained));
                Common::LevelStarGain = gained;
                // For these two targets the star gain also counts for the season. It is added to
                // the attempt's pending gain, and that sum is what gets stored.
                if (data->SeasonCollectTarget() == 0 || data->SeasonCollectTarget() == 2) {
                    LevelAttempt::Current().PendingSeasonGain = platform::AddSaturating(LevelAttempt::Current().PendingSeasonGain, gained);
                    data->SetSeasonCollectNums(LevelAttempt::Current().PendingSeasonGain);
                }
                data->SetOpenLevelStarCount(platform::AddSaturating(data->OpenLevelStarCount(), gained));
            }
            int oldScore = data->GetLevelScore(level);
            // A best score going from 1000 to 1500 adds 500 to the total, and only such a rise is
            // reported to the standings.
            if (oldScore < score) {
                data->SetLevelScore(level, score);
                // Widened: a stored score far below zero must not overflow the difference.
                const long long rise = static_cast<long long>(score) - oldScore;
                data->SetTotalScoreNums(platform::AddSaturating(data->TotalScoreNums(), static_cast<int>(std::min<long long>(rise, INT_MAX))));
                CloudSaveManager::Instance()->ReportScore(data->TotalScoreNums(), "Score Standings");
            }
            break;
        }
        case GameMode::InstanceZones: {
            InstanceZoneId zone = LevelAttempt::Current().Zone;
            int s = data->GetInstanceZoneSelectedLevel(zone);
            // Stars and score are compared separately, so a replay with fewer stars but more
            // points still raises the score.
            if (data->GetInstanceZoneLevelStat(zone, s, LevelStat::Star) < starCount)
                data->SetInstanceZoneLevelStat(zone, s, LevelStat::Star, starCount);
            if (data->GetInstanceZoneLevelStat(zone, s, LevelStat::Score) < score)
                data->SetInstanceZoneLevelStat(zone, s, LevelStat::Score, score);
            int count = ResultPanelZoneLevelCount(zone);
            // Has to follow the score written above: on the win that finishes the zone, the last
            // level's score has only just become 1 or more. The flag is set once and kept.
            if (data->GetInstanceZoneUnlockLevel(zone) == count && data->GetInstanceZonePassed(zone) == 0 &&
                data->GetInstanceZoneLevelStat(zone, count, LevelStat::Score) >= 1)
                data->SetInstanceZonePassed(zone, 1);
            break;
        }
        case GameMode::SignChallenge: break;
    }
}

// Relies on WriteProgress having run. The records are written near the end, because some choices
// on the way depend on the values from before this win.
void ResultPanel::WinLayout() {
    PlayerDataManager* data = PlayerDataManager::Instance();
    const GameConfiguration& config = Common::GameConfiguration();
    if (data->IsSound())
        if (AudioController* audio = AudioController::Instance()) audio->SoundPlay("sound_win");

    levelBoxRoot = Child(winRoot.get(), "progress_level");
    if (levelBoxRoot) {
        levelBoxSlider = levelBoxRoot->gameObject()->GetComponentInChildren<platform::Slider>(true);
        if (platform::Transform* t = Child(levelBoxRoot.get(), "Text")) levelBoxText = t->gameObject()->GetComponent<platform::Text>();
    }
    int zoneDifficulty = LevelAttempt::Current().Mode == GameMode::InstanceZones ? ResultPanelZoneDifficulty(LevelAttempt::Current().Zone) : 0;
    // In a zone the box bar is shown only at difficulty 1, in a sign challenge never. A normal
    // level keeps the state the node already has.
    if (LevelAttempt::Current().Mode == GameMode::InstanceZones) {
        SetActive(levelBoxRoot.get(), zoneDifficulty == 1);
    } else if (LevelAttempt::Current().Mode == GameMode::SignChallenge) {
        SetActive(levelBoxRoot.get(), false);
    }
    if (levelBoxRoot && levelBoxRoot->gameObject()->activeSelf()) {
        std::string kind = isFirstPass ? "end" : "start";
        if (LevelAttempt::Current().Mode == GameMode::Normal) {
            levelBoxProgress = Common::GetLevelBoxProgress(kind, data->CurUnlockLevel());
        } else {
            // The stored frontier is held at the last level when a zone is completed, so the
            // missing step is added back: a finished zone of 5 counts as 6.
            int level = data->GetInstanceZoneUnlockLevel(LevelAttempt::Current().Zone) + (zoneCompleted ? 1 : 0);
            levelBoxProgress = Common::GetLevelBoxProgressByFive(kind, level);
        }
        // The second value is the divisor of the slider below, so it must be above zero.
        if (levelBoxProgress.size() >= 3 && levelBoxProgress[1] > 0) {
            // On a first pass the bar starts one step short of the new progress: 3 of 5 is first
            // shown as "2/5" with the slider at 0.4. It never goes below 0.
            int shown = levelBoxProgress[0] - (isFirstPass ? 1 : 0);
            shown = std::max(0, shown);
            if (levelBoxText) levelBoxText->SetText(platform::Format("{0}/{1}", shown, levelBoxProgress[1]));
            if (levelBoxSlider) levelBoxSlider->SetValue(static_cast<float>(shown) / static_cast<float>(levelBoxProgress[1]));
        } else {
            // Before the first box level there is no box to fill.
            levelBoxProgress.clear();
            SetActive(levelBoxRoot.get(), false);
        }
    }

    // A replay of a passed level never owes the stage reward again.
    if (LevelAttempt::Current().Mode == GameMode::Normal && isFirstPass && !Edition::Get().IsFree &&
        data->CurUnlockLevel() > 1 && (data->CurUnlockLevel() - 1) % 50 == 0) {
        // Due after each fiftieth level: winning level 50 moves the frontier to 51, and 51 - 1
        // divides by 50. The test for a frontier above 1 is needed because 0 divides by 50 as
        // well.
        stageRewardDue = true;
        auto append = [](const std::string& list, const std::string& item) {
            return list.empty() ? item : list + ";" + item;
        };
        // Rewards not yet collected wait in a list such as "50;100". The times go into a second
        // list in step with it, so the two must be extended together for entries to match.
        data->SetStageReward(append(data->StageReward(), std::to_string(data->CurUnlockLevel() - 1)));
        data->SetStageRewardTime(append(data->StageRewardTime(), Common::NowText()));
    }

    SetText(winRoot.get(), "title/Text", TitleText());
    // "Collected this level" stands only over what was collected.
    GameUIManager* hud = GameUIManager::Instance();
    const int coins = hud ? hud->CurLevelGold : 0;
    const int pieces = LevelAttempt::Current().MapPiecesThisLevel;
    // The row needs a frontier past CollectItemsLevel and at least one thing collected. Within it,
    // the pieces and the coins are each hidden when there are none.
    if (data->CurUnlockLevel() > Common::CollectItemsLevel && (coins > 0 || pieces > 0)) {
        SetActive(Child(scoresRoot.get(), "collectItems"), true);
        SetText(scoresRoot.get(), "collectItems/Text", TextById(10024));
        platform::Transform* row = Child(scoresRoot.get(), "collectItems/row");
        SetActive(Child(row, "piece"), pieces > 0);
        SetText(row, "piece/Text", platform::Format("x{0}", pieces));
        SetActive(Child(row, "coin"), coins > 0);
        SetText(row, "coin/Text", platform::Format("x{0}", coins));
    } else {
        // With no row of collected things, the score is moved to its own place.
        if (auto* score = dynamic_cast<platform::RectTransform*>(Child(scoresRoot.get(), "Score")))
            score->SetAnchoredPosition({0, 70});
        SetActive(Child(scoresRoot.get(), "collectItems"), false);
    }
    SetText(scoresRoot.get(), "Score", TextById(10014));
    SetText(winReplayButton.get(), "Text", TextById(10015));
    SetText(nextButton.get(), "Text", TextById(10013));
    // The buttons wait for the stars; only the branch without stars at the end switches them on
    // straight away.
    SetWinButtons(false);
    SetActive(skip.get(), false);
    SetActive(winRoot.get(), true);
    SetActive(loseRoot.get(), false);

    switch (LevelAttempt::Current().Mode) {
        case GameMode::InstanceZones: piggyShown = isFirstPass; break;
        case GameMode::Normal:
            // The last level can be won again with the frontier unmoved, so being at the frontier
            // is not enough. Winning 12 with the frontier now at 13 shows the bank; winning 40
            // with it still at 40 does not.
            piggyShown = config.PiggyBank_IsOpen && data->CurUnlockLevel() > config.PiggyBank_StartLevel &&
                         data->CurUnlockLevel() == data->CurSelectLevel() + 1 && isFirstPass;
            break;
        case GameMode::SignChallenge: piggyShown = false; break;
    }
    platform::Transform* pig = Child(showRoot.get(), "pig");
    if (piggyShown) {
        SetActive(pig, true);
        // The bank waits out of sight above the stars until the last one lands.
        if (pig) pig->SetLocalScale({0, 0, 0});
        // A bank at or above capacity shows the crying pig and hides its gold count.
        bool full = data->PiggyBank() >= Tuning::Get().PiggyBankCapacity;
        SetActive(Child(pig, "cry"), full);
        SetActive(Child(pig, "happy"), !full);
        SetActive(Child(pig, "gold"), !full);
        SetText(pig, "gold/Text", platform::Format("{0}", static_cast<int>(data->PiggyBank())));
    } else {
        // Without a bank the scores are shown at once.
        SetActive(scoresRoot.get(), true);
        SetActive(pig, false);
    }
    SetActive(pigsRoot.get(), piggyShown);

    // The stored score is still 0 only on a first win, and only because WriteWinRecords has not
    // yet run; moved below that call, this would stop counting.
    if (LevelAttempt::Current().Mode == GameMode::Normal && isFirstPass && data->SeasonTime() != "-1" &&
        data->SeasonCollectTarget() == 1 && data->GetLevelScore(data->CurSelectLevel()) == 0) {
        data->SetSeasonCollectNums(GameUIManager::DestroyedColourCounts()[2]);
    }

    // Three stars leave nothing to improve, so the replay button goes and the next button takes
    // the middle, enlarged.
    if (starCount == 3) {
        if (nextButton) {
            nextButton->SetLocalScale({1.5f, 1.5f, 1.5f});
            platform::Vector3 p = nextButton->localPosition();
            nextButton->SetLocalPosition({0, p.y, p.z});
        }
        SetActive(winReplayButton.get(), false);
    }
    GameLogic* logic = GameLogic::Instance();
    int score = logic ? logic->GameState.Score : 0;
    if (starCount >= 1) {
        WriteWinRecords(score);
        StartStars();
    } else {
        // Nothing to celebrate, yet a chest that the dig owes is still handed over.
        starsDone = true;
        // With no stars to wait for, the buttons, the skip node and the player's input are
        // released here at once.
        SetWinButtons(true);
        SetActive(skip.get(), true);
        if (GameScreen* screen = GameScreen::Instance()) screen->IsInputLocked = false;
    }
    SetText(scoresRoot.get(), "Score/ScoreName", platform::Format("{0:N0}", score));
}

// Only fills in and shows the lose half; it changes no records. Goal, picture and numbers come
// from the game UI and game logic, and a missing one leaves its part empty or at 0.
void ResultPanel::LoseLayout() {
    PlayerDataManager* data = PlayerDataManager::Instance();
    if (AnalyticsServerManager* analytics = AnalyticsServerManager::Instance())
        analytics->TrackAdShowButton("ResultPanel_Lose", "reward");
    if (data->IsSound())
        if (AudioController* audio = AudioController::Instance()) audio->SoundPlay("sound_lose");
    // Only zones show the top bar on a loss, and UpdateUI depends on this state.
    SetActive(topBar.get(), LevelAttempt::Current().Mode == GameMode::InstanceZones);
    GameUIManager* ui = GameUIManager::Instance();
    if (ui) {
        auto goal = static_cast<size_t>(ui->GetGameGoal());
        // A goal outside the picture list, including a negative one after the cast, leaves the
        // picture as it was.
        if (goal < ui->GameGoalPng.size())
            if (auto* image = ComponentAt<platform::Image>(loseRoot.get(), "show/gameGoal")) image->SetSprite(ui->GameGoalPng[goal]);
    }
    SetText(loseRoot.get(), "title/Text", TitleText());
    SetText(loseRoot.get(), "Text", TextById(10022));
    std::string reason;
    GameLogic* logic = GameLogic::Instance();
    // Without game logic, -1 matches no case and the reason stays empty.
    switch (logic ? static_cast<int>(logic->CurGoalType) : -1) {
        case 0: reason = TextById(20032); break;
        case 1: reason = TextById(20031); break;
        case 2: reason = TextById(20291); break;
        default: break;
    }
    SetText(loseRoot.get(), "show/Text1", TextById(10018));
    SetText(loseRoot.get(), "show/Text2", reason);
    // The pair holds the target first and the reached amount second, while the text shows them the
    // other way round: {30, 12} reads "12/30" with the 12 in red.
    const std::array<int, 2> goal = ui ? ui->GetLevelGoal() : std::array<int, 2>{0, 0};
    const int target = goal[0], reached = goal[1];
    SetText(loseRoot.get(), "show/Text3", platform::Format("<color=red>{0}</color>/{1}", reached, target));
    SetText(loseReplayButton.get(), "Text", TextById(10015));
    SetText(loseReplayAdButton.get(), "Text", TextById(10016));
    SetActive(winRoot.get(), false);
    SetActive(loseRoot.get(), true);
    // The life mark appears only for a loss at the zone's frontier.
    if (LevelAttempt::Current().Mode == GameMode::InstanceZones && isFirstPass) SetActive(Child(loseReplayButton.get(), "life"), true);
}

void ResultPanel::ReportLevelEnd() {
    PlayerDataManager* data = PlayerDataManager::Instance();
    AnalyticsServerManager* analytics = AnalyticsServerManager::Instance();
    if (!analytics) return;
    std::vector<Common::LevelEventParam> params = Common::BuildLevelEventParams();
    LevelEndReport r;
    r.level_type = Common::LevelEventText(params, 0);
    r.level = Common::LevelEventInt(params, 1);
    r.true_level = LevelAttempt::Current().RealLevel;
    GameLogic* logic = GameLogic::Instance();
    // Gold at the start minus gold now, so a level that brought in more than was spent gives a
    // negative number.
    r.coin_use = logic ? logic->GameBeginGold - data->CurGold() : 0;
    r.star_num = 0;
    r.repeat = data->GetLevelPlayTimes(data->CurSelectLevel());
    r.result = "lose";
    r.shooter_left = 0;
    // Without game logic these fields keep the defaults of the report.
    if (logic) {
        r.bubble_left = logic->LastBubbleCount;
        r.duration = static_cast<int>(logic->passTime);
        r.bounce_count = logic->TotalReboundCount;
        r.max_combo = logic->MaxComboCount;
        r.score = logic->GameState.Score;
        r.fall_bubbles = logic->TotalFallBubbleCount;
        r.miss_num = logic->TotalMissCount;
        r.clean_ratio = LevelEndStats::CleanRatio(logic->LastBubbleCount, logic->TotalBubbleCount);
    }
    const auto& streak = Common::LevelResultRecord;
    // The streak length goes into either the win or the loss field; with no game logic it counts
    // as a loss.
    bool won = logic && logic->GameWon;
    (won ? r.continuou_win : r.continuou_lose) = streak[2];
    if (GameScreen* screen = GameScreen::Instance(); screen && screen->BubbleFactory) r.seed = screen->BubbleFactory->Seed;
    r.quit_source = "ResultPanel";
    if (auto* launcher = dynamic_cast<PlayerBubbles*>(GameScreen::Instance() ? GameScreen::Instance()->PlayerBubbles.get() : nullptr)) {
        r.shooter_buy_num = launcher->AddedShootBubbleNum;
    }
    r.exchanges_count = LevelAttempt::Current().SwapCount;
    r.cur_cloud_version = data->RomoteVersion();
    double since = (platform::DateTime::Now() - Common::LevelStartTime).TotalSeconds();
    // The device clock can be changed during a level: a negative span becomes 0 and a very long
    // one is held at one day, 86400 seconds.
    r.end_level_time = static_cast<float>(std::clamp(since, 0.0, 86400.0));
    r.is_skip = "null";
    int wins = 0;
    // Each mode keeps its win count in its own place: by level, by zone and level, or by day of
    // the sign challenge.
    switch (LevelAttempt::Current().Mode) {
        case GameMode::Normal: wins = data->GetLevelStat(data->CurSelectLevel(), LevelStat::WinTimes); break;
        case GameMode::InstanceZones:
            wins = data->GetInstanceZoneLevelStat(LevelAttempt::Current().Zone, data->GetInstanceZoneSelectedLevel(LevelAttempt::Current().Zone),
                                                  LevelStat::WinTimes);
            break;
        case GameMode::SignChallenge: wins = data->GetSignChallengeLevelStat(Common::SignChallengeDay, LevelStat::WinTimes); break;
    }
    r.win_times = wins + 1;
    r.level_result = "lose";
    analytics->TrackLevelEnd(r);
}

void ResultPanel::UpdateUI(int lives) {
    // A hidden or missing top bar has no lives to count, so the call ends here.
    if (!topBar || !topBar->gameObject()->activeSelf()) return;
    // `lives` is the change just stored: the bar counts up (or down) to the stored lives.
    Rewards().CountLives(topBar.get(), lives);
}

}  // namespace Pellora
