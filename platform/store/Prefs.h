#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Event.h"

namespace platform {

// The player's key-value store: one process-wide store, opened by the App at start.
//
// A key holds one typed value (int, float or string). Reading it as another type returns the
// caller's default, and a Set of another type replaces both value and type. Every setter is
// committed to `<directory>/prefs.db` before it returns, so a value survives the process being
// killed right after; the file never has to be flushed (Save() is kept for callers).
//
// Nothing here throws or crashes on a bad file: a database that fails its integrity check is
// moved aside (`prefs.db.corrupt-<n>`, with a warning) and a fresh one made, holding every row
// still readable from the damaged one. A sound file that
// cannot be written (read-only file or folder, a full disk, an I/O error) is read as it is and
// never moved: the session sees the player's data, changes stay in memory and one error line says
// nothing is saved. A second process on the same folder (another copy of the game) takes the same
// read-only path: one writer per folder, held by an advisory lock on `prefs.lock`. If no
// file can be used at all the store lives in memory for the session (error logged). Calls made
// before Open (or after Close) work on an in-memory scratch store and log a warning once.
class Prefs {
public:
    // While one is alive, every change commits together when the outermost one ends: after a
    // crash the file holds all of them or none. Reads see the changes at once. Nesting is allowed.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        unsigned long long generation_;  // the store this batch began on; a reopen ends it unseen
    };

    // Opens or creates the store in `directory` (created if missing), closing any open one.
    // True when a file-backed store is open; false when it fell back to memory (read-only too).
    static bool Open(const std::string& directory);
    static void Close();
    static bool IsOpen();  // a file-backed store is open
    static bool IsReadOnly();  // the stored data was read, but changes are kept in memory only
    // The open found the file damaged: it was moved aside and the fresh store holds every row that
    // could still be read from it (some progress may be lost; the game tells the player).
    static bool FoundDamage();
    static std::string FilePath();  // of the open (or read-only) file, empty otherwise
    // Whether this run's changes reach the file: false for a read-only or in-memory store, and
    // from the first write the file refused (a disk that filled up during play).
    static bool Saves();
    // Raised once, after the setter whose write the file refused first (outside the store's lock).
    static Event<>& SavingStopped();

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static int GetInt(std::string_view key, int def = 0);
    static float GetFloat(std::string_view key, float def = 0.0f);
    static std::string GetString(std::string_view key, std::string_view def = "");
    // Calls `read` with the text under `key` (or `def`) in place, for a long list read every frame
    // of which the caller needs one entry. `read` runs under the store's lock: it must not use it.
    static void ReadString(std::string_view key, std::string_view def, const std::function<void(std::string_view)>& read);

    static bool HasKey(std::string_view key);  // of any type
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save() {}  // every setter is already committed
};

}  // namespace platform
