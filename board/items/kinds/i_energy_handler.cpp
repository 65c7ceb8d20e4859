/*
 * Answers a board item's energy questions through whatever the scene library holds: an
 * IEnergyHandler decides alone when one is found, otherwise the reward store and the shortage
 * popup stand in.
 */
#include "board/items/kinds/i_energy_handler.h"

#include "board/items/base_item.h"
#include "persistence/rewards/currency_constants.h"
#include "persistence/rewards/i_currency_shortage_popup_handler.h"
#include "persistence/rewards/reward_data_manager.h"

namespace Orvyn::CoreGame {

bool ItemEnergy::HaveEnoughEnergy(const BaseItem& item, std::int32_t count) {
    if (const auto* energy = item.FindOne<IEnergyHandler>()) return energy->HaveEnoughEnergy(count);
    auto* rewards = item.FindOne<Persistence::RewardDataManager>();
    // With no reward store either, the answer is no, even for a count of 0. A balance equal to the
    // count is enough: 5 energy covers a cost of 5.
    return rewards && rewards->GetRewardValue(Persistence::CurrencyConstants::ENERGY) >= count;
}

void ItemEnergy::NotHaveEnoughEnergy(const BaseItem& item) {
    if (auto* energy = item.FindOne<IEnergyHandler>()) {
        energy->NotHaveEnoughEnergy();
        return;
    }
    if (auto* shortage = item.FindOne<Persistence::ICurrencyShortagePopupHandler>())
        shortage->HandlePopup(Persistence::CurrencyConstants::ENERGY);
}

}  // namespace Orvyn::CoreGame
