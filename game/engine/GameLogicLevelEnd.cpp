// GameLogic: the win presentation, the statistics a won level stores, and the level-end report.
#include <exception>

#include "game/board/BubbleFactory.h"
#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/engine/GameLogic.h"
#include "game/engine/GameScreenSeam.h"
#include "game/engine/HudPort.h"
#include "game/engine/LevelEndStats.h"
#include "game/engine/PlayerBubbles.h"
#include "game/engine/PlayerBubblesSeam.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/InfoKind.h"
#include "game/framework/InfoShowPanel.h"
#include "game/framework/PanelId.h"
#include "game/services/AnalyticsServerManager.h"
#include "game/services/DebugPanelPort.h"
#include "game/services/RemoteConfigRecords.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Saturating.h"
#include "platform/core/Time.h"

namespace Pellora {

// Runs the win presentation in a fixed order. EndGame first records the result and the reason,
// passTime is then worked out, and only after that can the statistics store it. With a launcher,
// the remaining shots are handed to its end-of-game sequence. StartWinShow guards this call with
// winShown_, so one win is not presented twice.
void GameLogic::EndGameShow() {
    PlayerDataManager* data = PlayerDataManager::Instance();
    std::string info = data->InfoData();
    // Changes the second character from '0' to '1' when level 1 is won, so "10" becomes "11". The
    // size test keeps the index valid: an empty or one-character string is left alone, and so is
    // one already marked.
    if (info.size() > 1 && info[1] == '0' && data->CurSelectLevel() == 1) {
        info[1] = '1';
        data->SetInfoData(info);
    }
    EndGame(true, "win");
    // Must be set before StoreWinStatistics, which copies it into the stored values. EndGame2
    // later reports the same figure as end_level_time.
    passTime = LevelEndStats::PassTime(Common::FirstShootTime, platform::DateTime::Now());
    if (LevelAttempt::Current().Mode == GameMode::Normal) StoreWinStatistics();
    Hud().EndTipShow();

    PlayerBubblesSeam* launcher = playerBubbles.get();
    // With no launcher there is no closing sequence to play, so the win is counted and the popup
    // opened right here, and the effects below are skipped.
    if (!launcher) {
        EndGame2();
        if (GameScreenSeam* screen = gameScreen.get()) screen->OpenWinPopupAsync();
        return;
    }
    launcher->OpenLevelCompletedVFX();
    launcher->PlayEndOfGameSequence(false);
    FadeLightsAtWin();
    if (BaseUIPanel* panels = BaseUIPanel::Instance())
        if (panels->LoadPref(PanelId::InfoShowPanel, false))
            if (InfoShowPanel* info = InfoShowPanel::Instance())
                info->ShowText(InfoKind::Skip, true, 2.3f, [launcher = playerBubbles] {
                    // The callback holds its own copy of the launcher reference instead of this
                    // object, and tests it again because it runs later, when the launcher may be
                    // gone.
                    if (launcher) launcher->ResultSkip();
                });
}

// Gathers the finished level's counters and hands them to LevelEndStats. It relies on passTime
// having been refreshed by EndGameShow just before the call.
void GameLogic::StoreWinStatistics() {
    PlayerDataManager* data = PlayerDataManager::Instance();
    const int level = data->CurSelectLevel();
    PlayerBubblesSeam* launcher = playerBubbles.get();
    const int shots = launcher ? launcher->ShootCount : 0;
    // The stored score is read before LevelEndStats::Write below, so the test sees the level as it
    // stood before this win was written.
    if (DebugOutput().IsDebugPanelOpen() && data->GetLevelScore(level) == 0)
        DebugOutput().DebugScoreShow(shots, passTime, MaxComboCount, TotalMissCount, TotalFallBubbleCount);
    // A failure here keeps what was stored so far; the win goes on.
    try {
        LevelEndStats::Values v;
        v.miss = static_cast<float>(TotalMissCount);
        v.passTime = passTime;
        v.shoot = static_cast<float>(shots);
        // A missing launcher counts as zero shots left, just as it counts as zero shots fired
        // above, so the other statistics are still stored.
        v.shootLeft = static_cast<float>(launcher ? launcher->NumBubblesLeft : 0);
        v.rebound = static_cast<float>(TotalReboundCount);
        v.fall = static_cast<float>(TotalFallBubbleCount);
        v.comboMax = static_cast<float>(MaxComboCount);
        LevelEndStats::Write(*data, level, v);
        // The check follows Write because it is given the same player data, which by then includes
        // this win. Without a loaded configuration it is skipped.
        if (Common::MarkScoreConfig) LevelEndStats::ExamCheck(Common::MarkScoreConfig->check1, level, *data, groupRemainderKey);
        if (data->CurUnlockLevel() == 1)
            if (AnalyticsServerManager* analytics = AnalyticsServerManager::Instance()) analytics->SetExamScoreProperty(-1);
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("level statistics: ") + e.what());
    }
    if (DebugOutput().IsDebugPanelOpen())
        DebugOutput().DebugText(platform::Format("<size=60>关卡分组</size>\n余:{0}\n考核等级:{1}\n分组:{2}={3}",
                                                       groupRemainderKey, data->UserNewOldLevel(), data->UseLevelData(),
                                                       data->Level_CurGroup()));
}

void GameLogic::EndGame2() {
    // Set on the first call, so a repeated call returns before it can add a second win or send a
    // second report.
    if (winCounted_) return;
    winCounted_ = true;
    PlayerDataManager* data = PlayerDataManager::Instance();
    // Entry 0 is the level type and entry 1 the level number. The win counter and the report both
    // use this level, which keeps them about the same one.
    const std::vector<Common::LevelEventParam> params = Common::BuildLevelEventParams();
    const int level = Common::LevelEventInt(params, 1);
    // Each mode counts its wins in its own entry; the plays were counted when the level began.
    int wins = 0;
    switch (LevelAttempt::Current().Mode) {
        case GameMode::InstanceZones:
            // The value from before this win is kept in wins, because the report adds its own 1
            // further down. The saturating add holds a full counter at its limit instead of
            // letting it overflow.
            wins = data->GetInstanceZoneLevelStat(LevelAttempt::Current().Zone, level, LevelStat::WinTimes);
            data->SetInstanceZoneLevelStat(LevelAttempt::Current().Zone, level, LevelStat::WinTimes, platform::AddSaturating(wins, 1));
            break;
        case GameMode::SignChallenge:
            wins = data->GetSignChallengeLevelStat(level, LevelStat::WinTimes);
            data->SetSignChallengeLevelStat(level, LevelStat::WinTimes, platform::AddSaturating(wins, 1));
            break;
        case GameMode::Normal:
        default:
            wins = data->GetLevelStat(level, LevelStat::WinTimes);
            data->SetLevelStat(level, LevelStat::WinTimes, platform::AddSaturating(wins, 1));
            break;
    }

    LevelEndReport r;
    r.level_type = Common::LevelEventText(params, 0);
    r.level = level;
    r.true_level = LevelAttempt::Current().RealLevel;
    // Net gold spent since the level began: starting with 500 and ending with 380 reports 120. The
    // result is negative if the player gained more than was spent.
    r.coin_use = GameBeginGold - data->CurGold();
    r.star_num = Hud().CurStarCount();
    r.repeat = data->GetLevelPlayTimes(data->CurSelectLevel());
    r.result = endReason;
    // Compares two counts kept by UpdateAvailableColors: the latest one, and the first non-zero
    // one, which stands for the full board.
    r.clean_ratio = LevelEndStats::CleanRatio(LastBubbleCount, TotalBubbleCount);
    r.end_level_time = passTime;
    // This is the number CheckGoals saved when it last tested the level, so shots the launcher
    // uses up afterwards do not change it.
    r.shooter_left = shotsLeftAtCheck;
    r.bubble_left = LastBubbleCount;
    // The cast drops the fraction, so 83.9 seconds are reported as 83.
    r.duration = static_cast<int>(platform::Time::time() - GameBeginTime);
    // The third entry counts repeats after the first result, so three wins in a row on one level
    // give 2. Only the field matching the outcome is filled.
    const auto& streak = Common::LevelResultRecord;
    (IsPassed ? r.continuou_win : r.continuou_lose) = streak[2];
    if (Pellora::BubbleFactory* factory = BubbleFactory()) r.seed = factory->Seed;
    r.quit_source = endReason == "win" || endReason == "lose" ? "ResultPanel" : "SetPanel";
    // The booster counters belong to the concrete launcher class, not to the seam, hence the cast.
    // Any other launcher leaves these fields untouched, while ShootCount is on the seam and is
    // read separately below.
    if (auto* launcher = dynamic_cast<Pellora::PlayerBubbles*>(playerBubbles.get())) {
        r.booster_bomb_use = launcher->BoosterUse_Bomb;
        r.booster_levelblast_use = launcher->BoosterUse_LevelBlast;
        r.booster_nuclearbomb_use = launcher->BoosterUse_NuclearBomb;
        r.booster_lazer_use = launcher->BoosterUse_Lazer;
        r.booster_rocket_use = launcher->BoosterUse_Rocket;
        r.booster_bomb_free_use = launcher->BoosterUse_FreeBomb;
        r.booster_lazer_free_use = launcher->BoosterUse_FreeLazer;
        r.shooter_buy_num = launcher->AddedShootBubbleNum;
        r.exchanges_count = launcher->SwapBubblesCount;
    }
    if (PlayerBubblesSeam* launcher = playerBubbles.get()) r.shooter_cost = launcher->ShootCount;
    r.bounce_count = TotalReboundCount;
    r.max_combo = MaxComboCount;
    r.score = GameState.Score;
    r.fall_bubbles = TotalFallBubbleCount;
    r.cur_cloud_version = data->RomoteVersion();
    r.miss_num = TotalMissCount;
    r.is_skip = "null";
    // wins still holds the old value, so this repeats the addition made when storing: 4 earlier
    // wins store 5 and report 5.
    r.win_times = platform::AddSaturating(wins, 1);
    r.level_result = endReason;
    if (AnalyticsServerManager* analytics = AnalyticsServerManager::Instance()) analytics->TrackLevelEnd(r);
    Hud().TaskNeed();
}

}  // namespace Pellora
