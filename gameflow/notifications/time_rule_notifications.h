#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "gameflow/notifications/base_notification.h"
#include "gameflow/notifications/base_notification_so.h"

namespace Orvyn::CoreGame {

// The generators that depend on the clock alone.

// When the daily deals refresh: the deals' own refresh time when the scene holds them,
// else the next midnight of the game clock, when they refresh.
class DailyDealNotification : public BaseNotification {
public:
    Engine::Ref<BaseNotificationSO> _baseNotificationSO;
    void GenerateNotification() override;
};

// One notification a day per entry, at its hour of the player's day: today when the hour is
// still ahead, else tomorrow.
class DailyNudgeNotification : public BaseNotification {
public:
    std::vector<Engine::Ref<DailyNudgeNotificationSO>> _dailyNudgeNotificationSO;
    void GenerateNotification() override;

    // Seconds from `secondsSinceMidnight` into the day to `hour` o'clock, a day on when
    // the hour has passed.
    static std::int64_t DelayUntilHour(std::int32_t hour, std::int64_t secondsSinceMidnight);
};

// One notification per entry, a fixed number of hours after the game went to the background.
class FixHourNotification : public BaseNotification {
public:
    std::vector<Engine::Ref<FixHourNotificationSO>> _fixHourNotificationSOs;
    void GenerateNotification() override;
};

}  // namespace Orvyn::CoreGame
