/*
 * Exercises the handlers that hold plain integer balances: currency, energy and tickets. It
 * follows a value through its starting amount, loading, change listeners, 32-bit limits and the
 * saved text. Loading replaces the stored cells and with them their listeners, so the order of
 * SetData and registration matters throughout. The save utility is also called on its own, to
 * separate its rules from the stricter ones a balance gets.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/analytics/analytics_log.h"
#include "reward_test_support.h"

using namespace RewardTestSupport;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

using ValueHandlersTest = RewardStoreTest;

// Picks the starting-amount reports out of the design stream. The amount is dumped as JSON, which
// is why it reads "250.0" and not "250".
std::vector<std::string> InitialCurrencyReports() {
    std::vector<std::string> reports;
    for (const auto& line : Platform::AnalyticsLog::Read(Platform::AnalyticsStream::Design))
        if (line.value("itemId", "") == "Initial Currency")
            reports.push_back(line.value("currency", "") + " " + line["amount"].dump() + " " + line.value("itemType", ""));
    return reports;
}

TEST_F(ValueHandlersTest, StartingValuesAreSetOnceAndReportedOnce) {
    manager->Init();
    currency->InitBasicData();
    EXPECT_EQ(currency->Values(), (RewardValueMap{{"Coin", 250}, {"Gem", 15}, {"Leaf", 0}}));
    // A starting amount of 0 is not an income.
    EXPECT_EQ(InitialCurrencyReports(), (std::vector<std::string>{"Coin 250.0 Core", "Gem 15.0 Core"}));

    manager->AddRewardValue("Coin", 5, false);
    // A second call must not put Coin back to 250 or report the income again.
    currency->InitBasicData();
    EXPECT_EQ(manager->GetRewardValue("Coin"), 255);
    EXPECT_EQ(InitialCurrencyReports().size(), 2u);
}

TEST_F(ValueHandlersTest, TheOlderValueObjectsLoadAndAreWrittenBackAsIntegers) {
    // Older saves wrap each number in an object. Its other members, such as actionList, are
    // ignored and vanish with the next save.
    WriteSavedFile(R"({"sync":{"Currency":{"Coin":{"value":40},"Gem":{"value":2,"actionList":null},"Leaf":{"value":0}},)"
                   R"("EnergySystemEnergy":{"Energy":{"value":12}}},"nonSync":{}})");
    EXPECT_TRUE(Start());
    EXPECT_EQ(manager->GetRewardValue("Coin"), 40);
    EXPECT_EQ(manager->GetRewardValue("Energy"), 12);
    EXPECT_NE(SavedFile().find(R"("Currency":{"Coin":40,"Gem":2,"Leaf":0},"EnergySystemEnergy":{"Energy":12})"),
              std::string::npos);
}

TEST_F(ValueHandlersTest, IdsAddedAfterASaveStartAtTheirDefaultOnlyForTickets) {
    // Gem and Leaf are missing from the currency, and the ticket from its record. Only the ticket
    // falls back to its default, 3. Gem reads as 0 with a warning, so adding 4 gives 4 and not 15
    // + 4.
    WriteSavedFile(R"({"sync":{"Currency":{"Coin":40}},"nonSync":{"EventTickets":{}}})");
    Start();
    EXPECT_EQ(manager->GetRewardValue("HotPlateTicket"), 3);
    LogCapture log;
    EXPECT_EQ(manager->GetRewardValue("Gem"), 0);
    EXPECT_TRUE(log.Contains("holds no value for reward id \"Gem\"", LogLevel::Warning));
    manager->AddRewardValue("Gem", 4, false);
    EXPECT_EQ(manager->GetRewardValue("Gem"), 4);
    EXPECT_NE(SavedFile().find(R"("Currency":{"Coin":40,"Gem":4})"), std::string::npos);
}

TEST_F(ValueHandlersTest, LoadingNewDataDropsTheListenersOfTheOldValues) {
    Start();
    int calls = 0;
    Engine::Object listener;
    manager->RegisterOnRewardItemChange("Coin", &listener, [&](int, int) { ++calls; });
    manager->RegisterOnRewardItemChange("Energy", &listener, [&](int, int) { ++calls; });
    // New data replaces the cells the listeners were attached to; whoever still needs changes has
    // to register again after a load.
    currency->SetData(R"({"Coin":5,"Gem":1,"Leaf":1})");
    energy->SetData(R"({"Energy":5})");
    manager->AddRewardValue("Coin", 1, false);
    manager->AddRewardValue("Energy", 1, false);
    EXPECT_EQ(calls, 0);
}

TEST_F(ValueHandlersTest, AListenerRegisteredTwiceIsCalledTwiceAndAddingZeroStillRaises) {
    Start();
    std::vector<std::string> heard;
    auto note = [&](int o, int n) { heard.push_back(std::to_string(o) + ">" + std::to_string(n)); };
    Engine::Object listener;
    // Registering the same callback under the same token does not replace the first entry; both
    // are kept.
    manager->RegisterOnRewardItemChange("Leaf", &listener, note, {this, 7});
    manager->RegisterOnRewardItemChange("Leaf", &listener, note, {this, 7});
    manager->AddRewardValue("Leaf", 0, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"0>0", "0>0"}));
    // Removes one registration per call: one of the two remains, so the next change brings the
    // total to 3 calls and not 4.
    manager->DeregisterOnRewardItemChange("Leaf", {this, 7});
    manager->AddRewardValue("Leaf", 2, false);
    EXPECT_EQ(heard.back(), "0>2");
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(ValueHandlersTest, AListenerMayChangeValuesAgainInsideTheChange) {
    Start();
    std::vector<std::string> heard;
    Engine::Object listener;
    manager->RegisterOnRewardItemChange("Coin", &listener, [&](int o, int n) {
        heard.push_back(std::to_string(o) + ">" + std::to_string(n));
        // Nested calls run to their end before the outer one returns: 250>260 adds 1, which raises
        // 260>261, which loads new data. The exact comparison keeps the listener from calling
        // itself forever.
        if (n == 260) manager->AddRewardValue("Coin", 1, false);
        if (n == 261) currency->SetData(R"({"Coin":1})");  // replaces the cells mid-raise
    });
    manager->AddRewardValue("Coin", 10, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"250>260", "260>261"}));
    // The loaded 1 has to stand. Neither unfinished raise may write its own 260 or 261 back, or
    // touch the cells that were replaced.
    EXPECT_EQ(manager->GetRewardValue("Coin"), 1);
}

TEST_F(ValueHandlersTest, SumsAreHeldAtTheLimitsOfThirtyTwoBits) {
    Start();
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    // Coin starts at 250, so this lands 5 below the maximum and the next 10 would pass it.
    manager->AddRewardValue("Coin", max - 255, false);
    EXPECT_EQ(manager->GetRewardValue("Coin"), max - 5);
    manager->AddRewardValue("Coin", 10, false);
    EXPECT_EQ(manager->GetRewardValue("Coin"), max);
    // Gem starts at 15, so -100 would go 85 below the minimum. A change may take a live balance
    // below 0; only loading raises it to 0.
    manager->AddRewardValue("Gem", std::numeric_limits<std::int32_t>::min(), false);
    manager->AddRewardValue("Gem", -100, false);
    EXPECT_EQ(manager->GetRewardValue("Gem"), std::numeric_limits<std::int32_t>::min());
}

TEST_F(ValueHandlersTest, DamagedValuesCostOnlyThemselves) {
    manager->Init();
    LogCapture log;
    // A fraction is refused here, unlike in the legacy import, which would cut 12.5 to 12. The
    // readable Leaf is kept while the other two fall back to their defaults.
    currency->SetData(R"({"Coin":12.5,"Gem":"lots","Leaf":7})");
    // The values that did not read take their starting values rather than 0.
    EXPECT_EQ(currency->Values(), (RewardValueMap{{"Leaf", 7}, {"Coin", 250}, {"Gem", 15}}));
    EXPECT_TRUE(log.Contains("value of \"Coin\" is not a 32-bit integer (12.5); skipped", LogLevel::Error));

    // Nothing readable at all: the handler keeps its starting values, without a second report.
    currency->SetData(R"(["Coin",12])");
    EXPECT_EQ(currency->Values(), (RewardValueMap{{"Coin", 250}, {"Gem", 15}, {"Leaf", 0}}));
    EXPECT_TRUE(log.Contains("stored values cannot be read; starting values are used", LogLevel::Error));
    EXPECT_TRUE(InitialCurrencyReports().empty());
}

// A balance is never read below 0, and a whole number past 32 bits is held at the limit
// instead of being lost; values of other handlers keep their sign.
TEST_F(ValueHandlersTest, StoredBalancesAreReadWithinTheirRange) {
    manager->Init();
    LogCapture log;
    // Three ways out of range: -100 becomes 0, 10^12 is held at the maximum, and -3e20, far below
    // 32 bits, also ends at 0.
    currency->SetData(R"({"Coin":-100,"Gem":1000000000000,"Leaf":{"value":-3e20}})");
    EXPECT_EQ(currency->Values(),
              (RewardValueMap{{"Coin", 0}, {"Gem", std::numeric_limits<std::int32_t>::max()}, {"Leaf", 0}}));
    EXPECT_TRUE(log.Contains("\"Coin\" is -100, below 0; it is read as 0", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("value of \"Gem\" is beyond the 32-bit range", LogLevel::Warning));
    // The utility by itself knows nothing of balances: -5 stays, and -1e12 is held at the 32-bit
    // minimum instead of 0.
    EXPECT_EQ(RewardItemDataSaveUtility::DeserializeRewardValues(R"({"E":-5,"F":-1e12})"),
              (RewardValueMap{{"E", -5}, {"F", std::numeric_limits<std::int32_t>::min()}}));
}

TEST_F(ValueHandlersTest, TheSaveUtilityReadsBothFormsAndWritesIntegers) {
    // Blank text and null mean an empty map, not a failure.
    EXPECT_EQ(RewardItemDataSaveUtility::DeserializeRewardValues("  "), RewardValueMap{});
    EXPECT_EQ(RewardItemDataSaveUtility::DeserializeRewardValues("null"), RewardValueMap{});
    EXPECT_EQ(RewardItemDataSaveUtility::DeserializeRewardValues(R"({"B":2,"A":{"value":1}})"),
              (RewardValueMap{{"B", 2}, {"A", 1}}));
    RewardItemDataMap cells;
    cells.insert_or_assign("", Orvyn::Foundation::RewardItemData(4));
    cells.insert_or_assign("Z", Orvyn::Foundation::RewardItemData(9));
    cells.insert_or_assign("A", Orvyn::Foundation::RewardItemData(-1));
    // The cell with the empty id is left out, and the others keep the order in which they were
    // inserted, Z before A.
    EXPECT_EQ(RewardItemDataSaveUtility::Serialize(cells), R"({"Z":9,"A":-1})");
    LogCapture log;
    // Broken JSON gives no map at all, so a caller can tell damage from an empty record.
    EXPECT_FALSE(RewardItemDataSaveUtility::Deserialize("{oops").has_value());
}

}  // namespace
