/*
 * Owns one settings record for the process, null until LoadLocalSettings builds it. Loading starts
 * from the struct's defaults, lays stored preferences over them and finishes with the device's own
 * country and language. Data hands out the raw pointer, and GetSettingValue reads the same record
 * by field name.
 */
#include "game/data/LocalSettings.h"

#include <memory>

#include "game/base/KestUtils.h"
#include "game/base/SingletonLifetime.h"
#include "platform/store/Prefs.h"

namespace Pellora {
namespace {
// Ownership stays here; a pointer from Data dangles once the reset at the app's end destroys the
// record.
std::unique_ptr<LocalSettingsData>& Record() {
    static std::unique_ptr<LocalSettingsData> record;
    return record;
}

void ReadText(const char* key, std::string& field) {
    // The key is tested first so that an absent preference leaves the field's default alone.
    if (platform::Prefs::HasKey(key)) field = platform::Prefs::GetString(key, field);
}
// Any stored integer other than 0 is true.
void ReadSwitch(const char* key, bool& field) {
    if (platform::Prefs::HasKey(key)) field = platform::Prefs::GetInt(key, field ? 1 : 0) != 0;
}
}  // namespace

LocalSettings& LocalSettings::Instance() {
    static LocalSettings instance;
    return instance;
}

LocalSettingsData* LocalSettings::Data() { return Record().get(); }

void LocalSettings::LoadLocalSettings() {
    auto& record = Record();
    if (record) return;
    record = std::make_unique<LocalSettingsData>();
    // Puts the pointer back to null, which lets the next LoadLocalSettings get past the early
    // return above and read everything afresh.
    SingletonLifetime::ResetAtAppEnd(&record, [] { Record().reset(); });
    ReadText("country", record->country);
    ReadText("language", record->language);
    ReadText("version", record->version);
    ReadSwitch("musicOn", record->musicOn);
    ReadSwitch("inGameScene", record->inGameScene);
    ReadText("playStartTime", record->playStartTime);
    // These two come last, so the device's values win over both the defaults and any stored
    // preference.
    record->country = KestUtils::getUserCountry_ThreeLetter();
    record->language = KestUtils::getSysLanguage();
}

std::optional<std::string> LocalSettings::GetSettingValue(const std::string& name) const {
    const LocalSettingsData* d = Data();
    if (!d) return std::nullopt;
    auto flag = [](bool b) { return std::string(b ? "True" : "False"); };
    if (name == "country") return d->country;
    if (name == "language") return d->language;
    if (name == "version") return d->version;
    if (name == "musicOn") return flag(d->musicOn);
    if (name == "inGameScene") return flag(d->inGameScene);
    if (name == "playStartTime") return d->playStartTime;
    return std::nullopt;
}

}  // namespace Pellora
