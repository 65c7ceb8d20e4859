/*
 * Counts what happens in the live events between two snapshots and turns the counts into texts
 * joined by underscores. Each event has its own record inside SdkData(); a notification adds to it
 * and saves, and a getter combines the stored counts with live values from the caller, such as
 * minutes left and balances. Wave rush, dice roll and the two boards have their texts put together
 * here part by part, while the advert pass leaves that to its record. The texts have to be built
 * before ResetLiveEventNsecRecords() clears the records for the next window.
 */
#include <algorithm>

#include "analytics/data/live_event_window_data.h"
#include "engine/culture/culture.h"

namespace Orvyn::Analytics {

namespace {

// Both ids are compared with the whole reward id. Dice and notes have earned counters of their own
// in the dice roll record, so its reward sums can leave them out.
constexpr const char* kDiceRewardId = "DiceRoll_Dice";
constexpr const char* kNoteRewardId = "DiceRoll_Note";
// Tiers above this count like it, so the tier-1 equivalents stay inside 32 bits for sane
// quantities.
constexpr std::int32_t kHighestMsbExponent = 24;

// An event whose end has passed can give negative minutes; -3 is sent as 0.
std::int32_t NotBelowZero(std::int32_t value) { return std::max(value, 0); }

// Writes the separator only once the text holds something, so "4", "0", "7" becomes "4_0_7" with
// none at the front. An empty part in the middle still keeps its place, as in "4__7".
std::string Joined(std::initializer_list<std::string> parts) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) text += "_";
        text += part;
    }
    return text;
}

// Takes 64 bits so that start dates and the 32-bit counters go through the same call.
std::string N(std::int64_t value) { return std::to_string(value); }

}  // namespace

// Adds the rewards to the running sums by id and tells whether anything was counted, which the
// callers use to skip a needless save. With 5 and then 3 of one id and 0 of another, the first id
// grows by 8, the second gets no entry and the result is true. An empty list gives false.
bool LiveEventWindowData::AddRewardSum(std::map<std::string, std::int32_t>& sums,
                                       const std::vector<Foundation::RewardData>& rewards, bool skipDiceTokens) {
    bool added = false;
    for (const Foundation::RewardData& reward : rewards) {
        const std::string& id = reward.rewardId.stringId;
        if (reward.quantity <= 0 || id.empty()) continue;
        if (skipDiceTokens && (id == kDiceRewardId || id == kNoteRewardId)) continue;
        sums[id] += reward.quantity;
        added = true;
    }
    return added;
}

// ---- Wave rush ----

void LiveEventWindowData::OnWaveRushPopupViewNsec() {
    SdkData().waveRushDataNsecEvent.popupViews += 1;
    SaveData();
}

void LiveEventWindowData::OnWaveRushRaceStartNsec() {
    SdkData().waveRushDataNsecEvent.raceStarts += 1;
    SaveData();
}

std::string LiveEventWindowData::GetWaveRushDataNsecEvent(std::int32_t raceNumber, std::int32_t minutesLeft,
                                                          std::int32_t playerScore, std::int32_t botScore) {
    const WaveRushDataNsecEvent& record = SdkData().waveRushDataNsecEvent;
    // A race number below 2 is sent as 1. With 4 views, 2 starts, race 0, -5 minutes and scores 30
    // and 28, the text is "4_2_1_0_30_28".
    return Joined({N(record.popupViews), N(record.raceStarts), N(raceNumber < 2 ? 1 : raceNumber),
                   N(NotBelowZero(minutesLeft)), N(NotBelowZero(playerScore)), N(NotBelowZero(botScore))});
}

// ---- Dice roll ----

void LiveEventWindowData::OnDiceRollScreenViewNsec() {
    SdkData().diceRollDataNsecEvent.diceRollScreenViews += 1;
    SaveData();
}

void LiveEventWindowData::OnDiceRollOutOfDiceViewNsec() {
    SdkData().diceRollDataNsecEvent.outOfDiceViews += 1;
    SaveData();
}

void LiveEventWindowData::OnDiceRollIapOfferViewNsec(DiceRollIapOfferViewSource source) {
    DiceRollDataNsecEvent& record = SdkData().diceRollDataNsecEvent;
    // The two flows are counted apart; a source that is neither changes no counter, though the
    // record is still saved.
    if (source == DiceRollIapOfferViewSource::OutOfDiceFlow)
        record.iapOfferViewsOutOfDiceFlow += 1;
    else if (source == DiceRollIapOfferViewSource::UserTriggered)
        record.iapOfferViewsUserTriggered += 1;
    SaveData();
}

void LiveEventWindowData::OnDiceRollDiceEarnedNsec(DiceRollDiceEarnSource source, std::int32_t quantity) {
    // Zero and negative amounts stop here, before the save, so this call can only raise the earned
    // counters.
    if (quantity <= 0) return;
    DiceRollDataNsecEvent& record = SdkData().diceRollDataNsecEvent;
    // There is no default case: a source added to the enum needs its own case here, or its
    // quantity is not counted.
    switch (source) {
        case DiceRollDiceEarnSource::Core: record.diceEarnedCore += quantity; break;
        case DiceRollDiceEarnSource::Event: record.diceEarnedEvent += quantity; break;
        case DiceRollDiceEarnSource::IAP: record.diceEarnedIAP += quantity; break;
        case DiceRollDiceEarnSource::Gems: record.diceEarnedGems += quantity; break;
    }
    SaveData();
}

void LiveEventWindowData::OnDiceRollDiceRolledNsec(std::int32_t quantity) {
    if (quantity <= 0) return;
    SdkData().diceRollDataNsecEvent.dicesRolled += quantity;
    SaveData();
}

void LiveEventWindowData::OnDiceRollNotesEarnedNsec(DiceRollNotesEarnSource source, std::int32_t quantity) {
    if (quantity <= 0) return;
    DiceRollDataNsecEvent& record = SdkData().diceRollDataNsecEvent;
    switch (source) {
        case DiceRollNotesEarnSource::Board: record.notesEarnedBoard += quantity; break;
        case DiceRollNotesEarnSource::VaultBreach: record.notesEarnedVaultBreach += quantity; break;
        case DiceRollNotesEarnSource::CashGrab: record.notesEarnedCashGrab += quantity; break;
        case DiceRollNotesEarnSource::Card: record.notesEarnedCard += quantity; break;
    }
    SaveData();
}

void LiveEventWindowData::OnDiceRollNotesSpentNsec(std::int32_t quantity) {
    // Spending is passed as a positive amount and has its own counter; it is never taken off the
    // notes earned.
    if (quantity <= 0) return;
    SdkData().diceRollDataNsecEvent.notesSpent += quantity;
    SaveData();
}

void LiveEventWindowData::OnDiceRollRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards) {
    // The flag leaves dice and notes out of the sums. A list that holds nothing else changes
    // nothing and causes no save.
    if (AddRewardSum(SdkData().diceRollDataNsecEvent.rewardsEarned, rewards, true)) SaveData();
}

std::string LiveEventWindowData::GetDiceRollDataNsecEvent(std::int32_t eventId, std::int32_t minutesLeft,
                                                          std::int32_t currentStage, std::int32_t diceBalance,
                                                          std::int32_t notesBalance) {
    const DiceRollDataNsecEvent& record = SdkData().diceRollDataNsecEvent;
    // The parts carry no labels, so their order is the only thing that tells them apart; a new
    // part in the middle would shift all that follow. The earned splits, the offer views and the
    // rewards come as ready texts from the record. Of the caller's numbers only the minutes are
    // held at 0 or above.
    return Joined({N(eventId), N(NotBelowZero(minutesLeft)), N(currentStage), N(record.diceRollScreenViews),
                   record.GetDiceEarnedDataString(), N(record.dicesRolled), N(diceBalance),
                   record.GetNotesEarnedSplitDataString(), N(record.notesSpent), N(notesBalance),
                   N(record.outOfDiceViews), record.GetIapOfferViewDataString(), record.GetRewardsEarnedDataString()});
}

// ---- Multi-stage board ----

void LiveEventWindowData::OnMSBBoardViewNsec() {
    SdkData().msbDataNsecEvent.eventBoardViews += 1;
    SaveData();
}

void LiveEventWindowData::OnMSBIapViewOpenedNsec() {
    SdkData().msbDataNsecEvent.iapViewOpenedCount += 1;
    SaveData();
}

void LiveEventWindowData::TrackMSBItemEarnedNsec(const Foundation::RewardData& reward, MSBItemEarnSource source) {
    const std::string& id = reward.rewardId.stringId;
    // Callers may pass any reward: those without "_MSB_" in the id are ignored here. The marker
    // itself holds an underscore, so the search for the first one below cannot fail.
    if (reward.quantity <= 0 || id.empty() || id.find("_MSB_") == std::string::npos) return;
    const std::string firstPiece = id.substr(0, id.find('_'));
    // The tier is the number in front of the first underscore: an id that starts with "3_MSB_"
    // gives tier 3. When that piece is not a number, the reward is left uncounted.
    const auto tier = Engine::Culture::ParseInt32(firstPiece);
    if (!tier) return;
    OnMSBItemEarnedNsec(source, *tier, reward.quantity);
}

// Stores items of different tiers in one unit, tier-1 items, with each tier worth two of the tier
// below. Three items of tier 4 have the factor 8 and count as 24.
void LiveEventWindowData::OnMSBItemEarnedNsec(MSBItemEarnSource source, std::int32_t tier, std::int32_t quantity) {
    // The tier check also protects the shift below, as a tier of 0 would give a negative exponent.
    if (tier <= 0 || quantity <= 0) return;
    // From tier 25 upward the exponent stays at 24, which is a factor of 16777216.
    const std::int64_t factor = std::int64_t{1} << std::min(tier - 1, kHighestMsbExponent);
    // Multiplied in 64 bits and only then cut to the 32-bit maximum: 200 items at the highest
    // factor make 3355443200, which is stored as 2147483647. A 32-bit product would overflow
    // before the limit could apply.
    const auto earned = static_cast<std::int32_t>(std::min<std::int64_t>(factor * quantity, INT32_MAX));
    MSBDataNsecEvent& record = SdkData().msbDataNsecEvent;
    switch (source) {
        case MSBItemEarnSource::CoreOrders: record.t1ItemsEarnedCoreOrders += earned; break;
        case MSBItemEarnSource::Discovery: record.t1ItemsEarnedDiscovery += earned; break;
        case MSBItemEarnSource::IAP: record.t1ItemsEarnedIap += earned; break;
    }
    SaveData();
}

// Takes a count, so several merges can be reported with one call and one save.
void LiveEventWindowData::OnMSBMergeOnEventBoardNsec(std::int32_t count) {
    if (count <= 0) return;
    SdkData().msbDataNsecEvent.totalMergesOnEventBoard += count;
    SaveData();
}

void LiveEventWindowData::OnMSBRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards) {
    // No ids are left out here, so dice and notes won on this board are summed like other rewards.
    if (AddRewardSum(SdkData().msbDataNsecEvent.rewardsEarned, rewards, false)) SaveData();
}

std::string LiveEventWindowData::GetMSBDataNsecEvent(const std::string& eventId, std::int64_t startDate,
                                                     std::int32_t minutesLeft, std::int32_t currentStage,
                                                     std::int32_t totalDiscovered, std::int32_t mainDiscovered,
                                                     std::int32_t subDiscovered) {
    const MSBDataNsecEvent& record = SdkData().msbDataNsecEvent;
    // The stage and the discovered totals are the event's present state and come from the caller;
    // the views, earned items, rewards and merges are counts from the record. The event id is
    // already text and goes in unchanged.
    return Joined({eventId, N(startDate), N(NotBelowZero(minutesLeft)), N(currentStage),
                   record.GetT1ItemsEarnedDataString(), N(totalDiscovered), N(mainDiscovered), N(subDiscovered),
                   N(record.eventBoardViews), record.GetRewardsEarnedDataString(), N(record.iapViewOpenedCount),
                   N(record.totalMergesOnEventBoard)});
}

// ---- Dig board ----

void LiveEventWindowData::OnMineBoardBoardViewNsec() {
    SdkData().mineBoardDataNsecEvent.eventBoardViews += 1;
    SaveData();
}

void LiveEventWindowData::OnMineBoardIapViewOpenedNsec() {
    SdkData().mineBoardDataNsecEvent.iapViewOpenedCount += 1;
    SaveData();
}

void LiveEventWindowData::OnMineBoardToolEarnedNsec(MineBoardToolEarnSource source, std::int32_t quantity) {
    if (quantity <= 0) return;
    MineBoardDataNsecEvent& record = SdkData().mineBoardDataNsecEvent;
    // Tools are added one for one; they have no tiers to convert, unlike the multi-stage board's
    // items.
    switch (source) {
        case MineBoardToolEarnSource::CoreOrders: record.miningToolEarnedCoreOrders += quantity; break;
        case MineBoardToolEarnSource::Discovery: record.miningToolEarnedDiscovery += quantity; break;
        case MineBoardToolEarnSource::IAP: record.miningToolEarnedIap += quantity; break;
    }
    SaveData();
}

void LiveEventWindowData::OnMineBoardToolSpentNsec(std::int32_t quantity) {
    if (quantity <= 0) return;
    SdkData().mineBoardDataNsecEvent.miningToolSpent += quantity;
    SaveData();
}

void LiveEventWindowData::OnMineBoardRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards) {
    if (AddRewardSum(SdkData().mineBoardDataNsecEvent.rewardsEarned, rewards, false)) SaveData();
}

std::string LiveEventWindowData::GetMineBoardDataNsecEvent(const std::string& eventId, std::int64_t startDate,
                                                           std::int32_t minutesLeft, std::int32_t currentSegment,
                                                           std::int32_t milestoneProgress,
                                                           std::int32_t milestoneTokensEarned,
                                                           std::int32_t miningToolBalance,
                                                           std::int32_t totalDiscovered) {
    const MineBoardDataNsecEvent& record = SdkData().mineBoardDataNsecEvent;
    // The tool balance has no part of its own: it is handed to the record, which builds the tool
    // text with it.
    return Joined({eventId, N(startDate), N(NotBelowZero(minutesLeft)), N(currentSegment), N(milestoneProgress),
                   N(milestoneTokensEarned), record.GetMiningToolDataString(miningToolBalance), N(totalDiscovered),
                   N(record.eventBoardViews), record.GetRewardsEarnedDataString(), N(record.iapViewOpenedCount)});
}

// ---- Records that build their own texts ----

void LiveEventWindowData::OnSeasonPassFreeRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards) {
    // An empty list never reaches the record. For any other list the record decides: its result
    // tells whether there is something to save. The other reward calls below follow the same
    // pattern.
    if (!rewards.empty() && SdkData().seasonPassDataNsecEvent.AddFreeRewards(rewards)) SaveData();
}

void LiveEventWindowData::OnSeasonPassPremiumRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards) {
    if (!rewards.empty() && SdkData().seasonPassDataNsecEvent.AddPremiumRewards(rewards)) SaveData();
}

void LiveEventWindowData::OnDogRescueRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards) {
    if (!rewards.empty() && SdkData().dogRescueDataNsecEvent.AddRewards(rewards)) SaveData();
}

void LiveEventWindowData::OnSlotMachineMilestonePointsEarnedNsec(std::int32_t quantity) {
    // Added as given, without the check for positive amounts that the dice roll calls make; the
    // same holds for the spin token and hammer calls below. The caller answers for the sign, and a
    // 0 still causes a save.
    SdkData().slotMachineDataNsecEvent.milestonePointsEarned += quantity;
    SaveData();
}

void LiveEventWindowData::OnSlotMachineSpinTokenSpentNsec(std::int32_t quantity) {
    SdkData().slotMachineDataNsecEvent.spinTokenSpent += quantity;
    SaveData();
}

void LiveEventWindowData::OnSlotMachineSpinTokenEarnedCoreNsec(std::int32_t quantity) {
    SdkData().slotMachineDataNsecEvent.spinTokenEarnedCore += quantity;
    SaveData();
}

void LiveEventWindowData::OnSlotMachineSpinTokenEarnedRewardNsec(std::int32_t quantity) {
    SdkData().slotMachineDataNsecEvent.spinTokenEarnedReward += quantity;
    SaveData();
}

void LiveEventWindowData::OnSlotMachineRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards) {
    if (!rewards.empty() && SdkData().slotMachineDataNsecEvent.AddRewards(rewards)) SaveData();
}

void LiveEventWindowData::OnTileBreakerHammerEarnedFreeNsec(std::int32_t quantity) {
    SdkData().tileBreakerDataNsecEvent.hammerEarnedFree += quantity;
    SaveData();
}

void LiveEventWindowData::OnTileBreakerHammerEarnedIAPNsec(std::int32_t quantity) {
    SdkData().tileBreakerDataNsecEvent.hammerEarnedIAP += quantity;
    SaveData();
}

void LiveEventWindowData::OnTileBreakerRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards) {
    if (!rewards.empty() && SdkData().tileBreakerDataNsecEvent.AddRewards(rewards)) SaveData();
}

void LiveEventWindowData::OnAdPassRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards) {
    if (!rewards.empty() && SdkData().adPassDataNsecEvent.AddRewards(rewards)) SaveData();
}

void LiveEventWindowData::OnAdPassAdWatchedNsec() {
    // The record does its own counting for adverts, popups and purchases, so these calls only pass
    // the event on and save.
    SdkData().adPassDataNsecEvent.AddAdWatched();
    SaveData();
}

void LiveEventWindowData::OnAdPassPopupOpenedNsec(bool openedAutomatically) {
    SdkData().adPassDataNsecEvent.AddPopupOpened(openedAutomatically);
    SaveData();
}

void LiveEventWindowData::OnAdPassPurchaseNsec() {
    SdkData().adPassDataNsecEvent.AddPurchase();
    SaveData();
}

std::string LiveEventWindowData::GetAdPassDataNsecEvent(std::int32_t minutesToDailyReset,
                                                        std::int32_t minutesToWeeklyEnd, std::int32_t lifetimePurchases,
                                                        std::int32_t latestClaimedRewardIndex,
                                                        std::int32_t adsWatchedToday, std::int32_t totalAdsWatched) {
    // An index of -1 reaches the record as 0 and cannot be told from a real index 0 in the text.
    return SdkData().adPassDataNsecEvent.GetDataString(
        NotBelowZero(minutesToDailyReset), NotBelowZero(minutesToWeeklyEnd), NotBelowZero(lifetimePurchases),
        NotBelowZero(latestClaimedRewardIndex), NotBelowZero(adsWatchedToday), NotBelowZero(totalAdsWatched));
}

// ---- A new window ----

void LiveEventWindowData::ResetLiveEventNsecRecords() {
    // A record for a new event has to be added to this list, or its counts run on into the next
    // window. SaveData() is not called here, so the caller has to see to the save.
    TessaraSDKPlayerData& sdk = SdkData();
    sdk.diceRollDataNsecEvent.Reset();
    sdk.waveRushDataNsecEvent.Reset();
    sdk.msbDataNsecEvent.Reset();
    sdk.mineBoardDataNsecEvent.Reset();
    sdk.seasonPassDataNsecEvent.Reset();
    sdk.dogRescueDataNsecEvent.Reset();
    sdk.slotMachineDataNsecEvent.Reset();
    sdk.tileBreakerDataNsecEvent.Reset();
    sdk.adPassDataNsecEvent.Reset();
}

}  // namespace Orvyn::Analytics
