/*
 * Checks the guard against JSON nested too deeply, and the comparison that names the first value a
 * rewritten document lost. Each depth case goes through the bare text scan and then the parse that
 * reports an error; refused cases also go through the parse that answers with a discarded value.
 * The record readers are then held to the same refusal, which they show as an empty or false
 * result and a logged error. The comparison works on trees that are already parsed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/json/json_detail.h"
#include "engine/json/json_full_profile.h"

namespace Engine {
namespace {

using JsonDetail::Json;

std::string Nested(std::size_t depth, char open = '[', char close = ']') {
    return std::string(depth, open) + std::string(depth, close);
}

// The innermost object needs a value to be valid JSON, hence the 1: depth 2 gives {"a":{"a":1}}.
std::string NestedObjects(std::size_t depth) {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += R"({"a":)";
    text += "1";
    text += std::string(depth, '}');
    return text;
}

TEST(JsonDepth, TextNestedBeyondTheLimitIsRefusedWithoutParsing) {
    struct Case {
        std::string text;
        bool allowComments;
        bool refused;
    };
    // Taken from the engine's constant, so the pairs below sit exactly on either side of the
    // boundary, whatever its value.
    const std::size_t limit = JsonDetail::kMaxDepth;
    const Case cases[] = {
        {Nested(limit), false, false},
        {Nested(limit + 1), false, true},
        {NestedObjects(limit), false, false},
        {NestedObjects(limit + 1), false, true},
        {R"({"storageData":)" + Nested(100000) + "}", false, true},
        {"[\"" + std::string(1000, '[') + "\"]", false, false},             // brackets in a string
        {"[\"\\\"" + std::string(1000, '[') + "\"]", false, false},         // after an escaped quote
        {"[// " + std::string(1000, '[') + "\n1]", true, false},           // in a line comment
        {"[/* " + std::string(1000, '{') + " */1]", true, false},          // in a block comment
        {std::string(1000, ']') + Nested(limit), false, false},           // closers never go below zero
    };
    for (const Case& c : cases) {
        // Cut to 40 characters because some of these texts run to 200,000 brackets.
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(JsonDetail::ExceedsMaxDepth(c.text, c.allowComments), c.refused);
        std::string error;
        const std::optional<Json> parsed = JsonDetail::TryParse(c.text, c.allowComments, error);
        // Cases that are not refused get no check on the parse: the one that starts with 1000
        // closers passes the depth scan and still is no valid JSON.
        if (c.refused) {
            EXPECT_FALSE(parsed.has_value());
            EXPECT_NE(error.find("nested deeper than"), std::string::npos) << error;
            EXPECT_TRUE(JsonDetail::ParseOrDiscarded(c.text, c.allowComments).is_discarded());
        }
    }
}

// Every reader built on the engine's parse refuses such a document with its usual failure.
TEST(JsonDepth, TheRecordReadersRefuseADeepDocument) {
    const std::string deep = R"({"id":"x","items":)" + Nested(100000) + "}";
    LogCapture log;
    EXPECT_EQ(FullJson::FromJson<Json>(deep), std::nullopt);
    EXPECT_TRUE(log.Contains("nested deeper than", LogLevel::Error));
    // Without this the error logged by FromJson would satisfy the check made after Populate.
    log.Clear();
    Json target = Json::object();
    EXPECT_FALSE(FullJson::Populate(deep, target));
    EXPECT_EQ(target, Json::object());
    EXPECT_TRUE(log.Contains("nested deeper than", LogLevel::Error));
}

// The comparison runs one way, from before to after: additions and reordering do not count, while
// a missing key, a changed value or a changed kind does. Keys are compared with their case. The
// answer is the path of the value, so [1,2,3] cut to [1,2] under "a" gives a[2], and a difference
// at the root gives (document).
TEST(JsonDepth, FirstLostValueNamesWhatARewriteNoLongerHolds) {
    struct Case {
        const char* before;
        const char* after;
        std::optional<std::string> lost;
    };
    const Case cases[] = {
        {R"({"Coin":250,"Gem":15})", R"({"Gem":15,"Coin":250,"Leaf":0})", std::nullopt},  // order, additions
        {R"({"Coin":250})", R"({"Coin":250.0})", std::nullopt},                            // same number
        {R"({})", R"({"Coin":250})", std::nullopt},
        {R"({"a":[1,2]})", R"({"a":[1,2,3]})", std::nullopt},
        {R"({"a":{"Coin":2147483648}})", R"({"a":{"Coin":250}})", "a.Coin"},
        {R"({"a":{"Coin":"9999"}})", R"({"a":{"Coin":9999}})", "a.Coin"},
        {R"({"a":{"Coin":{}}})", R"({"a":{"Coin":250}})", "a.Coin"},
        {R"({"a":{"Coin":[]}})", R"({"a":{"Coin":250}})", "a.Coin"},
        {R"({"a":{"Coin":null}})", R"({"a":{"Coin":250}})", "a.Coin"},
        {R"({"a":{"Coin":1,"gift":2}})", R"({"a":{"Coin":1}})", "a.gift"},
        {R"({"a":[1,2,3]})", R"({"a":[1,2]})", "a[2]"},
        {R"([])", R"({})", "(document)"},
        {R"(null)", R"({"Coin":250})", "(document)"},
        {R"({"coin":1})", R"({"Coin":1})", "coin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " -> " + c.after);
        EXPECT_EQ(JsonDetail::FirstLostValue(Json::parse(c.before), Json::parse(c.after)), c.lost);
    }
}

}  // namespace
}  // namespace Engine
