/*
 * Checks the shared rules that sort a player into a group, choose what follows a win, compare
 * versions, hash the user id and start guides. The rules read and write the PlayerDataManager and
 * static values of Common, so a fixture starts an app for each test, runs StaticConstruct and
 * clears the remote group values afterwards. Reports to analytics go through a port that tests
 * replace for one scope with RecordingAnalytics, whose lists then show what was reported and how
 * often. Tests arrange the player's state first, call one rule and compare both its result and
 * what it stored.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/data/Common.h"
#include "game/data/AnalyticsPropertiesPort.h"
#include "game/data/Edition.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Tuning.h"
#include "platform/app/TestApp.h"

namespace Pellora {
namespace {

// The analytics hub as the group rules see it: an id and a record of what they report.
struct RecordingAnalytics final : AnalyticsPropertiesPort {
    // Empty unless a test sets it, which is the "no id" case of the hash test.
    std::string id;
    std::vector<std::string> groups;
    std::vector<int> guides;
    std::string GetDistinctId() override { return id; }
    void SetUserGroupProperty(const std::string& g) override { groups.push_back(g); }
    void SetGameModeProperty(const std::string&) override {}
    void SetUserCountryNumberProperty(const std::string&) override {}
    void SetUserCountryNumber2Property(const std::string&) override {}
    void TrackGuideStart(int step) override { guides.push_back(step); }
};

class GroupRules : public ::testing::Test {
protected:
    void SetUp() override {
        pd = PlayerDataManager::Instance();
        Common::StaticConstruct();  // the piggy-bank capacity and the timings
    }
    void TearDown() override {
        // The list is static and outlives the fixture; left filled, it would steer the group rules
        // of the next test.
        Common::RemoteGroupValues.clear();
    }
    platform::TestApp app;
    PlayerDataManager* pd = nullptr;
};

// The panel after a win, one rule at a time from a fresh player who may go straight on.
TEST_F(GroupRules, ChooseWinPopup) {
    // goOn is the expected answer of ChooseWinPopup: true lets the player go straight on, false
    // sends them back.
    struct Case {
        const char* what;
        std::function<void(PlayerDataManager*)> arrange;
        bool goOn;
    };
    const Case cases[] = {
        {"fresh player", [](PlayerDataManager*) {}, true},
        {"level 31 always returns", [](PlayerDataManager* p) { p->SetCurUnlockLevel(31); }, false},
        {"level 71 always returns", [](PlayerDataManager* p) { p->SetCurUnlockLevel(71); }, false},
        {"sign-in not opened past level 10", [](PlayerDataManager* p) { p->SetCurUnlockLevel(12); }, false},
        {"sign-in opened", [](PlayerDataManager* p) { p->SetCurUnlockLevel(12); p->SetIsFirstOpenSign(true); }, true},
        {"piggy bank full, tip not shown",
         [](PlayerDataManager* p) { p->SetPiggyBank(Tuning::Get().PiggyBankCapacity); }, false},
        {"free gold of the ad edition due",
         [](PlayerDataManager* p) { p->SetCurUnlockLevel(15); p->SetIsFirstOpenSign(true); }, false},
        {"free gold already taken",
         [](PlayerDataManager* p) {
             // Same level and sign-in state as the case before; only the 1 in the first entry
             // differs, so the taken gold alone turns the answer to true.
             p->SetCurUnlockLevel(15);
             p->SetIsFirstOpenSign(true);
             p->SetFreeGold2GetCount("1;0;0;0;0;0;0;0");
         },
         true},
        {"a new weekend zone on Friday",
         [this](PlayerDataManager* p) {
             // 16 January 2026 is a Friday. Sign-in is opened and the free gold taken, so neither
             // of those can be what causes the false.
             app.SetNow(platform::DateTime(2026, 1, 16, 10, 0, 0));
             p->SetCurUnlockLevel(100);
             p->SetIsFirstOpenSign(true);
             p->SetFreeGold2GetCount("1;0;0;0;0;0;0;0");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one player, so every value and the date that a case may change is put
        // back before arrange runs. The default date is a Thursday, which keeps the weekend rule
        // out of the other cases.
        pd->SetCurUnlockLevel(5);
        pd->SetIsFirstOpenSign(false);
        pd->SetPiggyBank(0);
        pd->SetFreeGold2GetCount("0;0;0;0;0;0;0;0");
        app.SetNow(platform::DateTime(2026, 1, 15, 10, 0, 0));
        c.arrange(pd);
        EXPECT_EQ(Common::ChooseWinPopup(), c.goOn);
    }
}

// Groups "c" and "d" (set by hand) are drawn again; the start level of ads follows the group.
TEST_F(GroupRules, AssignUserGroup) {
    RecordingAnalytics hub;
    PortOverride<AnalyticsPropertiesPort> scoped(AnalyticsPropertiesPortSlot(), hub);
    const std::vector<std::string>& reported = hub.groups;
    pd->SetUserGroup("c");
    // Entry 1 names the group that has the season switched off, entry 2 is the ad start level of
    // the free edition and entry 3 that of the other edition. "9;11" gives 9 to group a and 11 to
    // group b.
    Common::RemoteGroupValues = {"", "b", "7", "9;11"};
    Common::AssignUserGroup();
    // The draw is random, so both groups are accepted and the checks below work out their expected
    // values from the one drawn. An ASSERT, because they make no sense for any other group.
    ASSERT_TRUE(Common::UserGroup == "a" || Common::UserGroup == "b") << Common::UserGroup;
    EXPECT_EQ(pd->UserGroup(), Common::UserGroup);
    EXPECT_EQ(reported, std::vector<std::string>{Common::UserGroup});
    EXPECT_EQ(pd->InterstitialAdOpenLevel(), Common::UserGroup == "a" ? 9 : 11);
    EXPECT_EQ(Common::IsSeasonOffGroup, Common::UserGroup == "b");
    EXPECT_EQ(pd->CurUserGroup_isSeasonOFF(), Common::IsSeasonOffGroup);

    // A kept group is not drawn again; one value applies to both groups; the free edition reads
    // its own entry.
    Common::RemoteGroupValues = {"", "", "8", "13;14"};
    Edition::SetFree(true);
    Common::AssignUserGroup();
    // Still one report: the group is announced when it is drawn, not on every call.
    EXPECT_EQ(reported.size(), 1u);
    // The free edition takes "8" from entry 2, a single value that holds for a and b alike, and
    // ignores "13;14". The empty entry 1 also clears the season switch again.
    EXPECT_EQ(pd->InterstitialAdOpenLevel(), 8);
    EXPECT_FALSE(Common::IsSeasonOffGroup);
}

TEST(VersionCompare, DottedParts) {
    struct Case {
        const char *a, *b;
        int expected;
    };
    // Parts compare as numbers, so 1.10 is above 1.9, and an earlier part outweighs all later
    // ones. When the shared parts are equal the shorter version is lower, even if the extra part
    // is 0.
    for (auto c : {Case{"1.2", "1.2.0", -1}, Case{"1.10", "1.9", 1}, Case{"2.0.1", "2.0.1", 0}, Case{"1.3", "1.2.9", 1},
                   Case{"0.9", "1.0", -1}}) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(Common::CompareVersions(c.a, c.b), c.expected);
    }
}

// The hash is a fixed function of the id (the remote groups rely on it); no id gives 0.
TEST(UserIdHash, StableAndNonNegative) {
    platform::TestApp app;
    RecordingAnalytics hub;
    PortOverride<AnalyticsPropertiesPort> scoped(AnalyticsPropertiesPortSlot(), hub);
    EXPECT_EQ(Common::GetUserIdHash(), 0);
    hub.id = "abc";
    // A literal and not a computed value, so any change to the hash function shows up here.
    EXPECT_EQ(Common::GetUserIdHash(), 0x1A47E90B);
    hub.id = "a8f3c2d1-0000-4000-8000-0000000000ff";
    // Only the sign matters for this longer id, since a negative result would break a remainder
    // taken to choose a group.
    EXPECT_GE(Common::GetUserIdHash(), 0);
}

TEST_F(GroupRules, Guides) {
    RecordingAnalytics hub;
    PortOverride<AnalyticsPropertiesPort> scoped(AnalyticsPropertiesPortSlot(), hub);
    const std::vector<int>& started = hub.guides;
    EXPECT_TRUE(Common::TryStartGuide(GuideType::BasicRule));
    EXPECT_EQ(Common::CurGuide, GuideType::BasicRule);
    // Starting a guide also reports its step number, 22 for BasicRule.
    EXPECT_EQ(started, std::vector<int>{22});
    // With this entry among the stored guides, BasicRule is refused on the next attempt.
    pd->SetGuideStrs("TipLineLR");
    EXPECT_FALSE(Common::TryStartGuide(GuideType::BasicRule));

    Common::SetPendingOnceGuide(OnceGuideType::Head_First);
    EXPECT_EQ(pd->GuideOnceStrs(), "Head_First");
    Common::FinishOnceGuide(OnceGuideType::Head_First);
    // Finishing takes the guide off the pending list and appends it to the finished one without
    // looking for duplicates, so a second call adds the name again.
    Common::FinishOnceGuide(OnceGuideType::Head_First);
    EXPECT_EQ(pd->GuideOnceStrs_finish(), "Head_First,Head_First");
    EXPECT_EQ(pd->GuideOnceStrs(), "");

    Common::SetFeedbackPanelForZone(InstanceZoneId::TreasureMap3);
    EXPECT_EQ(Common::VoteZone, InstanceZoneKey::InstanceZones_TreasureMap3);
    // Null has no vote zone of its own and leaves the previous choice in place.
    Common::SetFeedbackPanelForZone(InstanceZoneId::Null);
    EXPECT_EQ(Common::VoteZone, InstanceZoneKey::InstanceZones_TreasureMap3);
}

}  // namespace
}  // namespace Pellora
