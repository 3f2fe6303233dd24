#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The service keys, ad units, analytics ids, environment ids and hosts of
// resources/Config/services.json. Values are read by dotted path ("ads.units.rewarded"); a
// missing value or one of the wrong JSON type gives the default. Secrets live in that file, never
// in code.
class ServicesConfig {
public:
    ServicesConfig();  // empty: every read gives its default

    // Reads resources/Config/services.json (a missing or broken file is logged and gives an
    // empty configuration).
    static ServicesConfig Load();
    static ServicesConfig Parse(std::string_view jsonText, std::string_view sourceName = "services.json");

    bool Has(std::string_view path) const;
    std::string GetString(std::string_view path, std::string_view def = "") const;
    double GetDouble(std::string_view path, double def = 0) const;
    int GetInt(std::string_view path, int def = 0) const;
    bool GetBool(std::string_view path, bool def = false) const;
    std::vector<std::string> GetStringList(std::string_view path) const;
    // Keys of the object at `path`, in file order.
    std::vector<std::string> GetKeys(std::string_view path) const;

private:
    struct Doc;
    std::shared_ptr<const Doc> doc_;
};

}  // namespace platform
