// The season pass on its own, on a fixed step: the order of claims on the two tracks and what
// each stores the moment it is tapped, claims on rows not reached, claim-all with and without
// the pass and its merge, the days left, the level-up presentation's end, and the diamond unlock
// that charges once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/Common.h"
#include "game/data/Edition.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/data/Tuning.h"
#include "game/events/SeasonPanel.h"
#include "game/events/SeasonPayUnlockPanel.h"
#include "game/framework/PanelTestSupport.h"
#include "game/rewards/RewardPanel.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/fx/Animator.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Text.h"

namespace Pellora {
namespace {

class Season : public test::PanelTest {
protected:
    Season() {
        pd().SetSeasonCollectTarget(0);
        PreData::Instance()->UpdateSeasonData();
        pd().SetSeasonTime(Common::ToDateText(platform::DateTime::Now()));
        pd().SetGuideOnceStrs_finish("Head_First");
    }

    static PlayerDataManager& pd() { return *PlayerDataManager::Instance(); }
    static std::string Text(int id) { return PreData::Instance()->GetText(id); }

    SeasonPanel* OpenPass() {
        platform::GameObject* go = Open(PanelId::SeasonPanel, false, true);
        Run(0.1);
        return go ? go->GetComponent<SeasonPanel>() : nullptr;
    }
    // The track and row whose claim button shows: "pay 0", "free 2", or "" for none.
    static std::string NextClaim(SeasonPanel* panel) {
        std::string found;
        for (int i = 0; panel->Row(i); ++i)
            for (const char* track : {"pay", "free"}) {
                platform::Transform* get = panel->Row(i)->Find(std::string(track) + "/btn_Get");
                if (get && get->gameObject()->activeSelf()) found += (found.empty() ? "" : ",") + platform::Format("{0} {1}", track, i);
            }
        return found;
    }
    static std::vector<std::string> Rewards(bool paid, int level) {
        const auto& rows = paid ? *PreData::Instance()->SeasonArrPay() : *PreData::Instance()->SeasonArrFree();
        std::vector<std::string> out;
        for (int c = 0; c < 8; ++c)
            if (rows[static_cast<size_t>(level)][static_cast<size_t>(c)] > 0)
                out.push_back(platform::Format("{0};{1}", SeasonPanel::ColumnKinds[c], rows[static_cast<size_t>(level)][static_cast<size_t>(c)]));
        return out;
    }
    static std::string Label(SeasonPanel* panel, const char* path) {
        platform::Transform* t = panel->Bg()->Find(path);
        auto* text = t ? t->gameObject()->GetComponent<platform::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }

};

// With the pass the claims alternate level by level, paid first; each tap's claim state is in
// the store before the next frame, together with the reward the reward panel credits.
TEST_F(Season, WithThePassClaimsAlternatePaidFirstAndEachIsStoredAtOnce) {
    pd().SetIsPaySeason(true);
    pd().SetCurUnlockLevel_Season(3);
    pd().SetSeasonCurGetLevel("0;0");
    pd().SetSeasonPrevLevel(3);
    pd().SetIsCanGet_season(true);
    SeasonPanel* panel = OpenPass();
    ASSERT_NE(panel, nullptr);
    struct Step { const char* claim; const char* stored; const char* source; bool paid; int level; };
    const Step steps[] = {{"pay 0", "0;1", "season_pay", true, 0}, {"free 0", "1;1", "season_free", false, 0},
                          {"pay 1", "1;2", "season_pay", true, 1}, {"free 1", "2;2", "season_free", false, 1},
                          {"pay 2", "2;3", "season_pay", true, 2}, {"free 2", "3;3", "season_free", false, 2}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.claim);
        ASSERT_EQ(NextClaim(panel), s.claim);
        const int gold = pd().CurGold();
        if (s.paid) panel->ClaimPayReward();
        else panel->ClaimFreeReward();
        // what a kill right after the tap leaves behind
        EXPECT_EQ(platform::Prefs::GetString("seasonCurGetLevel", ""), s.stored);
        RewardPanel* reward = RewardPanel::Instance();
        ASSERT_NE(reward, nullptr);
        
        EXPECT_EQ(reward->CurTypeStr(), s.source);
        EXPECT_EQ(reward->CurShowData2(), Rewards(s.paid, s.level));
        const std::string goldReward = Rewards(s.paid, s.level).front();
        EXPECT_EQ(pd().CurGold(), gold + std::stoi(goldReward.substr(2)));
        reward->OnClose2();
        Run(0.1);
    }
    EXPECT_EQ(NextClaim(panel), "");
    EXPECT_FALSE(pd().IsCanGet_season());
    EXPECT_FALSE(panel->Bg()->Find("btn_GetAll")->gameObject()->activeSelf());
}

// A claim that is not the next of its track (a stale tap) takes nothing.
TEST_F(Season, AClaimOutOfOrderTakesNothing) {
    pd().SetIsPaySeason(false);
    pd().SetCurUnlockLevel_Season(2);
    pd().SetSeasonCurGetLevel("0;0");
    pd().SetSeasonPrevLevel(2);
    SeasonPanel* panel = OpenPass();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(NextClaim(panel), "free 0");
    panel->TapPaidCell(0);  // the padlock shakes
    panel->ClaimPayReward();
    EXPECT_EQ(pd().SeasonCurGetLevel(), "0;0");
    EXPECT_EQ(RewardPanel::Instance(), nullptr);
}

// A claim state the game never writes is read as nothing claimed, with a warning.
TEST_F(Season, AnUnreadableClaimStateIsReadAsNothingClaimed) {
    for (const char* stored : {"x;y", "3", "-1;2"}) {
        SCOPED_TRACE(stored);
        pd().SetIsPaySeason(false);
        pd().SetCurUnlockLevel_Season(2);
        pd().SetSeasonPrevLevel(2);
        pd().SetSeasonCurGetLevel(stored);
        SeasonPanel* panel = OpenPass();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(app.log().Contains("is unreadable; read as 0;0"));
        EXPECT_EQ(NextClaim(panel), "free 0");
        panel->OnClose();
        Run(0.1);
    }
}

// Claim-all takes every reached reward of both tracks in one reward list, one entry per kind.
TEST_F(Season, ClaimAllMergesKindsAndStoresBothTracks) {
    struct Case { std::vector<std::string> in, out; };
    for (const Case& c : {Case{{"0;50", "0;70", "0;80"}, {"0;200"}},
                          Case{{"0;50", "1;1", "0;10", "9;3", "9;3", "1;2"}, {"0;60", "1;3", "9;3", "9;3"}},
                          Case{{}, {}}}) {
        EXPECT_EQ(SeasonPanel::MergeRewards(c.in), c.out);
    }

    pd().SetIsPaySeason(true);
    pd().SetCurUnlockLevel_Season(3);
    pd().SetSeasonCurGetLevel("1;0");
    pd().SetSeasonPrevLevel(3);
    pd().SetIsCanGet_season(true);
    SeasonPanel* panel = OpenPass();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->Bg()->Find("btn_GetAll")->gameObject()->activeSelf());
    std::vector<std::string> all;
    for (auto [paid, level] : {std::pair{true, 0}, {false, 1}, {true, 1}, {false, 2}, {true, 2}})
        for (const std::string& r : Rewards(paid, level)) all.push_back(r);
    panel->ClaimAllSeasonRewards();
    EXPECT_EQ(platform::Prefs::GetString("seasonCurGetLevel", ""), "3;3");
    EXPECT_FALSE(pd().IsCanGet_season());
    ASSERT_NE(RewardPanel::Instance(), nullptr);
    EXPECT_EQ(RewardPanel::Instance()->CurTypeStr(), "season_free");
    EXPECT_EQ(RewardPanel::Instance()->CurShowData2(), SeasonPanel::MergeRewards(all));
    EXPECT_EQ(NextClaim(panel), "");
}

// Without the pass claim-all takes only the free track; a pass bought later lets claim-all take
// the paid track, each of its rewards once, and a third claim-all finds nothing.
TEST_F(Season, ClaimAllWithoutThePassTakesTheFreeTrackAndTheLaterPassPaysThePaidTrackOnce) {
    pd().SetIsPaySeason(false);
    pd().SetCurUnlockLevel_Season(3);
    pd().SetSeasonCurGetLevel("0;0");
    pd().SetSeasonPrevLevel(3);
    pd().SetIsCanGet_season(true);
    auto track = [](bool paid) {
        std::vector<std::string> all;
        for (int level = 0; level < 3; ++level)
            for (const std::string& r : Rewards(paid, level)) all.push_back(r);
        return SeasonPanel::MergeRewards(all);
    };
    auto goldOf = [](const std::vector<std::string>& rewards) {
        int gold = 0;
        for (const std::string& r : rewards)
            if (r.rfind("0;", 0) == 0) gold += std::stoi(r.substr(2));
        return gold;
    };
    const int gold = pd().CurGold();
    struct Step { bool pass; const char* stored; std::vector<std::string> rewards; int goldAfter; };
    const Step steps[] = {{false, "3;0", track(false), gold + goldOf(track(false))},
                          {true, "3;3", track(true), gold + goldOf(track(false)) + goldOf(track(true))},
                          {true, "3;3", {}, gold + goldOf(track(false)) + goldOf(track(true))}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.stored + std::string(s.pass ? " with the pass" : " without"));
        pd().SetIsPaySeason(s.pass);
        SeasonPanel* panel = OpenPass();
        ASSERT_NE(panel, nullptr);
        panel->ClaimAllSeasonRewards();
        EXPECT_EQ(platform::Prefs::GetString("seasonCurGetLevel", ""), s.stored);
        RewardPanel* reward = RewardPanel::Instance();
        EXPECT_EQ(reward ? reward->CurShowData2() : std::vector<std::string>{}, s.rewards);
        EXPECT_EQ(platform::Prefs::GetInt("curGold", 0), s.goldAfter);
        EXPECT_EQ(NextClaim(panel), "");
        if (reward) reward->OnClose2();
        panel->OnClose();
        Run(0.5);
    }
}

// A claim on a row the season has not reached yet pays nothing and stores nothing, on either
// track.
TEST_F(Season, AClaimOnARowNotYetReachedPaysNothing) {
    struct Case { bool pass; const char* stored; };
    for (Case c : {Case{false, "2;0"}, Case{true, "2;2"}}) {
        SCOPED_TRACE(c.stored);
        pd().SetIsPaySeason(c.pass);
        pd().SetCurUnlockLevel_Season(2);
        pd().SetSeasonCurGetLevel(c.stored);
        pd().SetSeasonPrevLevel(2);
        SeasonPanel* panel = OpenPass();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->ReachCount(), 2);
        const int gold = pd().CurGold();
        panel->ClaimFreeReward();
        panel->ClaimPayReward();
        EXPECT_EQ(platform::Prefs::GetString("seasonCurGetLevel", ""), c.stored);
        EXPECT_EQ(RewardPanel::Instance(), nullptr);
        EXPECT_EQ(platform::Prefs::GetInt("curGold", 0), gold);
        panel->OnClose();
        Run(0.5);
    }
}

TEST_F(Season, DaysLeftCountDownTheFifteenDays) {
    struct Case { int day, left; };
    for (const Case c : {Case{1, 15}, Case{15, 1}, Case{16, 0}, Case{18, 0}}) {
        SCOPED_TRACE(c.day);
        pd().SetSeasonTime(Common::ToDateText(platform::DateTime::Now().AddDays(-(c.day - 1))));
        SeasonPanel* panel = OpenPass();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Label(panel, "time/Text"), platform::Format(Text(20069), c.left));
        panel->OnClose();
        Run(0.1);
    }
}

// Levels gained since the last opening play from the old level to the new one in one pass; the
// window takes no close meanwhile and ends on the next claim.
TEST_F(Season, TheLevelUpFromTwoToFiveEndsWithFiveStored) {
    pd().SetCurUnlockLevel_Season(5);
    pd().SetSeasonPrevLevel(2);
    pd().SetSeasonCurGetLevel("5;0");
    SeasonPanel* panel = OpenPass();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->MaskShown());
    EXPECT_EQ(panel->shownLevel, 2);
    panel->OnClose();
    Run(1.5);
    EXPECT_NE(SeasonPanel::Instance(), nullptr);
    EXPECT_TRUE(panel->Bg()->Find("unLock_level")->gameObject()->activeSelf());
    EXPECT_EQ(Label(panel, "unLock_level/lock/pass/Text"), Text(20128));
    EXPECT_EQ(pd().SeasonPrevLevel(), 2);
    Run(4);
    EXPECT_FALSE(panel->MaskShown());
    EXPECT_EQ(pd().SeasonPrevLevel(), 5);
    EXPECT_EQ(panel->shownLevel, 5);
    // a second opening has nothing to present
    panel->OnClose();
    Run(0.1);
    SeasonPanel* again = OpenPass();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->MaskShown());
}

// The level-up on screen: the old level's marker bursts open at twice its speed, the banner pops
// its badge in, and the new level's marker plays the burst backwards to gather itself, then
// stops; each animator's clip runs on the fixed step and moves its parts.
TEST_F(Season, TheLevelUpBurstsTheOldMarkerAndGathersTheNewOne) {
    pd().SetCurUnlockLevel_Season(5);
    pd().SetSeasonPrevLevel(2);
    pd().SetSeasonCurGetLevel("5;0");
    SeasonPanel* panel = OpenPass();
    ASSERT_NE(panel, nullptr);
    auto animatorOf = [&](int row) {
        platform::Transform* t = panel->Row(row)->Find("lock/unLock");
        return t ? t->gameObject()->GetComponent<platform::Animator>() : nullptr;
    };
    platform::Animator* oldMarker = animatorOf(2);
    platform::Animator* newMarker = animatorOf(5);
    platform::Transform* banner = panel->Bg()->Find("unLock_level");
    platform::Animator* bannerAnimator = banner ? banner->gameObject()->GetComponent<platform::Animator>() : nullptr;
    ASSERT_TRUE(oldMarker && newMarker && bannerAnimator);
    EXPECT_FALSE(oldMarker->isActiveAndEnabled());
    auto ring = [&](int row) { return panel->Row(row)->Find("lock/unLock/ring")->localScale().x; };
    struct Moment {
        std::string state;
        float time, part;
    };
    auto at = [](platform::Animator* a, float part) {
        const platform::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo();
        return Moment{info.name, info.normalizedTime * info.length, part};
    };

    ASSERT_TRUE(app.RunUntil([&] { return oldMarker->isActiveAndEnabled(); }, 1, 1.0 / 60));
    Run(0.1);
    const Moment a = at(oldMarker, ring(2));
    Run(0.1);
    const Moment b = at(oldMarker, ring(2));
    EXPECT_EQ(a.state, "unLock");
    EXPECT_EQ(b.state, "unLock");
    EXPECT_NEAR(b.time - a.time, 0.2f, 1e-3) << "twice its speed";
    EXPECT_GT(b.part, a.part) << "the ring bursts out";

    ASSERT_TRUE(app.RunUntil([&] { return bannerAnimator->isActiveAndEnabled(); }, 2, 1.0 / 60));
    platform::Transform* badge = banner->Find("lock/badge");
    Run(0.1);
    const Moment c = at(bannerAnimator, badge->localScale().x);
    Run(0.1);
    const Moment d = at(bannerAnimator, badge->localScale().x);
    EXPECT_EQ(c.state, "show");
    EXPECT_GT(d.time, c.time);
    EXPECT_GT(d.part, c.part) << "the badge pops in";

    ASSERT_TRUE(app.RunUntil([&] { return newMarker->isActiveAndEnabled() && newMarker->GetFloat("playSpeed") < 0; }, 4,
                             1.0 / 60));
    EXPECT_EQ(panel->Row(5)->Find("lock/unLock")->localScale().x, 1);
    const Moment e = at(newMarker, ring(5));
    Run(0.1);
    const Moment f = at(newMarker, ring(5));
    EXPECT_LT(f.time, e.time) << "played backwards";
    EXPECT_LT(f.part, e.part) << "the ring gathers in";
    EXPECT_FLOAT_EQ(newMarker->GetFloat("playSpeed"), -2);

    Run(1);
    EXPECT_FALSE(panel->MaskShown());
    EXPECT_FALSE(newMarker->enabled()) << "switched off at the end";
    EXPECT_FALSE(panel->Row(5)->Find("lock/unLock")->gameObject()->activeSelf());
    EXPECT_EQ(pd().SeasonPrevLevel(), 5);
}

// Exactly the price unlocks the track; a second tap, or one below the price, charges nothing.
TEST_F(Season, TheDiamondUnlockChargesOnce) {
    TuningOverride tuning([](Tuning& t) { t.SeasonPassDiamondPrice = 200; });
    Edition::SetSegment(PlayerSegment::Free);
    pd().SetIsPaySeason(false);
    pd().SetCurUnlockLevel_Season(2);
    pd().SetSeasonCurGetLevel("2;0");
    pd().SetSeasonPrevLevel(2);
    pd().SetIsCanGet_season(false);

    pd().SetLotteryNums(199);
    platform::GameObject* go = Open(PanelId::SeasonPayUnlockPanel, false, true);
    Run(0.1);
    ASSERT_NE(go, nullptr);
    go->GetComponent<SeasonPayUnlockPanel>()->BuyPassWithDiamonds();
    EXPECT_EQ(pd().LotteryNums(), 199);
    EXPECT_FALSE(pd().IsPaySeason());
    go->GetComponent<SeasonPayUnlockPanel>()->CloseUnlockPanel();
    Run(0.5);

    pd().SetLotteryNums(200);
    SeasonPanel* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    EXPECT_TRUE(pass->Row(0)->Find("pay/lock")->gameObject()->activeSelf());
    pass->BuySeasonPass();  // the free segment's buy button opens the unlock dialog
    Run(0.1);
    SeasonPayUnlockPanel* unlock = SeasonPayUnlockPanel::Instance();
    ASSERT_NE(unlock, nullptr);
    unlock->BuyPassWithDiamonds();
    unlock->BuyPassWithDiamonds();
    EXPECT_EQ(platform::Prefs::GetInt("lotteryNums", -1), 0);
    EXPECT_EQ(platform::Prefs::GetInt("isPaySeason", -1), 1);
    EXPECT_TRUE(pd().IsCanGet_season());
    pd().SetLotteryNums(500);
    pass->BuySeasonPass();  // owned: the button takes no tap
    EXPECT_EQ(pd().LotteryNums(), 500);
    Run(3.5);
    EXPECT_FALSE(pass->Row(0)->Find("pay/lock")->gameObject()->activeSelf());
    EXPECT_EQ(NextClaim(pass), "pay 0");
}

// Players who pay with money are sent to the shop, whose first row sells the pass.
TEST_F(Season, APayingPlayersBuyButtonOpensTheShop) {
    for (PlayerSegment s : {PlayerSegment::Pay, PlayerSegment::Ad}) {
        Edition::SetSegment(s);
        pd().SetIsPaySeason(false);
        SeasonPanel* pass = OpenPass();
        ASSERT_NE(pass, nullptr);
        pass->BuySeasonPass();
        Run(0.1);
        EXPECT_TRUE(panels->IsPanelOpen(PanelId::ShopPanel));
        EXPECT_FALSE(panels->IsPanelOpen(PanelId::SeasonPayUnlockPanel));
        panels->CloseAllPanel();
        Run(0.5);
    }
}

}  // namespace
}  // namespace Pellora
