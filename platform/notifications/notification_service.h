#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/date_time.h"

namespace Platform {

inline constexpr std::string_view kPostNotificationsPermission = "android.permission.POST_NOTIFICATIONS";
// From this API level on, posting notifications needs the permission at run time.
inline constexpr int kNotificationPermissionApiLevel = 33;

enum class NotificationImportance { None, Min, Low, Default, High };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool enableVibration = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool canBypassDnd = false;
    std::string group;  // empty: no group
};

struct LocalNotification {
    std::string title;
    std::string body;
    Engine::DateTime fireTime;  // the game clock's time at which it shows
    std::string smallIcon;
    std::string largeIcon;
    std::string channelId;
    bool autoCancel = true;  // dismissed when tapped
};

struct ScheduledNotification {
    int id = 0;
    LocalNotification notification;
};

enum class PermissionResult { Granted, Denied, DeniedAndDontAskAgain };

// The phone's local notifications and the permission to post them. Main thread only.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    // Registering an id again replaces the channel.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual std::vector<NotificationChannel> Channels() const = 0;

    // The id of the scheduled notification (> 0), or 0 when it was refused: an unknown
    // channel, or no permission to post.
    virtual int Schedule(const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
    // Cancels every scheduled and shown notification of the game.
    virtual void CancelAll() = 0;
    // What is scheduled, in id order (the developer tools list it).
    virtual std::vector<ScheduledNotification> Scheduled() const = 0;

    virtual bool HasPermission(std::string_view permission) const = 0;
    // Asks the player; the answer arrives later on the main thread.
    virtual void RequestPermission(std::string_view permission, std::function<void(PermissionResult)> onResult) = 0;

    // The platform's API level.
    virtual int ApiLevel() const = 0;
};

}  // namespace Platform
