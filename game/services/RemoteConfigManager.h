#pragma once
// The game's thin client of the remote-configuration service: one fetch of an environment with
// the player's attribute records, and the fetched configuration handed to a callback. Only an
// answer that came from the service calls back; an answer from the cache or the defaults ends
// the caller's chain (the values applied last time stay in force).
#include <functional>
#include <string>

#include "game/base/ManagerSingleton.h"
#include "platform/sdk/SdkValue.h"

namespace platform {
class RemoteConfigClient;
struct RemoteConfigResponse;
}  // namespace platform

namespace Pellora {

// What the service's rules see of the player. Sixteen fields; four carry values.
struct RemoteConfigUserAttributes {
    int unlockLevel = 0;
    int levelStars = 0;
    float playHours = 0;
    int gold = 0;
    int lotteryCount = 0;
    int diamonds = 0;
    int eventVersion = 0;
    int reserved8 = 0, reserved9 = 0, reserved10 = 0, reserved11 = 0, reserved12 = 0, reserved13 = 0, reserved14 = 0,
        reserved15 = 0, reserved16 = 0;

    platform::SdkProperties ToProperties() const;
};

struct RemoteConfigGameAttributes {
    int unlockLevel = 0;
    bool isPayer = false;
    std::string store = "GOOGLE";

    platform::SdkProperties ToProperties() const;
};

using RemoteConfigLoadCallBack = std::function<void(bool isLoaded, platform::RemoteConfigClient& result)>;

class RemoteConfigManager : public ManagerSingleton<RemoteConfigManager> {
public:
    RemoteConfigManager() = default;

    // The environment ids of services.json ("remoteConfig.environments"); only the root is used.
    static std::string DebugID();
    static std::string AndroidID();
    static std::string IosID();
    static std::string RootID();

    // One fetch. A second load before the first answer replaces the pending callback.
    void load(const RemoteConfigUserAttributes& curUserArrtibutes, const RemoteConfigGameAttributes& curGameArrtibutes,
              RemoteConfigLoadCallBack _cb, const std::string& EnvironmentID);
    // The service's fetch-completed handler (subscribed once per load).
    void ApplyRemoteSettings(const platform::RemoteConfigResponse& configResponse, int subscription);

    bool HasPendingCallback() const { return static_cast<bool>(callBackFunc); }

private:
    RemoteConfigLoadCallBack callBackFunc;
};

}  // namespace Pellora
