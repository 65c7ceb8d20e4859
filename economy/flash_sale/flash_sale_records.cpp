/*
 * Validates the order-driven deal settings and draws deal sets by weight. Problem compares the
 * parallel lists, so that a position or a tier which passed can index them. GetDealsData and
 * GetItemSetById return pointers into the settings, which go on owning the sets.
 */
#include "economy/flash_sale/flash_sale_records.h"

#include <algorithm>

#include "foundation/utilities/probability_calculator.h"

namespace Orvyn::CoreGame::DailyDeals {

std::optional<std::string> FlashSaleAB1Data::Problem() const {
    const std::size_t deals = ItemTierList.size();
    if (currencyIdList.size() < deals || itemQuantityList.size() < deals)
        return "the currency or quantity list is shorter than ItemTierList";
    std::int32_t highest = 0;
    for (std::int32_t tier : ItemTierList) {
        if (tier < 1) return "a tier is below 1";
        highest = std::max(highest, tier);
    }
    for (std::size_t i = 0; i < deals; ++i) {
        // A currency other than "Gem" is priced from the coin list. A tier 4 deal reads entry 3,
        // so its list needs four entries.
        const auto& prices = currencyIdList[i].stringId == "Gem" ? gemPriceList : coinPriceList;
        if (prices.size() < static_cast<std::size_t>(ItemTierList[i])) return "a price list is shorter than its highest tier";
    }
    return std::nullopt;
}

std::vector<std::int32_t> FlashSaleDataSO::GetProbability() const {
    std::vector<std::int32_t> weights;
    // A null set keeps its place with weight 0, so the index drawn in GetDealsData still matches
    // flashSaleDealsDatas.
    for (const auto& set : flashSaleDealsDatas) weights.push_back(set ? set->probability : 0);
    return weights;
}

const FlashSaleDealsDataSO* FlashSaleDataSO::GetDealsData(Engine::RandomSource& random) const {
    if (flashSaleDealsDatas.empty()) return nullptr;
    const int index = Foundation::ProbabilityCalculator::Calculate(GetProbability(), random);
    return index < 0 ? nullptr : flashSaleDealsDatas[static_cast<std::size_t>(index)].get();
}

const std::vector<FlashSaleDealInfo>* FlashSaleDataSO::GetItemSetById(std::int32_t setId) const {
    for (const auto& set : flashSaleDealsDatas)
        if (set && set->setId == setId) return &set->flashSaleDealInfos;
    return nullptr;
}

}  // namespace Orvyn::CoreGame::DailyDeals
