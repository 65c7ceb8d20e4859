/*
 * Schedules reminders when the game is paused and removes them when the player returns. Awake
 * registers Init as a fan-out step; Init prepares the channel and sets isInit, without which a
 * pause posts nothing. A pause sets isFromPause and runs the generators, which call back into
 * SendNotification; the overloads taking an asset check the permission and translate, then end in
 * the one that talks to the service. The flag lets the first return signal cancel the schedule and
 * makes a second one do nothing.
 */
#include "gameflow/notifications/local_notification_manager.h"

#include <exception>
#include <memory>

#include "contracts/fan_out/fan_out.h"
#include "engine/core/log.h"
#include "engine/localisation/localisation.h"
#include "engine/time/clock.h"
#include "gameflow/notifications/local_notification_constans.h"
#include "platform/notifications/notification_service.h"
#include "platform/services.h"

namespace Orvyn::CoreGame {

namespace {

// Past this the fire time would leave the range of dates the phone keeps.
constexpr std::int64_t kMaxDelaySeconds = std::int64_t{100} * 365 * 86400;

// An empty term stays empty without a lookup, so an asset with no title or text yields an empty
// string.
std::string Translate(const std::string& term) {
    if (term.empty()) return term;
    return Engine::Localisation::Main().GetTranslation(term);
}

}  // namespace

void LocalNotificationManager::Awake() {
    // Init does not run here but when the fan-out reaches this step, so its place in the start-up
    // order comes from the FanOutOrder constant.
    RegisterFanOutStep(*this, FanOutOrder::kLocalNotificationManagerInit, [this](const FanOutContext&) { Init(); });
}

void LocalNotificationManager::Init() {
    std::shared_ptr<Platform::NotificationService> service = Platform::Services::Notifications();
    Platform::NotificationChannel channel;
    channel.id = LocalNotificationConstans::ChannelId;
    channel.name = LocalNotificationConstans::ChannelName;
    channel.description = LocalNotificationConstans::ChannelDescription;
    channel.importance = Platform::NotificationImportance::High;
    channel.enableVibration = true;
    channel.canShowBadge = false;
    channel.enableLights = false;
    channel.canBypassDnd = false;
    service->RegisterChannel(channel);
    CancelAllNotification();
    // Set before the permission is answered: a pause while the request is still open runs the
    // generators, and the permission check in SendNotification decides whether their posts go
    // through.
    isInit = true;
    if (!service->HasPermission(Platform::kPostNotificationsPermission)) {
        service->RequestPermission(Platform::kPostNotificationsPermission, [](Platform::PermissionResult result) {
            if (result != Platform::PermissionResult::Granted) Engine::Log::Info(kPermissionDeniedLog);
        });
    }
}

// Exactly 1 counts as on; any other stored number reads as off.
bool LocalNotificationManager::IsNotificationOn() const { return isNotificationOn.Value() == 1; }

// Stores the choice without touching the schedule; it is read at the next SendAllNotifications.
void LocalNotificationManager::SetIsNotificationOn(bool isOn) { isNotificationOn.SetValue(isOn ? 1 : 0); }

void LocalNotificationManager::SetNotificationStatus(bool isOn) { SetIsNotificationOn(isOn); }

void LocalNotificationManager::SendAllNotifications() {
    // Comes before the switch is read, so turning notifications off still clears what is pending,
    // and repeated calls do not pile up duplicates.
    CancelAllNotification();
    if (!IsNotificationOn()) return;
    // A snapshot: a generator may change the scene while it runs.
    std::vector<Engine::Ref<BaseNotification>> generators = _baseNotifications;
    for (const Engine::Ref<BaseNotification>& generator : generators) {
        BaseNotification* live = generator.get();
        // List entries may hold no live object; they are skipped so the rest still run.
        if (!live) continue;
        // One broken generator must not keep the others' reminders from the player.
        try {
            live->GenerateNotification();
        } catch (const std::exception& e) {
            Engine::Log::Error("LocalNotificationManager: " + live->name() + " failed: " + e.what());
        }
    }
}

void LocalNotificationManager::SendNotification(const BaseNotificationSO& data,
                                                std::int64_t notificationTimeInSeconds) {
    SendNotification(data, Translate(data.text), notificationTimeInSeconds);
}

void LocalNotificationManager::SendNotification(const BaseNotificationSO& data, const std::string& text,
                                                std::int64_t notificationTimeInSeconds) {
    // Asked again for each post, since the permission may be pending, denied or changed since
    // Init.
    if (!Platform::Services::Notifications()->HasPermission(Platform::kPostNotificationsPermission)) return;
    SendNotification(Translate(data.title), text, notificationTimeInSeconds, LocalNotificationConstans::SmallIcon,
                     LocalNotificationConstans::LargeIcon, LocalNotificationConstans::ChannelId, true);
}

int LocalNotificationManager::SendNotification(const std::string& titleText, const std::string& bodyText,
                                               std::int64_t notificationTimeInSeconds, const std::string& smallIcon,
                                               const std::string& largeIcon, const std::string& channelId,
                                               bool isAutoCancelEnable) {
    // Generators rely on this to discard moments that have already passed: they hand over zero or
    // negative delays unchecked.
    if (notificationTimeInSeconds < 1) return 0;
    // Must stay ahead of the conversion to ticks below, where a huge delay could overflow the
    // multiplication. The limit is 100 × 365 × 86400 = 3153600000 s; exactly that much is still
    // accepted.
    if (notificationTimeInSeconds > kMaxDelaySeconds) {
        Engine::Log::Warning(std::string(kTooFarLog) + std::to_string(notificationTimeInSeconds) + " s");
        return 0;
    }
    std::shared_ptr<Platform::NotificationService> service = Platform::Services::Notifications();
    Platform::LocalNotification notification;
    notification.title = titleText;
    notification.body = bodyText;
    // Level 28 keeps the separate small icon; level 29 and above use the large one in both places.
    const bool ownSmallIcon = service->ApiLevel() < LocalNotificationConstans::LargeSmallIconApiLevel;
    notification.smallIcon = ownSmallIcon ? smallIcon : largeIcon;
    notification.largeIcon = largeIcon;
    // The phone fires it on its own clock and in its own zone, which need not agree with the
    // game clock (server time in the zone of the first start): the game clock only measures
    // the delay.
    notification.fireTime = Engine::Clocks::Device().LocalNow().AddTicks(notificationTimeInSeconds *
                                                                         Engine::TimeSpan::TicksPerSecond);
    notification.channelId = channelId;
    notification.autoCancel = isAutoCancelEnable;
    return service->Schedule(notification);
}

void LocalNotificationManager::CancelAllNotification() { Platform::Services::Notifications()->CancelAll(); }

int LocalNotificationManager::GetSDKInt() const { return Platform::Services::Notifications()->ApiLevel(); }

void LocalNotificationManager::OnApplicationPause(bool paused) {
    if (!paused) {
        OnReturnToGame();
        return;
    }
    if (!isSetNotification) return;
    // Set even when Init has not run yet; the return then cancels an empty schedule, which costs
    // nothing.
    isFromPause = true;
    if (isInit) SendAllNotifications();
}

// Losing focus is ignored: scheduling starts from a pause alone, so an overlay that takes the
// focus without pausing the game posts nothing.
void LocalNotificationManager::OnApplicationFocus(bool focused) {
    if (focused) OnReturnToGame();
}

// Phones report the return as the end of the pause and then as focus; either one clears the
// schedule, the second finds nothing left to do.
void LocalNotificationManager::OnReturnToGame() {
    // Without a preceding pause there is nothing to clear, so a focus signal at launch leaves the
    // schedule alone.
    if (!isSetNotification || !isFromPause) return;
    CancelAllNotification();
    isFromPause = false;
}

}  // namespace Orvyn::CoreGame
