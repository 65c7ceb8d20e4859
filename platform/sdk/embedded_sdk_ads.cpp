// The embedded SDK's advert mediation: adverts load after a while, show when asked and
// close after their play time (or early, twice, or never), or have no fill, or fail to
// display, as the settings say. A show of an advert that is not loaded fails to display. In a
// window the player sees the advert and closes it: a full-screen advert over the game, the
// banner as a strip along the bottom of the screen.
#include "engine/culture/culture.h"
#include "engine/loop/main_thread.h"
#include "platform/sdk/advert_screen.h"
#include "platform/sdk/banner_strip.h"
#include "platform/sdk/embedded_sdk.h"
#include "platform/sdk/embedded_sdk_core.h"
#include "platform/sdk/sdk_class_names.h"

namespace Platform::Sdk {

using K = NativeKind;
using Core = EmbeddedSdk::Core;

namespace {

constexpr const char* kSdkVersion = "embedded-1.0";

struct Format {
    Core::AdState Core::*state;
    AdFill EmbeddedSdkOptions::Ads::*fill;
    const char* placement;  // as the revenue report names it
    const char* unit;
    const char* prefix;     // of the callbacks: "onInterstitialAd", "onVideoAd", "onAppOpenAd"
    bool reportsAvailability;
    AdvertScreen::Kind drawnAs;
};

const Format kInterstitial{&Core::interstitial,
                           &EmbeddedSdkOptions::Ads::interstitial,
                           "interstitial",
                           "embedded-interstitial",
                           "onInterstitialAd",
                           true,
                           AdvertScreen::Kind::Interstitial};
const Format kRewarded{&Core::rewarded,
                       &EmbeddedSdkOptions::Ads::rewarded,
                       "rewarded_video",
                       "embedded-rewarded",
                       "onVideoAd",
                       true,
                       AdvertScreen::Kind::Rewarded};
const Format kAppOpen{&Core::appOpen, &EmbeddedSdkOptions::Ads::appOpen, "app_open", "embedded-app-open", "onAppOpenAd",
                      false,          AdvertScreen::Kind::Interstitial};

// Under the lock.
void SendAvailability(Core& c, double delay) {
    c.Deliver(c.mediationCallbacks, "updateAdsPlacementAvailability",
              {c.interstitial.loaded && !c.interstitial.showing, c.rewarded.loaded && !c.rewarded.showing}, delay);
}

// Under the lock.
void SendRevenue(Core& c, const std::string& placement, const std::string& format, const std::string& unit, double delay) {
    const auto& ads = c.options.ads;
    const std::string args = ads.country + ":" + ads.network + ":" + unit + ":" + format + ":" + placement + ":embedded-creative";
    c.Deliver(c.mediationCallbacks, "onAdRevenueReceived",
              {placement, ads.platform, ads.network, format, unit, ads.revenue, ads.currency, args, std::string(kSdkVersion)},
              delay);
}

// Loads the format after the load time; under the lock.
void Load(Core& c, const Format& f, double delay) {
    Core* self = &c;
    c.worker.Post(delay, [self, f] {
        std::lock_guard lock(self->mutex);
        auto& state = self->*f.state;
        state.loaded = self->options.ads.*f.fill != AdFill::NoFill;
        if (!state.loaded) return;
        if (f.reportsAvailability) SendAvailability(*self, 0);
        else self->Deliver(self->mediationCallbacks, std::string(f.prefix) + "Loaded", {}, 0);
    });
}

bool Available(const Core& c, const Format& f) {
    const auto& state = c.*f.state;
    return c.mediationReady && state.loaded && !state.showing;
}

// The advert has closed: the hidden callback (a rewarded video says whether the reward is
// earned; one closed early has not earned it), then the next advert loads. Under the lock.
void Closed(Core& c, const Format& f, AdClose close, bool early) {
    auto& s = c.*f.state;
    s.showing = false;
    s.loaded = false;
    const int reports = close == AdClose::DuplicateHidden ? 2 : 1;
    for (int i = 0; i < reports; ++i) {
        NativeArgs args;
        if (f.state == &Core::rewarded) args.emplace_back(!early && c.options.ads.grantReward);
        c.Deliver(c.mediationCallbacks, std::string(f.prefix) + "Hidden", std::move(args), 0);
    }
    Load(c, f, c.options.ads.loadSeconds);
}

// In a window the player watches the advert and closes it: whether it was watched to its end
// is the player's doing; a duplicate or a missing hidden report is still the settings'.
void Draw(const std::weak_ptr<Core>& core, const Format& f, AdClose close, double seconds) {
    Engine::MainThread::Post([core, f, close, seconds] {
        AdvertScreen::Show(f.drawnAs, seconds, [core, f, close](bool watched) {
            const auto c = core.lock();
            if (!c) return;
            std::lock_guard lock(c->mutex);
            if (close == AdClose::NeverHidden) return;
            Closed(*c, f, close, !watched);
        });
    });
}

bool Show(Core& c, const Format& f, const std::weak_ptr<Core>& core) {
    std::lock_guard lock(c.mutex);
    if (!Available(c, f)) {
        // Asked for an advert it has not loaded (or one still on screen), the mediation refuses
        // and says so, as it does for an advert that fails to display.
        if (c.mediationReady)
            c.Deliver(c.mediationCallbacks, std::string(f.prefix) + "DisplayFailed", {},
                      c.options.callbackLatencySeconds);
        return false;
    }
    auto& state = c.*f.state;
    state.showing = true;
    const std::string prefix = f.prefix;
    const double latency = c.options.callbackLatencySeconds;
    Core* self = &c;
    if (c.options.ads.*f.fill == AdFill::Failure) {
        c.worker.Post(latency, [self, f] {
            std::lock_guard lock(self->mutex);
            (self->*f.state).showing = false;
        });
        c.Deliver(c.mediationCallbacks, prefix + "DisplayFailed", {}, latency);
        return true;
    }
    c.Deliver(c.mediationCallbacks, prefix + "Displayed", {}, latency);
    SendRevenue(c, f.placement, f.placement, f.unit, latency);
    if (f.reportsAvailability) SendAvailability(c, latency);
    const AdClose close = c.options.ads.close;
    if (c.options.windowed) {
        Draw(core, f, close, c.options.ads.playSeconds);
        return true;
    }
    // An advert that is never closed keeps the format busy: nothing more loads.
    if (close == AdClose::NeverHidden) return true;
    const bool early = close == AdClose::ClosedEarly;
    const double closeAt = latency + (early ? c.options.ads.playSeconds / 2 : c.options.ads.playSeconds);
    c.worker.Post(closeAt, [self, f, close, early] {
        std::lock_guard lock(self->mutex);
        Closed(*self, f, close, early);
    });
    return true;
}

}  // namespace

std::shared_ptr<TableObject> EmbeddedSdk::MakeMediation() {
    auto mediation = MakeRecorder(SdkClasses::kMediation);
    std::weak_ptr<Core> core = core_;
    AddSdkMethod(*mediation, core, "initialiseMediationSDK",
                 {{K::Object, kActivityClass}, {K::Object, SdkClasses::kMediationCallbacks}, {K::Object, kJsonObjectClass}},
                 K::Void, [](Core& c, const NativeArgs& args) {
                     std::lock_guard lock(c.mutex);
                     c.mediationCallbacks = Arg<NativeObjectRef>(args, 1);
                     // A mediation that never starts reports nothing and loads nothing.
                     if (c.options.ads.mediationStart == MediationStart::Never) return NativeValue{};
                     // A prompt mediation reports at once, without the callback latency: the
                     // game's start waits for this report, and headless frames would outrun
                     // any wait on the wall clock.
                     const double readyAt = c.options.ads.mediationStart == MediationStart::Delayed
                                                ? c.options.ads.mediationDelaySeconds
                                                : 0.0;
                     Core* self = &c;
                     c.worker.Post(readyAt, [self] {
                         std::lock_guard inner(self->mutex);
                         self->mediationReady = true;
                         self->Deliver(self->mediationCallbacks, "onSdkInitialised", {}, 0);
                     });
                     for (const Format* f : {&kInterstitial, &kRewarded, &kAppOpen})
                         Load(c, *f, readyAt + c.options.ads.loadSeconds);
                     return NativeValue{};
                 });
    AddReport(*mediation, core, "showMediationDebugger", {});
    AddSdkMethod(*mediation, core, "showBannerAd", {}, K::Bool, [](Core& c, const NativeArgs&) {
        std::lock_guard lock(c.mutex);
        if (!c.mediationReady || c.options.ads.banner == AdFill::Failure) return NativeValue{false};
        if (c.options.ads.banner == AdFill::Fill && !c.bannerShown) {
            c.bannerShown = true;
            if (c.options.windowed)
                Engine::MainThread::Post(
                    [height = c.options.ads.bannerHeight] { BannerStrip::Show(static_cast<float>(height)); });
            const double latency = c.options.callbackLatencySeconds;
            c.Deliver(c.mediationCallbacks, "onBannerAdLoaded", {}, latency);
            SendRevenue(c, "banner", "banner", "embedded-banner", latency);
        }
        return NativeValue{true};
    });
    AddSdkMethod(*mediation, core, "hideBannerAd", {}, K::Bool, [](Core& c, const NativeArgs&) {
        std::lock_guard lock(c.mutex);
        if (c.bannerShown && c.options.windowed) Engine::MainThread::Post([] { BannerStrip::Hide(); });
        c.bannerShown = false;
        return NativeValue{c.mediationReady};
    });
    const std::pair<const char*, const Format*> formats[] = {
        {"InterstitialAd", &kInterstitial}, {"RewardedVideoAd", &kRewarded}, {"AppOpenAd", &kAppOpen}};
    for (const auto& [name, format] : formats) {
        const Format* f = format;
        AddSdkMethod(*mediation, core, std::string("is") + name + "Available", {}, K::Bool, [f](Core& c, const NativeArgs&) {
            std::lock_guard lock(c.mutex);
            return NativeValue{Available(c, *f)};
        });
        AddSdkMethod(*mediation, core, std::string("show") + name, {}, K::Bool,
                     [f, core](Core& c, const NativeArgs&) { return NativeValue{Show(c, *f, core)}; });
    }
    AddSdkMethod(*mediation, core, "shouldShowGDPRConsentDialog", {}, K::Bool, [](Core& c, const NativeArgs&) {
        std::lock_guard lock(c.mutex);
        return NativeValue{c.options.ads.consentDialog};
    });
    AddReport(*mediation, core, "showGDPRConsentDialog", {});
    return mediation;
}

}  // namespace Platform::Sdk
