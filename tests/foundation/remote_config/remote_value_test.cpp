#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "foundation/remote_config/remote_value.h"

using Orvyn::Foundation::CheckedRemoteValue;
using Orvyn::Foundation::RemoteValueRange;

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// A value in range is taken as it is and logs nothing; one outside takes the fallback with one
// warning that names the configuration, the field, the value refused and the value used.
TEST(CheckedRemoteValueTest, TakesAValueInRangeAndRefusesTheRestWithOneWarning) {
    struct Case {
        std::int32_t value;
        RemoteValueRange range;
        std::int32_t expected;
        const char* bound;  // the warning's bound, or nullptr when the value is taken
    };
    const std::vector<Case> cases = {
        {1, {}, 1, nullptr},        {10, {}, 10, nullptr},        {kMax, {}, kMax, nullptr},
        {0, {}, 7, "below 1"},      {-10, {}, 7, "below 1"},      {kMin, {}, 7, "below 1"},
        {20, {1, 20}, 20, nullptr}, {21, {1, 20}, 7, "above 20"}, {kMax, {1, 20}, 7, "above 20"},
        {0, {0, 5}, 0, nullptr},    {-1, {0, 5}, 7, "below 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " in " + std::to_string(c.range.minimum) + ".." +
                     std::to_string(c.range.maximum));
        Engine::LogCapture log;
        EXPECT_EQ(CheckedRemoteValue("EnergyConfig", "gemEnergyDatas[2].gemCount", c.value, 7, c.range), c.expected);
        if (!c.bound) {
            EXPECT_TRUE(log.Entries().empty());
            continue;
        }
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].level, Engine::LogLevel::Warning);
        EXPECT_EQ(log.Entries()[0].message, "[EnergyConfig] gemEnergyDatas[2].gemCount is " + std::to_string(c.value) +
                                                ", " + c.bound + "; the default 7 is used");
    }
}

}  // namespace
