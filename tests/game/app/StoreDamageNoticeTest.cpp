// A store found damaged at start keeps what could be read and the player is told once, on screen,
// that some progress could not be restored; the next start says nothing. A run that cannot save
// (a full disk, a second copy of the game on the same data) is told so once, on screen.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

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
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/sdk/TestSdk.h"
#include "platform/store/Prefs.h"
#include "platform/store/UnwritableStoreSupport.h"
#include "platform/ui/Text.h"

namespace Pellora {
namespace {

// Runs the game from the logo on `dir` for `seconds` and returns the notice of text `id` it
// showed, if any; `times` counts its showings.
std::optional<std::string> StartAndWatch(const std::string& dir, double seconds, int id = 20300, int* times = nullptr) {
    RegisterGame();
    IpResolutionServerManager::SetSettingsForTests(IpResolutionServerManager::LookupSettings{});
    platform::TestApp::Settings s;
    s.width = 540;
    s.height = 960;
    s.dataDir = dir;
    platform::TestApp app(s);
    platform::TestSdk sdk = platform::TestSdk::Install();
    platform::SceneManager::LoadScene("Logo");
    const std::string notice = platform::Format(PreData::Instance()->GetText(id));
    std::optional<std::string> shown;
    bool showing = false;
    app.RunUntil(
        [&] {
            InfoShowPanel* info = InfoShowPanel::Instance();
            bool now = info && info->gameObject()->activeInHierarchy() && info->CurrentText() &&
                       info->CurrentText()->text() == notice;
            if (now) shown = notice;
            if (now && !showing && times) ++*times;
            showing = now;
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

TEST(StoreNotSavingNotice, ASecondCopyIsToldOnceOnScreen) {
    test::ScopedDataDir dir;
    ASSERT_FALSE(StartAndWatch(dir.path(), 5.0, 20301).has_value()) << "a run that saves says nothing";
    // Another copy of the game holds the folder (a lock of another open of the file is another copy's).
    int other = open((dir.path() + "/prefs.lock").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    int times = 0;
    std::optional<std::string> shown = StartAndWatch(dir.path(), 15.0, 20301, &times);
    close(other);
    ASSERT_TRUE(shown.has_value()) << "no notice on screen";
    EXPECT_FALSE(shown->empty());
    EXPECT_EQ(times, 1);
}

TEST(StoreNotSavingNotice, AFullDiskIsToldOnceOnScreen) {
    test::ScopedDataDir dir;
    ASSERT_FALSE(StartAndWatch(dir.path(), 2.0, 20301).has_value());
    platform::test::MakeUnwritable(dir.path(), platform::test::Unwritable::DiskFull);
    std::string path = dir.path();
    std::string report = platform::test::RunUnprivileged(
        [path] {
            int times = 0;
            std::optional<std::string> shown = StartAndWatch(path, 15.0, 20301, &times);
            if (!shown) return std::string("no notice on screen");
            return times == 1 ? std::string() : "shown " + std::to_string(times) + " times";
        },
        platform::test::Unwritable::DiskFull);
    EXPECT_EQ(report, "");
    platform::test::RestoreWritable(dir.path());
}

}  // namespace
}  // namespace Pellora
