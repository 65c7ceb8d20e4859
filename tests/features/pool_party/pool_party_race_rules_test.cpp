// The race's numbers: the field drawn at the start (single precision, halves to even), the bots
// shown as it shrinks, and the prize share, against the published examples.

#include <gtest/gtest.h>

#include <vector>

#include "engine/random/random.h"
#include "features/pool_party/pool_party_race_rules.h"

namespace {

using Orvyn::Feature::PoolParty::BotData;
using Orvyn::Feature::PoolParty::PoolPartyRaceRules;
using Field = std::vector<std::int32_t>;

TEST(PoolPartyRaceRules, TheFieldAsThePublishedExamples) {
    const struct {
        std::int32_t winners;
        float r;
        Field field;
    } cases[] = {
        {20, 1.0f, {100, 60, 40, 32, 28, 26, 25, 20}},
        // The second cut is 12.5, which rounds to 12.
        {50, 1.0f, {100, 75, 63, 58, 55, 54, 53, 50}},
        // The first cut is 59.5, which rounds to 60.
        {15, 1.4f, {100, 40, 22, 18, 17, 16, 16, 15}},
        {0, 1.0f, {100, 50, 25, 15, 10, 8, 7, 0}},
        // Winners beyond the players are held at 100.
        {130, 1.0f, {100, 100, 100, 100, 100, 100, 100, 100}},
    };
    for (const auto& c : cases) {
        Engine::ScriptedRandom draws;
        for (int i = 0; i < 7; ++i) draws.PushFloat(c.r);
        const Field field = PoolPartyRaceRules::DrawField(c.winners, draws);
        EXPECT_EQ(field, c.field) << c.winners << " winners, r " << c.r;
        EXPECT_TRUE(PoolPartyRaceRules::IsField(field));
    }
}

TEST(PoolPartyRaceRules, RoundsHalvesToEven) {
    EXPECT_EQ(PoolPartyRaceRules::RoundHalfToEven(12.5f), 12);
    EXPECT_EQ(PoolPartyRaceRules::RoundHalfToEven(59.5f), 60);
    EXPECT_EQ(PoolPartyRaceRules::RoundHalfToEven(8.2f), 8);
    EXPECT_EQ(PoolPartyRaceRules::RoundHalfToEven(3.5f), 4);
}

TEST(PoolPartyRaceRules, TheShownBotsShrinkWithTheField) {
    const Field field{100, 60, 40, 32, 28, 26, 25, 20};
    std::size_t bots = 17;
    std::vector<std::size_t> shown;
    for (int m = 1; m <= 6; ++m) shown.push_back(bots = PoolPartyRaceRules::BotTarget(field, m, m - 1, bots));
    EXPECT_EQ(shown, (std::vector<std::size_t>{10, 7, 6, 5, 5, 5}));

    // One player of 100 lost still costs a bot; below 6 players the bots are the players left.
    EXPECT_EQ(PoolPartyRaceRules::BotTarget({100, 99}, 1, 0, 17), 16u);
    EXPECT_EQ(PoolPartyRaceRules::BotTarget({100, 40, 4}, 2, 1, 7), 4u);
    EXPECT_EQ(PoolPartyRaceRules::BotTarget({100, 40, 0}, 2, 1, 7), 0u);
    // No drop, no bots, or an entry beyond the field (a time-up after the finish): unchanged.
    EXPECT_EQ(PoolPartyRaceRules::BotTarget(field, 7, 7, 5), 5u);
    EXPECT_EQ(PoolPartyRaceRules::BotTarget(field, 1, 0, 0), 0u);
    EXPECT_EQ(PoolPartyRaceRules::BotTarget(field, 8, 7, 5), 5u);
}

TEST(PoolPartyRaceRules, ShrinkingRemovesDrawnBots) {
    std::vector<BotData> bots;
    for (int i = 0; i < 17; ++i) bots.push_back({std::to_string(i), "P", "F"});
    Engine::ScriptedRandom draws;
    for (int at : {0, 15, 3, 3, 0, 0, 0}) draws.PushInt(at);
    PoolPartyRaceRules::ShrinkBots(bots, {100, 60}, 1, 0, draws);
    ASSERT_EQ(bots.size(), 10u);
    EXPECT_EQ(bots.front().botId, "6");
    EXPECT_EQ(bots.back().botId, "15") << "bot 16 went second, at the drawn index 15";
    EXPECT_EQ(draws.Remaining(), 0u);
}

TEST(PoolPartyRaceRules, ThePrizeShare) {
    EXPECT_EQ(PoolPartyRaceRules::PrizeShare(500, 20), 25);
    EXPECT_EQ(PoolPartyRaceRules::PrizeShare(500, 30), 16);
    EXPECT_EQ(PoolPartyRaceRules::PrizeShare(500, 0), 0);
}

}  // namespace
