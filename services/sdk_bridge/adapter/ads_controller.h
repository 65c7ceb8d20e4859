#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "services/sdk_bridge/sdk_event.h"

namespace Orvyn::TessaraSdk {

// The advert manager's way to the SDK's mediation. Until the mediation reports that it is
// ready, the show and hide calls are dropped (not queued: the game asks again later) and
// both availability questions answer false.
class AdsController {
public:
    static AdsController& GetInstance();  // Static: the SDK adapter is plain code, no component.
    static void ResetForTesting();

    // The advert manager is made: impression revenue also goes to the analytics service.
    void OnAwake();
    // The advert manager starts: the install time, whether the build is not a production one,
    // and what to run each time the mediation reports ready.
    void Initialize(std::int64_t installTimeStamp, bool testMode, std::function<void()> actionToCallOnInitialization);
    // The advert manager is disabled: the listeners go and the tracking beat stops.
    void Disable();

    void ShowBannerAd();
    void HideBannerAd();
    void ShowInterstitialAd();
    void ShowVideoAd();
    bool IsInterstitialAdAvailable();
    bool IsVideoAdAvailable();
    void ShowGdprDialogue();

    bool IsInitialized() const { return _initialized; }

    void OnMediationSdkInitialised();
    // On the SDK's thread; the analytics hand-off goes to the main thread.
    void OnAdRevenueReceived(const std::string& platform, const std::string& source, const std::string& format,
                             const std::string& adUnitName, double value, const std::string& currency);
    // On the SDK's thread.
    void OnSendCustomKeyValueAnalyticsEvent(const std::string& eventName, double revenue);

private:
    AdsController() = default;
    void RemoveListeners();

    bool _initialized = false;
    std::function<void()> _actionToCallOnInitialization;
    std::optional<std::uint64_t> _initialisedToken;
    std::optional<std::uint64_t> _revenueToken;
    std::optional<std::uint64_t> _keyValueToken;
};

// Confirmed store purchases for the SDK.
class IapController {
public:
    static IapController& GetInstance();  // Static: the SDK adapter is plain code, no component.
    void SendPurchaseInfo(const std::string& dollarValue, const std::string& currency, const std::string& productId,
                          const std::string& storeIdentifier, const std::string& orderId, const std::string& localPrice,
                          const std::string& localCurrencyCode);
};

// Level starts and completions for the SDK.
class PuzzleController {
public:
    static PuzzleController& GetInstance();  // Static: the SDK adapter and its analytics bridge, no component.
    void OnLevelStart(std::int32_t levelNumber);
    void OnLevelComplete(std::int32_t levelNumber, std::int32_t timeToClearLevel, std::int32_t score);
};

}  // namespace Orvyn::TessaraSdk
