// The seven-day sign-in and its extras, opened over the map after start-up (the game has no
// opener for them): one sign per period by the open day only, the paid edition closing after it
// and the free one staying; the ad double (the whole day with double gold before a sign, the
// gold alone after it) and no doubled gold without an ad once the countdown reopened the period;
// a finished run offers nothing. The extras offer only slot SignAds, pay it for a completed ad,
// stay off before any sign, and their countdown's end reopens the sign and closes them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/daily/SignPanel.h"
#include "game/daily/SignPanel2.h"
#include "game/data/Common.h"
#include "game/data/Edition.h"
#include "game/data/GameplayEnums.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Tuning.h"
#include "game/framework/BaseUIPanel.h"
#include "game/map/SelectLevelPanel.h"
#include "game/rewards/RewardPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/store/Prefs.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TestDriver.h"
#include "tests/game/app/StartUpGame.h"

namespace Pellora {
namespace {

class SevenDaySign : public test::StartUpGame {
protected:

    void ToMap() {
        platform::Prefs::SetInt("unlock_level", 30);
        platform::SceneManager::LoadScene("Logo");
        auto scene = [] { return platform::SceneManager::GetActiveScene()->name(); };
        ASSERT_TRUE(app.RunUntil([&] { return scene() == "Logo"; }, 5, Frame));
        ASSERT_TRUE(app.RunUntil([&] { return scene() == "LevelScreen" && SelectLevelPanel::Instance(); }, 60, Frame));
        app.RunFor(2, Frame);
        SelectLevelPanel::Instance()->PanelShowArr.clear();
        BaseUIPanel::Instance()->CloseAllPanel();
        app.RunFor(1, Frame);
    }
    template <class T>
    T* Open(PanelId id) {
        BaseUIPanel::Instance()->LoadPref(id, true);
        app.RunFor(0.6, Frame);
        return T::Instance();
    }
    void CloseEverything() {
        BaseUIPanel::Instance()->CloseAllPanel();
        app.RunFor(0.6, Frame);
    }
    static bool Takes(platform::Transform* root, const char* path) {
        platform::Transform* t = root->Find(path);
        auto* g = t ? t->gameObject()->GetComponent<platform::CanvasGroup>() : nullptr;
        return g && g->blocksRaycasts();
    }
    static std::vector<std::string> Shown() {
        RewardPanel* r = RewardPanel::Instance();
        return r && r->LastRequest() ? r->LastRequest()->rewards : std::vector<std::string>{};
    }
    static int Booster(PropType t) { return PlayerDataManager::Instance()->GetBoosterCount(t); }

    platform::TestDriver driver{app};
};

// Day 2 (gold 150 and a light booster): another day's cell does nothing, the open day's cell
// signs; the booster is stored at once and the reward panel shows the day. The paid edition
// closes after the sign's mark, the free edition stays open; either way the day is signed once.
TEST_F(SevenDaySign, OneSignPerPeriodByTheOpenDay) {
    for (bool freeEdition : {false, true}) {
        SCOPED_TRACE(freeEdition ? "free" : "paid");
        platform::Prefs::SetInt("signDays", 1);
        platform::Prefs::SetString("signTime", "-1");
        platform::Prefs::SetInt("signDouble", 0);
        Edition::SetFree(freeEdition);
        if (!SelectLevelPanel::Instance()) ASSERT_NO_FATAL_FAILURE(ToMap());
        Edition::SetFree(freeEdition);
        PlayerDataManager::Instance()->SetSignDays(1);
        PlayerDataManager::Instance()->SetSignTime("-1");
        SignPanel* panel = Open<SignPanel>(PanelId::SevenDaySignPanel);
        ASSERT_NE(panel, nullptr);
        const int lights = Booster(PropType::Booster_Light);
        driver.Click(panel->transform()->Find("bg/sign/day5")->gameObject());
        EXPECT_EQ(PlayerDataManager::Instance()->SignDays(), 1) << "a later day does not sign";
        ASSERT_TRUE(driver.Click(panel->transform()->Find("bg/sign/day2")->gameObject()));
        EXPECT_EQ(PlayerDataManager::Instance()->SignDays(), 2);
        EXPECT_NE(PlayerDataManager::Instance()->SignTime(), "-1");
        EXPECT_EQ(Booster(PropType::Booster_Light), lights + 1);
        EXPECT_EQ(Shown(), (std::vector<std::string>{freeEdition ? "0;75" : "0;150", "1;1"}));
        app.RunFor(1.2, Frame);
        EXPECT_EQ(SignPanel::Instance() != nullptr, freeEdition);
        if (SignPanel* still = SignPanel::Instance()) {
            EXPECT_FALSE(Takes(still->transform(), "bg/btns/btn_sign")) << "one sign per period";
            still->BtnSign(nullptr);
            EXPECT_EQ(PlayerDataManager::Instance()->SignDays(), 2);
        }
        CloseEverything();
    }
}

// The ad double before a sign gives the whole day with double gold; after it, the gold alone;
// a sign made once the countdown reopened the period is not doubled without another ad.
TEST_F(SevenDaySign, TheAdDoubleAndNoDoubleWithoutAnAd) {
    Edition::SetFree(true);  // the panel stays to be tapped again
    ASSERT_NO_FATAL_FAILURE(ToMap());
    Edition::SetFree(true);
    PlayerDataManager* data = PlayerDataManager::Instance();
    // The free table's day 2: gold 75 and a light booster.
    struct Case { const char* name; const char* signTime; int days; std::vector<std::string> shown; };
    for (const Case& c : {Case{"before the sign", "-1", 1, {"0;150", "1;1"}}, Case{"after the sign", "01/15/2026 09:00:00", 2, {"0;75"}}}) {
        SCOPED_TRACE(c.name);
        data->SetSignDays(c.days);
        data->SetSignTime(c.signTime);
        data->SetSignDouble(0);
        SignPanel* panel = Open<SignPanel>(PanelId::SevenDaySignPanel);
        ASSERT_NE(panel, nullptr);
        const int lights = Booster(PropType::Booster_Light);
        panel->GrantDoubleReward();
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(Booster(PropType::Booster_Light), lights + (c.days == 1 ? 1 : 0)) << "boosters once";
        EXPECT_EQ(data->SignDays(), 2) << "the double signs an unsigned day";
        EXPECT_EQ(data->SignDouble(), 1);
        CloseEverything();
    }
    // The extras' countdown reopened the period on a day whose double was taken.
    data->SetSignDays(2);
    data->SetSignTime("-1");
    data->SetSignDouble(1);
    SignPanel* panel = Open<SignPanel>(PanelId::SevenDaySignPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Takes(panel->transform(), "bg/btns/btn_ad"));
    panel->BtnSign(nullptr);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"0;100", "2;1", "7;2"})) << "day 3 (free table) at its own gold";
}

// A finished run: neither button takes taps and nothing signs or doubles, the table has no
// eighth row to read.
TEST_F(SevenDaySign, AFinishedRunOffersNothing) {
    ASSERT_NO_FATAL_FAILURE(ToMap());
    PlayerDataManager* data = PlayerDataManager::Instance();
    data->SetSignDays(7);
    data->SetSignTime("-1");  // the daily reset reopened the period
    data->SetSignDouble(0);
    SignPanel* panel = Open<SignPanel>(PanelId::SevenDaySignPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Takes(panel->transform(), "bg/btns/btn_sign"));
    EXPECT_FALSE(Takes(panel->transform(), "bg/btns/btn_ad"));
    panel->BtnSign(nullptr);
    panel->GrantDoubleReward();
    EXPECT_EQ(data->SignDays(), 7);
    EXPECT_EQ(data->SignDouble(), 0);
    EXPECT_EQ(RewardPanel::Instance(), nullptr);
    EXPECT_TRUE(panel->BuildDayRewards(7, false, true, "").empty());
}

// The extras: only slot SignAds takes taps; its completed ad pays its cell and offers the next;
// before any sign nothing is offered; the countdown's end reopens the sign and closes the panel.
TEST_F(SevenDaySign, TheExtrasOfferOneSlotAndCountDown) {
    ASSERT_NO_FATAL_FAILURE(ToMap());
    PlayerDataManager* data = PlayerDataManager::Instance();
    TuningOverride tuning([](Tuning& t) { t.SignCooldownSeconds = 60; });
    data->SetSignDays(0);
    data->SetSignAds(0);
    data->SetSignTime("-1");
    SignPanel2* extras = Open<SignPanel2>(PanelId::SignPanel2);
    ASSERT_NE(extras, nullptr);
    EXPECT_FALSE(extras->HasDayRow());
    for (int i = 1; i <= 4; ++i)
        EXPECT_FALSE(Takes(extras->transform(), ("bg/sign2/ads/slot" + std::to_string(i) + "/btn_sign").c_str())) << i;
    CloseEverything();

    data->SetSignDays(5);  // AdReward3 of day 5 is "1=1", a light booster
    data->SetSignAds(2);
    data->SetSignTime(Common::NowText());
    extras = Open<SignPanel2>(PanelId::SignPanel2);
    ASSERT_NE(extras, nullptr);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(Takes(extras->transform(), ("bg/sign2/ads/slot" + std::to_string(i) + "/btn_sign").c_str()), i == 3) << i;
    const int lights = Booster(PropType::Booster_Light);
    sdk.ads.SetShowOutcome(platform::AdShowOutcome::Skipped);
    ASSERT_TRUE(driver.Click(extras->transform()->Find("bg/sign2/ads/slot3/btn_sign")->gameObject()));
    ASSERT_TRUE(app.RunUntil([] { return !BaseUIPanel::Instance()->IsPanelOpen(PanelId::AdLoadingPanel); }, 10, Frame));
    EXPECT_EQ(data->SignAds(), 2) << "a skipped ad pays nothing";
    app.RunFor(6, Frame);  // the next ad loads
    sdk.ads.SetShowOutcome(platform::AdShowOutcome::Completed);
    ASSERT_TRUE(driver.Click(extras->transform()->Find("bg/sign2/ads/slot3/btn_sign")->gameObject()));
    ASSERT_TRUE(app.RunUntil([&] { return data->SignAds() == 3; }, 10, Frame));
    EXPECT_EQ(Booster(PropType::Booster_Light), lights + 1);
    ASSERT_NE(RewardPanel::Instance(), nullptr);
    EXPECT_EQ(RewardPanel::Instance()->LastRequest()->props, (std::optional<std::map<int, int>>{{{1, 1}}}));
    EXPECT_TRUE(Takes(extras->transform(), "bg/sign2/ads/slot4/btn_sign"));

    app.AdvanceClock(61);
    app.RunFor(0.5, Frame);
    EXPECT_EQ(data->SignTime(), "-1") << "the sign reopens";
    EXPECT_EQ(SignPanel2::Instance(), nullptr) << "and the extras close";
}

// Each day's cell shows a picture for every item of its day, the seventh's seven; several items
// are named in one line, and the diamonds keep their own count under their picture.
TEST_F(SevenDaySign, EveryCellShowsEveryItemOfItsDay) {
    ASSERT_NO_FATAL_FAILURE(ToMap());
    PlayerDataManager::Instance()->SetSignDays(0);
    PlayerDataManager::Instance()->SetSignTime("-1");
    SignPanel* panel = Open<SignPanel>(PanelId::SevenDaySignPanel);
    ASSERT_NE(panel, nullptr);
    platform::Transform* cells = panel->transform()->Find("bg/sign");
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(day + 1);
        const std::vector<std::string> items = panel->BuildDayRewards(day, false, true, "");
        platform::Transform* icons = cells->GetChild(day)->Find("show2/icons");
        int shown = 0;
        for (int s = 0; s < icons->childCount(); ++s) shown += icons->GetChild(s)->gameObject()->activeSelf();
        EXPECT_EQ(shown, static_cast<int>(items.size()));
        for (size_t s = 0; s < items.size(); ++s)
            if (items[s].rfind("7;", 0) == 0)
                EXPECT_TRUE(icons->GetChild(static_cast<int>(s))->Find("Text")->gameObject()->activeSelf()) << "the diamonds' count";
    }
    EXPECT_EQ(panel->BuildDayRewards(6, false, true, "").size(), 7u) << "the table's seventh day gives seven items";
}

}  // namespace
}  // namespace Pellora
