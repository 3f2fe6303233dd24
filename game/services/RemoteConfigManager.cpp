/*
 * Fetches one remote environment at a time and hands the client to a one-shot callback once a
 * response of remote origin arrives. A load stores the callback, subscribes to the client's
 * completion event, then selects the environment and starts the fetch. The response comes back
 * through that subscription, which is removed before the callback runs. All loads share the one
 * callback slot.
 */
#include "game/services/RemoteConfigManager.h"

#include <memory>

#include "platform/core/Log.h"
#include "platform/sdk/RemoteConfigClient.h"
#include "platform/sdk/Sdk.h"

namespace Pellora {

platform::SdkProperties RemoteConfigUserAttributes::ToProperties() const {
    // The keys are spelled out as strings, so renaming a field leaves the attribute names passed
    // to the fetch unchanged.
    return {{"unlockLevel", unlockLevel}, {"levelStars", levelStars}, {"playHours", playHours},
            {"gold", gold},               {"lotteryCount", lotteryCount}, {"diamonds", diamonds},
            {"eventVersion", eventVersion}, {"reserved8", reserved8},   {"reserved9", reserved9},
            {"reserved10", reserved10},   {"reserved11", reserved11},   {"reserved12", reserved12},
            {"reserved13", reserved13},   {"reserved14", reserved14},   {"reserved15", reserved15},
            {"reserved16", reserved16}};
}

platform::SdkProperties RemoteConfigGameAttributes::ToProperties() const {
    return {{"unlockLevel", unlockLevel}, {"isPayer", isPayer}, {"store", store}};
}

std::string RemoteConfigManager::DebugID() {
    return platform::Sdk::Config().GetString("remoteConfig.environments.debug");
}
std::string RemoteConfigManager::AndroidID() {
    return platform::Sdk::Config().GetString("remoteConfig.environments.android");
}
std::string RemoteConfigManager::IosID() { return platform::Sdk::Config().GetString("remoteConfig.environments.ios"); }
std::string RemoteConfigManager::RootID() {
    return platform::Sdk::Config().GetString("remoteConfig.environments.root");
}

void RemoteConfigManager::load(const RemoteConfigUserAttributes& curUserArrtibutes,
                               const RemoteConfigGameAttributes& curGameArrtibutes, RemoteConfigLoadCallBack _cb,
                               const std::string& EnvironmentID) {
    // A load started before the previous one was answered replaces that callback, which then never
    // runs.
    callBackFunc = std::move(_cb);
    platform::RemoteConfigClient& client = platform::Sdk::RemoteConfig();
    // Each subscription knows its own id, so that it takes off exactly itself.
    auto id = std::make_shared<int>(0);
    *id = client.fetchCompleted.Add([id](const platform::RemoteConfigResponse& response) {
        // The manager may have been released meanwhile (data deleted); its successor answers.
        if (RemoteConfigManager::HasInstance()) RemoteConfigManager::Instance()->ApplyRemoteSettings(response, *id);
    });
    platform::Log::Info(EnvironmentID + "==EnvironmentID=RemoteConfigManager==" +
                        (callBackFunc ? "callback" : "no callback"));
    // The subscription is already in place here, so even a response delivered during FetchConfigs
    // reaches it.
    client.SetEnvironmentId(EnvironmentID);
    client.FetchConfigs(curUserArrtibutes.ToProperties(), curGameArrtibutes.ToProperties());
}

void RemoteConfigManager::ApplyRemoteSettings(const platform::RemoteConfigResponse& configResponse, int subscription) {
    switch (configResponse.origin) {
        case platform::ConfigOrigin::Remote: {
            platform::Log::Info("RemoteConfig loaded this session; update values accordingly.");
            platform::RemoteConfigClient& client = platform::Sdk::RemoteConfig();
            // If the callback calls load again, the next response then finds only the new
            // subscription, not this one as well.
            client.fetchCompleted.Remove(subscription);
            // Cleared before the call: the callback may start the next load.
            RemoteConfigLoadCallBack cb = std::move(callBackFunc);
            // A moved-from callable need not be empty; the reset makes sure a further response
            // cannot run it again.
            callBackFunc = nullptr;
            // Empty when load got no callback or another subscription already took it. The flag
            // passed is always true.
            if (cb) cb(true, client);
            break;
        }
        // Cached and default responses leave callback and subscription in place, still waiting for
        // a remote one.
        case platform::ConfigOrigin::Cached:
            platform::Log::Info("No RemoteConfig loaded this session; using cached values from a previous session.");
            break;
        case platform::ConfigOrigin::Default:
            platform::Log::Info("No RemoteConfig loaded this session; using default values.");
            break;
    }
}

}  // namespace Pellora
