#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analytics/data/analytics_record_part.h"
#include "analytics/events/analytics_neighbours.h"
#include "persistence/gameplay/core_game_play_data.h"
#include "purchases/iap/i_iap_purchase_view_analytics.h"
#include "ui/xp/xp_neighbours.h"

namespace Orvyn::Analytics {

// The record's snapshot window (the SDK's N-second request): the purchase and advert views
// with their clicks and sales, the board buttons' clicks while the merge board is shown, the
// generators on the board by tier, the pending pool-party order, and the window's start again,
// which also empties the N-second table, the window's bubble tiers and the live events' records.
class SnapshotWindowData : public AnalyticsRecordPart,
                           public UI::IButtonClickAnalytics,
                           public IAdViewAnalyticsCounters,
                           public Plugins_InAppPurchase::IIAPPurchaseViewAnalytics {
public:
    void OnIapPurchaseView(const std::string& viewName) override;
    void OnIapPurchaseButtonClick(const std::string& viewName, const std::string& price) override;
    void OnIapPurchaseSuccess(const std::string& viewName, const std::string& price) override;
    void OnAdViewShown(const std::string& viewName) override;
    void OnAdButtonClickCount(const std::string& viewName) override;
    void OnButtonClick(UI::ButtonName buttonName) override;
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
    SourceTierCounts GetSourceTierCountsFromBoardData() const;
    std::optional<Persistence::BoardCells> TryGetBoardDataSnapshot() const;
    bool TryExtractSourceIdAndTier(const std::optional<Persistence::CellPlayerData>& cell, std::string& sourceId,
                                   std::int32_t& tier) const;
    static bool IsNonCountableCellType(Persistence::ItemType itemType);
    static void IncrementTierCount(SourceTierCounts& counts, const std::string& sourceId, std::int32_t tier);
    static std::string BuildSourceItemsOnBoardNsecData(const SourceTierCounts& counts);
    static std::string BuildSourceTierChunk(const std::string& sourceId,
                                            const std::map<std::int32_t, std::int32_t>& tierCounts);
};

}  // namespace Orvyn::Analytics
