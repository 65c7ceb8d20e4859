// The shared records the SDK analytics handler sends itself: a served order and a hot-plate
// round, and the debug line each record leaves.

#include <algorithm>

#include "analytics/data/currency_tracking_tables.h"
#include "analytics/data/hot_plate_shared_tracking_data.h"
#include "analytics/data/sdk_snapshot_sources.h"
#include "analytics/data/tessara_sdk_analytics_handler.h"
#include "board/grid/board_item_data_handler.h"
#include "board/grid/item_handler.h"
#include "board/items/data/base_item_data_so.h"
#include "content/formats/common_reward_parser.h"
#include "content/formats/level_data.h"
#include "content/levels/core_level_manager.h"
#include "content/orders/long_order/long_order_manager.h"
#include "content/orders/welcome_back/welcome_back_day_order_handler.h"
#include "content/orders/welcome_back/welcome_back_session_order_handler.h"
#include "engine/core/log.h"
#include "engine/json/json_detail.h"
#include "services/sdk_bridge/track/shared_tracker.h"

namespace Orvyn::Analytics {

namespace {

using TessaraSdk::Track::SharedTracker;

const char* TrackingTypeName(Foundation::OrderCompleteTrackingType type) {
    switch (type) {
        case Foundation::OrderCompleteTrackingType::Normal: return "Normal";
        case Foundation::OrderCompleteTrackingType::Long: return "Long";
        case Foundation::OrderCompleteTrackingType::WaveRush: return "WaveRush";
        case Foundation::OrderCompleteTrackingType::PoolParty: return "PoolParty";
        case Foundation::OrderCompleteTrackingType::InjectionDay: return "InjectionDay";
        case Foundation::OrderCompleteTrackingType::InjectionSession: return "InjectionSession";
    }
    // Reached only by a value outside the listed cases, so S7 still carries a valid type name
    // instead of being empty.
    return "Normal";
}

// Narrows the board scan in GetGeneratorTierForOrderItem. An item of another type is passed over
// even when its category is one of the matching chains, so it can't raise the tier.
bool IsValidBoardItemForGeneratorTier(CoreGame::ItemType type) {
    return type == CoreGame::ItemType::Simple || type == CoreGame::ItemType::Source ||
           type == CoreGame::ItemType::AutomaticStaticSimpleSource;
}

}  // namespace

// Builds the debug line from the record's slots, which are numbered from 1, hence the inclusive
// loop bounds. Empty texts and numbers equal to 0 are left out, so the line can't tell a slot that
// was set to 0 from one that was not set.
void LogSharedRecord(const TessaraSdk::Track::SharedTracker& record) {
    Engine::JsonDetail::Json json;
    json["Parent"] = record.Parent;
    for (int s = 1; s <= SharedTracker::kTextCount; ++s)
        if (!record.S(s).empty()) json["S" + std::to_string(s)] = record.S(s);
    for (int d = 1; d <= SharedTracker::kNumberCount; ++d)
        if (record.D(d) != 0.0) json["D" + std::to_string(d)] = record.D(d);
    Engine::Log::Info("TessaraSdkAnalyticsHandler: shared record " + json.dump());
}

// Fills one record per completed order and closes that order's currency tally. The tally is
// finalised, written into S8, sent and only then reset; resetting earlier would send an emptied
// S8.
void TessaraSdkAnalyticsHandler::OnOrderCompleted(const CoreGame::OrderData* orderData, OrderCompleteTrackingType orderType) {
    // Set ahead of the guard below, so a call with a null order or one without items still sets
    // this parameter, although it sends no record and leaves the order currency tally as it was.
    SetExtraParameter("tsNSec_event_num_sub_clears_puzzle", "1");
    if (!orderData || orderData->itemIds.empty()) return;
    SharedTracker record;
    record.Parent = kFeaturesParent;
    record.S(1) = kOrderCompleteName;
    record.S(2) = std::to_string(CurrentCoreGameLevel());
    // The first three items go to S3, S4 and S5. An order with two items leaves S5 empty because
    // the helper returns an empty text past the end of the list, and a fourth item is not
    // reported.
    for (std::size_t item = 0; item < 3; ++item) record.S(3 + static_cast<int>(item)) = GetOrderItemTrackingData(*orderData, item);
    record.S(7) = TrackingTypeName(orderType);
    // Both updates must come before the serialising call, which reads what they leave in the
    // tables. Without the tables the record is still sent, with S8 empty.
    if (CurrencyTrackingTables* tables = Tables()) {
        tables->UpdateEmptyCellTracking();
        tables->UpdateOrderCurrencyFinalValues();
        record.S(8) = tables->GetSerializedOrderCurrencyInfo();
    }
    record.S(9) = RemainingOrdersText();
    record.SendTracking();
    LogSharedRecord(record);
    if (CurrencyTrackingTables* tables = Tables()) tables->ResetOrderCurrencyTracking();
}

// Joins five counts with underscores in a fixed order: pending level orders, long orders, wave
// rush, pool party, welcome back. A missing collaborator counts as 0, so the text keeps its five
// positions. With 4 pending, 2 long, an open wave order, no pool order and 1 + 2 welcome-back
// orders it reads "4_2_1_0_3".
std::string TessaraSdkAnalyticsHandler::RemainingOrdersText() const {
    const auto* levels = FindOne<CoreGame::CoreLevelManager>();
    const auto* longOrders = FindOne<CoreGame::LongOrderManager>();
    const auto* wave = FindOne<IWaveRushSnapshotSource>();
    const auto* pool = FindOne<IPoolPartySnapshotSource>();
    const auto* day = FindOne<CoreGame::OrderSystem::WelcomeBackDayOrderHandler>();
    const auto* session = FindOne<CoreGame::OrderSystem::WelcomeBackSessionOrderHandler>();
    const std::size_t pending = levels ? levels->GetPendingOrders().size() : 0;
    // The day and session handlers share one position, so their counts are added and the receiver
    // can't split them again.
    const std::int32_t welcomeBack = (day ? day->GetRemainingOrderCount() : 0) + (session ? session->GetRemainingOrderCount() : 0);
    return std::to_string(pending) + "_" + std::to_string(longOrders ? longOrders->GetRemainingOrderCount() : 0) + "_" +
           std::to_string(wave && wave->HasOpenOrder() ? 1 : 0) + "_" + std::to_string(pool && pool->HasOpenOrder() ? 1 : 0) +
           "_" + std::to_string(welcomeBack);
}

// The tier is an output argument of the reward parser, while the generator tier comes from the
// board. An item that maps to reward id "X" at tier 3, whose best generator on the board has level
// 5, gives "X_1_3_5"; if it has no mapping, it gives "Default_1_0_5".
std::string TessaraSdkAnalyticsHandler::GetOrderItemTrackingData(const CoreGame::OrderData& order, std::size_t index) const {
    if (index >= order.itemIds.size()) return {};
    const std::string& itemId = order.itemIds[index].stringId;
    if (itemId.empty() || itemId == KestrunFramework::ComponentId::None) return {};
    const std::int32_t generatorTier = GetGeneratorTierForOrderItem(itemId);
    std::int32_t tier = 0;
    const std::string rewardId = CoreGame::CommonRewardParser::ConvertStringIdToRewardId(itemId, tier);
    if (rewardId.empty() || rewardId == "Default") return "Default_1_0_" + std::to_string(generatorTier);
    return rewardId + "_1_" + std::to_string(tier) + "_" + std::to_string(generatorTier);
}

// Asks the catalogue which source chains can produce the item, then takes the highest level among
// the board items that belong to one of them. Matching items of levels 2, 5 and 3 give 5. An item
// that no chain produces returns 0 before the board is scanned.
std::int32_t TessaraSdkAnalyticsHandler::GetGeneratorTierForOrderItem(const std::string& itemId) const {
    const auto* catalogue = FindOne<CoreGame::BoardItemDataHandler>();
    const auto* items = FindOne<CoreGame::ItemHandler>();
    if (itemId.empty() || !catalogue || !items) return 0;
    const std::vector<std::string> chains = catalogue->GetSourceChainCategoryIdsForItem(itemId);
    if (chains.empty()) return 0;
    std::int32_t highest = 0;
    for (const auto& item : items->GetBoardItems()) {
        // A null board entry ends up as a null asset, so the single test below skips both empty
        // entries and items without data.
        const CoreGame::BaseItemDataSO* asset = item ? item->BaseItemDataSO() : nullptr;
        if (!asset || !IsValidBoardItemForGeneratorTier(asset->itemType)) continue;
        // The comparison is by category and not by item id, so a generator of whatever level in
        // the chain counts.
        if (std::find(chains.begin(), chains.end(), asset->categoryId.stringId) == chains.end()) continue;
        highest = std::max(highest, asset->level);
    }
    return highest;
}

// Copies one round's values into the text slots after the name in S1. A null round sends nothing.
void TessaraSdkAnalyticsHandler::OnHotPlateSharedTracking(const HotPlateSharedTrackingData* trackingData) {
    if (!trackingData) return;
    SharedTracker record;
    record.Parent = kFeaturesParent;
    record.S(1) = kHotPlatesName;
    const HotPlateSharedTrackingData& round = *trackingData;
    // The order of this list is the record's layout: the entry at index i goes to S(i + 2), so the
    // 23 entries fill S2 to S24. For instance, the current round's rewards at index 18 land in
    // S20. Inserting or removing an entry in the middle shifts the slots after it; a new value
    // belongs at the end, as long as the tracker has a slot for it.
    const std::string fields[] = {round.entryType,
                                  std::to_string(round.entryEpoch),
                                  std::to_string(round.ticketBalanceAtEntry),
                                  std::to_string(round.roundsAvailable),
                                  std::to_string(round.nextFreeEntryMins),
                                  std::to_string(round.roundIndex),
                                  round.roundType,
                                  round.roundOutcome,
                                  std::to_string(round.roundPlates),
                                  std::to_string(round.gemBalanceAtRoundStart),
                                  std::to_string(round.roundReviveGemCost),
                                  std::to_string(round.roundReviveGemSpend),
                                  std::to_string(round.roundReviveAdAvailable),
                                  std::to_string(round.roundReviveAdWatched),
                                  std::to_string(round.roundFailConfirmationOpened),
                                  std::to_string(round.roundForfeitConfirmationOpened),
                                  std::to_string(round.miniShopOpenCount),
                                  round.miniShopPurchaseID,
                                  round.GetCurrentRoundRewardsString(),
                                  round.GetTotalRewardsString(),
                                  std::to_string(round.totalAdRevivals),
                                  std::to_string(round.totalGemRevivals),
                                  std::to_string(round.totalGemSpent)};
    // Starts at 2 because S1 already holds the record's name.
    int field = 2;
    for (const std::string& text : fields) record.S(field++) = text;
    record.SendTracking();
    LogSharedRecord(record);
}

}  // namespace Orvyn::Analytics
