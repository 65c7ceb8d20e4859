#include "gameflow/notifications/base_notification.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "foundation/time/custome_timer.h"
#include "gameflow/notifications/local_notification_manager.h"

namespace Orvyn::CoreGame {

namespace {

std::int32_t ToDelay(std::int64_t seconds) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(seconds, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

LocalNotificationManager* BaseNotification::Manager() const {
    return FindObjectFromLibrary<LocalNotificationManager>();
}

Engine::DateTime BaseNotification::Now() { return Foundation::CustomeTimer::GetCurrentTime(); }

LocalNotificationManager* BaseNotification::ManagerFor(const Engine::Ref<BaseNotificationSO>& data) const {
    if (!data) {
        Engine::Log::Warning("Notifications: " + name() + " has no notification data; nothing posted");
        return nullptr;
    }
    LocalNotificationManager* manager = Manager();
    if (!manager) Engine::Log::Warning("Notifications: " + name() + " finds no notification manager; nothing posted");
    return manager;
}

void BaseNotification::Post(const Engine::Ref<BaseNotificationSO>& data, std::int64_t seconds) const {
    if (LocalNotificationManager* manager = ManagerFor(data)) manager->SendNotification(*data, ToDelay(seconds));
}

void BaseNotification::Post(const Engine::Ref<BaseNotificationSO>& data, const std::string& body,
                            std::int64_t seconds) const {
    if (LocalNotificationManager* manager = ManagerFor(data)) manager->SendNotification(*data, body, ToDelay(seconds));
}

void BaseNotification::LogMissingSource(std::string_view feature) const {
    Engine::Log::Info("Notifications: " + name() + " finds no " + std::string(feature) + "; nothing posted");
}

}  // namespace Orvyn::CoreGame
