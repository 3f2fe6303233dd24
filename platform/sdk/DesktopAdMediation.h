#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/sdk/AdMediation.h"
#include "platform/sdk/AdPlaceholder.h"

namespace platform {

class ServicesConfig;

// The desktop's ad mediation: every unit "loads" after a short delay and "shows" as an
// AdPlaceholder (countdown and close button). Timers run in unscaled frame time.
class DesktopAdMediation : public AdMediation {
public:
    struct Settings {
        double loadDelay = 2;
        double countdownAppOpen = 3;
        double countdownInterstitial = 5;
        double countdownRewarded = 8;
        double revenue = 0.001;
        std::string networkName = "DesktopAds";
        bool closeWhenDone = false;
        bool showView = true;  // draw the placeholder (AdPlaceholderView); off in headless runs
    };
    // ads.desktop.* of services.json; a headless run always closes its ads by itself.
    static Settings FromConfig(const ServicesConfig& config, bool headless);

    explicit DesktopAdMediation(Settings settings);
    ~DesktopAdMediation() override;

    void SetHasUserConsent(bool consent) override { consent_ = consent; }
    bool HasUserConsent() const override { return consent_; }
    void SetSdkKey(std::string_view key) override { sdkKey_ = key; }
    void SetUserId(std::string_view userId) override { userId_ = userId; }
    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }

    void LoadAd(AdFormat format, std::string_view adUnitId) override;
    bool IsAdReady(AdFormat format, std::string_view adUnitId) const override;
    void ShowAd(AdFormat format, std::string_view adUnitId, std::string_view placement = "") override;

    void Tick(double unscaledDt) override;

    // The ad on screen, if this backend shows one.
    AdPlaceholder* placeholder() { return placeholder_.get(); }
    const Settings& settings() const { return settings_; }

private:
    struct Unit {
        AdFormat format = AdFormat::Interstitial;
        bool loading = false;
        bool ready = false;
        double wait = 0;
    };
    AdInfo MakeInfo(AdFormat format, std::string_view unit, std::string_view placement) const;

    Settings settings_;
    bool consent_ = false;
    bool initStarted_ = false;
    bool initialized_ = false;
    std::string sdkKey_;
    std::string userId_;
    std::map<std::string, Unit, std::less<>> units_;
    std::unique_ptr<AdPlaceholder> placeholder_;
};

}  // namespace platform
