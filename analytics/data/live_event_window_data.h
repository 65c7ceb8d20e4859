/*
 * Offers a group of calls for each live event: notifications that add to the event's record, and a
 * getter that turns the record into text. Both work on the same records in SdkData(), so a text
 * covers what was reported since the last reset, together with the live values passed to the
 * getter. The order over a window is therefore notifications, then getters, then
 * ResetLiveEventNsecRecords(). Four getters are templates because they hand their trailing
 * arguments to the record unread; the others have fixed lists and are defined in the source file.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "analytics/data/analytics_record_part.h"
#include "analytics/data/nsec_event_sources.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Analytics {

// The record's live-event window records: the counters each running event reports between two
// snapshots (dice roll, wave rush, the multi-stage and dig boards, season pass, dog rescue, slot
// machine, tile breaker, advert pass), the texts the snapshot sends from them, and their reset
// when a new window starts.
class LiveEventWindowData : public AnalyticsRecordPart {
public:
    // Views and starts are independent counts: a popup seen three times before one race gives 3
    // and 1.
    void OnWaveRushPopupViewNsec();
    void OnWaveRushRaceStartNsec();
    void OnDiceRollScreenViewNsec();
    void OnDiceRollOutOfDiceViewNsec();
    void OnDiceRollIapOfferViewNsec(DiceRollIapOfferViewSource source);
    // For the dice and note amounts, a quantity of 0 or less is ignored and nothing is saved.
    void OnDiceRollDiceEarnedNsec(DiceRollDiceEarnSource source, std::int32_t quantity);
    void OnDiceRollDiceRolledNsec(std::int32_t quantity);
    void OnDiceRollNotesEarnedNsec(DiceRollNotesEarnSource source, std::int32_t quantity);
    void OnDiceRollNotesSpentNsec(std::int32_t quantity);
    void OnDiceRollRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards);
    void OnMSBBoardViewNsec();
    void OnMSBIapViewOpenedNsec();
    // Works the tier out of the reward id and hands over to OnMSBItemEarnedNsec. A caller that
    // already knows the tier uses that one directly; calling both for the same gain would count it
    // twice.
    void TrackMSBItemEarnedNsec(const Foundation::RewardData& reward, MSBItemEarnSource source);
    // The quantity is in items of the given tier, but the record keeps tier-1 equivalents: 2 items
    // of tier 3 are stored as 8.
    void OnMSBItemEarnedNsec(MSBItemEarnSource source, std::int32_t tier, std::int32_t quantity);
    void OnMSBMergeOnEventBoardNsec(std::int32_t count);
    void OnMSBRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards);
    void OnMineBoardBoardViewNsec();
    void OnMineBoardIapViewOpenedNsec();
    void OnMineBoardToolEarnedNsec(MineBoardToolEarnSource source, std::int32_t quantity);
    void OnMineBoardToolSpentNsec(std::int32_t quantity);
    void OnMineBoardRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards);
    // Free and premium rewards go to the record through separate calls, so the caller has to know
    // which track paid out.
    void OnSeasonPassFreeRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards);
    void OnSeasonPassPremiumRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards);
    void OnDogRescueRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards);
    void OnSlotMachineMilestonePointsEarnedNsec(std::int32_t quantity);
    void OnSlotMachineSpinTokenSpentNsec(std::int32_t quantity);
    void OnSlotMachineSpinTokenEarnedCoreNsec(std::int32_t quantity);
    void OnSlotMachineSpinTokenEarnedRewardNsec(std::int32_t quantity);
    void OnSlotMachineRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards);
    void OnTileBreakerHammerEarnedFreeNsec(std::int32_t quantity);
    void OnTileBreakerHammerEarnedIAPNsec(std::int32_t quantity);
    void OnTileBreakerRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards);
    void OnAdPassRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards);
    void OnAdPassAdWatchedNsec();
    void OnAdPassPopupOpenedNsec(bool openedAutomatically);
    void OnAdPassPurchaseNsec();

    // Takes the race's present state from the caller, as the record holds only the popup views and
    // race starts.
    std::string GetWaveRushDataNsecEvent(std::int32_t raceNumber, std::int32_t minutesLeft, std::int32_t playerScore,
                                         std::int32_t botScore);
    std::string GetDiceRollDataNsecEvent(std::int32_t eventId, std::int32_t minutesLeft, std::int32_t currentStage,
                                         std::int32_t diceBalance, std::int32_t notesBalance);
    std::string GetMSBDataNsecEvent(const std::string& eventId, std::int64_t startDate, std::int32_t minutesLeft,
                                    std::int32_t currentStage, std::int32_t totalDiscovered,
                                    std::int32_t mainDiscovered, std::int32_t subDiscovered);
    std::string GetMineBoardDataNsecEvent(const std::string& eventId, std::int64_t startDate, std::int32_t minutesLeft,
                                          std::int32_t currentSegment, std::int32_t milestoneProgress,
                                          std::int32_t milestoneTokensEarned, std::int32_t miningToolBalance,
                                          std::int32_t totalDiscovered);

    // The self-reporting records build their own texts; this part only keeps the minutes left
    // (and every number of the advert pass) from going below 0.
    template <class... Rest>
    std::string GetSeasonPassDataNsecEvent(std::int64_t configStartEpoch, std::int64_t playerStartEpoch,
                                           std::int32_t minutesLeft, Rest&&... rest) {
        // The trailing arguments must fit this record's GetDataString in number, type and order; a
        // mismatch in number or type shows up when the calling code is compiled. Forwarding passes
        // each one on as the caller gave it. Both start times go through unchanged, while -12
        // minutes becomes 0.
        return SdkData().seasonPassDataNsecEvent.GetDataString(configStartEpoch, playerStartEpoch,
                                                               std::max(minutesLeft, 0), std::forward<Rest>(rest)...);
    }
    // Built like the season pass getter but bound to another record, so the trailing arguments
    // follow that record's own GetDataString and need not be the same. This holds for the two
    // templates below as well.
    template <class... Rest>
    std::string GetDogRescueDataNsecEvent(std::int64_t configStartEpoch, std::int64_t playerStartEpoch,
                                          std::int32_t minutesLeft, Rest&&... rest) {
        return SdkData().dogRescueDataNsecEvent.GetDataString(configStartEpoch, playerStartEpoch,
                                                              std::max(minutesLeft, 0), std::forward<Rest>(rest)...);
    }
    template <class... Rest>
    std::string GetSlotMachineDataNsecEvent(std::int64_t configStartEpoch, std::int64_t playerStartEpoch,
                                            std::int32_t minutesLeft, Rest&&... rest) {
        return SdkData().slotMachineDataNsecEvent.GetDataString(configStartEpoch, playerStartEpoch,
                                                                std::max(minutesLeft, 0), std::forward<Rest>(rest)...);
    }
    template <class... Rest>
    std::string GetTileBreakerDataNsecEvent(std::int64_t configStartEpoch, std::int64_t playerStartEpoch,
                                            std::int32_t minutesLeft, Rest&&... rest) {
        return SdkData().tileBreakerDataNsecEvent.GetDataString(configStartEpoch, playerStartEpoch,
                                                                std::max(minutesLeft, 0), std::forward<Rest>(rest)...);
    }
    std::string GetAdPassDataNsecEvent(std::int32_t minutesToDailyReset, std::int32_t minutesToWeeklyEnd,
                                       std::int32_t lifetimePurchases, std::int32_t latestClaimedRewardIndex,
                                       std::int32_t adsWatchedToday, std::int32_t totalAdsWatched);

    // A new window: every event's record back to its start (a pending final text goes out first).
    void ResetLiveEventNsecRecords();

private:
    // The sums are changed in place and grow over the whole window. True means that at least one
    // reward was counted and the caller has to save.
    bool AddRewardSum(std::map<std::string, std::int32_t>& sums, const std::vector<Foundation::RewardData>& rewards,
                      bool skipDiceTokens);
};

}  // namespace Orvyn::Analytics
