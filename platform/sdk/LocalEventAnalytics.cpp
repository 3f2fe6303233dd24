/*
 * Turns analytics calls into records for the sink and holds what later calls depend on. Super
 * properties, the dynamic provider and started timers accumulate here, and Track joins them into
 * the context of the event it emits, apart from the event's own properties. The distinct id is
 * cached in memory over Prefs, while the account id is read from Prefs on request. State changes
 * happen whether or not a sink is set.
 */
#include "platform/sdk/LocalEventAnalytics.h"

#include <cstdio>
#include <random>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/store/Prefs.h"

namespace platform {
namespace {
// A version-4 UUID. The device's entropy, not the shared Random: the id must differ between
// installations, and drawing it must not shift the game's seeded sequence.
std::string NewDistinctId() {
    std::random_device rd;
    std::mt19937_64 gen((static_cast<uint64_t>(rd()) << 32) ^ rd());
    uint64_t a = gen(), b = gen();
    // Bits 12 to 15 become the version digit: the low 16 bits of `a` print as the third group, so
    // 0xabcd there comes out as 4bcd.
    a = (a & 0xffffffffffff0fffULL) | 0x4000ULL;
    // The top two bits become binary 10, the UUID variant, so a fourth group of ffff prints as
    // bfff.
    b = (b & 0x3fffffffffffffffULL) | 0x8000000000000000ULL;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(a >> 32),
                  static_cast<unsigned>((a >> 16) & 0xffff), static_cast<unsigned>(a & 0xffff),
                  static_cast<unsigned>(b >> 48), static_cast<unsigned long long>(b & 0xffffffffffffULL));
    return buf;
}
}  // namespace

LocalEventAnalytics::LocalEventAnalytics(SdkCallSink sink) : sink_(std::move(sink)) {}

void LocalEventAnalytics::Emit(std::string method, std::string name, SdkProperties props, SdkProperties context) {
    if (sink_) sink_(SdkCall{"EventAnalytics", std::move(method), std::move(name), std::move(props), std::move(context)});
}

void LocalEventAnalytics::Init(std::string_view appId, std::string_view serverUrl) {
    initialized_ = true;
    Emit("Init", std::string(appId), {{"serverUrl", std::string(serverUrl)}});
}

void LocalEventAnalytics::EnableAutoTrack(int flags) { Emit("EnableAutoTrack", "", {{"flags", flags}}); }

void LocalEventAnalytics::Track(std::string_view eventName, const SdkProperties& props) {
    if (eventName.empty()) {
        Log::Warning("event analytics: an event without a name is dropped");
        return;
    }
    // A copy, so the dynamic values and the duration added below stay with this event and do not
    // leak into later ones.
    SdkProperties context = super_;
    // The provider runs during Track itself, so its values are those of the moment of the event.
    if (dynamic_) MergeProperties(context, dynamic_());
    // A timer serves one event: started at 10.0 and tracked at 12.5 it adds 2.5, and the next
    // Track of that name has no duration unless TimeEvent ran again.
    if (auto it = timedEvents_.find(eventName); it != timedEvents_.end()) {
        SetProperty(context, "#duration", Time::unscaledTimeAsDouble() - it->second);
        timedEvents_.erase(it);
    }
    Emit("Track", std::string(eventName), props, std::move(context));
}

void LocalEventAnalytics::TimeEvent(std::string_view eventName) {
    // A second TimeEvent for the same name restarts its timer.
    timedEvents_.insert_or_assign(std::string(eventName), Time::unscaledTimeAsDouble());
    Emit("TimeEvent", std::string(eventName));
}

void LocalEventAnalytics::SetSuperProperties(const SdkProperties& props) {
    MergeProperties(super_, props);
    Emit("SetSuperProperties", "", props);
}

void LocalEventAnalytics::UnsetSuperProperty(std::string_view name) {
    RemoveProperty(super_, name);
    Emit("UnsetSuperProperty", std::string(name));
}

void LocalEventAnalytics::ClearSuperProperties() {
    super_.clear();
    Emit("ClearSuperProperties");
}

void LocalEventAnalytics::SetDynamicSuperProperties(DynamicProvider provider) {
    dynamic_ = std::move(provider);
    Emit("SetDynamicSuperProperties");
}

// Looks in memory, then in Prefs, and makes an id only when both are empty. The new id is stored
// at once, so later runs find the same one.
std::string LocalEventAnalytics::DistinctId() {
    if (distinctId_.empty()) distinctId_ = Prefs::GetString(kDistinctIdKey);
    if (distinctId_.empty()) {
        distinctId_ = NewDistinctId();
        Prefs::SetString(kDistinctIdKey, distinctId_);
    }
    return distinctId_;
}

void LocalEventAnalytics::Identify(std::string_view distinctId) {
    if (distinctId.empty()) {
        Log::Warning("event analytics: an empty distinct id is ignored");
        return;
    }
    distinctId_ = distinctId;
    Prefs::SetString(kDistinctIdKey, distinctId_);
    Emit("Identify", distinctId_);
}

void LocalEventAnalytics::Login(std::string_view accountId) {
    Prefs::SetString(kAccountIdKey, accountId);
    Emit("Login", std::string(accountId));
}

void LocalEventAnalytics::Logout() {
    Prefs::DeleteKey(kAccountIdKey);
    Emit("Logout");
}

std::string LocalEventAnalytics::AccountId() const { return Prefs::GetString(kAccountIdKey); }

}  // namespace platform
