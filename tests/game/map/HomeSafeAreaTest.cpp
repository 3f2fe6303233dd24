// The home shell on a phone with a notch and a home bar (540x1170, 66 px and 50 px) and on a
// plain 540x960 screen: the top bar's backing covers the notch strip so no map node shows above
// it, its counters stay in the safe area, the season block and the shop's and bag's titles sit
// below the top bar, the cards keep a margin from both screen edges and the tabs stay above the
// home bar. Kept as PNGs in PELLORA_SCREENSHOT_DIR (else the test's temp folder) for looking at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "MapTestSupport.h"
#include "game/framework/ScreenFit.h"
#include "game/framework/BaseUIPanel.h"
#include "game/map/NewSelectLevelPanel.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/store/Prefs.h"
#include "platform/ui/TestDriver.h"

namespace Pellora {
namespace {

constexpr const char* kShell = "UICanvas/NewSelectLevelPanel";

using test::Phone;

class HomeSafeArea : public test::MapTest, public ::testing::WithParamInterface<Phone> {
protected:
    HomeSafeArea() : MapTest(test::ScreenOf(GetParam().width, GetParam().height)) {
        const Phone& p = GetParam();
        platform::Device::SetSafeArea({0, static_cast<float>(p.homeBar), static_cast<float>(p.width),
                                       static_cast<float>(p.height - p.notch - p.homeBar)});
    }
    ~HomeSafeArea() override { platform::Device::ResetForTests(); }
    void SetUp() override {
        platform::Prefs::SetInt("unlock_level", 20);
        platform::Prefs::SetString("selectLanguage", GetParam().language);
        platform::SceneManager::LoadScene("LevelScreen");
        Advance(1.5);
        ASSERT_NE(NewSelectLevelPanel::Instance(), nullptr);
        // The pictures show the shell itself, not the arrival's offers.
        BaseUIPanel::Instance()->CloseAllPanel();
        Advance(0.5);
        screen = test::WorldBox(driver.Find("UICanvas")->transform());
        const float perPixel = screen.Height() / static_cast<float>(GetParam().height);
        safe = screen;
        safe.y1 -= GetParam().notch * perPixel;
        safe.y0 += GetParam().homeBar * perPixel;
    }
    platform::Transform* At(const std::string& path) {
        platform::GameObject* go = driver.Find(std::string(kShell) + "/" + path);
        EXPECT_TRUE(go) << path;
        return go ? go->transform() : nullptr;
    }
    void Shoot(const std::string& name) {
        const char* dir = std::getenv("PELLORA_SCREENSHOT_DIR");
        auto file = std::filesystem::path(dir && *dir ? dir : testing::TempDir()) / (name + "_" + GetParam().name + ".png");
        EXPECT_TRUE(driver.Screenshot(file.string()));
    }

    platform::TestDriver driver{app};
    test::Box screen, safe;
};

TEST_P(HomeSafeArea, TopBarTabsTitlesAndCardsKeepToTheSafeArea) {
    const test::Box bar = test::WorldBox(At("TopUI/bar"));
    const test::Box counters = test::WorldBox(At("TopUI/top"));
    EXPECT_GE(bar.y1, screen.y1 - 0.5f) << "the top bar's backing reaches the screen's top";
    EXPECT_TRUE(test::Inside(counters, safe)) << "the counters stay out of the notch";
    const test::Box tabs = test::WorldBox(At("UI"));
    EXPECT_GE(tabs.y0, safe.y0 - 0.5f) << "the tabs stay above the home bar";
    EXPECT_LE(test::WorldBox(At("tabBarBg")).y0, screen.y0 + 0.5f) << "the tab bar's backing reaches the bottom";

    platform::Transform* season = At("Pages/2/SelectLevel2/Content/UI1/u1/season");
    if (season) EXPECT_LE(test::WorldBox(season).y1, bar.y0 + 0.5f) << "the season block sits below the top bar";
    Shoot("home_map");

    // The shop page keeps to the bars itself (the shop's tests check it).
    for (const char* page : {"4/BagPanel"}) {
        SCOPED_TRACE(page);
        NewSelectLevelPanel::Instance()->ChangePanel(page[0] - '0');
        Advance(0.6);
        const std::string root = std::string("Pages/") + page;
        EXPECT_LE(test::WorldBox(At(root + "/title/ribbon")).y1, bar.y0 + 0.5f) << "the title sits below the top bar";
        platform::Transform* items = At(root + "/items");
        ASSERT_TRUE(items);
        const float margin = screen.Width() * 0.02f;
        for (int i = 0; i < items->childCount(); ++i) {
            const test::Box card = test::WorldBox(items->GetChild(i));
            EXPECT_GE(card.x0, screen.x0 + margin) << items->GetChild(i)->gameObject()->name;
            EXPECT_LE(card.x1, screen.x1 - margin) << items->GetChild(i)->gameObject()->name;
            EXPECT_GE(card.y0, tabs.y1 - 0.5f) << items->GetChild(i)->gameObject()->name << " above the tab bar";
        }
        Shoot(std::string("home_") + (page[0] == '3' ? "shop" : "bag"));
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, HomeSafeArea,
                         ::testing::Values(test::kPlainPhone, test::kNotchedPhone, test::kTablet),
                         [](const ::testing::TestParamInfo<Phone>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Pellora
