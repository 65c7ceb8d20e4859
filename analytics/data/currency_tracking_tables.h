#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analytics/data/analytics_record_part.h"
#include "analytics/events/analytics_neighbours.h"
#include "persistence/rewards/i_analytics_data_handler.h"
#include "services/sdk_bridge/track/currency_info.h"

namespace Orvyn::Foundation {
struct BaseTaskTriggerData;
}

namespace Orvyn::Analytics {

// The record's five currency tracking tables (level, order, session, purchase and N-second):
// each currency's start, earnings, spendings and final balance, with the board's entries (the
// two bubble kinds and "CUSTOM", the merges, spawned item value and empty cells) in all but the
// purchase table. Filled from the reward store's earn and spend reports, the task engine's
// merges, the board's spawns, bubbles and cell changes; the level and window bubble counters
// move with the bubble entries.
class CurrencyTrackingTables : public AnalyticsRecordPart,
                               public Persistence::IAnalyticsDataHandler,
                               public IBoardAnalyticsCounters {
public:
    using CurrencyTable = CurrencyTrackingTable;
    using CurrencyList = std::vector<TessaraSdk::Track::CurrencyInfo>;

    // A table the stored record lacks is filled, in the order level, order, session, purchase,
    // N-second.
    void OnRecordLoaded() override;
    // The task engine's merges, once.
    void Listen() override;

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
    // A new window: the N-second table filled afresh (not saved here).
    void RefillNSecCurrencyTracking();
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
    // Counts the board's empty cells into the level, order, session and N-second tables.
    void UpdateEmptyCellTracking();
    void OnCurrencyEarn(const std::string& currencyId, std::int32_t amount,
                        Persistence::CurrencyEarnType earnType) override;
    void OnCurrencySpend(const std::string& currencyId, std::int32_t amount) override;
    void OnItemSpawn(const std::string& itemId) override;
    void OnMergeItem(const Foundation::BaseTaskTriggerData& data);
    void BubbleItemSpawnWithAd(std::int32_t itemTier) override;
    void BubbleItemSpawnWithGem(std::int32_t itemTier) override;
    void BubbleItemClaimWithAd(std::int32_t itemTier) override;
    void BubbleItemClaimWithGem(std::int32_t itemTier) override;

private:
    void FillTable(CurrencyTable& table, bool withBoardEntries);
    void FinaliseTable(CurrencyTable& table);
    CurrencyList ListOf(const CurrencyTable& table) const;
    // The level, order, session and window tables, in that order.
    std::vector<CurrencyTable*> GameplayTables();
    void BubbleTableStep(const char* entry, std::int32_t tier, bool claim);

    bool _listening = false;
};

}  // namespace Orvyn::Analytics
