#pragma once
// Test helpers for a store the game may read but not write. Root ignores file modes, so when the
// tests run as root the check runs in a child that has dropped to the unprivileged "nobody". A
// full disk is a file size limit of zero in that child: no file can grow, as on a full disk.
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace platform::test {

enum class Unwritable { File, Folder, DiskFull };

inline const char* UnwritableName(Unwritable what) {
    return what == Unwritable::File ? "File" : what == Unwritable::Folder ? "Folder" : "DiskFull";
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Makes `dir/prefs.db` (already written) unwritable for whoever runs `check` next.
inline void MakeUnwritable(const std::string& dir, Unwritable what) {
    namespace fs = std::filesystem;
    std::string db = dir + "/prefs.db";
    bool root = geteuid() == 0;
    if (what == Unwritable::DiskFull) {
        // The modes stay; the checker may write the file but no file may grow (RunUnprivileged).
        fs::permissions(dir, fs::perms::all);
        if (root && (chown(dir.c_str(), 65534, 65534) != 0 || chown(db.c_str(), 65534, 65534) != 0)) return;
    } else if (what == Unwritable::File) {
        // The folder stays writable for the checker (as root: for everyone).
        fs::permissions(dir, root ? fs::perms::all : fs::perms::owner_all);
        fs::permissions(db, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    } else {
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        // The file itself stays writable for the checker.
        if (root && chown(db.c_str(), 65534, 65534) != 0) return;
    }
}

// Runs `check` in a child process (unprivileged when this process is root, with no room to grow a
// file for DiskFull) and returns what it reported: "" means every expectation held.
inline std::string RunUnprivileged(const std::function<std::string()>& check, Unwritable what = Unwritable::File) {
    int fds[2];
    if (pipe(fds) != 0) return "pipe failed";
    pid_t child = fork();
    if (child < 0) return "fork failed";
    if (child == 0) {
        close(fds[0]);
        std::string report;
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            report = "could not drop privileges";
        if (report.empty() && what == Unwritable::DiskFull) {
            signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead
            rlimit none{0, 0};
            if (setrlimit(RLIMIT_FSIZE, &none) != 0) report = "could not limit the file size";
        }
        if (report.empty()) report = check();
        if (!report.empty() && write(fds[1], report.data(), report.size()) < 0) _exit(2);
        close(fds[1]);
        _exit(0);
    }
    close(fds[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report += " (child ended with status " + std::to_string(status) + ")";
    return report;
}

// Gives the folder back to its owner so that it can be removed.
inline void RestoreWritable(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::permissions(dir, fs::perms::owner_all, ec);
    fs::permissions(dir + "/prefs.db", fs::perms::owner_read | fs::perms::owner_write, ec);
}

}  // namespace platform::test
