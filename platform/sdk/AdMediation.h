#pragma once
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/sdk/SdkBackend.h"

namespace platform {

enum class AdFormat { AppOpen, Interstitial, Rewarded };
std::string_view AdFormatName(AdFormat format);  // "APPOPEN", "INTER", "REWARDED"

// What the mediation SDK tells about one ad (impression data for the revenue report).
struct AdInfo {
    std::string adUnitId;
    AdFormat format = AdFormat::Interstitial;
    std::string networkName;
    std::string placement;
    double revenue = 0;  // USD for this impression
    std::string revenuePrecision = "estimated";
};

struct AdError {
    static constexpr int Unspecified = -1;
    static constexpr int NoFill = 204;
    static constexpr int NoNetwork = -1009;
    static constexpr int AlreadyShowing = -23;
    static constexpr int NotReady = -24;
    int code = Unspecified;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

// The events of one ad format. Handlers run on the main thread at the start of a frame.
struct AdEvents {
    Event<const AdInfo&> loaded;
    Event<const std::string&, const AdError&> loadFailed;  // ad unit, error
    Event<const AdInfo&, const AdError&> displayFailed;
    Event<const AdInfo&> displayed;
    Event<const AdInfo&> clicked;
    Event<const AdInfo&> hidden;  // closed by the player
    Event<const AdInfo&, const AdReward&> rewardReceived;  // rewarded only
    Event<const AdInfo&> revenuePaid;
};

// The ad-mediation SDK: app-open, interstitial and rewarded ads by ad unit.
// One load makes one ad ready; showing it uses it up, so callers load again after it closes.
// Showing an ad that is not ready answers displayFailed (AdError::NotReady).
class AdMediation : public SdkBackend {
public:
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual bool HasUserConsent() const = 0;
    virtual void SetSdkKey(std::string_view key) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    // initialized() fires once, on the main thread, when the SDK is ready.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void LoadAd(AdFormat format, std::string_view adUnitId) = 0;
    virtual bool IsAdReady(AdFormat format, std::string_view adUnitId) const = 0;
    virtual void ShowAd(AdFormat format, std::string_view adUnitId, std::string_view placement = "") = 0;

    Event<>& initialized() { return initialized_; }
    AdEvents& Events(AdFormat format) { return events_[static_cast<int>(format)]; }

private:
    Event<> initialized_;
    AdEvents events_[3];
};

}  // namespace platform
