// The small panels the map's greetings open for features not built yet read as the game's own:
// a title of the texts table in the player's language (never the panel's id), the picture of
// the feature, and an OK and a close button that close it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/base/EnumNames.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/framework/PanelId.h"
#include "game/framework/PanelTestSupport.h"
#include "game/framework/PlaceholderPanel.h"
#include "platform/core/Objects.h"
#include "platform/ui/Text.h"

namespace Pellora {
namespace {

class FeaturePanels : public test::PanelTest {
protected:
    ~FeaturePanels() override { PlayerDataManager::Instance()->SetSelectLanguage(language_); }
    std::string language_ = PlayerDataManager::Instance()->SelectLanguage();
    static std::string TextOf(platform::GameObject* go, const char* path) {
        platform::Transform* t = go->transform()->Find(path);
        auto* text = t ? t->gameObject()->GetComponent<platform::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    static std::string ShownIcon(platform::GameObject* go) {
        std::string shown;
        platform::Transform* icons = go->transform()->Find("bg/icon");
        for (int i = 0; icons && i < icons->childCount(); ++i)
            if (icons->GetChild(i)->gameObject()->activeSelf()) shown += icons->GetChild(i)->gameObject()->name;
        return shown;
    }
};

TEST_F(FeaturePanels, TitledInThePlayersLanguageByTheirArguments) {
    struct Case {
        PanelId id;
        std::vector<std::string> args;  // empty: opened by the chain without arguments
        int title;
        const char* icon;
    };
    const Case cases[] = {
        {PanelId::FreeGold2Panel, {}, 21001, "default"},
        {PanelId::FreeGoldPanel, {}, 21001, "default"},
        {PanelId::Panels, {"Regression"}, 21002, "Regression"},
        {PanelId::Panels, {"InstanceZonesReward"}, 21003, "default"},
        {PanelId::InstanceZonesPanel, {}, 21004, "default"},
        {PanelId::VotePanel, {}, 21005, "default"},
        {PanelId::SeasonPanel, {}, 20070, "default"},
        {PanelId::SignPanel, {}, 21012, "default"},
        {PanelId::PiggyBankPanel, {}, 21006, "default"},
    };
    for (const char* language : {"EN", "DE"}) {
        PlayerDataManager::Instance()->SetSelectLanguage(language);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(EnumName(c.id)) + " " + language + (c.args.empty() ? "" : " " + c.args[0]));
            platform::Transform* t = c.args.empty() ? panels->LoadPref(c.id, true, false, 0) : panels->OpenPanel(c.id, c.args);
            ASSERT_NE(t, nullptr);
            platform::GameObject* go = t->gameObject();
            Run(0.1);
            const std::string title = TextOf(go, "bg/title");
            EXPECT_EQ(title, PreData::Instance()->GetText(c.title));
            EXPECT_NE(title, std::string(EnumName(c.id)));
            EXPECT_EQ(TextOf(go, "bg/btn_ok/Text"), PreData::Instance()->GetText(10088));
            EXPECT_EQ(ShownIcon(go), c.icon);
            platform::DestroyImmediate(go);
        }
    }
    EXPECT_NE(PreData::Instance()->GetText(21001), PreData::Instance()->GetText("21001", "EN")) << "German differs";
    test::ExpectNoWarnings(app);
}

TEST_F(FeaturePanels, OkAndCloseBothCloseIt) {
    for (const char* button : {"bg/btn_ok", "bg/btn_close"}) {
        SCOPED_TRACE(button);
        platform::Ref<platform::GameObject> go(Open(PanelId::PiggyBankPanel));
        Run(0.3);
        ASSERT_TRUE(driver.Click(go->transform()->Find(button)->gameObject()));
        Run(0.3);
        EXPECT_FALSE(go);
        EXPECT_EQ(panels->BackStackCount(), 0);
    }
}

// The map greets with the sign-in while it was not opened today; the stand-in must say it was,
// or every arrival above level 10 opens it again.
TEST_F(FeaturePanels, TheSignInMarksItselfOpenedForTheDay) {
    PlayerDataManager* data = PlayerDataManager::Instance();
    for (PanelId id : {PanelId::SignPanel, PanelId::Sign2Panel}) {
        SCOPED_TRACE(EnumName(id));
        data->SetIsFirstOpenSign(false);
        platform::Ref<platform::GameObject> go(Open(id));
        ASSERT_TRUE(go);
        EXPECT_TRUE(data->IsFirstOpenSign());
        platform::DestroyImmediate(go.get());
    }
}

}  // namespace
}  // namespace Pellora
