#pragma once

#include <memory>
#include <vector>

#include "economy/deals/base_deals_data_handler.h"
#include "economy/deals/daily_deals_data_so.h"
#include "engine/random/random.h"

namespace Orvyn::CoreGame::DailyDeals {

// Draws one deal per slot, each slot from its own weighted list.
class DailyDealDataSelector : public BaseDataSelector {
public:
    // The slot assets in slot order.
    std::vector<std::shared_ptr<DailyDealsDataSO>> dealsDataSOs;
    // Where the draws come from; the engine's source when none is set.
    Engine::RandomSource* random = nullptr;

    std::optional<DailyDealInfo> GetDealInfoById(int slotIndex, const std::string& dealId) const override;
    // A slot without deals gives an empty deal (logged), so the slots stay in step.
    std::vector<DailyDealInfo> GetSelectedDeals() override;

    std::size_t SlotCount() const { return dealsDataSOs.size(); }
    const DailyDealsDataSO* Slot(std::size_t index) const {
        return index < dealsDataSOs.size() ? dealsDataSOs[index].get() : nullptr;
    }

private:
    Engine::RandomSource& Random() const { return random ? *random : Engine::Random::Source(); }
};

}  // namespace Orvyn::CoreGame::DailyDeals
