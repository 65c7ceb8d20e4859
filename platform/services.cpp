/*
 * Keeps one shared pointer per outside service for the whole process and hands out copies of it
 * under a single mutex. The public getters and setters pass a pointer to a slot member to one of
 * three helpers, which fetch with a lazily made default, fetch as is, or swap in a replacement. A
 * default is thus built at the first request for it, not at start-up. Callers share ownership, so
 * a service that is replaced while in use lives on until its last holder lets go.
 */
#include "platform/services.h"

#include <mutex>
#include <utility>

#include "platform/accounts/local_game_services_sign_in.h"
#include "platform/analytics/file_analytics_services.h"
#include "platform/cloud/embedded_cloud_service.h"
#include "platform/notifications/embedded_notification_service.h"
#include "platform/phone/desktop_phone_services.h"
#include "platform/sdk/embedded_sdk.h"
#include "platform/store/embedded_store_service.h"

namespace Platform {

namespace {

// The mutex guards the pointers, not the services behind them: once a getter has returned, calls
// on the service run without this lock.
struct Slots {
    std::mutex mutex;
    std::shared_ptr<CloudService> cloud;
    std::shared_ptr<GameServicesSignIn> gameServices;
    std::shared_ptr<NotificationService> notifications;
    std::shared_ptr<PhoneServices> phone;
    std::shared_ptr<DesignAnalyticsService> designAnalytics;
    std::shared_ptr<KeyValueAnalyticsService> keyValueAnalytics;
    std::shared_ptr<CrashReporter> crashes;
    std::shared_ptr<SocialAnalyticsService> socialAnalytics;
    std::shared_ptr<StoreService> store;
    std::shared_ptr<Sdk::NativeRuntime> sdk;
    std::shared_ptr<HttpClient> http;
    std::shared_ptr<RemoteConfigService> remoteConfig;
};

// A function-local static is built on first use and its initialisation is thread-safe, so the
// registry also works when another static object's constructor asks for a service.
Slots& S() {
    static Slots slots;
    return slots;
}

// The slot is passed as a pointer to member, from which Interface is deduced, so callers name just
// the Default class.
template <class Default, class Interface>
std::shared_ptr<Interface> Get(std::shared_ptr<Interface> Slots::*slot) {
    Slots& s = S();
    std::lock_guard lock(s.mutex);
    auto& held = s.*slot;
    // The default is built while the lock is held, so two threads asking at once get the same
    // object. Its constructor must therefore not call back into Services: the mutex is not
    // recursive. If the constructor throws, the slot stays empty and the next call tries again.
    if (!held) held = std::make_shared<Default>();
    return held;
}

// For slots that have no default: the result may be null, and callers must check it.
template <class Interface>
std::shared_ptr<Interface> GetOptional(std::shared_ptr<Interface> Slots::*slot) {
    Slots& s = S();
    std::lock_guard lock(s.mutex);
    return s.*slot;
}

template <class Interface>
void Put(std::shared_ptr<Interface> Slots::*slot, std::shared_ptr<Interface> service) {
    std::shared_ptr<Interface> previous;
    {
        Slots& s = S();
        std::lock_guard lock(s.mutex);
        // A null service simply empties the slot, after which Get builds a new default and
        // GetOptional returns null.
        previous = std::exchange(s.*slot, std::move(service));
    }
    // The old service is released outside the lock: its destructor may use the registry.
}

}  // namespace

std::shared_ptr<CloudService> Services::Cloud() { return Get<EmbeddedCloudService>(&Slots::cloud); }
void Services::SetCloud(std::shared_ptr<CloudService> service) { Put(&Slots::cloud, std::move(service)); }

std::shared_ptr<GameServicesSignIn> Services::GameServices() {
    return Get<LocalGameServicesSignIn>(&Slots::gameServices);
}
void Services::SetGameServices(std::shared_ptr<GameServicesSignIn> service) {
    Put(&Slots::gameServices, std::move(service));
}

std::shared_ptr<NotificationService> Services::Notifications() {
    return Get<EmbeddedNotificationService>(&Slots::notifications);
}
void Services::SetNotifications(std::shared_ptr<NotificationService> service) {
    Put(&Slots::notifications, std::move(service));
}

std::shared_ptr<PhoneServices> Services::Phone() { return Get<DesktopPhoneServices>(&Slots::phone); }
void Services::SetPhone(std::shared_ptr<PhoneServices> service) { Put(&Slots::phone, std::move(service)); }

std::shared_ptr<DesignAnalyticsService> Services::DesignAnalytics() {
    return Get<FileDesignAnalytics>(&Slots::designAnalytics);
}
void Services::SetDesignAnalytics(std::shared_ptr<DesignAnalyticsService> service) {
    Put(&Slots::designAnalytics, std::move(service));
}

std::shared_ptr<KeyValueAnalyticsService> Services::KeyValueAnalytics() {
    return Get<FileKeyValueAnalytics>(&Slots::keyValueAnalytics);
}
void Services::SetKeyValueAnalytics(std::shared_ptr<KeyValueAnalyticsService> service) {
    Put(&Slots::keyValueAnalytics, std::move(service));
}

std::shared_ptr<CrashReporter> Services::Crashes() { return Get<FileCrashReporter>(&Slots::crashes); }
void Services::SetCrashes(std::shared_ptr<CrashReporter> service) { Put(&Slots::crashes, std::move(service)); }

std::shared_ptr<SocialAnalyticsService> Services::SocialAnalytics() {
    return Get<FileSocialAnalytics>(&Slots::socialAnalytics);
}
void Services::SetSocialAnalytics(std::shared_ptr<SocialAnalyticsService> service) {
    Put(&Slots::socialAnalytics, std::move(service));
}

std::shared_ptr<StoreService> Services::Store() { return Get<EmbeddedStoreService>(&Slots::store); }
void Services::SetStore(std::shared_ptr<StoreService> service) { Put(&Slots::store, std::move(service)); }

std::shared_ptr<Sdk::NativeRuntime> Services::Sdk() { return Get<Sdk::EmbeddedSdk>(&Slots::sdk); }
void Services::SetSdk(std::shared_ptr<Sdk::NativeRuntime> runtime) { Put(&Slots::sdk, std::move(runtime)); }

std::shared_ptr<HttpClient> Services::Http() { return GetOptional(&Slots::http); }
void Services::SetHttp(std::shared_ptr<HttpClient> client) { Put(&Slots::http, std::move(client)); }

std::shared_ptr<RemoteConfigService> Services::RemoteConfig() { return GetOptional(&Slots::remoteConfig); }
void Services::SetRemoteConfig(std::shared_ptr<RemoteConfigService> service) {
    Put(&Slots::remoteConfig, std::move(service));
}

void Services::Reset() {
    // Declared before the locked block, so the old services are let go after the unlock and their
    // destructors may call Services. A getter called from there fills the emptied slot with a new
    // default, which then stays.
    Slots replaced;
    {
        Slots& s = S();
        std::lock_guard lock(s.mutex);
        // Swapped one by one because the mutex makes Slots neither movable nor copyable. A slot
        // added to the struct needs its own line here, or Reset would leave it filled. The single
        // lock keeps other threads from seeing a half-emptied registry.
        std::swap(replaced.cloud, s.cloud);
        std::swap(replaced.gameServices, s.gameServices);
        std::swap(replaced.notifications, s.notifications);
        std::swap(replaced.phone, s.phone);
        std::swap(replaced.designAnalytics, s.designAnalytics);
        std::swap(replaced.keyValueAnalytics, s.keyValueAnalytics);
        std::swap(replaced.crashes, s.crashes);
        std::swap(replaced.socialAnalytics, s.socialAnalytics);
        std::swap(replaced.store, s.store);
        std::swap(replaced.sdk, s.sdk);
        std::swap(replaced.http, s.http);
        std::swap(replaced.remoteConfig, s.remoteConfig);
    }
}

}  // namespace Platform
