/*
 * Decides whether bubbles and their adverts are allowed, and counts watched adverts per time
 * window. The limits are looked up afresh for each question, by days and payer state, while the
 * count and the window's start live in data_, a working copy of the saved preference. Init must
 * fill that copy first, or the next save would overwrite the stored count with a blank one. Asking
 * for the remaining adverts can itself restart the window and save.
 */
#include "board/bubbles/bubble_ad_controller.h"

#include <algorithm>

#include "contracts/neighbours/analytics_services.h"
#include "engine/time/clock.h"
#include "foundation/time/time_handler.h"

namespace Orvyn::CoreGame {

void BubbleAdController::Init() {
    data_ = prefs_.Value();
    ResetAdCapIfNeeded();
}

double BubbleAdController::NowUnixSeconds() {
    return static_cast<double>(Engine::Clocks::Device().UtcNow().ToUnixTimeSeconds());
}

const BubbleCohortWiseData* BubbleAdController::GetCurrentCohortConfig() const {
    if (!bubbleAdConfigDataSO) return nullptr;
    return bubbleAdConfigDataSO->GetCohortConfig(GetDaysSinceInstall());
}

const BubbleCohortData* BubbleAdController::GetCurrentCohortData() const {
    const BubbleCohortWiseData* cohort = GetCurrentCohortConfig();
    if (!cohort) return nullptr;
    return IsPayingUser() ? &cohort->payerCohortData : &cohort->nonPayerCohortData;
}

std::int32_t BubbleAdController::GetDaysSinceInstall() const {
    const auto* time = ml() ? FindOne<Foundation::TimeHandler>() : nullptr;
    // The day count starts at 1 on the first day, so 1 becomes 0 days; without a time handler the
    // player counts as new.
    return time ? time->CalendarDayCount - 1 : 0;
}

bool BubbleAdController::IsPayingUser() const {
    const auto* analytics = ml() ? FindOne<IAnalyticsDataHandler>() : nullptr;
    return analytics && analytics->GetTotalIAPCount() > 0;
}

void BubbleAdController::ResetAdCapIfNeeded() {
    // A new window starts at the moment of the call, not at the old window's end: a 60-minute
    // window from 12:00, next asked about at 14:30, restarts at 14:30.
    if (data_.adCapStartTime != 0 && !IsAdCapPeriodOver()) return;
    data_.dailyBubbleAdsWatched = 0;
    data_.adCapStartTime = NowUnixSeconds();
    SaveData();
}

bool BubbleAdController::IsAdCapPeriodOver() const {
    // A clock set back before the window's start leaves the window running, as its length
    // alone says when it ends.
    return NowUnixSeconds() - data_.adCapStartTime >= static_cast<double>(GetAdCapDuration()) * 60.0;
}

float BubbleAdController::GetAdCapDuration() const {
    const BubbleCohortData* limits = GetCurrentCohortData();
    // The default keeps the window rolling without a cohort: 24 minutes, or 1440 seconds in
    // IsAdCapPeriodOver.
    return limits ? limits->adCapDuration : kDefaultAdCapDuration;
}

std::int32_t BubbleAdController::GetRemainingBubbleAds() {
    const BubbleCohortData* limits = GetCurrentCohortData();
    if (!limits) return 0;
    ResetAdCapIfNeeded();
    // The cap can fall below the count when the cohort changes within a window: cap 3 with 5
    // watched gives 0, not -2.
    return std::max(0, limits->adCap - data_.dailyBubbleAdsWatched);
}

bool BubbleAdController::IsEligibleForTier(std::int32_t itemTier) {
    if (GetRemainingBubbleAds() <= 0) return false;
    const BubbleCohortData* limits = GetCurrentCohortData();
    return limits && limits->IsTierEligible(itemTier);
}

bool BubbleAdController::CanSpawnBubbleForTier(std::int32_t itemTier) const {
    const BubbleCohortData* limits = GetCurrentCohortData();
    return limits && limits->IsSpawnTier(itemTier);
}

void BubbleAdController::OnBubbleAdWatched() {
    ++data_.dailyBubbleAdsWatched;
    SaveData();
}

void BubbleAdController::SaveData() const { prefs_.SetValue(data_); }

}  // namespace Orvyn::CoreGame
