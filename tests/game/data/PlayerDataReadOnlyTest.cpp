// A store the game may read but not write: the player's progress is there, the session plays on
// in memory, one error line says why nothing is saved, and the file stays as it was.
#include <gtest/gtest.h>

#include <string>

#include "game/data/CoreStartup.h"
#include "game/data/DataTestSupport.h"
#include "game/data/PlayerDataManager.h"
#include "platform/app/TestApp.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/store/UnwritableStoreSupport.h"

namespace Pellora {
namespace {

using platform::test::Unwritable;

// Each parameter is one way for the store to refuse writes, and the whole scenario runs once per
// way.
class PlayerDataReadOnly : public testing::TestWithParam<Unwritable> {};

TEST_P(PlayerDataReadOnly, StoredProgressIsPlayedAndTheFileKept) {
    test::ScopedDataDir dir;
    {
        // This app fills the store and ends with the block, so the bytes read afterwards are what
        // a finished session left on disk.
        platform::TestApp::Settings s;
        s.dataDir = dir.path();
        platform::TestApp app(s);
        PlayerDataManager* pd = PlayerDataManager::Instance();
        pd->SetCurGold(4321);
        pd->SetCurUnlockLevel(17);
        pd->SetLevelStars(3, 2);
    }
    std::string db = dir.path() + "/prefs.db";
    std::string before = platform::test::ReadBytes(db);
    // An empty read here would let the final comparison pass with no file at all, so the test
    // stops first.
    ASSERT_FALSE(before.empty());
    platform::test::MakeUnwritable(dir.path(), GetParam());

    std::string path = dir.path();
    // Failed checks are gathered as text in r and returned, so an empty report means that all of
    // them held; path is captured by value.
    std::string report = platform::test::RunUnprivileged([path] {
        std::string r;
        platform::LogCapture log;  // the store opens before the app's own capture exists
        platform::TestApp::Settings s;
        s.dataDir = path;
        platform::TestApp app(s);
        CoreStartup::Run();
        app.RunFor(1.0, 0.05);
        PlayerDataManager* pd = PlayerDataManager::Instance();
        if (pd->CurGold() != 4321) r += "gold " + std::to_string(pd->CurGold()) + "; ";
        if (pd->CurUnlockLevel() != 17) r += "unlock level " + std::to_string(pd->CurUnlockLevel()) + "; ";
        if (pd->GetLevelStars(3) != 2) r += "stars lost; ";
        if (pd->GameStartTimes() != 2) r += "start count " + std::to_string(pd->GameStartTimes()) + "; ";
        pd->SetCurGold(10);  // kept for the session only
        if (pd->CurGold() != 10) r += "session change lost; ";
        // The one permitted error line may land in either capture, so both are counted; a second
        // line in either fails the check.
        int errors = log.Count(platform::LogLevel::Error) + app.log().Count(platform::LogLevel::Error);
        if (errors != 1) {
            r += std::to_string(errors) + " error lines:";
            for (const auto* capture : {&log, &app.log()})
                for (const auto& e : capture->Entries())
                    if (e.level == platform::LogLevel::Error) r += " [" + e.message + "]";
            r += "; ";
        }
        if (!log.Contains("read-only")) r += "no read-only line; ";
        return r;
    }, GetParam());
    // These are expectations, not assertions, so a failure still reaches the call that makes the
    // folder writable again before dir is destroyed.
    EXPECT_EQ(report, "");
    EXPECT_EQ(platform::test::ReadBytes(db), before);
    platform::test::RestoreWritable(dir.path());
}

// The suffix of each test name comes from UnwritableName, so a failure shows which kind of store
// refused.
INSTANTIATE_TEST_SUITE_P(FileFolderAndDisk, PlayerDataReadOnly, testing::Values(Unwritable::File, Unwritable::Folder, Unwritable::DiskFull),
                         [](const auto& info) { return platform::test::UnwritableName(info.param); });

}  // namespace
}  // namespace Pellora
