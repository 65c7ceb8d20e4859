/*
 * Turns clock rules into delays in seconds and hands them to the base class's Post. Deals and
 * nudges read the game clock once per call, so one pass works from a single moment; the fixed-hour
 * entries only multiply their hours.
 */
#include "gameflow/notifications/time_rule_notifications.h"

#include <string>

#include "contracts/notifications/notification_sources.h"
#include "engine/core/log.h"

namespace Orvyn::CoreGame {

void DailyDealNotification::GenerateNotification() {
    const Engine::DateTime now = Now();
    // Looked up quietly: without the deals component the refresh is still at midnight.
    if (const auto* deals = FindOne<IDailyDealsRefresh>())
        Post(_baseNotificationSO, WholeSeconds(deals->GetRemainingRefreshTime()));
    else
        Post(_baseNotificationSO, SecondsUntil(NextMidnight(now), now));
}

std::int64_t DailyNudgeNotification::DelayUntilHour(std::int32_t hour, std::int64_t secondsSinceMidnight) {
    // At 15:00 (54000 s), hour 18 gives 64800 - 54000 = 10800. Hour 9 gives -21600, and the added
    // day makes it 64800. Exactly on the hour the delay is 0, still today.
    std::int64_t delay = hour * SecondsPerHour - secondsSinceMidnight;
    if (delay < 0) delay += SecondsPerDay;
    return delay;
}

void DailyNudgeNotification::GenerateNotification() {
    const Engine::DateTime now = Now();
    const std::int64_t sinceMidnight = WholeSeconds(now.TimeOfDay());
    for (const Engine::Ref<DailyNudgeNotificationSO>& nudge : _dailyNudgeNotificationSO) {
        // DelayUntilHour adds one day at most, so only hours 0 to 23 are sure to give a delay from
        // 0 to below a full day.
        if (nudge && (nudge->timeOfNotification < 0 || nudge->timeOfNotification > 23)) {
            Engine::Log::Warning("Notifications: " + name() + " skips a nudge at hour " +
                                 std::to_string(nudge->timeOfNotification) + " (hours run from 0 to 23)");
            continue;
        }
        Post(nudge, nudge ? DelayUntilHour(nudge->timeOfNotification, sinceMidnight) : 0);
    }
}

void FixHourNotification::GenerateNotification() {
    for (const Engine::Ref<FixHourNotificationSO>& entry : _fixHourNotificationSOs)
        Post(entry, entry ? entry->delayHourOfNotification * SecondsPerHour : 0);
}

}  // namespace Orvyn::CoreGame
