/*
 * Works out a race's numbers without keeping state; the random draws come from the caller's
 * source. DrawField makes the list of players left, BotTarget compares two of its entries to size
 * the bot list, and ShrinkBots applies that size.
 */
#include "features/pool_party/pool_party_race_rules.h"

#include <algorithm>
#include <cmath>

namespace Orvyn::Feature::PoolParty {

std::int32_t PoolPartyRaceRules::RoundHalfToEven(float value) {
    // The default rounding mode rounds to nearest with ties to even.
    return static_cast<std::int32_t>(std::nearbyint(value));
}

std::vector<std::int32_t> PoolPartyRaceRules::DrawField(std::int32_t winners, Engine::RandomSource& random) {
    const std::int32_t c = std::clamp(winners, 0, kPlayers);
    std::vector<std::int32_t> field{kPlayers};
    std::int32_t left = kPlayers;
    // Throughout the loop left equals c + toDrop, so a cut held to toDrop cannot go below the
    // winners. The share t is 0.5 for the first two milestones, then falls to 0.05. With 20
    // winners and every r at 1 the field is 100, 60, 40, 32, 28, 26, 25, 20.
    std::int32_t toDrop = kPlayers - c;
    for (std::int32_t i = 0; i < kMilestones; ++i) {
        const float r = random.Range(0.6f, 1.4f);
        const float f = static_cast<float>(i - 1) / 5.0f;
        const float t = f < 0.0f ? 0.5f : std::min(f, 1.0f) * -0.45f + 0.5f;
        const float share = t * static_cast<float>(toDrop);
        const float scaled = share * r;
        const std::int32_t cut = std::clamp(RoundHalfToEven(scaled), 0, toDrop);
        toDrop = left - cut < c ? 0 : toDrop - cut;
        left = std::max(left - cut, c);
        field.push_back(left);
    }
    // The rounded cuts may stop short of c (25 against 20 above), so the last entry is set
    // outright.
    field.back() = c;
    return field;
}

bool PoolPartyRaceRules::IsField(const std::vector<std::int32_t>& field) {
    if (field.size() != static_cast<std::size_t>(kMilestones) + 1 || field.front() != kPlayers) return false;
    for (std::size_t i = 1; i < field.size(); ++i)
        if (field[i] < 0 || field[i] > field[i - 1]) return false;
    return true;
}

std::size_t PoolPartyRaceRules::BotTarget(const std::vector<std::int32_t>& field, std::int32_t current,
                                          std::int32_t previous, std::size_t botCount) {
    const auto inField = [&field](std::int32_t index) {
        return index >= 0 && static_cast<std::size_t>(index) < field.size();
    };
    if (!inField(current) || !inField(previous)) return botCount;
    const std::int32_t a = field[static_cast<std::size_t>(previous)];
    const std::int32_t b = field[static_cast<std::size_t>(current)];
    const auto n = static_cast<std::int32_t>(botCount);
    if (b >= a || n < 1 || a <= 1) return botCount;
    const std::int32_t left = std::max(b, 0);
    if (left < 6) return static_cast<std::size_t>(std::min(left, n));
    // From 100 to 60 players, 17 bots become 60 / 99 * 17 = 10.3, so 10. The check for a <= 1
    // above keeps the divisor positive.
    const float proportion = static_cast<float>(left) / static_cast<float>(a - 1);
    std::int32_t k = std::clamp(RoundHalfToEven(proportion * static_cast<float>(n)), 0, n);
    // A milestone that loses anyone loses a bot too.
    if (k == n) k = n - 1;
    // The floor of 5 is applied last and can exceed botCount; ShrinkBots then removes nothing.
    return static_cast<std::size_t>(std::max(k, 5));
}

void PoolPartyRaceRules::ShrinkBots(std::vector<BotData>& bots, const std::vector<std::int32_t>& field,
                                    std::int32_t current, std::int32_t previous, Engine::RandomSource& random) {
    const std::size_t target = BotTarget(field, current, previous, bots.size());
    while (bots.size() > target) {
        const auto at = random.Range(0, static_cast<std::int32_t>(bots.size()));
        // The clamp keeps the index valid even if the draw returns its upper bound.
        bots.erase(bots.begin() + std::clamp(at, 0, static_cast<std::int32_t>(bots.size()) - 1));
    }
}

std::int32_t PoolPartyRaceRules::PrizeShare(std::int32_t prize, std::int32_t winners) {
    return winners > 0 ? prize / winners : 0;
}

}  // namespace Orvyn::Feature::PoolParty
