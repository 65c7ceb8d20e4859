#pragma once

#include <memory>

namespace Platform {

class HttpClient;
class RemoteConfigService;
class CloudService;
class GameServicesSignIn;
class NotificationService;
class PhoneServices;
class DesignAnalyticsService;
class KeyValueAnalyticsService;
class CrashReporter;
class SocialAnalyticsService;
class StoreService;
namespace Sdk {
class NativeRuntime;
}

// The current implementation of each outside service. Game code reaches the services only
// through here, so a test installs a scripted one in place of the stand-in. Each slot
// holds the embedded default until something else is installed; installing nullptr puts
// the default back (made afresh on next use). Safe from any thread; hold the returned
// pointer for as long as you use the service.
class Services {
public:
    static std::shared_ptr<CloudService> Cloud();
    static void SetCloud(std::shared_ptr<CloudService> service);

    static std::shared_ptr<GameServicesSignIn> GameServices();
    static void SetGameServices(std::shared_ptr<GameServicesSignIn> service);

    static std::shared_ptr<NotificationService> Notifications();
    static void SetNotifications(std::shared_ptr<NotificationService> service);

    static std::shared_ptr<PhoneServices> Phone();
    static void SetPhone(std::shared_ptr<PhoneServices> service);

    static std::shared_ptr<DesignAnalyticsService> DesignAnalytics();
    static void SetDesignAnalytics(std::shared_ptr<DesignAnalyticsService> service);

    static std::shared_ptr<KeyValueAnalyticsService> KeyValueAnalytics();
    static void SetKeyValueAnalytics(std::shared_ptr<KeyValueAnalyticsService> service);

    static std::shared_ptr<CrashReporter> Crashes();
    static void SetCrashes(std::shared_ptr<CrashReporter> service);

    static std::shared_ptr<SocialAnalyticsService> SocialAnalytics();
    static void SetSocialAnalytics(std::shared_ptr<SocialAnalyticsService> service);

    // The store purchase service; the embedded store by default.
    static std::shared_ptr<StoreService> Store();
    static void SetStore(std::shared_ptr<StoreService> service);

    // The other side of the bridge to the in-house SDK's classes; the embedded SDK by default.
    static std::shared_ptr<Sdk::NativeRuntime> Sdk();
    static void SetSdk(std::shared_ptr<Sdk::NativeRuntime> runtime);

    // Filled by the HTTP and remote-configuration layers at start-up; null until then.
    static std::shared_ptr<HttpClient> Http();
    static void SetHttp(std::shared_ptr<HttpClient> client);
    static std::shared_ptr<RemoteConfigService> RemoteConfig();
    static void SetRemoteConfig(std::shared_ptr<RemoteConfigService> service);

    // Empties every slot (tests): the defaults come back on next use, http and
    // remoteConfig stay null until set again.
    static void Reset();
};

}  // namespace Platform
