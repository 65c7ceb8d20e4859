#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "persistence/rewards/value_data_handlers.h"

namespace Orvyn::Collections {

// The counts of the packs, kept among the reward values (pack id to count). A count may go
// below 0: the tutorial opens its pack whatever the count is. Ids configured after a save was
// made start at 0 on first use (the common value handler's rule).
class CollectionPacketDataHandler : public Persistence::RewardValueDataHandler {
public:
    static constexpr const char* kPrefsKey = "CollectionPacketDataHandler";

    // The class name of the reward store's set-up (assets/data/rewards/reward_handlers.json).
    static constexpr const char* kHandlerClass = "CollectionPacketDataHandler";

    CollectionPacketDataHandler();

    // Makes the class known to the reward store's builder; call before the store is built.
    static void RegisterHandlerClass();

    // The starting counts, not reported as a starting balance (packs are no currency).
    void InitBasicData() override;
    // Counted, then reported as a pack collected from a reward.
    void AddRewardById(const std::string& rewardName, std::int32_t value) override;

    // The first pack id of the count map, in its order, with a count of 1 or more; empty when
    // none.
    std::string GetPackForUnlock() const;

protected:
    void RaiseChange(const std::string& id, std::int32_t oldValue, std::int32_t newValue) override;
};

}  // namespace Orvyn::Collections
