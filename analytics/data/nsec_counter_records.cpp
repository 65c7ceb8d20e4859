/*
 * Turns window counters of live events into "&"-joined texts and clears them again. The counters
 * are plain public fields, so nothing here counts. The text methods only read them, with the order
 * of the parts carrying their meaning. Reward totals go through the shared reward formatter
 * instead. A text has to be taken before Reset, which drops the counts it is built from.
 */
#include "analytics/data/nsec_counter_records.h"

#include "engine/culture/culture.h"

namespace Orvyn::Analytics {

namespace {

std::string Number(std::int32_t value) { return Engine::Culture::FormatInteger(value); }

}  // namespace

std::string DiceRollDataNsecEvent::GetDiceEarnedDataString() const {
    return Number(diceEarnedCore) + "&" + Number(diceEarnedEvent) + "&" + Number(diceEarnedIAP) + "&" +
           Number(diceEarnedGems);
}

std::string DiceRollDataNsecEvent::GetNotesEarnedSplitDataString() const {
    return Number(notesEarnedBoard) + "&" + Number(notesEarnedVaultBreach) + "&" + Number(notesEarnedCashGrab) + "&" +
           Number(notesEarnedCard);
}

std::string DiceRollDataNsecEvent::GetIapOfferViewDataString() const {
    return Number(iapOfferViewsOutOfDiceFlow) + "&" + Number(iapOfferViewsUserTriggered);
}

std::string DiceRollDataNsecEvent::GetRewardsEarnedDataString() const {
    return AnalyticsRewardStringFormatter::GetPlainRewardsDataString(rewardsEarned);
}

// Assigning a fresh record puts back the initial value declared for each field, so a newly added
// counter is covered without a change here.
void DiceRollDataNsecEvent::Reset() { *this = DiceRollDataNsecEvent{}; }

void WaveRushDataNsecEvent::Reset() { *this = WaveRushDataNsecEvent{}; }

std::string MSBDataNsecEvent::GetT1ItemsEarnedDataString() const {
    return Number(t1ItemsEarnedCoreOrders) + "&" + Number(t1ItemsEarnedDiscovery) + "&" + Number(t1ItemsEarnedIap);
}

std::string MSBDataNsecEvent::GetRewardsEarnedDataString() const {
    return AnalyticsRewardStringFormatter::GetPlainRewardsDataString(rewardsEarned);
}

void MSBDataNsecEvent::Reset() { *this = MSBDataNsecEvent{}; }

// The balance is no counter of this record, so the caller passes it in. Earned 5, 2 and 0, spent 4
// and balance 3 give "5&2&0&4&3".
std::string MineBoardDataNsecEvent::GetMiningToolDataString(std::int32_t miningToolBalance) const {
    return Number(miningToolEarnedCoreOrders) + "&" + Number(miningToolEarnedDiscovery) + "&" +
           Number(miningToolEarnedIap) + "&" + Number(miningToolSpent) + "&" + Number(miningToolBalance);
}

std::string MineBoardDataNsecEvent::GetRewardsEarnedDataString() const {
    return AnalyticsRewardStringFormatter::GetPlainRewardsDataString(rewardsEarned);
}

void MineBoardDataNsecEvent::Reset() { *this = MineBoardDataNsecEvent{}; }

std::string PoolPartyDataNsecEvent::TimeGivenString() const { return Number(timeGivenMin); }

std::string PoolPartyDataNsecEvent::TimeTakenString() const {
    // Only the -1 marker means a running order; a time of 0 minutes is written as a number.
    return timeTakenMin == RunningTimeTaken ? "Null" : Number(timeTakenMin);
}

}  // namespace Orvyn::Analytics
