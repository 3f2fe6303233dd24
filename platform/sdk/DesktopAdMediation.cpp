/*
 * Simulates an ad network with timers. LoadAd only marks a unit as loading; Tick counts its wait
 * down, makes it ready and announces it. ShowAd uses up the ready ad and puts an AdPlaceholder on
 * screen, which Tick then drives until it closes. Listeners hear of each outcome through Deliver,
 * with the AdInfo copied into the callback, so nothing here moves on unless Tick is called
 * regularly.
 */
#include "platform/sdk/DesktopAdMediation.h"

#include "platform/core/Log.h"
#include "platform/sdk/AdPlaceholderView.h"
#include "platform/sdk/ServicesConfig.h"

namespace platform {

DesktopAdMediation::Settings DesktopAdMediation::FromConfig(const ServicesConfig& c, bool headless) {
    Settings s;
    s.loadDelay = c.GetDouble("ads.desktop.loadDelay", s.loadDelay);
    s.countdownAppOpen = c.GetDouble("ads.desktop.countdown.appOpen", s.countdownAppOpen);
    s.countdownInterstitial = c.GetDouble("ads.desktop.countdown.interstitial", s.countdownInterstitial);
    s.countdownRewarded = c.GetDouble("ads.desktop.countdown.rewarded", s.countdownRewarded);
    s.revenue = c.GetDouble("ads.desktop.revenue", s.revenue);
    s.networkName = c.GetString("ads.desktop.networkName", s.networkName);
    // A headless run has nobody to press the close button, so it overrides a configured false.
    s.closeWhenDone = headless || c.GetBool("ads.desktop.closeWhenDone", s.closeWhenDone);
    s.showView = !headless;
    return s;
}

DesktopAdMediation::DesktopAdMediation(Settings settings) : settings_(std::move(settings)) {}

DesktopAdMediation::~DesktopAdMediation() = default;

void DesktopAdMediation::Initialize() {
    // Repeated calls are ignored, so initialized() fires once. IsInitialized() stays false until
    // the delivery runs, and the flag is set before the event so that handlers already see true.
    if (initStarted_) return;
    initStarted_ = true;
    Deliver([this] {
        initialized_ = true;
        Log::Info("ads: desktop mediation initialised");
        initialized().Invoke();
    });
}

void DesktopAdMediation::LoadAd(AdFormat format, std::string_view adUnitId) {
    if (adUnitId.empty()) {
        Log::Warning("ads: load asked for an empty ad unit");
        return;
    }
    // The map's std::less<> comparator allows a lookup by string_view; a std::string key is built
    // only for a unit not seen before.
    auto it = units_.find(adUnitId);
    if (it == units_.end()) it = units_.emplace(std::string(adUnitId), Unit{}).first;
    Unit& u = it->second;
    // The format is stored even when the load is then skipped, and the loaded event reports the
    // latest one.
    u.format = format;
    if (u.ready || u.loading) return;  // one ad per unit, as the real SDK keeps it
    u.loading = true;
    u.wait = settings_.loadDelay;
}

bool DesktopAdMediation::IsAdReady(AdFormat, std::string_view adUnitId) const {
    auto it = units_.find(adUnitId);
    return it != units_.end() && it->second.ready;
}

AdInfo DesktopAdMediation::MakeInfo(AdFormat format, std::string_view unit, std::string_view placement) const {
    AdInfo info;
    info.adUnitId = unit;
    info.format = format;
    info.networkName = settings_.networkName;
    info.placement = placement;
    info.revenue = settings_.revenue;
    return info;
}

void DesktopAdMediation::ShowAd(AdFormat format, std::string_view adUnitId, std::string_view placement) {
    AdInfo info = MakeInfo(format, adUnitId, placement);
    // Captures by reference because it is only called inside ShowAd; the inner callback copies
    // info and error, as it may run after ShowAd has returned.
    auto fail = [&](int code, std::string message) {
        Log::Info("ads: cannot show " + info.adUnitId + ": " + message);
        Deliver([this, info, error = AdError{code, std::move(message)}] { Events(info.format).displayFailed.Invoke(info, error); });
    };
    // Showing() is shared by all placeholders, so an ad opened by DesktopMobileServices blocks
    // this one too. Checking it before the unit leaves a loaded ad ready for a later try.
    if (AdPlaceholder::Showing()) return fail(AdError::AlreadyShowing, "another ad is on screen");
    auto it = units_.find(adUnitId);
    if (it == units_.end() || !it->second.ready) return fail(AdError::NotReady, "no ad loaded");
    // A loaded ad can be shown once; the unit needs another LoadAd before it is ready again.
    it->second.ready = false;

    AdPlaceholder::Options o;
    o.info = info;
    o.rewarded = format == AdFormat::Rewarded;
    o.countdownSeconds = format == AdFormat::Rewarded       ? settings_.countdownRewarded
                         : format == AdFormat::AppOpen ? settings_.countdownAppOpen
                                                            : settings_.countdownInterstitial;
    o.closeWhenDone = settings_.closeWhenDone;
    placeholder_ = std::make_unique<AdPlaceholder>(std::move(o));
    placeholder_->onRewardEarned = [this, info] {
        Deliver([this, info] { Events(info.format).rewardReceived.Invoke(info, AdReward{"reward", 1}); });
    };
    placeholder_->onClosed = [this, info](bool) {
        Deliver([this, info] { Events(info.format).hidden.Invoke(info); });
    };
    Log::Info("ads: showing " + std::string(AdFormatName(format)) + " " + info.adUnitId + " at '" + info.placement + "'");
    // Must come after placeholder_ is created, since Open() builds its view from
    // AdPlaceholder::Showing().
    if (settings_.showView) AdPlaceholderView::Open();
    Deliver([this, info] {
        Events(info.format).displayed.Invoke(info);
        Events(info.format).revenuePaid.Invoke(info);
    });
}

void DesktopAdMediation::Tick(double unscaledDt) {
    for (auto& [id, u] : units_) {
        if (!u.loading) continue;
        u.wait -= unscaledDt;
        // The small tolerance absorbs rounding left by repeated subtraction, which could otherwise
        // cost one more frame. With a delay of 2 and ticks of 0.5, the unit becomes ready on the
        // fourth tick.
        if (u.wait > 1e-9) continue;
        u.loading = false;
        u.ready = true;
        Deliver([this, info = MakeInfo(u.format, id, "")] { Events(info.format).loaded.Invoke(info); });
    }
    if (placeholder_) {
        placeholder_->Tick(unscaledDt);
        // The placeholder is released here, after its own Tick has returned; destroying it from
        // onClosed would delete the object that is still making the call.
        if (placeholder_->closed()) placeholder_.reset();
    }
}

}  // namespace platform
