#pragma once
// The player's country from the device's public IP address: once per start, a worker thread asks
// up to three geolocation services in turn (services.json "ipLookup.urls", HTTPS only) and stops
// at the first usable answer.
//
// The worker shares only the record and two flags with the main thread. `_isWorking` is the
// publication point: the worker writes it last, with release ordering, after every field of the
// record; the main thread reads it first, with acquire ordering, and reads the record only once
// it is set. The record is never written again after that. A thread cannot be aborted, so a stop
// sets a flag that cancels the running download and the worker's final pause, then joins it.
#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Routine.h"

namespace Pellora {

struct IPInfo {
    bool IsReaded = false;
    std::string IP;
    std::string Country;
    std::string CountryCode;    // two letters, upper case
    std::string Region;
    std::string ISORegionName;  // three letters
};

class IpResolutionServerManager {
public:
    // Where and how to ask. Read from services.json at Init unless a test set its own.
    struct LookupSettings {
        std::vector<std::string> urls;  // service A, B, C: each answers in its own reply shape
        std::chrono::milliseconds connectTimeout{5000};
        std::chrono::milliseconds totalTimeout{10000};
        // Plain http is refused (the answer decides the player's country and the remote page);
        // only loopback test servers and an explicit setting ("ipLookup.allowPlainHttp") allow it.
        bool allowPlainHttp = false;
    };
    static LookupSettings SettingsFromConfig();
    // Replaces the services.json settings for the next Init (tests).
    static void SetSettingsForTests(std::optional<LookupSettings> settings);

    // Starts the lookup once; cd is the worker's closing pause in milliseconds.
    static void Init(int cd);
    // Ends the 2-s check and the worker (joined).
    static void Stop();
    static void CloseThread();

    static bool IsWorking() { return _isWorking.load(std::memory_order_acquire); }
    static bool IsLoading() { return _isLoading.load(std::memory_order_acquire); }
    // "" until a service answered.
    static std::string GetCountry_TwoLetter();
    static std::string GetCountry_ThreeLetter();
    static std::string GetIP();

    // One service's reply mapped into the record; false (with the reason) when it is unusable:
    // not a JSON object, fields of the wrong kind, or a country code that names no region.
    // kind: 0 for service A, 1 for B, 2 for C.
    static bool ParseReply(int kind, const std::string& body, IPInfo& into, std::string& error);

    // Tests: publishes a lookup result as a worker would (no thread, no check).
    static void SetResultForTests(const IPInfo& info);
    // Tests: waits until the worker has ended by itself; false after `limit`.
    static bool WaitForWorkerForTests(std::chrono::milliseconds limit);

private:
    static void Worker(LookupSettings settings, int cd);
    static void Lookup(const LookupSettings& settings, int cd);
    static void Check();
    static void ResetForNextApp();

    static inline IPInfo _Info;
    static inline std::atomic<bool> _isWorking{false};
    static inline std::atomic<bool> _isLoading{false};
    static inline platform::RoutineHandle CheckThread;
    static inline int LoadingCD = 2000;
};

}  // namespace Pellora
