/*
 * Turns the advert pass's window counters and the live pass state into one '#'-joined text.
 * GetCurrentDataString looks up the analytics data and the snapshot source, reads the state and
 * hands it to GetDataString on the record that HeldIn finds. GetDataString is const, so building
 * the text leaves the counters as they were.
 */
#include "analytics/data/ad_pass_data_nsec_event.h"

#include "analytics/data/core_game_analytics_data.h"
#include "analytics/data/feature_snapshot_sources.h"
#include "analytics/data/snapshot_text_parts.h"

namespace Orvyn::Analytics {

using namespace SnapshotTextParts;

std::string AdPassDataNsecEvent::GetCurrentDataString() {
    CoreGameAnalyticsData* data = FindHeldCoreGameAnalyticsData();
    auto* source = FindSnapshotSource<IAdPassSnapshotSource>();
    // A missing record, a missing source or a source with no state each end in an empty text, so
    // no half-filled record comes out.
    if (data == nullptr || source == nullptr) return {};
    const std::optional<AdPassSnapshotState> state = source->GetAdPassSnapshotState();
    if (!state) return {};
    return HeldIn(*data).GetDataString(MinutesOfSeconds(state->secondsToDailyReset),
                                       MinutesOfSeconds(state->secondsToWeeklyEnd), state->lifetimePurchases,
                                       state->latestClaimedRewardIndex, state->adsWatchedToday, state->totalAdsWatched);
}

AdPassDataNsecEvent& AdPassDataNsecEvent::HeldIn(CoreGameAnalyticsData& data) {
    return data.tessaraSDKPlayerData.adPassDataNsecEvent;
}

std::string AdPassDataNsecEvent::GetDataString(std::int32_t minutesToDailyReset, std::int32_t minutesToWeeklyEnd,
                                               std::int32_t lifetimePurchases, std::int32_t latestClaimedRewardIndex,
                                               std::int32_t adsWatchedToday, std::int32_t totalAdsWatched) const {
    // Fields are known by place alone, so the order must stay as readers expect it. State passed
    // in goes through NonNegative; the record's own counters go through Number.
    return Join({NonNegative(minutesToDailyReset), NonNegative(minutesToWeeklyEnd), Number(adsWatched),
                 NonNegative(lifetimePurchases), Number(purchaseCount), NonNegative(latestClaimedRewardIndex),
                 AnalyticsRewardStringFormatter::GetRewardsDataString(rewardsEarned), NonNegative(adsWatchedToday),
                 NonNegative(totalAdsWatched), Number(popupOpenedAuto), Number(popupOpenedManual)},
                '#');
}

}  // namespace Orvyn::Analytics
