/*
 * Draws a pack's reward list into its slots, and later starts the collect animations for a list
 * the caller passes again. The flights start from the container's own transform, so they do not
 * depend on what SetData last drew.
 */
#include "features/iap_offer/views/reward_container.h"

#include "persistence/rewards/reward_data_manager.h"
#include "ui/reward_popup/i_reward_flights.h"

namespace Orvyn::Feature::IAPOffer {

void RewardContainer::SetData(const std::vector<Foundation::RewardData>& rewardDatas) {
    // The loop runs over slots, so a shorter list clears old ones: with four slots and two
    // rewards, slots 2 and 3 go inactive. Rewards past the last slot are not drawn.
    for (std::size_t i = 0; i < _rewardViews.size(); ++i) {
        RewardView* view = _rewardViews[i].get();
        if (!view) continue;
        const bool shown = i < rewardDatas.size();
        view->gameObject()->SetActive(shown);
        if (shown) view->SetData(rewardDatas[i]);
    }
}

RewardView* RewardContainer::ViewOf(std::size_t index) const {
    return index < _rewardViews.size() ? _rewardViews[index].get() : nullptr;
}

void RewardContainer::FlyRewards(const std::vector<Foundation::RewardData>& rewardDatas) const {
    auto* flights = ml() ? FindOne<UI::IRewardFlights>() : nullptr;
    if (!flights) return;
    // Without this manager every reward takes the currency flight.
    const auto* rewards = FindOne<Persistence::RewardDataManager>();
    for (const Foundation::RewardData& reward : rewardDatas) {
        const std::string& id = reward.rewardId.stringId;
        if (rewards && rewards->IsIdManagedByCharacter(id))
            flights->PlayRewardCollectionAnimation(id, transform(), {});
        else
            flights->PlayCurrencyCollectAnimation(id, transform()->position(), kFlightIcons, 0, {}, {});
    }
}

}  // namespace Orvyn::Feature::IAPOffer
