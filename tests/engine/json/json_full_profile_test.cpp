/*
 * Pins down FullJson, the profile that writes the maps, nested lists, nulls, dates and raw JSON
 * that the engine profile leaves out. Reading is stricter here: one value of the wrong kind fails
 * the whole read and leaves the target as it was, with the path of the value in the logged error.
 * Missing keys keep their fields, and keys match without regard to case. The last test ties the
 * two ways of writing together, by comparing the streamed text with a dump of the tree from
 * ToValue.
 */
#include "engine/json/json_full_profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/json/json_time.h"
#include "sample_records.h"

namespace Engine {
namespace {

using namespace JsonTestRecords;

TEST(FullJsonTest, WritesEveryFieldWithMapsListsOfListsAndNulls) {
    const Sample defaults;
    EXPECT_EQ(FullJson::ToJson(defaults),
              R"({"count":0,"name":"none","ratio":0.1,"exact":0.5,"on":false,"kind":5,)"
              R"("reward":{"rewardId":"","quantity":1},"rewards":[],"numbers":[],"grid":[[1]],"table":{"a":1},)"
              R"("note":null,"maybe":3,"big":0,"intorduced":2})");

    Sample s;
    s.grid = {{1, 2}, {}, {3}};
    // Given out of order on purpose: std::map sorts its keys, so the text below has "a" before
    // "b".
    s.table = {{"b", 2}, {"a", 1}};
    // An empty string is a value here, distinct from the null written for a note that is not set.
    s.note = "";
    s.maybe.reset();
    s.rewards = {{"gem", 5}};
    const std::string json = FullJson::ToJson(s);
    EXPECT_NE(json.find(R"("grid":[[1,2],[],[3]],"table":{"a":1,"b":2},"note":"","maybe":null)"), std::string::npos)
        << json;
    EXPECT_EQ(FullJson::FromJson<Sample>(json), s);
    EXPECT_EQ(FullJson::ToJson(Reward{"a", 2}, true), "{\n  \"rewardId\": \"a\",\n  \"quantity\": 2\n}");
}

// One member for each ordering rule. The std::map writes in key order, so the integers come out as
// -2, 3, 10 and not in text order, which would put 10 before 3. The hashed map has no order of its
// own and is written sorted by key, which keeps the text stable. OrderedMap keeps the order of
// insertion.
struct Maps {
    std::map<int, std::string> byId{{10, "a"}, {-2, "b"}, {3, "c"}};
    std::unordered_map<std::string, int> hashed{{"b", 2}, {"c", 3}, {"a", 1}};
    OrderedMap<std::string, int> ordered{{"z", 1}, {"a", 2}, {"m", 3}};
    OrderedMap<long long, Reward> rewards{{7, {"gem", 1}}};
    friend bool operator==(const Maps&, const Maps&) = default;
};
MZ_JSON_RECORD(Maps, byId, hashed, ordered, rewards)

TEST(FullJsonTest, MapsKeepTheirOrderAndIntegerKeysRoundTrip) {
    const std::string json = FullJson::ToJson(Maps{});
    EXPECT_EQ(json, R"({"byId":{"-2":"b","3":"c","10":"a"},"hashed":{"a":1,"b":2,"c":3},)"
                    R"("ordered":{"z":1,"a":2,"m":3},"rewards":{"7":{"rewardId":"gem","quantity":1}}})");

    auto back = FullJson::FromJson<Maps>(R"({"ordered":{"q":1,"b":2,"x":3},"byId":{"-5":"n","40":"m"}})");
    ASSERT_TRUE(back.has_value());
    // The order comes from the document, neither sorted nor taken from the defaults z, a, m.
    EXPECT_EQ(back->ordered.keys(), (std::vector<std::string>{"q", "b", "x"}));
    EXPECT_EQ(back->byId, (std::map<int, std::string>{{-5, "n"}, {40, "m"}}));  // replaced, not merged
    EXPECT_EQ(FullJson::FromJson<Maps>(json), Maps{});

    // Integer keys must parse whole and fit their type: "x" has no digits, " 1" starts with a
    // blank, and 99999999999 is beyond a 32-bit int. Each one fails its read with a single error.
    LogCapture log;
    for (const char* bad : {R"({"byId":{"x":"a"}})", R"({"byId":{" 1":"a"}})", R"({"byId":{"99999999999":"a"}})"})
        EXPECT_FALSE(FullJson::FromJson<Maps>(bad).has_value()) << bad;
    EXPECT_TRUE(log.Contains("map key 'x' at 'byId.x'", LogLevel::Error));
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
}

TEST(FullJsonTest, ReadingKeepsMissingFieldsAndMatchesKeysIgnoringCase) {
    Sample s;
    s.count = 4;
    s.note = "x";
    // Matching without case reaches into nested records too (QUANTITY), and the unknown key is
    // skipped without failing the read.
    ASSERT_TRUE(FullJson::Populate(
        R"({"COUNT":7,"name":null,"note":null,"Reward":{"QUANTITY":9},"unknown":[1],"big":null})", s));
    EXPECT_EQ(s.count, 7);
    EXPECT_EQ(s.name, "none");  // null into a field that cannot be null keeps it
    EXPECT_EQ(s.note, std::nullopt);
    EXPECT_EQ(s.reward, (Reward{"", 9}));
    EXPECT_EQ(s.ratio, 0.1f);

    // An exact key wins over one that differs in case, wherever it stands.
    EXPECT_EQ(FullJson::FromJson<Sample>(R"({"Count":2,"count":1})")->count, 1);
    EXPECT_EQ(FullJson::FromJson<Sample>(R"({"count":1,"Count":2})")->count, 1);

    // Numbers and booleans read into a string become their text.
    EXPECT_EQ(FullJson::FromJson<Sample>(R"({"name":12})")->name, "12");
    EXPECT_EQ(FullJson::FromJson<Sample>(R"({"name":1.5})")->name, "1.5");
    // The text is "True" with a capital, not the lower-case spelling of JSON.
    EXPECT_EQ(FullJson::FromJson<Sample>(R"({"name":true})")->name, "True");
}

TEST(FullJsonTest, AValueOfTheWrongKindFailsTheReadAndLeavesTheTarget) {
    // Conversion goes one way only: numbers and booleans read into a string, but "7" does not read
    // into an int nor 0 into a bool. 3000000000 fails because it is above 2147483647, the largest
    // 32-bit int. The second member is the quoted path expected in the error.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"count":"7"})", "'count'"},
        {R"({"count":1.5})", "'count'"},
        {R"({"count":3000000000})", "'count'"},
        {R"({"rewards":[{"quantity":2},{"quantity":true}]})", "'rewards[1].quantity'"},
        {R"({"table":[]})", "'table'"},
        {R"({"table":{"k":"v"}})", "'table.k'"},
        {R"({"grid":[[1],["x"]]})", "'grid[1][0]'"},
        {R"({"on":0})", "'on'"},
        {R"({"name":{}})", "'name'"},
        {R"({"reward":"gem"})", "'reward'"},
    };
    for (const auto& [text, field] : cases) {
        SCOPED_TRACE(text);
        Sample s;
        // A value other than the default, so a target that was reset by the failed read would show
        // up as well.
        s.count = 4;
        const Sample before = s;
        LogCapture log;
        EXPECT_FALSE(FullJson::Populate(text, s));
        // In the rewards and grid cases an earlier element reads well before a later one fails, so
        // this also shows that nothing half read reaches the target.
        EXPECT_EQ(s, before);
        EXPECT_FALSE(FullJson::FromJson<Sample>(text).has_value());
        EXPECT_TRUE(log.Contains(field, LogLevel::Error)) << field;
    }
}

TEST(FullJsonTest, MalformedBlankAndNullDocuments) {
    // The trailing comma is refused even though comments are accepted further down.
    for (const char* text : {"{", "{\"count\":1,}", "[1,", "nul", "{} {}"}) {
        LogCapture log;
        Sample s;
        EXPECT_FALSE(FullJson::Populate(text, s)) << text;
        EXPECT_FALSE(FullJson::FromJson<Sample>(text).has_value()) << text;
        EXPECT_EQ(log.Count(LogLevel::Error), 2u) << text;
    }
    // One capture spans all the calls up to the check that it is empty: blank text and null are
    // quiet outcomes, not errors. FromJson has no record to return for them, while Populate takes
    // null as nothing to change and succeeds.
    LogCapture log;
    EXPECT_FALSE(FullJson::FromJson<Sample>("").has_value());
    EXPECT_FALSE(FullJson::FromJson<Sample>(" \n").has_value());
    EXPECT_FALSE(FullJson::FromJson<Sample>("null").has_value());
    Sample s;
    s.count = 3;
    EXPECT_TRUE(FullJson::Populate("null", s));
    EXPECT_EQ(s.count, 3);
    EXPECT_TRUE(log.Entries().empty());
    // Comments are tolerated, as the general reader does.
    EXPECT_EQ(FullJson::FromJson<Sample>("{/* c */ \"count\": 2 // end\n}")->count, 2);
}

TEST(FullJsonTest, AnySupportedValueAtTheTopLevel) {
    EXPECT_EQ(FullJson::ToJson(5), "5");
    EXPECT_EQ(FullJson::ToJson(true), "true");
    EXPECT_EQ(FullJson::ToJson(0.1f), "0.1");
    EXPECT_EQ(FullJson::ToJson(std::string("a\"b")), R"("a\"b")");
    EXPECT_EQ(FullJson::ToJson(std::vector<Reward>{{"a", 1}}), R"([{"rewardId":"a","quantity":1}])");
    EXPECT_EQ(FullJson::ToJson(std::optional<int>()), "null");
    EXPECT_EQ(FullJson::ToJson(TimeSpan::FromHours(1)), R"("01:00:00")");

    EXPECT_EQ(FullJson::FromJson<int>("5"), 5);
    EXPECT_EQ(FullJson::FromJson<bool>("true"), true);
    EXPECT_EQ(FullJson::FromJson<TimeSpan>(R"("01:00:00")"), TimeSpan::FromHours(1));
    EXPECT_EQ(FullJson::FromJson<std::vector<int>>("[3,1,2]"), (std::vector<int>{3, 1, 2}));
    // There are two layers of optional: the outer one says the read succeeded, the inner one holds
    // the null that was read. A record type read from the same text gives an empty outer one
    // instead.
    auto none = FullJson::FromJson<std::optional<int>>("null");
    ASSERT_TRUE(none.has_value());
    EXPECT_FALSE(none->has_value());
    using Table = std::map<std::string, int>;
    EXPECT_EQ(FullJson::FromJson<Table>(R"({"b":1,"a":2})"), (Table{{"a", 2}, {"b", 1}}));
}

// The two raw fields differ in key order: payload keeps the order of its source, while
// nlohmann::json sorts, so {"b":1,"a":2} is written with "a" first.
struct Envelope {
    std::string kind;
    Engine::JsonDetail::Json payload;
    nlohmann::json sorted;
    friend bool operator==(const Envelope&, const Envelope&) = default;
};
MZ_JSON_RECORD(Envelope, kind, payload, sorted)

TEST(FullJsonTest, RawJsonFieldsAreEmbeddedAsTheyAre) {
    Envelope e{"k", Engine::JsonDetail::Json::parse(R"({"z":[1,{"y":null}],"a":"t"})"),
               nlohmann::json{{"b", 1}, {"a", 2}}};
    const std::string json = FullJson::ToJson(e);
    EXPECT_EQ(json, R"({"kind":"k","payload":{"z":[1,{"y":null}],"a":"t"},"sorted":{"a":2,"b":1}})");
    EXPECT_EQ(FullJson::FromJson<Envelope>(json), e);
    EXPECT_TRUE(FullJson::FromJson<Envelope>(R"({"payload":null})")->payload.is_null());
}

struct Timed {
    DateTime start;
    TimeSpan span;
    std::optional<DateTime> end;
    // The only field here that the engine profile can write, which leaves it something to show at
    // the end of the date test.
    int n = 1;
};
MZ_JSON_RECORD(Timed, start, span, end, n)

TEST(FullJsonTest, DatesAndDurationsRoundTripToTheTick) {
    Timed t;
    // A tick is 100 nanoseconds, so 1234567 ticks are the .1234567 seconds in the text. All seven
    // digits are needed for an exact round trip.
    t.start = DateTime(2024, 3, 1, 10, 0, 0, DateTimeKind::Utc).AddTicks(1234567);
    t.span = TimeSpan(-1);
    t.end = DateTime(2024, 3, 2, DateTimeKind::Unspecified);
    const std::string json = FullJson::ToJson(t);
    EXPECT_EQ(json, R"({"start":"2024-03-01T10:00:00.1234567Z","span":"-00:00:00.0000001",)"
                    R"("end":"2024-03-02T00:00:00","n":1})");
    auto back = FullJson::FromJson<Timed>(json);
    ASSERT_TRUE(back.has_value());
    // Ticks and kind are checked separately, so a read that kept the time but lost the Z would
    // fail here.
    EXPECT_EQ(back->start.Ticks(), t.start.Ticks());
    EXPECT_EQ(back->start.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(back->span, t.span);
    EXPECT_EQ(back->end->Ticks(), t.end->Ticks());
    EXPECT_EQ(back->end->Kind(), DateTimeKind::Unspecified);

    // The engine utility leaves them out.
    EXPECT_EQ(EngineJson::ToJson(t), R"({"n":1})");

    LogCapture log;
    EXPECT_FALSE(FullJson::FromJson<Timed>(R"({"start":"yesterday"})").has_value());
    // A bare number is not taken as a duration, whatever unit might be meant.
    EXPECT_FALSE(FullJson::FromJson<Timed>(R"({"span":90})").has_value());
    EXPECT_TRUE(log.Contains("'start'", LogLevel::Error));
    EXPECT_TRUE(log.Contains("'span'", LogLevel::Error));
}

// The compact text is streamed without building the tree; it must be the tree's text to the
// byte, as saved files are compared with what earlier versions wrote.
TEST(FullJsonTest, TheStreamedTextIsTheTreesTextToTheByte) {
    // The reference text: the value is first built as a tree, then dumped in compact form. The
    // checks below ask only that both texts agree, not what they are.
    auto tree = [](const auto& value) { return JsonDetail::Dump(FullJson::ToValue(value), -1); };
    Sample s;
    // NaN and infinity have no JSON number form, so both writers must agree on what stands in for
    // them. The same record is used throughout, so the last ratio, minus infinity, stays in the
    // later comparisons.
    for (const float ratio : {0.1f, -0.0f, 1e-7f, 3.4e38f, 16777216.0f, std::nanf(""), -INFINITY}) {
        s.ratio = ratio;
        EXPECT_EQ(FullJson::ToJson(s), tree(s)) << ratio;
    }
    for (const double exact : {0.1 + 0.2, 1e21, -1e-300, 5.0, static_cast<double>(INFINITY)}) {
        s.exact = exact;
        EXPECT_EQ(FullJson::ToJson(s), tree(s)) << exact;
    }
    // Covers characters that need escaping, valid UTF-8 of two and three bytes, bytes that are
    // never valid in UTF-8, and a three-byte sequence cut short after two.
    for (const char* name : {"", "q\"uote\\back/slash", "\b\f\n\r\t\x01\x1f\x7f", "caf\xc3\xa9 \xe2\x82\xac",
                             "bad \xff\xfe utf-8", "\xe2\x82"}) {
        s.name = name;
        // The same text goes in as a map key and as an optional string too, since keys and values
        // could be escaped differently.
        s.table = {{name, 1}};
        s.note = name;
        EXPECT_EQ(FullJson::ToJson(s), tree(s)) << name;
    }
    // The smallest value has no positive counterpart in its type, so a writer that simply negated
    // it before printing digits would overflow.
    s.big = std::numeric_limits<long long>::min();
    s.kind = static_cast<Kind>(-3);
    s.grid = {{}, {std::numeric_limits<int>::max()}};
    EXPECT_EQ(FullJson::ToJson(s), tree(s));
    const Maps maps;
    EXPECT_EQ(FullJson::ToJson(maps), tree(maps));
    const Envelope e{"k", Engine::JsonDetail::Json::parse(R"({"z":[1,{"y":null}],"a":"\u00e9"})"), nullptr};
    EXPECT_EQ(FullJson::ToJson(e), tree(e));
    Timed t;
    t.start = DateTime(2024, 3, 1, 10, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(FullJson::ToJson(t), tree(t));
    // The largest value, 18446744073709551615, does not fit a signed 64-bit integer, so it shows
    // whether unsigned numbers stay unsigned in both texts. The empty entry puts a null between
    // numbers.
    const std::vector<std::optional<std::uint64_t>> unsignedValues{std::numeric_limits<std::uint64_t>::max(), {}, 0};
    EXPECT_EQ(FullJson::ToJson(unsignedValues), tree(unsignedValues));
}

}  // namespace
}  // namespace Engine
