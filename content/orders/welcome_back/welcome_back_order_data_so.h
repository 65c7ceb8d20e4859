#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/assets/data_assets.h"
#include "engine/json/json_record.h"
#include "engine/random/random.h"
#include "engine/time/date_time.h"
#include "foundation/component/component_id.h"
#include "foundation/values/reward_records.h"
#include "persistence/gameplay/welcome_back_order_save_data.h"

namespace Orvyn::CoreGame::OrderSystem {

using Persistence::OrderServeType;

// The serve types the orders of a batch take in turn, for a board with this many empty cells.
struct OrderServeTypeByEmptySpaceRange {
    std::int32_t minEmptySpaces = 0;
    std::int32_t maxEmptySpaces = 0;
    std::vector<OrderServeType> serveTypes;
};
MZ_JSON_RECORD(OrderServeTypeByEmptySpaceRange, minEmptySpaces, maxEmptySpaces, serveTypes)

// The size of one batch: orders in it, and how many show at the same time.
struct WelcomeBackOrderConfig {
    std::int32_t totalOrders = 0;
    std::int32_t numberOfActiveOrders = 0;
};
MZ_JSON_RECORD(WelcomeBackOrderConfig, totalOrders, numberOfActiveOrders)

struct WelcomeBackOrderDayConfig {
    // Days away needed for this batch size.
    std::int32_t minDayBreak = 0;
    WelcomeBackOrderConfig serveConfig;
};
MZ_JSON_RECORD(WelcomeBackOrderDayConfig, minDayBreak, serveConfig)

// The day batch sizes of players whose experience level lies in [minLevel, maxLevel].
struct WelcomeBackOrderDayData {
    std::int32_t minLevel = 0;
    std::int32_t maxLevel = 0;
    std::vector<WelcomeBackOrderDayConfig> dayConfigs;
};
MZ_JSON_RECORD(WelcomeBackOrderDayData, minLevel, maxLevel, dayConfigs)

// The tuning of both welcome-back kinds. The remote configuration overwrites the switches,
// unlocks, batch sizes and serve-type ranges; the item lists stay as shipped.
class WelcomeBackOrderDataSO : public Engine::DataAsset {
public:
    static constexpr const char* kAddress = "orders/WelcomeBackOrderData";

    bool isDayOrderEnable = false;
    std::int32_t dayOrderUnlockLevel = 0;
    std::int32_t dayOrderUnlockAtDay = 0;
    bool isSessionOrderEnable = false;
    std::int32_t sessionOrderUnlockLevel = 0;
    std::int32_t sessionOrderUnlockAtDay = 0;
    std::int32_t sessionCoolDownTimeInSeconds = 0;
    // Items per order when the board offers nothing and the orders come from the easy chains.
    std::int32_t orderItemCountForSource = 0;
    std::vector<std::int32_t> itemCountsForInstantServeOrders;
    std::vector<std::int32_t> itemCountsForEasyServeOrders;
    std::vector<std::int32_t> itemLevelsForSourceAnalysis;
    std::vector<std::int32_t> itemLevelsForEasyServeOrders;
    std::vector<KestrunFramework::ComponentId> easyChainItemCategories;
    // Only items of these categories are ever requested.
    std::vector<KestrunFramework::ComponentId> instantChainItemCategories;
    WelcomeBackOrderConfig sessionServeConfig;
    std::vector<WelcomeBackOrderDayData> dayServeConfig;
    std::vector<OrderServeTypeByEmptySpaceRange> serveTypeByEmptySpaceRanges;
    float MinDelayBetweenOrders = 1;
    float MaxDelayBetweenOrders = 2;

    const WelcomeBackOrderConfig& GetSessionOrderConfig() const { return sessionServeConfig; }
    // One entry of the list, uniformly; 0 (logged) for an empty list.
    std::int32_t GetRandomItemCountForInstantServeOrder(Engine::RandomSource& random) const;
    std::int32_t GetRandomItemCountForEasyServeOrder(Engine::RandomSource& random) const;
    // Whole days from the previous run's start date to now, cut toward zero; 0 when there was
    // no previous run.
    static std::int32_t GetOfflineDayCount(Engine::DateTime now, Engine::DateTime lastGameStartTime);
    // The day batch for this absence and experience level; none for 0 days or no config.
    std::optional<WelcomeBackOrderConfig> IsDayServeOrderAvailable(std::int32_t offlineDays,
                                                                   std::int32_t experienceLevel) const;
    // The config of the largest minimum break the absence reaches.
    static std::optional<WelcomeBackOrderConfig> GetDayServeConfig(const WelcomeBackOrderDayData& data,
                                                                   std::int32_t offlineDays);
    // The serve-type cycle of a board with this many empty cells: the first range holding the
    // count, else the last range's; null without ranges.
    const std::vector<OrderServeType>* GetServeTypes(std::int32_t emptySpaces) const;
    // Every welcome-back order pays the same, whatever it asks.
    static std::vector<Foundation::RewardData> GetOrderServeRewards();

    MZ_JSON_RECORD_INTRUSIVE(WelcomeBackOrderDataSO, isDayOrderEnable, dayOrderUnlockLevel, dayOrderUnlockAtDay,
                             isSessionOrderEnable, sessionOrderUnlockLevel, sessionOrderUnlockAtDay,
                             sessionCoolDownTimeInSeconds, orderItemCountForSource, itemCountsForInstantServeOrders,
                             itemCountsForEasyServeOrders, itemLevelsForSourceAnalysis, itemLevelsForEasyServeOrders,
                             easyChainItemCategories, instantChainItemCategories, sessionServeConfig, dayServeConfig,
                             serveTypeByEmptySpaceRanges, MinDelayBetweenOrders, MaxDelayBetweenOrders)

    static void RegisterType() { Engine::DataAssets::Register<WelcomeBackOrderDataSO>(); }
};

}  // namespace Orvyn::CoreGame::OrderSystem
