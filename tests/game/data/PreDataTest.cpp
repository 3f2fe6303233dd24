#include <gtest/gtest.h>

#include "game/data/Common.h"
#include "game/data/CsvTableReader.h"
#include "game/data/DataTestSupport.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "platform/app/TestApp.h"
#include "platform/device/Device.h"
#include "platform/store/Prefs.h"

namespace Pellora {
namespace {

const char* kTexts =
    "texts\n"
    "id,CN,EN,HK,PT,ES,DE,FR,JP,ID,RU\n"
    "1,中,One，two\\nthree,港,pt,es,de,,jp,id,ru\n"
    "2,a,first,c,d,e,f,g,h,i,j\n"
    "2,a,second,c,d,e,f,g,h,i,j\n"
    "3,,,,,,,,,,\n";

class PreDataTest : public ::testing::Test {
protected:
    PreDataTest() { res.Write("Data/Texts.csv", kTexts); }
    ~PreDataTest() override { platform::Device::ResetForTests(); }
    void UseLanguage(const char* code) { PlayerDataManager::Instance()->SetSelectLanguage(code); }

    test::ScopedResources res;  // before the app: the tables load from it
    platform::TestApp app;
};

TEST_F(PreDataTest, IdZeroIsSilentlyEmptyUnknownIdsWarn) {
    EXPECT_EQ(PreData::Instance()->GetText(0), "");
    EXPECT_FALSE(app.log().Contains("此id没有对应文本"));
    EXPECT_EQ(PreData::Instance()->GetText(99), "");
    EXPECT_TRUE(app.log().Contains("此id没有对应文本:99"));
}

TEST_F(PreDataTest, KoreanSystemReadsEnglishAndBecomesTheChoice) {
    platform::Device::SetSystemLanguage(platform::SystemLanguage::Korean);
    EXPECT_EQ(PreData::Instance()->GetText(2), "first");  // the first row of an id wins
    EXPECT_EQ(PlayerDataManager::Instance()->SelectLanguage(), "KO");
    EXPECT_EQ(platform::Prefs::GetString("selectLanguage"), "KO");
    EXPECT_EQ(Common::Language, "KO");
}

TEST_F(PreDataTest, ColumnsByLanguage) {
    struct Case { const char* lang; const char* want; };
    for (auto c : {Case{"HK", "港"}, Case{"IN", "One,two\nthree"}, Case{"EL", "One,two\nthree"}, Case{"CN", "中"},
                   Case{"FR", "One,two\nthree"} /* empty cell: English */, Case{"RU", "ru"}}) {
        SCOPED_TRACE(c.lang);
        UseLanguage(c.lang);
        EXPECT_EQ(PreData::Instance()->GetText(1), c.want);
        EXPECT_EQ(Common::Language, c.lang);
    }
    EXPECT_EQ(PreData::Instance()->GetText("1", "JP"), "jp");
    EXPECT_EQ(PreData::Instance()->GetText("3", "DE"), "");  // empty everywhere
}

TEST_F(PreDataTest, MissingTablesAreAbsent) {
    EXPECT_NE(PreData::Instance()->AllTexts(), nullptr);
    EXPECT_EQ(PreData::Instance()->Shop(), nullptr);
    EXPECT_EQ(PreData::Instance()->ConfigurationText(), nullptr);
    EXPECT_TRUE(app.log().Contains("Can not load data_MapSystem"));
}

// A missing texts table is named when it loads, not again for every text the screens ask for.
TEST(PreDataTexts, AMissingTableIsNamedOnce) {
    test::ScopedResources res;
    platform::TestApp app;
    PreData* data = PreData::Instance();
    int before = 0;
    for (const auto& e : app.log().Entries()) before += e.message.find("Data/Texts") != std::string::npos;
    EXPECT_EQ(before, 1);
    size_t lines = app.log().Entries().size();
    for (int id : {10019, 10023, 20039}) EXPECT_EQ(data->GetText(id), "");
    EXPECT_EQ(app.log().Entries().size(), lines);
}

// The season lists come from the table of the player's target; a missing one leaves them empty.
TEST(PreDataSeason, ListsFromTheTargetsTable) {
    test::ScopedResources res;
    std::string full = "0";
    for (int c = 1; c < 28; ++c) full += "," + std::to_string(c);
    res.Write("Data/Season_Star.csv", "h\nh\n" + full + "\n0,5,1,2,3,4,5,6,7,8,9,10,11\n");
    res.Write("Data/Season_Football.csv", "h\nh\n0,99\n");
    platform::TestApp app;
    PreData* pre = PreData::Instance();  // target -1: the Star table
    EXPECT_EQ(*pre->SeasonArrNeed2(), (std::vector<int>{1, 5}));
    EXPECT_EQ(pre->SeasonArrFree()->at(0), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(pre->SeasonArrPay()->at(0), (std::vector<int>{14, 15, 16, 17, 18, 19, 20, 21}));
    EXPECT_EQ(pre->SeasonArrFree()->at(1), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(pre->SeasonArrPay()->at(1).empty());
    ASSERT_EQ(pre->SeasonArrNeed()->size(), 2u);  // columns 26 and 27 read down the rows
    EXPECT_EQ(pre->SeasonArrNeed()->at(0).at(0), 26);

    auto kept = pre->SeasonArrNeed2();
    PlayerDataManager::Instance()->SetSeasonCollectTarget(2);
    pre->UpdateSeasonData();
    EXPECT_EQ(*pre->SeasonArrNeed2(), std::vector<int>{99});
    EXPECT_EQ(*kept, (std::vector<int>{1, 5}));  // an old reader keeps its list

    PlayerDataManager::Instance()->SetSeasonCollectTarget(1);  // no Bubble_Blue table: the first season's
    pre->UpdateSeasonData();
    EXPECT_EQ(*pre->SeasonArrNeed2(), (std::vector<int>{1, 5}));
    EXPECT_EQ(pre->SeasonArrFree()->at(1), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(app.log().Contains("Data/Season_Bubble_Blue has no rows; using the Star season"));
}

// With no table at all there is no season track, and the game goes on without it.
TEST(PreDataSeason, NoTableAtAllLeavesTheListsEmpty) {
    test::ScopedResources res;
    platform::TestApp app;
    PlayerDataManager::Instance()->SetSeasonCollectTarget(2);
    PreData::Instance()->UpdateSeasonData();
    EXPECT_TRUE(PreData::Instance()->SeasonArrNeed2()->empty());
    EXPECT_TRUE(app.log().Contains("Data/Season_Star has no rows"));
}

// Row L of a season table is what the game reads as season level L, so each row is labelled
// with that level (the first is the starter level, whose need nothing reads).
TEST(PreDataSeason, ShippedTablesLabelEachRowWithTheLevelItIsReadAs) {
    platform::TestApp app;
    for (const char* table : {"Data/Season_Star", "Data/Season_Football", "Data/Season_Bubble_Blue"}) {
        SCOPED_TRACE(table);
        auto grid = CsvTableReader::Instance().ReadTableArrays(table, 2);
        ASSERT_TRUE(grid && !grid->empty());
        for (size_t row = 0; row < grid->size(); ++row) EXPECT_EQ((*grid)[row].at(0), std::to_string(row));
        EXPECT_EQ((*grid)[0].at(1), "0");
    }
}

// The level gates: one row per 50 levels with a random 135..140, the same on every launch.
TEST(PreDataLevelGates, RebuiltFromTheStoredSeed) {
    test::ScopedResources res;
    test::ScopedDataDir data;
    res.Write("Data/Configuration/GameConfiguration.json", R"({"MaxLevel": 120})");
    platform::TestApp::Settings s;
    s.dataDir = data.path();
    CsvGrid first;
    for (int launch = 0; launch < 2; ++launch) {
        platform::TestApp app(s);
        auto gates = *PreData::Instance()->OpenLevel();
        ASSERT_EQ(gates.size(), 2u);
        EXPECT_EQ(gates[0][0], "50");
        EXPECT_EQ(gates[1][0], "100");
        for (auto& row : gates) {
            int v = std::stoi(row[1]);
            EXPECT_GE(v, 135);
            EXPECT_LE(v, 140);
        }
        if (launch == 0) first = gates;
        else EXPECT_EQ(gates, first);
    }
    platform::TestApp app(s);
    EXPECT_NE(platform::Prefs::GetInt("seed", -1), -1);
}

TEST(PreDataLevelGates, FewerThanFiftyLevelsGiveNoGates) {
    test::ScopedResources res;
    res.Write("Data/Configuration/GameConfiguration.json", R"({"MaxLevel": 30})");
    platform::TestApp app;
    EXPECT_TRUE(PreData::Instance()->OpenLevel()->empty());
}

}  // namespace
}  // namespace Pellora
