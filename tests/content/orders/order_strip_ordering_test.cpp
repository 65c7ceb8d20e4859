// The order strip's display order, as a table: state first, then the long, wave-rush and
// pool-party orders moved to their places.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/orders/views/order_strip_ordering.h"

namespace {

using Orvyn::OrderType;
using Orvyn::CoreGame::OrderSystem::OrderState;

// The ordering code sees a card only through the two callbacks passed in Arranged, so the table
// needs no scene and no real order.
struct Card {
    std::string id;
    OrderType type = OrderType::Normal;
    OrderState state = OrderState::Incomplete;
};

// Takes the cards by value because Arrange reorders the vector in place. Only the ids come back,
// so a mismatch prints as two short lists of names.
std::vector<std::string> Arranged(std::vector<Card> cards) {
    Orvyn::CoreGame::OrderStripOrdering::Arrange(
        cards, [](const Card& c) { return c.type; }, [](const Card& c) { return c.state; });
    std::vector<std::string> ids;
    for (const Card& c : cards) ids.push_back(c.id);
    return ids;
}

struct Case {
    const char* name;
    std::vector<Card> cards;
    std::vector<std::string> expected;
};

constexpr OrderType N = OrderType::Normal;
constexpr OrderType L = OrderType::Long;
constexpr OrderType W = OrderType::WaveRush;
constexpr OrderType P = OrderType::PoolParty;
// Listed from the lowest rank in the strip to the highest: the first full row of the table sorts
// RecentFull, Full, RecentPart, Part, In.
constexpr OrderState In = OrderState::Incomplete;
constexpr OrderState Part = OrderState::PartiallyComplete;
constexpr OrderState RecentPart = OrderState::RecentlyPartiallyComplete;
constexpr OrderState Full = OrderState::FullyComplete;
constexpr OrderState RecentFull = OrderState::RecentlyFullyComplete;

TEST(OrderStripOrdering, FollowsTheStateAndKindRules) {
    // Traced for the row with l1 and l2: by state the strip is a, l1, l2; l1 is the first long
    // order and not complete, so it goes to the end and leaves a, l2, l1. In the wave-rush row the
    // state order a, w1, w2 becomes w2, a, w1.
    const std::vector<Case> cases = {
        {"empty strip", {}, {}},
        {"highest state first, equal states keep their order",
         {{"a", N, In}, {"b", N, Full}, {"c", N, Part}, {"d", N, RecentFull}, {"e", N, Part}, {"f", N, RecentPart}},
         {"d", "b", "f", "c", "e", "a"}},
        {"an incomplete long order goes last",
         {{"long", L, Part}, {"a", N, In}, {"b", N, Full}},
         {"b", "a", "long"}},
        {"a complete long order goes first",
         {{"a", N, RecentFull}, {"long", L, Full}, {"b", N, In}},
         {"long", "a", "b"}},
        {"pool party, then wave rush, then the rest, the incomplete long order last",
         {{"long", L, In}, {"a", N, Full}, {"wave", W, In}, {"pool", P, In}, {"b", N, Part}},
         {"pool", "wave", "a", "b", "long"}},
        {"only the last wave-rush order moves to the front",
         {{"w1", W, In}, {"a", N, Full}, {"w2", W, In}},
         {"w2", "a", "w1"}},
        {"only the first long order is moved",
         {{"l1", L, Part}, {"l2", L, In}, {"a", N, Full}},
         {"a", "l2", "l1"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Arranged(c.cards), c.expected) << c.name;
}

}  // namespace
