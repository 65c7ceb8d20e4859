#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "gameflow/notifications/base_notification.h"
#include "gameflow/notifications/base_notification_so.h"

namespace Orvyn::CoreGame {

// The generators that read a feature's state (through notification_sources.h).

// A ready daily reward: the next day, some hours after the day starts.
class DailyRewardNotification : public BaseNotification {
public:
    Engine::Ref<BaseNotificationSO> _startNotificationData;
    std::int32_t _notificationTimeAfterDayStartInHours = 0;
    void GenerateNotification() override;
};

// The daily tasks: their refresh; near the end of the period, a nudge when two tasks are
// still running or when finished tasks wait to be claimed.
class DailyTaskNotification : public BaseNotification {
public:
    Engine::Ref<BaseNotificationSO> _challengeRefreshNotificationData;
    Engine::Ref<BaseNotificationSO> _almostThereNotificationData;
    Engine::Ref<BaseNotificationSO> _unclaimedNotificationData;
    std::int32_t _notificationTimeBeforEndDayInSeconds = 0;
    void GenerateNotification() override;
};

// The dog rescue event: its start, a day into it, and four hours before its end.
class DogRescueNotification : public BaseNotification {
public:
    static constexpr std::int64_t AttentionAfterStartSeconds = 86400;
    static constexpr std::int64_t EndingBeforeEndSeconds = 14400;

    Engine::Ref<BaseNotificationSO> _startNotificationData;
    Engine::Ref<BaseNotificationSO> _attentionNotificationData;
    Engine::Ref<BaseNotificationSO> _endingNotificationData;
    void GenerateNotification() override;
};

// Energy full again.
class EnergyRefillNotification : public BaseNotification {
public:
    Engine::Ref<BaseNotificationSO> _baseNotificationSO;
    void GenerateNotification() override;
};

// The hot plate event: `notificationCount` daily reminders, the first some hours after the
// day starts (tomorrow while the free plate is still cooling down).
class HotPlateNotification : public BaseNotification {
public:
    Engine::Ref<BaseNotificationSO> _startNotificationData;
    std::int32_t _notificationTimeAfterDayStartInHours = 0;
    std::int32_t notificationCount = 3;
    void GenerateNotification() override;
};

}  // namespace Orvyn::CoreGame
