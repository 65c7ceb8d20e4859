/*
 * Converts orders to and from their player-data records, scores them by difficulty, and reads or
 * writes a level as a compact string through LevelDataStringParser. An item's score comes from its
 * id or from the catalogue, an order's score is the sum over its items, and the level's total is
 * the sum over its orders. Scoring also works without a catalogue, but items that need it then
 * count 0.
 */
#include "content/formats/level_data.h"

#include <exception>
#include <numeric>

#include "board/grid/board_item_data_handler.h"
#include "content/formats/level_data_string_parser.h"
#include "content/formats/scene_level_item_checks.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// The customer type crosses as its plain number in both directions, so renumbering CustomerType
// would change what existing records mean. ToPlayerData has to carry the same fields as this
// constructor, or they are lost on the way.
OrderData::OrderData(const OrderPlayerData& record)
    : orderId(record.orderId), customerType(static_cast<CustomerType>(record.customerType)) {
    for (const auto& itemId : record.itemIds) itemIds.emplace_back(itemId);
    for (const auto& reward : record.rewardDatas) rewardDatas.emplace_back(reward);
}

OrderPlayerData OrderData::ToPlayerData() const {
    OrderPlayerData record;
    record.orderId = orderId;
    record.customerType = static_cast<std::int32_t>(customerType);
    for (const auto& itemId : itemIds) record.itemIds.push_back(itemId.stringId);
    for (const auto& reward : rewardDatas) record.rewardDatas.emplace_back(reward);
    return record;
}

std::int32_t OrderData::GetItemDifficulty(std::string_view itemId, const BoardItemDataHandler* catalogue) {
    // The id is tested before the catalogue, so these items count 8 even without one. The search
    // is case-sensitive and matches anywhere in the id. One such item and one of level 3 give an
    // order the difficulty 11.
    if (itemId.find("SeaFood") != std::string_view::npos || itemId.find("Beverages") != std::string_view::npos) return 8;
    if (!catalogue) return 0;
    const auto asset = catalogue->GetBaseItemDataSO(std::string(itemId));
    return asset ? asset->level : 0;
}

namespace {
// Difficulty is read by features outside the board too, where there may be no scene library.
const BoardItemDataHandler* SceneCatalogue() {
    try {
        return KestrunFramework::CustomBehaviour::FindOneInLibrary<BoardItemDataHandler>();
    } catch (const std::exception&) {
        return nullptr;
    }
}
}  // namespace

std::int32_t OrderData::GetItemDifficulty(std::string_view itemId) {
    return GetItemDifficulty(itemId, SceneCatalogue());
}

std::vector<std::int32_t> OrderData::GetOrderItemsDifficulties() const {
    // Looked up once for the whole order; the results stand in the order of itemIds.
    const auto* catalogue = SceneCatalogue();
    std::vector<std::int32_t> difficulties;
    for (const auto& itemId : itemIds) difficulties.push_back(GetItemDifficulty(itemId.stringId, catalogue));
    return difficulties;
}

std::int32_t OrderData::GetOrderDifficulty() const {
    const auto difficulties = GetOrderItemsDifficulties();
    return std::accumulate(difficulties.begin(), difficulties.end(), 0);
}

bool LevelDataSO::TrySetFromCompactLevelString(std::string_view value,
                                               const LevelDataRuntimeValidationRules* validationConfig,
                                               LevelDataRuntimeValidationResult& validationResult, std::string& error) {
    // The services hold a plain pointer to this local, so it must live until the parse returns.
    const SceneLevelItemChecks checks;
    LevelDataStringParser::ReadServices services;
    services.checks = &checks;
    return LevelDataStringParser::TryParseIntoLevelDataSO(this, value, validationConfig, validationResult, error,
                                                          services);
}

bool LevelDataSO::TryGetCompactLevelString(std::string& value, std::string& error) const {
    return LevelDataStringParser::TryGenerateFromLevelDataSO(this, value, error);
}

// The pointer leads into orderDatas and may dangle once that list changes. Null means no such
// order, while an order without rewards gives an empty list; with repeated ids the first order
// counts.
const std::vector<Foundation::RewardData>* LevelDataSO::GetOrderCoreRewardData(std::string_view orderId) const {
    for (const auto& order : orderDatas) {
        if (order.orderId == orderId) return &order.rewardDatas;
    }
    return nullptr;
}

std::int32_t LevelDataSO::GetOrderDifficulty(std::string_view orderId) const {
    for (const auto& order : orderDatas) {
        if (order.orderId == orderId) return order.GetOrderDifficulty();
    }
    // An unknown order gives 0, the same as an order whose items all count 0.
    return 0;
}

std::int32_t LevelDataSO::GetAllOrderDifficulty() const {
    std::int32_t total = 0;
    for (const auto& order : orderDatas) total += order.GetOrderDifficulty();
    return total;
}

}  // namespace Orvyn::CoreGame
