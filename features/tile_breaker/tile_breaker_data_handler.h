#pragma once

#include <cstdint>
#include <string>

#include "persistence/rewards/base_data_handler.h"

namespace Orvyn::CoreGame {

// Connects the hammer token to the reward store: a hammer reward from anywhere (a hammer pack,
// a developer tool) lands in the tile breaker's balance. It keeps no values of its own.
class TileBreakerDataHandler : public Persistence::BaseDataHandler {
public:
    // The class name of the reward store's set-up (assets/data/rewards/reward_handlers.json).
    static constexpr const char* kHandlerClass = "TileBreakerDataHandler";
    // The hammer token's reward id.
    std::string tileBrekerTokenId = "Hammer";

    // Makes the class known to the reward store's builder; call before the store is built.
    static void RegisterHandlerClass();

    void Init(Persistence::RewardIdMap& rewardItemTargetMapperDict) override;
    void InitBasicData() override {}
    // The hammer id (exactly) goes to the manager; any other id is ignored.
    void AddRewardById(const std::string& rewardName, std::int32_t value) override;
    void SetData(const std::string&) override {}
    std::string GetData() override { return {}; }
    // The balance lives in the event's record.
    std::int32_t GetRewardValue(const std::string& rewardName) override;
};

}  // namespace Orvyn::CoreGame
