#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/formats/level_data.h"
#include "economy/flash_sale/flash_sale_records.h"
#include "engine/random/random.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame::DailyDeals {

// What the order-driven draw reads of the levels and of the board's item catalogue.
class IFlashSaleOrderSource {
public:
    virtual ~IFlashSaleOrderSource() = default;
    virtual std::vector<OrderData> GetPendingOrders() const = 0;
    virtual std::vector<OrderData> GetUpcomingLevelOrders(std::int32_t levelOffset) const = 0;
    // None for an item the catalogue does not know.
    virtual std::optional<std::int32_t> ItemLevel(const std::string& itemId) const = 0;
    virtual std::optional<std::string> ItemCategory(const std::string& itemId) const = 0;
    virtual std::optional<std::string> ItemAt(const std::string& categoryId, std::int32_t level) const = 0;
};

// Draws the flash sale's deals: the control variant from weighted sets of editor-made deals,
// "AB1" from what the player's pending and upcoming orders need (falling back to control when
// it cannot); either result is topped up from the default deals.
class FlashSaleDataSelector : public KestrunFramework::CustomBehaviour {
public:
    static constexpr std::size_t kAB1OrderCount = 10;
    static constexpr std::size_t kAB1CandidateCount = 10;
    static constexpr std::string_view NoOrdersWarning =
        "[FlashSaleDataSelector] No pending orders found for AB1. Falling back to control flash sale data.";
    static constexpr std::string_view NoCandidatesWarning =
        "[FlashSaleDataSelector] No eligible AB1 order items found. Falling back to control flash sale data.";
    static constexpr std::string_view NoDealsWarning =
        "[FlashSaleDataSelector] AB1 deal generation returned no deals. Falling back to control flash sale data.";

    // The player's variant, set by the remote configuration at start-up.
    KestrunFramework::ComponentId ABTestId;
    std::shared_ptr<FlashSaleDataSO> flashSaleDataSO = std::make_shared<FlashSaleDataSO>();
    // Where the draws come from; the engine's source when none is set.
    Engine::RandomSource* random = nullptr;
    // The levels and catalogue; the scene's level manager and item catalogue when none is set.
    const IFlashSaleOrderSource* orderSource = nullptr;

    std::int32_t UnlockLevel() const { return flashSaleDataSO ? flashSaleDataSO->unlockLevel : 0; }

    std::vector<FlashSaleDealInfo> GetSelectedDeals();
    std::vector<FlashSaleDealInfo> GetControlData();
    std::vector<FlashSaleDealInfo> GetAB1Data();
    std::vector<FlashSaleDealInfo> FillMissingDealsFromDefault(std::vector<FlashSaleDealInfo> deals) const;
    std::vector<OrderData> GetPendingOrders(std::size_t maximum) const;
    std::optional<std::string> FindItemWithTier(const std::vector<std::string>& itemIds, std::int32_t desiredTier,
                                                const std::set<std::string>& usedItemIds,
                                                const std::map<std::string, std::int32_t>& chainCounts,
                                                std::int32_t chainLimit);
    void ShuffleList(std::vector<std::string>& list);

private:
    Engine::RandomSource& Random() const { return random ? *random : Engine::Random::Source(); }
    const IFlashSaleOrderSource* Orders() const;
    mutable std::shared_ptr<IFlashSaleOrderSource> sceneSource_;
};

}  // namespace Orvyn::CoreGame::DailyDeals
