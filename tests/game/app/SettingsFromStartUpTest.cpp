// The settings and the confirm dialog reached by taps from a fresh start: the pause panel from a
// running level, leaving and replaying through the dialog, the map's settings with the language
// picker, the privacy panel and the two-step deletion of the player's data.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/engine/GameLogic.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/GameScreen.h"
#include "game/ingame/GameUIManager.h"
#include "game/ingame/GuidePanel.h"
#include "game/ingame/StartEndTipPanel.h"
#include "game/map/MapTestSupport.h"
#include "game/map/LevelPlayPanel.h"
#include "game/map/NewSelectLevelPanel.h"
#include "game/map/SelectLevelPanel.h"
#include "platform/core/Objects.h"
#include "game/data/DebugAbilities.h"
#include "game/settings/DebugPanel.h"
#include "game/settings/PrivacyPanel.h"
#include "game/settings/SetPanel.h"
#include "game/settings/SetPanel_Language.h"
#include "game/settings/SetPanel_level.h"
#include "game/settings/SettingsPages.h"
#include "game/settings/SurePanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/store/Prefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/game/app/StartUpGame.h"

namespace Pellora {
namespace {

// Drives the settings panels and the confirm dialog in a started game, mostly through real taps,
// and judges the outcome by the stored preferences, the recorded SDK calls, the active scene and
// the panels' singletons. A test seeds the unlocked level, loads the start scene, reaches the map
// and perhaps a level, then opens the panel it needs. Panels open and close over several frames,
// so helpers wait for an instance to appear or go and let half a second pass before the next tap.
// Store checks compare a snapshot taken before the taps with the store afterwards.
class SettingsFromStartUp : public test::StartUpGame {
protected:
    // The dry-run switch is a static of the device, shared by the tests in the process. It is on
    // while a fixture lives, so links are recorded instead of opened, and the destructor turns it
    // off for whatever runs next.
    SettingsFromStartUp() { platform::Device::SetOpenUrlDryRun(true); }
    ~SettingsFromStartUp() override { platform::Device::SetOpenUrlDryRun(false); }

    std::string Scene() { return platform::SceneManager::GetActiveScene()->name(); }
    bool RunUntil(const std::function<bool()>& done, double seconds) { return app.RunUntil(done, seconds, Frame); }
    // Climbs from the node to the root and puts each parent's name in front, so a button under bg
    // under Panel gives "Panel/bg/button". A null transform gives an empty path.
    static std::string PathOf(platform::Transform* t) {
        std::string path;
        for (; t; t = t->parent()) path = t->gameObject()->name + (path.empty() ? "" : "/" + path);
        return path;
    }
    // Taps the button (or switch) at `path` under the panel, then lets a frame run.
    bool Tap(platform::Component* panel, const std::string& path) {
        platform::Transform* t = panel ? panel->transform()->Find(path) : nullptr;
        if (!t) {
            ADD_FAILURE() << "no " << path;
            return false;
        }
        // The objects under the tap point are recorded before the click, because the click itself
        // may close the panel or change the scene. They are reported only if the click fails, to
        // show what covered the target.
        std::vector<std::string> hits;
        for (auto& r : platform::EventSystem::current()->RaycastAll(driver.ScreenPoint(t->gameObject())))
            if (r.gameObject) hits.push_back(PathOf(r.gameObject->transform()));
        bool ok = driver.Click(t->gameObject());
        // One frame runs even after a failed click. The tapped object may be gone after it, so
        // from here on only the copied path strings are used, not the transform.
        app.RunFor(Frame, Frame);
        if (!ok) {
            for (auto& h : hits) ADD_FAILURE() << "hit: " << h;
        }
        // A failed click also brings the log's warnings and errors into the test output, since the
        // cause is often reported there and not at the tap.
        if (!ok)
            for (auto& e : app.log().Entries())
                if (e.level >= platform::LogLevel::Warning) ADD_FAILURE() << "log: " << e.message;
        return ok;
    }
    PlayerDataManager* pd() { return PlayerDataManager::Instance(); }
    bool LevelReady() {
        GameScreen* screen = GameScreen::Instance();
        // The order matters: the scene name and both singletons are checked before anything is
        // read through them, so this can be polled during loading, when neither object exists yet.
        // A started game with locked input still counts as not ready.
        return Scene() == "GameScreen" && screen && screen->Level() && GameLogic::Instance() &&
               GameLogic::Instance()->GameStarted && !screen->IsInputLocked;
    }
    // Counts the matching calls recorded so far, not those since the last look. A test that
    // expects one more event therefore reads the count before its taps and compares with that
    // number plus one.
    int Tracked(const char* event) { return sdk.calls.Count("AppAnalytics", "LogEvent", event); }

    // A player with levels up to `unlocked` arrives on the map; its popups are closed.
    void StartOnTheMap(int unlocked) {
        // Both values go into the store before the start scene loads, so that start-up already
        // finds them. With 9, levels up to 9 are unlocked and 9 is also the last one selected.
        platform::Prefs::SetInt("unlock_level", unlocked);
        platform::Prefs::SetInt("last_selected_level", unlocked);
        platform::SceneManager::LoadScene("Logo");
        // A failed ASSERT leaves only this helper, and the calling test goes on. That is why
        // callers check the pointers they need again before using them.
        ASSERT_TRUE(RunUntil([&] { return Scene() == "LevelScreen" && NewSelectLevelPanel::Instance(); }, 30));
        // The map opens its popups by itself after loading. Closing them at once would miss those
        // still to come, and a late popup would lie over the buttons the test taps.
        app.RunFor(3, Frame);
        BaseUIPanel::Instance()->CloseAllPanel();
        app.RunFor(0.5, Frame);
    }
    void OpenMapSettings() {
        ASSERT_TRUE(Tap(NewSelectLevelPanel::Instance(), "TopUI/top/btn_set")) << "the map's settings button";
        ASSERT_TRUE(RunUntil([] { return SetPanel_level::Instance() != nullptr; }, 2));
        app.RunFor(0.5, Frame);
    }
    // Level `select` of `unlocked`, started from the map's start dialog after a fresh start.
    void StartLevel(int select, int unlocked) {
        StartOnTheMap(unlocked);
        // The map is looked up only after the start-up wait, because the scene load creates it.
        // StartGame does not enter the level yet: it brings up the start dialog, whose play button
        // is then tapped.
        auto* map = platform::FindObjectOfType<SelectLevelPanel>();
        ASSERT_NE(map, nullptr);
        map->StartGame(select);
        ASSERT_TRUE(RunUntil([] { return LevelPlayPanel::Instance() != nullptr; }, 3)) << "the start dialog";
        app.RunFor(0.5, Frame);
        ASSERT_TRUE(Tap(LevelPlayPanel::Instance(), "bg/plays/btn_play"));
        ASSERT_TRUE(RunUntil([&] { return LevelReady(); }, 30)) << "the level never became playable";
        // The level's banner shows first; the player pauses once it has gone.
        app.RunFor(0.5, Frame);
        // The half second before this wait gives the banner time to appear; without it the
        // condition could hold before the banner exists. Readiness is tested again because the
        // banner or a guide may follow the moment the level first became playable.
        ASSERT_TRUE(RunUntil([&] { return LevelReady() && !StartEndTipPanel::Instance() && !GuidePanel::Instance(); }, 15));
        app.RunFor(0.5, Frame);
    }
    void OpenPause() {
        ASSERT_TRUE(Tap(GameUIManager::Instance(), "TopBar/Normal/Btn_setting"));
        ASSERT_TRUE(RunUntil([] { return SetPanel::Instance() != nullptr; }, 2)) << "the pause panel";
        app.RunFor(0.5, Frame);
    }
    // From the pause panel to the confirm dialog in `mode` (it opens once the pause has closed).
    SurePanel* AskFromPause(const char* button, const char* mode) {
        OpenPause();
        // A failed tap has already reported itself, so null is enough for the caller, whose
        // ASSERT_NE then ends the test. The checks below are EXPECTs because gtest's ASSERT macros
        // need a function returning void.
        if (!Tap(SetPanel::Instance(), button)) return nullptr;
        EXPECT_TRUE(RunUntil([] { return SurePanel::Instance() != nullptr; }, 2));
        app.RunFor(0.5, Frame);
        SurePanel* sure = SurePanel::Instance();
        EXPECT_EQ(SetPanel::Instance(), nullptr) << "the pause closed first";
        if (sure) EXPECT_EQ(sure->Mode(), mode);
        return sure;
    }
    std::string TextAt(platform::Component* panel, const std::string& path) {
        platform::Transform* t = panel ? panel->transform()->Find(path) : nullptr;
        auto* text = t ? t->gameObject()->GetComponent<platform::Text>() : nullptr;
        // A missing panel, node or text component yields a marker holding the path, so a
        // comparison fails with a readable message instead of dereferencing null.
        return text ? text->text() : "<no text at " + path + ">";
    }
    bool Shown(platform::Component* panel, const std::string& path) {
        platform::Transform* t = panel ? panel->transform()->Find(path) : nullptr;
        // Uses the state in the hierarchy, so a node that is active itself but sits under an
        // inactive parent counts as hidden. A null panel or an unknown path also gives false.
        return t && t->gameObject()->activeInHierarchy();
    }
    // What the player's taps changed in the store; the frame-rate sample the map takes by itself
    // is no choice of theirs.
    static std::map<std::string, std::string> Changed(const std::map<std::string, std::string>& before) {
        // Compares the earlier snapshot with the store as it is now; an empty result means that
        // nothing else was written in between. Erasing the sample is harmless when it did not
        // change.
        auto changed = test::ChangedValues(before, test::StoredValues());
        changed.erase("LevelFPS");
        return changed;
    }
    // Kept for looking at when PELLORA_SCREENSHOT_DIR names a folder.
    void Shoot(const char* name) {
        // Without the variable, or with an empty one, nothing is captured and the test goes on.
        // When a folder is named, a screenshot that fails to save fails the test.
        const char* dir = std::getenv("PELLORA_SCREENSHOT_DIR");
        if (dir && *dir) EXPECT_TRUE(driver.Screenshot((std::filesystem::path(dir) / name).string()));
    }

    // The driver is bound to the app of the base class, which is fully constructed before this
    // member is.
    platform::TestDriver driver{app};
};

// ---------------------------------------------------------------- the pause panel

TEST_F(SettingsFromStartUp, PauseSwitchesStoreTheirValuesAndLeaveTheVibrationFlag) {
    StartLevel(7, 9);
    OpenPause();
    Shoot("pause.png");
    SetPanel* pause = SetPanel::Instance();
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(Shown(pause, "bg/btn_continue")) << "no developer button in a player's game";
    EXPECT_EQ(TextAt(pause, "bg/title/Text"), PreData::Instance()->GetText(10021));
    // Off is stored as 2 for music, sound and dots but as 0 for the vibration; on is 1 for all
    // four. The switches start on, so the first tap must store the off value. The fallback of -9
    // is neither value, so a missing key cannot pass.
    struct Case { const char* path; const char* key; int off, on; };
    for (auto c : {Case{"bg/btn_music", "IsMusic", 2, 1}, Case{"bg/btn_sound", "IsSound", 2, 1},
                   Case{"bg/btn_tip", "IsShowDots", 2, 1}, Case{"bg/btn_shock", "isShock", 0, 1}}) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(Tap(pause, c.path));
        EXPECT_EQ(platform::Prefs::GetInt(c.key, -9), c.off);
        ASSERT_TRUE(Tap(pause, c.path));
        EXPECT_EQ(platform::Prefs::GetInt(c.key, -9), c.on);
    }
    // This switch runs the other way round from the four above: it starts off, so the first tap
    // stores 1. The flag in memory and the two switch pictures must change together with the
    // stored value.
    ASSERT_TRUE(Tap(pause, "bg/btn_color"));
    EXPECT_EQ(platform::Prefs::GetInt("IsColorBlindMode", -9), 1);
    EXPECT_TRUE(Common::IsColorBlind);
    EXPECT_TRUE(Shown(pause, "bg/btn_color/Background/Checkmark/Image"));
    EXPECT_FALSE(Shown(pause, "bg/btn_color/Background/Image"));
    ASSERT_TRUE(Tap(pause, "bg/btn_color"));
    EXPECT_EQ(platform::Prefs::GetInt("IsColorBlindMode", -9), 0);
    EXPECT_FALSE(platform::Prefs::HasKey("isUseShock")) << "only the map's settings mark the vibration as chosen";

    // Closed and opened again: the switches show what is stored, and opening stores nothing.
    ASSERT_TRUE(Tap(pause, "bg/btn_sound"));
    ASSERT_TRUE(Tap(pause, "bg/btn_close"));
    ASSERT_TRUE(RunUntil([] { return SetPanel::Instance() == nullptr; }, 2));
    // The snapshot is taken after the close and before the reopening, so anything written merely
    // by opening shows up as a change. The sound was left off on purpose: a panel that ignored the
    // store and showed its default would be caught.
    auto before = test::StoredValues();
    OpenPause();
    auto* sound = SetPanel::Instance()->transform()->Find("bg/btn_sound")->gameObject()->GetComponent<platform::Toggle>();
    EXPECT_FALSE(sound->isOn());
    EXPECT_TRUE(Changed(before).empty());
}

// ---------------------------------------------------------------- leaving and replaying a level

TEST_F(SettingsFromStartUp, QuittingALowerLevelMovesTheMapToTheNextOne) {
    StartLevel(7, 9);
    // The baseline is taken before the dialog opens, so the check at the end proves that the whole
    // way out reports the exit exactly once.
    int exits = Tracked("exit_level");
    SurePanel* sure = AskFromPause("bg/btn_back", "quit");
    ASSERT_NE(sure, nullptr);
    Shoot("sure_quit.png");
    EXPECT_EQ(TextAt(sure, "bg/quit/title/Text"), PreData::Instance()->GetText(10111));
    ASSERT_TRUE(Tap(sure, "bg/quit/btn_quit"));
    ASSERT_TRUE(RunUntil([&] { return Scene() == "LevelScreen"; }, 10)) << "back on the map";
    // Level 7 was left while 9 was unlocked, so the map selects 7 + 1 = 8, neither the level just
    // left nor the highest one.
    EXPECT_EQ(pd()->CurSelectLevel(), 8);
    EXPECT_EQ(Tracked("exit_level"), exits + 1);
}

// A board whose first colour count is 0 (nothing counted yet) still reports a clean ratio.
TEST_F(SettingsFromStartUp, LeavingBeforeTheFirstCountReportsANumber) {
    StartLevel(7, 9);
    // The counts are zeroed only once the level runs, as the game logic object exists from then
    // on. Both are 0, so a plain division for the ratio would be 0 / 0.
    GameLogic::Instance()->TotalBubbleCount = 0;
    GameLogic::Instance()->LastBubbleCount = 0;
    SurePanel* sure = AskFromPause("bg/btn_back", "quit");
    ASSERT_NE(sure, nullptr);
    ASSERT_TRUE(Tap(sure, "bg/quit/btn_quit"));
    ASSERT_TRUE(RunUntil([&] { return Scene() == "LevelScreen"; }, 10));
    const platform::SdkCall* exit = sdk.calls.Last("AppAnalytics", "LogEvent", "exit_level");
    ASSERT_NE(exit, nullptr);
    const platform::SdkValue* ratio = platform::FindProperty(exit->props, "exit_level_clean_ratio");
    ASSERT_NE(ratio, nullptr);
    // In floating point 0 / 0 is NaN, which isfinite rejects along with the infinities. The bounds
    // after it also pin the value to a percentage between 0 and 100.
    EXPECT_TRUE(std::isfinite(ratio->AsDouble())) << ratio->ToText();
    EXPECT_GE(ratio->AsDouble(), 0);
    EXPECT_LE(ratio->AsDouble(), 100);
}

TEST_F(SettingsFromStartUp, ReplayListsTheCarriedRocketsAndClearsThem) {
    StartLevel(7, 9);
    // Set after the level has started and before the dialog opens, because the dialog shows the
    // count it finds: 3 rockets appear as "x3".
    LevelAttempt::Current().RocketItemCount = 3;
    SurePanel* sure = AskFromPause("bg/btn_replay", "replay");
    ASSERT_NE(sure, nullptr);
    Shoot("sure_replay.png");
    EXPECT_TRUE(Shown(sure, "bg/replay/tip"));
    EXPECT_TRUE(Shown(sure, "bg/replay/tip/icons/i1"));
    EXPECT_EQ(TextAt(sure, "bg/replay/tip/icons/i1/Text"), "x3");
    int replays = pd()->GetLevelStat(7, LevelStat::RePlayCount);
    ASSERT_TRUE(Tap(sure, "bg/replay/rePlays/btn_replay"));
    // Both calls go straight to the dialog while the interstitial of the first tap is still under
    // way. Neither may take effect: a second replay would add 2 to the statistic, and the quit
    // would leave the level.
    sure->ReplayWithInterstitial();  // a second tap while the first is under way
    sure->QuitWithInterstitial();
    ASSERT_TRUE(RunUntil([] { return SurePanel::Instance() == nullptr; }, 10)) << "after the interstitial";
    EXPECT_EQ(Scene(), "GameScreen") << "the level restarts where it is";
    EXPECT_EQ(LevelAttempt::Current().RocketItemCount, 0);
    EXPECT_EQ(pd()->GetLevelStat(7, LevelStat::RePlayCount), replays + 1) << "one replay, counted once";
    // Two more seconds give a wrongly accepted quit time to change the scene, which a check right
    // after the dialog closed could miss.
    app.RunFor(2, Frame);
    EXPECT_EQ(Scene(), "GameScreen");
}

TEST_F(SettingsFromStartUp, AnAdvertisementReplayKeepsOneRocket) {
    StartLevel(12, 12);
    LevelAttempt::Current().RocketItemCount = 3;
    SurePanel* sure = AskFromPause("bg/btn_replay", "replay");
    ASSERT_NE(sure, nullptr);
    ASSERT_TRUE(Shown(sure, "bg/replay/rePlays/btn_replayAd")) << "past the rocket feature's start level";
    ASSERT_TRUE(Tap(sure, "bg/replay/rePlays/btn_replayAd"));
    ASSERT_TRUE(RunUntil([] { return SurePanel::Instance() == nullptr; }, 10)) << "the advertisement completed" << sdk.calls.Describe();
    // Of 3 carried rockets the advertisement replay leaves 1, whereas the plain replay leaves 0.
    EXPECT_EQ(LevelAttempt::Current().RocketItemCount, 1);
}

// ---------------------------------------------------------------- the map's settings

TEST_F(SettingsFromStartUp, MapSettingsMarkTheVibrationChosenAndOpenTheConfirmDialogOnlyAfterClosing) {
    StartOnTheMap(9);
    OpenMapSettings();
    Shoot("map_settings.png");
    SetPanel_level* settings = SetPanel_level::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(TextAt(settings, "bg/btn_login/Text"), PreData::Instance()->GetText(10152)) << "not logged in";
    ASSERT_TRUE(Tap(settings, "bg/btn_shock"));
    EXPECT_EQ(platform::Prefs::GetInt("isShock", -9), 0);
    // Unlike the pause panel's switch, this one also writes the mark that the player chose. The
    // mark stays 1 when the second tap turns the vibration back on.
    EXPECT_EQ(platform::Prefs::GetInt("isUseShock", -9), 1);
    ASSERT_TRUE(Tap(settings, "bg/btn_shock"));
    EXPECT_EQ(platform::Prefs::GetInt("isShock", -9), 1);
    EXPECT_EQ(platform::Prefs::GetInt("isUseShock", -9), 1) << "set once, never back";
    ASSERT_TRUE(Tap(settings, "bg/btn_music"));
    EXPECT_EQ(platform::Prefs::GetInt("IsMusic", -9), 2);

    // The login button only shows the state.
    auto before = test::StoredValues();
    settings->OnLink("Privacy");
    EXPECT_EQ(platform::Device::lastOpenedURL(), SettingsPages::PrivacyPolicy);
    settings->OnLink("Service");
    EXPECT_EQ(platform::Device::lastOpenedURL(), SettingsPages::TermsOfService);
    EXPECT_EQ(SetPanel_level::Instance(), settings) << "the links leave the panel open";

    // Quit asks first, and only once this panel has gone.
    ASSERT_TRUE(Tap(settings, "bg/btn_back"));
    // Tap has run a single frame, too soon for the panel to have closed, so the dialog must not
    // exist yet. The settings pointer is not used again after this, since its panel is about to
    // go.
    EXPECT_EQ(SurePanel::Instance(), nullptr);
    ASSERT_TRUE(RunUntil([] { return SurePanel::Instance() != nullptr; }, 2));
    app.RunFor(0.5, Frame);
    EXPECT_EQ(SetPanel_level::Instance(), nullptr);
    EXPECT_EQ(SurePanel::Instance()->Mode(), "quit game");
    // The "quit game" mode uses the same bg/quit group of the dialog as leaving a level does, so
    // the mode checked above is what tells the two questions apart.
    ASSERT_TRUE(Tap(SurePanel::Instance(), "bg/quit/btn_keep")) << "keep playing";
    ASSERT_TRUE(RunUntil([] { return SurePanel::Instance() == nullptr; }, 2));
    EXPECT_TRUE(Changed(before).empty());
}

TEST_F(SettingsFromStartUp, TheHiddenTapsOpenTheDebugPanelOnlyInADebugBuild) {
    StartOnTheMap(9);
    OpenMapSettings();
    SetPanel_level* settings = SetPanel_level::Instance();
    // The title taps come first, then the version taps, each in the number the panel's own
    // constants give, so the test follows a change of those numbers.
    for (int i = 0; i < SetPanel_level::DebugTitleTaps; ++i) ASSERT_TRUE(Tap(settings, "bg/title"));
    for (int i = 0; i < SetPanel_level::DebugVersionTaps; ++i) ASSERT_TRUE(Tap(settings, "bg/btn_Version"));
    app.RunFor(0.5, Frame);
    // Compared for equality, so the test checks both builds: the panel must open where the debug
    // abilities are compiled in and stay away where they are not.
    EXPECT_EQ(DebugPanel::Instance() != nullptr, kDebugAbilities);
}

TEST_F(SettingsFromStartUp, RussianFromTheMapSettingsRebuildsTheMapInRussian) {
    StartOnTheMap(9);
    OpenMapSettings();
    int clicks = pd()->LanguageBtnClickCount();
    ASSERT_TRUE(Tap(SetPanel_level::Instance(), "bg/btn_Language"));
    ASSERT_TRUE(RunUntil([] { return SetPanel_Language::Instance() != nullptr; }, 2));
    app.RunFor(0.5, Frame);
    EXPECT_EQ(pd()->LanguageBtnClickCount(), clicks + 1);
    EXPECT_EQ(Tracked("language_button_click"), 1);
    Shoot("language.png");
    SetPanel_Language* picker = SetPanel_Language::Instance();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(TextAt(picker, "bg/Scroll View/Viewport/Content/1/Text"), "Русский");
    ASSERT_TRUE(Tap(picker, "bg/Scroll View/Viewport/Content/1/Toggle"));
    EXPECT_EQ(picker->SelectedRow(), 1);
    // Tapping a row only moves the picker's selection; the player's language stays "EN" until the
    // save button writes "RU".
    EXPECT_EQ(pd()->SelectLanguage(), "EN") << "nothing stored before the save";
    ASSERT_TRUE(Tap(picker, "bg/btn_save"));
    EXPECT_EQ(platform::Prefs::GetString("selectLanguage"), "RU");
    // The scene had this name before the save as well, so the name alone would prove nothing. The
    // wait also needs the picker gone and a map panel present, and popups are then cleared as
    // after a fresh start.
    ASSERT_TRUE(RunUntil([&] { return Scene() == "LevelScreen" && NewSelectLevelPanel::Instance() && !SetPanel_Language::Instance(); }, 10));
    app.RunFor(3, Frame);
    BaseUIPanel::Instance()->CloseAllPanel();
    app.RunFor(0.5, Frame);
    OpenMapSettings();
    EXPECT_EQ(TextAt(SetPanel_level::Instance(), "bg/title/Text"), "Настройки");
    Shoot("map_settings_ru.png");
}

// ---------------------------------------------------------------- privacy and deleting the data

TEST_F(SettingsFromStartUp, DeletingTheDataAsksTwiceAndCancellingEitherChangesNothing) {
    StartOnTheMap(9);
    // An easily recognised amount, put directly into the store. It must survive both cancelled
    // rounds and be gone after the confirmed deletion.
    platform::Prefs::SetInt("curGold", 777);
    OpenMapSettings();
    ASSERT_TRUE(Tap(SetPanel_level::Instance(), "bg/btn_privacy"));
    ASSERT_TRUE(RunUntil([] { return PrivacyPanel::Instance() != nullptr; }, 2));
    app.RunFor(0.5, Frame);
    Shoot("privacy.png");
    PrivacyPanel* privacy = PrivacyPanel::Instance();
    // The two links are tapped in turn, so each check has to see the recorded address change and
    // cannot pass on the one left by the tap before. The second round shows that the panel still
    // takes taps after opening links.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Tap(privacy, "bg/btn_service"));
        EXPECT_EQ(platform::Device::lastOpenedURL(), SettingsPages::TermsOfService);
        ASSERT_TRUE(Tap(privacy, "bg/btn_privacy"));
        EXPECT_EQ(platform::Device::lastOpenedURL(), SettingsPages::PrivacyPolicy);
    }
    EXPECT_EQ(PrivacyPanel::Instance(), privacy) << "the links never close the panel";

    auto askFirst = [&] {
        EXPECT_TRUE(Tap(PrivacyPanel::Instance(), "bg/btn_clearData"));
        EXPECT_TRUE(RunUntil([] { return SurePanel::Instance() != nullptr; }, 2));
        app.RunFor(0.5, Frame);
        EXPECT_EQ(SurePanel::Instance()->Mode(), "delData");
        return SurePanel::Instance();
    };
    // Answering yes to the first question opens a new dialog object within the frame that Tap
    // runs, while the first is still closing. After another half second the singleton must still
    // be the second: the closing dialog may not clear or replace it.
    auto askSecond = [&] {
        SurePanel* first = askFirst();
        EXPECT_TRUE(Tap(first, "bg/delData/btn_yes"));
        SurePanel* second = SurePanel::Instance();
        EXPECT_NE(second, first);
        EXPECT_EQ(second ? second->Mode() : "", "delData2");
        app.RunFor(0.5, Frame);
        EXPECT_EQ(SurePanel::Instance(), second) << "the first dialog's close leaves the second in charge";
        return second;
    };
    // One snapshot serves both cancelled rounds, so the second comparison would also catch a late
    // write from the first.
    const auto before = test::StoredValues();
    ASSERT_TRUE(Tap(askFirst(), "bg/delData/btn_cancel"));
    app.RunFor(0.5, Frame);
    for (auto& [key, value] : Changed(before))
        ADD_FAILURE() << "cancelled at the first question, yet " << key << " = " << value;
    SurePanel* second = askSecond();
    ASSERT_NE(second, nullptr);
    Shoot("delete_second.png");
    ASSERT_TRUE(Tap(second, "bg/delData/btn_cancel"));
    app.RunFor(0.5, Frame);
    for (auto& [key, value] : Changed(before))
        ADD_FAILURE() << "cancelled at the second question, yet " << key << " = " << value;
    EXPECT_EQ(PrivacyPanel::Instance(), privacy) << "still open beneath";

    // The earlier cancel closed the second question, so the way starts again at the first one; the
    // privacy panel beneath is still open for it.
    second = askSecond();
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(Tap(second, "bg/delData/btn_yes"));
    ASSERT_TRUE(RunUntil([&] { return Scene() == "Logo"; }, 5)) << "the game starts over";
    EXPECT_NE(platform::Prefs::GetInt("curGold", -1), 777);
    EXPECT_EQ(PlayerDataManager::Instance()->CurUnlockLevel(), 1) << "every value back to its default";
    // With the progress wiped, start-up takes a different way from the one in StartOnTheMap: it
    // leads from the first scene into a running level instead of to the map.
    ASSERT_TRUE(RunUntil([&] { return LevelReady(); }, 30)) << "a first launch: straight into level 1";
}

// ---------------------------------------------------------------- a zone level's lives

class ZoneDialog : public SettingsFromStartUp {
protected:
    // The dialog as a new, unscored level of the bee zone asks it, with `lives` left.
    SurePanel* Ask(const char* mode, int lives) {
        // No zone level is played. The dialog reads the current attempt and the zone's stored
        // progress, so setting these and opening it over the map is enough. Unlocked and selected
        // level are both 3, which makes it the newest level, where leaving or replaying costs a
        // life.
        LevelAttempt::Current().Mode = GameMode::InstanceZones;
        LevelAttempt::Current().Zone = InstanceZoneId::Bee;
        pd()->SetInstanceZoneUnlockLevel(InstanceZoneId::Bee, 3);
        pd()->SetInstanceZoneSelectedLevel(InstanceZoneId::Bee, 3);
        pd()->SetInstanceZoneLives(InstanceZoneId::Bee, lives);
        BaseUIPanel::Instance()->OpenPanel(PanelId::SurePanel, {mode}, true);
        app.RunFor(0.5, Frame);
        return SurePanel::Instance();
    }
    bool LifeRunOutOpen() {
        // The dialog about having no lives left is found in the list of open panels by its id,
        // since the confirm dialog remains open under it.
        for (auto& [id, go] : BaseUIPanel::Instance()->OpenPanels())
            if (id == PanelId::Panels) return true;
        return false;
    }
};

TEST_F(ZoneDialog, ReplayingANewLevelSpendsALifeAndTheLastOneOnlyByLeaving) {
    StartOnTheMap(9);
    SurePanel* sure = Ask("quit", 2);
    ASSERT_NE(sure, nullptr);
    EXPECT_TRUE(Shown(sure, "TopUI")) << "the zone's lives above the dialog";
    EXPECT_TRUE(Shown(sure, "bg/quit/btn_replay/life"));
    EXPECT_TRUE(Shown(sure, "bg/quit/btn_quit/life"));
    Shoot("sure_zone.png");
    ASSERT_TRUE(Tap(sure, "bg/quit/btn_replay"));
    ASSERT_TRUE(RunUntil([] { return SurePanel::Instance() == nullptr; }, 10));
    // Two lives less one for the replay leaves 1, so the panel for no lives must stay closed.
    EXPECT_EQ(pd()->GetInstanceZoneLives(InstanceZoneId::Bee), 1);
    EXPECT_FALSE(LifeRunOutOpen());

    // With a single life the replay is refused: the other panel opens, this dialog stays, and the
    // count is still 1 because the refusal costs nothing.
    sure = Ask("quit", 1);
    ASSERT_NE(sure, nullptr);
    ASSERT_TRUE(Tap(sure, "bg/quit/btn_replay"));
    ASSERT_TRUE(RunUntil([&] { return LifeRunOutOpen(); }, 10)) << "no life left to replay with";
    EXPECT_EQ(SurePanel::Instance(), sure) << "the dialog stays beneath";
    app.RunFor(0.5, Frame);
    Shoot("life_run_out.png");
    EXPECT_EQ(pd()->GetInstanceZoneLives(InstanceZoneId::Bee), 1);

    int failed = Tracked("dungeon_failed");
    // Called directly because the other panel now lies over the dialog's buttons. Leaving may
    // spend the last life, so the count goes from 1 to 0 and the failure is reported once.
    sure->QuitWithInterstitial();
    ASSERT_TRUE(RunUntil([&] { return Scene() == "InstanceZonesScreen"; }, 15)) << "leaving loads the zone map";
    EXPECT_EQ(pd()->GetInstanceZoneLives(InstanceZoneId::Bee), 0);
    EXPECT_EQ(Tracked("dungeon_failed"), failed + 1);
}

}  // namespace
}  // namespace Pellora
