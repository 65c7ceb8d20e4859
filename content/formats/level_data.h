#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/core/ref.h"
#include "engine/json/json_record.h"
#include "foundation/component/component_id.h"
#include "foundation/values/reward_records.h"
#include "persistence/gameplay/order_player_data.h"

namespace Orvyn::CoreGame {

class BoardItemDataHandler;
struct LevelDataRuntimeValidationRules;
struct LevelDataRuntimeValidationResult;

// The customer of an order: None, and the fifteen characters numbered 1 to 15 (level
// strings use 1 to 10). The characters' figures are content of the customer asset.
enum class CustomerType : std::int32_t {
    None = 0,
    WaveRushPlayer = 14,
    PoolPartyGirl = 15,
};

// The saved form of a generated order lives with the board's record that holds it.
using Persistence::OrderPlayerData;

// One customer order: up to three requested board items (tier applied, "3_Pizza") and the
// order reward.
struct OrderData {
    std::string orderId;
    CustomerType customerType = CustomerType::None;
    std::vector<KestrunFramework::ComponentId> itemIds;
    std::vector<Foundation::RewardData> rewardDatas;

    OrderData() = default;
    explicit OrderData(const OrderPlayerData& record);
    OrderPlayerData ToPlayerData() const;

    // 8 for the two chains whose items count as hard at any level, else the item's level in
    // its chain. An id the catalogue does not know counts 0: it cannot make an order harder.
    static std::int32_t GetItemDifficulty(std::string_view itemId, const BoardItemDataHandler* catalogue);
    // With the scene's catalogue.
    static std::int32_t GetItemDifficulty(std::string_view itemId);
    std::int32_t GetOrderDifficulty() const;
    std::vector<std::int32_t> GetOrderItemsDifficulties() const;
};

MZ_JSON_RECORD(OrderData, orderId, customerType, itemIds, rewardDatas)

// One level: its orders in string order and the rewards for finishing it. The level manager
// makes one in memory per level from the level's line of text.
class LevelDataSO : public Engine::DataAsset {
public:
    std::int32_t levelNo = 0;
    std::vector<OrderData> orderDatas;
    std::vector<Foundation::RewardData> rewardDatas;

    // Reads a level string into this record with the scene's catalogue, content-source
    // removals and source-chain check (see LevelDataStringParser). `validationConfig` may
    // be null for the built-in rules; `validationResult` is always filled.
    bool TrySetFromCompactLevelString(std::string_view value, const LevelDataRuntimeValidationRules* validationConfig,
                                      LevelDataRuntimeValidationResult& validationResult, std::string& error);
    bool TryGetCompactLevelString(std::string& value, std::string& error) const;

    // The first order with the id, or null.
    const std::vector<Foundation::RewardData>* GetOrderCoreRewardData(std::string_view orderId) const;
    std::int32_t GetOrderDifficulty(std::string_view orderId) const;
    std::int32_t GetAllOrderDifficulty() const;

    MZ_JSON_RECORD_INTRUSIVE(LevelDataSO, levelNo, orderDatas, rewardDatas)
};

// The daily puzzle's level list.
class AllLevelDataSO : public Engine::DataAsset {
public:
    std::vector<Engine::Ref<LevelDataSO>> levelDataSOs;
    std::vector<Foundation::RewardData> allLevelCompleteRewards;
};

}  // namespace Orvyn::CoreGame
