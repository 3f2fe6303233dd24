// Every settings panel and every page of the confirm dialog in each language: no text is cut or
// broken inside a word, on a plain phone and on one with a notch and a home bar.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "game/data/PlayerDataManager.h"
#include "game/framework/PanelTestSupport.h"
#include "game/framework/ScreenFit.h"
#include "game/settings/SurePanel.h"
#include "platform/core/GameObject.h"
#include "platform/device/Device.h"

namespace Pellora::test {
namespace {

// Runs once per phone; the screen size goes to the base class and the safe area is set after it.
class SettingsFit : public PanelTest, public testing::WithParamInterface<Phone> {
protected:
    SettingsFit() : PanelTest(ScreenOf(GetParam().width, GetParam().height)) {
        const Phone& p = GetParam();
        // The rectangle starts above the home bar and loses both notch and bar in height: a height
        // of 2400 with a notch of 100 and a bar of 60 gives y 60 and height 2240.
        platform::Device::SetSafeArea({0, static_cast<float>(p.homeBar), static_cast<float>(p.width),
                                       static_cast<float>(p.height - p.notch - p.homeBar)});
    }
    // The safe area is kept by the device, not the fixture, and would otherwise carry over into
    // later tests.
    ~SettingsFit() override { platform::Device::ResetForTests(); }

    // Opens the panel (in `mode` for the confirm dialog), lets it settle and lists its cut texts.
    std::set<std::string> Look(PanelId id, const std::string& mode, const std::string& language) {
        // A panel that does not open is reported as an entry, so the caller's comparison with the
        // empty set fails and names the prefab.
        platform::GameObject* go = Open(id);
        if (!go) return {"<" + PanelPrefabPath(id) + " did not open>"};
        if (!mode.empty())
            if (auto* sure = go->GetComponent<SurePanel>()) sure->Init(mode);
        // The mode is set before these frames, so the page it chooses is the one laid out and
        // measured.
        Run(0.6);
        std::set<std::string> cut;
        for (const std::string& t : TextsThatDoNotFit(go->transform())) cut.insert(t);
        const char* dir = std::getenv("PELLORA_SCREENSHOT_DIR");
        // Pictures are taken only when the variable names a folder, and only in English and the
        // phone's own language.
        if (dir && *dir && (language == "EN" || language == GetParam().language)) {
            // Keeps the part of the path after its last slash; without a slash, rfind's npos plus
            // 1 wraps to 0 and the whole path is kept.
            std::string name = PanelPrefabPath(id).substr(PanelPrefabPath(id).rfind('/') + 1) + (mode.empty() ? "" : "_" + mode);
            for (char& c : name) if (c == ' ') c = '_';
            driver.Screenshot((std::filesystem::path(dir) / (name + "_" + GetParam().name + "_" + language + ".png")).string());
        }
        panels->CloseAllPanel();
        Run(0.5);
        return cut;
    }
};

TEST_P(SettingsFit, EveryTextFitsInEveryLanguage) {
    struct Case { PanelId id; const char* mode; };
    const Case cases[] = {{PanelId::SetPanel, ""}, {PanelId::SetPanel_level, ""}, {PanelId::SetPanel_Language, ""},
                          {PanelId::PrivacyPanel, ""}, {PanelId::SurePanel, "replay"}, {PanelId::SurePanel, "quit"},
                          {PanelId::SurePanel, "quit game"}, {PanelId::SurePanel, "refreshTask"},
                          {PanelId::SurePanel, "delData"}, {PanelId::SurePanel, "delData2"}};
    for (const char* language : {"EN", "RU", "CN", "HK", "PT", "ES", "DE", "FR", "JP", "ID"}) {
        // No panel is open at this point, because Look closes what it opened, so each one opens
        // afresh in the new language.
        PlayerDataManager::Instance()->SetSelectLanguage(language);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << language << " " << PanelPrefabPath(c.id) << " " << c.mode);
            EXPECT_EQ(Look(c.id, c.mode, language), std::set<std::string>{});
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, SettingsFit, testing::Values(kPlainPhone, kNotchedPhone, kTablet),
                         [](const testing::TestParamInfo<Phone>& info) {
                             std::string n = info.param.name;
                             // Test names may hold only letters, digits and underscores. The cast
                             // is needed because isalnum is undefined for a negative char.
                             for (char& c : n) if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

}  // namespace
}  // namespace Pellora::test
