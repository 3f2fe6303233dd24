#pragma once
// Counts the commits in the store's write-ahead log, so a test can tell one batch from many
// single writes: empty the log (StartWalCount), act, count (WalCommits). The log's layout: a 32-byte header (page size at byte 8, salts at 16..23), then
// frames of a 24-byte header and one page; a frame whose byte 4..7 (database size) is non-zero
// ends a commit, and only frames carrying the header's salts belong to the current log.
#include <sqlite3.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace platform::test {

// Moves everything logged so far into the file and empties the log, from a second connection.
// False when the log could not be emptied (the count would then mean nothing).
inline bool StartWalCount(const std::string& dbPath) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
              sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    std::ifstream in(dbPath + "-wal", std::ios::binary | std::ios::ate);
    return ok && in && in.tellg() == 0;
}

inline int WalCommits(const std::string& dbPath) {
    std::ifstream in(dbPath + "-wal", std::ios::binary);
    std::string wal{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto u32 = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<unsigned char>(wal[at])) << 24 |
               static_cast<uint32_t>(static_cast<unsigned char>(wal[at + 1])) << 16 |
               static_cast<uint32_t>(static_cast<unsigned char>(wal[at + 2])) << 8 |
               static_cast<uint32_t>(static_cast<unsigned char>(wal[at + 3]));
    };
    if (wal.size() < 32) return 0;
    const size_t page = u32(8);
    const uint32_t salt1 = u32(16), salt2 = u32(20);
    int commits = 0;
    for (size_t at = 32; page > 0 && at + 24 + page <= wal.size(); at += 24 + page) {
        if (u32(at + 8) != salt1 || u32(at + 12) != salt2) break;
        if (u32(at + 4) != 0) ++commits;
    }
    return commits;
}

}  // namespace platform::test
