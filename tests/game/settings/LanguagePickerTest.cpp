// The language picker on its own: where the list scrolls to, what a save stores when nothing
// was picked or the same language was, and that switching a row off keeps the choice.
#include <gtest/gtest.h>

#include "game/data/PlayerDataManager.h"
#include "game/framework/PanelTestSupport.h"
#include "game/settings/SetPanel_Language.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace Pellora::test {
namespace {

// 1 is the top, 0 the bottom; a list that fits never scrolls.
TEST(LanguagePickerScroll, SelectedRowComesIntoView) {
    struct Case { float view, content; int row; float pos; };
    for (auto c : {Case{800, 1500, 3, 0.51f}, Case{800, 1500, 0, 1}, Case{800, 1500, 9, 0},
                   Case{800, 700, 5, 1}, Case{800, 800, 2, 1}}) {
        SCOPED_TRACE(testing::Message() << c.view << "/" << c.content << " row " << c.row);
        EXPECT_NEAR(SetPanel_Language::ScrollViewPos(c.view, c.content, c.row), c.pos, 0.001f);
    }
}

class LanguagePicker : public PanelTest {
protected:
    SetPanel_Language* OpenWith(const std::string& stored) {
        PlayerDataManager::Instance()->SetSelectLanguage(stored);
        Open(PanelId::SetPanel_Language);
        Run(0.5);
        return SetPanel_Language::Instance();
    }
    platform::Toggle* Row(SetPanel_Language* picker, int i) {
        platform::Transform* t = picker->transform()->Find("bg/Scroll View/Viewport/Content/" + std::to_string(i) + "/Toggle");
        return t ? t->gameObject()->GetComponent<platform::Toggle>() : nullptr;
    }
    void Save(SetPanel_Language* picker) {
        picker->transform()->Find("bg/btn_save")->gameObject()->GetComponent<platform::Button>()->onClick.Invoke();
        Run(0.5);
    }
};

// A language the list does not offer stays in use: a save without a pick keeps it.
TEST_F(LanguagePicker, SavingWithoutAPickKeepsTheLanguageInUse) {
    SetPanel_Language* picker = OpenWith("KO");
    ASSERT_NE(picker, nullptr);
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(Row(picker, i)->isOn()) << i;
    EXPECT_EQ(picker->SelectedRow(), -1);
    Save(picker);
    EXPECT_EQ(platform::Prefs::GetString("selectLanguage"), "KO");
    EXPECT_EQ(SetPanel_Language::Instance(), nullptr) << "nothing changed: the panel only closes";
}

TEST_F(LanguagePicker, TheStoredLanguageIsPickedAndSavingItOnlyCloses) {
    SetPanel_Language* picker = OpenWith("DE");
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->SelectedRow(), 4);
    EXPECT_TRUE(Row(picker, 4)->isOn());
    Row(picker, 2)->SetIsOn(true);
    EXPECT_EQ(picker->SelectedRow(), 2);
    Row(picker, 2)->SetIsOn(false);
    EXPECT_EQ(picker->SelectedRow(), 2) << "switching a row off keeps the choice";
    EXPECT_EQ(platform::Prefs::GetString("selectLanguage"), "DE") << "nothing stored before the save";
    Row(picker, 4)->SetIsOn(true);
    Save(picker);
    EXPECT_EQ(platform::Prefs::GetString("selectLanguage"), "DE");
    EXPECT_EQ(SetPanel_Language::Instance(), nullptr);
}

TEST_F(LanguagePicker, TheCloseButtonDiscardsThePick) {
    SetPanel_Language* picker = OpenWith("EN");
    Row(picker, 1)->SetIsOn(true);
    picker->transform()->Find("bg/btn_close")->gameObject()->GetComponent<platform::Button>()->onClick.Invoke();
    Run(0.5);
    EXPECT_EQ(SetPanel_Language::Instance(), nullptr);
    EXPECT_EQ(platform::Prefs::GetString("selectLanguage"), "EN");
}

}  // namespace
}  // namespace Pellora::test
