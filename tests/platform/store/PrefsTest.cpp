/*
 * Drives Prefs through its static functions against real files in a temporary folder, checking
 * what comes back after a close and reopen, after damage to the file, and after the process is
 * killed. The usual path is to open a store, set values, close it so that they rest in prefs.db,
 * alter that file if the case calls for it, then open again and read. Prefs is shared by the whole
 * process, so a test must close the store before it touches the file or opens the folder afresh. A
 * LogCapture has to exist before the calls whose lines it counts.
 */
#include "platform/store/Prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace fs = std::filesystem;
using platform::LogCapture;
using platform::LogLevel;
using platform::Prefs;

namespace {

// Gives each test its own empty folder and a closed store. The store itself is not opened here,
// because several tests first need to plant a file or work without one.
class PrefsTest : public testing::Test {
protected:
    void SetUp() override {
        // The store is process-wide, so one left open by an earlier test would otherwise still be
        // in use here.
        Prefs::Close();
        // mkdtemp replaces the X characters in place, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/prefs-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        // Closing comes first so that the store no longer uses its files when the folder goes. The
        // error_code overload keeps a failed removal from throwing out of the teardown.
        Prefs::Close();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    std::string DbPath() const { return dir_ + "/prefs.db"; }

    // Makes later reads come from the file instead of the session's memory. A failed ASSERT in
    // here returns from this helper only; the calling test goes on.
    void Reopen() {
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(dir_));
    }

    // A file that cannot be opened reads as an empty string, the same as an empty file.
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The stream is a temporary, so it is flushed and closed by the end of the statement and the
    // bytes are in place when the next Open looks at them.
    static void WriteFile(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    std::string dir_;
};

TEST_F(PrefsTest, ValuesSurviveReopen) {
    std::string nested = dir_ + "/a/b";  // created on demand
    ASSERT_TRUE(Prefs::Open(nested));
    EXPECT_TRUE(Prefs::IsOpen());
    EXPECT_EQ(Prefs::FilePath(), nested + "/prefs.db");

    // Edge values that a detour through decimal text or a narrower range could change: a fraction
    // with no exact binary form, negative zero, a tiny value, the largest finite one, infinity and
    // the smallest subnormal.
    const float floats[] = {0.1f, -0.0f, 1e-30f, std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(), std::numeric_limits<float>::denorm_min()};
    Prefs::SetInt("min", INT_MIN);
    Prefs::SetInt("max", INT_MAX);
    for (size_t i = 0; i < std::size(floats); ++i) Prefs::SetFloat("f" + std::to_string(i), floats[i]);
    // Kept out of the array because NaN never compares equal to itself; it is checked with isnan
    // instead.
    Prefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Prefs::SetString("name", "Pellora");
    Prefs::SetString("empty", "");
    Prefs::Save();

    Prefs::Close();
    EXPECT_FALSE(Prefs::IsOpen());
    EXPECT_EQ(Prefs::FilePath(), "");
    ASSERT_TRUE(Prefs::Open(nested));

    EXPECT_EQ(Prefs::GetInt("min"), INT_MIN);
    EXPECT_EQ(Prefs::GetInt("max"), INT_MAX);
    for (size_t i = 0; i < std::size(floats); ++i) {
        // The default 7.0f is not among the stored values, so a lost key cannot pass for a stored
        // one.
        float f = Prefs::GetFloat("f" + std::to_string(i), 7.0f);
        EXPECT_EQ(f, floats[i]) << i;
        // -0.0f == 0.0f is true, so the comparison above would miss a lost sign.
        EXPECT_EQ(std::signbit(f), std::signbit(floats[i])) << i;
    }
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan")));
    EXPECT_EQ(Prefs::GetString("name"), "Pellora");
    // A stored empty string must stay distinct from a missing key: the key exists, and the default
    // "def" is not returned.
    EXPECT_TRUE(Prefs::HasKey("empty"));
    EXPECT_EQ(Prefs::GetString("empty", "def"), "");
}

TEST_F(PrefsTest, MissingKeysGiveDefaults) {
    ASSERT_TRUE(Prefs::Open(dir_));
    EXPECT_FALSE(Prefs::HasKey("nope"));
    EXPECT_EQ(Prefs::GetInt("nope"), 0);
    EXPECT_EQ(Prefs::GetInt("nope", -3), -3);
    EXPECT_EQ(Prefs::GetFloat("nope", 2.5f), 2.5f);
    EXPECT_EQ(Prefs::GetString("nope", "x"), "x");
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllPersist) {
    ASSERT_TRUE(Prefs::Open(dir_));
    Prefs::SetInt("a", 1);
    Prefs::SetFloat("b", 2);
    Prefs::SetString("c", "3");
    Prefs::DeleteKey("b");
    // Deleting a key that was never stored must do no harm to the others.
    Prefs::DeleteKey("never-set");
    EXPECT_TRUE(Prefs::HasKey("a"));
    EXPECT_FALSE(Prefs::HasKey("b"));
    // The same answers after a reopen show that the deletion reached the file and not just memory.
    Reopen();
    EXPECT_TRUE(Prefs::HasKey("a"));
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_EQ(Prefs::GetString("c"), "3");

    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("a"));
    Prefs::SetInt("after", 5);  // the store stays usable after DeleteAll
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_FALSE(Prefs::HasKey("c"));
    EXPECT_EQ(Prefs::GetInt("after"), 5);
}

// A key holds one typed value: reading it as another type gives the default, and a Set of
// another type replaces it, on disk too.
TEST_F(PrefsTest, TypedValues) {
    ASSERT_TRUE(Prefs::Open(dir_));
    Prefs::SetInt("i", 4);
    Prefs::SetFloat("f", 1.5f);
    Prefs::SetString("s", "12");
    // No stored value equals -1 or "d", so getting one of them back proves that the default was
    // used and nothing was converted.
    EXPECT_EQ(Prefs::GetFloat("i", -1), -1);
    EXPECT_EQ(Prefs::GetString("i", "d"), "d");
    EXPECT_EQ(Prefs::GetInt("f", -1), -1);
    EXPECT_EQ(Prefs::GetString("f", "d"), "d");
    EXPECT_EQ(Prefs::GetInt("s", -1), -1);  // no parsing of "12"
    EXPECT_EQ(Prefs::GetFloat("s", -1), -1);

    // Each key now changes type. The old typed value must not linger beside the new one, which the
    // reads under the old type check below.
    Prefs::SetString("i", "now text");
    Prefs::SetInt("f", 9);
    Prefs::SetFloat("s", 0.25f);
    // Pass 0 reads what the session holds, and the Reopen that ends it makes pass 1 read the same
    // keys from the file.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "in session" : "after reopen");
        EXPECT_EQ(Prefs::GetInt("i", -1), -1);
        EXPECT_EQ(Prefs::GetString("i"), "now text");
        EXPECT_EQ(Prefs::GetInt("f"), 9);
        EXPECT_EQ(Prefs::GetFloat("f", -1), -1);
        EXPECT_EQ(Prefs::GetFloat("s"), 0.25f);
        Reopen();
    }
}

// Keys and values go to SQLite as bound parameters, so nothing in them is read as SQL.
TEST_F(PrefsTest, KeysAndValuesStoredLiterally) {
    ASSERT_TRUE(Prefs::Open(dir_));
    // An untouched row: if any of the texts below ran as SQL against the table, this value could
    // be gone after the reopen.
    Prefs::SetInt("sentinel", 42);
    const std::vector<std::string> texts = {
        "it's \"quoted\"",
        "a;b;c",
        "'); DROP TABLE prefs; --",
        "x' OR '1'='1",
        "\\ % _ ? ?1 :name @p $v",
        "Привет, 世界, Γειά, 🎈",
        "line\nbreak\ttab\r",
        "",
        std::string(1 << 20, 'L'),
    };
    // Each text serves once as a key and once as a value under a plain key, so a failure shows
    // which side was mangled. The empty string is therefore tested as a key too.
    for (size_t i = 0; i < texts.size(); ++i) {
        Prefs::SetString(texts[i], texts[i]);
        Prefs::SetString("v" + std::to_string(i), texts[i]);
    }
    std::string longKey(10000, 'k');
    Prefs::SetInt(longKey, 7);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("sentinel"), 42);
    EXPECT_EQ(Prefs::GetInt(longKey), 7);
    for (size_t i = 0; i < texts.size(); ++i) {
        // One text is 1 MiB long, so the trace shows only its first 40 bytes.
        SCOPED_TRACE(texts[i].substr(0, 40));
        EXPECT_EQ(Prefs::GetString(texts[i], "missing"), texts[i]);
        EXPECT_EQ(Prefs::GetString("v" + std::to_string(i), "missing"), texts[i]);
    }
    EXPECT_FALSE(fs::exists(dir_ + "/prefs.db.corrupt-1"));
}

// A damaged file is kept aside for inspection and the game starts on a fresh store.
TEST_F(PrefsTest, DamagedFileIsMovedAside) {
    enum class Damage { Garbage, TruncatedHalf, TruncatedHeader, Directory };
    for (Damage damage : {Damage::Garbage, Damage::TruncatedHalf, Damage::TruncatedHeader, Damage::Directory}) {
        SCOPED_TRACE(static_cast<int>(damage));
        Prefs::Close();
        std::string dir = dir_ + "/case" + std::to_string(static_cast<int>(damage));
        std::string db = dir + "/prefs.db";
        fs::create_directories(dir);
        if (damage == Damage::Garbage) {
            // The fixed seed gives the same garbage on each run, so a failure can be repeated.
            std::mt19937 rng(17);
            std::string bytes(8192, '\0');
            for (char& c : bytes) c = static_cast<char>(rng());
            WriteFile(db, bytes);
        } else if (damage == Damage::Directory) {
            // The inner folder makes the directory non-empty, and finding it later under the new
            // name shows that the whole directory was moved with its contents.
            fs::create_directories(db + "/inside");
        } else {
            ASSERT_TRUE(Prefs::Open(dir));
            // 500 values of 200 bytes come to 100,000 bytes, well over the 60,000 checked below,
            // so cutting the file in half removes stored data.
            for (int i = 0; i < 500; ++i) Prefs::SetString("key" + std::to_string(i), std::string(200, 'v'));
            Prefs::Close();
            // With a log still present, cutting prefs.db alone could leave rows recoverable from
            // the log, and the case would not test what it means to.
            ASSERT_FALSE(fs::exists(db + "-wal"));  // checkpointed on close
            auto size = fs::file_size(db);
            ASSERT_GT(size, 60000u);
            // 50 bytes is less than SQLite's 100-byte file header, so not even the header is
            // complete.
            fs::resize_file(db, damage == Damage::TruncatedHalf ? size / 2 : 50);
        }
        // Taken before Open, which moves the damaged file away; the copy kept aside must match it
        // byte for byte.
        std::string before = damage == Damage::Directory ? "" : ReadFile(db);

        LogCapture log;
        ASSERT_TRUE(Prefs::Open(dir));
        EXPECT_TRUE(log.Contains("prefs.db.corrupt-1"));
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        // A file cut in half may still yield key1 from its remaining pages, so that case makes no
        // claim about it.
        if (damage != Damage::TruncatedHalf) EXPECT_FALSE(Prefs::HasKey("key1"));  // nothing readable
        EXPECT_TRUE(Prefs::FoundDamage());
        if (damage == Damage::Directory)
            EXPECT_TRUE(fs::is_directory(db + ".corrupt-1/inside"));
        else
            EXPECT_EQ(ReadFile(db + ".corrupt-1"), before);

        // The replacement must be a working store on disk, so a value is written to it and read
        // back through another open.
        Prefs::SetInt("fresh", 1);
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(dir));
        EXPECT_EQ(Prefs::GetInt("fresh"), 1);
    }
}

// A store damaged in its last pages (cut short, or overwritten) keeps every row whose page can
// still be read: a row whose bytes are all still in the file comes back with its value.
TEST_F(PrefsTest, DamagedStoreKeepsTheRowsOnItsReadablePages) {
    enum class Damage { CutShort, Overwritten };
    for (Damage damage : {Damage::CutShort, Damage::Overwritten}) {
        SCOPED_TRACE(damage == Damage::CutShort ? "cut short" : "overwritten");
        Prefs::Close();
        std::string dir = dir_ + (damage == Damage::CutShort ? "/cut" : "/over");
        std::string db = dir + "/prefs.db";
        // The number and the varying length make each value unique, and the closing dot marks its
        // last byte. For i = 27 it is "value 27 ", 177 letters 'b' and a dot, so a search finds it
        // only if it is complete.
        auto valueOf = [](int i) { return "value " + std::to_string(i) + " " + std::string(150 + i % 50, 'a' + i % 26) + "."; };
        ASSERT_TRUE(Prefs::Open(dir));
        for (int i = 0; i < 600; ++i) Prefs::SetString("key" + std::to_string(i), valueOf(i));
        Prefs::SetInt("unlock_level", 37);
        Prefs::SetFloat("piggyBank", 2.5f);
        Prefs::Close();
        ASSERT_FALSE(fs::exists(db + "-wal"));
        std::string bytes = ReadFile(db);
        const size_t page = 4096, lost = 4 * page;
        // The file must be much larger than the four pages lost, or too few rows would remain to
        // judge the recovery.
        ASSERT_GT(bytes.size(), 20 * page);
        if (damage == Damage::CutShort) {
            bytes.resize(bytes.size() - lost);
        } else {
            std::mt19937 rng(5);
            for (size_t i = bytes.size() - lost; i < bytes.size(); ++i) bytes[i] = static_cast<char>(rng());
        }
        WriteFile(db, bytes);

        LogCapture log;
        ASSERT_TRUE(Prefs::Open(dir));
        EXPECT_TRUE(Prefs::FoundDamage());
        EXPECT_TRUE(fs::exists(db + ".corrupt-1"));
        int kept = 0, readable = 0;
        for (int i = 0; i < 600; ++i) {
            std::string key = "key" + std::to_string(i);
            // Searches the damaged bytes for the whole value. If any byte of it is gone, find
            // returns npos, which is larger than any offset in the file, and the row does not
            // count as readable.
            bool onAReadablePage = bytes.find(valueOf(i), 0) < bytes.size() - lost;
            readable += onAReadablePage;
            if (Prefs::HasKey(key)) {
                ++kept;
                // A row that comes back must be exact; a partly recovered value counts as a
                // failure, not as a kept row.
                EXPECT_EQ(Prefs::GetString(key), valueOf(i)) << key;
            } else {
                EXPECT_FALSE(onAReadablePage) << key << " was on a readable page";
            }
        }
        EXPECT_GE(readable, 400) << "four pages of about forty hold the lost rows";
        EXPECT_GE(kept, readable);
        // The logged count covers the two extra keys as well, each adding 1 if present: with 540
        // rows kept and both there, the line must say 542.
        EXPECT_TRUE(log.Contains(std::to_string(Prefs::HasKey("unlock_level") + Prefs::HasKey("piggyBank") + kept) +
                                 " value(s) still readable"));
        EXPECT_EQ(log.Count(LogLevel::Error), 0);

        // Carried over for good: the next start reads them from the fresh file.
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(dir));
        // The flag speaks of the latest Open, which this time found a sound file.
        EXPECT_FALSE(Prefs::FoundDamage());
        int again = 0;
        for (int i = 0; i < 600; ++i) again += Prefs::HasKey("key" + std::to_string(i));
        EXPECT_EQ(again, kept);
    }
}

// A damaged first block (the header's magic, its page size, or the whole first block zeroed) loses
// only the first page, which holds the table's description and no row: every row comes back,
// whatever the file's page size.
TEST_F(PrefsTest, DamagedHeaderKeepsEveryRow) {
    enum class Damage { Magic, PageSizeInvalid, PageSizeWrong, FirstBlockZeroed };
    struct Case {
        Damage damage;
        int pageSize;
    };
    // The zeroed block is 4096 bytes whatever the page size, so at 65536 it wipes only the first
    // sixteenth of page one.
    const Case cases[] = {{Damage::Magic, 4096},           {Damage::PageSizeInvalid, 4096},
                          {Damage::PageSizeWrong, 4096},   {Damage::FirstBlockZeroed, 4096},
                          {Damage::PageSizeInvalid, 1024}, {Damage::FirstBlockZeroed, 65536}};
    auto valueOf = [](int i) { return "value " + std::to_string(i) + " " + std::string(100 + i % 700, 'a' + i % 26); };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.damage) << " at " << c.pageSize);
        Prefs::Close();
        std::string dir = dir_ + "/case" + std::to_string(n++);
        std::string db = dir + "/prefs.db";
        fs::create_directories(dir);
        {  // the store's own file, at the page size of the case
            sqlite3* raw = nullptr;
            ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
            // The page size has to be set while the file is still empty, before Prefs creates its
            // table in it. The check of the header bytes below confirms that it held.
            std::string sql = "PRAGMA page_size=" + std::to_string(c.pageSize) + "; VACUUM;";
            ASSERT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(raw);
        }
        ASSERT_TRUE(Prefs::Open(dir));
        for (int i = 0; i < 600; ++i) Prefs::SetString("key" + std::to_string(i), valueOf(i));
        Prefs::SetInt("unlock_level", 37);
        Prefs::SetFloat("piggyBank", 2.5f);
        Prefs::Close();
        std::string bytes = ReadFile(db);
        // The header stores the page size in bytes 16 and 17, high byte first: 4096 is 0x10 0x00.
        // 65536 does not fit in 16 bits, and SQLite writes it as 1. The casts stop a byte above
        // 0x7F from turning negative.
        ASSERT_EQ(static_cast<unsigned char>(bytes[16]) << 8 | static_cast<unsigned char>(bytes[17]), c.pageSize == 65536 ? 1 : c.pageSize);
        switch (c.damage) {
            case Damage::Magic: bytes[3] = 'X'; break;
            // 0x1234 is 4660, which is not a power of two and so can never be a page size.
            case Damage::PageSizeInvalid: bytes[16] = 0x12, bytes[17] = 0x34; break;
            // A legal size that does not fit this file, which was built with 4096, so a check of
            // the field on its own would find nothing wrong.
            case Damage::PageSizeWrong: bytes[16] = 0x20, bytes[17] = 0; break;  // 8192
            case Damage::FirstBlockZeroed: std::fill_n(bytes.begin(), 4096, '\0'); break;
        }
        WriteFile(db, bytes);

        ASSERT_TRUE(Prefs::Open(dir));
        EXPECT_TRUE(Prefs::FoundDamage());
        int kept = 0;
        // A missing key reads as an empty string, which no valueOf result equals, so only intact
        // rows are counted.
        for (int i = 0; i < 600; ++i) kept += Prefs::GetString("key" + std::to_string(i)) == valueOf(i);
        EXPECT_EQ(kept, 600);
        EXPECT_EQ(Prefs::GetInt("unlock_level"), 37);
        EXPECT_FLOAT_EQ(Prefs::GetFloat("piggyBank"), 2.5f);
    }
}

// A second damaged file does not overwrite the first one kept aside.
TEST_F(PrefsTest, EachDamagedFileKeptSeparately) {
    for (const char* bytes : {"first garbage, long enough to be no header", "second garbage, not a database"}) {
        Prefs::Close();
        // On the second round this overwrites the fresh store that the first round's Open made, so
        // the same path is damaged twice.
        WriteFile(DbPath(), bytes);
        ASSERT_TRUE(Prefs::Open(dir_));
    }
    EXPECT_EQ(ReadFile(DbPath() + ".corrupt-1"), "first garbage, long enough to be no header");
    EXPECT_EQ(ReadFile(DbPath() + ".corrupt-2"), "second garbage, not a database");
}

// No file can be made at all: the session runs on memory and says so.
TEST_F(PrefsTest, UnusableDirectoryFallsBackToMemory) {
    // A regular file stands where a parent folder is needed, so no folder can be made below it,
    // not even by root, whom file modes would not stop.
    WriteFile(dir_ + "/file", "x");
    LogCapture log;
    EXPECT_FALSE(Prefs::Open(dir_ + "/file/sub"));
    EXPECT_GE(log.Count(LogLevel::Error), 1);
    EXPECT_FALSE(Prefs::IsOpen());
    Prefs::SetInt("k", 3);
    EXPECT_EQ(Prefs::GetInt("k"), 3);
    EXPECT_EQ(log.Count(LogLevel::Warning), log.Count(LogLevel::Error));  // no "not open" warning on top
}

TEST_F(PrefsTest, UseWithoutOpenWarnsOnceAndKeepsValuesInMemory) {
    // Nothing has opened a store in this test, so the first SetInt already runs without one. The
    // four calls together must log a single warning.
    LogCapture log;
    Prefs::SetInt("k", 3);
    Prefs::SetString("s", "v");
    EXPECT_EQ(Prefs::GetInt("k"), 3);
    EXPECT_TRUE(Prefs::HasKey("s"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);

    ASSERT_TRUE(Prefs::Open(dir_));  // scratch values are not carried into the file
    EXPECT_FALSE(Prefs::HasKey("k"));
}

// A value a setter wrote is on disk once the setter returns, even if the process dies at once.
TEST_F(PrefsTest, ValuesSurviveSigkill) {
    constexpr int kCount = 200;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // SetUp left the store closed, so no SQLite connection is carried across the fork; the child
    // opens its own.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        if (!Prefs::Open(dir_)) _exit(1);
        for (int i = 0; i < kCount; ++i) Prefs::SetInt("k" + std::to_string(i), i * 3);
        char done = 1;
        // The byte goes out only after the last setter has returned, which tells the parent that
        // all the values should be on disk.
        if (write(fds[1], &done, 1) != 1) _exit(2);
        // The child waits here without closing the store, so no work done on close can help the
        // values reach the file.
        for (;;) pause();
    }
    // With the parent's write end closed, a child that dies early makes read return 0 instead of
    // blocking for good.
    close(fds[1]);
    char done = 0;
    ssize_t got = read(fds[0], &done, 1);
    // Sent whatever read returned, so that the waitpid below cannot hang. The asserts on the
    // outcome wait until the child has been reaped.
    kill(child, SIGKILL);
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(got, 1) << "child failed before writing, status " << status;
    // Proves that a signal ended the child and that it did not leave through one of its _exit
    // calls.
    ASSERT_TRUE(WIFSIGNALED(status));

    ASSERT_TRUE(Prefs::Open(dir_));
    // The stored values run from 0 to 597, so the default -1 marks a lost key; the plain default
    // of 0 would hide the loss of k0.
    for (int i = 0; i < kCount; ++i) EXPECT_EQ(Prefs::GetInt("k" + std::to_string(i), -1), i * 3) << i;
}

}  // namespace
