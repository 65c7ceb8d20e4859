/*
 * Chooses the flight for one claimed reward and starts it without asking for a callback, so the
 * caller has to pace successive flights itself.
 */
#include "ui/reward_popup/claimed_reward_flight.h"

#include "engine/scene/transform.h"
#include "persistence/rewards/reward_data_manager.h"
#include "ui/reward_popup/i_reward_flights.h"

namespace Orvyn::UI {

void ClaimedRewardFlight::Fly(IRewardFlights& flights, const Persistence::RewardDataManager* rewards,
                              const std::string& rewardId, Engine::Transform* from, bool characterToPlayButton) {
    // Without a reward store this test fails and the reward flies as currency icons.
    if (rewards && rewards->IsIdManagedByCharacter(rewardId)) {
        if (characterToPlayButton)
            flights.PlayRewardCollectionAnimation(rewardId, from, nullptr);
        else
            flights.PlayCharacterRewardCollectionAnimation(rewardId, from, nullptr);
        return;
    }
    // A reward that has no widget starts its icons from the world origin.
    const Engine::Vector3 start = from ? from->position() : Engine::Vector3(0, 0, 0);
    flights.PlayCurrencyCollectAnimation(rewardId, start, IconCount, 0.0f, nullptr, nullptr);
}

}  // namespace Orvyn::UI
