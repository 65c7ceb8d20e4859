/*
 * Turns the state of individual features into delays in seconds and posts them. A generator looks
 * up its feature's source interface, returns early when the source is missing or has nothing to
 * announce, and otherwise hands its delays to Post. Delays may come out zero or negative here,
 * because the manager drops those below one second.
 */
#include "gameflow/notifications/feature_notifications.h"

#include <algorithm>
#include <cmath>

#include "contracts/notifications/notification_sources.h"

namespace Orvyn::CoreGame {

void DailyRewardNotification::GenerateNotification() {
    const auto* reward = FindSource<IDailyRewardReadiness>("daily reward");
    if (!reward || !reward->IsRewardReady()) return;
    const Engine::DateTime now = Now();
    // With 9 hours configured and the game clock at 20:00, this is 14400 s and the post goes out
    // after 14400 + 32400 = 46800 s, at 09:00 the next day.
    const std::int64_t untilTomorrow = SecondsUntil(NextMidnight(now), now);
    Post(_startNotificationData, untilTomorrow + _notificationTimeAfterDayStartInHours * SecondsPerHour);
}

void DailyTaskNotification::GenerateNotification() {
    const auto* tasks = FindSource<IDailyTaskProgress>("daily tasks");
    if (!tasks) return;
    const std::int64_t refresh = WholeSeconds(tasks->GetRemainingRefreshTime());
    // Negative once less than the lead time is left: refresh 7200 with a lead of 10800 gives
    // -3600, and the nudges below are then not posted.
    const std::int64_t beforeEnd = refresh - _notificationTimeBeforEndDayInSeconds;
    Post(_challengeRefreshNotificationData, refresh);
    const std::int32_t running = tasks->GetNumberOfRemainingTask();
    if (running == 2) Post(_almostThereNotificationData, beforeEnd);
    if (running == 0 && tasks->GetNumberOfUnclaimedTask() > 0 && !tasks->IsFinalRewardCollected())
        Post(_unclaimedNotificationData, beforeEnd);
}

void DogRescueNotification::GenerateNotification() {
    const auto* event = FindSource<IDogRescueEventWindow>("dog rescue event");
    if (!event || !event->IsEventUnlocked()) return;
    const std::int64_t start = event->GetEventStartTimeInSecond();
    if (start > 0) Post(_startNotificationData, start);
    // Stays useful after the start has passed: a start of -3600 still gives a reminder in 82800 s.
    Post(_attentionNotificationData, start + AttentionAfterStartSeconds);
    Post(_endingNotificationData, event->GetEventEndTimeInSecond() - EndingBeforeEndSeconds);
}

void EnergyRefillNotification::GenerateNotification() {
    const auto* energy = FindSource<IEnergyRefillSource>("energy handler");
    if (!energy) return;
    const double seconds = energy->GetTotalSecondsToRefillEnergyStorage();
    // Full energy (0 or less), or a value that is no time at all.
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    // The cap comes before the cast because converting a double beyond the int64 range is
    // undefined. A capped value still exceeds the manager's maximum delay, so it is logged there
    // and not posted.
    Post(_baseNotificationSO, static_cast<std::int64_t>(std::min(seconds, 1e12)));
}

void HotPlateNotification::GenerateNotification() {
    const auto* hotPlate = FindSource<IHotPlateAvailability>("hot plate event");
    if (!hotPlate || !hotPlate->IsEventAvailable()) return;
    const Engine::DateTime now = Now();
    Engine::DateTime baseDate = now.Date();
    if (!hotPlate->IsFreeHotPlateAvailable()) baseDate = baseDate.AddDays(1);
    const std::int64_t first =
        SecondsUntil(baseDate, now) + _notificationTimeAfterDayStartInHours * SecondsPerHour;
    // Reminders whose hour has passed drop out and are not replaced. At 14:00 with 12 hours, a
    // count of 3 and the free plate available, the delays are -7200, 79200 and 165600, so two are
    // posted.
    for (std::int32_t i = 0; i < notificationCount; ++i) Post(_startNotificationData, first + i * SecondsPerDay);
}

}  // namespace Orvyn::CoreGame
