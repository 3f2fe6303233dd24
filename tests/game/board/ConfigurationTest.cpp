// The settings document, its defaults and rejected values, the easing curve, palette, cover
// order, level counters and the reward record.
#include <gtest/gtest.h>

#include "game/board/BubbleSettingColor.h"
#include "game/board/CoverSortOrder.h"
#include "game/board/GameState.h"
#include "game/board/LevelGoal.h"
#include "game/data/GameConfiguration.h"
#include "game/data/RewardCheckData.h"
#include "platform/core/Log.h"

using namespace Pellora;

// Loads the document at Load's default path, so a bad edit to the shipped settings shows up here.
TEST(GameConfiguration, ShippedDocumentLoadsCleanly) {
    // The capture has to exist before Load runs, or messages logged while loading would be missed.
    platform::LogCapture log;
    GameConfiguration c = GameConfiguration::Load();
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0);
    EXPECT_GE(c.RealMaxLevel, 2);
    EXPECT_GE(c.MaxLevel, c.RealMaxLevel);
    EXPECT_GT(c.DefaultBubbleSpeed, 0.0f);
    EXPECT_GT(c.NumExtraBubbles, 0);
    EXPECT_FLOAT_EQ(c.DefaultBubbleCurve.Evaluate(0), 0.0f);
    EXPECT_FLOAT_EQ(c.DefaultBubbleCurve.Evaluate(1), 1.0f);
}

// Each text goes into a fresh object, so whatever differs from the defaults afterwards came from
// that text alone.
TEST(GameConfiguration, BadValuesAreReportedAndKeepDefaults) {
    const GameConfiguration defaults;
    struct Case { const char* text; const char* logged; };
    // The cases cover a number out of range (RealMaxLevel 1 or 0, speed 0), a wrong type ("ten"),
    // a curve key with one number instead of a pair, an array at the top level and text that does
    // not parse.
    for (auto c : {Case{R"({"RealMaxLevel": 1})", "RealMaxLevel"}, Case{R"({"RealMaxLevel": 0, "MaxLevel": 5})", "RealMaxLevel"},
                   Case{R"({"DefaultBubbleSpeed": 0})", "DefaultBubbleSpeed"}, Case{R"({"MaxLevel": "ten"})", "MaxLevel"},
                   Case{R"({"DefaultBubbleCurve": [[0, 0], [1]]})", "DefaultBubbleCurve"}, Case{"[1, 2]", "not a JSON object"},
                   Case{"{oops", "not a JSON object"}}) {
        SCOPED_TRACE(c.text);
        platform::LogCapture log;
        GameConfiguration g;
        GameConfiguration::Parse(c.text, "test", g);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(g.RealMaxLevel, defaults.RealMaxLevel);
        // Only the second document holds a usable MaxLevel, and it must survive the rejected
        // RealMaxLevel beside it: values are judged one by one. The search text starts with a
        // quote, so "RealMaxLevel" cannot match it.
        EXPECT_EQ(g.MaxLevel, std::string(c.text).find("\"MaxLevel\": 5") != std::string::npos ? 5 : defaults.MaxLevel);
        EXPECT_FLOAT_EQ(g.DefaultBubbleSpeed, defaults.DefaultBubbleSpeed);
    }
}

TEST(GameConfiguration, MissingDocumentGivesDefaults) {
    platform::LogCapture log;
    GameConfiguration c = GameConfiguration::Load("Data/Configuration/NoSuchDocument");
    EXPECT_TRUE(log.Contains("missing"));
    // A missing document is logged, yet the caller still gets a usable object with the default
    // level limit.
    EXPECT_EQ(c.RealMaxLevel, GameConfiguration{}.RealMaxLevel);
}

TEST(GameConfiguration, CurveKeysWithSlopes) {
    GameConfiguration g;
    // A key may carry two slopes after its time and value; here all of them are 0, which makes
    // both ends flat.
    ASSERT_TRUE(GameConfiguration::Parse(R"({"DefaultBubbleCurve": [[0, 0, 0, 0], [1, 1, 0, 0]]})", "test", g));
    // With flat ends the curve is 3t² - 2t³, so t = 0.25 gives 0.1875 - 0.03125 = 0.15625.
    // Straight pieces would give 0.25, so this fails if the slopes are dropped.
    EXPECT_NEAR(g.DefaultBubbleCurve.Evaluate(0.25f), 0.15625f, 1e-6f);
}

TEST(KeyframeCurve, LinearPiecesAndSlopes) {
    auto c = KeyframeCurve::FromPoints({{0, 0}, {0.5f, 0.8f}, {1, 1}});
    // Halfway through the first piece, from 0 to 0.8, is 0.4; halfway through the second, from 0.8
    // to 1, is 0.9.
    EXPECT_FLOAT_EQ(c.Evaluate(0.25f), 0.4f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.75f), 0.9f);
    // Times outside the keys hold the nearest end value instead of extending the slope.
    EXPECT_FLOAT_EQ(c.Evaluate(-1), 0.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(2), 1.0f);
    KeyframeCurve easeInOut({{0, 0, 0, 0}, {1, 1, 0, 0}});  // flat ends: smoothstep
    EXPECT_FLOAT_EQ(easeInOut.Evaluate(0.5f), 0.5f);
    EXPECT_NEAR(easeInOut.Evaluate(0.25f), 0.15625f, 1e-6f);
}

TEST(BubbleSettingColor, FactorsScaleAlphaToo) {
    struct Case { ColorType type; platform::Color want; };
    const auto& P = BubbleSettingColor::Blue;
    // Blue's expected alpha is 1.5, so the scaled colour is not clamped to 1.
    for (auto c : {Case{ColorType::Blue, {P.r * 1.5f, P.g * 1.5f, P.b * 1.5f, 1.5f}},
                   Case{ColorType::Yellow, BubbleSettingColor::Yellow * 0.9f}, Case{ColorType::Purple, BubbleSettingColor::Purpel * 1.25f},
                   Case{ColorType::Green, BubbleSettingColor::Green}, Case{ColorType::Null, BubbleSettingColor::Black},
                   Case{ColorType::Red, BubbleSettingColor::Red}}) {
        SCOPED_TRACE(EnumName(c.type));
        auto got = BubbleSettingColor::GetColor(c.type);
        EXPECT_FLOAT_EQ(got.r, c.want.r);
        EXPECT_FLOAT_EQ(got.b, c.want.b);
        EXPECT_FLOAT_EQ(got.a, c.want.a);
    }
    EXPECT_FLOAT_EQ(BubbleSettingColor::Red.g, 25 / 255.0f);
}

TEST(CoverSortOrder, RanksAndUnlistedKinds) {
    // None ranks 0 and an unlisted kind -1, so an unlisted cover sorts even before no cover.
    EXPECT_EQ(CoverSortOrder::Rank(CoverType::None), 0);
    EXPECT_EQ(CoverSortOrder::Rank(CoverType::Cover_Rope), 11);
    EXPECT_LT(CoverSortOrder::Rank(CoverType::Cover_Crystal), CoverSortOrder::Rank(CoverType::Cover_SparSwitch));
    EXPECT_EQ(CoverSortOrder::Rank(CoverType::Cover_CountDown), -1);  // unlisted: before every listed kind
}

TEST(GameState, ResetFillsEveryMember) {
    GameState s;
    s.Score = 120;
    // Only Red is set by hand, so the nine entries found later cannot come from this test's own
    // writes.
    s.ColorCounts[ColorType::Red] = 4;
    s.Reset();
    EXPECT_EQ(s.Score, 0);
    EXPECT_EQ(s.ColorCounts.size(), 9u);
    // at() throws for an absent key, where operator[] would quietly insert a zero; the entry must
    // really be there after Reset.
    EXPECT_EQ(s.ColorCounts.at(ColorType::Red), 0);
    EXPECT_EQ(s.CollectableCounts.at(CollectableType::Crystal), 0);
}

TEST(LevelGoal, CollectablesGoalIsMetAtItsAmount) {
    CollectCollectablesGoal goal;
    goal.Amount = 3;
    GameState s;
    // Two of three leaves the goal open and exactly three closes it, so the comparison includes
    // the amount itself.
    s.CollectableCounts[CollectableType::Crystal] = 2;
    EXPECT_FALSE(goal.IsComplete(s));
    s.CollectableCounts[CollectableType::Crystal] = 3;
    EXPECT_TRUE(goal.IsComplete(s));
    EXPECT_EQ(goal.GetDescription(), "Collect 3 collectables");
    // The state holds three crystals here, and they do not complete a default bubbles goal.
    EXPECT_FALSE(CollectBubblesGoal{}.IsComplete(s));
}

TEST(RewardCheckData, JsonRoundTripAndBadText) {
    RewardCheckData r{RewardSourceType::Sign, PropType::Coin, 150, "day3"};
    RewardCheckData back;
    ASSERT_TRUE(RewardCheckData::FromJson(r.ToJson(), back));
    EXPECT_EQ(back, r);
    // PropType::Coin is written as 7, so renumbering the enum would change what already written
    // records mean.
    EXPECT_NE(r.ToJson().find("\"RewardType\":7"), std::string::npos);  // values, not names
    platform::LogCapture log;
    // Starts with recognisable values, so a failed parse that overwrote or cleared the reward type
    // would be noticed.
    RewardCheckData kept{RewardSourceType::Task, PropType::HP, 1, ""};
    EXPECT_FALSE(RewardCheckData::FromJson("not json", kept));
    EXPECT_EQ(kept.RewardType, PropType::HP);
    EXPECT_TRUE(log.Contains("reward record"));
    // Parsing lays the fields it finds over the object passed in: IntParam goes from 1 to 9 while
    // SourceType stays Task. A caller reusing an object therefore keeps old values for absent
    // fields.
    ASSERT_TRUE(RewardCheckData::FromJson(R"({"IntParam": 9})", kept));  // absent fields stay
    EXPECT_EQ(kept.IntParam, 9);
    EXPECT_EQ(kept.SourceType, RewardSourceType::Task);
}
