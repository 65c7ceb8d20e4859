/*
 * Works out which orders carry smileys, which progress term is due and which items a round pays
 * out, with no state kept between calls. Both assignments turn a difficulty into a count through
 * SmileyCountFor and return the new pairs of order and count for the caller to apply. The reward
 * draw feeds one Draw from one source after another until its target of distinct items is met, so
 * the order of the passes decides which items win. Randomness enters only there, for the target
 * and for the default items.
 */
#include "features/rave_reviews/rave_reviews_rules.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Orvyn::Feature::RaveReviews {

namespace {

using CoreGame::OrderSystem::OrderState;

// Cuts toward zero, so 3.9 becomes 3 and -0.5 becomes 0; the reward draw clamps the results
// afterwards.
std::int32_t Whole(float value) { return static_cast<std::int32_t>(std::trunc(value)); }

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// An empty id stands for an unknown chain or item and is dropped here, so lookups can be passed
// straight in. The order of insertion is kept, which ranks earlier sources above later ones.
void AddOnce(std::vector<std::string>& list, const std::string& id) {
    if (!id.empty() && !Contains(list, id)) list.push_back(id);
}

// One pass of the draw: the items of the chains' levels tmin..tmax, each once, until the
// target is reached.
class Draw {
public:
    // The sources are held by reference and must outlive the Draw.
    Draw(const RewardDrawSources& sources, std::size_t target, std::int32_t tmin, std::int32_t tmax)
        : sources_(sources), target_(target), tmin_(tmin), tmax_(tmax) {}

    bool Short() const { return items.size() < target_; }

    // A duplicate does not grow the list, so the walk goes on to the next level or chain. With
    // target 3 and levels 2 to 4, a first chain with three new items fills the draw and the second
    // chain is never asked.
    void AddFromChains(const std::vector<std::string>& chains) {
        for (const std::string& chain : chains) {
            for (std::int32_t level = tmin_; level <= tmax_ && Short(); ++level) {
                const std::optional<std::string> item = sources_.itemAt ? sources_.itemAt(chain, level) : std::nullopt;
                if (item) AddOnce(items, *item);
            }
            if (!Short()) return;
        }
    }

    std::vector<std::string> ChainsOf(const std::vector<std::string>& itemIds) const {
        std::vector<std::string> chains;
        for (const std::string& id : itemIds) AddOnce(chains, sources_.chainOf ? sources_.chainOf(id) : std::string());
        return chains;
    }

    std::vector<std::string> items;

private:
    const RewardDrawSources& sources_;
    std::size_t target_;
    std::int32_t tmin_;
    std::int32_t tmax_;
};

// The state None is not open here, although the hardest-first pass of the reward draw lets it
// through.
bool IsOpen(OrderState state) {
    return state == OrderState::Incomplete || state == OrderState::PartiallyComplete ||
           state == OrderState::RecentlyPartiallyComplete;
}

// The difficulties in the order the picks try them: the window from its top down, below it
// down to 1, then above it up to 100.
std::vector<std::int32_t> PickOrder(std::int32_t dmin, std::int32_t dmax) {
    // A window of 40 to 42 gives 42, 41, 40, then 39 down to 1, then 43 up to 100. Difficulty 0 is
    // not in the list, so such an order can only be reached by the hardest-first pass.
    std::vector<std::int32_t> order;
    for (std::int32_t d = dmax; d >= dmin; --d) order.push_back(d);
    for (std::int32_t d = dmin - 1; d >= 1; --d) order.push_back(d);
    for (std::int32_t d = dmax + 1; d <= 100; ++d) order.push_back(d);
    return order;
}

}  // namespace

std::int32_t SmileyCountFor(const std::vector<TierWiseSmileyData>& table, std::int32_t difficulty) {
    const auto d = static_cast<float>(difficulty);
    // Rows may share a bound: with rows 1 to 10 and 10 to 20, difficulty 10 takes whichever stands
    // first in the table.
    for (const TierWiseSmileyData& row : table)
        if (row.orderDifficultyRange.min <= d && d <= row.orderDifficultyRange.max) return row.smileyCount;
    return 0;
}

std::vector<OrderSmileyData> RoundStartAssignment(const std::vector<SmileyOrderFacts>& orders,
                                                  std::int32_t requiredSmileyCount,
                                                  const std::vector<TierWiseSmileyData>& table) {
    std::vector<OrderSmileyData> attached;
    std::int32_t remaining = requiredSmileyCount;
    for (const SmileyOrderFacts& order : orders) {
        if (order.carriesSmileys) continue;
        // An order no row covers still gets 1 here, whereas LevelChangeAssignment passes over a
        // count of 0.
        const std::int32_t smileys = std::max(1, SmileyCountFor(table, order.difficulty));
        remaining -= smileys;
        // With 5 required and counts 2, 2, 3 the remainder goes 3, 1, -2, so two orders are
        // attached with 4 smileys in total. A smaller order further on is not tried.
        if (remaining < 0) break;
        attached.push_back({order.orderId, smileys});
    }
    return attached;
}

std::vector<OrderSmileyData> LevelChangeAssignment(std::vector<SmileyOrderFacts> easiestFirst, std::int32_t remaining,
                                                   const std::vector<TierWiseSmileyData>& table) {
    std::vector<OrderSmileyData> attached;
    const auto count = static_cast<std::int64_t>(easiestFirst.size());
    if (remaining <= 0 || count == 0) return attached;
    // Signed indexes matter: the backward search starts at i - 1, which is -1 for the first order
    // and must end the search at once.
    for (std::int64_t i = 0; i < count && remaining > 0; i += 2) {
        if (easiestFirst[i].carriesSmileys) continue;
        std::int32_t smileys = SmileyCountFor(table, easiestFirst[i].difficulty);
        std::int64_t chosen = i;
        if (smileys > remaining) {
            // Since i is even, this walks the odd places that the outer loop skips. With 4
            // remaining and counts 1, 1, 2, 2, 3, places 0 and 2 take 3; place 4 needs 3 but 1 is
            // left, place 3 needs 2, and place 1 fits.
            for (std::int64_t back = i - 1; back >= 1; back -= 2) {
                if (easiestFirst[back].carriesSmileys) continue;
                smileys = SmileyCountFor(table, easiestFirst[back].difficulty);
                if (smileys <= remaining) {
                    chosen = back;
                    break;
                }
            }
        }
        if (smileys < 1) continue;
        // Marking the order keeps a later backward search from choosing it again. The list is the
        // function's own copy, so the caller's facts stay as they were.
        easiestFirst[chosen].carriesSmileys = true;
        attached.push_back({easiestFirst[chosen].orderId, smileys});
        remaining -= smileys;
        if (remaining < 1) break;
    }
    return attached;
}

std::optional<std::string> ProgressTooltipAfterServe(std::int32_t collected, std::int32_t required,
                                                     std::int32_t lastAdded) {
    if (required < 1 || collected >= required) return std::nullopt;
    if (collected == required - 1 || collected == required - 2) return std::string(kAlmostThereTerm);
    // Rounds up, so 7 required gives 4. Going from 2 to 4 crosses the half and shows the term;
    // going from 4 to 5 would not, and 5 is already caught by the check above.
    const std::int32_t half = (required + 1) / 2;
    if (collected >= half && collected - lastAdded < half) return std::string(kHalfWayThereTerm);
    return std::nullopt;
}

std::optional<std::string> ProgressTooltipOnSessionStart(std::int32_t collected, std::int32_t required) {
    if (required < 1 || collected >= required) return std::nullopt;
    if (collected == required - 1 || collected == required - 2) return std::string(kAlmostThereTerm);
    const std::int32_t half = (required + 1) / 2;
    // No last step is known at a session's start, so a narrow band replaces the crossing test.
    // With 10 required, 5 and 6 are half way, 8 and 9 almost there, and 7 shows nothing.
    if (collected == half || collected == half + 1) return std::string(kHalfWayThereTerm);
    return std::nullopt;
}

std::vector<std::string> SelectDynamicRewardItems(const RaveReviewsRoundWiseData& round,
                                                  const RaveReviewsRewardConfig& config,
                                                  const RewardDrawSources& sources, Engine::RandomSource& random) {
    const std::int32_t low = Whole(round.rewardItemCountRange.min);
    const std::int32_t high = Whole(round.rewardItemCountRange.max);
    // The upper end is exclusive, so equal ends would leave nothing to draw from and are taken as
    // a fixed count.
    const std::int32_t drawn = low == high ? low : random.Range(low, high);
    const auto target = static_cast<std::size_t>(std::max(0, drawn));

    const std::int32_t dmin = std::max(1, Whole(config.orderCompleteDifficultyRange.min));
    // Raising the top to at least the bottom keeps the window from being empty: a configured 0 to
    // 0 becomes 1 to 1.
    const std::int32_t dmax = std::max(dmin, Whole(config.orderCompleteDifficultyRange.max));
    const std::int32_t tmin = std::max(1, Whole(config.rewardItemTierRange.min));
    const std::int32_t tmax = std::max(tmin, Whole(config.rewardItemTierRange.max));
    Draw draw(sources, target, tmin, tmax);

    // The orders picked by their difficulty, nearest the preferred window first.
    std::set<std::size_t> picked;
    const std::vector<std::int32_t> pickOrder = PickOrder(dmin, dmax);
    for (std::int32_t pick = 0; pick < config.orderCompleteCount && draw.Short(); ++pick) {
        std::optional<std::size_t> found;
        for (std::int32_t d : pickOrder) {
            // Among open orders of equal difficulty the first in the list wins, and an order
            // already picked is passed over.
            for (std::size_t i = 0; i < sources.orders.size() && !found; ++i) {
                const RewardDrawOrder& order = sources.orders[i];
                if (!picked.contains(i) && IsOpen(order.state) && order.difficulty == d) found = i;
            }
            if (found) break;
        }
        if (!found) break;
        picked.insert(*found);
        const RewardDrawOrder& order = sources.orders[*found];
        draw.AddFromChains(draw.ChainsOf(order.notReadyItems));
        // The order's own missing items fill up what its chains could not, whatever their level.
        for (const std::string& id : order.notReadyItems)
            if (draw.Short()) AddOnce(draw.items, id);
    }

    // Every order not complete, hardest first.
    if (draw.Short()) {
        std::vector<const RewardDrawOrder*> hardestFirst;
        for (const RewardDrawOrder& order : sources.orders) hardestFirst.push_back(&order);
        // A stable sort keeps orders of equal difficulty in the order they were given.
        std::stable_sort(
            hardestFirst.begin(), hardestFirst.end(),
            [](const RewardDrawOrder* a, const RewardDrawOrder* b) { return a->difficulty > b->difficulty; });
        for (const RewardDrawOrder* order : hardestFirst) {
            if (!draw.Short()) break;
            if (order->state == OrderState::FullyComplete || order->state == OrderState::RecentlyFullyComplete)
                continue;
            draw.AddFromChains(draw.ChainsOf(order->notReadyItems));
        }
    }

    // The coming levels' orders, a bounded number of them.
    for (std::int32_t offset = 1; offset <= kMaxUpcomingLevelsScanned && draw.Short() && sources.upcomingLevelItems;
         ++offset) {
        const std::vector<std::string> items = sources.upcomingLevelItems(offset);
        // The first level without items ends the scan, even if later levels would have some.
        if (items.empty()) break;
        draw.AddFromChains(draw.ChainsOf(items));
    }

    std::vector<std::string> items = std::move(draw.items);
    const auto& defaults = sources.defaultRewardItemIds;
    // Repeats count toward the target here, so the loop ends even with a single default item. The
    // repeats are removed below, so the result can be shorter: two items, target 4 and one new
    // default give three.
    while (items.size() < target && !defaults.empty())
        items.push_back(defaults[static_cast<std::size_t>(random.Range(0, static_cast<int>(defaults.size())))]);

    std::vector<std::string> distinct;
    for (const std::string& id : items) AddOnce(distinct, id);
    if (distinct.size() > target) distinct.resize(target);
    return distinct;
}

}  // namespace Orvyn::Feature::RaveReviews
