#include "engine/json/json_object_map.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/json_detail.h"

namespace Engine {
namespace {

using JsonDetail::Json;

std::vector<std::string> KeysOf(const Json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

// Every key the object should hold is found at its own member, and an erased one is gone.
void ExpectFindsEach(const Json& object, const std::vector<std::string>& keys, const std::string& erased) {
    ASSERT_EQ(KeysOf(object), keys);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        auto it = object.find(keys[i]);
        ASSERT_NE(it, object.end()) << keys[i];
        EXPECT_EQ(it.key(), keys[i]);
        EXPECT_TRUE(object.contains(std::string_view(keys[i])));
    }
    EXPECT_FALSE(object.contains(erased));
    EXPECT_EQ(object.count(erased), 0u);
}

// Sizes on both sides of the point where a large object starts keeping an index: the small
// objects search in place, the large ones must keep the index in step through every change.
class JsonObjectMapSizes : public ::testing::TestWithParam<std::size_t> {};

TEST_P(JsonObjectMapSizes, KeepsOrderAndFindsEveryKeyThroughChanges) {
    const std::size_t count = GetParam();
    Json object = Json::object();
    std::vector<std::string> keys;
    // Descending names, so insertion order differs from sorted order.
    for (std::size_t i = count; i > 0; --i) {
        keys.push_back("key" + std::to_string(i));
        object[keys.back()] = i;
    }
    ExpectFindsEach(object, keys, "absent");

    // Assigning an existing key keeps its place; adding it again through emplace changes nothing.
    object[keys.front()] = "first";
    EXPECT_FALSE(object.emplace(keys.back(), "ignored").second);
    EXPECT_EQ(object[keys.front()], "first");
    EXPECT_EQ(object[keys.back()], 1);

    // Erasing by key, by position and the first member keeps the order of the others.
    const std::string middle = keys[count / 2];
    EXPECT_EQ(object.erase(middle), 1u);
    EXPECT_EQ(object.erase(middle), 0u);
    keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(count / 2));
    ExpectFindsEach(object, keys, middle);
    const std::string first = keys.front();
    object.erase(object.find(first));
    keys.erase(keys.begin());
    ExpectFindsEach(object, keys, first);

    // A key erased and added again goes to the end.
    object[middle] = 0;
    keys.push_back(middle);
    ExpectFindsEach(object, keys, first);

    // A copy finds its own members once the original is gone, and a moved object keeps finding.
    Json copy = object;
    object = nullptr;
    ExpectFindsEach(copy, keys, first);
    Json moved = std::move(copy);
    ExpectFindsEach(moved, keys, first);
    Json assigned;
    assigned = moved;
    moved = nullptr;
    ExpectFindsEach(assigned, keys, first);
}

INSTANTIATE_TEST_SUITE_P(AcrossTheIndexThreshold, JsonObjectMapSizes,
                         ::testing::Values(3, Json::object_t::kIndexFrom, Json::object_t::kIndexFrom + 1, 300));

TEST(JsonObjectMapTest, TextRoundTripsInItsOwnOrder) {
    std::string text = R"({"z":1,"a":{"y":[1,2.5,"s"],"b":null},)";
    for (int i = 0; i < 40; ++i) text += "\"k" + std::to_string(39 - i) + "\":" + std::to_string(i) + ",";
    text += R"("last":0.1})";
    EXPECT_EQ(Json::parse(text).dump(), text);

    // A key given twice keeps its first place and takes its last value, as before.
    EXPECT_EQ(Json::parse(R"({"a":1,"b":2,"a":3})").dump(), R"({"a":3,"b":2})");
}

TEST(JsonObjectMapTest, EqualOnlyWithTheSameMembersInTheSameOrder) {
    EXPECT_EQ(Json::parse(R"({"a":1,"b":2})"), Json::parse(R"({"a":1,"b":2})"));
    EXPECT_NE(Json::parse(R"({"a":1,"b":2})"), Json::parse(R"({"b":2,"a":1})"));
    EXPECT_NE(Json::parse(R"({"a":1,"b":2})"), Json::parse(R"({"a":1,"b":3})"));
}

}  // namespace
}  // namespace Engine
