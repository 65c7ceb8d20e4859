/*
 * Gives a generator its links to the rest of the game: the manager, the game clock and the posting
 * calls. Both Post overloads go through ManagerFor, so a missing asset or manager ends in a
 * warning and no post instead of a null dereference.
 */
#include "gameflow/notifications/base_notification.h"

#include "engine/core/log.h"
#include "foundation/time/custome_timer.h"
#include "gameflow/notifications/local_notification_manager.h"

namespace Orvyn::CoreGame {

// Looked up anew on each call, so no manager pointer is kept between runs.
LocalNotificationManager* BaseNotification::Manager() const { return FindOne<LocalNotificationManager>(); }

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
    if (LocalNotificationManager* manager = ManagerFor(data)) manager->SendNotification(*data, seconds);
}

// The body goes out as given: on this path the manager translates the title but not the body, so a
// caller must pass text that is already translated.
void BaseNotification::Post(const Engine::Ref<BaseNotificationSO>& data, const std::string& body,
                            std::int64_t seconds) const {
    if (LocalNotificationManager* manager = ManagerFor(data)) manager->SendNotification(*data, body, seconds);
}

void BaseNotification::LogMissingSource(std::string_view feature) const {
    Engine::Log::Info("Notifications: " + name() + " finds no " + std::string(feature) + "; nothing posted");
}

}  // namespace Orvyn::CoreGame
