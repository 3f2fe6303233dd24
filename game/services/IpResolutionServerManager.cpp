/*
 * Finds the player's country by asking up to three lookup services in turn on a worker thread.
 * Init clears the record, schedules the repeating Check and starts Worker, whose Lookup fills
 * _Info and then raises _isWorking. Check waits for that flag, hands the result to analytics and
 * calls Stop, which ends the polling and joins the thread. The getters return empty text until the
 * flag is up. ResetForNextApp brings everything back to the start when the App ends.
 */
#include "game/services/IpResolutionServerManager.h"

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "game/base/CountryCodes.h"
#include "game/base/KestUtils.h"
#include "game/base/SingletonLifetime.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/net/Http.h"
#include "platform/sdk/Sdk.h"
#include "platform/store/Json.h"

namespace Pellora {
namespace {

// The worker's side of the shared state: the thread itself and what stops it. Only the main
// thread starts, stops and joins; the worker only reads the stop flag and waits on the signal.
struct WorkerControl {
    // Stays joinable after its function has returned, until someone joins it; that is why
    // "finished" is kept separately.
    std::thread thread;
    // Atomic because Lookup reads it between requests without holding the mutex.
    std::atomic<bool> stop{false};
    bool finished = true;  // under the mutex: the worker has returned
    std::mutex mutex;
    // Serves two waits, the closing pause in Lookup and WaitForWorkerForTests, hence notify_all
    // everywhere.
    std::condition_variable wake;
    // A lookup started without an App (none ends it) is stopped and joined at exit, as a
    // joinable thread left in a static would end the process with std::terminate.
    ~WorkerControl() {
        if (!thread.joinable()) return;
        {
            std::lock_guard lock(mutex);
            stop.store(true);
        }
        wake.notify_all();
        thread.join();
    }
};
WorkerControl& Control() {
    static WorkerControl control;
    return control;
}

// While this is empty, Init takes its settings from the configuration.
std::optional<IpResolutionServerManager::LookupSettings>& TestSettings() {
    static std::optional<IpResolutionServerManager::LookupSettings> settings;
    return settings;
}

constexpr size_t kMaxReplyBytes = 64 * 1024;  // a geolocation answer is a few hundred bytes
constexpr size_t kMaxFieldLength = 256;

bool IsHttps(const std::string& url) {
    return url.size() > 8 && (url.compare(0, 8, "https://") == 0 || url.compare(0, 8, "HTTPS://") == 0);
}

bool MayAsk(const IpResolutionServerManager::LookupSettings& settings, const std::string& url) {
    return settings.allowPlainHttp || IsHttps(url);
}

void LogRefused(size_t index) {
    platform::Log::Warning("IpResolutionServerManager: service " + std::to_string(index + 1) +
                           " refused: only https is used for the country lookup");
}

// A text field of the reply: absent or null stays empty; any other kind makes the reply unusable.
bool ReadText(const nlohmann::json& obj, const char* key, std::string& out, std::string& error) {
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return true;
    if (!it->is_string()) {
        error = std::string("\"") + key + "\" is not a text";
        return false;
    }
    out = it->get<std::string>();
    if (out.size() > kMaxFieldLength) out.resize(kMaxFieldLength);
    return true;
}
}  // namespace

IpResolutionServerManager::LookupSettings IpResolutionServerManager::SettingsFromConfig() {
    const platform::ServicesConfig& config = platform::Sdk::Config();
    LookupSettings s;
    s.urls = config.GetStringList("ipLookup.urls");
    // Turns seconds into whole milliseconds: 2.5 becomes 2500, while zero or a negative value
    // gives the fallback.
    auto ms = [](double seconds, int fallback) {
        return std::chrono::milliseconds(seconds > 0 ? static_cast<int64_t>(seconds * 1000) : fallback);
    };
    s.connectTimeout = ms(config.GetDouble("ipLookup.connectTimeoutSeconds", 5), 5000);
    s.totalTimeout = ms(config.GetDouble("ipLookup.timeoutSeconds", 10), 10000);
    s.allowPlainHttp = config.GetBool("ipLookup.allowPlainHttp", false);
    return s;
}

void IpResolutionServerManager::SetSettingsForTests(std::optional<LookupSettings> settings) {
    TestSettings() = std::move(settings);
}

// The kind is the service's zero-based place in the URL list. On failure "into" stays untouched
// and "error" says why.
bool IpResolutionServerManager::ParseReply(int kind, const std::string& body, IPInfo& into, std::string& error) {
    nlohmann::json reply = platform::ParseJsonValue(body);
    if (reply.is_discarded() || !reply.is_object()) {
        error = "the reply is not a JSON object";
        return false;
    }
    // Both tables are indexed by kind. The third service (kind 2) has its code under "country", so
    // that one field fills both Country and CountryCode.
    static const char* const kIpKey[] = {"query", "ip", "ip"};
    static const char* const kCodeKey[] = {"countryCode", "country_code", "country"};
    if (kind < 0 || kind > 2) {
        error = "no reply shape for service " + std::to_string(kind + 1);
        return false;
    }
    IPInfo info;
    if (!ReadText(reply, kIpKey[kind], info.IP, error) || !ReadText(reply, "country", info.Country, error) ||
        !ReadText(reply, kCodeKey[kind], info.CountryCode, error) || !ReadText(reply, "region", info.Region, error))
        return false;
    std::string code = info.CountryCode;
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The length is checked first, so a three-letter or empty code is never looked up and ends in
    // the error below.
    info.ISORegionName = code.size() == 2 ? CountryThreeLetterCode(code) : "";
    if (info.ISORegionName.empty()) {
        error = "the country code '" + info.CountryCode + "' names no region";
        return false;
    }
    info.CountryCode = code;
    into = std::move(info);
    return true;
}

void IpResolutionServerManager::Init(int cd) {
    // A failed lookup leaves the loading flag set, so later calls return here until
    // ResetForNextApp clears it.
    if (IsWorking() || IsLoading()) return;
    WorkerControl& control = Control();
    // Assigning a new thread to one that is still joinable would call std::terminate.
    if (control.thread.joinable()) control.thread.join();  // a finished worker of an earlier run
    _isLoading.store(true, std::memory_order_release);
    _Info = IPInfo{};
    // Whatever ends the App also ends the lookup: the worker is joined before the process moves on.
    SingletonLifetime::ResetAtAppEnd(&_Info, [] { ResetForNextApp(); });
    if (KestUtils* kest = KestUtils::Instance()) CheckThread = kest->DoBeforeTime_Repeat(2, [] { Check(); }, -1);
    LoadingCD = cd;
    LookupSettings settings = TestSettings() ? *TestSettings() : SettingsFromConfig();
    if (settings.urls.size() > 3) {
        platform::Log::Warning("IpResolutionServerManager: only the first three lookup services are asked");
        // A URL's position selects the keys its reply is read with, and ParseReply knows three
        // sets of them.
        settings.urls.resize(3);
    }
    // With no service that may be asked the lookup has failed already: no worker is started.
    if (std::none_of(settings.urls.begin(), settings.urls.end(), [&](const std::string& url) { return MayAsk(settings, url); })) {
        for (size_t i = 0; i < settings.urls.size(); ++i) LogRefused(i);
        return;
    }
    // An earlier CloseThread may have left this true, and the new worker would then skip its loop.
    control.stop.store(false);
    {
        std::lock_guard lock(control.mutex);
        // Cleared before the thread exists, so a waiter cannot take the previous run's value for
        // this one's end.
        control.finished = false;
    }
    // The worker gets its own settings, so nothing it reads there is shared with the main thread.
    control.thread = std::thread(&IpResolutionServerManager::Worker, std::move(settings), cd);
}

void IpResolutionServerManager::Worker(LookupSettings settings, int cd) {
    WorkerControl& control = Control();
    Lookup(settings, cd);
    {
        std::lock_guard lock(control.mutex);
        // Set under the mutex, so that a waiter cannot miss the change between testing the flag
        // and going to sleep.
        control.finished = true;
    }
    control.wake.notify_all();
}

void IpResolutionServerManager::Lookup(const LookupSettings& settings, int cd) {
    WorkerControl& control = Control();
    if (IsWorking()) return;
    platform::HttpOptions options;
    options.connectTimeout = settings.connectTimeout;
    options.totalTimeout = settings.totalTimeout;
    options.maxBytes = kMaxReplyBytes;
    options.maxRedirects = 2;
    options.headers.push_back("Accept: application/json");
    // The loop ends with the first usable answer. Skipped services still advance i, so the second
    // URL is read as kind 1 even when the first was refused.
    for (size_t i = 0; i < settings.urls.size() && !IsWorking() && !control.stop.load(); ++i) {
        platform::Log::Info("IpResolutionServerManager: Try Init " + std::to_string(i + 1));
        const std::string& url = settings.urls[i];
        if (!MayAsk(settings, url)) {
            LogRefused(i);
            continue;
        }
        // The request receives the stop flag too, as CloseThread has to wait in join until this
        // call returns.
        platform::HttpResponse response = platform::Http::Get(url, options, &control.stop);
        if (!response.ok) {
            platform::Log::Warning("IpResolutionServerManager: service " + std::to_string(i + 1) +
                                   " failed: " + response.error);
            continue;
        }
        IPInfo info;
        std::string error;
        if (!ParseReply(static_cast<int>(i), response.body, info, error)) {
            platform::Log::Warning("IpResolutionServerManager: service " + std::to_string(i + 1) +
                                   " gave an unusable reply: " + error);
            continue;
        }
        // Written without the mutex: Check and the getters read the record only once IsWorking is
        // true.
        _Info = std::move(info);
        // Last: the flag publishes the complete record.
        _isWorking.store(true, std::memory_order_release);
    }
    if (IsWorking()) {
        _isLoading.store(false, std::memory_order_release);
        return;  // the main thread joins it when it stops the lookup
    }
    // No second attempt; the closing pause ends at once on a stop.
    std::unique_lock lock(control.mutex);
    // With a cd of 3000 the worker lingers for up to three seconds; zero or less means no pause.
    // The predicate also covers a stop set before the wait began.
    control.wake.wait_for(lock, std::chrono::milliseconds(cd > 0 ? cd : 0), [&] { return control.stop.load(); });
}

void IpResolutionServerManager::SetResultForTests(const IPInfo& info) {
    // Any running worker is joined first, so it cannot write _Info at the same time as the lines
    // below.
    CloseThread();
    SingletonLifetime::ResetAtAppEnd(&_Info, [] { ResetForNextApp(); });
    _Info = info;
    _isLoading.store(false, std::memory_order_release);
    _isWorking.store(true, std::memory_order_release);
}

// Returns true at once if no worker was ever started, and false when the limit passes first. The
// thread is not joined here.
bool IpResolutionServerManager::WaitForWorkerForTests(std::chrono::milliseconds limit) {
    WorkerControl& control = Control();
    std::unique_lock lock(control.mutex);
    return control.wake.wait_for(lock, limit, [&] { return control.finished; });
}

void IpResolutionServerManager::Check() {
    if (!IsWorking()) return;
    platform::Log::Info(platform::Format("IP:{0},ISORegionName3:{1},ISORegionName2:{2}", _Info.IP, _Info.ISORegionName,
                                         _Info.CountryCode));
    AnalyticsServerManager::Instance()->SetIpCountryProperties(_Info.IP, _Info.ISORegionName);
    // Ends the polling, so the country is reported once per lookup.
    Stop();
}

void IpResolutionServerManager::Stop() {
    if (CheckThread) {
        if (KestUtils* kest = KestUtils::Instance()) kest->KillDoBeforeTime_Repeat(CheckThread);
        // Cleared so that a second Stop does not kill the same routine again.
        CheckThread = {};
    }
    CloseThread();
}

void IpResolutionServerManager::CloseThread() {
    WorkerControl& control = Control();
    if (!control.thread.joinable()) return;
    {
        std::lock_guard lock(control.mutex);
        // Setting the flag under the mutex keeps it from falling between the worker's test and its
        // sleep, where the wake-up would be lost and the join would last for the whole pause.
        control.stop.store(true);
    }
    control.wake.notify_all();
    control.thread.join();
    platform::Log::Info("ResolutionServerStoped");
}

void IpResolutionServerManager::ResetForNextApp() {
    CheckThread = {};  // the routine died with its App
    // The worker must be joined before the flags and the record are cleared, or it could still
    // publish a late result into the next App.
    CloseThread();
    _isWorking.store(false);
    _isLoading.store(false);
    _Info = IPInfo{};
    TestSettings().reset();
}

// The flag is tested before _Info is touched, since the worker may be writing the record until
// then.
std::string IpResolutionServerManager::GetCountry_TwoLetter() { return IsWorking() ? _Info.CountryCode : ""; }
std::string IpResolutionServerManager::GetCountry_ThreeLetter() { return IsWorking() ? _Info.ISORegionName : ""; }
std::string IpResolutionServerManager::GetIP() { return IsWorking() ? _Info.IP : ""; }

}  // namespace Pellora
