// A store found damaged at start keeps what could be read and the player is told once, on screen,
// that some progress could not be restored; the next start says nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/GameRegistration.h"
#include "game/data/DataTestSupport.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/framework/InfoShowPanel.h"
#include "game/services/IpResolutionServerManager.h"
#include "platform/app/TestApp.h"
#include "platform/core/Format.h"
#include "platform/core/Scene.h"
#include "platform/sdk/TestSdk.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Text.h"

namespace Pellora {
namespace {

// Runs the game from the logo on `dir` for `seconds` and returns the damage notice it showed,
// if any.
std::optional<std::string> StartAndWatch(const std::string& dir, double seconds) {
    RegisterGame();
    IpResolutionServerManager::SetSettingsForTests(IpResolutionServerManager::LookupSettings{});
    platform::TestApp::Settings s;
    s.width = 540;
    s.height = 960;
    s.dataDir = dir;
    platform::TestApp app(s);
    platform::TestSdk sdk = platform::TestSdk::Install();
    platform::SceneManager::LoadScene("Logo");
    const std::string notice = platform::Format(PreData::Instance()->GetText(20300));
    std::optional<std::string> shown;
    app.RunUntil(
        [&] {
            InfoShowPanel* info = InfoShowPanel::Instance();
            if (info && info->CurrentText() && info->CurrentText()->text() == notice) shown = notice;
            return false;
        },
        seconds, 1.0 / 60.0);
    IpResolutionServerManager::SetSettingsForTests(std::nullopt);
    return shown;
}

TEST(StoreDamageNotice, ADamagedStoreIsToldOnceOnScreen) {
    test::ScopedDataDir dir;
    ASSERT_TRUE(platform::Prefs::Open(dir.path()));
    for (int i = 0; i < 400; ++i) platform::Prefs::SetString("filler" + std::to_string(i), std::string(200, 'f'));
    platform::Prefs::Close();
    std::string db = dir.path() + "/prefs.db";
    std::filesystem::resize_file(db, std::filesystem::file_size(db) - 3 * 4096);

    std::optional<std::string> first = StartAndWatch(dir.path(), 8.0);
    ASSERT_TRUE(first.has_value()) << "no notice on screen";
    EXPECT_FALSE(first->empty());
    EXPECT_TRUE(std::filesystem::exists(db + ".corrupt-1"));
    EXPECT_FALSE(StartAndWatch(dir.path(), 8.0).has_value()) << "told again at the next start";
}

}  // namespace
}  // namespace Pellora
