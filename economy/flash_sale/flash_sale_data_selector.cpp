/*
 * Picks the flash sale's deals and tops them up towards the configured total. GetSelectedDeals
 * takes either the control draw, a weighted pick among deal sets, or the AB1 draw, and passes the
 * result through FillMissingDealsFromDefault. The AB1 draw gathers order items, then asks
 * FindItemWithTier for one item per configured slot, carrying the used items and chain counts from
 * slot to slot. When it lacks orders, candidates, fitting settings or deals, it returns the
 * control draw instead. Levels and catalogue are reached through Orders() and the draws use
 * Random(), so both can be replaced from outside.
 */
#include "economy/flash_sale/flash_sale_data_selector.h"

#include <algorithm>
#include <limits>

#include "board/grid/board_item_data_handler.h"
#include "board/items/data/base_item_data_so.h"
#include "content/levels/core_level_manager.h"
#include "engine/core/log.h"
#include "foundation/utilities/probability_calculator.h"

namespace Orvyn::CoreGame::DailyDeals {

namespace {

// The shipped game's levels and catalogue, looked up at each question.
class SceneOrderSource final : public IFlashSaleOrderSource {
public:
    explicit SceneOrderSource(const KestrunFramework::CustomBehaviour& asker) : asker_(asker) {}
    std::vector<OrderData> GetPendingOrders() const override {
        const auto* levels = asker_.FindOne<CoreLevelManager>();
        return levels ? levels->GetPendingOrders() : std::vector<OrderData>{};
    }
    std::vector<OrderData> GetUpcomingLevelOrders(std::int32_t offset) const override {
        const auto* levels = asker_.FindOne<CoreLevelManager>();
        return levels ? levels->GetUpcomingLevelOrders(offset) : std::vector<OrderData>{};
    }
    std::optional<std::int32_t> ItemLevel(const std::string& itemId) const override {
        const auto* catalogue = asker_.FindOne<BoardItemDataHandler>();
        const BaseItemDataSO* item = catalogue ? catalogue->GetBaseItemDataSO(itemId).get() : nullptr;
        return item ? std::optional<std::int32_t>(item->level) : std::nullopt;
    }
    std::optional<std::string> ItemCategory(const std::string& itemId) const override {
        const auto* catalogue = asker_.FindOne<BoardItemDataHandler>();
        if (!catalogue || !catalogue->GetBaseItemDataSO(itemId)) return std::nullopt;
        return catalogue->GetCategoryByItemId(itemId);
    }
    std::optional<std::string> ItemAt(const std::string& categoryId, std::int32_t level) const override {
        const auto* catalogue = asker_.FindOne<BoardItemDataHandler>();
        const BaseItemDataSO* item = catalogue ? catalogue->GetBaseItemDataSO(categoryId, level).get() : nullptr;
        return item ? std::optional<std::string>(item->itemId.stringId) : std::nullopt;
    }

private:
    const KestrunFramework::CustomBehaviour& asker_;
};

std::int32_t CountOf(const std::map<std::string, std::int32_t>& counts, const std::string& chain) {
    const auto found = counts.find(chain);
    return found == counts.end() ? 0 : found->second;
}

}  // namespace

// A source set from outside wins; otherwise the scene's one is built at the first call and kept.
// The result is never null, which is why callers use it unchecked.
const IFlashSaleOrderSource* FlashSaleDataSelector::Orders() const {
    if (orderSource) return orderSource;
    if (!sceneSource_) sceneSource_ = std::make_shared<SceneOrderSource>(*this);
    return sceneSource_.get();
}

std::vector<FlashSaleDealInfo> FlashSaleDataSelector::GetSelectedDeals() {
    const bool ab1 = ABTestId.stringId == "AB1";
    return FillMissingDealsFromDefault(ab1 ? GetAB1Data() : GetControlData());
}

std::vector<FlashSaleDealInfo> FlashSaleDataSelector::GetControlData() {
    std::vector<FlashSaleDealInfo> chosen;
    if (!flashSaleDataSO) return chosen;
    // Only sets that have deals take part: an empty set would be drawn and give nothing.
    std::vector<const FlashSaleDealsDataSO*> sets;
    // Kept in step with sets: the index drawn from the weights also picks the set and its counter.
    std::vector<std::int32_t> weights;
    for (const auto& set : flashSaleDataSO->flashSaleDealsDatas) {
        if (!set || set->flashSaleDealInfos.empty()) continue;
        sets.push_back(set.get());
        weights.push_back(set->probability);
    }
    if (sets.empty()) {
        if (!flashSaleDataSO->flashSaleDealsDatas.empty())
            Engine::Log::Warning("[FlashSaleDataSelector] Every flash sale deal set is empty; no control deals drawn.");
        return chosen;
    }
    // A negative total becomes 0 before the cast, which would otherwise turn it into a huge
    // unsigned count.
    const std::size_t wanted = static_cast<std::size_t>(std::max(0, flashSaleDataSO->totalDeals));
    std::vector<std::int32_t> counters(sets.size(), 0);
    // Rejected draws use up attempts too, so a pool too small for the total ends the loop instead
    // of spinning. With 4 deals wanted and 3 sets listed there are 4 * 3 * 10 = 120 attempts,
    // after which fewer deals may be returned.
    const std::size_t attempts = wanted * flashSaleDataSO->flashSaleDealsDatas.size() * 10;
    for (std::size_t attempt = 0; attempt < attempts && chosen.size() < wanted; ++attempt) {
        const int index = Foundation::ProbabilityCalculator::Calculate(weights, Random());
        if (index < 0) break;
        const FlashSaleDealsDataSO& set = *sets[static_cast<std::size_t>(index)];
        if (counters[static_cast<std::size_t>(index)] >= set.maxItems) continue;
        std::optional<FlashSaleDealInfo> deal = set.GetDealInfo(Random());
        if (!deal) continue;
        const bool taken = std::any_of(chosen.begin(), chosen.end(),
                                       [&](const FlashSaleDealInfo& c) { return c.dealId == deal->dealId; });
        if (taken) continue;
        chosen.push_back(std::move(*deal));
        ++counters[static_cast<std::size_t>(index)];
    }
    return chosen;
}

// Takes the pending orders first, then those of the levels ahead, one offset at a time, until the
// maximum is reached or a level has none. With a maximum of 10, 4 pending orders and 3 per level,
// offsets 1 and 2 complete the list.
std::vector<OrderData> FlashSaleDataSelector::GetPendingOrders(std::size_t maximum) const {
    const IFlashSaleOrderSource* source = Orders();
    std::vector<OrderData> orders;
    for (OrderData& order : source->GetPendingOrders()) {
        if (orders.size() >= maximum) break;
        orders.push_back(std::move(order));
    }
    for (std::int32_t offset = 1; orders.size() < maximum; ++offset) {
        std::vector<OrderData> upcoming = source->GetUpcomingLevelOrders(offset);
        if (upcoming.empty()) break;
        for (OrderData& order : upcoming) {
            if (orders.size() >= maximum) break;
            orders.push_back(std::move(order));
        }
    }
    return orders;
}

std::vector<FlashSaleDealInfo> FlashSaleDataSelector::GetAB1Data() {
    const std::vector<OrderData> orders = GetPendingOrders(kAB1OrderCount);
    if (orders.size() < kAB1OrderCount) {
        Engine::Log::Warning(std::string(NoOrdersWarning));
        return GetControlData();
    }
    // An item wanted by several orders is listed once for each mention, which counts towards the
    // minimum and raises its chance in the later shuffle.
    std::vector<std::string> candidates;
    for (const OrderData& order : orders)
        for (const auto& id : order.itemIds)
            if (id.stringId.find("SeaFood") == std::string::npos && id.stringId.find("Beverages") == std::string::npos)
                candidates.push_back(id.stringId);
    if (candidates.size() < kAB1CandidateCount) {
        Engine::Log::Warning(std::string(NoCandidatesWarning));
        return GetControlData();
    }
    const FlashSaleAB1Data settings = flashSaleDataSO ? flashSaleDataSO->flashSaleAB1Data : FlashSaleAB1Data{};
    // The slot lists below are read by index, so settings that report a problem must not get that
    // far.
    if (std::optional<std::string> problem = settings.Problem()) {
        Engine::Log::Warning("[FlashSaleDataSelector] The AB1 settings do not fit (" + *problem +
                             "). Falling back to control flash sale data.");
        return GetControlData();
    }
    const IFlashSaleOrderSource* source = Orders();
    // A setting below 1 means no limit per chain, expressed as the largest count.
    const std::int32_t limit =
        settings.maxSameChainItem < 1 ? std::numeric_limits<std::int32_t>::max() : settings.maxSameChainItem;
    std::set<std::string> used;
    std::map<std::string, std::int32_t> chainCounts;
    std::vector<FlashSaleDealInfo> deals;
    for (std::size_t i = 0; i < settings.ItemTierList.size(); ++i) {
        const std::int32_t tier = settings.ItemTierList[i];
        std::optional<std::string> item = FindItemWithTier(candidates, tier, used, chainCounts, limit);
        if (!item) continue;
        used.insert(*item);
        if (std::optional<std::string> chain = source->ItemCategory(*item)) ++chainCounts[*chain];
        const std::string& currency = settings.currencyIdList[i].stringId;
        const auto& prices = currency == "Gem" ? settings.gemPriceList : settings.coinPriceList;
        FlashSaleDealInfo deal;
        // The slot number keeps ids distinct within the draw, and the sale handler later finds the
        // saved deal by this id.
        deal.dealId = "AB1_Deal_" + std::to_string(i) + "_" + *item;
        deal.stock = settings.itemQuantityList[i];
        deal.rewardData = Foundation::RewardData(*item, 1);
        deal.purchaseData = Foundation::RewardData(currency, prices[static_cast<std::size_t>(tier - 1)]);
        deals.push_back(std::move(deal));
    }
    if (deals.empty()) {
        Engine::Log::Warning(std::string(NoDealsWarning));
        return GetControlData();
    }
    return deals;
}

// Looks for an item of the desired tier, stepping down to tier 1 when none fits. An order item
// qualifies when its own level is at least the tier, and the answer is the item of its chain at
// exactly that tier: for tier 4, an order for a level 6 item can yield the level 4 one. If only
// level 3 items are open, the pass for tier 4 finds no candidates and tier 3 is tried.
std::optional<std::string> FlashSaleDataSelector::FindItemWithTier(const std::vector<std::string>& itemIds,
                                                                   std::int32_t desiredTier,
                                                                   const std::set<std::string>& usedItemIds,
                                                                   const std::map<std::string, std::int32_t>& chainCounts,
                                                                   std::int32_t chainLimit) {
    const IFlashSaleOrderSource* source = Orders();
    const auto chainOpen = [&](const std::string& id) {
        std::optional<std::string> chain = source->ItemCategory(id);
        return !chain || CountOf(chainCounts, *chain) < chainLimit;
    };
    for (std::int32_t tier = desiredTier; tier >= 1; --tier) {
        std::vector<std::string> candidates;
        for (const std::string& id : itemIds) {
            if (usedItemIds.count(id)) continue;
            const std::optional<std::int32_t> level = source->ItemLevel(id);
            if (level && *level >= tier && chainOpen(id)) candidates.push_back(id);
        }
        if (candidates.empty()) continue;
        ShuffleList(candidates);
        for (const std::string& id : candidates) {
            if (!chainOpen(id)) continue;
            const std::optional<std::string> chain = source->ItemCategory(id);
            if (!chain) continue;
            const std::optional<std::string> atTier = source->ItemAt(*chain, tier);
            if (atTier && !usedItemIds.count(*atTier)) return atTier;
        }
    }
    // Last resort: the first unused order item whose chain is open, in list order and whatever its
    // level.
    for (const std::string& id : itemIds)
        if (!usedItemIds.count(id) && chainOpen(id)) return id;
    return std::nullopt;
}

// Fisher-Yates from the end: each pass swaps a random pick into slot n - 1, which later passes
// leave alone. It relies on Range leaving out its upper bound, since k = n would point past the
// unshuffled part.
void FlashSaleDataSelector::ShuffleList(std::vector<std::string>& list) {
    for (std::size_t n = list.size(); n >= 2; --n) {
        const auto k = static_cast<std::size_t>(Random().Range(0, static_cast<int>(n)));
        std::swap(list[k], list[n - 1]);
    }
}

// Matches by reward and not by deal id, so a default whose reward is already on offer is skipped
// and the list can stay short. With 6 wanted, 4 drawn and 3 defaults of which one repeats a
// reward, the other two complete it. A longer list is returned uncut.
std::vector<FlashSaleDealInfo> FlashSaleDataSelector::FillMissingDealsFromDefault(std::vector<FlashSaleDealInfo> deals) const {
    const std::size_t wanted = flashSaleDataSO ? static_cast<std::size_t>(std::max(0, flashSaleDataSO->totalDeals)) : 0;
    if (deals.size() >= wanted || !flashSaleDataSO) return deals;
    std::set<std::string> offered;
    for (const FlashSaleDealInfo& deal : deals)
        if (!deal.rewardData.rewardId.stringId.empty()) offered.insert(deal.rewardData.rewardId.stringId);
    for (const FlashSaleDealInfo& fallback : flashSaleDataSO->defaultFlashSaleDeals) {
        if (deals.size() >= wanted) break;
        const std::string& reward = fallback.rewardData.rewardId.stringId;
        if (reward.empty() || offered.count(reward)) continue;
        offered.insert(reward);
        deals.push_back(fallback);
    }
    return deals;
}

}  // namespace Orvyn::CoreGame::DailyDeals
