// The fly-in overlay over the home screen and over a level, reached from a fresh start by taps:
// the buy-booster panel's advertisement spins the booster wheel (free edition), whose prize is
// stored before anything moves and then flies to the overlay's counters, which lie exactly over
// the wheel's own (the panel that shows). The home screen's bar is the currency bar.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/GameRegistration.h"
#include "app/LaunchOptions.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Wallet.h"
#include "game/framework/CounterHold.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/ScreenFit.h"
#include "game/ingame/BuyPropTrunPanel.h"
#include "game/ingame/GameUIManager.h"
#include "game/ingame/InGameBoosterButton.h"
#include "game/map/LevelPlayPanel.h"
#include "game/map/NewSelectLevelPanel.h"
#include "game/map/SelectLevelPanel.h"
#include "game/engine/PlayerBubbles.h"
#include "game/rewards/ActionsPanel.h"
#include "game/rewards/BuyPropPanel.h"
#include "game/rewards/TopUI.h"
#include "game/services/IpResolutionServerManager.h"
#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdk/TestSdk.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Text.h"
#include "platform/core/Objects.h"
#include "tests/game/app/PhoneStartUp.h"

namespace Pellora {
namespace {

class FlyInFromStartUp : public test::PhoneStartUp {
protected:
    FlyInFromStartUp() {
        platform::Prefs::SetInt("curGold", 300);
        platform::Prefs::SetInt("lotteryNums", 12);
        // A free-edition player: the buy panel offers its advertisement.
        platform::Prefs::SetString("userGroup", "a");
        platform::Prefs::SetInt("isFree", 1);
        sdk.ads.SetShowOutcome(platform::AdShowOutcome::Completed);
        BuyPropTrunPanel::RandomBelow() = [](int) { return 0; };  // the wheel stops on gold
    }
    ~FlyInFromStartUp() override {
        // Nothing of the overlay or the bar is reported missing or misused on the way.
        for (auto& e : app.log().Entries())
            if (e.level >= platform::LogLevel::Warning &&
                (e.message.find("ActionsPanel") != std::string::npos || e.message.find("TopUI") != std::string::npos ||
                 e.message.find("UIScaleConstraint") != std::string::npos))
                ADD_FAILURE() << "log: " << e.message;
        StopOpeningPanel();
        BuyPropTrunPanel::RandomBelow() = nullptr;
    }
    void Shot(const std::string& what) {
        const char* dir = std::getenv("PELLORA_SCREENSHOT_DIR");
        auto file = std::filesystem::path(dir && *dir ? dir : testing::TempDir()) /
                    (what + "_" + GetParam().name + ".png");
        EXPECT_TRUE(app.System<platform::RenderSystem>().Screenshot(file.string()));
    }
    // The wheel's prize is stored the moment the overlay opens: nothing waits for the flight.
    void ExpectPrizeStoredAtOnce(int goldBefore) {
        ASSERT_TRUE(app.RunUntil([] { return ActionsPanel::Instance() != nullptr; }, 60, Frame)) << "no fly-in";
        const BuyPropTrunPanel* wheel = BuyPropTrunPanel::Instance();
        ASSERT_NE(wheel, nullptr);
        EXPECT_EQ(wheel->WonEntry().kind, 0);
        EXPECT_EQ(pd()->CurGold(), goldBefore + wheel->WonEntry().amount);
        EXPECT_EQ(platform::Prefs::GetInt("curGold", 0), goldBefore + wheel->WonEntry().amount);
    }

    // A reward panel's row of item slots, across the middle of the screen.
    static platform::Transform* SlotRow(platform::Transform* canvas, int slots) {
        auto* row = platform::GameObject::Create("items");
        row->AddComponent<platform::RectTransform>()->SetSizeDelta({1200, 300});
        row->transform()->SetParent(canvas, false);
        for (int i = 0; i < slots; ++i) {
            auto* slot = platform::GameObject::Create("slot" + std::to_string(i));
            slot->AddComponent<platform::RectTransform>()->SetSizeDelta({260, 260});
            slot->transform()->SetParent(row->transform(), false);
            slot->transform()->SetLocalPosition({-350.0f + 350.0f * static_cast<float>(i), 0, 0});
            auto* icon = platform::GameObject::Create("icon");
            icon->AddComponent<platform::RectTransform>()->SetSizeDelta({200, 200});
            icon->transform()->SetParent(slot->transform(), false);
        }
        return row->transform();
    }
};

TEST_P(FlyInFromStartUp, OverTheHomeScreen) {
    platform::Prefs::SetInt("unlock_level", 5);
    ASSERT_TRUE(OpenPanelOnLevelMap("BuyPropPanel:0", "bg/btn_ad"));
    platform::SceneManager::LoadScene("Logo");
    ASSERT_NO_FATAL_FAILURE(ExpectPrizeStoredAtOnce(300));
    NewSelectLevelPanel* shell = NewSelectLevelPanel::Instance();
    // The shell lays out its own bar: being the currency bar too moves it nowhere.
    EXPECT_GE(test::WorldBox(shell->transform()->Find("TopUI/bar")).y1,
              test::WorldBox(shell->transform()->parent()).y1 - 0.5f) << "the bar's backing reaches the screen's top";
    ASSERT_NE(shell, nullptr);
    ASSERT_NE(TopUI::Instance(), nullptr);
    EXPECT_EQ(TopUI::Instance()->transform(), shell->transform()->Find("TopUI")) << "the home bar is the currency bar";
    ActionsPanel* overlay = ActionsPanel::Instance();
    app.Step(Frame);
    // The copies lie over the counters of the panel that shows: the booster wheel's, over the
    // home screen's.
    BuyPropTrunPanel* wheel = BuyPropTrunPanel::Instance();
    ASSERT_NE(wheel, nullptr);
    for (const char* counter : {"gold", "lottery"}) {
        SCOPED_TRACE(counter);
        const platform::Vector3 mine = overlay->transform()->Find(std::string("Content/top/") + counter)->position();
        const platform::Vector3 theirs = wheel->transform()->Find(std::string("Content/top/") + counter)->position();
        EXPECT_NEAR(mine.x, theirs.x, 0.5f);
        EXPECT_NEAR(mine.y, theirs.y, 0.5f);
    }
    app.RunFor(1.3, Frame);  // the coins on their way, the copy counting
    Shot("flyin_home");
    ASSERT_TRUE(app.RunUntil([] { return ActionsPanel::Instance() == nullptr; }, 6, Frame));
    app.RunFor(0.5, Frame);
    auto* gold = shell->transform()->Find("TopUI/top/gold/Text")->gameObject()->GetComponent<platform::Text>();
    EXPECT_EQ(gold->text(), std::to_string(pd()->CurGold())) << "the home counter shows the stored gold";
    BaseUIPanel::Instance()->CloseAllPanel();
    app.RunFor(0.5, Frame);
    // A count-up of the currency bar, as a chest's collection starts it once the gain is stored.
    {
        CounterHold hold(Currency::Gold);
        Wallet::Grant(Currency::Gold, 250, {.reason = "test"});
        CounterHold::Landed(Currency::Gold).Invoke({250, true});
    }
    app.RunFor(0.3, Frame);
    Shot("home_counting");
    app.RunFor(1, Frame);
    EXPECT_EQ(gold->text(), std::to_string(pd()->CurGold()));

    // Goods collected from a reward panel's row (stored first, as the panel stores them): coins,
    // diamonds and items fly from their slots.
    CounterHold goldHold(Currency::Gold), diamondHold(Currency::Diamonds);
    {
        platform::Prefs::Batch batch;
        Wallet::Grant(Currency::Gold, 120, {.reason = "level_box"});
        Wallet::Grant(Currency::Diamonds, 5, {.reason = "level_box"});
        Wallet::Grant(PropType::Booster_Thunder, 2, {.reason = "Free", .source = "level_box"});
    }
    platform::Transform* row = SlotRow(shell->transform()->parent(), 3);
    // A level box's goods: the home screen takes no taps while they fly, and the map's popup
    // queue goes on once they have landed.
    shell->IsCanOperation(false);
    int queued = 0;
    const auto queueId = SelectLevelPanel::Instance()->PanelsShowRequested.Add([&queued] { ++queued; });
    platform::Transform* root = BaseUIPanel::Instance()->LoadPref(PanelId::ActionsPanel, false);
    ASSERT_NE(root, nullptr);
    root->gameObject()->GetComponent<ActionsPanel>()->GoodsActions({"0;120", "7;5", "2;2"}, row, "level_box", true);
    goldHold.Release();  // the reward panel closes as the overlay takes the goods on
    diamondHold.Release();
    app.RunFor(0.8, Frame);
    Shot("goods_home");
    ASSERT_TRUE(app.RunUntil([] { return ActionsPanel::Instance() == nullptr; }, 6, Frame));
    app.Step(Frame);
    EXPECT_EQ(queued, 1);
    EXPECT_FALSE(shell->transform()->Find("mask")->gameObject()->activeSelf()) << "the home screen takes taps again";
    SelectLevelPanel::Instance()->PanelsShowRequested.Remove(queueId);
    app.RunFor(1, Frame);
    EXPECT_EQ(gold->text(), std::to_string(pd()->CurGold()));
    EXPECT_EQ(shell->transform()->Find("TopUI/top/lottery/Text")->gameObject()->GetComponent<platform::Text>()->text(),
              std::to_string(pd()->LotteryNums()));
}

TEST_P(FlyInFromStartUp, OverALevel) {
    pd()->SetCurUnlockLevel(14);
    pd()->SetCurSelectLevel(14);
    platform::SceneManager::LoadScene("Logo");
    ASSERT_TRUE(app.RunUntil([] { return SelectLevelPanel::Instance() != nullptr; }, 20, Frame));
    app.RunFor(1, Frame);
    BaseUIPanel::Instance()->CloseAllPanel();
    app.RunFor(0.5, Frame);
    SelectLevelPanel::Instance()->StartGame(14);
    ASSERT_TRUE(app.RunUntil([] { return LevelPlayPanel::Instance() != nullptr; }, 5, Frame));
    app.RunFor(0.5, Frame);
    ASSERT_TRUE(driver.Click(LevelPlayPanel::Instance()->transform()->Find("bg/plays/btn_play")->gameObject()));
    auto* launcher = static_cast<PlayerBubbles*>(nullptr);
    ASSERT_TRUE(app.RunUntil([&] { return (launcher = platform::FindObjectOfType<PlayerBubbles>()) && launcher->CanSwapBubbles(); },
                             20, Frame));
    app.RunFor(4, Frame);  // the start tip goes
    pd()->SetBoosterCount(PropType::Booster_Light, 0);
    ASSERT_NE(InGameBoosterButton::Find(PropType::Booster_Light), nullptr);
    InGameBoosterButton::Find(PropType::Booster_Light)->Button_Pressed(false);
    ASSERT_TRUE(app.RunUntil([] { return BuyPropPanel::Instance() != nullptr; }, 3, Frame));
    app.RunFor(0.5, Frame);
    platform::Transform* ad = BuyPropPanel::Instance()->transform()->Find("bg/btn_ad");
    ASSERT_TRUE(ad && ad->gameObject()->activeInHierarchy());
    const int gold = pd()->CurGold();
    ad->gameObject()->GetComponent<platform::Button>()->Press();
    ASSERT_NO_FATAL_FAILURE(ExpectPrizeStoredAtOnce(gold));
    app.RunFor(1.3, Frame);
    Shot("flyin_level");
    ASSERT_TRUE(app.RunUntil([] { return ActionsPanel::Instance() == nullptr; }, 6, Frame));
}

INSTANTIATE_TEST_SUITE_P(Phones, FlyInFromStartUp, ::testing::Values(test::kPlainPhone, test::kNotchedPhone, test::kTablet),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Pellora
