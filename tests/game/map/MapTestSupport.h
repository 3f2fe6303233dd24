#pragma once
// A headless App with the recording SDKs, every game component registered, the country lookup
// kept off the network, and the whole preference store readable as rows for before/after checks.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <map>
#include <string>

#include "game/map/SelectLevelPanel.h"
#include "game/framework/PanelTestSupport.h"
#include "game/services/IpResolutionServerManager.h"
#include "platform/app/TestApp.h"
#include "platform/sdk/TestSdk.h"
#include "platform/store/Prefs.h"

namespace Pellora::test {

// Every stored key with its value as text.
inline std::map<std::string, std::string> StoredValues() {
    std::map<std::string, std::string> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(platform::Prefs::FilePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot read the preference store";
        sqlite3_close(db);
        return out;
    }
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char* v = sqlite3_column_text(st, 1);
        out[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] = v ? reinterpret_cast<const char*>(v) : "";
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

// Keys whose stored value differs (or that appeared or vanished) between two snapshots.
inline std::map<std::string, std::string> ChangedValues(const std::map<std::string, std::string>& before,
                                                        const std::map<std::string, std::string>& after) {
    std::map<std::string, std::string> out;
    for (auto& [k, v] : after) {
        auto it = before.find(k);
        if (it == before.end() || it->second != v) out[k] = v;
    }
    for (auto& [k, v] : before)
        if (!after.count(k)) out[k] = "<deleted>";
    return out;
}

// One run of the game on a data folder (a fresh one when empty).
struct MapWorld {
    explicit MapWorld(platform::TestApp::Settings settings = {}) : app(settings) {
        RegisterAllPanelComponents();
        IpResolutionServerManager::SetSettingsForTests(IpResolutionServerManager::LookupSettings{});
        // No entry popup of a launch unless a test asks for one.
        SelectLevelPanel::CanShowEntryPopup = false;
    }
    ~MapWorld() { IpResolutionServerManager::SetSettingsForTests(std::nullopt); }
    MapWorld(const MapWorld&) = delete;
    MapWorld& operator=(const MapWorld&) = delete;

    void Advance(double seconds) { app.RunFor(seconds, 1.0 / 60.0); }

    platform::TestApp app;
    platform::TestSdk sdk = platform::TestSdk::Install();
};

class MapTest : public ::testing::Test, public MapWorld {
protected:
    explicit MapTest(platform::TestApp::Settings settings = {}) : MapWorld(settings) {}
};

}  // namespace Pellora::test
