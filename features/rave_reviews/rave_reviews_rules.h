#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/orders/order_state.h"
#include "engine/random/random.h"
#include "features/rave_reviews/rave_reviews_round_data.h"
#include "features/rave_reviews/rave_reviews_saved_data.h"

namespace Orvyn::Feature::RaveReviews {

// The rave reviews' decisions over plain facts of the board, so the handler only gathers the
// facts and carries the results out.

inline constexpr const char* kAlmostThereTerm = "Almost there!";
inline constexpr const char* kHalfWayThereTerm = "Half way there!";
// How many coming levels the reward draw looks at for chains before it falls back to the
// default items: content that repeats its last levels would otherwise be scanned for ever.
inline constexpr std::int32_t kMaxUpcomingLevelsScanned = 20;

// An order as the assignments see it.
struct SmileyOrderFacts {
    std::string orderId;
    std::int32_t difficulty = 0;
    bool carriesSmileys = false;
};

// The count of the first row whose range holds the difficulty; 0 when none does.
std::int32_t SmileyCountFor(const std::vector<TierWiseSmileyData>& table, std::int32_t difficulty);

// A round's start: the orders in the strip's order, each without smileys given its count (at
// least 1) while the round's requirement is not exceeded; the first that would exceed it ends
// the pass.
std::vector<OrderSmileyData> RoundStartAssignment(const std::vector<SmileyOrderFacts>& orders,
                                                  std::int32_t requiredSmileyCount,
                                                  const std::vector<TierWiseSmileyData>& table);

// A level change within a round: `easiestFirst` sorted by difficulty; every other order from
// the first is offered the smileys still needed, an order whose count is too large swapping
// for the nearest fitting one between it and the start.
std::vector<OrderSmileyData> LevelChangeAssignment(std::vector<SmileyOrderFacts> easiestFirst, std::int32_t remaining,
                                                   const std::vector<TierWiseSmileyData>& table);

// The board button's tooltip term after a served smiley order of `lastAdded` smileys, and at a
// session's start; none when nothing is due.
std::optional<std::string> ProgressTooltipAfterServe(std::int32_t collected, std::int32_t required,
                                                     std::int32_t lastAdded);
std::optional<std::string> ProgressTooltipOnSessionStart(std::int32_t collected, std::int32_t required);

// An order as the reward draw sees it.
struct RewardDrawOrder {
    std::string orderId;
    std::int32_t difficulty = 0;
    CoreGame::OrderSystem::OrderState state = CoreGame::OrderSystem::OrderState::None;
    std::vector<std::string> notReadyItems;
};

// What the reward draw reads of the game.
struct RewardDrawSources {
    // The current orders of difficulty 0 to 100, in the strip handler's order.
    std::vector<RewardDrawOrder> orders;
    // The chain of an item ("" when unknown) and a chain's item at a level (none when the chain
    // has none there).
    std::function<std::string(const std::string& itemId)> chainOf;
    std::function<std::optional<std::string>(const std::string& chainId, std::int32_t level)> itemAt;
    // The item ids of the orders of the level `offset` levels ahead; empty when it has none.
    std::function<std::vector<std::string>(std::int32_t offset)> upcomingLevelItems;
    std::vector<std::string> defaultRewardItemIds;
};

// The round reward's distinct item ids (at most the drawn target), from the orders picked by
// difficulty, then every open order hardest first, then the coming levels (at most
// kMaxUpcomingLevelsScanned), then the default items at random.
std::vector<std::string> SelectDynamicRewardItems(const RaveReviewsRoundWiseData& round,
                                                  const RaveReviewsRewardConfig& config,
                                                  const RewardDrawSources& sources, Engine::RandomSource& random);

}  // namespace Orvyn::Feature::RaveReviews
