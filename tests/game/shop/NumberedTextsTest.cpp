// Every number a shop text states, read off the panel in each of the ten languages and checked
// against the table it describes: the piggy bank's drops per won level, its "half" and its
// capacity; the free gold's ads a day and the counts on its bar and button; the offers' value
// tags and struck-out coins against the plain coin pack of the same price. Where a test can
// change the table (the tuning rows), the text follows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "ShopTestSupport.h"
#include "game/data/Common.h"
#include "game/data/CsvTableReader.h"
#include "game/data/Edition.h"
#include "game/data/PreData.h"
#include "game/data/Tuning.h"
#include "game/framework/ScreenFit.h"
#include "game/shop/PiggyBankPanel.h"
#include "platform/core/Format.h"
#include "platform/core/NodeLookup.h"
#include "platform/resources/Resources.h"
#include "platform/store/Json.h"

namespace Pellora::test {
namespace {

// The whole numbers a text states, in order ("12,000" is one).
std::vector<int> NumbersIn(const std::string& text) {
    std::vector<int> out;
    static const std::regex number(R"(\d+(,\d{3})*)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it) {
        std::string digits = it->str();
        digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
        out.push_back(std::stoi(digits));
    }
    return out;
}
bool States(const std::string& text, int n) {
    const std::vector<int> all = NumbersIn(text);
    return std::find(all.begin(), all.end(), n) != all.end();
}

int Cell(const CsvRow& row, const char* column) {
    auto it = row.find(column);
    return it == row.end() || it->second.empty() ? 0 : static_cast<int>(std::lround(std::stod(it->second)));
}

class NumberedTexts : public ShopTest, public ::testing::WithParamInterface<const char*> {
protected:
    NumberedTexts() : segment_(Edition::Get().Segment) {
        // The game's own tuning rows, as the start-up reads them.
        PreData::Instance();
        Common::IsInitialised = false;
        Common::Init();
        pd()->SetSelectLanguage(GetParam());
    }
    // Null when the panel closed itself meanwhile.
    platform::Transform* OpenPanel(PanelId id, const std::vector<std::string>& args = {}) {
        platform::Ref<platform::Transform> root(args.empty() ? panels->LoadPref(id, false) : panels->OpenPanel(id, args, false));
        Run(0.1);
        return root.get();
    }

    // The per-star coins of Data/ResultPanel for the segment the game plays in.
    static std::vector<int> CoinsPerStar() {
        auto doc = platform::ParseJson(platform::Resources::LoadText("Data/ResultPanel").value_or(""));
        const platform::Json* part = doc ? platform::JChild(*doc, "Pay") : nullptr;
        const platform::Json* gold = part ? platform::JChild(*part, "gold") : nullptr;
        std::vector<int> out;
        if (gold && gold->is_array())
            for (const auto& v : *gold) out.push_back(v.get<int>());
        return out;
    }
    // The gold of the shop's plain coin pack (gold alone) at `price`, if it sells one.
    static std::optional<int> PlainPackAt(int cents) {
        for (const CsvRow& row : *PreData::Instance()->Shop()) {
            const bool plain = Cell(row, "Gold") > 0 && Cell(row, "Gems") == 0 && Cell(row, "IsRemoveAd") == 0 &&
                               Cell(row, "Prop1") + Cell(row, "Prop2") + Cell(row, "Prop3") + Cell(row, "Prop4") == 0;
            if (plain && std::lround(std::stod(row.at("Money")) * 100) == cents) return Cell(row, "Gold");
        }
        return std::nullopt;
    }
    // An offer's labels against its row: the struck-out coins are the plain pack of its price, the
    // tag the pack's worth (its gold, each booster at its pack's coins per booster) against them.
    void ExpectOfferAgreesWithItsRow(platform::Transform* bg, const CsvRow& row, const char* tagPath, const char* what) {
        SCOPED_TRACE(what);
        const int gold = Cell(row, "Gold");
        const std::optional<int> plain = PlainPackAt(static_cast<int>(std::lround(std::stod(row.at("Money")) * 100)));
        if (!plain) return;  // no plain pack of its price to weigh it against here
        const double perBooster[4] = {1.0 * Tuning::Get().BoosterPack1Price / Tuning::Get().BoosterPack1Count,
                                      1.0 * Tuning::Get().BoosterPack2Price / Tuning::Get().BoosterPack2Count,
                                      1.0 * Tuning::Get().BoosterPack3Price / Tuning::Get().BoosterPack3Count,
                                      1.0 * Tuning::Get().BoosterPack4Price / Tuning::Get().BoosterPack4Count};
        double worth = gold;
        const char* boosters[4] = {"Prop1", "Prop2", "Prop3", "Prop4"};
        for (int i = 0; i < 4; ++i) worth += Cell(row, boosters[i]) * perBooster[i];
        const int percent = static_cast<int>(std::lround(100 * worth / *plain));
        platform::Transform* tag = bg->Find(tagPath);
        ASSERT_NE(tag, nullptr);
        EXPECT_EQ(Visible(tag->parent()), percent > 100) << "a tag only on a pack that gives more";
        if (percent > 100) {
            EXPECT_EQ(NumbersIn(tag->gameObject()->GetComponent<platform::Text>()->text()), std::vector<int>{percent});
        }
        platform::Transform* was = nullptr;
        {
            platform::OptionalLookup optional;  // the shop's rows and the festival have no struck-out coins
            was = bg->Find("icon1/Text");
        }
        if (was) {
            EXPECT_EQ(Visible(was), *plain < gold) << "struck-out coins only below the pack's own";
            if (*plain < gold) {
                EXPECT_EQ(NumbersIn(TextAt(bg, "icon1/Text")), std::vector<int>{*plain});
            }
            EXPECT_EQ(NumbersIn(TextAt(bg, "icon1/Text2")), std::vector<int>{gold});
        }
    }

    PlayerSegment segment_;
};

// Below half: how much breaks it and how much it holds, and what a won level drops in (one
// star's coins to three stars'); the "half" mark under the bar's middle. A changed capacity
// changes the text.
TEST_P(NumberedTexts, ThePiggyBankStatesItsHalfItsCapacityAndItsDrops) {
    const std::vector<int> perStar = CoinsPerStar();
    ASSERT_EQ(perStar.size(), 3u);
    for (float capacity : {Tuning::Get().PiggyBankCapacity, 3000.0f}) {
        SCOPED_TRACE(capacity);
        TuningOverride tuning([&](Tuning& t) { t.PiggyBankCapacity = capacity; });
        pd()->SetPiggyBank(capacity * 0.2f);
        platform::Transform* root = OpenPanel(PanelId::PiggyBankPanel);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(NumbersIn(TextAt(root, "bg/buyPanel/Text")),
                  (std::vector<int>{static_cast<int>(capacity / 2), static_cast<int>(capacity)}));
        EXPECT_EQ(NumbersIn(TextAt(root, "bg/buyPanel/tip/Text")), (std::vector<int>{perStar[0], perStar[0] + perStar[1] + perStar[2]}));
        const Box bar = WorldBox(root->Find("bg/buyPanel/progress/progress"));
        const Box half = WorldBox(root->Find("bg/buyPanel/progress/Text_min"));
        EXPECT_NEAR((half.x0 + half.x1) / 2, (bar.x0 + bar.x1) / 2, 0.01f * bar.Width()) << "\"half\" marks the bar's middle";
        panels->CloseAllPanel();
        Run(0.5);
    }
}

// The body says how many ads a day there are; the bar counts those watched, the button those
// left, and the two add up to the day's ads.
TEST_P(NumberedTexts, TheFreeGoldsCountsAgree) {
    for (int perDay : {Common::FreeGoldBoxTarget, 7}) {
        SCOPED_TRACE(perDay);
        Common::FreeGoldBoxTarget = perDay;
        pd()->SetFreeGoldCount(2);
        platform::Transform* root = OpenPanel(PanelId::FreeGoldPanel);
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(States(TextAt(root, "bg/Text"), perDay)) << TextAt(root, "bg/Text");
        EXPECT_EQ(NumbersIn(TextAt(root, "bg/Text_progress")), (std::vector<int>{2, perDay}));
        EXPECT_EQ(NumbersIn(TextAt(root, "bg/btn_ad/Text_ad")), std::vector<int>{perDay - 2});
        panels->CloseAllPanel();
        Run(0.5);
    }
}

TEST_P(NumberedTexts, OfferTagsAgreeWithTheirRows) {
    auto shop = PreData::Instance()->Shop();
    auto activity = PreData::Instance()->Activity();
    ASSERT_TRUE(shop && activity && shop->size() > 1 && activity->size() > 3);
    // The stage offer, in its own panel and as a row of the shop.
    pd()->SetStageReward("50");
    pd()->SetStageRewardTime(Common::NowText());
    platform::Transform* stage = OpenPanel(PanelId::StageRewardPanel, {"50"});
    ASSERT_NE(stage, nullptr);
    ExpectOfferAgreesWithItsRow(stage->Find("bg"), (*activity)[4], "Image2/Text", "stage offer");
    panels->CloseAllPanel();
    Run(0.5);
    platform::Transform* shopPanel = OpenPanel(PanelId::ShopPanel);
    ASSERT_NE(shopPanel, nullptr);
    platform::Transform* row = shopPanel->Find("bg/Scroll View/Viewport/Content/activity_StageReward50");
    ASSERT_NE(row, nullptr);
    ExpectOfferAgreesWithItsRow(row, (*activity)[4], "title/tip/Text2", "the shop's stage offer");
    panels->CloseAllPanel();
    Run(0.5);

    // The festival pack of the last day of the year.
    app.AdvanceClock(350.0 * 86400 + 7200);
    const auto festival = std::find_if(activity->begin(), activity->end(), [](const CsvRow& r) {
        auto it = r.find("FestivalName");
        return it != r.end() && it->second == "NewYear";
    });
    ASSERT_NE(festival, activity->end());
    platform::Transform* pack = OpenPanel(PanelId::FestivalPanel, {"1"});
    ASSERT_NE(pack, nullptr);
    ExpectOfferAgreesWithItsRow(pack->Find("bg"), *festival, "tip/Text", "festival pack");
    panels->CloseAllPanel();
    Run(0.5);

    // Last: closing the help pack goes on to the level.
    struct Offer {
        PanelId id;
        const CsvRow& row;
        const char* what;
    };
    for (const Offer& o : {Offer{PanelId::StarterBundlePanel, (*shop)[1], "starter bundle"},
                           Offer{PanelId::SpecialHelpPanel, (*activity)[3], "help pack"}}) {
        platform::Transform* root = OpenPanel(o.id);
        ASSERT_NE(root, nullptr);
        ExpectOfferAgreesWithItsRow(root->Find("bg"), o.row, "Image2/Text", o.what);
        panels->CloseAllPanel();
        Run(0.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, NumberedTexts, ::testing::Values("EN", "CN", "HK", "JP", "RU", "PT", "ES", "DE", "FR", "ID"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace Pellora::test
