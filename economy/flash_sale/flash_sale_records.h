#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "engine/random/random.h"
#include "foundation/component/component_id.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::CoreGame::DailyDeals {

// One flash-sale deal: what it grants, its price ("Coin" or "Gem") and its stock.
struct FlashSaleDealInfo {
    std::string dealId;
    std::int32_t stock = 0;
    Foundation::RewardData rewardData;
    Foundation::RewardData purchaseData;
};
MZ_JSON_RECORD(FlashSaleDealInfo, dealId, stock, rewardData, purchaseData)

// The saved sale: copies of the current deals carrying the remaining stock, and the refresh
// window of the day they belong to (counted from 1; 0 before the first draw).
struct FlashSalePlayerData {
    std::vector<FlashSaleDealInfo> flashSaleDealInfos;
    std::int32_t todayRefreshCount = 0;

    bool IsDealContain(const std::string& dealId) const {
        for (const FlashSaleDealInfo& info : flashSaleDealInfos)
            if (info.dealId == dealId) return true;
        return false;
    }
};
MZ_JSON_RECORD(FlashSalePlayerData, flashSaleDealInfos, todayRefreshCount)

// One weighted set of editor-made deals for the control draw.
struct FlashSaleDealsDataSO {
    std::vector<FlashSaleDealInfo> flashSaleDealInfos;
    std::int32_t setId = 0;
    std::int32_t maxItems = 0;
    std::int32_t probability = 0;

    // Uniformly one of the set's deals; none for an empty set.
    std::optional<FlashSaleDealInfo> GetDealInfo(Engine::RandomSource& random) const {
        if (flashSaleDealInfos.empty()) return std::nullopt;
        return flashSaleDealInfos[static_cast<std::size_t>(random.Range(0, static_cast<int>(flashSaleDealInfos.size())))];
    }
};

// The order-driven variant's settings (remote value): deal i sells an item of tier
// ItemTierList[i] for currencyIdList[i], priced by tier (entry tier - 1 of the price list), with
// itemQuantityList[i] in stock; at most maxSameChainItem deals per item chain (below 1: no limit).
struct FlashSaleAB1Data {
    std::vector<std::int32_t> ItemTierList;
    std::vector<KestrunFramework::ComponentId> currencyIdList;
    std::vector<std::int32_t> coinPriceList;
    std::vector<std::int32_t> gemPriceList;
    std::vector<std::int32_t> itemQuantityList;
    std::int32_t maxSameChainItem = 0;

    // What makes the settings unusable (lists shorter than the tier list or than the highest
    // tier, a tier below 1), or none when they fit.
    std::optional<std::string> Problem() const;
};
MZ_JSON_RECORD(FlashSaleAB1Data, ItemTierList, currencyIdList, coinPriceList, gemPriceList, itemQuantityList,
               maxSameChainItem)

// The sale's settings: unlock level, deals per draw, window length, the control sets, the
// top-up deals in priority order and the order-driven settings.
struct FlashSaleDataSO {
    std::int32_t unlockLevel = 0;
    std::int32_t totalDeals = 0;
    std::int32_t refreshTimeInHour = 24;
    std::vector<std::shared_ptr<FlashSaleDealsDataSO>> flashSaleDealsDatas;
    std::vector<FlashSaleDealInfo> defaultFlashSaleDeals;
    FlashSaleAB1Data flashSaleAB1Data;

    std::vector<std::int32_t> GetProbability() const;
    // A set drawn by weight; none without sets.
    const FlashSaleDealsDataSO* GetDealsData(Engine::RandomSource& random) const;
    const std::vector<FlashSaleDealInfo>* GetItemSetById(std::int32_t setId) const;
};

}  // namespace Orvyn::CoreGame::DailyDeals
