#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/cloud/result_delivery.h"
#include "platform/notifications/notification_service.h"

namespace Platform {

// Settings of the embedded notifications; the platform settings fill them.
struct EmbeddedNotificationOptions {
    int apiLevel = 34;
    // The permission before the player was ever asked (a saved answer wins).
    bool permissionGranted = false;
    // How the player answers a request.
    bool grantOnRequest = true;
    Latency latency;
};

// Keeps channels, scheduled notifications and the permission in "notifications.json" in
// the data folder, as the phone keeps them across restarts of the game. Nothing is shown.
class EmbeddedNotificationService final : public NotificationService {
public:
    static constexpr const char* kFileName = "notifications.json";

    explicit EmbeddedNotificationService(EmbeddedNotificationOptions options = {});

    void SetOptions(EmbeddedNotificationOptions options);
    // Sets the player's answer as if given in the system settings (saved).
    void SetPermissionGranted(bool granted);
    void SetGrantOnRequest(bool grant);
    void SetApiLevel(int apiLevel);

    void RegisterChannel(const NotificationChannel& channel) override;
    std::vector<NotificationChannel> Channels() const override;
    int Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;
    std::vector<ScheduledNotification> Scheduled() const override;
    bool HasPermission(std::string_view permission) const override;
    void RequestPermission(std::string_view permission, std::function<void(PermissionResult)> onResult) override;
    int ApiLevel() const override;

    // The file's scheduled notifications, for tools that run without a service.
    static std::vector<ScheduledNotification> ReadScheduled();
    static std::filesystem::path File();

    // What notifications.json holds.
    struct State {
        int nextId = 1;
        std::optional<bool> permissionGranted;  // the player's saved answer
        std::vector<NotificationChannel> channels;
        std::vector<ScheduledNotification> scheduled;
    };

private:
    static State Load();
    static bool Save(const State& state);
    bool GrantedLocked(const State& state) const;
    // The id after this one, 1 again after the largest int.
    static int NextAfter(int id);
    // nextId, or the first id after it that nothing scheduled holds; 0 when none is free.
    static int FreeIdLocked(const State& state);

    mutable std::mutex mutex_;
    EmbeddedNotificationOptions options_;
};

}  // namespace Platform
