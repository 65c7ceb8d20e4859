/*
 * Counts live-event activity for the current window and writes it out as one text per event. A
 * hook adds to its event's record inside SdkData and saves; the matching Get method later joins
 * those counters with live values from the caller. Dice roll, wave rush and the two board events
 * are joined here with '_', while the season pass, dog rescue, slot machine, tile breaker and
 * advert pass records build their own texts and have their dictionaries readied first.
 * ResetLiveEventNsecRecords clears all nine for the next window.
 */
#include <algorithm>

#include "analytics/data/analytics_data_handler.h"
#include "engine/culture/culture.h"

namespace Orvyn::Analytics {

namespace {

// Dice and notes have counters of their own, so AddRewardSum can be told to leave these two ids
// out of the reward sums.
constexpr const char* kDiceRewardId = "DiceRoll_Dice";
constexpr const char* kNoteRewardId = "DiceRoll_Note";
// Tiers above this count like it, so the tier-1 equivalents stay inside 32 bits for sane
// quantities.
constexpr std::int32_t kHighestMsbExponent = 24;

std::int32_t NotBelowZero(std::int32_t value) { return std::max(value, 0); }

std::string Joined(std::initializer_list<std::string> parts) {
    std::string text;
    for (const std::string& part : parts) {
        // The test looks at the text so far, not at the position: a first part that is empty
        // brings no separator, while an empty part later leaves two in a row, as in a__b.
        if (!text.empty()) text += "_";
        text += part;
    }
    return text;
}

std::string N(std::int64_t value) { return std::to_string(value); }

}  // namespace

// Sums by id, so an id that appears twice is added up. With skipDiceTokens set, Coin 5, Coin 3,
// Gem 0 and DiceRoll_Dice 2 add 8 to Coin and nothing else, and the result is true. It is false
// when no entry passes the checks, and the sums are then untouched.
bool AnalyticsDataHandler::AddRewardSum(std::map<std::string, std::int32_t>& sums,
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

void AnalyticsDataHandler::OnWaveRushPopupViewNsec() {
    SdkData().waveRushDataNsecEvent.popupViews += 1;
    SaveData();
}

void AnalyticsDataHandler::OnWaveRushRaceStartNsec() {
    SdkData().waveRushDataNsecEvent.raceStarts += 1;
    SaveData();
}

std::string AnalyticsDataHandler::GetWaveRushDataNsecEvent(std::int32_t raceNumber, std::int32_t minutesLeft,
                                                           std::int32_t playerScore, std::int32_t botScore) {
    const WaveRushDataNsecEvent& record = SdkData().waveRushDataNsecEvent;
    // Parts are told apart by place, so their order is fixed. A raceNumber of 0 or less is written
    // as 1, and 2 or more as it is.
    return Joined({N(record.popupViews), N(record.raceStarts), N(raceNumber < 2 ? 1 : raceNumber),
                   N(NotBelowZero(minutesLeft)), N(NotBelowZero(playerScore)), N(NotBelowZero(botScore))});
}

// ---- Dice roll ----

void AnalyticsDataHandler::OnDiceRollScreenViewNsec() {
    SdkData().diceRollDataNsecEvent.diceRollScreenViews += 1;
    SaveData();
}

void AnalyticsDataHandler::OnDiceRollOutOfDiceViewNsec() {
    SdkData().diceRollDataNsecEvent.outOfDiceViews += 1;
    SaveData();
}

void AnalyticsDataHandler::OnDiceRollIapOfferViewNsec(DiceRollIapOfferViewSource source) {
    DiceRollDataNsecEvent& record = SdkData().diceRollDataNsecEvent;
    // Each source has its own counter; a value that is neither leaves both alone.
    if (source == DiceRollIapOfferViewSource::OutOfDiceFlow) record.iapOfferViewsOutOfDiceFlow += 1;
    else if (source == DiceRollIapOfferViewSource::UserTriggered) record.iapOfferViewsUserTriggered += 1;
    SaveData();
}

void AnalyticsDataHandler::OnDiceRollDiceEarnedNsec(DiceRollDiceEarnSource source, std::int32_t quantity) {
    // An amount of 0 or less is dropped before the save, so a negative one cannot lower a counter.
    if (quantity <= 0) return;
    DiceRollDataNsecEvent& record = SdkData().diceRollDataNsecEvent;
    // Keeps the dice split by where they came from; a new source needs its own case and counter,
    // or it is saved without being counted.
    switch (source) {
        case DiceRollDiceEarnSource::Core: record.diceEarnedCore += quantity; break;
        case DiceRollDiceEarnSource::Event: record.diceEarnedEvent += quantity; break;
        case DiceRollDiceEarnSource::IAP: record.diceEarnedIAP += quantity; break;
        case DiceRollDiceEarnSource::Gems: record.diceEarnedGems += quantity; break;
    }
    SaveData();
}

void AnalyticsDataHandler::OnDiceRollDiceRolledNsec(std::int32_t quantity) {
    if (quantity <= 0) return;
    SdkData().diceRollDataNsecEvent.dicesRolled += quantity;
    SaveData();
}

void AnalyticsDataHandler::OnDiceRollNotesEarnedNsec(DiceRollNotesEarnSource source, std::int32_t quantity) {
    if (quantity <= 0) return;
    DiceRollDataNsecEvent& record = SdkData().diceRollDataNsecEvent;
    // The same split for notes, with the spent ones kept apart in notesSpent and not subtracted
    // here.
    switch (source) {
        case DiceRollNotesEarnSource::Board: record.notesEarnedBoard += quantity; break;
        case DiceRollNotesEarnSource::VaultBreach: record.notesEarnedVaultBreach += quantity; break;
        case DiceRollNotesEarnSource::CashGrab: record.notesEarnedCashGrab += quantity; break;
        case DiceRollNotesEarnSource::Card: record.notesEarnedCard += quantity; break;
    }
    SaveData();
}

void AnalyticsDataHandler::OnDiceRollNotesSpentNsec(std::int32_t quantity) {
    if (quantity <= 0) return;
    SdkData().diceRollDataNsecEvent.notesSpent += quantity;
    SaveData();
}

void AnalyticsDataHandler::OnDiceRollRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards) {
    // True leaves out dice and notes, which would otherwise appear both here and in their own
    // counters.
    if (AddRewardSum(SdkData().diceRollDataNsecEvent.rewardsEarned, rewards, true)) SaveData();
}

std::string AnalyticsDataHandler::GetDiceRollDataNsecEvent(std::int32_t eventId, std::int32_t minutesLeft,
                                                           std::int32_t currentStage, std::int32_t diceBalance,
                                                           std::int32_t notesBalance) {
    const DiceRollDataNsecEvent& record = SdkData().diceRollDataNsecEvent;
    // Thirteen parts, of which only the minutes are kept from going below 0; stage and balances
    // are written as given. Dice, notes, offer views and rewards come as ready-made texts from the
    // record.
    return Joined({N(eventId), N(NotBelowZero(minutesLeft)), N(currentStage), N(record.diceRollScreenViews),
                   record.GetDiceEarnedDataString(), N(record.dicesRolled), N(diceBalance),
                   record.GetNotesEarnedSplitDataString(), N(record.notesSpent), N(notesBalance),
                   N(record.outOfDiceViews), record.GetIapOfferViewDataString(), record.GetRewardsEarnedDataString()});
}

// ---- Multi-stage board ----

void AnalyticsDataHandler::OnMSBBoardViewNsec() {
    SdkData().msbDataNsecEvent.eventBoardViews += 1;
    SaveData();
}

void AnalyticsDataHandler::OnMSBIapViewOpenedNsec() {
    SdkData().msbDataNsecEvent.iapViewOpenedCount += 1;
    SaveData();
}

void AnalyticsDataHandler::TrackMSBItemEarnedNsec(const Foundation::RewardData& reward, MSBItemEarnSource source) {
    const std::string& id = reward.rewardId.stringId;
    // Other rewards can be passed in too and leave here: the id must hold _MSB_ and the quantity
    // be above 0.
    if (reward.quantity <= 0 || id.empty() || id.find("_MSB_") == std::string::npos) return;
    // The tier is the text before the first underscore, so an id such as 3_MSB_Item gives tier 3.
    const std::string firstPiece = id.substr(0, id.find('_'));
    const auto tier = Engine::Culture::ParseInt32(firstPiece);
    if (!tier) return;
    OnMSBItemEarnedNsec(source, *tier, reward.quantity);
}

void AnalyticsDataHandler::OnMSBItemEarnedNsec(MSBItemEarnSource source, std::int32_t tier, std::int32_t quantity) {
    // A tier below 1 would also make the shift below negative, which C++ leaves undefined.
    if (tier <= 0 || quantity <= 0) return;
    // Each tier is worth two of the one below, so tier 1 counts 1 and tier 4 counts 8. The
    // exponent stops at 24, so tier 25 and above count 16777216 each.
    const std::int64_t factor = std::int64_t{1} << std::min(tier - 1, kHighestMsbExponent);
    // The product is made in 64 bits, where it cannot overflow, and then cut to what the counter
    // can hold. Tier 4 with quantity 3 gives 24; tier 25 with quantity 200 would be 3355443200 and
    // becomes 2147483647.
    const auto earned = static_cast<std::int32_t>(std::min<std::int64_t>(factor * quantity, INT32_MAX));
    MSBDataNsecEvent& record = SdkData().msbDataNsecEvent;
    switch (source) {
        case MSBItemEarnSource::CoreOrders: record.t1ItemsEarnedCoreOrders += earned; break;
        case MSBItemEarnSource::Discovery: record.t1ItemsEarnedDiscovery += earned; break;
        case MSBItemEarnSource::IAP: record.t1ItemsEarnedIap += earned; break;
    }
    SaveData();
}

void AnalyticsDataHandler::OnMSBMergeOnEventBoardNsec(std::int32_t count) {
    if (count <= 0) return;
    SdkData().msbDataNsecEvent.totalMergesOnEventBoard += count;
    SaveData();
}

void AnalyticsDataHandler::OnMSBRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards) {
    // False keeps every id, so dice and note tokens won on this board are summed like any other
    // reward.
    if (AddRewardSum(SdkData().msbDataNsecEvent.rewardsEarned, rewards, false)) SaveData();
}

std::string AnalyticsDataHandler::GetMSBDataNsecEvent(const std::string& eventId, std::int64_t startDate,
                                                      std::int32_t minutesLeft, std::int32_t currentStage,
                                                      std::int32_t totalDiscovered, std::int32_t mainDiscovered,
                                                      std::int32_t subDiscovered) {
    const MSBDataNsecEvent& record = SdkData().msbDataNsecEvent;
    // The record's split of tier-1 equivalents and its rewards text sit among plain numbers;
    // moving a part would shift the meaning of those after it.
    return Joined({eventId, N(startDate), N(NotBelowZero(minutesLeft)), N(currentStage),
                   record.GetT1ItemsEarnedDataString(), N(totalDiscovered), N(mainDiscovered), N(subDiscovered),
                   N(record.eventBoardViews), record.GetRewardsEarnedDataString(), N(record.iapViewOpenedCount),
                   N(record.totalMergesOnEventBoard)});
}

// ---- Dig board ----

void AnalyticsDataHandler::OnMineBoardBoardViewNsec() {
    SdkData().mineBoardDataNsecEvent.eventBoardViews += 1;
    SaveData();
}

void AnalyticsDataHandler::OnMineBoardIapViewOpenedNsec() {
    SdkData().mineBoardDataNsecEvent.iapViewOpenedCount += 1;
    SaveData();
}

void AnalyticsDataHandler::OnMineBoardToolEarnedNsec(MineBoardToolEarnSource source, std::int32_t quantity) {
    if (quantity <= 0) return;
    MineBoardDataNsecEvent& record = SdkData().mineBoardDataNsecEvent;
    // Tools are counted by source as earned, while OnMineBoardToolSpentNsec keeps a separate
    // total, so neither side is netted off.
    switch (source) {
        case MineBoardToolEarnSource::CoreOrders: record.miningToolEarnedCoreOrders += quantity; break;
        case MineBoardToolEarnSource::Discovery: record.miningToolEarnedDiscovery += quantity; break;
        case MineBoardToolEarnSource::IAP: record.miningToolEarnedIap += quantity; break;
    }
    SaveData();
}

void AnalyticsDataHandler::OnMineBoardToolSpentNsec(std::int32_t quantity) {
    if (quantity <= 0) return;
    SdkData().mineBoardDataNsecEvent.miningToolSpent += quantity;
    SaveData();
}

void AnalyticsDataHandler::OnMineBoardRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards) {
    if (AddRewardSum(SdkData().mineBoardDataNsecEvent.rewardsEarned, rewards, false)) SaveData();
}

std::string AnalyticsDataHandler::GetMineBoardDataNsecEvent(const std::string& eventId, std::int64_t startDate,
                                                            std::int32_t minutesLeft, std::int32_t currentSegment,
                                                            std::int32_t milestoneProgress,
                                                            std::int32_t milestoneTokensEarned,
                                                            std::int32_t miningToolBalance,
                                                            std::int32_t totalDiscovered) {
    const MineBoardDataNsecEvent& record = SdkData().mineBoardDataNsecEvent;
    // miningToolBalance is not a part of its own: it goes into GetMiningToolDataString, which
    // makes one part of the eleven.
    return Joined({eventId, N(startDate), N(NotBelowZero(minutesLeft)), N(currentSegment), N(milestoneProgress),
                   N(milestoneTokensEarned), record.GetMiningToolDataString(miningToolBalance), N(totalDiscovered),
                   N(record.eventBoardViews), record.GetRewardsEarnedDataString(), N(record.iapViewOpenedCount)});
}

// ---- Records that build their own texts ----

void AnalyticsDataHandler::OnSeasonPassFreeRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards) {
    EnsureSeasonPassDataNsecEvent();
    // The empty test comes first, so an empty list reaches neither the record nor the store.
    if (!rewards.empty() && SdkData().seasonPassDataNsecEvent.AddFreeRewards(rewards)) SaveData();
}

void AnalyticsDataHandler::OnSeasonPassPremiumRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards) {
    EnsureSeasonPassDataNsecEvent();
    // Kept apart from the free rewards, so the two tracks can be reported separately.
    if (!rewards.empty() && SdkData().seasonPassDataNsecEvent.AddPremiumRewards(rewards)) SaveData();
}

void AnalyticsDataHandler::OnDogRescueRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards) {
    EnsureDogRescueDataNsecEvent();
    if (!rewards.empty() && SdkData().dogRescueDataNsecEvent.AddRewards(rewards)) SaveData();
}

void AnalyticsDataHandler::OnSlotMachineMilestonePointsEarnedNsec(std::int32_t quantity) {
    EnsureSlotMachineDataNsecEvent();
    SdkData().slotMachineDataNsecEvent.milestonePointsEarned += quantity;
    SaveData();
}

void AnalyticsDataHandler::OnSlotMachineSpinTokenSpentNsec(std::int32_t quantity) {
    EnsureSlotMachineDataNsecEvent();
    SdkData().slotMachineDataNsecEvent.spinTokenSpent += quantity;
    SaveData();
}

// Tokens earned in core play and tokens won as rewards have separate counters, so one grant must
// call only one of the two hooks.
void AnalyticsDataHandler::OnSlotMachineSpinTokenEarnedCoreNsec(std::int32_t quantity) {
    EnsureSlotMachineDataNsecEvent();
    SdkData().slotMachineDataNsecEvent.spinTokenEarnedCore += quantity;
    SaveData();
}

void AnalyticsDataHandler::OnSlotMachineSpinTokenEarnedRewardNsec(std::int32_t quantity) {
    EnsureSlotMachineDataNsecEvent();
    SdkData().slotMachineDataNsecEvent.spinTokenEarnedReward += quantity;
    SaveData();
}

void AnalyticsDataHandler::OnSlotMachineRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards) {
    EnsureSlotMachineDataNsecEvent();
    if (!rewards.empty() && SdkData().slotMachineDataNsecEvent.AddRewards(rewards)) SaveData();
}

void AnalyticsDataHandler::OnTileBreakerHammerEarnedFreeNsec(std::int32_t quantity) {
    EnsureTileBreakerDataNsecEvent();
    SdkData().tileBreakerDataNsecEvent.hammerEarnedFree += quantity;
    SaveData();
}

void AnalyticsDataHandler::OnTileBreakerHammerEarnedIAPNsec(std::int32_t quantity) {
    EnsureTileBreakerDataNsecEvent();
    SdkData().tileBreakerDataNsecEvent.hammerEarnedIAP += quantity;
    SaveData();
}

void AnalyticsDataHandler::OnTileBreakerRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards) {
    EnsureTileBreakerDataNsecEvent();
    if (!rewards.empty() && SdkData().tileBreakerDataNsecEvent.AddRewards(rewards)) SaveData();
}

void AnalyticsDataHandler::OnAdPassRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards) {
    EnsureAdPassDataNsecEvent();
    // AddRewards is the record's own, not AddRewardSum, and its result decides whether a save is
    // needed.
    if (!rewards.empty() && SdkData().adPassDataNsecEvent.AddRewards(rewards)) SaveData();
}

void AnalyticsDataHandler::OnAdPassAdWatchedNsec() {
    EnsureAdPassDataNsecEvent();
    SdkData().adPassDataNsecEvent.AddAdWatched();
    SaveData();
}

void AnalyticsDataHandler::OnAdPassPopupOpenedNsec(bool openedAutomatically) {
    EnsureAdPassDataNsecEvent();
    SdkData().adPassDataNsecEvent.AddPopupOpened(openedAutomatically);
    SaveData();
}

void AnalyticsDataHandler::OnAdPassPurchaseNsec() {
    EnsureAdPassDataNsecEvent();
    SdkData().adPassDataNsecEvent.AddPurchase();
    SaveData();
}

std::string AnalyticsDataHandler::GetAdPassDataNsecEvent(std::int32_t minutesToDailyReset,
                                                         std::int32_t minutesToWeeklyEnd, std::int32_t lifetimePurchases,
                                                         std::int32_t latestClaimedRewardIndex,
                                                         std::int32_t adsWatchedToday, std::int32_t totalAdsWatched) {
    // Live values come from the caller here, whereas AdPassDataNsecEvent::GetCurrentDataString
    // gathers them from the snapshot source; both end in the same GetDataString and so give the
    // same layout.
    EnsureAdPassDataNsecEvent();
    return SdkData().adPassDataNsecEvent.GetDataString(
        NotBelowZero(minutesToDailyReset), NotBelowZero(minutesToWeeklyEnd), NotBelowZero(lifetimePurchases),
        NotBelowZero(latestClaimedRewardIndex), NotBelowZero(adsWatchedToday), NotBelowZero(totalAdsWatched));
}

// ---- Record care ----

void AnalyticsDataHandler::EnsureDiceRollDataNsecEvent() {}
// Empty like the dice one: these records are used here without any readying.
void AnalyticsDataHandler::EnsureWaveRushDataNsecEvent() {}
// Called at load and again by the handler's hooks and text for the record, so it has to stand
// being run many times.
void AnalyticsDataHandler::EnsureSeasonPassDataNsecEvent() { SdkData().seasonPassDataNsecEvent.EnsureDictionaries(); }
void AnalyticsDataHandler::EnsureDogRescueDataNsecEvent() { SdkData().dogRescueDataNsecEvent.EnsureDictionaries(); }
void AnalyticsDataHandler::EnsureSlotMachineDataNsecEvent() { SdkData().slotMachineDataNsecEvent.EnsureDictionaries(); }
void AnalyticsDataHandler::EnsureTileBreakerDataNsecEvent() { SdkData().tileBreakerDataNsecEvent.EnsureDictionaries(); }
void AnalyticsDataHandler::EnsureAdPassDataNsecEvent() { SdkData().adPassDataNsecEvent.EnsureDictionaries(); }

// Changes memory only, so a SaveData must follow for the reset to last. A new event record has to
// be added here, or its counts run on into the next window.
void AnalyticsDataHandler::ResetLiveEventNsecRecords() {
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
