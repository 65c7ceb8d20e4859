/*
 * Turns the slot assets into deals: GetSelectedDeals makes a fresh weighted draw for each slot,
 * and GetDealInfoById finds a drawn deal again from its slot and its saved id.
 */
#include "economy/deals/daily_deal_data_selector.h"

#include "engine/core/log.h"

namespace Orvyn::CoreGame::DailyDeals {

std::optional<DailyDealInfo> DailyDealDataSelector::GetDealInfoById(int slotIndex, const std::string& dealId) const {
    if (const DailyDealsDataSO* slot = slotIndex >= 0 ? Slot(static_cast<std::size_t>(slotIndex)) : nullptr) {
        // Only the given slot's own list is searched, so an id that stands in another slot counts
        // as not valid.
        for (const DailyDealInfo& info : slot->dailyDealInfos)
            if (info.dealId == dealId) return info;
    }
    Engine::Log::Error("DealId is not valid!! : " + dealId);
    return std::nullopt;
}

std::vector<DailyDealInfo> DailyDealDataSelector::GetSelectedDeals() {
    std::vector<DailyDealInfo> deals;
    deals.reserve(dealsDataSOs.size());
    for (std::size_t i = 0; i < dealsDataSOs.size(); ++i) {
        // A null asset and a slot with nothing to draw end the same way, as no deal.
        std::optional<DailyDealInfo> drawn = dealsDataSOs[i] ? dealsDataSOs[i]->GetDealInfo(Random()) : std::nullopt;
        if (!drawn) {
            Engine::Log::Error("[DailyDealDataSelector] Deal slot " + std::to_string(i) + " has no deals to draw");
            drawn = DailyDealInfo{};
        }
        deals.push_back(std::move(*drawn));
    }
    return deals;
}

}  // namespace Orvyn::CoreGame::DailyDeals
