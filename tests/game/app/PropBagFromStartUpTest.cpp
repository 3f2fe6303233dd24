// The prop bag reached as a player reaches it, from the start-up: the map's bag button opens it
// over the map, and the home shell's bag tab shows it as its page, without a close. Drawn for a
// look on a plain phone in English and a notched one in Russian, with every text fitting.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/GameRegistration.h"
#include "game/data/GameplayEnums.h"
#include "game/data/PlayerDataManager.h"
#include "game/framework/BaseUIPanel.h"
#include "game/map/NewSelectLevelPanel.h"
#include "game/rewards/BagPanel.h"
#include "game/services/IpResolutionServerManager.h"
#include "platform/app/TestApp.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/sdk/TestSdk.h"
#include "platform/store/Prefs.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Text.h"
#include "tests/game/app/PhoneStartUp.h"
#include "tests/game/framework/PanelTestSupport.h"
#include "tests/game/framework/ScreenFit.h"

namespace Pellora {
namespace {

using test::Phone;
// SetUp waits for the button at this path to be uncovered and the test then taps the same path, so
// both must name one object.
constexpr const char* kBagButton = "UICanvas/NewSelectLevelPanel/Pages/2/SelectLevel2/Content2/btn_bag";

// Each test starts on the map with the bag button uncovered and six kinds of prop in stock. A
// fatal assertion in SetUp keeps the test body from running, so the body can rely on the shell
// being there.
class PropBagFromStartUp : public test::PhoneStartUp {
protected:
    void SetUp() override {
        // Stored before the scene loads, so the level is already in place when the start-up runs.
        platform::Prefs::SetInt("unlock_level", 20);
        platform::SceneManager::LoadScene("Logo");
        ASSERT_TRUE(app.RunUntil([] { return NewSelectLevelPanel::Instance() != nullptr; }, 30, Frame));
        // The arrival's greetings close one after another.
        platform::GameObject* bagButton = driver.Find(kBagButton);
        ASSERT_NE(bagButton, nullptr);
        // Closing one greeting can let the next one open, so each round closes what is open and
        // runs half a second before looking again. The loop gives up after 20 rounds (10 seconds
        // of game time) without failing here; a button still covered then shows up at the test's
        // first click.
        for (int i = 0; i < 20 && !driver.IsTopmostAt(bagButton); ++i) {
            BaseUIPanel::Instance()->CloseAllPanel();
            app.RunFor(0.5, Frame);
        }
        PlayerDataManager* pd = PlayerDataManager::Instance();
        // The six counts all differ, so a count shown in the wrong slot changes the text the test
        // compares.
        pd->SetBoosterCount(PropType::Booster_Light, 3);
        pd->SetBoosterCount(PropType::Booster_Fire, 12);
        pd->SetBoosterCount(PropType::Hammer, 2);
        pd->SetFragmentCount(PropType::Fragment_mine, 40);
        pd->SetFragmentCount(PropType::Fragment_head, 7);
        pd->SetFragmentCount(PropType::InstanceZones_treasureMap, 5);
    }
    void Shoot(const std::string& name) {
        const char* dir = std::getenv("PELLORA_SCREENSHOT_DIR");
        // An unset or empty variable falls back to the test temp directory. The phone's name in
        // the file name keeps one phone's picture from overwriting another's.
        auto file = std::filesystem::path(dir && *dir ? dir : testing::TempDir()) / (name + "_" + GetParam().name + ".png");
        EXPECT_TRUE(driver.Screenshot(file.string()));
    }
    // The kinds shown, slot by slot, as "name:count".
    static std::string Shown(BagPanel* bag) {
        // Slots are read in child order and one whose "p" is inactive is skipped. A slot named 4
        // whose text is x12 adds "4:x12 ", and the space follows the last entry too. Every slot
        // needs a "p" with a "Text" under it, as neither is checked for null.
        std::string out;
        for (int i = 0; i < bag->Content->childCount(); ++i) {
            platform::Transform* slot = bag->Content->GetChild(i);
            platform::Transform* p = slot->Find("p");
            if (!p->gameObject()->activeSelf()) continue;
            out += slot->gameObject()->name + ":" + p->Find("Text")->gameObject()->GetComponent<platform::Text>()->text() + " ";
        }
        return out;
    }
};

TEST_P(PropBagFromStartUp, TheMapsBagButtonAndTheBagTabShowTheBag) {
    // In the order of the slots, with the trailing space Shown leaves. The whole string is
    // compared, so an extra kind on show fails as well as a missing one.
    const std::string owned = "1:x3 4:x12 6:x2 12:x40 16:x7 18:x5 ";
    ASSERT_TRUE(driver.Click(kBagButton));
    app.RunFor(0.6, Frame);
    platform::GameObject* popup = nullptr;
    for (auto [id, go] : BaseUIPanel::Instance()->OpenPanels())
        if (id == PanelId::BagPanel) popup = go;
    ASSERT_NE(popup, nullptr) << "the bag button opens panel 29";
    BagPanel* bag = popup->GetComponent<BagPanel>();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(Shown(bag), owned);
    // The press is held through the fit check and the screenshot, so both see the bag with a slot
    // held down; it is released before the close button is tapped.
    bag->Down(bag->Content->GetChild(2), 6);
    EXPECT_TRUE(test::TextsThatDoNotFit(popup->transform()).empty());
    Shoot("bag_popup");
    bag->Up(bag->Content->GetChild(2), 6);
    ASSERT_TRUE(driver.Click(popup->transform()->Find("bg/btn_close")->gameObject()));
    app.RunFor(0.6, Frame);
    EXPECT_FALSE(BaseUIPanel::Instance()->IsPanelOpen(PanelId::BagPanel));

    ASSERT_TRUE(driver.Click("UICanvas/NewSelectLevelPanel/UI/tab4"));
    app.RunFor(0.8, Frame);
    // The page is looked up in the scene by its path, while the popup above came from the list of
    // open panels.
    platform::GameObject* page = driver.Find("UICanvas/NewSelectLevelPanel/Pages/4/BagPanel");
    ASSERT_NE(page, nullptr);
    BagPanel* pageBag = page->GetComponent<BagPanel>();
    ASSERT_NE(pageBag, nullptr) << "the shell's bag page is the bag";
    EXPECT_EQ(Shown(pageBag), owned);
    // activeSelf reads the button's own flag, so a hidden parent alone would not satisfy this.
    EXPECT_FALSE(pageBag->CloseButton->gameObject()->activeSelf()) << "the page is left by its tabs";
    EXPECT_TRUE(test::TextsThatDoNotFit(page->transform()).empty());
    Shoot("bag_page");
}

// Every test of the fixture runs once per device listed. The device's name becomes the test's
// suffix, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Phones, PropBagFromStartUp, ::testing::Values(test::kPlainPhone, test::kNotchedPhone, test::kTablet),
                         [](const ::testing::TestParamInfo<Phone>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Pellora
