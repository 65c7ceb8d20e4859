/*
 * Checks adding without duplicates, random picks and two shuffles. Scripted random sources replay
 * fixed draws, which makes the picks and the key-based shuffle exact and shows by the leftover
 * count that the whole script was used. The other shuffle is judged by statistics and by the
 * elements it preserves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/random/random.h"
#include "foundation/utilities/list_extension.h"

using Orvyn::Foundation::ListExtension;
using Orvyn::Foundation::ListExtensions;

TEST(ListExtensionTest, AddsOnlyWhatIsNotListed) {
    std::vector<std::string> ids{"Coin", "Gem"};
    ListExtension::AddIfNotContains(ids, std::string("Coin"));
    EXPECT_EQ(ids, (std::vector<std::string>{"Coin", "Gem"}));
    // Energy appears twice in the added range and once in the result, so each item is also checked
    // against those just added.
    ListExtension::AddRangeIfNotContains(ids, std::vector<std::string>{"Gem", "Energy", "Energy", "Star"});
    EXPECT_EQ(ids, (std::vector<std::string>{"Coin", "Gem", "Energy", "Star"}));
}

TEST(ListExtensionTest, RandomPicksUseTheGivenSource) {
    const std::vector<int> list{10, 20, 30};
    // The script gives indices: 2 picks 30, then 0 picks 10.
    Engine::ScriptedRandom random{2, 0};
    EXPECT_EQ(ListExtension::GetRandomElement(list, random), 30);
    int element = -1;
    EXPECT_TRUE(ListExtension::TryGetRandomElement(list, element, random));
    EXPECT_EQ(element, 10);
    EXPECT_EQ(random.Remaining(), 0u);

    const std::vector<int> empty;
    EXPECT_FALSE(ListExtension::TryGetRandomElement(empty, element, random));
    // A failed pick overwrites the 10 left from before with the default value.
    EXPECT_EQ(element, 0);
    EXPECT_FALSE(ListExtension::TryGetRandomElement<int>(nullptr, element, random));

    Engine::LogCapture log;
    EXPECT_EQ(ListExtension::GetRandomElement(empty, random), 0);
    EXPECT_TRUE(log.Contains("GetRandomElement of an empty list", Engine::LogLevel::Error));
}

TEST(ListExtensionTest, ShuffleOrdersByOneDrawnKeyPerElementKeepingTies) {
    struct Case {
        std::vector<float> keys;
        std::vector<char> expected;
    };
    // Elements end up in ascending key order: keys 0.9, 0.1, 0.5, 0.0 for a to d put d first and a
    // last.
    const std::vector<Case> cases{
        {{0.9f, 0.1f, 0.5f, 0.0f}, {'d', 'b', 'c', 'a'}},
        {{0.5f, 0.5f, 0.2f, 0.5f}, {'c', 'a', 'b', 'd'}},  // equal keys keep their order
        {{0.0f, 1.0f, 1.0f, 0.0f}, {'a', 'd', 'b', 'c'}},
    };
    for (const Case& c : cases) {
        Engine::ScriptedRandom random;
        for (float key : c.keys) random.PushFloat(key);
        std::vector<char> list{'a', 'b', 'c', 'd'};
        ListExtension::Shuffle(list, random);
        EXPECT_EQ(list, c.expected);
        EXPECT_EQ(random.Remaining(), 0u);
    }
}

TEST(ListExtensionsTest, FisherYatesShuffleIsAFairPermutation) {
    int swapped = 0;
    constexpr int kRuns = 4000;
    for (int seed = 0; seed < kRuns; ++seed) {
        Engine::SystemRandom random(seed);
        std::vector<int> pair{1, 2};
        ListExtensions::Shuffle(pair, random);
        if (pair[0] == 2) ++swapped;
    }
    // A fair swap gives about 2000 of 4000; the bounds are 1800 and 2200, and fixed seeds keep the
    // count repeatable.
    EXPECT_GT(swapped, kRuns * 45 / 100);
    EXPECT_LT(swapped, kRuns * 55 / 100);

    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    ListExtensions::Shuffle(many);
    std::vector<int> sorted = many;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    // A vector of bool yields proxy objects instead of bool references, so swapping its elements
    // needs its own check.
    std::vector<bool> one{true};
    ListExtensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<bool>{true});
    std::vector<bool> flags{true, false, false};
    ListExtensions::Shuffle(flags);
    EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 1);
}
