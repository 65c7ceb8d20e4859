/*
 * Routes the hammer token between the reward store and the tile breaker's manager. The registered
 * factory adds the handler to the owner it is given, Init claims the reward ids in the store's
 * map, and adding and reading then go to the manager, looked up anew at each call.
 */
#include "features/tile_breaker/tile_breaker_data_handler.h"

#include "features/tile_breaker/tile_breaker_manager.h"
#include "persistence/rewards/reward_data_manager_builder.h"

namespace Orvyn::CoreGame {

void TileBreakerDataHandler::RegisterHandlerClass() {
    Persistence::RewardDataManagerBuilder::RegisterHandlerClass(
        kHandlerClass, [](Engine::GameObject& owner) -> Persistence::BaseDataHandler* {
            return owner.AddComponent<TileBreakerDataHandler>();
        });
}

void TileBreakerDataHandler::Init(Persistence::RewardIdMap& rewardItemTargetMapperDict) {
    ClaimRewardIds(rewardItemTargetMapperDict);
}

void TileBreakerDataHandler::AddRewardById(const std::string& rewardName, std::int32_t value) {
    if (rewardName != tileBrekerTokenId) return;
    if (auto* manager = FindOne<Feature::TileBreaker::TileBreakerManager>()) manager->AddHammer(value);
}

std::int32_t TileBreakerDataHandler::GetRewardValue(const std::string& rewardName) {
    if (rewardName != tileBrekerTokenId) return 0;
    const auto* manager = FindOne<Feature::TileBreaker::TileBreakerManager>();
    // Without a manager the balance reads as 0, which a caller cannot tell from an empty one.
    return manager ? manager->GetHammerCount() : 0;
}

}  // namespace Orvyn::CoreGame
