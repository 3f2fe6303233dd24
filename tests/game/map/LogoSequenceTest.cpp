// The logo scene: the settings copied into the shared state, the fades, and the first real
// scene chosen by the highest unlocked level.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "MapTestSupport.h"
#include "game/data/Common.h"
#include "game/data/Edition.h"
#include "game/data/PlayerDataManager.h"
#include "game/framework/LoadingVFX.h"
#include "game/map/LogoPanel.h"
#include "game/map/NewSelectLevelPanel.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TestDriver.h"

namespace Pellora {
namespace {

class LogoSequence : public test::MapTest {
protected:
    ~LogoSequence() override { platform::Device::ResetForTests(); }
    void Start() {
        platform::SceneManager::LoadScene("Logo");
        Advance(0.05);
    }
    // The value of the last report of an analytics property ("<none>" when none was sent).
    std::string Reported(const char* property) {
        const platform::SdkCall* c = sdk.calls.Last("AppAnalytics", "LogEvent", property);
        return c && !c->props.empty() ? c->props.back().second.ToText() : "<none>";
    }
    float Alpha(const char* path) {
        return driver.Find(std::string("UICanvas/LogoPanel/") + path)->GetComponent<platform::CanvasGroup>()->alpha();
    }
    platform::TestDriver driver{app};
};

// Unlock level 1 plays the first level straight away; from level 2 the map opens. Either way
// the load starts 2.4 s after the black fade (1.4 s + 0.5 s) ends.
TEST(LogoFirstScene, ByUnlockLevel) {
    struct Case { int unlock; const char* scene; };
    for (Case c : {Case{1, "GameScreen"}, Case{2, "LevelScreen"}}) {
        SCOPED_TRACE(c.unlock);
        test::MapWorld world;
        platform::Prefs::SetInt("unlock_level", c.unlock);
        platform::SceneManager::LoadScene("Logo");
        double loadAskedAt = -1;
        world.app.RunUntil(
            [&] {
                auto effects = platform::FindObjectsOfType<LoadingVFX>(false);
                if (loadAskedAt < 0 && !effects.empty() && effects.front()->phase() == 1)
                    loadAskedAt = platform::Time::timeAsDouble();
                const std::string& name = platform::SceneManager::GetActiveScene()->name();
                return name == "GameScreen" || name == "LevelScreen";
            },
            12, 1.0 / 60.0);
        EXPECT_NEAR(loadAskedAt, 1.9 + 2.4, 2.5 / 60);
        EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), c.scene);
    }
}

// How much of a drawn element shows: its colour's alpha times every group above it; nothing
// when it or a parent is switched off.
float ShownAlpha(platform::Graphic* g) {
    if (!g->isActiveAndEnabled()) return 0;
    float a = g->color().a;
    for (platform::Transform* t = g->transform(); t; t = t->parent())
        if (auto* group = t->gameObject()->GetComponent<platform::CanvasGroup>()) a *= group->alpha();
    return a;
}

// On a first launch the logo, the cover and the loading effect's logo, text and dimming have
// all left the screen 8 s after the start, over the first level as over the home screen.
TEST(LogoFirstScene, NothingOfTheStartUpStandsOverTheFirstSceneAtEightSeconds) {
    for (int unlock : {1, 5}) {
        SCOPED_TRACE(unlock);
        test::MapWorld world;
        platform::Prefs::SetInt("unlock_level", unlock);
        platform::SceneManager::LoadScene("Logo");
        world.Advance(8.0);
        EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), LogoPanel::FirstSceneFor(unlock));
        EXPECT_EQ(LogoPanel::Instance(), nullptr);
        for (LoadingVFX* effect : platform::FindObjectsOfType<LoadingVFX>(false))
            for (platform::Graphic* g : effect->gameObject()->GetComponentsInChildren<platform::Graphic>(true))
                EXPECT_LT(ShownAlpha(g), 0.02f) << g->gameObject()->name;
    }
}

// The cover names the game once: while the loading effect covers the first scene change (from
// 4.3 s on) its own logo and name never show over the cover's title.
TEST(LogoFirstScene, TheLoadingEffectBringsNoSecondLogo) {
    test::MapWorld world;
    platform::Prefs::SetInt("unlock_level", 5);
    platform::SceneManager::LoadScene("Logo");
    world.Advance(4.4);
    float most = 0;
    bool covered = false;
    for (int frame = 0; frame < 150; ++frame) {  // to 6.9 s
        for (LoadingVFX* effect : platform::FindObjectsOfType<LoadingVFX>(false)) {
            covered = covered || effect->phase() == 1;
            if (platform::Transform* logo = effect->transform()->Find("UI/Canvas/Logo"))
                for (platform::Graphic* g : logo->gameObject()->GetComponentsInChildren<platform::Graphic>(true))
                    most = std::max(most, ShownAlpha(g));
        }
        world.Advance(1.0 / 60);
    }
    EXPECT_TRUE(covered) << "the effect covered the change";
    EXPECT_LT(most, 0.02f);
}

TEST_F(LogoSequence, FadesLogoThenBlackThenCover) {
    Start();
    Advance(0.75);
    EXPECT_NEAR(Alpha("logo"), 1, 0.01f);
    EXPECT_NEAR(Alpha("black"), 0, 0.01f);
    Advance(1.2);  // 1.95 s
    EXPECT_NEAR(Alpha("black"), 1, 0.01f);
    EXPECT_TRUE(driver.Find("UICanvas/LogoPanel/cover/loading")->activeSelf());
    Advance(0.5);
    EXPECT_NEAR(Alpha("cover"), 1, 0.01f);
    EXPECT_EQ(Common::CurScene, SceneName::Logo);
    EXPECT_TRUE(Common::IsFirstMapVisit);
}

// Without a stored user group the player is in the ad segment and not in the free edition.
TEST_F(LogoSequence, NoUserGroupMeansTheAdSegment) {
    platform::Prefs::SetInt("isFree", 1);
    Edition::SetSegment(PlayerSegment::Pay);
    Edition::SetFree(true);
    Start();
    EXPECT_EQ(Edition::Get().Segment, PlayerSegment::Ad);
    EXPECT_FALSE(Edition::Get().IsFree);
    EXPECT_EQ(platform::Prefs::GetInt("isFree", -5), 0);
    EXPECT_NE(PlayerDataManager::Instance()->PrevDayTime(), "-1") << "the first check time is stored";
}

// A stored group brings its edition and flags; a stored edition name overrides the segment when
// the panel starts, and a name that is no segment gives Pay.
TEST(LogoSettings, StoredGroupAndEdition) {
    struct Case { const char* edition; PlayerSegment segment; };
    for (Case c : {Case{"Free", PlayerSegment::Free}, Case{"Gold", PlayerSegment::Pay}}) {
        SCOPED_TRACE(c.edition);
        test::MapWorld world;
        platform::Prefs::SetString("userGroup", "b");
        platform::Prefs::SetInt("isFree", 1);
        platform::Prefs::SetString("gameEdition", c.edition);
        platform::SceneManager::LoadScene("Logo");
        world.Advance(0.05);
        EXPECT_EQ(Common::UserGroup, "b");
        EXPECT_TRUE(Edition::Get().IsFree);
        EXPECT_EQ(Edition::Get().Segment, c.segment);
    }
}

// The ad network text: empty gives AppLovin, a known name that network, an unknown one the
// first network with a diagnostic; the stored text is what is reported.
TEST(LogoSettings, AdNetwork) {
    struct Case { const char* stored; AdNetwork network; const char* reported; };
    for (Case c : {Case{"", AdNetwork::AppLovin, "AppLovin"}, Case{"AdMob", AdNetwork::AdMob, "AdMob"},
                   Case{"Bogus", AdNetwork::AppLovin, "Bogus"}}) {
        SCOPED_TRACE(c.stored);
        test::MapWorld world;
        Common::MainAdNetwork = AdNetwork::AdMob;
        platform::Prefs::SetString("adSDKNetwork", c.stored);
        platform::SceneManager::LoadScene("Logo");
        world.app.Step(1.0 / 60.0);
        EXPECT_EQ(Common::MainAdNetwork, c.network);
        const platform::SdkCall* call = world.sdk.calls.Last("AppAnalytics", "LogEvent", "ad_resource");
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->props.back().second.ToText(), c.reported);
    }
}

// A broken score-mark record costs only itself: the language is still chosen and reported.
TEST_F(LogoSequence, BrokenScoreMarkKeepsTheLanguageSetUp) {
    platform::Device::SetSystemLanguage(platform::SystemLanguage::German);
    platform::Prefs::SetString("markScore", "{\"check1\": [1, 2");
    platform::Prefs::SetString("skipLevel", "not json");
    Start();
    EXPECT_EQ(PlayerDataManager::Instance()->SelectLanguage(), "DE");
    EXPECT_EQ(Reported("setting_languege"), "DE");
    EXPECT_EQ(PlayerDataManager::Instance()->Abj_language_test(), "DE") << "first start: the language test is stored";
    EXPECT_EQ(Reported("abj_language_test"), "DE");
    EXPECT_NE(Reported("install_version"), "<none>");
    EXPECT_EQ(Common::MarkScoreConfig, nullptr);
    EXPECT_GT(app.log().Count(platform::LogLevel::Warning), 0);
}

// The language test is taken only on the very first start.
TEST_F(LogoSequence, LanguageTestOnlyOnTheFirstStart) {
    platform::Prefs::SetInt("game_start_times", 1);  // this start makes it 2
    platform::Prefs::SetString("selectLanguage", "FR");
    Start();
    EXPECT_EQ(PlayerDataManager::Instance()->Abj_language_test(), "");
    EXPECT_EQ(Reported("abj_language_test"), "<none>");
    EXPECT_EQ(Reported("setting_languege"), "FR");
}

}  // namespace
}  // namespace Pellora
