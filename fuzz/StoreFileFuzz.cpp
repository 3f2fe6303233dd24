// The preference store opened on damaged bytes: the integrity check, the salvage of the rows that
// can still be read (SQLite's own reads and the page reader) and the move aside.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/PageSalvage.h"
#include "platform/store/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    static const std::string dir = [] {
        platform::Log::SetSink([](platform::LogLevel, std::string_view) {});  // bad files are expected to log
        std::string d = (fs::temp_directory_path() / "pellora-fuzz-store-XXXXXX").string();
        return mkdtemp(d.data()) ? d : std::string();
    }();
    if (dir.empty()) return 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) fs::remove_all(entry.path(), ec);
    const std::string path = dir + "/prefs.db";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    size_t rows = 0;
    platform::store::ReadRowsFromPages(path, [&rows](std::string, platform::store::PageValue) { ++rows; });
    platform::Prefs::Open(dir);
    platform::Prefs::GetInt("unlock_level");
    platform::Prefs::SetInt("unlock_level", static_cast<int>(rows));
    platform::Prefs::Close();
    return 0;
}
