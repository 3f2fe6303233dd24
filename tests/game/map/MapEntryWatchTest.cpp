// The map's per-frame watches: the network watch with its one offline notice, and the side bars
// that slide away while the map scrolls.
#include <gtest/gtest.h>

#include <string>

#include "LevelMapTestSupport.h"
#include "game/data/PreData.h"
#include "platform/core/DateTime.h"
#include "platform/core/Scene.h"
#include "platform/net/Net.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora {
namespace {

class NetworkWatch : public test::LevelMapTest {
protected:
    NetworkWatch() {
        pd().SetCurUnlockLevel(30);
        OpenMap();
        Run(3);  // the greeting chain ends
    }
    platform::Transform* Entry(const std::string& path) { return map()->transform()->Find("Content/UI1/" + path); }
    // The label of an entry when it shows the offline notice, else null.
    platform::GameObject* Notice(const std::string& path, const char* label) {
        platform::Transform* t = Entry(path) ? Entry(path)->Find(label) : nullptr;
        if (!t || !t->gameObject()->activeInHierarchy()) return nullptr;
        auto* text = t->gameObject()->GetComponent<platform::Text>();
        return text && text->text() == PreData::Instance()->GetText(10139) ? t->gameObject() : nullptr;
    }
    int Notices() {
        int n = 0;
        for (auto [path, label] : {std::pair{"u2/left/btn_sign", "Text"}, {"u2/left/btn_adGetGold", "Text_time"},
                                   {"u2/left/btn_turn", "Text"}, {"u2/right/btn_piggyBank", "Text"}})
            n += Notice(path, label) != nullptr;
        return n;
    }
    void Network(bool on) {
        platform::Net::ForceReachability(on ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                                            : platform::NetworkReachability::NotReachable);
    }
    // The sign-in entry's badge: lit while a day of the month is left to sign.
    bool SignBadge() {
        platform::Transform* tip = Entry("u2/left/btn_sign") ? Entry("u2/left/btn_sign")->Find("tip") : nullptr;
        return tip && tip->gameObject()->activeSelf();
    }
};

TEST_F(NetworkWatch, OfflineOneNoticeOnTheFirstVisibleEntryOnlineItGoesAndTheEntriesRefresh) {
    ASSERT_TRUE(Entry("u2/left/btn_sign")->gameObject()->activeInHierarchy());
    Network(false);
    Run(2.1);
    EXPECT_FALSE(Common::IsNetworkOn) << "the watch follows the device";
    EXPECT_TRUE(map()->NoNetworkShown);
    EXPECT_NE(Notice("u2/left/btn_sign", "Text"), nullptr);
    EXPECT_EQ(Notices(), 1) << "only the first visible entry reads offline";
    // While offline nothing more happens, however long.
    ASSERT_TRUE(SignBadge());
    const platform::DateTime today = platform::DateTime::Now();
    pd().SetMonthSignDayMask(today.Year(), today.Month(), std::string(31, '1'));
    Run(6);
    EXPECT_EQ(Notices(), 1);
    EXPECT_TRUE(SignBadge());

    Network(true);
    Run(2.1);
    EXPECT_TRUE(Common::IsNetworkOn);
    EXPECT_FALSE(map()->NoNetworkShown);
    EXPECT_EQ(Notices(), 0);
    EXPECT_FALSE(SignBadge()) << "back online the entries were refreshed";
}

// The notice sits on the entry that was first visible when the network went. If an entry before
// it shows up meanwhile, the reconnect must still take the notice away, not leave it reading
// "offline" while the game is online.
TEST_F(NetworkWatch, TheReconnectTakesTheNoticeFromTheEntryThatCarriesIt) {
    Entry("u2/left/btn_sign")->gameObject()->SetActive(false);
    Network(false);
    Run(2.1);
    ASSERT_NE(Notice("u2/left/btn_adGetGold", "Text_time"), nullptr);
    Entry("u2/left/btn_sign")->gameObject()->SetActive(true);
    Network(true);
    Run(2.1);
    EXPECT_EQ(Notices(), 0);
}

// Arriving offline, the first visible entry says so from the start.
TEST_F(NetworkWatch, AnArrivalOfflineShowsTheNoticeAtOnce) {
    Network(false);
    Common::IsNetworkOn = false;
    OpenMap();
    EXPECT_NE(Notice("u2/left/btn_sign", "Text"), nullptr);
    EXPECT_EQ(Notices(), 1);
}

// The home shell's own notice ("noNetWork" under the shell) follows the device within one
// network check of the HUD manager, which also sits in the map scene.
TEST_F(NetworkWatch, TheHomeShellSaysItIsOfflineWithinTwoSeconds) {
    platform::GameObject* notice = driver.Find("UICanvas/NewSelectLevelPanel/noNetWork");
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->activeSelf());
    Network(false);
    Run(2.0);
    EXPECT_TRUE(notice->activeSelf());
    Shoot("home_offline.png");
    Network(true);
    Run(2.0);
    EXPECT_FALSE(notice->activeSelf());
}

// The map scene takes its own frame-rate figure once, apart from the level's.
using MapFrameRate = test::LevelMapTest;

TEST_F(MapFrameRate, TheMapStoresItsFrameRateSampleOnce) {
    pd().SetLevelFPS(0);
    pd().SetGameFPS(0);
    pd().SetCurUnlockLevel(30);
    OpenMap();
    Run(6);
    const int fps = pd().LevelFPS();
    EXPECT_GT(fps, 0);
    EXPECT_EQ(pd().GameFPS(), 0) << "the level's figure is its own";
    platform::SceneManager::LoadScene("LevelScreen");
    Run(7);
    EXPECT_EQ(pd().LevelFPS(), fps) << "a stored figure is not taken again";
}

class SideBars : public test::LevelMapTest {
protected:
    SideBars() {
        pd().SetCurUnlockLevel(40);
        OpenMap();
        Run(3);
    }
    platform::Vector2 At(const char* path) {
        return dynamic_cast<platform::RectTransform*>(map()->transform()->Find(path))->anchoredPosition();
    }
    float Right() { return At("Content/UI1/u2/right").x; }
    // One frame of the finger moving by dy (the driver steps the frame), or holding still.
    void Frame(float dy) {
        finger_.y -= dy;
        if (dy != 0) driver.Move(finger_);
        else app.Step(1.0 / 60);
    }
    platform::Vector2 finger_{540, 1200};
};

TEST_F(SideBars, SlideAwayWhileTheMapScrollsAndBackOnceItHoldsStill) {
    const platform::Vector2 left = At("Content/UI1/u2/left"), right = At("Content/UI1/u2/right"),
                            top = At("Content/top"), season = At("Content/UI1/u1/season");
    driver.Press(finger_);
    int frames = 0;
    while (!scroller()->isScrolling && frames++ < 10) Frame(20);
    ASSERT_TRUE(scroller()->isScrolling);
    // The slide starts with the scroll and takes 0.2 s (12 frames).
    int slide = 0;
    while (Right() < SelectLevelPanel::kBarsAwayX && slide++ < 60) Frame(20);
    EXPECT_NEAR(slide, 12, 1);
    EXPECT_FLOAT_EQ(Right(), SelectLevelPanel::kBarsAwayX);
    EXPECT_FLOAT_EQ(At("Content/UI1/u2/left").x, -SelectLevelPanel::kBarsAwayX);
    EXPECT_FLOAT_EQ(At("Content/top").y, 380);
    EXPECT_FLOAT_EQ(At("Content/UI1/u1/season").y, 650);

    // The finger holds still: once the scroll ends everything comes back in 0.2 s.
    frames = 0;
    while (scroller()->isScrolling && frames++ < 300) Frame(0);
    ASSERT_FALSE(scroller()->isScrolling);
    for (int i = 0; i < 13; ++i) Frame(0);
    driver.Release(finger_);
    EXPECT_FLOAT_EQ(Right(), right.x);
    EXPECT_FLOAT_EQ(At("Content/UI1/u2/left").x, left.x);
    EXPECT_FLOAT_EQ(At("Content/top").y, top.y);
    EXPECT_FLOAT_EQ(At("Content/UI1/u1/season").y, season.y);
}

}  // namespace
}  // namespace Pellora
