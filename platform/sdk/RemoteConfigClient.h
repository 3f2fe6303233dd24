#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/sdk/RemoteConfigSource.h"
#include "platform/sdk/SdkBackend.h"

namespace platform {

class ServicesConfig;

// Where the values now in force came from.
enum class ConfigOrigin { Default, Cached, Remote };
std::string_view ConfigOriginName(ConfigOrigin origin);  // "Default", "Cached", "Remote"

struct RemoteConfigResponse {
    ConfigOrigin origin = ConfigOrigin::Default;
    std::string environmentId;
    std::string error;  // why the service's document was not taken; empty when origin is Remote
};

// The remote-configuration client. A fetch asks the source for the document of the current
// environment; fetchCompleted then fires once, on the main thread, with the origin:
//  - Remote: a good document arrived; it is in force and cached in the data folder;
//  - Cached: the fetch failed (or the document was malformed) and the last good document of that
//    environment, cached by an earlier start or fetch, is in force;
//  - Default: the fetch failed and nothing is cached: no values, every getter gives its default.
// A malformed document is a diagnostic and never replaces good values.
//
// The document is parsed, selected and cached on a background job; the main thread only puts the
// finished values in force, in one step, so a reply of megabytes holds up no frame. A headless App
// (fixed steps, tests) waits at the start of each frame for a parse still running, so an answer
// comes the frame after its reply.
//
// Document shape: a JSON object of keys; or {"environments": {"<id>": {keys}, ...}}, which
// serves each environment its own object.
class RemoteConfigClient : public SdkBackend {
public:
    explicit RemoteConfigClient(std::unique_ptr<RemoteConfigSource> source);  // null: every fetch fails
    ~RemoteConfigClient() override;

    // remoteConfig.url of services.json ("{env}" is replaced by the environment id) when set,
    // else remoteConfig.file (default "Config/RemoteConfig").
    static std::unique_ptr<RemoteConfigSource> SourceFromConfig(const ServicesConfig& config);
    void SetSource(std::unique_ptr<RemoteConfigSource> source);
    RemoteConfigSource* source() const { return source_.get(); }

    void SetEnvironmentId(std::string_view environmentId) { environmentId_ = environmentId; }
    const std::string& environmentId() const { return environmentId_; }
    void FetchConfigs(const SdkProperties& userAttributes, const SdkProperties& appAttributes);
    Event<const RemoteConfigResponse&> fetchCompleted;

    // Whether each frame waits for a parse still running (default: whether the App is headless).
    void SetWaitForParse(bool wait) { waitForParse_ = wait; }
    bool ParsePending() const;
    void FinishParses();  // waits for every parse still running (its answer comes at the next frame)
    void Tick(double unscaledDt) override;

    ConfigOrigin origin() const { return origin_; }
    // The values now in force, one JSON object; a reader may keep it while a later fetch replaces it.
    std::shared_ptr<const nlohmann::json> Document() const { return values_; }
    bool HasKey(std::string_view key) const;
    std::vector<std::string> GetKeys() const;  // in key order
    // A value of another JSON type gives the default and a diagnostic.
    std::string GetString(std::string_view key, std::string_view def = "") const;
    int GetInt(std::string_view key, int def = 0) const;
    int64_t GetLong(std::string_view key, int64_t def = 0) const;
    float GetFloat(std::string_view key, float def = 0) const;
    bool GetBool(std::string_view key, bool def = false) const;
    // The value as JSON text; a string value is taken as the text itself.
    std::string GetJson(std::string_view key, std::string_view def = "{}") const;
    std::string ToJsonText() const;  // every value now in force

    // <data folder>/remote_config/<environment>.json
    static std::string CachePath(std::string_view environmentId);

private:
    struct Parsed;
    struct Parses;
    void Apply(const std::string& environmentId, Parsed parsed);

    std::unique_ptr<RemoteConfigSource> source_;
    std::string environmentId_;
    ConfigOrigin origin_ = ConfigOrigin::Default;
    std::string valuesEnvironment_;
    std::shared_ptr<const nlohmann::json> values_;
    std::shared_ptr<Parses> parses_;
    bool waitForParse_ = false;
};

}  // namespace platform
