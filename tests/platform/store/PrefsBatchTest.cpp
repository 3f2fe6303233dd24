// Many sets in one batch commit together: visible at once, saved at the end, all or none after a
// kill -9 at any write.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "platform/store/Prefs.h"

namespace fs = std::filesystem;
using platform::Prefs;

namespace {

class PrefsBatch : public testing::Test {
protected:
    void SetUp() override {
        Prefs::Close();
        // In memory where the machine has it: the kill trials open and close hundreds of stores,
        // and each close syncs the file.
        std::string pattern = fs::is_directory("/dev/shm") ? "/dev/shm/prefs-batch-XXXXXX" : "/tmp/prefs-batch-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        Prefs::Close();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string dir_;
};

TEST_F(PrefsBatch, ReadsSeeTheValuesAndTheyCommitAtTheEnd) {
    ASSERT_TRUE(Prefs::Open(dir_));
    {
        Prefs::Batch outer;
        Prefs::SetInt("a", 1);
        {
            Prefs::Batch inner;
            Prefs::SetString("b", "two");
            Prefs::DeleteKey("gone");
        }
        EXPECT_EQ(Prefs::GetString("b"), "two");
        Prefs::SetFloat("c", 3.5f);
        EXPECT_EQ(Prefs::GetInt("a"), 1);
    }
    Prefs::SetInt("after", 4);  // autocommitted again
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(dir_));
    EXPECT_EQ(Prefs::GetInt("a"), 1);
    EXPECT_EQ(Prefs::GetString("b"), "two");
    EXPECT_EQ(Prefs::GetFloat("c"), 3.5f);
    EXPECT_EQ(Prefs::GetInt("after"), 4);
}

// A store closed (or reopened) inside a batch keeps what the batch wrote, and the batch's end
// does not touch the next store.
TEST_F(PrefsBatch, CloseInsideABatchSavesIt) {
    ASSERT_TRUE(Prefs::Open(dir_));
    {
        Prefs::Batch batch;
        Prefs::SetInt("k", 7);
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(dir_));
        Prefs::SetInt("next", 8);
    }
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(dir_));
    EXPECT_EQ(Prefs::GetInt("k"), 7);
    EXPECT_EQ(Prefs::GetInt("next"), 8);
}

// ---------------------------------------------------------------- kill -9 inside a batch

// A pass-through file system that kills the process at a chosen write call, before or after the
// write reaches the file: the kill lands anywhere in a commit, including between its pages.
struct KillSwitch {
    static inline sqlite3_vfs* real = nullptr;
    static inline sqlite3_vfs vfs{};
    static inline sqlite3_io_methods methods{};
    static inline long writes = 0;
    static inline long killAt = -1;
    static inline bool afterWrite = false;

    struct File {
        sqlite3_file base;
        sqlite3_file* inner;
    };
    static sqlite3_file* Inner(sqlite3_file* f) { return reinterpret_cast<File*>(f)->inner; }

    static void Install(long at, bool after) {
        killAt = at;
        afterWrite = after;
        real = sqlite3_vfs_find(nullptr);
        vfs = *real;
        vfs.zName = "killswitch";
        vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
        vfs.xOpen = [](sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
            auto* f = reinterpret_cast<File*>(file);
            f->inner = reinterpret_cast<sqlite3_file*>(f + 1);
            int rc = real->xOpen(real, name, f->inner, flags, outFlags);
            f->base.pMethods = f->inner->pMethods ? &methods : nullptr;
            return rc;
        };
        methods = sqlite3_io_methods{};
        methods.iVersion = 3;
        methods.xClose = [](sqlite3_file* f) { return Inner(f)->pMethods->xClose(Inner(f)); };
        methods.xRead = [](sqlite3_file* f, void* p, int n, sqlite3_int64 o) { return Inner(f)->pMethods->xRead(Inner(f), p, n, o); };
        methods.xWrite = [](sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
            bool kill = ++writes == killAt;
            if (kill && !afterWrite) raise(SIGKILL);
            int rc = Inner(f)->pMethods->xWrite(Inner(f), p, n, o);
            if (kill) raise(SIGKILL);
            return rc;
        };
        methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 s) { return Inner(f)->pMethods->xTruncate(Inner(f), s); };
        methods.xSync = [](sqlite3_file* f, int flags) { return Inner(f)->pMethods->xSync(Inner(f), flags); };
        methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* s) { return Inner(f)->pMethods->xFileSize(Inner(f), s); };
        methods.xLock = [](sqlite3_file* f, int l) { return Inner(f)->pMethods->xLock(Inner(f), l); };
        methods.xUnlock = [](sqlite3_file* f, int l) { return Inner(f)->pMethods->xUnlock(Inner(f), l); };
        methods.xCheckReservedLock = [](sqlite3_file* f, int* r) { return Inner(f)->pMethods->xCheckReservedLock(Inner(f), r); };
        methods.xFileControl = [](sqlite3_file* f, int op, void* a) { return Inner(f)->pMethods->xFileControl(Inner(f), op, a); };
        methods.xSectorSize = [](sqlite3_file* f) { return Inner(f)->pMethods->xSectorSize(Inner(f)); };
        methods.xDeviceCharacteristics = [](sqlite3_file* f) { return Inner(f)->pMethods->xDeviceCharacteristics(Inner(f)); };
        methods.xShmMap = [](sqlite3_file* f, int i, int s, int e, void volatile** p) { return Inner(f)->pMethods->xShmMap(Inner(f), i, s, e, p); };
        methods.xShmLock = [](sqlite3_file* f, int o, int n, int fl) { return Inner(f)->pMethods->xShmLock(Inner(f), o, n, fl); };
        methods.xShmBarrier = [](sqlite3_file* f) { Inner(f)->pMethods->xShmBarrier(Inner(f)); };
        methods.xShmUnmap = [](sqlite3_file* f, int d) { return Inner(f)->pMethods->xShmUnmap(Inner(f), d); };
        methods.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return Inner(f)->pMethods->xFetch(Inner(f), o, n, p); };
        methods.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) { return Inner(f)->pMethods->xUnfetch(Inner(f), o, p); };
        sqlite3_vfs_register(&vfs, 1);
    }
};

constexpr int kKeysPerBatch = 20;

std::string BatchText(int batch) { return std::string(3000 + batch % 7 * 500, static_cast<char>('a' + batch % 26)); }

// Batch b sets every key to b, in an order that changes from batch to batch, and a text of several
// pages; a torn batch would leave keys of two batches side by side.
[[noreturn]] void WriteBatchesUntilKilled(const std::string& dir, int killAtSet) {
    if (!Prefs::Open(dir)) _exit(3);
    int sets = 0;
    for (int batch = 1;; ++batch) {
        Prefs::Batch scope;
        for (int i = 0; i < kKeysPerBatch; ++i) {
            Prefs::SetInt("k" + std::to_string((i * 7 + batch) % kKeysPerBatch), batch);
            if (++sets == killAtSet) raise(SIGKILL);
        }
        Prefs::SetString("text", BatchText(batch));
        Prefs::SetInt("batch", batch);
    }
}

TEST_F(PrefsBatch, KillAtAnyWriteLeavesWholeBatches) {
    constexpr int kTrials = 200;
    std::mt19937 rng(16);
    int committedSomething = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        std::string dir = dir_ + "/t" + std::to_string(trial);
        // Half the kills land in the file system's writes (inside a commit), half between two sets.
        bool atWrite = trial % 2 == 0;
        long point = std::uniform_int_distribution<long>(1, atWrite ? 240 : 800)(rng);
        bool afterWrite = rng() % 2 == 0;
        SCOPED_TRACE(testing::Message() << "trial " << trial << (atWrite ? " write " : " set ") << point);

        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (atWrite) KillSwitch::Install(point, afterWrite);
            WriteBatchesUntilKilled(dir, atWrite ? -1 : static_cast<int>(point));
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

        ASSERT_TRUE(Prefs::Open(dir));
        int batch = Prefs::GetInt("batch", 0);
        for (int i = 0; i < kKeysPerBatch; ++i) ASSERT_EQ(Prefs::GetInt("k" + std::to_string(i), 0), batch) << i;
        ASSERT_EQ(Prefs::GetString("text"), batch > 0 ? BatchText(batch) : "");
        committedSomething += batch > 0;
        Prefs::Close();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // The kill points reach both sides: before the first commit and well after it.
    EXPECT_GT(committedSomething, kTrials / 2);
    EXPECT_LT(committedSomething, kTrials);
}

}  // namespace
