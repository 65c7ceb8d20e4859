/*
 * Declares a handler that gathers play data for analytics and hands it out as counters, currency
 * lists and joined texts. Interfaces on the class let the board, reward store, UI and event code
 * report without knowing the whole handler. What is reported lands in coreGameAnalyticsData,
 * mostly in its tessaraSDKPlayerData, and the live-event hooks raise counters there that the
 * Get...NsecEvent methods later turn into text. LoadData has to run before the hooks, as it
 * replaces the record, and Init switches the listeners on.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analytics/data/core_game_analytics_data.h"
#include "analytics/data/nsec_event_sources.h"
#include "analytics/events/analytics_neighbours.h"
#include "contracts/neighbours/analytics_services.h"
#include "engine/routine/routine.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"
#include "persistence/cloud/cloud_sync_neighbours.h"
#include "persistence/gameplay/core_game_play_data.h"
#include "persistence/rewards/i_analytics_data_handler.h"
#include "services/sdk_bridge/track/currency_info.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::Foundation {
struct BaseTaskTriggerData;
}

namespace Orvyn::Analytics {

// Keeps the analytics record of the device from what the game reports: currency changes,
// merges, board time, levels, button clicks, purchase and advert views and the live events'
// window counters. It sends nothing itself; the SDK analytics handler, the time-based
// analytics and the event handlers read what it keeps. Every change is saved at once, as the
// record is all there is (no save at exit).
class AnalyticsDataHandler : public KestrunFramework::CustomBehaviour,
                             public CoreGame::IAnalyticsDataHandler,
                             public Persistence::IAnalyticsDataHandler,
                             public Persistence::IAnalyticsIapCount,
                             public UI::IButtonClickAnalytics,
                             public ILevelAnalyticsClock,
                             public ICoreGameAnalyticsCounters {
public:
    using CurrencyTable = decltype(TessaraSDKPlayerData::levelCurrencyTracking);
    using CurrencyList = std::vector<TessaraSdk::Track::CurrencyInfo>;

    // These four ids are used both to register with the reward store and to name entries in the
    // spend counters. A changed spelling would cut the listener off from its currency and start
    // new entries beside the stored ones.
    static constexpr const char* kEnergy = "Energy";
    static constexpr const char* kCoin = "Coin";
    static constexpr const char* kGem = "Gem";
    static constexpr const char* kLeaf = "Leaf";
    static constexpr const char* kBubblesAd = "BUBBLES-W2E";
    static constexpr const char* kBubblesGem = "BUBBLES-GEMS";
    // LevelScore looks up this entry in the level table and reads its Spend text as the score.
    static constexpr const char* kCustom = "CUSTOM";
    static constexpr const char* kCoreGamePlayMode = "CORE_GAMEPLAY";

    // ---- Start, level timer, level completion (one file each Part) ----
    void LoadData();
    // The listeners go on once however often it is called.
    void Init();
    // Writes the whole record, not just the last change.
    void SaveData();

    // Refreshes the empty-cell and source-item figures, then restarts the level clock, stopping
    // one that still runs.
    void OnCoreGamePlayStart() override;
    // Stops the clock and saves. The seconds are kept, so the next start of the same level counts
    // on from them.
    void OnCoreGamePlayExit() override;
    // Saves; the level's time in seconds.
    std::int32_t SaveLevelTime() override;
    std::int32_t LevelScore() const override;
    // Groups the level resets below with those of the level and order currency tables.
    void ResetLevelWiseData() override;
    void ResetLevelWiseRewardAdCount();
    void ResetLevelWiseBubbleItemData();
    // Restarts the gem minimum from the current balance and clears the leaf and popup counts; the
    // level's time is a separate reset.
    void ResetLevelWiseDataForCoreGame();
    void ResetLevelTime();
    void OnLevelComplete();
    // The interface's name for the same step; calling both would count one level twice.
    void OnLevelCompleteInSession() override { OnLevelComplete(); }
    // Nothing to do: the level clock follows the board's start and exit, not the level's.
    void OnLevelStart() override {}

    // One purchase in the lifetime count is enough. With the lifetime service missing the count
    // reads 0, so the answer is false.
    bool IsPayingUser() const { return GetTotalIAPCount() > 0; }
    std::int32_t GetTotalIAPCount() const override;
    std::int32_t GetTotalRewardedAdCount() const;
    void IncreaseIAPPurchaseCount();
    // Raises the lifetime count and the level's own count; ResetLevelWiseRewardAdCount clears only
    // the latter.
    void IncreaseRewardedAdCount();

    void OnButtonClick(UI::ButtonName buttonName) override;

    // The four Add...Data methods take the balance before and after a change, not an amount, and
    // Init registers them as listeners. Spending is old minus new: 80 to 65 is 15.
    void AddEnergyData(std::int32_t oldValue, std::int32_t newValue);
    void AddCoinsData(std::int32_t oldValue, std::int32_t newValue);
    void AddGemsData(std::int32_t oldValue, std::int32_t newValue);
    void AddLeafData(std::int32_t oldValue, std::int32_t newValue);

    // ---- Currency tracking tables ----
    TessaraSdk::Track::CurrencyInfo SetDefaultDataForCoreGameCurrencyTracking(const std::string& name) const;
    std::int32_t GetCurrentEmptyCellCount() const;
    void InitializeLevelCurrencyTracking();
    void InitializeOrderCurrencyTracking();
    void InitializeSessionCurrencyTracking();
    void InitializeIAPCurrencyTracking();
    void InitializeNSecCurrencyTracking();
    void ResetLevelCurrencyTracking();
    void ResetOrderCurrencyTracking();
    void ResetSessionCurrencyTracking();
    void ResetIAPCurrencyTracking();
    void UpdateLevelCurrencyFinalValues();
    void UpdateOrderCurrencyFinalValues();
    void UpdateSessionCurrencyFinalValues();
    void UpdateIAPCurrencyFinalValues();
    void UpdateNSecCurrencyFinalValues();
    CurrencyList GetLevelCurrencyInfoList() const;
    CurrencyList GetSessionCurrencyInfoList() const;
    CurrencyList GetIAPCurrencyInfoList() const;
    CurrencyList GetNSecCurrencyInfoList() const;
    std::string GetSerializedOrderCurrencyInfo();
    void UpdateEmptyCellTracking() override;
    void OnCurrencyEarn(const std::string& currencyId, std::int32_t amount,
                        Persistence::CurrencyEarnType earnType) override;
    void OnCurrencySpend(const std::string& currencyId, std::int32_t amount) override;
    void OnItemSpawn(const std::string& itemId) override;
    void OnMergeItem(const Foundation::BaseTaskTriggerData& data);
    void BubbleItemSpawnWithAd(std::int32_t itemTier) override;
    void BubbleItemSpawnWithGem(std::int32_t itemTier) override;
    void BubbleItemClaimWithAd(std::int32_t itemTier) override;
    void BubbleItemClaimWithGem(std::int32_t itemTier) override;
    std::int32_t LevelWiseRewardedAdCount() const override;
    LevelBubbleCounts LevelBubbleCounters() const override;

    // ---- Snapshot window: purchase and advert views, generators, pool party ----
    void OnIapPurchaseView(const std::string& viewName);
    void OnIapPurchaseButtonClick(const std::string& viewName, const std::string& price);
    void OnIapPurchaseSuccess(const std::string& viewName, const std::string& price);
    void OnAdViewShown(const std::string& viewName) override;
    void OnAdButtonClickCount(const std::string& viewName) override;
    std::string GetIapDataNsecEvent() const;
    std::string GetAdViewDataNsecEvent() const;
    void RefreshSourceItemsOnBoardNsecData();
    std::string GetSourceItemsOnBoardNsecData() const;
    void SetPoolPartyDataNsecEvent(std::int32_t orderNumber, const std::string& status, double timeGivenMin,
                                   double timeTakenMin);
    void ResetPoolPartyDataNsecEvent();
    std::string GetPoolPartyDataNsecEvent() const;
    void ResetNSecTracking();

    // Source id to (tier to count), sources in the order first met on the board.
    using SourceTierCounts = std::vector<std::pair<std::string, std::map<std::int32_t, std::int32_t>>>;
    // The outer vector keeps the order of arrival, while the inner map keeps each source's tiers
    // ascending.
    SourceTierCounts GetSourceTierCountsFromBoardData() const;
    std::optional<Persistence::BoardCells> TryGetBoardDataSnapshot() const;
    bool TryExtractSourceIdAndTier(const std::optional<Persistence::CellPlayerData>& cell, std::string& sourceId,
                                   std::int32_t& tier) const;
    static bool IsNonCountableCellType(Persistence::ItemType itemType);
    static void IncrementTierCount(SourceTierCounts& counts, const std::string& sourceId, std::int32_t tier);
    static std::string BuildSourceItemsOnBoardNsecData(const SourceTierCounts& counts);
    static std::string BuildSourceTierChunk(const std::string& sourceId,
                                            const std::map<std::int32_t, std::int32_t>& tierCounts);

    // ---- Live-event window hooks and texts ----
    void OnWaveRushPopupViewNsec();
    void OnWaveRushRaceStartNsec();
    void OnDiceRollScreenViewNsec();
    void OnDiceRollOutOfDiceViewNsec();
    void OnDiceRollIapOfferViewNsec(DiceRollIapOfferViewSource source);
    // For the dice, note, merge and tool amounts, 0 or less is ignored and nothing is saved.
    void OnDiceRollDiceEarnedNsec(DiceRollDiceEarnSource source, std::int32_t quantity);
    void OnDiceRollDiceRolledNsec(std::int32_t quantity);
    void OnDiceRollNotesEarnedNsec(DiceRollNotesEarnSource source, std::int32_t quantity);
    void OnDiceRollNotesSpentNsec(std::int32_t quantity);
    // Dice and note tokens in the list are left out, as they have counters of their own.
    void OnDiceRollRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards);
    void OnMSBBoardViewNsec();
    void OnMSBIapViewOpenedNsec();
    // Reads the tier from the reward id and passes it to OnMSBItemEarnedNsec; ids without the
    // _MSB_ part are ignored.
    void TrackMSBItemEarnedNsec(const Foundation::RewardData& reward, MSBItemEarnSource source);
    // Stores tier-1 equivalents, doubling per tier: 3 items of tier 4 count as 24.
    void OnMSBItemEarnedNsec(MSBItemEarnSource source, std::int32_t tier, std::int32_t quantity);
    void OnMSBMergeOnEventBoardNsec(std::int32_t count);
    void OnMSBRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards);
    void OnMineBoardBoardViewNsec();
    void OnMineBoardIapViewOpenedNsec();
    void OnMineBoardToolEarnedNsec(MineBoardToolEarnSource source, std::int32_t quantity);
    void OnMineBoardToolSpentNsec(std::int32_t quantity);
    void OnMineBoardRewardsEarnedNsec(const std::vector<Foundation::RewardData>& rewards);
    // This and the other reward hooks of the self-reporting records save only when the list is not
    // empty and the record reports that it added something.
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

    // Counters come from the record and live values from the caller. A raceNumber below 1 is
    // written as 1, and minutes and scores below 0 as 0.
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

    // The self-reporting records build their own texts; the handler only keeps the minutes
    // left (and every number of the advert pass) from going below 0.
    template <class... Rest>
    std::string GetSeasonPassDataNsecEvent(std::int64_t configStartEpoch, std::int64_t playerStartEpoch,
                                           std::int32_t minutesLeft, Rest&&... rest) {
        // Rest is passed on untouched and in order, so the caller's arguments must fit the
        // record's own GetDataString; a mismatch shows up at compile time where the template is
        // used. That is also why the body sits in the header.
        EnsureSeasonPassDataNsecEvent();
        return SdkData().seasonPassDataNsecEvent.GetDataString(configStartEpoch, playerStartEpoch,
                                                               std::max(minutesLeft, 0), std::forward<Rest>(rest)...);
    }
    template <class... Rest>
    std::string GetDogRescueDataNsecEvent(std::int64_t configStartEpoch, std::int64_t playerStartEpoch,
                                          std::int32_t minutesLeft, Rest&&... rest) {
        // EnsureDictionaries runs first here too, as the text may be asked for before any hook has
        // run.
        EnsureDogRescueDataNsecEvent();
        return SdkData().dogRescueDataNsecEvent.GetDataString(configStartEpoch, playerStartEpoch,
                                                              std::max(minutesLeft, 0), std::forward<Rest>(rest)...);
    }
    template <class... Rest>
    std::string GetSlotMachineDataNsecEvent(std::int64_t configStartEpoch, std::int64_t playerStartEpoch,
                                            std::int32_t minutesLeft, Rest&&... rest) {
        EnsureSlotMachineDataNsecEvent();
        // A minutesLeft of -3, from an event that has just ended, is written as 0; the two epochs
        // go through unchanged.
        return SdkData().slotMachineDataNsecEvent.GetDataString(configStartEpoch, playerStartEpoch,
                                                                std::max(minutesLeft, 0), std::forward<Rest>(rest)...);
    }
    template <class... Rest>
    std::string GetTileBreakerDataNsecEvent(std::int64_t configStartEpoch, std::int64_t playerStartEpoch,
                                            std::int32_t minutesLeft, Rest&&... rest) {
        EnsureTileBreakerDataNsecEvent();
        return SdkData().tileBreakerDataNsecEvent.GetDataString(configStartEpoch, playerStartEpoch,
                                                                std::max(minutesLeft, 0), std::forward<Rest>(rest)...);
    }
    // Each of the six numbers is raised to 0 if negative before it reaches the record.
    std::string GetAdPassDataNsecEvent(std::int32_t minutesToDailyReset, std::int32_t minutesToWeeklyEnd,
                                       std::int32_t lifetimePurchases, std::int32_t latestClaimedRewardIndex,
                                       std::int32_t adsWatchedToday, std::int32_t totalAdsWatched);

    // LoadData runs all seven. The dice and wave ones have empty bodies; the other five call the
    // record's EnsureDictionaries and are repeated in the handler's hooks and texts for that
    // record.
    void EnsureDiceRollDataNsecEvent();
    void EnsureWaveRushDataNsecEvent();
    void EnsureSeasonPassDataNsecEvent();
    void EnsureDogRescueDataNsecEvent();
    void EnsureSlotMachineDataNsecEvent();
    void EnsureTileBreakerDataNsecEvent();
    void EnsureAdPassDataNsecEvent();
    // Clears all nine event records in memory and does not save; the caller has to follow with
    // SaveData for the reset to last.
    void ResetLiveEventNsecRecords();

    // ---- The record, for the analytics parts that read and reset it ----
    CoreGameAnalyticsData coreGameAnalyticsData;
    // The reference points into coreGameAnalyticsData and stays valid across LoadData, which
    // assigns new contents to the same object.
    TessaraSDKPlayerData& SdkData();
    const TessaraSDKPlayerData& SdkData() const;

    // Seconds of board time from which every tick saves.
    static constexpr std::int32_t _saveLevelTimeThreshold = 10;
    // True from start to exit of the board, as the exit empties the handle.
    bool IsLevelTimerRunning() const { return static_cast<bool>(_levelTimer); }

private:
    Engine::Routine LevelTimer();
    std::int32_t CurrentBalance(const std::string& currencyId) const;
    bool IsCurrencyOrEnergy(const std::string& id) const;
    void FillTable(CurrencyTable& table, bool withBoardEntries);
    void FinaliseTable(CurrencyTable& table);
    CurrencyList ListOf(const CurrencyTable& table) const;
    // The level, order, session and window tables, in that order.
    std::vector<CurrencyTable*> GameplayTables();
    void BubbleTableStep(const char* entry, std::int32_t tier, bool claim);
    void LowerLowestGems(std::int32_t newGems);
    // Raises the session's earn count and tells the SDK handler if there is one. It does not save,
    // so the caller must.
    void CountEarnAction(const char* currency);
    // Returns true only if some reward was added, which the reward hooks use to skip a needless
    // save.
    bool AddRewardSum(std::map<std::string, std::int32_t>& sums, const std::vector<Foundation::RewardData>& rewards,
                      bool skipDiceTokens);

    Engine::Coroutine _levelTimer;
    // Set only after all five registrations, so an Init that lacked a service can be repeated.
    bool _listenersRegistered = false;
};

}  // namespace Orvyn::Analytics
