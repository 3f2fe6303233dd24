/*
 * Fetches a configuration document, keeps the last good copy on disk and serves typed values from
 * the one in force. A fetch passes from the source's callback to a background job, which parses
 * and reads or writes the cache, and then to Apply on the main thread. Apply alone replaces the
 * values after construction, choosing the fresh ones, then the cached ones, then an empty set, and
 * then raises fetchCompleted. Getters read the current values and fall back to the caller's
 * default.
 */
#include "platform/sdk/RemoteConfigClient.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <limits>
#include <mutex>
#include <sstream>
#include <utility>

#include "platform/core/AppHost.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/jobs/Jobs.h"
#include "platform/sdk/ServicesConfig.h"
#include "platform/store/Json.h"

namespace platform {

// Carries a job's outcome from the worker to Apply. At most one of `fresh` and `cached` is set,
// since the cache is read only when there is no fresh document; both are null when neither could
// be had.
struct RemoteConfigClient::Parsed {
    std::shared_ptr<const Json> fresh;   // the reply's values, when it parses and has the environment
    std::shared_ptr<const Json> cached;  // else the cached ones, when they read
    std::string error;                   // why the reply was not taken
    std::vector<std::string> warnings;   // logged on the main thread, where tests capture them
};

// Shared with the source's callback, which may run on any thread, hence the mutex. The shared
// ownership keeps the list valid for a callback that arrives after the client is gone.
struct RemoteConfigClient::Parses {
    std::mutex mutex;
    std::vector<JobHandle> running;
};

namespace {
// The environment's object of a document, or null (with the reason) when there is none.
std::shared_ptr<const Json> SelectEnvironment(const std::string& text, const std::string& environmentId,
                                              std::string& error) {
    std::string parseError;
    Json doc = ParseJsonValue(text, &parseError);
    if (doc.is_discarded()) {
        error = "the document does not parse (" + Log::Cut(parseError, 200) + ")";
        return nullptr;
    }
    if (!doc.is_object()) {
        error = "the document is not a JSON object";
        return nullptr;
    }
    auto envs = doc.find("environments");
    // A document without an \"environments\" member is taken whole as the values, whatever
    // environment was asked for.
    if (envs == doc.end()) return std::make_shared<const Json>(std::move(doc));
    if (!envs->is_object()) {
        error = "\"environments\" is not an object";
        return nullptr;
    }
    auto it = envs->find(environmentId);
    if (it == envs->end() || !it->is_object()) {
        error = "the document has no environment '" + Log::Cut(environmentId) + "'";
        return nullptr;
    }
    // Moves the chosen object out, so the other environments are freed with `doc` here and not
    // kept in memory.
    return std::make_shared<const Json>(std::move(*it));
}

std::string CacheName(std::string_view environmentId) {
    std::string name;
    // Makes an id usable as a file name: prod/eu becomes prod_eu. The cast matters because isalnum
    // is undefined for negative char values.
    for (char c : environmentId) name += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
    return name.empty() ? "default" : name;
}

std::shared_ptr<const Json> ReadCache(const std::string& path, const std::string& environmentId,
                                      std::vector<std::string>& warnings) {
    std::ifstream in(path, std::ios::binary);
    // A missing file is no cause for a warning: it is the normal state before the first successful
    // fetch.
    if (!in) return nullptr;
    std::ostringstream ss;
    ss << in.rdbuf();
    Json doc = ParseJsonValue(ss.str());
    if (doc.is_discarded() || !doc.is_object()) {
        warnings.push_back("remote config: the cached document of '" + Log::Cut(environmentId) + "' is unreadable");
        return nullptr;
    }
    return std::make_shared<const Json>(std::move(doc));
}

void WriteCache(const std::string& cachePath, const Json& doc, std::vector<std::string>& warnings) {
    namespace fs = std::filesystem;
    fs::path path = cachePath;
    std::error_code ec;
    // The error is not checked here: if the directory is missing, opening the file below fails and
    // gives the warning.
    fs::create_directories(path.parent_path(), ec);
    fs::path tmp = path;
    // The temporary file sits beside its target, so the rename stays within one directory.
    tmp += ".tmp";
    {
        // The inner block closes the stream before the rename below.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        // Invalid UTF-8 is replaced; the default handler would throw out of the job.
        out << doc.dump(-1, ' ', false, Json::error_handler_t::replace);
        if (!out) {
            warnings.push_back("remote config: cannot write the cache " + tmp.string());
            return;
        }
    }
    // Rename, so a crash mid-write never leaves half a document as the last good one.
    fs::rename(tmp, path, ec);
    if (ec) warnings.push_back("remote config: cannot write the cache " + path.string() + ": " + ec.message());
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

// The values start as an empty object, not null, so getters work before any fetch. Headless hosts
// make Tick wait for running parses.
RemoteConfigClient::RemoteConfigClient(std::unique_ptr<RemoteConfigSource> source)
    : source_(std::move(source)),
      values_(std::make_shared<const Json>(Json::object())),
      parses_(std::make_shared<Parses>()),
      waitForParse_(AppHost::Current() && AppHost::Current()->options().headless) {}

RemoteConfigClient::~RemoteConfigClient() = default;

// A configured URL wins over the file, which is used only when the URL is empty.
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
    // The environment, cache path and source description are copied now, so a reply is handled
    // under the environment it was requested for even if the client's changes meanwhile.
    std::string env = environmentId_;
    std::string cachePath = CachePath(env);
    std::string from = source_ ? source_->Describe() : "";
    auto post = Poster();
    // Called once, from any thread: the parse, the environment's pick and the cache's write or
    // read all run on the background job; the answer is put in force on the main thread.
    auto done = [post, parses = parses_, env, cachePath, from, this](RemoteConfigReply reply) {
        auto job = [post, env, cachePath, from, reply = std::move(reply), this] {
            Parsed parsed;
            if (reply.ok) {
                parsed.fresh = SelectEnvironment(reply.text, env, parsed.error);
                if (parsed.fresh)
                    WriteCache(cachePath, *parsed.fresh, parsed.warnings);
                else
                    parsed.warnings.push_back("remote config: malformed document from " + from + ": " + parsed.error);
            } else {
                parsed.error = reply.error;
                parsed.warnings.push_back("remote config: fetch of '" + Log::Cut(env) + "' failed: " + Log::Cut(reply.error, 200));
            }
            // Covers both a failed fetch and a document that was refused. The error stays set, so
            // listeners can tell cached values from a clean fetch.
            if (!parsed.fresh) parsed.cached = ReadCache(cachePath, env, parsed.warnings);
            // `this` is used only on the main thread, and only while the client lives (the poster
            // drops the call otherwise).
            post([this, env, parsed = std::move(parsed)]() mutable { Apply(env, std::move(parsed)); });
        };
        // The handle is kept so ParsePending and FinishParses can follow the job.
        JobHandle handle = Jobs::ScheduleBackground(std::move(job));
        std::lock_guard lock(parses->mutex);
        parses->running.push_back(std::move(handle));
    };
    // Having no source takes the same route as a failed fetch, so the cache is still tried and
    // fetchCompleted is raised later, from Apply.
    if (!source_) {
        done({false, "", "no remote-configuration source"});
        return;
    }
    source_->Fetch({env, userAttributes, appAttributes}, std::move(done));
}

// False means the jobs have ended, not that their results are in force: Apply is posted
// separately.
bool RemoteConfigClient::ParsePending() const {
    std::lock_guard lock(parses_->mutex);
    for (const JobHandle& job : parses_->running)
        if (!job.IsCompleted()) return true;
    return false;
}

// Takes the list under the lock but waits outside it, since a callback recording a new job needs
// the same mutex. Jobs added after the swap are left for the next call.
void RemoteConfigClient::FinishParses() {
    std::vector<JobHandle> running;
    {
        std::lock_guard lock(parses_->mutex);
        running.swap(parses_->running);
    }
    for (const JobHandle& job : running) job.Complete();
}

void RemoteConfigClient::Tick(double) {
    if (waitForParse_) {
        FinishParses();
        return;
    }
    std::lock_guard lock(parses_->mutex);
    // Drops finished handles, so the list does not grow with each fetch.
    std::erase_if(parses_->running, [](const JobHandle& job) { return job.IsCompleted(); });
}

// Must run on the main thread, as getters read the values without a lock. The event comes last, so
// listeners already see the new values.
void RemoteConfigClient::Apply(const std::string& env, Parsed parsed) {
    for (const std::string& w : parsed.warnings) Log::Warning(w);
    RemoteConfigResponse response;
    response.environmentId = env;
    response.error = std::move(parsed.error);
    // Freeing a tree of megabytes takes longer than a frame: the values going out of force are let
    // go on the worker (a reader still holding them frees them later, wherever it ends).
    struct Release {
        // This extra reference keeps the old tree alive through the assignments below. At return a
        // count of 1 means nobody else holds it and the worker frees it; if the values did not
        // change, `values_` still shares it and nothing is scheduled.
        std::shared_ptr<const Json> values;
        ~Release() {
            if (values.use_count() == 1) Jobs::ScheduleBackground([v = std::move(values)]() mutable { v.reset(); });
        }
    } release{values_};
    if (parsed.fresh) {
        values_ = std::move(parsed.fresh);
        origin_ = ConfigOrigin::Remote;
        valuesEnvironment_ = env;
    } else if (parsed.cached) {
        values_ = std::move(parsed.cached);
        origin_ = ConfigOrigin::Cached;
        valuesEnvironment_ = env;
    } else if (valuesEnvironment_ != env || origin_ == ConfigOrigin::Default) {
        // Values of this environment already in memory (their cache could not be written) stay.
        values_ = std::make_shared<const Json>(Json::object());
        // After a switch to an environment with neither a reply nor a cache, the previous
        // environment's values must not linger, so the set becomes empty.
        origin_ = ConfigOrigin::Default;
        valuesEnvironment_ = env;
    }
    // Tells where the values in force came from, not how this fetch went: after a failure that
    // kept earlier values it can be Remote with an error set.
    response.origin = origin_;
    fetchCompleted.Invoke(response);
}

bool RemoteConfigClient::HasKey(std::string_view key) const { return values_->contains(key); }

std::vector<std::string> RemoteConfigClient::GetKeys() const {
    std::vector<std::string> keys;
    for (const auto& item : values_->items()) keys.push_back(item.key());
    return keys;
}

namespace {
// Null means the key is absent, which getters answer with the default and no warning. The pointer
// is into `doc` and lives no longer than it.
const Json* Find(const Json& doc, std::string_view key) {
    auto it = doc.find(key);
    return it == doc.end() ? nullptr : &*it;
}

void WrongType(std::string_view key, const char* wanted) {
    Log::Warning("remote config: key '" + std::string(key) + "' is not " + wanted + "; the default is used");
}

template <class T>
T ReadInteger(const Json& doc, std::string_view key, T def) {
    const Json* v = Find(doc, key);
    if (!v) return def;
    if (v->is_number_integer()) {
        // The library stores unsigned and signed integers apart, and reading each as its own type
        // avoids a wrap before the range check. 3000000000 is thus refused for int but returned
        // for int64_t.
        if (v->is_number_unsigned()) {
            auto u = v->get<uint64_t>();
            if (std::in_range<T>(u)) return static_cast<T>(u);
        } else {
            auto s = v->get<int64_t>();
            if (std::in_range<T>(s)) return static_cast<T>(s);
        }
    } else if (v->is_number_float()) {
        double d = v->get<double>();
        // The upper bound is exclusive because the int64_t maximum has no exact double: it rounds
        // to 2^63, which must be refused or the cast would be undefined. For int the bound is
        // 2147483648.
        if (d == std::trunc(d) && d >= static_cast<double>(std::numeric_limits<T>::min()) &&
            d < static_cast<double>(std::numeric_limits<T>::max()) + 1.0)
            return static_cast<T>(d);
    }
    WrongType(key, "an integer in range");
    return def;
}
}  // namespace

std::string RemoteConfigClient::GetString(std::string_view key, std::string_view def) const {
    const Json* v = Find(*values_, key);
    if (!v) return std::string(def);
    if (v->is_string()) return v->get<std::string>();
    WrongType(key, "a string");
    return std::string(def);
}

int RemoteConfigClient::GetInt(std::string_view key, int def) const { return ReadInteger<int>(*values_, key, def); }

int64_t RemoteConfigClient::GetLong(std::string_view key, int64_t def) const {
    return ReadInteger<int64_t>(*values_, key, def);
}

float RemoteConfigClient::GetFloat(std::string_view key, float def) const {
    const Json* v = Find(*values_, key);
    if (!v) return def;
    // Integers count as numbers too, so 3 reads as 3.0.
    if (v->is_number()) return v->get<float>();
    WrongType(key, "a number");
    return def;
}

bool RemoteConfigClient::GetBool(std::string_view key, bool def) const {
    const Json* v = Find(*values_, key);
    if (!v) return def;
    if (v->is_boolean()) return v->get<bool>();
    WrongType(key, "a boolean");
    return def;
}

// A string comes back as its bare text, without quotes, so JSON stored inside a string can be
// parsed directly. Other types are written as compact JSON, an array as [1,2] for example.
std::string RemoteConfigClient::GetJson(std::string_view key, std::string_view def) const {
    const Json* v = Find(*values_, key);
    if (!v) return std::string(def);
    if (v->is_string()) return v->get<std::string>();
    return v->dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string RemoteConfigClient::ToJsonText() const {
    return values_->dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform
