/*
 * Pins down how price and whole-number texts turn into numbers, with unreadable text giving zero
 * and, for prices, one error line that tells a fallback from a real zero.
 */
#include "services/sdk_bridge/string_parse_to_data_type.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace {

using Orvyn::TessaraSdk::StringParseToDataType;

TEST(StringParseToDataTypeTest, PriceTextsBecomeNumbersOrZeroWithTheErrorLine) {
    struct Case {
        std::optional<std::string_view> raw;
        double expected;
        bool error;
    };
    // A lone comma counts as the decimal mark, so "4,99 €" gives 4.99, but a comma together with a
    // point is refused: "1,234.56" gives 0 and an error. Missing and empty texts take the same
    // fallback.
    const Case cases[] = {
        {"$4.99", 4.99, false}, {"4,99 \xE2\x82\xAC", 4.99, false}, {"1,234.56", 0, true},
        {"-0.5", -0.5, false},  {std::nullopt, 0, true},             {"", 0, true},
    };
    for (const Case& c : cases) {
        Engine::LogCapture log;
        EXPECT_DOUBLE_EQ(StringParseToDataType::ParseGameSuppliedCurrencyToDouble(c.raw, "dollarValue"), c.expected)
            << c.raw.value_or("(missing)");
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), c.error ? 1u : 0u) << c.raw.value_or("(missing)");
    }
    Engine::LogCapture log;
    StringParseToDataType::ParseGameSuppliedCurrencyToDouble("1,234.56", "localPrice");
    EXPECT_TRUE(log.Contains("TessaraSDK: Kivra: ParseGameSuppliedCurrencyToDouble: localPrice value '1,234.56' could not "
                             "parse. Defaulting to 0.0."));
}

TEST(StringParseToDataTypeTest, WholeNumbersTakeEveryStyleAndFallBackToZero) {
    EXPECT_EQ(StringParseToDataType::ParseToInt(" 12.0 "), 12);
    EXPECT_EQ(StringParseToDataType::ParseToInt("12.5"), 0);
    EXPECT_EQ(StringParseToDataType::ParseToInt("(1,200)"), -1200);
    EXPECT_EQ(StringParseToDataType::ParseToInt(std::nullopt), 0);
    EXPECT_EQ(StringParseToDataType::ParseToLong("9000000000"), 9000000000LL);
    // 9000000000 is above the 32-bit maximum of 2147483647, so the int parser falls back to 0
    // instead of wrapping, while ParseToLong keeps the value.
    EXPECT_EQ(StringParseToDataType::ParseToInt("9000000000"), 0);
    EXPECT_DOUBLE_EQ(StringParseToDataType::ParseToDouble("1e-2"), 0.01);
    EXPECT_DOUBLE_EQ(StringParseToDataType::ParseToDouble("abc"), 0.0);
}

}  // namespace
