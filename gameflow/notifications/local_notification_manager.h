#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "contracts/neighbours/shell_services.h"
#include "contracts/seams/settings_seams.h"
#include "engine/core/ref.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/persistence/persistant_variable.h"
#include "gameflow/notifications/base_notification.h"
#include "gameflow/notifications/base_notification_so.h"

namespace Orvyn::CoreGame {

// The game's local notifications. They are scheduled only while the game is in the
// background: when the application is paused every generator posts its next reminders,
// and when the player comes back everything still pending is cancelled, so each background
// period starts from a clean schedule. The player's switch (settings) turns them all off.
// Posts on the platform's notification service, on one channel.
//
// A component of the game scene, found through the library as the start-up's notification
// manager and as the settings' notification switch. Main thread only.
class LocalNotificationManager : public KestrunFramework::CustomBehaviour,
                                 public ILocalNotificationManager,
                                 public INotificationSwitch {
public:
    static constexpr const char* PREFS_KEY = "Notification_Status";

    // The whole mechanism (content setting).
    bool isSetNotification = true;
    // The generators, in the order they run.
    std::vector<Engine::Ref<BaseNotification>> _baseNotifications;
    // 1 while notifications are on.
    Foundation::PersistantVariable<std::int32_t> isNotificationOn{PREFS_KEY, 1};

    // Registers its step with the game manager's fan-out.
    void Awake() override;
    // Registers the channel, cancels whatever an earlier run left scheduled and asks for the
    // permission to post when it is not granted. Called once during start-up.
    void Init() override;

    bool IsNotificationOn() const override;
    void SetIsNotificationOn(bool isOn);
    // The settings' toggle; true means on.
    void SetNotificationStatus(bool isOn) override;

    // Cancels everything pending, then, with notifications on, runs every generator in order.
    void SendAllNotifications();

    // Posts the asset's title and text, or `text` as the body, `notificationTimeInSeconds`
    // from now, when the permission to post is granted.
    void SendNotification(const BaseNotificationSO& data, std::int64_t notificationTimeInSeconds);
    void SendNotification(const BaseNotificationSO& data, const std::string& text,
                          std::int64_t notificationTimeInSeconds);
    // The posting itself: the service's id, or 0 when nothing was posted (a delay below one
    // second, or the service refused it).
    int SendNotification(const std::string& titleText, const std::string& bodyText,
                         std::int64_t notificationTimeInSeconds, const std::string& smallIcon,
                         const std::string& largeIcon, const std::string& channelId, bool isAutoCancelEnable);

    // Cancels every scheduled and shown notification of the game.
    void CancelAllNotification();
    // The platform's API level.
    int GetSDKInt() const;

    bool IsInit() const { return isInit; }
    bool IsFromPause() const { return isFromPause; }

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    // The log texts.
    static constexpr const char* kPermissionDeniedLog =
        "LocalNotificationManager: the permission to post notifications was denied";
    static constexpr const char* kTooFarLog = "LocalNotificationManager: a notification too far ahead was not posted: ";

private:
    void OnReturnToGame();

    bool isInit = false;
    bool isFromPause = false;
};

}  // namespace Orvyn::CoreGame
