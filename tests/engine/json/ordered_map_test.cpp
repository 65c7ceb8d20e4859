/*
 * Pins down OrderedMap's contract: entries stay in insertion order whatever the keys' sorted
 * order, lookups stay right after erasures, and equality depends on order as well as content. The
 * first test changes a single map step by step, so each expectation builds on the state left by
 * the lines before it.
 */
#include "engine/json/ordered_map.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
namespace {

using Keys = std::vector<std::string>;

TEST(OrderedMapTest, KeepsInsertionOrderThroughAssignmentAndErasure) {
    // Deliberately unsorted: a sorted map would give a, b, m, z.
    OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}, {"b", 4}};
    EXPECT_EQ(map.keys(), (Keys{"z", "a", "m", "b"}));

    EXPECT_FALSE(map.insert_or_assign("a", 20).second);  // re-assigning keeps its place
    map["new"];                                           // operator[] appends a default value
    EXPECT_FALSE(map.insert({"z", 99}).second);           // insert never replaces
    EXPECT_EQ(map.keys(), (Keys{"z", "a", "m", "b", "new"}));
    EXPECT_EQ(map.at("a"), 20);
    EXPECT_EQ(map.at("z"), 1);
    EXPECT_EQ(map["new"], 0);

    EXPECT_EQ(map.erase("a"), 1u);
    EXPECT_EQ(map.erase("a"), 0u);
    EXPECT_EQ(map.keys(), (Keys{"z", "m", "b", "new"}));
    // The index follows the shifted entries.
    for (const char* key : {"z", "m", "b", "new"}) {
        auto it = map.find(key);
        ASSERT_NE(it, map.end()) << key;
        EXPECT_EQ(it->first, key);
    }
    EXPECT_EQ(map.find("a"), map.end());
    EXPECT_THROW(map.at("a"), std::out_of_range);

    // Erasing by iterator returns the entry that followed, here "m" after "z".
    auto next = map.erase(map.find("z"));
    EXPECT_EQ(next->first, "m");
    map["a"] = 5;  // a key erased and added again goes to the end
    EXPECT_EQ(map.keys(), (Keys{"m", "b", "new", "a"}));

    int sum = 0;
    for (auto& [key, value] : map) sum += value;
    EXPECT_EQ(sum, 3 + 4 + 0 + 5);
    EXPECT_EQ(map.size(), 4u);
    // Clearing has to reach the key lookup as well as the entries, hence the contains check.
    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_FALSE(map.contains("m"));
}

TEST(OrderedMapTest, EqualityLooksAtOrder) {
    OrderedMap<int, int> a{{1, 1}, {2, 2}};
    OrderedMap<int, int> b{{2, 2}, {1, 1}};
    OrderedMap<int, int> c = a;
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a == c);
    // The 1 is a key, not a position. Changing the copy must leave a as it was, so the two now
    // differ in one value.
    c[1] = 7;
    EXPECT_FALSE(a == c);
}

}  // namespace
}  // namespace Engine
