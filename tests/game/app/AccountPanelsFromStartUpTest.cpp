// The avatar picker, the feedback panel, the sign-in prompt and the player card reached by taps
// from a fresh start, on a plain phone in English and a notched one in Russian. Each panel is
// drawn for a look (PNGs in $PELLORA_SCREENSHOT_DIR, else the test's temp folder) and its texts
// must fit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "app/GameRegistration.h"
#include "app/LaunchOptions.h"
#include "game/data/DebugAbilities.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/StartEndTipPanel.h"
#include "game/map/NewSelectLevelPanel.h"
#include "game/map/SelectLevelPanel.h"
#include "game/rewards/RewardPanel.h"
#include "game/services/IpResolutionServerManager.h"
#include "game/settings/HeadPanel.h"
#include "game/settings/LoginPanel.h"
#include "game/settings/SetPanel_level.h"
#include "game/settings/VotePanel.h"
#include "platform/app/TestApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/net/Net.h"
#include "platform/sdk/TestSdk.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Text.h"
#include "tests/game/app/PhoneStartUp.h"
#include "tests/game/framework/ScreenFit.h"

namespace Pellora {
namespace {

using test::Phone;

// Runs the whole game from a loaded scene on each phone of the suite and drives the account panels
// by clicks on object paths, then checks the panel, the player data and the stored prefs. A test
// usually sets its player data first, lets ArriveOnTheMap clear the greetings, opens a panel with
// Tap and waits for its Instance() to appear before touching it. Panels are reached through static
// instances, so a pointer to one is good until that panel closes or the scene reloads, and must be
// fetched again afterwards. Several checks read Prefs rather than the player data object, which
// proves that the value was stored and not just held in memory.
class AccountPanelsFromStartUp : public test::PhoneStartUp {
protected:
    AccountPanelsFromStartUp() {
        // Level 14 is set before any scene loads, so the map starts there; the player card test
        // expects this same 14 as its passed level.
        pd()->SetCurUnlockLevel(14);
        pd()->SetCurSelectLevel(14);
    }
    ~AccountPanelsFromStartUp() override {
        // Shared state outlives the fixture, so it is emptied here to keep one test's feedback
        // source out of the next.
        Common::VoteSource.clear();
    }

    // Starts the game; `keep` says which greeting to stop at, the others are sent away.
    void ArriveOnTheMap(const std::function<bool()>& keep = [] { return false; }, const char* scene = "Logo") {
        platform::SceneManager::LoadScene(scene);
        // A failed ASSERT leaves just this helper, not the test that called it, which is why
        // callers wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(RunUntil([] { return SelectLevelPanel::Instance() != nullptr; }, 30)) << "the map never opened";
        // A round plays one second and sends at most one Back. An empty screen must stay empty for
        // a further second before the map counts as quiet: if a greeting turns up in that second,
        // the second check fails and the Back below sends it away. Twelve rounds cap the loop, so
        // a panel that ignores Back ends in the failure below instead of a hang.
        for (int i = 0; i < 12; ++i) {
            app.RunFor(1, Frame);
            // Asked before Back is sent, so the wanted greeting is left open. The helper also
            // returns without complaint when the map falls quiet and `keep` was never met, so a
            // caller waiting for a greeting must still check that it is there.
            if (keep()) return;
            if (BaseUIPanel::Instance()->OpenPanels().empty()) {
                app.RunFor(1, Frame);  // the next greeting of the chain may still come
                if (keep()) return;
                if (BaseUIPanel::Instance()->OpenPanels().empty()) return;
            }
            driver.Back();
        }
        ASSERT_TRUE(BaseUIPanel::Instance()->OpenPanels().empty()) << "a greeting would not go";
    }
    bool Tap(platform::Component* owner, const std::string& path) {
        // A null owner is handled like a missing path: the test fails with the path's name instead
        // of crashing on a panel that never opened.
        platform::Transform* t = owner ? owner->transform()->Find(path) : nullptr;
        if (!t) {
            ADD_FAILURE() << "no " << path;
            return false;
        }
        bool ok = driver.Click(t->gameObject());
        // One frame lets the click take effect before the caller checks anything. The click may
        // close the owner, so neither `t` nor `owner` is used after this.
        app.RunFor(Frame, Frame);
        return ok;
    }
    static std::string TextAt(platform::Component* owner, const std::string& path) {
        platform::Transform* t = owner ? owner->transform()->Find(path) : nullptr;
        auto* text = t ? t->gameObject()->GetComponent<platform::Text>() : nullptr;
        // A missing object or label gives a marker instead of an empty string, so a wrong path
        // cannot pass for a label that is really empty.
        return text ? text->text() : "<none>";
    }
    // Some shown label of the panel reads `value`.
    static bool ShowsText(platform::Component* panel, const std::string& value) {
        if (!panel) return false;
        // The match is on the whole text, and labels under an inactive parent don't count, so a
        // leftover hidden label cannot satisfy the check.
        for (auto* t : panel->gameObject()->GetComponentsInChildren<platform::Text>())
            if (t->gameObject()->activeInHierarchy() && t->text() == value) return true;
        return false;
    }
    // Expected texts are looked up by id, so the same check holds whichever language the phone
    // runs in. Inside this class the name hides the component type, which is therefore written
    // platform::Text.
    static std::string Text(int id) { return PreData::Instance()->GetText(id); }
    void Look(platform::Component* panel, const std::string& step) {
        // Without this wait the picture and the fit check would catch the panel in the middle of
        // its animation. It also moves game time on, which matters to callers that time something
        // afterwards.
        app.RunFor(0.6, Frame);  // the pop-in has ended
        const char* dir = std::getenv("PELLORA_SCREENSHOT_DIR");
        // A variable that is set but empty counts as unset. The phone's name is part of the file
        // name, so runs on different phones don't overwrite each other's pictures.
        auto file = std::filesystem::path(dir && *dir ? dir : testing::TempDir()) /
                    ("account_" + step + "_" + GetParam().name + ".png");
        EXPECT_TRUE(driver.Screenshot(file.string()));
        if (panel)
            for (const std::string& bad : test::TextsThatDoNotFit(panel->transform())) ADD_FAILURE() << step << ": " << bad;
    }
    std::string LastEvent(const char* name) {
        // Takes the latest event of that name, which may be an older one if the step under test
        // sent nothing.
        const platform::SdkCall* call = sdk.calls.Last("EventAnalytics", "Track", name);
        if (!call) return "<none>";
        std::string shape;
        for (auto& [key, value] : call->props) shape += key + "=" + value.ToText() + " ";
        return shape;
    }
    void Type(platform::InputField* field, const std::u32string& chars) {
        // Characters go in one at a time through Append, as typing would, rather than replacing
        // the text in one go with SetText.
        for (char32_t c : chars) field->Append(c);
    }

};

TEST_P(AccountPanelsFromStartUp, TheAvatarPickerMarksSeenAvatarsAndExchangesFragments) {
    pd()->SetHead_curSelect(0);
    // One digit per avatar, indexed from 0: '0' is locked, '1' owned but not yet seen, '2' owned
    // and seen. "21" followed by 48 zeros makes avatar 0 seen, avatar 1 new and the other 48
    // locked.
    pd()->SetHead_common("21" + std::string(48, '0'));
    // One fragment below the rare price of 500, to test the edge of the exchange.
    pd()->SetFragmentCount(PropType::Fragment_head, 499);
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
    ASSERT_TRUE(Tap(NewSelectLevelPanel::Instance(), "TopUI/top/head")) << "the home screen's avatar";
    ASSERT_TRUE(RunUntil([] { return HeadPanel::Instance() != nullptr; }, 2));
    app.RunFor(0.5, Frame);
    HeadPanel* panel = HeadPanel::Instance();
    const std::string common = "bg/Scroll View/Viewport/Content/head_common/heads/";
    const std::string rare = "bg/Scroll View/Viewport/Content/head_rare/heads/0";
    EXPECT_EQ(TextAt(panel, "UI/top/Fragment_head/Text"), "499");
    Look(panel, "avatars");

    // An owned avatar not seen yet: tapping it marks it seen and previews it.
    ASSERT_TRUE(Tap(panel, common + "1"));
    // Avatar 1's digit goes from '1' to '2' while avatar 0's stays, so "21" becomes "22".
    EXPECT_EQ(pd()->Head_common().substr(0, 2), "22");
    EXPECT_EQ(panel->PreviewHeadId(), 1);
    EXPECT_FALSE(panel->transform()->Find(common + "1/new")->gameObject()->activeSelf());

    // A locked rare avatar with one fragment too few: the price shows, grey and dead. The rare
    // avatars are down the list, below the common ones.
    auto toTheRareOnes = [&](HeadPanel* p) {
        // The position runs from 1 at the top to 0 at the bottom, so 0.15 is near the end of the
        // list.
        p->transform()->Find("bg/Scroll View")->gameObject()->GetComponent<platform::ScrollRect>()->SetVerticalNormalizedPosition(0.15f);
        app.RunFor(0.1, Frame);
    };
    toTheRareOnes(panel);
    ASSERT_TRUE(Tap(panel, rare));
    EXPECT_TRUE(panel->IsPreviewLocked());
    platform::Transform* exchange = panel->transform()->Find("bg/btn_exchange");
    ASSERT_TRUE(exchange->gameObject()->activeInHierarchy());
    EXPECT_EQ(TextAt(panel, "bg/btn_exchange/Text2"), "500");
    EXPECT_FALSE(exchange->gameObject()->GetComponent<platform::Button>()->interactable());
    Look(panel, "avatar_locked");
    // Look has already played 0.6 s since the tap, so the tip must still be up at that point. The
    // 1.5 s below bring the total to about 2.1 s, by which time it must be gone.
    platform::Transform* tip = panel->transform()->Find("bg/tip");
    EXPECT_TRUE(tip->gameObject()->activeSelf()) << "the locked avatar's tip";
    EXPECT_EQ(TextAt(panel, "bg/tip/Text"), Text(20168));
    app.RunFor(1.5, Frame);
    EXPECT_FALSE(tip->gameObject()->activeSelf()) << "gone after about a second and a half";
    // The click itself is expected to report success although the button is not interactable; the
    // unchanged fragment count and avatar digit are what show that nothing was bought.
    EXPECT_TRUE(Tap(panel, "bg/btn_exchange"));
    EXPECT_EQ(pd()->GetFragmentCount(PropType::Fragment_head), 499) << "too few fragments buy nothing";
    EXPECT_EQ(pd()->Head_rare()[0], '0');
    ASSERT_TRUE(Tap(panel, "bg/btn_close"));
    // The old picker has to be gone before the next one is opened, or the wait for an instance
    // below would be met at once by the closing panel.
    ASSERT_TRUE(RunUntil([] { return HeadPanel::Instance() == nullptr; }, 2));

    // With 500 it works: the fragments, the avatar's mark and the report, stored at once.
    pd()->SetFragmentCount(PropType::Fragment_head, 500);
    ASSERT_TRUE(Tap(NewSelectLevelPanel::Instance(), "TopUI/top/head"));
    ASSERT_TRUE(RunUntil([] { return HeadPanel::Instance() != nullptr; }, 2));
    app.RunFor(0.5, Frame);
    panel = HeadPanel::Instance();
    toTheRareOnes(panel);
    ASSERT_TRUE(Tap(panel, rare));
    ASSERT_TRUE(Tap(panel, "bg/btn_exchange"));
    EXPECT_EQ(pd()->GetFragmentCount(PropType::Fragment_head), 0);
    // Tap has played a single frame since the click, so the reward animation cannot have finished.
    // The digit goes straight from '0' to '2': an exchanged avatar never shows as new.
    EXPECT_EQ(platform::Prefs::GetString("head_rare", "")[0], '2') << "stored before any animation";
    // The default of -1 tells a missing key from a stored zero.
    EXPECT_EQ(platform::Prefs::GetInt("Fragment_Fragment_head", -1), 0);
    EXPECT_NE(LastEvent("use_booster").find("change_num=-500 change_before=500 change_after=0"), std::string::npos)
        << LastEvent("use_booster");
    EXPECT_EQ(pd()->Head_curSelect(), 0) << "only select changes the avatar";
    // A reward box that is already on its way out is given up to a second to go, so that the Backs
    // below don't land while it leaves.
    ASSERT_TRUE(RunUntil([] { return RewardPanel::Instance() == nullptr || !RewardPanel::Instance()->IsLeaving(); }, 1));
    // The box is looked for before each Back, so no Back is sent once it has gone; one too many
    // could close the picker, which the next check needs open.
    for (int i = 0; i < 6 && RewardPanel::Instance(); ++i) {
        driver.Back();
        app.RunFor(0.5, Frame);
    }
    ASSERT_NE(HeadPanel::Instance(), nullptr);
    // The preview still stands on the exchanged avatar, so select takes rare avatar 0 without
    // another tap on its slot.
    ASSERT_TRUE(Tap(HeadPanel::Instance(), "bg/btn_select"));
    EXPECT_EQ(pd()->Head_curSelect(), Common::MakeHeadId(HeadGroup::Rare, 0));
}

// Each group holds a slot for every avatar a reward can give (common 0 to 15, rare 0 to 5, the
// limited ones), each with its own picture and the look of its digit; a locked one is priced by
// its group, and a limited one cannot be exchanged.
TEST_P(AccountPanelsFromStartUp, EachGroupShowsItsAvatarsByTheirDigits) {
    pd()->SetHead_curSelect(0);
    // The three masks mix all the states. Common "2010" is seen, locked, new, locked; rare "01" is
    // locked, new; limited "1" is new. The zeros after them are locked, so the first locked slots
    // are 1, 0 and 1.
    pd()->SetHead_common("2010" + std::string(46, '0'));
    pd()->SetHead_rare("01" + std::string(48, '0'));
    pd()->SetHead_limit("1" + std::string(49, '0'));
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
    ASSERT_TRUE(Tap(NewSelectLevelPanel::Instance(), "TopUI/top/head"));
    ASSERT_TRUE(RunUntil([] { return HeadPanel::Instance() != nullptr; }, 2));
    app.RunFor(0.5, Frame);
    HeadPanel* panel = HeadPanel::Instance();
    struct Group {
        const char* name;
        HeadGroup group;
        int atLeast;
        int price;  // 0: not for fragments
    };
    for (const Group& g : {Group{"head_common", HeadGroup::Common, 16, 200}, Group{"head_rare", HeadGroup::Rare, 6, 500},
                           Group{"head_limit", HeadGroup::LIMIT, 2, 0}}) {
        SCOPED_TRACE(g.name);
        platform::Transform* heads = panel->transform()->Find(std::string("bg/Scroll View/Viewport/Content/") + g.name + "/heads");
        ASSERT_NE(heads, nullptr);
        EXPECT_GE(heads->childCount(), g.atLeast);
        // Read after the picker has opened, so the digits include any change that opening made. It
        // needs at least as many digits as the group has slots, since it is indexed by slot below;
        // the masks set above have 50.
        const std::string mask = g.group == HeadGroup::Common ? pd()->Head_common()
                                 : g.group == HeadGroup::Rare ? pd()->Head_rare()
                                                              : pd()->Head_limit();
        std::set<platform::Sprite*> pictures;
        int locked = -1;
        for (int i = 0; i < heads->childCount(); ++i) {
            SCOPED_TRACE(i);
            platform::Transform* slot = heads->GetChild(i);
            platform::Sprite* picture = slot->gameObject()->GetComponent<platform::Image>()->sprite();
            EXPECT_NE(picture, nullptr);
            EXPECT_EQ(picture, Common::GetHeadSprite(Common::MakeHeadId(g.group, i)));
            // The set holds sprite pointers, so two slots sharing a picture make it smaller than
            // the slot count and fail the check after the loop.
            pictures.insert(picture);
            const char digit = mask[static_cast<size_t>(i)];
            EXPECT_EQ(slot->Find("lock")->gameObject()->activeSelf(), digit == '0');
            EXPECT_EQ(slot->Find("new")->gameObject()->activeSelf(), digit == '1');
            if (digit == '0' && locked < 0) locked = i;
        }
        EXPECT_EQ(pictures.size(), static_cast<size_t>(heads->childCount())) << "each avatar its own picture";
        ASSERT_GE(locked, 0);
        // The button's handler is called directly, so the slot need not be scrolled into view as
        // it would for a tap.
        heads->GetChild(locked)->gameObject()->GetComponent<platform::Button>()->onClick.Invoke();
        EXPECT_TRUE(panel->IsPreviewLocked());
        // The two buttons swap places: a locked avatar with a price offers the exchange, while one
        // without a price shows select instead.
        EXPECT_EQ(panel->transform()->Find("bg/btn_exchange")->gameObject()->activeSelf(), g.price > 0);
        EXPECT_EQ(panel->transform()->Find("bg/btn_select")->gameObject()->activeSelf(), g.price == 0);
        if (g.price > 0) EXPECT_EQ(TextAt(panel, "bg/btn_exchange/Text2"), std::to_string(g.price));
    }
}

TEST_P(AccountPanelsFromStartUp, ANewRareAvatarScrollsItsGroupIntoViewAndClearsTheRedDot) {
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
    // Just won (the avatar tutorial is another story).
    pd()->SetHead_rare("1" + std::string(49, '0'));
    // Set after the arrival, so the greetings on the map run without a newly won avatar and the
    // picker is the first to meet it.
    pd()->SetIsNew_GetHead(true);
    ASSERT_TRUE(Tap(NewSelectLevelPanel::Instance(), "TopUI/top/head"));
    ASSERT_TRUE(RunUntil([] { return HeadPanel::Instance() != nullptr; }, 2));
    EXPECT_FALSE(pd()->IsNew_GetHead()) << "opening the picker consumes the red dot";
    // A fresh game owns common avatars 0 and 1; the current one is seen as soon as it is shown.
    const int current = pd()->Head_curSelect();
    // An ASSERT because `1 - current` below is used as an index for the other owned avatar: 0
    // gives 1 and 1 gives 0, while anything else would point at the wrong digit.
    ASSERT_TRUE(current == 0 || current == 1) << current;
    EXPECT_EQ(platform::Prefs::GetString("head_common", "")[static_cast<size_t>(current)], '2');
    EXPECT_EQ(pd()->Head_common()[static_cast<size_t>(1 - current)], '1');
    auto* scroll = HeadPanel::Instance()->transform()->Find("bg/Scroll View")->gameObject()->GetComponent<platform::ScrollRect>();
    // Time for the list to travel to the rare group; the position is compared with the middle
    // rather than an exact value, as it varies with the screen's height.
    app.RunFor(0.8, Frame);
    EXPECT_LT(scroll->verticalNormalizedPosition(), 0.5f) << "then down at the rare avatars";
    Look(HeadPanel::Instance(), "avatar_new_rare");
}

TEST_P(AccountPanelsFromStartUp, TheMapAsksForFeedbackAfterAZoneAndMarksTheAnswer) {
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
    // Back from a zone run whose feedback is still open, as the zone screen leaves it.
    Common::VoteZone = InstanceZoneKey::InstanceZones_Weekend0;
    // The second arrival loads the map's scene directly instead of passing through "Logo" again,
    // and stops at the feedback panel without sending it away.
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap([] { return VotePanel::Instance() != nullptr; }, "LevelScreen"));
    app.RunFor(0.5, Frame);
    VotePanel* panel = VotePanel::Instance();
    ASSERT_NE(panel, nullptr) << "the map's Vote greeting";
    EXPECT_EQ(panel->StarCount(), 3);
    auto* field = panel->transform()->Find("bg/InputField")->gameObject()->GetComponent<platform::InputField>();
    ASSERT_NE(field, nullptr);
    // Stars are numbered from 0, so tapping star 1 gives two: star 2 goes dark and the report
    // below carries star_num=2.
    ASSERT_TRUE(Tap(panel, "bg/stars/1"));
    EXPECT_EQ(TextAt(panel, "bg/Text"), Text(20194));
    EXPECT_FALSE(panel->transform()->Find("bg/stars/2/on")->gameObject()->activeSelf());
    Type(field, U"Fun.");
    EXPECT_EQ(TextAt(panel, "bg/Text_limit"), "4/100");
    Look(panel, "feedback");
    ASSERT_TRUE(Tap(panel, "bg/btn_sumbit"));
    // The zone's enum value is its position in the stored answer string, so the order of that enum
    // is part of the save format.
    const int at = static_cast<int>(InstanceZoneKey::InstanceZones_Weekend0);
    EXPECT_EQ(platform::Prefs::GetString("feedBackType", "")[static_cast<size_t>(at)], '1');
    EXPECT_EQ(Common::VoteZone, InstanceZoneKey::Null);
    const std::string sent = LastEvent("feedback_submit");
    EXPECT_NE(sent.find("feedback_source=InstanceZones_Weekend0"), std::string::npos) << sent;
    // This check would also pass with no event at all; the source found above it shows that a
    // report was really sent.
    EXPECT_EQ(sent.find("Fun."), std::string::npos) << "the typed comment stays out of analytics: " << sent;
    EXPECT_NE(sent.find("star_num=2"), std::string::npos) << sent;
    EXPECT_NE(RewardPanel::Instance(), nullptr) << "the feedback reward shows";
}

TEST_P(AccountPanelsFromStartUp, SigningInSaysTheServiceFailedAndPaysNothing) {
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
    // Noted before the prompt opens, as the base for both the "pays nothing" and the "paid once"
    // sums.
    const int gold = pd()->CurGold();
    ASSERT_TRUE(Tap(NewSelectLevelPanel::Instance(), "TopUI/top/btn_set"));
    ASSERT_TRUE(RunUntil([] { return SetPanel_level::Instance() != nullptr; }, 2));
    app.RunFor(0.5, Frame);
    ASSERT_TRUE(Tap(SetPanel_level::Instance(), "bg/btn_login"));
    ASSERT_TRUE(RunUntil([] { return LoginPanel::Instance() != nullptr; }, 2));
    app.RunFor(0.5, Frame);
    LoginPanel* login = LoginPanel::Instance();
    EXPECT_NE(TextAt(login, "bg/Text").find("100"), std::string::npos);
    Look(login, "sign_in");
    ASSERT_TRUE(Tap(login, "bg/btn_login"));
    ASSERT_NE(StartEndTipPanel::Instance(), nullptr) << "the failure tip";
    EXPECT_TRUE(ShowsText(StartEndTipPanel::Instance(), Text(10150)));
    EXPECT_NE(LoginPanel::Instance(), nullptr) << "the prompt stays";
    EXPECT_EQ(pd()->CurGold(), gold);
    EXPECT_FALSE(pd()->IsLoginFirst());
    EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "LevelScreen");

    // Were a service to answer: the welcome gold and its mark are stored together, once.
    login->OnSaveRead(true);
    EXPECT_EQ(platform::Prefs::GetInt("curGold", -1), gold + LoginPanel::WelcomeGold);
    EXPECT_EQ(platform::Prefs::GetInt("isLoginFirst", -1), 1);
    // The reload destroys the prompt, so `login` must not be used after this; the new prompt is
    // fetched through Instance().
    ASSERT_TRUE(RunUntil([] { return LoginPanel::Instance() == nullptr && SelectLevelPanel::Instance(); }, 5))
        << "the map reloads";
    app.RunFor(1, Frame);
    BaseUIPanel::Instance()->LoadPref(PanelId::LoginPanel, true);
    ASSERT_NE(LoginPanel::Instance(), nullptr);
    LoginPanel::Instance()->OnSaveRead(true);
    // The same sum as after the first answer: a second payment would give gold plus twice
    // WelcomeGold. The mark stored as isLoginFirst has to survive the reload for this to hold.
    EXPECT_EQ(platform::Prefs::GetInt("curGold", -1), gold + LoginPanel::WelcomeGold) << "paid once";
}

TEST_P(AccountPanelsFromStartUp, FeedbackWithoutAZoneIsSentAsNullAndStillPays) {
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
    // Kept to compare with the store at the end. It also serves as the default there, so a key
    // that was never written counts as unchanged.
    const std::string answers = pd()->FeedBackType();
    BaseUIPanel::Instance()->LoadPref(PanelId::VotePanel, true);
    ASSERT_NE(VotePanel::Instance(), nullptr);
    app.RunFor(0.5, Frame);
    auto* field =
        VotePanel::Instance()->transform()->Find("bg/InputField")->gameObject()->GetComponent<platform::InputField>();
    // A limit of 0 means no limit, which lets in a text of 90 + 10 + 4 = 104 characters, more than
    // the 100 the panel's counter allows.
    field->SetCharacterLimit(0);
    field->SetText(std::string(90, 'a') + std::string(10, 'b') + "tail");
    ASSERT_TRUE(Tap(VotePanel::Instance(), "bg/btn_sumbit"));
    const std::string sent = LastEvent("feedback_submit");
    EXPECT_NE(sent.find("feedback_source=Null"), std::string::npos) << sent;
    EXPECT_EQ(sent.find("aaaa"), std::string::npos) << "no comment in the report: " << sent;
    EXPECT_NE(sent.find("star_num=3"), std::string::npos) << "untouched stars give all three: " << sent;
    EXPECT_EQ(platform::Prefs::GetString("feedBackType", answers), answers) << "no mark changes";
    EXPECT_NE(RewardPanel::Instance(), nullptr);
}

TEST_P(AccountPanelsFromStartUp, ThePlayerCardSaysNoRankIsKnown) {
    // Signed in before arriving: the settings button that opens the sign-in prompt for a guest
    // then opens the player card instead.
    pd()->SetIsLogin(true);
    pd()->SetUserName("Mira");
    pd()->SetUserId("g-42");
    ASSERT_NO_FATAL_FAILURE(ArriveOnTheMap());
    ASSERT_TRUE(Tap(NewSelectLevelPanel::Instance(), "TopUI/top/btn_set"));
    ASSERT_TRUE(RunUntil([] { return SetPanel_level::Instance() != nullptr; }, 2));
    app.RunFor(0.5, Frame);
    ASSERT_TRUE(Tap(SetPanel_level::Instance(), "bg/btn_login"));
    ASSERT_TRUE(RunUntil([] { return RankPanel::Instance() != nullptr; }, 2));
    app.RunFor(0.5, Frame);
    RankPanel* card = RankPanel::Instance();
    EXPECT_EQ(TextAt(card, "bg/Info1/name/Text"), "Mira");
    EXPECT_EQ(TextAt(card, "bg/Info1/id/Text"), "ID:g-42");
    EXPECT_EQ(TextAt(card, "bg/Info2/rank/Text2"), Text(31400)) << "no made-up place";
    EXPECT_EQ(TextAt(card, "bg/Info2/passLevel/Text2"), "14");
    EXPECT_EQ(card->transform()->Find("bg/Info1/head/icon")->gameObject()->GetComponent<platform::Image>()->sprite(),
              Common::GetHeadSprite(pd()->Head_curSelect()))
        << "the avatar the player chose";
    Look(card, "player_card");
    // An account without a name or an id: placeholders, and no id to copy.
    pd()->SetUserName("");
    pd()->SetUserId("");
    // The open card doesn't follow the player data by itself here; it is refilled by hand after
    // the changes.
    card->FillCard();
    EXPECT_EQ(TextAt(card, "bg/Info1/name/Text"), Text(31605));
    EXPECT_EQ(TextAt(card, "bg/Info1/id/Text"), "ID:-");
    EXPECT_FALSE(card->transform()->Find("bg/Info1/id/btn_copy")->gameObject()->activeSelf());
    pd()->SetUserName("Mira");
    pd()->SetUserId("g-42");
    card->FillCard();
    ASSERT_TRUE(Tap(card, "bg/Info1/id/btn_copy"));
    // The bare id is copied, without the "ID:" that the card shows in front of it.
    EXPECT_EQ(platform::Device::GetClipboard(), "g-42");
    EXPECT_TRUE(ShowsText(StartEndTipPanel::Instance(), Text(10151)));
    app.RunFor(2, Frame);  // the tip goes
    // The settings panel is still open beneath the card, and its button must change its label at
    // once when the player signs out.
    ASSERT_TRUE(Tap(RankPanel::Instance(), "bg/btn_loginOut"));
    EXPECT_FALSE(pd()->IsLogin());
    EXPECT_EQ(TextAt(SetPanel_level::Instance(), "bg/btn_login/Text"), Text(10152));
}

// The settings' hidden taps are gated likewise (SettingsFromStartUpTest).
TEST(DebugPanelGate, TheCommandLineOpensItOnlyInADebugBuild) {
    // Compared with the build's own constant, so the same test holds in both kinds of build: the
    // request is accepted in a debug build and refused otherwise.
    EXPECT_EQ(OpenPanelOnLevelMap("DebugPanel"), kDebugAbilities);
    // Withdraws the request, which would otherwise remain for tests that run later in the same
    // process.
    StopOpeningPanel();
}

// The phone's name becomes the test's suffix, so it must be unique in this list and made of
// letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Phones, AccountPanelsFromStartUp, ::testing::Values(test::kPlainPhone, test::kNotchedPhone, test::kTablet),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Pellora
