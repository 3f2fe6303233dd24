// The meta screens reached from start-up on the three test phones (a 9:16 phone in English, a
// notched tall one in Russian, a 3:4 tablet in Japanese): each stays on the screen's safe area,
// keeps its parts clear of each other and fits its texts. The season pass with its claim
// buttons under their counts, the monthly calendar with its grid and chests, the seven-day
// sign-in with every good of each day inside its cell, and the shops opened as panels covering
// the safe area. The PNGs go to $PELLORA_SCREENSHOT_DIR, else the test's temp folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/Common.h"
#include "game/data/CsvTableReader.h"
#include "game/data/PreData.h"
#include "game/daily/Sign2Panel.h"
#include "game/daily/SignPanel.h"
#include "game/events/SeasonPanel.h"
#include "game/map/SelectLevelPanel.h"
#include "game/shop/ShopPanel.h"
#include "game/shop/ShopPanel_Free.h"
#include "platform/core/Format.h"
#include "tests/game/app/PhoneStartUp.h"

namespace Pellora {
namespace {

using test::Box;
using test::Inside;
using test::Overlap;
using test::Visible;
using test::WorldBox;

class MetaScreensOnPhones : public test::PhoneStartUp {
protected:
    MetaScreensOnPhones() {
        platform::Prefs::SetInt("unlock_level", 40);  // the season runs past level 30
        platform::Prefs::SetString("seasonTime", Common::ToDateText(platform::DateTime::Now().AddDays(-2)));
    }

    // The screen's safe area in world units, from the canvas and the phone's notch and home bar.
    Box SafeArea() {
        Box screen = WorldBox(driver.Find("UICanvas")->transform());
        const float perPixel = screen.Height() / static_cast<float>(GetParam().height);
        screen.y1 -= GetParam().notch * perPixel;
        screen.y0 += GetParam().homeBar * perPixel;
        return screen;
    }
    platform::Transform* OpenOverTheMap(PanelId id) {
        platform::Ref<platform::Transform> root(BaseUIPanel::Instance()->LoadPref(id, true));
        app.RunFor(0.8, Frame);
        return root.get();
    }
    void CloseAll() {
        BaseUIPanel::Instance()->CloseAllPanel();
        app.RunFor(0.6, Frame);
    }
    // Each of `parts` shown on the safe area (a ribbon or a close button may stand over the
    // panel's edge) and clear of the others.
    void ExpectApart(platform::Transform* bg, const std::vector<std::string>& parts) {
        const Box safe = SafeArea();
        for (size_t i = 0; i < parts.size(); ++i) {
            platform::Transform* a = bg->Find(parts[i]);
            ASSERT_TRUE(Visible(a)) << parts[i];
            EXPECT_TRUE(Inside(WorldBox(a), safe)) << parts[i] << " leaves the safe area";
            for (size_t j = i + 1; j < parts.size(); ++j)
                if (platform::Transform* b = bg->Find(parts[j]); Visible(b)) {
                    EXPECT_FALSE(Overlap(WorldBox(a), WorldBox(b))) << parts[i] << " on " << parts[j];
                }
        }
    }
};

// The pass as tall as the phone allows, its bar, list and buttons apart; a claimable reward's
// button sits under its count.
TEST_P(MetaScreensOnPhones, TheSeasonPass) {
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
    // Opened as the player opens it: a tap on the map's season block.
    platform::Transform* block = SelectLevelPanel::Instance()->transform()->Find("Content/UI1/u1/season");
    ASSERT_TRUE(block && driver.Click(block->gameObject()));
    app.RunFor(0.8, Frame);
    ASSERT_NE(SeasonPanel::Instance(), nullptr);
    platform::Transform* root = SeasonPanel::Instance()->transform();
    platform::Transform* bg = root->Find("bg");
    EXPECT_TRUE(Inside(WorldBox(bg), SafeArea())) << "the pass keeps to the safe area";
    ExpectApart(bg, {"title", "progress", "Scroll View", "btn_buy", "btn_close"});
    platform::Transform* rows = bg->Find("Scroll View/Viewport/Content/items");
    int claims = 0;
    for (int i = 0; i < rows->childCount(); ++i)
        for (const char* track : {"free", "pay"}) {
            platform::Transform* cell = rows->GetChild(i)->Find(track);
            platform::Transform* claim = cell->Find("btn_Get");
            if (!Visible(claim)) continue;
            ++claims;
            for (platform::Text* count : cell->Find("show2")->gameObject()->GetComponentsInChildren<platform::Text>(false))
                EXPECT_FALSE(Overlap(WorldBox(count->transform()), WorldBox(claim))) << test::PathOf(count->transform());
        }
    EXPECT_GT(claims, 0) << "the starter row waits to be claimed";
    Look("season_pass", root);
}

// The calendar's page, its play button and the bar of chests apart, every day cell inside the
// grid's page.
TEST_P(MetaScreensOnPhones, TheMonthlyCalendar) {
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
    platform::Transform* root = OpenOverTheMap(PanelId::Sign2Panel);
    Sign2Panel* calendar = Sign2Panel::Instance();
    ASSERT_TRUE(root && calendar);
    platform::Transform* bg = root->Find("bg");
    EXPECT_TRUE(Inside(WorldBox(bg), SafeArea()));
    ExpectApart(bg, {"title", "Scroll View", "Chests/c0", "Chests/c1", "Chests/c2", "btn_close"});
    platform::Transform* page = calendar->PageNode(calendar->CurPage());
    const Box pageBox = WorldBox(page);
    platform::Transform* days = page->Find("content");
    for (int d = 0; d < days->childCount(); ++d) EXPECT_TRUE(Inside(WorldBox(days->GetChild(d)), pageBox)) << d + 1;
    Look("calendar", root);
}

// Every good a day gives has its slot in the day's cell, inside it.
TEST_P(MetaScreensOnPhones, TheSevenDaySignIn) {
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
    platform::Transform* root = OpenOverTheMap(PanelId::SevenDaySignPanel);
    ASSERT_TRUE(root && SignPanel::Instance());
    platform::Transform* bg = root->Find("bg");
    EXPECT_TRUE(Inside(WorldBox(bg), SafeArea()));
    ExpectApart(bg, {"title", "sign/day1", "sign/day3", "sign/day7", "btns/btn_sign", "btns/btn_ad", "btn_close"});
    auto rows = PreData::Instance()->Sign();
    ASSERT_TRUE(rows);
    platform::Transform* cells = bg->Find("sign");
    for (int i = 0; i < cells->childCount() && i < static_cast<int>(rows->size()); ++i) {
        SCOPED_TRACE(i + 1);
        const CsvRow& row = (*rows)[static_cast<size_t>(i)];
        int goods = 0;
        for (const char* column : {"Gold", "Prop1", "Prop2", "Prop3", "Prop4", "Prop5", "Lottery"})
            if (auto it = row.find(column); it != row.end() && !it->second.empty() && it->second != "0") ++goods;
        platform::Transform* cell = cells->GetChild(i);
        platform::Transform* icons = cell->Find("show2/icons");
        int shown = 0;
        for (int s = 0; s < icons->childCount(); ++s) {
            platform::Transform* slot = icons->GetChild(s);
            if (!Visible(slot)) continue;
            ++shown;
            EXPECT_TRUE(Inside(WorldBox(slot->Find("icon")), WorldBox(cell))) << "good " << s + 1 << " leaves its cell";
        }
        EXPECT_EQ(shown, goods) << "every good of the day shows";
    }
    Look("seven_day_sign", root);
}

// Opened over the map, both shops cover the safe area: their top bar below the notch, their list
// above the home bar, the rows stacked.
TEST_P(MetaScreensOnPhones, TheShopsOpenedAsPanels) {
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
    for (PanelId id : {PanelId::ShopPanel, PanelId::ShopPanel_Free}) {
        SCOPED_TRACE(static_cast<int>(id));
        platform::Transform* root = OpenOverTheMap(id);
        ASSERT_NE(root, nullptr);
        platform::Transform* bg = root->Find("bg");
        const Box safe = SafeArea();
        EXPECT_NEAR(WorldBox(bg).y1, safe.y1, 0.01f * safe.Height()) << "the page reaches the notch, not past it";
        EXPECT_NEAR(WorldBox(bg).y0, safe.y0, 0.01f * safe.Height()) << "and the home bar";
        EXPECT_TRUE(Inside(WorldBox(bg->Find("Scroll View")), safe));
        EXPECT_EQ(test::RowsThatDoNotStack(bg->Find("Scroll View/Viewport/Content")), std::vector<std::string>{});
        if (id == PanelId::ShopPanel_Free) {
            // The ad track's steps over the points of the bar they stand for, even after a pop-in.
            platform::Transform* track = bg->Find("Scroll View/Viewport/Content/free_item_ad");
            const Box bar = WorldBox(track->Find("progress"));
            const std::string full = TextAt(track, "progress/Text");  // "count/max"
            const float max = std::stof(full.substr(full.find('/') + 1));
            for (int i = 0; i < 5; ++i) {
                const Box step = WorldBox(track->Find("rewards")->GetChild(i));
                const float at = bar.x0 + bar.Width() * std::stof(TextAt(track->Find("targetText"), "t" + std::to_string(i))) / max;
                EXPECT_NEAR((step.x0 + step.x1) / 2, at, 0.01f * bar.Width()) << "step " << i << " off its count";
            }
        }
        Look(id == PanelId::ShopPanel ? "shop_panel" : "free_shop_panel", root);
        CloseAll();
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, MetaScreensOnPhones, ::testing::Values(test::kPlainPhone, test::kNotchedPhone, test::kTablet),
                         [](const ::testing::TestParamInfo<test::Phone>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Pellora
