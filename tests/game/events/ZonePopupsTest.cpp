// The zone's entry popup and its four-page popup on their own: the texts and styles by kind and
// zone, entering keeps the zone and closing forgets it, the weekend's end only closes, the
// lives page's price and ad button, and try-again's two buttons.
#include <gtest/gtest.h>

#include <string>

#include "game/data/Common.h"
#include "game/data/CoreStartup.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/events/InstanceZonesPanel.h"
#include "game/events/Panels.h"
#include "game/framework/PanelTestSupport.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace Pellora {
namespace {

using Z = InstanceZoneId;

// Opens each popup the way the game does and reads it back by node path from the panel's own
// transform. The tests assert on null after opening, because both openers give null when the panel
// or its component is not there.
class ZonePopups : public test::PanelTest {
protected:
    // The current zone and the zone info are shared by the whole process, so both are emptied
    // before each test. The reward page test relies on this and sets no zone itself.
    ZonePopups() {
        CoreStartup::Run();
        LevelAttempt::Current().Zone = Z::Null;
        Common::CurZoneInfo.reset();
    }
    static PlayerDataManager& pd() { return *PlayerDataManager::Instance(); }
    static std::string Text(int id) { return PreData::Instance()->GetText(id); }
    static std::string TextAt(platform::Component* panel, const char* path) {
        platform::Transform* t = panel->transform()->Find(path);
        auto* text = t ? t->gameObject()->GetComponent<platform::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // Reads the node's own flag, not its parents'. A missing node also gives false, so a check for
    // hidden passes on a mistyped path too.
    static bool Shown(platform::Component* panel, const char* path) {
        platform::Transform* t = panel->transform()->Find(path);
        return t && t->gameObject()->activeSelf();
    }
    InstanceZonesPanel* Entry() {
        platform::GameObject* go = Open(PanelId::InstanceZonesPanel);
        return go ? go->GetComponent<InstanceZonesPanel>() : nullptr;
    }
    // The page name travels as the panel's only opening argument and picks which of the pages
    // under "bg" is shown.
    Panels* Multi(const char* page) {
        platform::Transform* t = panels->OpenPanel(PanelId::Panels, {page});
        return t ? t->gameObject()->GetComponent<Panels>() : nullptr;
    }
};

TEST_F(ZonePopups, TheEntryPopupsWordsByKindAndZone) {
    // The three numbers are text ids, and a title of -1 stands for an empty title. For the
    // football that is body 20259, button 10008 and title 20260.
    struct Case { const char* kind; const char* phase; Z zone; int body, enter, title; };
    for (Case c : {Case{"weekend", "start", Z::Weekend2, 20247, 20179, 20246},
                   Case{"weekend", "end", Z::Weekend0, 20248, 10008, 20246},
                   Case{"treasureMap", "start", Z::TreasureMap4, 20268, 10008, 20265},
                   Case{"activity", "start", Z::ActFootball, 20259, 10008, 20260},
                   Case{"normal", "start", Z::Bee, 20178, 20179, -1}}) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.phase);
        InstanceZonesPanel* panel = Entry();
        ASSERT_NE(panel, nullptr);
        panel->SetShow(c.kind, c.phase, c.zone);
        Run(0.1);
        EXPECT_EQ(panel->zone, c.zone);
        EXPECT_EQ(TextAt(panel, "bg/Text"), Text(c.body));
        EXPECT_EQ(TextAt(panel, "bg/btn_enter/Text"), Text(c.enter));
        EXPECT_EQ(TextAt(panel, "bg/title/Text"), c.title < 0 ? "" : Text(c.title));
        // The football counts as treasure here: it shows "bg/InstanceZones2" in place of
        // "bg/icons", just as the treasure map does.
        const bool treasure = c.zone == Z::TreasureMap4 || c.zone == Z::ActFootball;
        EXPECT_EQ(Shown(panel, "bg/icons"), !treasure);
        EXPECT_EQ(Shown(panel, "bg/InstanceZones2"), treasure);
        // Removes the popup directly rather than through its button, so the next case fills a new
        // one and no text is left over from this case.
        platform::DestroyImmediate(panel->gameObject());
        Run(0.1);
    }
}

TEST_F(ZonePopups, ClosingForgetsTheZoneAndTheWeekendsEndOnlyCloses) {
    // The constructor left no zone current. One is set here so that the Null at the end proves
    // that closing cleared it.
    LevelAttempt::Current().Zone = Z::Weekend0;
    InstanceZonesPanel* panel = Entry();
    ASSERT_NE(panel, nullptr);
    panel->SetShow("weekend", "end", Z::Weekend0);
    Run(0.5);
    // Both counters are compared with their values just before the click, so the test does not
    // depend on what opening the popup or earlier play had counted.
    const int closes = pd().IZonesPanelCloseTimes(), enters = pd().IZonesPanelEnterTimes();
    // This is the enter button, yet at the weekend's end it must add one to the closes and leave
    // the enters alone.
    ASSERT_TRUE(driver.Click(panel->transform()->Find("bg/btn_enter")->gameObject()));
    Run(0.5);
    EXPECT_EQ(InstanceZonesPanel::Instance(), nullptr);
    EXPECT_EQ(pd().IZonesPanelCloseTimes(), closes + 1);
    EXPECT_EQ(pd().IZonesPanelEnterTimes(), enters);
    EXPECT_EQ(LevelAttempt::Current().Zone, Z::Null);
}

TEST_F(ZonePopups, TheLivesPageOffersTheNextPriceAndOneAdPerRun) {
    LevelAttempt::Current().Zone = Z::Weekend1;
    // Both purchase counts are stored before the page opens, since the price and the ad button are
    // checked without any later refresh.
    pd().SetInstanceZoneGoldLifeBuys(Z::Weekend1, 2);
    pd().SetInstanceZoneAdLifeBuys(Z::Weekend1, 1);
    Panels* popup = Multi("LifeRunOut");
    ASSERT_NE(popup, nullptr);
    Run(0.3);
    // Two lives were already bought with gold, so the price shown is that of the third. The one ad
    // life is used up, which hides the ad button.
    EXPECT_EQ(TextAt(popup, "bg/lifeRunOut/btns/btn_GetLife_Gold/Text2"), "300");
    EXPECT_FALSE(Shown(popup, "bg/lifeRunOut/btns/btn_GetLife_Ad"));
    EXPECT_TRUE(Shown(popup, "bg/lifeRunOut"));
    EXPECT_FALSE(Shown(popup, "bg/instanceZonesReward"));
    // Not enough gold: nothing bought, the popup stays.
    pd().SetCurGold(10);
    // The 10 gold falls short of the 300 asked. Starting from zero lives, a life given by mistake
    // would show up as a change.
    pd().SetInstanceZoneLives(Z::Weekend1, 0);
    popup->BuyLifeWithGold();
    Run(0.3);
    EXPECT_EQ(pd().CurGold(), 10);
    EXPECT_EQ(pd().GetInstanceZoneLives(Z::Weekend1), 0);
    EXPECT_NE(Panels::Instance(), nullptr);
}

TEST_F(ZonePopups, TryAgainsButtonsOnlyClose) {
    // Each round opens the popup anew, so the first button must have closed it completely before
    // the second is tried.
    for (const char* button : {"bg/tryAgain/btn_ok", "bg/tryAgain/btn_close"}) {
        SCOPED_TRACE(button);
        Panels* popup = Multi("TryAgain");
        ASSERT_NE(popup, nullptr);
        Run(0.3);
        EXPECT_EQ(TextAt(popup, "bg/tryAgain/title/Text"), Text(20148));
        ASSERT_TRUE(driver.Click(popup->transform()->Find(button)->gameObject()));
        Run(0.5);
        EXPECT_EQ(Panels::Instance(), nullptr);
    }
}

// On the map with no zone current and none passed, the reward page keeps no zone and its tap
// rolls and resets nothing.
TEST_F(ZonePopups, ARewardPageOfNoZoneClaimsNothing) {
    Panels* popup = Multi("InstanceZonesReward");
    ASSERT_NE(popup, nullptr);
    Run(0.3);
    EXPECT_EQ(popup->zone, Z::Null);
    // The success count stands in for a claim: it is read before the call and must be the same
    // half a second later.
    const int succeeded = pd().IZonesSucceedTimes();
    popup->ClaimReward();
    Run(0.5);
    EXPECT_EQ(pd().IZonesSucceedTimes(), succeeded);
}

}  // namespace
}  // namespace Pellora
