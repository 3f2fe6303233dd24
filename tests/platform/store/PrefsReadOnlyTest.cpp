// A sound store that cannot be written is read, never moved aside: the session sees the stored
// values, changes stay in memory, and one error line says so.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/store/UnwritableStoreSupport.h"

namespace fs = std::filesystem;
using platform::LogCapture;
using platform::LogLevel;
using platform::Prefs;
using namespace platform::test;

namespace {

class PrefsReadOnly : public testing::TestWithParam<Unwritable> {
protected:
    void SetUp() override {
        Prefs::Close();
        char pattern[] = "/tmp/prefs-ro-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        Prefs::Close();
        RestoreWritable(dir_);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string dir_;
};

TEST_P(PrefsReadOnly, StoredValuesAreUsedAndTheFileIsUntouched) {
    ASSERT_TRUE(Prefs::Open(dir_));
    Prefs::SetInt("unlock_level", 37);
    Prefs::SetString("name", "kept");
    Prefs::Close();
    std::string db = dir_ + "/prefs.db";
    std::string before = ReadBytes(db);
    ASSERT_FALSE(before.empty());
    MakeUnwritable(dir_, GetParam());

    std::string dir = dir_;
    std::string report = RunUnprivileged([dir] {
        std::string r;
        LogCapture log;
        if (Prefs::Open(dir)) r += "opened for writing; ";
        if (!Prefs::IsReadOnly()) r += "not read-only; ";
        if (Prefs::Saves()) r += "said to save; ";
        if (Prefs::GetInt("unlock_level") != 37) r += "unlock_level " + std::to_string(Prefs::GetInt("unlock_level")) + "; ";
        if (Prefs::GetString("name") != "kept") r += "name lost; ";
        Prefs::SetInt("unlock_level", 38);  // kept for the session
        {
            Prefs::Batch batch;
            Prefs::SetInt("in_batch", 1);
        }
        if (Prefs::GetInt("unlock_level") != 38 || Prefs::GetInt("in_batch") != 1) r += "session change lost; ";
        Prefs::Close();
        if (log.Count(LogLevel::Error) != 1) r += std::to_string(log.Count(LogLevel::Error)) + " error lines; ";
        if (!log.Contains("read-only")) r += "no read-only line; ";
        if (log.Count(LogLevel::Warning) != log.Count(LogLevel::Error)) r += "warnings besides the error; ";
        return r;
    }, GetParam());
    EXPECT_EQ(report, "");
    EXPECT_EQ(ReadBytes(db), before);
    EXPECT_FALSE(fs::exists(db + ".corrupt-1"));
}

INSTANTIATE_TEST_SUITE_P(FileFolderAndDisk, PrefsReadOnly, testing::Values(Unwritable::File, Unwritable::Folder, Unwritable::DiskFull),
                         [](const auto& info) { return platform::test::UnwritableName(info.param); });

// A read-only file that fails its integrity check is still moved aside where the folder allows it.
TEST(PrefsReadOnlyDamage, DamagedReadOnlyFileIsMovedAsideInAWritableFolder) {
    Prefs::Close();
    char pattern[] = "/tmp/prefs-ro-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string dir = pattern;
    {
        std::ofstream out(dir + "/prefs.db", std::ios::binary);
        out << std::string(4096, 'x');
    }
    MakeUnwritable(dir, Unwritable::File);
    std::string report = RunUnprivileged([dir] {
        std::string r;
        LogCapture log;
        if (!Prefs::Open(dir)) r += "no fresh store; ";
        if (!fs::exists(dir + "/prefs.db.corrupt-1")) r += "not moved aside; ";
        if (log.Count(LogLevel::Error) != 0) r += "error logged; ";
        Prefs::Close();
        return r;
    });
    EXPECT_EQ(report, "");
    RestoreWritable(dir);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// A second copy of the game on the same folder reads the stored data but writes nothing: each
// copy writes whole values from its own cache, so two writers would undo each other's changes.
TEST(PrefsSecondCopy, OpensReadOnlyWhileTheFirstRuns) {
    Prefs::Close();
    char pattern[] = "/tmp/prefs-two-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string dir = pattern;
    ASSERT_TRUE(Prefs::Open(dir));
    Prefs::SetInt("totalStarNums", 40);
    Prefs::Close();

    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {  // the first copy: holds the folder until told to stop
        bool opened = Prefs::Open(dir);
        Prefs::SetInt("totalStarNums", 43);
        char c = opened ? '1' : '0';
        if (write(ready[1], &c, 1) != 1 || read(done[0], &c, 1) != 1) _exit(3);
        Prefs::SetInt("totalStarNums", 44);  // still the writer
        Prefs::Close();
        _exit(0);
    }
    char opened = 0;
    ASSERT_EQ(read(ready[0], &opened, 1), 1);
    EXPECT_EQ(opened, '1');
    {
        LogCapture log;
        EXPECT_FALSE(Prefs::Open(dir));
        EXPECT_TRUE(Prefs::IsReadOnly());
        EXPECT_FALSE(Prefs::Saves());
        EXPECT_EQ(Prefs::GetInt("totalStarNums"), 43) << "the stored game is shown";
        Prefs::SetInt("totalStarNums", 99);  // in memory only
        EXPECT_EQ(Prefs::GetInt("totalStarNums"), 99);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("another copy"));
        Prefs::Close();
    }
    char c = 'x';
    ASSERT_EQ(write(done[1], &c, 1), 1);
    int status = 0;
    waitpid(first, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    for (int fd : {ready[0], ready[1], done[0], done[1]}) close(fd);

    // Once the first copy has ended the folder is writable again, with the first copy's values.
    EXPECT_TRUE(Prefs::Open(dir));
    EXPECT_EQ(Prefs::GetInt("totalStarNums"), 44);
    Prefs::Close();
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// A disk that fills during play: the first write the file refuses is told once (one error line,
// one event), the session goes on in memory, and further refusals log nothing more.
TEST(PrefsDiskFills, TheFirstRefusedWriteIsToldOnce) {
    Prefs::Close();
    char pattern[] = "/tmp/prefs-full-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string dir = pattern;
    fs::permissions(dir, fs::perms::all);  // the child may run as another user
    std::string report = RunUnprivileged([dir] {
        std::string r;
        LogCapture log;
        if (!Prefs::Open(dir)) return std::string("no store");
        Prefs::SetInt("unlock_level", 3);
        if (!Prefs::Saves()) r += "not saving while the disk has room; ";
        int told = 0;
        int handler = Prefs::SavingStopped().Add([&] { ++told; });
        rlimit none{0, 0};
        signal(SIGXFSZ, SIG_IGN);
        if (setrlimit(RLIMIT_FSIZE, &none) != 0) return std::string("could not limit the file size");
        for (int i = 0; i < 5; ++i) Prefs::SetString("progress" + std::to_string(i), std::string(20000, 'p'));
        {
            Prefs::Batch batch;
            Prefs::SetInt("unlock_level", 4);
            Prefs::SetInt("totalStarNums", 9);
        }
        Prefs::SavingStopped().Remove(handler);
        if (told != 1) r += "told " + std::to_string(told) + " times; ";
        if (Prefs::Saves()) r += "still said to save; ";
        if (Prefs::GetInt("unlock_level") != 4 || Prefs::GetString("progress4").size() != 20000) r += "session values lost; ";
        if (log.Count(LogLevel::Error) != 1) r += std::to_string(log.Count(LogLevel::Error)) + " error lines; ";
        if (log.Count(LogLevel::Warning) > 3) r += std::to_string(log.Count(LogLevel::Warning)) + " warnings; ";
        Prefs::Close();
        return r;
    });
    EXPECT_EQ(report, "");
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
