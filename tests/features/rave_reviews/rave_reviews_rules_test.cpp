// The rave reviews' decisions over plain facts: which orders get smileys at a round's start and
// at a level change, when the board button's tooltip speaks, and which items a round's reward
// draws (scripted random numbers).

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/random/random.h"
#include "features/rave_reviews/rave_reviews_data_so.h"
#include "features/rave_reviews/rave_reviews_rules.h"

namespace {

using namespace Orvyn::Feature::RaveReviews;
using Orvyn::CoreGame::OrderSystem::OrderState;

// Difficulty d asks for the count given for it; the orders are named by position.
std::vector<TierWiseSmileyData> TableOf(const std::map<int, int>& countByDifficulty) {
    std::vector<TierWiseSmileyData> table;
    for (const auto& [difficulty, count] : countByDifficulty)
        table.push_back({{static_cast<float>(difficulty), static_cast<float>(difficulty)}, count});
    return table;
}

std::vector<SmileyOrderFacts> Orders(const std::vector<int>& difficulties, const std::vector<bool>& carrying = {}) {
    std::vector<SmileyOrderFacts> orders;
    for (std::size_t i = 0; i < difficulties.size(); ++i)
        orders.push_back({"O" + std::to_string(i), difficulties[i], i < carrying.size() && carrying[i]});
    return orders;
}

std::vector<std::pair<std::string, int>> Pairs(const std::vector<OrderSmileyData>& attached) {
    std::vector<std::pair<std::string, int>> pairs;
    for (const OrderSmileyData& entry : attached) pairs.emplace_back(entry.orderId, entry.smileyCount);
    return pairs;
}

using Attached = std::vector<std::pair<std::string, int>>;

TEST(RaveReviewsRulesTest, ARoundStartSharesTheRequirementInStripOrderAndStopsAtTheFirstThatWouldExceedIt) {
    // Difficulties 1..4 ask for 4, 3, 5 and 2.
    const auto table = TableOf({{1, 4}, {2, 3}, {3, 5}, {4, 2}});
    EXPECT_EQ(Pairs(RoundStartAssignment(Orders({1, 2, 3, 4}), 10, table)), (Attached{{"O0", 4}, {"O1", 3}}))
        << "the third would leave -2: neither it nor the fourth gets smileys";
    // An order that carries smileys already is passed over and costs nothing.
    EXPECT_EQ(Pairs(RoundStartAssignment(Orders({1, 2, 4}, {true}), 5, table)), (Attached{{"O1", 3}, {"O2", 2}}));
    // A count of 0 from the table, or a difficulty the table does not cover, attaches 1.
    EXPECT_EQ(Pairs(RoundStartAssignment(Orders({7, 9}), 10, TableOf({{7, 0}}))), (Attached{{"O0", 1}, {"O1", 1}}));
    // Exactly the requirement is allowed.
    EXPECT_EQ(Pairs(RoundStartAssignment(Orders({1, 2}), 7, table)), (Attached{{"O0", 4}, {"O1", 3}}));
}

TEST(RaveReviewsRulesTest, ALevelChangeVisitsEveryOtherOrderAndLooksBackForOneThatFits) {
    struct Case {
        const char* name;
        std::vector<int> difficulties;
        std::vector<bool> carrying;
        int remaining;
        std::map<int, int> counts;
        Attached expected;
    };
    const Case cases[] = {
        {"positions 0 and 2 take 1 and 3, the list ends",
         {1, 2, 3, 6},
         {},
         5,
         {{1, 1}, {2, 2}, {3, 3}, {6, 6}},
         {{"O0", 1}, {"O2", 3}}},
        {"the third's 6 exceed 2: the second, looked back at, takes 2",
         {1, 2, 6},
         {true},
         2,
         {{1, 1}, {2, 2}, {6, 6}},
         {{"O1", 2}}},
        {"nothing fits: the even order takes the count looked up last",
         {1, 5, 6},
         {true},
         2,
         {{5, 4}, {6, 6}},
         {{"O2", 4}}},
        {"nothing is needed", {1, 2}, {}, 0, {{1, 1}, {2, 2}}, {}},
        {"a count below 1 is passed over", {1, 2, 3}, {}, 4, {{1, 0}, {3, 2}}, {{"O2", 2}}},
        {"the pass ends once nothing more is needed", {1, 2, 3, 4, 5}, {}, 2, {{1, 2}, {3, 1}, {5, 1}}, {{"O0", 2}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pairs(LevelChangeAssignment(Orders(c.difficulties, c.carrying), c.remaining, TableOf(c.counts))),
                  c.expected)
            << c.name;
}

TEST(RaveReviewsRulesTest, TheTooltipSpeaksAtTheHalfAndJustBeforeTheEnd) {
    struct Case {
        int collected, required, lastAdded;
        std::optional<std::string> afterServe;
        std::optional<std::string> onSessionStart;
    };
    const std::string almost = kAlmostThereTerm;
    const std::string half = kHalfWayThereTerm;
    const Case cases[] = {
        {6, 10, 3, half, half},  // 3 -> 6 crosses the half (5)
        {7, 10, 1, std::nullopt, std::nullopt},
        {5, 10, 5, half, half},
        {6, 10, 1, std::nullopt, half},  // already past the half before this serve
        {8, 10, 2, almost, almost},
        {9, 10, 1, almost, almost},
        {10, 10, 1, std::nullopt, std::nullopt},
        {4, 10, 4, std::nullopt, std::nullopt},
        {0, 0, 0, std::nullopt, std::nullopt},
        {3, 5, 3, almost, almost},  // H = 3 rounds up, but R - 2 wins
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProgressTooltipAfterServe(c.collected, c.required, c.lastAdded), c.afterServe)
            << c.collected << "/" << c.required;
        EXPECT_EQ(ProgressTooltipOnSessionStart(c.collected, c.required), c.onSessionStart)
            << c.collected << "/" << c.required;
    }
}

TEST(RaveReviewsRulesTest, TheRoundTableRepeatsItsLastEntry) {
    RaveReviewsDataSO asset;
    EXPECT_EQ(asset.GetRaveReviewsRoundWiseData(1), nullptr);
    asset.raveReviewsRoundWiseDataList = {{1, 10, {}}, {2, 15, {}}, {3, 20, {}}};
    for (int round = 1; round <= 3; ++round) EXPECT_EQ(asset.GetRaveReviewsRoundWiseData(round)->round, round);
    EXPECT_EQ(asset.GetRaveReviewsRoundWiseData(4)->requiredSmileyCount, 20);
    EXPECT_EQ(asset.GetRaveReviewsRoundWiseData(40)->requiredSmileyCount, 20);
}

// Three chains of five levels each, "<level>_<Chain>"; the coming levels as the test sets them.
class RewardDrawTest : public ::testing::Test {
protected:
    Engine::ScriptedRandom random;
    RaveReviewsRoundWiseData round{1, 10, {3, 3}};
    RaveReviewsRewardConfig config{2, {2, 3}, {1, 2}};
    RewardDrawSources sources;
    std::map<int, std::vector<std::string>> upcoming;
    int upcomingAsked = 0;

    void SetUp() override {
        sources.chainOf = [](const std::string& itemId) {
            const auto cut = itemId.find('_');
            return cut == std::string::npos ? std::string() : itemId.substr(cut + 1);
        };
        sources.itemAt = [](const std::string& chain, int level) -> std::optional<std::string> {
            if (chain != "Pizza" && chain != "Honey" && chain != "Dessert") return std::nullopt;
            if (level < 1 || level > 5) return std::nullopt;
            return std::to_string(level) + "_" + chain;
        };
        sources.upcomingLevelItems = [this](int offset) {
            ++upcomingAsked;
            auto it = upcoming.find(offset);
            return it == upcoming.end() ? std::vector<std::string>{} : it->second;
        };
    }
    static RewardDrawOrder Order(const std::string& id, int difficulty, std::vector<std::string> notReady,
                                 OrderState state = OrderState::Incomplete) {
        return {id, difficulty, state, std::move(notReady)};
    }
    std::vector<std::string> Draw() { return SelectDynamicRewardItems(round, config, sources, random); }
};

TEST_F(RewardDrawTest, TheTargetIsDrawnFromTheRangeWithTheMaximumLeftOut) {
    sources.orders = {Order("A", 3, {"4_Pizza"}), Order("B", 2, {"3_Honey"})};
    // Equal ends need no draw.
    EXPECT_EQ(Draw().size(), 3u);
    EXPECT_EQ(random.Remaining(), 0u);
    round.rewardItemCountRange = {2.9f, 5.7f};
    for (int drawn : {2, 4}) {
        random.PushInt(drawn);
        EXPECT_EQ(Draw().size(), static_cast<std::size_t>(drawn));
    }
}

TEST_F(RewardDrawTest, OrdersNearestThePreferredDifficultyGiveTheirChainsFirst) {
    // The window is 2..3 from the top: C (3) first, then A (2); D is complete and never picked.
    sources.orders = {Order("A", 2, {"2_Honey"}), Order("D", 3, {"2_Dessert"}, OrderState::FullyComplete),
                      Order("C", 3, {"5_Pizza"}, OrderState::PartiallyComplete)};
    round.rewardItemCountRange = {4, 4};
    // C's chain, then (still short) its not-ready id itself, then A's chain.
    EXPECT_EQ(Draw(), (std::vector<std::string>{"1_Pizza", "2_Pizza", "5_Pizza", "1_Honey"}));

    // One pick only.
    config.orderCompleteCount = 1;
    round.rewardItemCountRange = {3, 3};
    EXPECT_EQ(Draw(), (std::vector<std::string>{"1_Pizza", "2_Pizza", "5_Pizza"}));
}

TEST_F(RewardDrawTest, ThenEveryOpenOrderHardestFirstThenTheComingLevels) {
    config.orderCompleteCount = 0;
    sources.orders = {Order("A", 1, {"3_Honey"}), Order("B", 9, {"3_Pizza"}),
                      Order("C", 20, {"1_Dessert"}, OrderState::RecentlyFullyComplete)};
    round.rewardItemCountRange = {6, 6};
    upcoming[1] = {"4_Dessert"};
    EXPECT_EQ(Draw(), (std::vector<std::string>{"1_Pizza", "2_Pizza", "1_Honey", "2_Honey", "1_Dessert", "2_Dessert"}));
}

TEST_F(RewardDrawTest, ComingLevelsThatGiveNothingNewAreScannedABoundedNumberOfTimesThenTheDefaultsFill) {
    // Content that repeats its last level for ever: every coming level asks for the same chain.
    config.orderCompleteCount = 0;
    sources.orders = {Order("A", 2, {"1_Pizza"})};
    for (int offset = 1; offset <= 1000; ++offset) upcoming[offset] = {"3_Pizza"};
    sources.defaultRewardItemIds = {"1_Honey", "1_Dessert"};
    round.rewardItemCountRange = {4, 4};
    random.PushInt(1);
    random.PushInt(1);
    random.PushInt(0);
    const std::vector<std::string> items = Draw();
    EXPECT_EQ(upcomingAsked, kMaxUpcomingLevelsScanned);
    // Repeats are allowed in the draw and removed after it: the list may end short.
    EXPECT_EQ(items, (std::vector<std::string>{"1_Pizza", "2_Pizza", "1_Dessert"}));
    EXPECT_EQ(random.Remaining(), 1u);
}

TEST_F(RewardDrawTest, NothingToDrawFromGivesAnEmptyList) {
    round.rewardItemCountRange = {3, 3};
    EXPECT_TRUE(Draw().empty());
    EXPECT_EQ(upcomingAsked, 1) << "the first level without orders ends the scan";
}

}  // namespace
