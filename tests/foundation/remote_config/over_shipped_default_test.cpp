#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/json/json_record.h"
#include "foundation/remote_config/over_shipped_default.h"

namespace {

struct PackConfig {
    bool isEnabled = false;
    std::int32_t unlockLevel = 0;
    std::int32_t amount = 0;
    std::string productId;
};
MZ_JSON_RECORD(PackConfig, isEnabled, unlockLevel, amount, productId)

constexpr const char* kLog = "[PackConfig] ";
const std::string kShipped = R"({"isEnabled":true,"unlockLevel":5,"amount":40,"productId":"pack_1"})";

void AmountInRange(PackConfig& data, const PackConfig& base, const Orvyn::Foundation::ShippedDefaultChecks& checks) {
    checks.KeepInRange(data.amount, base.amount, "amount", {1, 1000});
}

std::optional<PackConfig> Read(const std::string& value, const std::string& shipped = kShipped) {
    return Orvyn::Foundation::ReadOverShippedDefault<PackConfig>(value, shipped, kLog, AmountInRange);
}

}  // namespace

// A value that reads in part keeps what it read; each bad field, whether it does not read or
// is out of range, is logged once and takes the shipped default's value for itself alone.
TEST(OverShippedDefaultTest, ABadFieldIsLoggedOnceAndDefaultedWhileTheOthersAreKept) {
    struct Case {
        const char* name;
        std::string value;
        PackConfig expected;
        std::vector<std::string> warnings;  // what each warning line holds, in order
    };
    const std::vector<Case> cases = {
        {"all read",
         R"({"isEnabled":false,"unlockLevel":9,"amount":12,"productId":"pack_2"})",
         {false, 9, 12, "pack_2"},
         {}},
        {"missing fields keep the default", R"({"amount":12})", {true, 5, 12, "pack_1"}, {}},
        {"a field of the wrong kind",
         R"({"unlockLevel":"nine","amount":12})",
         {true, 5, 12, "pack_1"},
         {"[PackConfig] unlockLevel does not read ("}},
        {"out of range",
         R"({"unlockLevel":9,"amount":0})",
         {true, 9, 40, "pack_1"},
         {"[PackConfig] amount is 0 (below 1); the default 40 is kept"}},
        {"above the range",
         R"({"amount":1000000000,"productId":"pack_4"})",
         {true, 5, 40, "pack_4"},
         {"[PackConfig] amount is 1000000000 (above 1000); the default 40 is kept"}},
        {"two bad fields",
         R"({"isEnabled":3,"amount":-4,"productId":"pack_3"})",
         {true, 5, 40, "pack_3"},
         {"[PackConfig] isEnabled does not read (", "[PackConfig] amount is -4 (below 1); the default 40 is kept"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::LogCapture log;
        const std::optional<PackConfig> read = Read(c.value);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->isEnabled, c.expected.isEnabled);
        EXPECT_EQ(read->unlockLevel, c.expected.unlockLevel);
        EXPECT_EQ(read->amount, c.expected.amount);
        EXPECT_EQ(read->productId, c.expected.productId);
        const std::vector<Engine::LogCapture::Entry> lines = log.Entries();
        ASSERT_EQ(lines.size(), c.warnings.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].level, Engine::LogLevel::Warning);
            EXPECT_EQ(lines[i].message.rfind(c.warnings[i], 0), 0u) << lines[i].message;
        }
    }
}

// Only a value that is no JSON object costs the whole value: one error, and the shipped
// default applies. A blank value is no error. The shipped default is read quietly.
TEST(OverShippedDefaultTest, AnUnreadableValueAppliesTheShippedDefaultWithOneError) {
    for (const std::string value : {"[1,2]", "{not json", "7"}) {
        SCOPED_TRACE(value);
        Engine::LogCapture log;
        const std::optional<PackConfig> read = Read(value);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->amount, 40);
        EXPECT_EQ(read->productId, "pack_1");
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains("[PackConfig] the value cannot be read; the shipped default applies"));
    }
    Engine::LogCapture log;
    EXPECT_EQ(Read("  ")->amount, 40);
    // The shipped default is read without a word, even where it breaks a range.
    EXPECT_EQ(Read("", R"({"amount":0,"unlockLevel":"x"})")->amount, 0);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_FALSE(Read("", "no default").has_value());
    EXPECT_FALSE(Read("{broken", "no default").has_value());
}
