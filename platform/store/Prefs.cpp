#include "platform/store/Prefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <variant>

#include "platform/core/Log.h"
#include "platform/store/PageSalvage.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Variant index is the `type` column: 0 int, 1 float, 2 string.
using Value = std::variant<int, float, std::string>;

struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using Cache = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

// `value` has no declared type, so SQLite keeps whatever storage class was bound.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
    " WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"
    " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";
constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";

// A data pointer SQLite never reads as "bind NULL" (an empty string_view may hold nullptr).
const char* TextPtr(std::string_view s) { return s.data() ? s.data() : ""; }

// Failures that mean the file itself is unusable (moved aside), as opposed to ones that may pass
// (busy, I/O, out of memory) where the file is left alone.
bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

// ReadOnly: the file is sound but cannot take writes; open it again for reading only.
enum class OpenResult { Ok, Unusable, Failed, ReadOnly };

// A URI for sqlite3_open_v2; the characters that mean something in a URI are escaped.
std::string FileUri(const std::string& path, const char* query) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '?' || c == '#' || c == '%') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
            uri += kHex[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + "?" + query;
}

// Asked of the file system rather than guessed from an error code: a failed write would look like
// damage, and a damaged-looking file gets moved aside.
bool CanWrite(const std::string& path, bool directory) { return access(path.c_str(), directory ? W_OK | X_OK : W_OK) == 0; }

class Database {
public:
    Database() = default;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database() { Close(); }

    void Close() {
        Commit();
        for (sqlite3_stmt** s : {&upsert_, &delete_, &deleteAll_}) {
            sqlite3_finalize(*s);
            *s = nullptr;
        }
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }

    // Opens `path` and reads every row into `rows`; on failure `why` says what went wrong.
    OpenResult Open(const std::string& path, Cache& rows, std::string& why) {
        std::error_code ec;
        if (fs::exists(path, ec) && !fs::is_regular_file(path, ec)) {
            why = "not a regular file";
            return OpenResult::Unusable;
        }
        int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
        if (rc != SQLITE_OK) return Fail(rc, why);
        sqlite3_extended_result_codes(db_, 1);
        // Only another copy of the game could hold the lock; wait a little rather than lose the file.
        sqlite3_busy_timeout(db_, 2000);
        if (sqlite3_db_readonly(db_, "main") == 1) {
            why = "the file cannot be written";
            return OpenResult::ReadOnly;
        }

        // In WAL mode a commit is in the OS once the setter returns, so it survives the process being
        // killed; NORMAL skips the fsync per commit, which only matters on power loss or an OS crash
        // (then the last few values may be lost, the file stays consistent). That is out of scope.
        std::string mode;
        if ((rc = QueryText("PRAGMA journal_mode=WAL", mode)) != SQLITE_OK) return Fail(rc, why);
        if (mode != "wal") Log::Warning("Prefs: WAL unavailable, journal mode is " + mode);
        if ((rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
            return Fail(rc, why);

        std::string check;
        if ((rc = QueryText("PRAGMA quick_check", check)) != SQLITE_OK) return Fail(rc, why);
        if (check != "ok") {
            why = "integrity check: " + check;
            return OpenResult::Unusable;
        }
        if ((rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr)) != SQLITE_OK) return Fail(rc, why);

        // A table of ours that does not take these statements is someone else's file.
        for (auto [sql, stmt] : {std::pair{kUpsert, &upsert_}, std::pair{kDelete, &delete_}, std::pair{kDeleteAll, &deleteAll_}}) {
            rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
            if (rc != SQLITE_OK) {
                why = sqlite3_errmsg(db_);
                return (rc & 0xff) == SQLITE_ERROR || IsDamage(rc) ? OpenResult::Unusable : OpenResult::Failed;
            }
        }
        return Load(rows, why);
    }

    // Reads an existing file without writing anything beside it. In a folder that cannot take the
    // WAL's shared-memory file, the file is read as it stands (immutable).
    OpenResult OpenForReading(const std::string& path, Cache& rows, std::string& why) {
        OpenResult result = OpenForReading(path, "mode=ro", rows, why);
        if (result != OpenResult::Failed) return result;
        Close();
        rows.clear();
        return OpenForReading(path, "immutable=1", rows, why);
    }

    void Begin() {
        inTransaction_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!inTransaction_) Log::Warning(std::string("Prefs: batch not started, values commit one by one: ") + sqlite3_errmsg(db_));
    }

    void Commit() {
        if (!inTransaction_) return;
        inTransaction_ = false;
        if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return;
        failed_ = true;
        Log::WarningOnce("Prefs: commit", sqlite3_errmsg(db_),
                         std::string("Prefs: a batch could not be saved; its values are kept for this session only: ") +
                             sqlite3_errmsg(db_));
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }

    // Returns false (and logs) when the row could not be written; the caller keeps the value in
    // memory either way.
    bool Put(std::string_view key, const Value& value) {
        sqlite3_bind_text64(upsert_, 1, TextPtr(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_bind_int(upsert_, 2, static_cast<int>(value.index()));
        if (auto* i = std::get_if<int>(&value)) {
            sqlite3_bind_int(upsert_, 3, *i);
        } else if (auto* f = std::get_if<float>(&value)) {
            sqlite3_bind_double(upsert_, 3, *f);  // NaN is stored as NULL; Load reads it back as NaN
        } else {
            auto& s = std::get<std::string>(value);
            sqlite3_bind_text64(upsert_, 3, TextPtr(s), s.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
        return Step(upsert_, "write", key);
    }

    bool Remove(std::string_view key) {
        sqlite3_bind_text64(delete_, 1, TextPtr(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        return Step(delete_, "delete", key);
    }

    bool RemoveAll() { return Step(deleteAll_, "delete all", ""); }
    // A write or commit failed since the open: the file no longer holds what the cache does.
    bool Failed() const { return failed_; }

private:
    OpenResult OpenForReading(const std::string& path, const char* query, Cache& rows, std::string& why) {
        int rc = sqlite3_open_v2(FileUri(path, query).c_str(), &db_,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) return Fail(rc, why);
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, 2000);
        std::string check;
        if ((rc = QueryText("PRAGMA quick_check", check)) != SQLITE_OK) return Fail(rc, why);
        if (check != "ok") {
            why = "integrity check: " + check;
            return OpenResult::Unusable;
        }
        return Load(rows, why);
    }

    OpenResult Fail(int rc, std::string& why) {
        why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        return IsDamage(rc) ? OpenResult::Unusable : OpenResult::Failed;
    }

    int QueryText(const char* sql, std::string& out) {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(stmt);
            if (rc == SQLITE_ROW) {
                auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
                out = text ? text : "";
                rc = SQLITE_OK;
            } else if (rc == SQLITE_DONE) {
                rc = SQLITE_OK;
            }
        }
        sqlite3_finalize(stmt);
        return rc;
    }

    OpenResult Load(Cache& rows, std::string& why) {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(db_, kSelectAll, -1, &stmt, nullptr);
        int skipped = 0;
        while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            rc = SQLITE_OK;
            if (!ReadRow(stmt, rows)) ++skipped;
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE) return Fail(rc, why);
        if (skipped > 0) Log::Warning("Prefs: ignored " + std::to_string(skipped) + " row(s) of unknown type");
        return OpenResult::Ok;
    }

    // The row `stmt` stands on, into `rows`; false for a row of unknown type.
    static bool ReadRow(sqlite3_stmt* stmt, Cache& rows) {
        auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
        int storage = sqlite3_column_type(stmt, 2);
        switch (sqlite3_column_int(stmt, 1)) {
            case 0:
                if (storage == SQLITE_INTEGER) {
                    auto v = std::clamp<sqlite3_int64>(sqlite3_column_int64(stmt, 2), std::numeric_limits<int>::min(),
                                                       std::numeric_limits<int>::max());
                    rows[std::move(key)] = static_cast<int>(v);
                    return true;
                }
                return false;
            case 1:
                if (storage == SQLITE_NULL) {
                    rows[std::move(key)] = std::numeric_limits<float>::quiet_NaN();
                    return true;
                }
                if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER) {
                    rows[std::move(key)] = static_cast<float>(sqlite3_column_double(stmt, 2));
                    return true;
                }
                return false;
            case 2:
                if (storage == SQLITE_TEXT) {
                    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
                    rows[std::move(key)] = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 2)));
                    return true;
                }
                return false;
        }
        return false;
    }

public:
    // Every row SQLite can still read from a damaged file: the table in key order from each end,
    // each scan stopping at the first page it cannot read.
    void ReadWhatIsLeft(const std::string& path, Cache& rows) {
        for (const char* query : {"mode=ro", "immutable=1"}) {
            Close();
            if (sqlite3_open_v2(FileUri(path, query).c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                                nullptr) != SQLITE_OK)
                continue;
            size_t before = rows.size();
            for (const char* sql : {"SELECT key, type, value FROM prefs ORDER BY key",
                                    "SELECT key, type, value FROM prefs ORDER BY key DESC"}) {
                sqlite3_stmt* stmt = nullptr;
                if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) == SQLITE_OK)
                    while (sqlite3_step(stmt) == SQLITE_ROW) ReadRow(stmt, rows);
                sqlite3_finalize(stmt);
            }
            if (rows.size() > before) break;
        }
        Close();
    }

private:
    bool Step(sqlite3_stmt* stmt, const char* what, std::string_view key) {
        int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);  // the bound text belongs to the caller
        if (rc == SQLITE_DONE) return true;
        failed_ = true;
        // Once for each reason: a full disk fails every setter after it.
        Log::WarningOnce(std::string("Prefs: ") + what, sqlite3_errmsg(db_),
                         std::string("Prefs: ") + what + " failed for key '" + Log::Cut(key) + "': " + sqlite3_errmsg(db_) +
                             " (further failures for this reason are not logged)");
        return false;
    }

    sqlite3* db_ = nullptr;
    bool inTransaction_ = false;
    bool failed_ = false;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
};

// Moves the damaged file and its journal files to the first free `<path>.corrupt-<n>`. A stale WAL
// left beside a fresh file would be replayed into it, so failing to move one fails the whole move.
bool MoveAside(const std::string& path, std::string& movedTo) {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        std::string candidate = path + ".corrupt-" + std::to_string(n);
        if (fs::symlink_status(candidate, ec).type() == fs::file_type::not_found) {
            movedTo = candidate;
            break;
        }
    }
    if (movedTo.empty()) return false;
    fs::rename(path, movedTo, ec);
    if (ec) return false;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::string side = path + suffix;
        if (!fs::exists(fs::symlink_status(side, ec))) continue;
        fs::rename(side, movedTo + suffix, ec);
        if (ec && !fs::remove(side, ec)) return false;
    }
    return true;
}

// The rows of a damaged file that can still be read: what SQLite reads, then whatever else sits on
// readable pages (past a damaged page SQLite's scans stop). SQLite's copy of a key wins: it sees
// the journal too.
Cache SalvageRows(const std::string& path) {
    Cache rows;
    Database().ReadWhatIsLeft(path, rows);
    store::ReadRowsFromPages(path, [&rows](std::string key, store::PageValue value) {
        rows.try_emplace(std::move(key), std::move(value));
    });
    return rows;
}

// One writer per data folder: two copies of the game each write whole values from their own
// cache, so the last one to write would undo the other's progress. An advisory lock on a file
// beside the store (released by the system when the process ends, however it ends). -1 when no
// lock was taken; `heldElsewhere` tells whether another process holds it.
int LockFolder(const std::string& directory, bool& heldElsewhere) {
    heldElsewhere = false;
    std::string path = (fs::path(directory) / "prefs.lock").string();
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);  // a read-only folder may still hold one
    if (fd < 0) return -1;  // a folder that takes no file takes no writes: the read-only path follows
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
    heldElsewhere = errno == EWOULDBLOCK;
    close(fd);
    return -1;
}

struct State {
    std::mutex mutex;
    Cache cache;                   // every row; reads never touch the file
    std::unique_ptr<Database> db;  // null: the store lives in memory only
    std::string path;
    bool opened = false;    // Open was called, whether it got a file or fell back to memory
    bool readOnly = false;  // the cache came from a file that takes no writes
    bool warnedClosed = false;
    bool foundDamage = false;  // the open replaced a damaged file
    bool savingStopped = false;  // a write failed: changes from then on stay in memory
    int lockFd = -1;  // the folder's lock while this process is its writer
    int batchDepth = 0;
    unsigned long long generation = 0;  // counts Resets, so a batch outliving its store ends unseen

    // Called with the mutex held by every accessor.
    void Use() {
        if (opened || warnedClosed) return;
        warnedClosed = true;
        Log::Warning("Prefs: used while no store is open; values are kept in memory only");
    }

    void Write(std::string_view key, Value value) {
        Use();
        auto it = cache.find(key);
        // The file holds the cache while every write succeeds: setting the value a key holds
        // changes nothing there (callers set unchanged values every frame; with large rows near
        // the key each write costs reading them).
        if (it != cache.end() && it->second == value && !savingStopped) return;
        if (db) db->Put(key, value);
        if (it != cache.end())
            it->second = std::move(value);
        else
            cache.emplace(std::string(key), std::move(value));
    }

    // True once, for the call after which the file stopped taking this run's changes.
    bool NoteFailure() {
        if (savingStopped || !db || !db->Failed()) return false;
        savingStopped = true;
        Log::Error("Prefs: " + path + " no longer takes writes; nothing changed from now on in this session is saved");
        return true;
    }

    template <class T>
    const T* Read(std::string_view key) {
        Use();
        auto it = cache.find(key);
        return it == cache.end() ? nullptr : std::get_if<T>(&it->second);
    }

    void Reset() {
        db.reset();  // commits an open batch first
        if (lockFd >= 0) close(lockFd);
        lockFd = -1;
        cache.clear();
        path.clear();
        opened = false;
        readOnly = false;
        warnedClosed = false;
        foundDamage = false;
        savingStopped = false;
        batchDepth = 0;
        ++generation;
    }
};

State& GetState() {
    static State state;
    return state;
}

}  // namespace

bool Prefs::Open(const std::string& directory) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    s.Reset();
    s.opened = true;

    std::error_code ec;
    fs::create_directories(directory, ec);
    std::string path = (fs::path(directory) / "prefs.db").string();
    if (ec) {
        Log::Error("Prefs: cannot create " + directory + " (" + ec.message() +
                   "); player data is kept in memory for this session");
        return false;
    }

    auto db = std::make_unique<Database>();
    Cache rows;
    std::string why;
    bool exists = fs::exists(fs::symlink_status(path, ec));
    bool folderWritable = CanWrite(directory, true);
    bool otherCopy = false;
    s.lockFd = LockFolder(directory, otherCopy);
    OpenResult result = OpenResult::ReadOnly;
    why = otherCopy        ? "another copy of the game is using this folder"
          : folderWritable ? "the file cannot be written"
                           : "the folder cannot be written";
    if (!otherCopy && folderWritable && (!exists || CanWrite(path, false))) result = db->Open(path, rows, why);
    // A sound file that fails to open for writing for a reason that may pass (a full disk, an I/O
    // error, another process holding it) is still the player's game: read it as it stands rather
    // than start on an empty store that looks like a first start.
    if (result == OpenResult::Failed && exists) result = OpenResult::ReadOnly;
    if (result == OpenResult::ReadOnly) {
        db = std::make_unique<Database>();
        rows.clear();
        if (!exists) {
            Log::Error("Prefs: cannot create " + path + " (" + why + "); player data is kept in memory for this session");
            return false;
        }
        std::string readWhy;
        result = db->OpenForReading(path, rows, readWhy);
        if (result == OpenResult::Ok) {
            Log::Error("Prefs: " + path + " is read-only (" + why +
                       "); the stored data is used, but nothing changed in this session is saved");
            s.cache = std::move(rows);
            s.path = std::move(path);
            s.readOnly = true;
            return false;
        }
        why = readWhy;
        // Only a file that fails its check is moved aside, only where it can be, and never from
        // under another copy that has it open.
        if (result == OpenResult::Unusable && (!folderWritable || otherCopy)) result = OpenResult::Failed;
    }
    if (result == OpenResult::Unusable) {
        db->Close();
        Cache salvaged = SalvageRows(path);
        std::string movedTo;
        if (MoveAside(path, movedTo)) {
            Log::Warning("Prefs: " + path + " could not be read (" + why + "); moved it to " + movedTo +
                         " and started a fresh store with the " + std::to_string(salvaged.size()) +
                         " value(s) still readable");
            db = std::make_unique<Database>();
            rows.clear();
            result = db->Open(path, rows, why);
            s.foundDamage = true;
            if (result == OpenResult::Ok && !salvaged.empty()) {
                db->Begin();
                for (auto& [key, value] : salvaged) db->Put(key, value);
                db->Commit();
                rows = std::move(salvaged);
            }
        } else {
            why += "; could not move it aside";
            result = OpenResult::Failed;
        }
    }
    if (result != OpenResult::Ok) {
        Log::Error("Prefs: cannot use " + path + " (" + why + "); player data is kept in memory for this session");
        return false;
    }
    s.db = std::move(db);
    s.cache = std::move(rows);
    s.path = std::move(path);
    return true;
}

void Prefs::Close() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    s.Reset();
}

bool Prefs::IsOpen() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    return s.db != nullptr;
}

bool Prefs::FoundDamage() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    return s.foundDamage;
}

bool Prefs::IsReadOnly() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    return s.readOnly;
}

Prefs::Batch::Batch() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    generation_ = s.generation;
    if (s.batchDepth++ == 0 && s.db) s.db->Begin();
}

Prefs::Batch::~Batch() {
    State& s = GetState();
    bool stopped;
    {
        std::lock_guard lock(s.mutex);
        if (generation_ != s.generation || s.batchDepth == 0) return;
        if (--s.batchDepth == 0 && s.db) s.db->Commit();
        stopped = s.NoteFailure();
    }
    if (stopped) SavingStopped().Invoke();
}

std::string Prefs::FilePath() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    return s.path;
}

void Prefs::SetInt(std::string_view key, int value) {
    State& s = GetState();
    bool stopped;
    {
        std::lock_guard lock(s.mutex);
        s.Write(key, value);
        stopped = s.NoteFailure();
    }
    if (stopped) Prefs::SavingStopped().Invoke();
}

void Prefs::SetFloat(std::string_view key, float value) {
    State& s = GetState();
    bool stopped;
    {
        std::lock_guard lock(s.mutex);
        s.Write(key, value);
        stopped = s.NoteFailure();
    }
    if (stopped) Prefs::SavingStopped().Invoke();
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    State& s = GetState();
    bool stopped;
    {
        std::lock_guard lock(s.mutex);
        s.Write(key, std::string(value));
        stopped = s.NoteFailure();
    }
    if (stopped) Prefs::SavingStopped().Invoke();
}

int Prefs::GetInt(std::string_view key, int def) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    auto* v = s.Read<int>(key);
    return v ? *v : def;
}

float Prefs::GetFloat(std::string_view key, float def) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    auto* v = s.Read<float>(key);
    return v ? *v : def;
}

std::string Prefs::GetString(std::string_view key, std::string_view def) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    auto* v = s.Read<std::string>(key);
    return v ? *v : std::string(def);
}

void Prefs::ReadString(std::string_view key, std::string_view def, const std::function<void(std::string_view)>& read) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    auto* v = s.Read<std::string>(key);
    read(v ? std::string_view(*v) : def);
}

bool Prefs::HasKey(std::string_view key) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    s.Use();
    return s.cache.find(key) != s.cache.end();
}

void Prefs::DeleteKey(std::string_view key) {
    State& s = GetState();
    bool stopped;
    {
        std::lock_guard lock(s.mutex);
        s.Use();
        if (s.db) s.db->Remove(key);
        if (auto it = s.cache.find(key); it != s.cache.end()) s.cache.erase(it);
        stopped = s.NoteFailure();
    }
    if (stopped) SavingStopped().Invoke();
}

void Prefs::DeleteAll() {
    State& s = GetState();
    bool stopped;
    {
        std::lock_guard lock(s.mutex);
        s.Use();
        if (s.db) s.db->RemoveAll();
        s.cache.clear();
        stopped = s.NoteFailure();
    }
    if (stopped) SavingStopped().Invoke();
}

bool Prefs::Saves() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    return s.db != nullptr && !s.savingStopped;
}

Event<>& Prefs::SavingStopped() {
    static Event<> event;
    return event;
}

}  // namespace platform
