/*
 * Checks how older reward records are turned into the current form. The fixture tests push legacy
 * text through a manager with live handlers and read the result back as values, cloud text or the
 * local part, while the plain tests call the migrator's static functions and need no scene. The
 * inputs vary the shape of a number (string, fraction, nested value object) and wrap whole records
 * as JSON strings.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "persistence/rewards/reward_data_manager_data_migrator.h"
#include "reward_test_support.h"

using namespace RewardTestSupport;
using Migrator = Orvyn::Persistence::RewardDataManagerDataMigrator;

namespace {

using LegacyRewardImportTest = RewardStoreTest;

TEST_F(LegacyRewardImportTest, OlderValueFormsReadAsIntegers) {
    manager->Init();
    // The currency record kept as a JSON string: a numeric string, a fraction and a value object.
    manager->SetLegacySyncData(R"({"Currency":"{\"Coin\":\"1200\",\"Gem\":7.9,\"Leaf\":{\"value\":\"3\"}}",)"
                               R"("EnergySystemEnergy":{"Energy":-4.6},"None":{"x":1},"":{"y":2}})");
    EXPECT_EQ(manager->GetRewardValue("Coin"), 1200);
    EXPECT_EQ(manager->GetRewardValue("Gem"), 7);
    EXPECT_EQ(manager->GetRewardValue("Leaf"), 3);
    // Fractions are cut towards zero, so -4.6 gives -4 and not -5.
    EXPECT_EQ(manager->GetRewardValue("Energy"), -4);
    // The members keyed "None" and "" have no place in the cloud text, though both held an object.
    EXPECT_EQ(manager->GetCloudSyncData(), R"({"Currency":{"Coin":1200,"Gem":7,"Leaf":3},"EnergySystemEnergy":{"Energy":-4}})");
    // Nothing is saved by the import itself.
    EXPECT_EQ(SavedFile(), "<no file>");
}

TEST_F(LegacyRewardImportTest, TheLocalRecordFillsTheLocalPartAndOtherHandlersAreUnwrapped) {
    manager->Init();
    manager->SetSaveData("");
    // "abc" does not read as a number, so "Broken" is dropped while its neighbour "12" is kept.
    // The boosters' record arrives as a string and has to lose exactly one layer of quoting.
    manager->SetLegacyNotSyncData(R"({"EventTickets":{"HotPlateTicket":"12","Broken":"abc"},)"
                                  R"("TimeBoosters":"{\"activeBoosters\":[]}","Currency":{"Coin":1}})");
    EXPECT_EQ(manager->GetRewardValue("HotPlateTicket"), 12);
    EXPECT_EQ(manager->GetRewardValue("Coin"), 1);  // a handler present in the local part is given it too
    ASSERT_TRUE(boosters->PlayerData().has_value());
    EXPECT_EQ(manager->LocalPart().find("TimeBoosters")->second.json, std::optional<std::string>(R"({"activeBoosters":[]})"));
    EXPECT_EQ(manager->LocalPart().find("EventTickets")->second.json, std::optional<std::string>(R"({"HotPlateTicket":12})"));
}

TEST_F(LegacyRewardImportTest, LegacyTextThatIsNotJsonLeavesTheDefaults) {
    manager->Init();
    manager->SetSaveData("");
    // Neither broken nor empty legacy text may disturb the starting values that SetSaveData("")
    // has just put in place.
    manager->SetLegacySyncData("not json at all");
    manager->SetLegacySyncData("");
    EXPECT_EQ(manager->GetRewardValue("Coin"), 250);
    EXPECT_EQ(manager->GetRewardValue("Energy"), 100);
}

TEST(RewardDataManagerDataMigratorTest, MembersWithNothingToKeepAreLeftOut) {
    const std::set<std::string> valueKeys{"Currency"};
    const auto map = Migrator::DeserializeManagerData(
        R"({"Currency":{"Coin":null,"Gem":true},"Gifts":"  ","Empty":[],"Flag":false,"Box":"{\"a\":1}","Nil":null,"none":{"z":1}})",
        valueKeys);
    // Currency is a value key, and neither null nor true reads as a number, so nothing of it is
    // left to keep. Flag is no value key and survives as raw text. The keys come in input order,
    // not sorted.
    EXPECT_EQ(map.keys(), (std::vector<std::string>{"Flag", "Box"}));
    EXPECT_EQ(map.at("Box"), R"({"a":1})");
    EXPECT_EQ(map.at("Flag"), "false");
    EXPECT_TRUE(Migrator::DeserializeManagerData("[1,2]", valueKeys).empty());
    EXPECT_TRUE(Migrator::DeserializeManagerData("", valueKeys).empty());
}

TEST(RewardDataManagerDataMigratorTest, RewardValuesOfEveryOlderForm) {
    using Json = Migrator::Json;
    struct Case {
        const char* token;
        std::optional<std::int32_t> value;
    };
    // The last number is 2^32, one bit too wide: here it gives no value, whereas a handler loading
    // its own stored data holds such a number at the limit.
    for (const Case& c : {Case{"42", 42}, Case{"-7.99", -7}, Case{R"(" 15 ")", 15}, Case{R"("+8")", 8},
                          Case{R"({"value":{"value":"9"}})", 9}, Case{R"("12.5")", 12}, Case{R"("abc")", std::nullopt},
                          Case{"null", std::nullopt}, Case{"[1]", std::nullopt}, Case{"4294967296", std::nullopt},
                          Case{R"({"amount":3})", std::nullopt}}) {
        SCOPED_TRACE(c.token);
        EXPECT_EQ(Migrator::TryReadRewardValue(Json::parse(c.token)), c.value);
    }
}

TEST(RewardDataManagerDataMigratorTest, OneValueReadsTheSameFromAFileAndFromACloudCopy) {
    const char* file = R"({"sync":{"Currency":{"Coin":320,"Gem":4}},"nonSync":{"Currency":{"Coin":1}}})";
    const char* cloud = R"({"Currency":{"Coin":320,"Gem":4}})";
    // Three layers to peel: SyncData is a string, Currency inside it is a string again, and Coin
    // is a value object.
    const char* legacy = R"({"SyncData":"{\"Currency\":\"{\\\"Coin\\\":{\\\"value\\\":320}}\"}"})";
    // Coin is 320 in the sync part and 1 in the nonSync part; the sync part answers.
    EXPECT_EQ(Migrator::GetRewardValue(file, "Currency", "Coin"), 320);
    EXPECT_EQ(Migrator::GetRewardValue(cloud, "Currency", "Coin"), 320);
    EXPECT_EQ(Migrator::GetRewardValue(legacy, "Currency", "Coin"), 320);
    EXPECT_EQ(Migrator::GetRewardValue(cloud, "currency", "Coin"), 0);  // the handler key is exact
    EXPECT_EQ(Migrator::GetRewardValue(cloud, "None", "Coin"), 0);
    EXPECT_EQ(Migrator::GetRewardValue(cloud, "Currency", ""), 0);
    EXPECT_EQ(Migrator::GetRewardValue("garbage", "Currency", "Coin"), 0);
}

}  // namespace
