#include "platform/sdk/RemoteConfigClient.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <limits>
#include <optional>
#include <sstream>
#include <utility>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/sdk/ServicesConfig.h"
#include "platform/store/Json.h"

namespace platform {

using OJson = nlohmann::ordered_json;

struct RemoteConfigClient::Values {
    OJson doc = OJson::object();
};

namespace {
// The environment's object of a document, or null (with the reason) when there is none.
std::optional<OJson> SelectEnvironment(const std::string& text, const std::string& environmentId, std::string& error) {
    std::string parseError;
    OJson doc = ParseOrderedJsonValue(text, &parseError);
    if (doc.is_discarded()) {
        error = "the document does not parse (" + parseError + ")";
        return std::nullopt;
    }
    if (!doc.is_object()) {
        error = "the document is not a JSON object";
        return std::nullopt;
    }
    auto envs = doc.find("environments");
    if (envs == doc.end()) return doc;
    if (!envs->is_object()) {
        error = "\"environments\" is not an object";
        return std::nullopt;
    }
    auto it = envs->find(environmentId);
    if (it == envs->end() || !it->is_object()) {
        error = "the document has no environment '" + environmentId + "'";
        return std::nullopt;
    }
    return *it;
}

std::string CacheName(std::string_view environmentId) {
    std::string name;
    for (char c : environmentId) name += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
    return name.empty() ? "default" : name;
}

std::optional<OJson> ReadCache(std::string_view environmentId) {
    std::ifstream in(RemoteConfigClient::CachePath(environmentId), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    OJson doc = ParseOrderedJsonValue(ss.str());
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Warning("remote config: the cached document of '" + std::string(environmentId) + "' is unreadable");
        return std::nullopt;
    }
    return doc;
}

void WriteCache(std::string_view environmentId, const OJson& doc) {
    namespace fs = std::filesystem;
    fs::path path = RemoteConfigClient::CachePath(environmentId);
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    fs::path tmp = path;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << doc.dump();
        if (!out) {
            Log::Warning("remote config: cannot write the cache " + tmp.string());
            return;
        }
    }
    // Rename, so a crash mid-write never leaves half a document as the last good one.
    fs::rename(tmp, path, ec);
    if (ec) Log::Warning("remote config: cannot write the cache " + path.string() + ": " + ec.message());
}
}  // namespace

std::string_view ConfigOriginName(ConfigOrigin origin) {
    switch (origin) {
        case ConfigOrigin::Default: return "Default";
        case ConfigOrigin::Cached: return "Cached";
        case ConfigOrigin::Remote: return "Remote";
    }
    return "Default";
}

RemoteConfigClient::RemoteConfigClient(std::unique_ptr<RemoteConfigSource> source)
    : source_(std::move(source)), values_(std::make_shared<Values>()) {}

RemoteConfigClient::~RemoteConfigClient() = default;

std::unique_ptr<RemoteConfigSource> RemoteConfigClient::SourceFromConfig(const ServicesConfig& config) {
    std::string url = config.GetString("remoteConfig.url");
    if (!url.empty()) return std::make_unique<HttpConfigSource>(url, config.GetDouble("remoteConfig.timeoutSeconds", 10));
    return std::make_unique<FileConfigSource>(config.GetString("remoteConfig.file", "Config/RemoteConfig"));
}

void RemoteConfigClient::SetSource(std::unique_ptr<RemoteConfigSource> source) { source_ = std::move(source); }

std::string RemoteConfigClient::CachePath(std::string_view environmentId) {
    return (std::filesystem::path(Application::persistentDataPath()) / "remote_config" / (CacheName(environmentId) + ".json"))
        .string();
}

void RemoteConfigClient::FetchConfigs(const SdkProperties& userAttributes, const SdkProperties& appAttributes) {
    std::string env = environmentId_;
    auto post = Poster();
    auto done = [post, this, env](RemoteConfigReply reply) {
        post([this, env, reply = std::move(reply)]() mutable { OnReply(env, std::move(reply)); });
    };
    if (!source_) {
        done({false, "", "no remote-configuration source"});
        return;
    }
    source_->Fetch({env, userAttributes, appAttributes}, std::move(done));
}

void RemoteConfigClient::OnReply(const std::string& env, RemoteConfigReply reply) {
    RemoteConfigResponse response;
    response.environmentId = env;
    std::optional<OJson> doc;
    if (reply.ok) {
        doc = SelectEnvironment(reply.text, env, response.error);
        if (!doc) Log::Warning("remote config: malformed document from " + source_->Describe() + ": " + response.error);
    } else {
        response.error = reply.error;
        Log::Warning("remote config: fetch of '" + env + "' failed: " + reply.error);
    }

    if (doc) {
        auto v = std::make_shared<Values>();
        v->doc = std::move(*doc);
        WriteCache(env, v->doc);
        values_ = std::move(v);
        origin_ = ConfigOrigin::Remote;
        valuesEnvironment_ = env;
    } else if (auto cached = ReadCache(env)) {
        auto v = std::make_shared<Values>();
        v->doc = std::move(*cached);
        values_ = std::move(v);
        origin_ = ConfigOrigin::Cached;
        valuesEnvironment_ = env;
    } else if (valuesEnvironment_ != env || origin_ == ConfigOrigin::Default) {
        // Values of this environment already in memory (their cache could not be written) stay.
        values_ = std::make_shared<Values>();
        origin_ = ConfigOrigin::Default;
        valuesEnvironment_ = env;
    }
    response.origin = origin_;
    fetchCompleted.Invoke(response);
}

bool RemoteConfigClient::HasKey(std::string_view key) const { return values_->doc.contains(key); }

std::vector<std::string> RemoteConfigClient::GetKeys() const {
    std::vector<std::string> keys;
    for (const auto& item : values_->doc.items()) keys.push_back(item.key());
    return keys;
}

namespace {
const OJson* Find(const OJson& doc, std::string_view key) {
    auto it = doc.find(key);
    return it == doc.end() ? nullptr : &*it;
}

void WrongType(std::string_view key, const char* wanted) {
    Log::Warning("remote config: key '" + std::string(key) + "' is not " + wanted + "; the default is used");
}

template <class T>
T ReadInteger(const OJson& doc, std::string_view key, T def) {
    const OJson* v = Find(doc, key);
    if (!v) return def;
    if (v->is_number_integer()) {
        if (v->is_number_unsigned()) {
            auto u = v->get<uint64_t>();
            if (std::in_range<T>(u)) return static_cast<T>(u);
        } else {
            auto s = v->get<int64_t>();
            if (std::in_range<T>(s)) return static_cast<T>(s);
        }
    } else if (v->is_number_float()) {
        double d = v->get<double>();
        if (d == std::trunc(d) && d >= static_cast<double>(std::numeric_limits<T>::min()) &&
            d < static_cast<double>(std::numeric_limits<T>::max()) + 1.0)
            return static_cast<T>(d);
    }
    WrongType(key, "an integer in range");
    return def;
}
}  // namespace

std::string RemoteConfigClient::GetString(std::string_view key, std::string_view def) const {
    const OJson* v = Find(values_->doc, key);
    if (!v) return std::string(def);
    if (v->is_string()) return v->get<std::string>();
    WrongType(key, "a string");
    return std::string(def);
}

int RemoteConfigClient::GetInt(std::string_view key, int def) const { return ReadInteger<int>(values_->doc, key, def); }

int64_t RemoteConfigClient::GetLong(std::string_view key, int64_t def) const {
    return ReadInteger<int64_t>(values_->doc, key, def);
}

float RemoteConfigClient::GetFloat(std::string_view key, float def) const {
    const OJson* v = Find(values_->doc, key);
    if (!v) return def;
    if (v->is_number()) return v->get<float>();
    WrongType(key, "a number");
    return def;
}

bool RemoteConfigClient::GetBool(std::string_view key, bool def) const {
    const OJson* v = Find(values_->doc, key);
    if (!v) return def;
    if (v->is_boolean()) return v->get<bool>();
    WrongType(key, "a boolean");
    return def;
}

std::string RemoteConfigClient::GetJson(std::string_view key, std::string_view def) const {
    const OJson* v = Find(values_->doc, key);
    if (!v) return std::string(def);
    if (v->is_string()) return v->get<std::string>();
    return v->dump(-1, ' ', false, OJson::error_handler_t::replace);
}

std::string RemoteConfigClient::ToJsonText() const {
    return values_->doc.dump(-1, ' ', false, OJson::error_handler_t::replace);
}

}  // namespace platform
