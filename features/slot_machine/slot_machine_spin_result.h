#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::SlotMachine {

// One symbol of the reels: its reward id names it and its quantity is the road points it gives
// on a spin that is no jackpot; the weights are its copies in the normal and the jackpot pool,
// and the jackpot value is what three of it pay (free spins, coins or road points by its id).
struct SlotMachineSpinDataConfig {
    Foundation::RewardData reward;
    std::int32_t normalprobability = 0;
    std::int32_t jackpotProbability = 0;
    std::int32_t jackpotValue = 0;
};
MZ_JSON_RECORD(SlotMachineSpinDataConfig, reward, normalprobability, jackpotProbability, jackpotValue)

// How many flying icons a symbol's points animation uses.
struct SlotMachineSpinAnimationConfg {
    KestrunFramework::ComponentId rewardId;
    std::int32_t normalCount = 0;
    std::int32_t multiplierCount = 0;
    std::int32_t jackpotCount = 0;
};
MZ_JSON_RECORD(SlotMachineSpinAnimationConfg, rewardId, normalCount, multiplierCount, jackpotCount)

// What one spin shows, one symbol per reel in reel order (each a copy with a reward of its own,
// so scaling it never touches the data), and the jackpot counter to store after it.
struct SlotMachineSpinResult {
    static constexpr const char* kFreeSpinId = "SlotMachine_FreeSpin";
    static constexpr const char* kCoinId = "Coin";

    std::vector<SlotMachineSpinDataConfig> spinData;
    std::int32_t spinCountSinceLastJackpot = 0;

    // At least one reel, and every reel shows reel 0's symbol.
    bool IsJackpot() const;
    bool IsFreeSpinJackpot() const;
    bool IsCoinJackpot() const;
    // Reel 0's jackpot value and id (0 and "" without reels).
    std::int32_t GetJackpotValue() const;
    std::string GetJackpotRewardId() const;
    // Scales by m: a free-spin jackpot and m of 1 stay; another jackpot scales its jackpot value
    // (every reel a copy of reel 0); otherwise every reel's points.
    void ApplyMultipier(std::int32_t multiplier);
    // A jackpot's value, else the sum of the reels' points (coin and free-spin symbols too).
    std::int32_t GetProgressPoint() const;
};

}  // namespace Orvyn::Feature::SlotMachine
