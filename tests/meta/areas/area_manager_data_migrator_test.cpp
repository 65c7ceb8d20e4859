/*
 * Feeds older save texts to the migrator and compares the record that comes out, written as JSON.
 * The tests fix three outcomes: readable progress is carried over, JSON of the wrong shape quietly
 * gives a default, and text cut off in the middle gives the default with an error in the log. The
 * last test covers the reader for the progress map, which returns areas without choosing a current
 * one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/json/json_full_profile.h"
#include "meta/areas/area_manager_data_migrator.h"
#include "support/engine_fixture.h"

using Orvyn::MetaGame::AreaData;
using Orvyn::MetaGame::AreaManagerDataMigrator;

namespace {

class AreaManagerDataMigratorTest : public EngineTest {};

// Comparing the whole record as text checks ids, options and the order of keys at once, and shows
// anything extra that slipped in.
std::string Import(const std::string& text, const std::string& fallback = "A1") {
    return Engine::FullJson::ToJson(AreaManagerDataMigrator::DeserializeLegacyAreaData(text, fallback));
}

// Empty lists and maps inside an area's progress are not written, hence the bare {} for the
// current area.
constexpr const char* kDefaultRecord =
    R"({"currentAreaId":"A1","currentAreaPlayerData":{},"completedAreaDataDict":{}})";

}  // namespace

// In each case one area becomes the current one and keeps its completed tasks and options. The
// others go to the completed dictionary, which holds options alone: A6 arrives with T1 completed
// and ends as {}.
TEST_F(AreaManagerDataMigratorTest, EachOlderShapeImportsItsAreas) {
    struct Case {
        const char* name;
        std::string text;
        // Used when the text names no current area: "split record" has an empty id and takes A4,
        // while the progress map names A2 and ignores A1. With the fallback empty too, the first
        // area of the map is taken.
        std::string fallback;
        // Option 0 is not stored, a repeated T2 is listed once, and an area whose value is
        // unusable, such as 7 or "x", stays as an empty completed area. An area with an empty id
        // is dropped.
        const char* record;
    };
    // In the first case T1 and T3 count as completed, T3 from a record held as text. T2 is locked,
    // T4 has "true" as a string and T5 and T6 are no records, so none of them is kept. In A2 the
    // option "3" is read as the number 3.
    for (
        const Case& c : {
            // The oldest: the map alone, each task a record (or its text) under "data".
            Case{
                "map alone",
                R"({"A1":{"data":{"T1":{"isUnlocked":true,"selectedOption":2},"T2":{"isUnlocked":false,"selectedOption":1},)"
                R"("T3":"{\"isUnlocked\":true,\"selectedOption\":0}","T4":{"isUnlocked":"true"},"T5":"not json","T6":null}},)"
                R"("A2":{"data":"{\"T7\":{\"isUnlocked\":true,\"selectedOption\":\"3\"},\"T8\":{\"isUnlocked\":true}}"}})",
                "",
                R"({"currentAreaId":"A1","currentAreaPlayerData":{"completedTaskIds":["T1","T3"],)"
                R"("selectedOptionIndexesByTaskId":{"T1":2}},"completedAreaDataDict":{)"
                R"("A2":{"selectedOptionIndexesByTaskId":{"T7":3}}}})"},
            // The fallback names the current area when the map alone gives none.
            Case{"map alone with a fallback", R"({"A1":{"data":{"T1":{"isUnlocked":true}}},"A2":{"data":{}}})", "A2",
                 R"({"currentAreaId":"A2","currentAreaPlayerData":{},"completedAreaDataDict":{"A1":{}}})"},
            Case{
                "progress map with its current id",
                R"({"_currentAreaIdPrefs":"A2","_allAreaProgressDict":{"A1":{"data":{"T1":{"isUnlocked":true,)"
                R"("selectedOption":1}}},"A2":{"data":{"T4":{"isUnlocked":true}}},"":{"data":{}},"A3":7}})",
                "A1",
                R"({"currentAreaId":"A2","currentAreaPlayerData":{"completedTaskIds":["T4"]},"completedAreaDataDict":{)"
                R"("A1":{"selectedOptionIndexesByTaskId":{"T1":1}},"A3":{}}})"},
            // A map of the current per-area shape; "currentAreaId" wins over the older key.
            Case{
                "area data map",
                R"({"currentAreaId":"A3","_currentAreaIdPrefs":"A2","areaDataDict":{"A2":{"completedTaskIds":["T1"],)"
                R"("selectedOptionIndexesByTaskId":{"T1":4}},"A3":{"completedTaskIds":["T2","T2"]},"A4":"x"}})",
                "A1",
                R"({"currentAreaId":"A3","currentAreaPlayerData":{"completedTaskIds":["T2"]},"completedAreaDataDict":{)"
                R"("A2":{"selectedOptionIndexesByTaskId":{"T1":4}},"A4":{}}})"},
            // The record's own shape, damaged: old progress under "data", options stored directly.
            Case{
                "split record",
                R"({"currentAreaId":"","currentAreaPlayerData":{"data":{"T1":{"isUnlocked":true,"selectedOption":2}}},)"
                R"("completedAreaDataDict":{"A5":{"T9":1,"T8":0},"A6":{"completedTaskIds":["T1"]}}})",
                "A4",
                R"({"currentAreaId":"A4","currentAreaPlayerData":{"completedTaskIds":["T1"],)"
                R"("selectedOptionIndexesByTaskId":{"T1":2}},"completedAreaDataDict":{)"
                R"("A5":{"selectedOptionIndexesByTaskId":{"T9":1}},"A6":{}}})"},
        }) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so an error from one is not counted in the next.
        Engine::LogCapture log;
        EXPECT_EQ(Import(c.text, c.fallback), c.record);
        // Bad entries inside readable JSON are skipped without an error line.
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    }
}

// These are empty or valid JSON that is not an object. A map wrapped in an array is not unwrapped,
// and the bare string "A2" is not taken as an area id.
TEST_F(AreaManagerDataMigratorTest, TextThatHoldsNoRecordGivesTheDefaultOne) {
    for (const char* text : {"", "[]", "[{\"A1\":{}}]", "7", "\"A2\"", "null"}) {
        SCOPED_TRACE(text);
        Engine::LogCapture log;
        EXPECT_EQ(Import(text), kDefaultRecord);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    }
    // The default record takes its current area from the fallback, here A3.
    EXPECT_EQ(Import("[]", "A3"), R"({"currentAreaId":"A3","currentAreaPlayerData":{},"completedAreaDataDict":{}})");

    Engine::LogCapture log;
    // Text that breaks off cannot be parsed, which is the case that logs, and exactly once.
    EXPECT_EQ(Import(R"({"A1":{"data":)"), kDefaultRecord);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("Failed to migrate area manager data: ", Engine::LogLevel::Error));
    // This entry point returns JSON text itself and takes no fallback here, yet still starts at
    // A1.
    EXPECT_EQ(AreaManagerDataMigrator::MigrateLegacyAreaManagerData(""), kDefaultRecord);
}

TEST_F(AreaManagerDataMigratorTest, ProgressMapAloneReadsEachArea) {
    EXPECT_TRUE(AreaManagerDataMigrator::DeserializeLegacyAreaProgressData("").empty());
    EXPECT_TRUE(AreaManagerDataMigrator::DeserializeLegacyAreaProgressData("[1]").empty());

    const auto areas = AreaManagerDataMigrator::DeserializeLegacyAreaProgressData(
        R"({"A2":{"data":{"T1":{"isUnlocked":true,"selectedOption":-2}}},"A1":{"data":null}})");
    // Areas keep the order of the text, A2 before A1, rather than being sorted.
    EXPECT_EQ(areas.keys(), (std::vector<std::string>{"A2", "A1"}));
    EXPECT_EQ(areas.at("A2").completedTaskIds, std::vector<std::string>{"T1"});
    // A negative option is kept as it is, unlike 0.
    EXPECT_EQ(areas.at("A2").GetSelectedOptionIndex("T1"), -2);
    // Null data still leaves the area in the result, with no progress.
    EXPECT_TRUE(areas.at("A1").completedTaskIds.empty());

    Engine::LogCapture log;
    // Broken text gives an empty map here, not a default area, and logs its own message.
    EXPECT_TRUE(AreaManagerDataMigrator::DeserializeLegacyAreaProgressData("{\"A1\":").empty());
    EXPECT_TRUE(log.Contains("Failed to migrate area progress data: ", Engine::LogLevel::Error));
}
