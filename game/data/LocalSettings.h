#pragma once
// Device-level settings kept apart from the player data: filled once at start-up from the
// defaults, any preference stored under a field's name, and the device's country and language.
// Parts of the game change the fields in memory; nothing saves them.
#include <optional>
#include <string>

namespace Pellora {

struct LocalSettingsData {
    std::string country = "USA";   // the device's three-letter region after loading
    std::string language = "CN";   // the system language code after loading; fonts follow it
    std::string version = "1.0.0";
    bool musicOn = true;           // false holds the music fades at volume 0
    bool inGameScene = false;      // set by the scene loader
    std::string playStartTime;     // set by the exit controller
};

class LocalSettings {
public:
    static LocalSettings& Instance();

    // Builds and fills the record once; later calls keep it as it is.
    void LoadLocalSettings();
    // The process-wide record; null until loaded.
    static LocalSettingsData* Data();
    // A field's value as text ("True"/"False" for switches); nothing before loading or for an
    // unknown name.
    std::optional<std::string> GetSettingValue(const std::string& name) const;
};

}  // namespace Pellora
