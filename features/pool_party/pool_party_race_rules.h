#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/random/random.h"
#include "features/pool_party/pool_party_race_data.h"

namespace Orvyn::Feature::PoolParty {

// The arithmetic of a race, apart from the manager so that the numbers are checked on their own:
// the field drawn at the start, the bots shown after each milestone and the prize share. The
// computations run in single precision and round halves to the even number, as the race's
// published examples do.
class PoolPartyRaceRules {
public:
    PoolPartyRaceRules() = delete;

    static constexpr std::int32_t kMilestones = 7;
    static constexpr std::int32_t kPlayers = 100;
    static constexpr std::size_t kStartBots = 17;

    // The value rounded to the nearest whole number, halves to the even one (12.5 gives 12).
    static std::int32_t RoundHalfToEven(float value);

    // The players in the race before the first milestone (100) and after milestones 1 to 6,
    // then the winners: eight entries. Each milestone cuts a share of the players still to drop
    // out, scaled by a draw from [0.6, 1.4]; winners outside 0 to 100 are held within.
    static std::vector<std::int32_t> DrawField(std::int32_t winners, Engine::RandomSource& random);
    // Eight counts in 0 to 100, the first 100, none above the one before.
    static bool IsField(const std::vector<std::int32_t>& field);

    // How many bots stay shown when the field goes from entry `previous` to entry `current`;
    // the count itself when nothing changes (no drop, no bots, an index outside the field).
    static std::size_t BotTarget(const std::vector<std::int32_t>& field, std::int32_t current, std::int32_t previous,
                                 std::size_t botCount);
    // Removes bots at random until BotTarget remain.
    static void ShrinkBots(std::vector<BotData>& bots, const std::vector<std::int32_t>& field, std::int32_t current,
                           std::int32_t previous, Engine::RandomSource& random);

    // The prize divided among the winners (integer division); 0 without winners.
    static std::int32_t PrizeShare(std::int32_t prize, std::int32_t winners);
};

}  // namespace Orvyn::Feature::PoolParty
