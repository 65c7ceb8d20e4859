/*
 * Exercises the area record by itself, in memory and as JSON text, with no save file or loader
 * involved. Progress is held for one current area, and completing that area moves its chosen
 * options into a map of completed areas that keeps the order of adding. Some lookups create a
 * completed record and others only look, so the order of calls within a test matters. The reader,
 * and the first query on a record filled by hand, bring the contents back to the form the writer
 * produces.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_full_profile.h"
#include "meta/areas/area_data.h"
#include "support/engine_fixture.h"

using Orvyn::MetaGame::AreaData;
using Orvyn::MetaGame::AreaPlayerData;
using Orvyn::MetaGame::AreaState;
using Orvyn::MetaGame::CompletedAreaPlayerData;

namespace {

class AreaDataTest : public EngineTest {};

std::string Text(const AreaData& data) { return Engine::FullJson::ToJson(data); }

// A failed read is reported but does not end the test: a default record is returned, and the
// caller's comparison then shows the difference as well.
AreaData Read(const std::string& text) {
    std::optional<AreaData> data = Engine::FullJson::FromJson<AreaData>(text);
    EXPECT_TRUE(data) << text;
    return data.value_or(AreaData{});
}

}  // namespace

TEST_F(AreaDataTest, RecordRoundTripsLeavingOutEmptyListsAndMaps) {
    // An empty area id falls back to A1.
    AreaData data = AreaData::CreateDefault("");
    EXPECT_EQ(Text(data), R"({"currentAreaId":"A1","currentAreaPlayerData":{},"completedAreaDataDict":{}})");

    // Choosing an option also marks the task as done. The index -1 is stored like any other value
    // except 0, which stands for the first option and is left out.
    data.SetTaskSelectedOption("A1", "T3", -1);
    // Completing drops the list of finished tasks and keeps the options, so A1 appears in the
    // golden text with T3 alone.
    data.CompleteCurrentArea();
    data.SetCurrentArea("A2");
    data.MarkTaskComplete("A2", "T1");
    data.SetTaskSelectedOption("A2", "T2", 2);
    data.SetTaskSelectedOption("A2", "T4", 3);
    data.SetTaskSelectedOption("A2", "T4", 0);  // back to the first option: done, nothing stored
    // This lookup adds an empty record for A3, which is written as an empty object and not left
    // out.
    data.GetCompletedAreaPlayerData("A3");
    const std::string golden = R"({"currentAreaId":"A2","currentAreaPlayerData":{"completedTaskIds":["T1","T2","T4"],)"
                               R"("selectedOptionIndexesByTaskId":{"T2":2}},"completedAreaDataDict":{)"
                               R"("A1":{"selectedOptionIndexesByTaskId":{"T3":-1}},"A3":{}}})";
    EXPECT_EQ(Text(data), golden);

    const AreaData read = Read(golden);
    // Equality shows that reading restores the record, and writing it again shows that the text is
    // stable.
    EXPECT_EQ(read, data);
    EXPECT_EQ(Text(read), golden);
}

// What a hand-edited or damaged text holds costs only that value.
TEST_F(AreaDataTest, ReaderRepairsMissingPartsAndDropsWhatDoesNotFit) {
    struct Case {
        const char* name;
        const char* text;
        const char* written;
    };
    // In the damaged progress the second T1, the empty id, the object and the null are dropped,
    // while the number 5 becomes the id "5". Among the options, T1 goes because 0 is not stored,
    // "2" is read as 2 and 3.0 as 3, -1 stays, and "two", 1.5 and the empty key are dropped.
    for (const Case& c : {
             Case{"no key at all", "{}",
                  R"({"currentAreaId":"A1","currentAreaPlayerData":{},"completedAreaDataDict":{}})"},
             Case{"empty id and null parts",
                  R"({"currentAreaId":"","currentAreaPlayerData":null,"completedAreaDataDict":null})",
                  R"({"currentAreaId":"A1","currentAreaPlayerData":{},"completedAreaDataDict":{}})"},
             Case{"wrong kinds", R"({"currentAreaId":7,"currentAreaPlayerData":[1],"completedAreaDataDict":"A1"})",
                  R"({"currentAreaId":"A1","currentAreaPlayerData":{},"completedAreaDataDict":{}})"},
             Case{"damaged progress",
                  R"({"currentAreaId":"A4","currentAreaPlayerData":{"completedTaskIds":["T1","","T1",5,{},null,"T2"],)"
                  R"("selectedOptionIndexesByTaskId":{"T1":0,"T2":"2","T3":"two","T4":1.5,"T5":-1,"T6":3.0,"":4}}})",
                  R"({"currentAreaId":"A4","currentAreaPlayerData":{"completedTaskIds":["T1","5","T2"],)"
                  R"("selectedOptionIndexesByTaskId":{"T2":2,"T5":-1,"T6":3}},"completedAreaDataDict":{}})"},
             Case{
                 "damaged completed areas",
                 R"({"completedAreaDataDict":{"A1":null,"A2":[],"A3":{"selectedOptionIndexesByTaskId":{"T1":0}},)"
                 R"("A4":{"T1":2},"A5":{"completedTaskIds":["T1"]}}})",
                 R"({"currentAreaId":"A1","currentAreaPlayerData":{},"completedAreaDataDict":{"A1":{},"A2":{},"A3":{},)"
                 R"("A4":{"selectedOptionIndexesByTaskId":{"T1":2}},"A5":{}}})"},
         }) {
        SCOPED_TRACE(c.name);
        // A damaged completed area costs its contents but not its entry: null and an array both
        // become an empty record, so the area still counts as completed. A4 has its pairs directly
        // under the area and gets them moved into the options map; the task ids of A5 are dropped.
        EXPECT_EQ(Text(Read(c.text)), c.written);
    }
    // JSON null is no record; other kinds are no record of this shape.
    EXPECT_FALSE(Engine::FullJson::FromJson<AreaData>("null"));
    EXPECT_FALSE(Engine::FullJson::FromJson<AreaData>("[]"));
}

TEST_F(AreaDataTest, StatesLocksAndTheLastCompletedArea) {
    AreaData data = AreaData::CreateDefault("A3");
    // With nothing completed yet the answer is A1, although A3 is current.
    EXPECT_EQ(data.GetLastCompleteAreaId(), "A1");
    // The areas are added out of name order on purpose: A2, then A1, then A3.
    data.GetCompletedAreaPlayerData("A2");
    data.GetCompletedAreaPlayerData("A1");
    data.GetCompletedAreaPlayerData("A3");  // current and completed at once

    struct Case {
        const char* areaId;
        AreaState state;
        bool locked;
        bool current;
    };
    // A completed record takes precedence over being current, so A3 is Complete here. An unknown
    // or empty id has no state and counts as locked.
    for (const Case& c : {Case{"A1", AreaState::Complete, false, false}, Case{"A3", AreaState::Complete, false, true},
                          Case{"A4", AreaState::None, true, false}, Case{"", AreaState::None, true, false}}) {
        SCOPED_TRACE(c.areaId);
        EXPECT_EQ(data.GetAreaState(c.areaId), c.state);
        EXPECT_EQ(data.IsAreaLocked(c.areaId), c.locked);
        EXPECT_EQ(data.IsCurrentArea(c.areaId), c.current);
    }
    // Without its completed record A3 is merely the current area and so Running. The last
    // completed area is then A1, added after A2; sorting by name would give A2.
    data.completedAreaDataDict.erase("A3");
    EXPECT_EQ(data.GetAreaState("A3"), AreaState::Running);
    EXPECT_EQ(data.GetLastCompleteAreaId(), "A1");  // the order they were added, not their names
    // The Try form returns null for an absent area and does not create a record, unlike the plain
    // getter.
    EXPECT_EQ(data.TryGetCompletedAreaPlayerData("A3"), nullptr);
    ASSERT_NE(data.TryGetCompletedAreaPlayerData("A2"), nullptr);
}

TEST_F(AreaDataTest, TasksAndOptionsGoToTheCurrentAreaOrToACompletedOne) {
    AreaData data = AreaData::CreateDefault("A2");
    data.MarkTaskComplete("A1", "T1");  // not the current area: nothing
    // An empty task id is ignored, and marking T1 twice stores it once.
    data.MarkTaskComplete("A2", "");
    data.MarkTaskComplete("A2", "T1");
    data.MarkTaskComplete("A2", "T1");
    EXPECT_EQ(data.GetCurrentAreaPlayerData()->completedTaskIds, std::vector<std::string>{"T1"});
    // Only the Try form can be used here, as the plain getter would create the very record whose
    // absence is checked.
    EXPECT_FALSE(data.TryGetCompletedAreaPlayerData("A1"));

    // An area neither current nor completed gets a completed record for the option.
    data.SetTaskSelectedOption("A1", "T5", 2);
    ASSERT_TRUE(data.TryGetCompletedAreaPlayerData("A1"));
    EXPECT_EQ(data.GetCompletedAreaPlayerData("A1").GetSelectedOptionIndex("T5"), 2);
    // Going back to option 0 removes the stored entry, but the completed record of A1 itself
    // stays.
    data.SetTaskSelectedOption("A1", "T5", 0);
    EXPECT_TRUE(data.GetCompletedAreaPlayerData("A1").selectedOptionIndexesByTaskId.empty());
    // Choosing options for A1 must leave the progress of the current area A2 as it was.
    EXPECT_EQ(data.GetCurrentAreaPlayerData()->completedTaskIds, std::vector<std::string>{"T1"});
}

TEST_F(AreaDataTest, CompletingKeepsTheIdAndMergesOptionsIntoAnEarlierRecord) {
    AreaData data = AreaData::CreateDefault("A1");
    // A1 is current and already has a completed record, so completing it has to merge. T1 is only
    // in the old record, T3 only in the current progress, and T2 is in both, with 2 and 3; the
    // current progress wins.
    data.GetCompletedAreaPlayerData("A1").SetSelectedOptionIndex("T1", 1);
    data.GetCompletedAreaPlayerData("A1").SetSelectedOptionIndex("T2", 2);
    data.SetTaskSelectedOption("A1", "T2", 3);
    data.SetTaskSelectedOption("A1", "T3", 4);
    // Holds the progress object itself, as a displayed area would. Completing must therefore give
    // the record a new, empty object; clearing this one in place would wipe what the holder still
    // shows.
    const std::shared_ptr<AreaPlayerData> shown = data.GetCurrentAreaPlayerData();

    data.CompleteCurrentArea();
    EXPECT_EQ(data.GetCurrentAreaId(), "A1");
    EXPECT_EQ(*data.GetCurrentAreaPlayerData(), AreaPlayerData{});
    const CompletedAreaPlayerData& completed = data.GetCompletedAreaPlayerData("A1");
    EXPECT_EQ(completed.GetSelectedOptionIndex("T1"), 1);  // kept: the current progress had no T1
    EXPECT_EQ(completed.GetSelectedOptionIndex("T2"), 3);
    EXPECT_EQ(completed.GetSelectedOptionIndex("T3"), 4);
    // The area that showed the progress still holds it, whole, after the record let it go.
    EXPECT_EQ(shown->completedTaskIds, (std::vector<std::string>{"T2", "T3"}));

    // An empty id is ignored and the current area stays.
    data.SetCurrentArea("");
    EXPECT_EQ(data.GetCurrentAreaId(), "A1");
    data.SetCurrentArea("A2");
    EXPECT_EQ(data.GetAreaState("A2"), AreaState::Running);
    EXPECT_EQ(data.GetCurrentAreaPlayerData()->completedTaskIds, std::vector<std::string>{});
}

TEST_F(AreaDataTest, ACopyIsARecordOfItsOwn) {
    AreaData data = AreaData::CreateDefault("A2");
    data.MarkTaskComplete("A2", "T1");
    AreaData copy = data;
    copy.MarkTaskComplete("A2", "T2");
    EXPECT_EQ(data.GetCurrentAreaPlayerData()->completedTaskIds, std::vector<std::string>{"T1"});
    // The progress is held through a shared pointer, so a plain member by member copy would share
    // it, and T2 marked in the copy would appear in the original too.
    EXPECT_NE(copy.GetCurrentAreaPlayerData(), data.GetCurrentAreaPlayerData());

    // A record whose parts were filled from outside is repaired before any query.
    AreaData filled;
    // Filling the fields directly bypasses the methods that refuse empty and repeated ids and
    // leave out option 0.
    filled.currentAreaPlayerData = std::make_shared<AreaPlayerData>();
    filled.currentAreaPlayerData->completedTaskIds = {"T1", "", "T1"};
    filled.currentAreaPlayerData->selectedOptionIndexesByTaskId.insert_or_assign("T1", 0);
    // This query sets off the repair, so it has to come before the fields are looked at: the empty
    // id, the second T1 and the stored 0 are gone afterwards.
    EXPECT_TRUE(filled.IsCurrentArea("A1"));
    EXPECT_EQ(filled.currentAreaPlayerData->completedTaskIds, std::vector<std::string>{"T1"});
    EXPECT_TRUE(filled.currentAreaPlayerData->selectedOptionIndexesByTaskId.empty());
}
