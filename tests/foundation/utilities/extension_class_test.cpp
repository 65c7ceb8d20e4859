/*
 * Feeds literal inputs to the static helpers of ExtensionClass and compares exact results: gem
 * prices for a time span, text filtering, clamping, list rotation and reads from a loosely typed
 * JSON dictionary. The dictionary tests convert the readable entries first, then those that must
 * yield the caller's default. Log captures opened partway through check which defaults are silent
 * and which are reported.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <list>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/json/json_record.h"
#include "engine/time/time_span.h"
#include "foundation/utilities/extension_class.h"

using Orvyn::Foundation::ExtensionClass;
using Json = Engine::JsonDetail::Json;

namespace {

// The defaulted comparison lets the cast tests compare whole records, so a wrong id and a wrong
// quantity both fail.
struct MailReward {
    std::string rewardId;
    int quantity = 0;
    bool operator==(const MailReward&) const = default;
};
MZ_JSON_RECORD(MailReward, rewardId, quantity)

struct FakeClips {
    float GetClipLength(std::string_view name) const { return name == "Bounce" ? 0.75f : 0.0f; }
};

}  // namespace

TEST(ExtensionClassTest, GemsCountInSinglePrecision) {
    struct Case {
        std::int64_t seconds;
        std::int32_t gems;
    };
    // Up to an hour the rate is 0.01067 a second, beyond it 0.0072, each part rounded up: 7200 s
    // gives 39 + ceil(3600 × 0.0072 = 25.92) = 65.
    const std::vector<Case> cases{
        {0, 0},     {1, 1},     {60, 1},    {94, 2},       // 94 × 0.01067 = 1.00298
        {3600, 39}, {3601, 40}, {7200, 65}, {86400, 636},  // 39 + ceil(82800 × 0.0072 = 596.16)
        {-1, 0},    {-3600, 0},                            // a time already over is free
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            ExtensionClass::GetGemsCount(Engine::TimeSpan::FromTicks(c.seconds * Engine::TimeSpan::TicksPerSecond)),
            c.gems)
            << c.seconds << " s";
    // A price too large for 32 bits stops at the maximum instead of wrapping.
    EXPECT_EQ(ExtensionClass::GetGemsCount(Engine::TimeSpan::MaxValue()), std::numeric_limits<std::int32_t>::max());
    // Fractions of a second count: one millisecond rounds up to a whole gem rather than down to
    // free.
    EXPECT_EQ(ExtensionClass::GetGemsCount(Engine::TimeSpan::FromMilliseconds(1)), 1);
}

TEST(ExtensionClassTest, SmallTextAndVectorHelpers) {
    // Letters, digits, spaces, underscores and dots stay; the exclamation mark, the brackets and
    // both bytes of each é go, which leaves the lone t.
    EXPECT_EQ(ExtensionClass::GetEventTitle("Daily Reward!_v1.2 (new) \xC3\xA9t\xC3\xA9"), "Daily Reward_v1.2 new t");
    EXPECT_EQ(ExtensionClass::GetEventTitle("***"), "");
    EXPECT_EQ(ExtensionClass::GetUTF8ByteSize("abc"), 3);
    EXPECT_EQ(ExtensionClass::GetUTF8ByteSize("\xC3\xA9\xE2\x82\xAC"), 5);  // é €

    const Engine::Vector3 clamped = ExtensionClass::Clamp({-2.0f, 0.5f, 9.0f}, 0.0f, 1.0f);
    EXPECT_EQ(clamped.x, 0.0f);
    EXPECT_EQ(clamped.y, 0.5f);
    EXPECT_EQ(clamped.z, 1.0f);

    FakeClips clips;
    EXPECT_EQ(ExtensionClass::GetAnimationLength(&clips, "Bounce"), 0.75f);
    EXPECT_EQ(ExtensionClass::GetAnimationLength(static_cast<const FakeClips*>(nullptr), "Bounce"), 0.0f);
}

TEST(ExtensionClassTest, ShiftsRotateLinkedListsByOne) {
    std::list<int> reel{1, 2, 3, 4};
    // Up moves the front element to the back; the two downs below undo that and go one further,
    // giving 4, 1, 2, 3.
    ExtensionClass::ShiftUpAllElements(reel);
    EXPECT_EQ(reel, (std::list<int>{2, 3, 4, 1}));
    ExtensionClass::ShiftDownAllElements(reel);
    ExtensionClass::ShiftDownAllElements(reel);
    EXPECT_EQ(reel, (std::list<int>{4, 1, 2, 3}));
    std::list<int> single{7}, none;
    ExtensionClass::ShiftUpAllElements(single);
    ExtensionClass::ShiftDownAllElements(none);
    EXPECT_EQ(single, std::list<int>{7});
    EXPECT_TRUE(none.empty());
}

TEST(ExtensionClassTest, ConvertedValuesOfALooselyTypedDictionary) {
    const Json dic = Json::parse(R"({"count": 5, "half": 2.5, "odd": 3.5, "text": "12", "flag": "True",
        "on": true, "name": "Coins", "big": 3000000000, "none": null, "nested": {"a": 1}})");
    // Presence is judged by key alone, although GetConverted below treats a null value like an
    // absent key.
    EXPECT_TRUE(ExtensionClass::ContainsItem(dic, "none"));
    EXPECT_FALSE(ExtensionClass::ContainsItem(dic, "missing"));
    EXPECT_FALSE(ExtensionClass::ContainsItem(nullptr, "count"));

    EXPECT_EQ(ExtensionClass::GetConverted<int>(dic, "count", -1), 5);
    // 2.5 and 3.5 are both needed: the 2 rules out rounding halves away from zero, the 4 rules out
    // truncation.
    EXPECT_EQ(ExtensionClass::GetConverted<int>(dic, "half", -1), 2);  // half to even
    EXPECT_EQ(ExtensionClass::GetConverted<int>(dic, "odd", -1), 4);
    EXPECT_EQ(ExtensionClass::GetConverted<int>(dic, "text", -1), 12);
    EXPECT_EQ(ExtensionClass::GetConverted<int>(dic, "on", -1), 1);
    // Above the 32-bit maximum of 2147483647, so the same entry read as int further down gives the
    // default.
    EXPECT_EQ(ExtensionClass::GetConverted<std::int64_t>(dic, "big", -1), 3000000000);
    EXPECT_EQ(ExtensionClass::GetConverted<bool>(dic, "flag", false), true);
    EXPECT_EQ(ExtensionClass::GetConverted<float>(dic, "text", 0.0f), 12.0f);
    EXPECT_EQ(ExtensionClass::GetConverted<std::string>(dic, "count", ""), "5");
    EXPECT_EQ(ExtensionClass::GetConverted<std::string>(dic, "on", ""), "True");
    EXPECT_EQ(ExtensionClass::GetConverted<std::string>(dic, "half", ""), "2.5");

    // Missing dictionary, absent key and null value give the default without a word.
    Engine::LogCapture quiet;
    EXPECT_EQ(ExtensionClass::GetConverted<int>(nullptr, "count", 9), 9);
    EXPECT_EQ(ExtensionClass::GetConverted<int>(dic, "missing", 9), 9);
    EXPECT_EQ(ExtensionClass::GetConverted<int>(dic, "none", 9), 9);
    // Must come before the failing reads below, which log errors into the same capture.
    EXPECT_TRUE(quiet.Entries().empty());

    EXPECT_EQ(ExtensionClass::GetConverted<int>(dic, "big", 9), 9);     // does not fit
    EXPECT_EQ(ExtensionClass::GetConverted<int>(dic, "name", 9), 9);    // not a number
    EXPECT_EQ(ExtensionClass::GetConverted<int>(dic, "nested", 9), 9);  // objects do not convert
    EXPECT_TRUE(quiet.Contains(
        "[ExtensionClass] GetConverted: the value of 'name' (a string) does not convert; using the default",
        Engine::LogLevel::Error));
}

TEST(ExtensionClassTest, JObjectCastReadsJsonThenFallsBackToPlainConversion) {
    const Json dic = Json::parse(R"({"reward": {"rewardId": "Gem", "quantity": 3},
        "packed": "{\"rewardId\":\"Coin\",\"quantity\":50}", "list": [1, 2], "flag": "True",
        "word": "hello", "five": "5", "none": null})");
    EXPECT_EQ(ExtensionClass::GetJObjectCast<MailReward>(dic, "reward", {}), (MailReward{"Gem", 3}));
    // A string that itself contains JSON is parsed a second time into the record.
    EXPECT_EQ(ExtensionClass::GetJObjectCast<MailReward>(dic, "packed", {}), (MailReward{"Coin", 50}));
    EXPECT_EQ(ExtensionClass::GetJObjectCast<std::vector<int>>(dic, "list", {}), (std::vector<int>{1, 2}));
    // Capitalised True is not valid JSON, so only the fallback can read it.
    EXPECT_EQ(ExtensionClass::GetJObjectCast<bool>(dic, "flag", false), true);         // plain conversion
    EXPECT_EQ(ExtensionClass::GetJObjectCast<std::string>(dic, "word", ""), "hello");  // plain conversion
    EXPECT_EQ(ExtensionClass::GetJObjectCast<int>(dic, "five", 0), 5);
    EXPECT_EQ(ExtensionClass::GetJObjectCast<MailReward>(dic, "none", {"Default", 1}), (MailReward{"Default", 1}));
    EXPECT_EQ(ExtensionClass::GetJObjectCast<MailReward>(dic["reward"]), (MailReward{"Gem", 3}));

    Engine::LogCapture log;
    // The text hello is neither JSON nor convertible to a record, so both attempts fail and the
    // default comes back with an error.
    EXPECT_EQ(ExtensionClass::GetJObjectCast<MailReward>(dic, "word", {"Default", 1}), (MailReward{"Default", 1}));
    EXPECT_TRUE(log.Contains("GetJObjectCast: the value of 'word'", Engine::LogLevel::Error));
}
