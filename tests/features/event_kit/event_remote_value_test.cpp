// What an event's configuration makes of its remote value: the A/B row with each event's
// fallback, the checks that switch a bad schedule off, and the one warning that keeps the data
// asset's authored values.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/json/json_record.h"
#include "features/event_kit/ab_row_selector.h"
#include "features/event_kit/event_remote_value.h"
#include "support/engine_fixture.h"

namespace {

using Orvyn::Foundation::ABTest;
using Orvyn::Foundation::ABTestConfigIDType;
using Orvyn::Foundation::EventActivateData;
using namespace Orvyn::MetaGame::EventKit;

// The variant name and one number are enough here: unlockLevel differs between the rows of kRows
// (4 and 9), so its value alone tells which row was chosen.
struct Row {
    std::string ABTestType;
    std::int32_t unlockLevel = 0;
};
MZ_JSON_RECORD(Row, ABTestType, unlockLevel)

// Answers one variant and journals what was registered.
class FakeABTests : public Orvyn::Foundation::IABTestHandler {
public:
    explicit FakeABTests(std::string variant) : variant_(std::move(variant)) {}
    void AddABTest(const ABTest& test) override { added.push_back(test); }
    // Both arguments are ignored, so the answer doesn't depend on whether the test was registered
    // first.
    std::string GetABTestType(const std::string&, ABTestConfigIDType) override { return variant_; }
    // Answers from the journal that AddABTest fills, so a caller that asks before registering sees
    // its own earlier registration and can skip a second one.
    bool HasABTest(const std::string& id) const override {
        for (const ABTest& test : added)
            if (test.configId == id) return true;
        return false;
    }
    std::vector<ABTest> added;

private:
    std::string variant_;
};

// Fixes the label, test id and config type, leaving the text, handler and fallback to vary. The
// closing lambda tells the row chooser which field carries the variant. An empty result means that
// no row applies.
std::optional<RemoteRow<Row>> Choose(const std::string& text, FakeABTests* tests, VariantFallback fallback) {
    return EventRemoteValue::ChooseRow<Row>(text, "[DogRescueConfig]", tests, "DogRescueConfig",
                                            ABTestConfigIDType::None, fallback,
                                            [](const Row& row) { return row.ABTestType; });
}

// Neither key is spelled like the field ABTestType, so reading these rows also exercises the key
// matching. CONTROL stands first, which makes 4 the level that a first-row fallback yields.
constexpr const char* kRows = R"([{"aBTestType":"CONTROL","unlockLevel":4},{"ABTESTTYPE":"AB1","unlockLevel":9}])";

class EventRemoteValueTest : public EngineTest {};

TEST_F(EventRemoteValueTest, ThePlayersVariantPicksItsRowWithEachEventsFallback) {
    struct Case {
        const char* variant;
        VariantFallback fallback;
        std::optional<std::int32_t> unlockLevel;
    };
    // AB7 names neither row, so its result rests on the fallback alone: FirstRow gives level 4,
    // NoRow gives nothing.
    const std::vector<Case> cases{
        {"AB1", VariantFallback::NoRow, 9},
        {"CONTROL", VariantFallback::FirstRow, 4},
        {"AB7", VariantFallback::FirstRow, 4},
        {"AB7", VariantFallback::NoRow, std::nullopt},
        // Variants match exactly; only the key is read without regard to case.
        {"ab1", VariantFallback::NoRow, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variant) + (c.fallback == VariantFallback::NoRow ? " no row" : " first row"));
        // A new handler and log capture for each case keep registrations and warnings from one
        // case out of the next one's counts.
        FakeABTests tests(c.variant);
        Engine::LogCapture log;
        const std::optional<RemoteRow<Row>> row = Choose(kRows, &tests, c.fallback);
        // Must stop the test on a mismatch: the check below dereferences c.unlockLevel once a row
        // is present, which needs both optionals to agree.
        ASSERT_EQ(row.has_value(), c.unlockLevel.has_value());
        if (row) {
            EXPECT_EQ(row->value.unlockLevel, *c.unlockLevel);
        }
        // Falling back on the first row is silent, so AB7 with FirstRow expects no warning; only a
        // result without a row warns.
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), row ? 0u : 1u);
        if (!row) {
            EXPECT_TRUE(log.Contains("[DogRescueConfig]: the remote value holds no row for the player's variant; "
                                     "the data asset's authored values are kept"));
        }
    }
}

TEST_F(EventRemoteValueTest, TheTestIsRegisteredOnceWithNoneFirst) {
    // One handler serves both calls, so a repeated registration would show up as a second entry in
    // its journal.
    FakeABTests tests("AB1");
    ASSERT_TRUE(Choose(kRows, &tests, VariantFallback::NoRow));
    ASSERT_TRUE(Choose(kRows, &tests, VariantFallback::NoRow));
    ASSERT_EQ(tests.added.size(), 1u);
    std::vector<std::string> names;
    for (const auto& id : tests.added.front().variants) names.push_back(id.stringId);
    // "None" comes from no row in kRows; it is put ahead of the rows' variants, which follow in
    // row order.
    EXPECT_EQ(names, (std::vector<std::string>{"None", "CONTROL", "AB1"}));
    // Without a handler the player is in the control group.
    EXPECT_EQ(ABRowSelector::Choose(nullptr, "X", ABTestConfigIDType::None, {"AB1", "CONTROL"},
                                    VariantFallback::NoRow),
              std::optional<std::size_t>(1));
}

TEST_F(EventRemoteValueTest, AValueThatDoesNotParseKeepsTheAuthoredValuesWithOneWarning) {
    // Covers empty and broken text, an object where an array is wanted, an array with no rows and
    // an array whose elements are no objects. FirstRow is passed on purpose: even that fallback
    // has no row to give.
    for (const char* text : {"", "not json", R"({"ABTestType":"CONTROL"})", "[", "[]", "[1, 2]"}) {
        SCOPED_TRACE(text);
        FakeABTests tests("CONTROL");
        Engine::LogCapture log;
        EXPECT_FALSE(Choose(text, &tests, VariantFallback::FirstRow));
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
        EXPECT_TRUE(log.Contains("the data asset's authored values are kept"));
    }
    Engine::LogCapture log;
    // The reverse shape: "[1]" is valid JSON, but a single object is wanted, so it is refused as
    // well.
    EXPECT_FALSE(EventRemoteValue::ReadObject<EventActivateData>("[1]", "MergeMania"));
    EXPECT_TRUE(log.Contains("MergeMania: the remote value is no JSON object; the data asset's authored values are kept"));
}

TEST_F(EventRemoteValueTest, AFieldThatDoesNotReadIsListedAndTheOthersApply) {
    // "six" is text where a number belongs, so only that field is listed as unread. STARTDAY still
    // reaches startDay despite its capitals.
    const std::optional<RemoteRow<EventActivateData>> row = EventRemoteValue::ReadObject<EventActivateData>(
        R"({"isEnable":true,"unlockLevel":"six","STARTDAY":3,"startOffset":1.5,"duration":144})", "MergeMania");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->unreadFields, (std::vector<std::string>{"unlockLevel"}));
    EXPECT_TRUE(row->value.isEnable);
    EXPECT_EQ(row->value.startDay, 3);
    // Exact comparison works because 1.5 and 144 have exact float representations.
    EXPECT_EQ(row->value.startOffset, 1.5f);
    EXPECT_EQ(row->value.duration, 144.0f);
}

TEST_F(EventRemoteValueTest, ABadScheduleSwitchesTheEventOffWithOneWarning) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        EventActivateData schedule;
        std::vector<std::string> unread;
        const char* says;  // empty: the schedule runs
    };
    // The values run in the order isEnable, unlockLevel, startDay, startOffset, duration. Accepted
    // are startDay 0 to 6, startOffset from 0 to below 24, and duration above 0 up to and
    // including 168: 168 runs, 168.5 does not. In the last case every number is in range, yet the
    // unread startDay alone switches the event off.
    const std::vector<Case> cases{
        {{true, 5, 0, 0, 144}, {}, ""},
        {{true, 5, 6, 23.5f, 0.5f}, {}, ""},
        {{true, 5, 7, 10, 48}, {}, "startDay is 7"},
        {{true, 5, -1, 10, 48}, {}, "startDay is -1"},
        {{true, 5, 1, -0.5f, 48}, {}, "startOffset is -0.5"},
        {{true, 5, 1, 10, 168}, {}, ""},
        {{true, 5, 1, 24, 48}, {}, "startOffset is 24"},
        {{true, 5, 1, 10, 168.5f}, {}, "duration is 168.5"},
        {{true, 5, 1, 10, 1e30f}, {}, "duration is 1E+30"},
        {{true, 5, 1, 10, 0}, {}, "duration is 0"},
        {{true, 5, 1, 10, -3}, {}, "duration is -3"},
        {{true, 5, 1, nan, 48}, {}, "startOffset is not a finite number"},
        {{true, 5, 1, 10, inf}, {}, "duration is not a finite number"},
        {{true, 5, 1, 10, 48}, {"startDay"}, "startDay does not read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        // CheckSchedule changes the schedule it is given, so it works on a copy of the const case.
        // Each case starts enabled, so a cleared isEnable can only come from the check.
        EventActivateData schedule = c.schedule;
        Engine::LogCapture log;
        const bool runs = EventRemoteValue::CheckSchedule(schedule, "FoodTruck", c.unread);
        EXPECT_EQ(runs, std::string(c.says).empty());
        EXPECT_EQ(schedule.isEnable, runs);
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), runs ? 0u : 1u);
        if (!runs) {
            EXPECT_TRUE(log.Contains(std::string("FoodTruck: the schedule's ") + c.says));
        }
    }
}

TEST_F(EventRemoteValueTest, AScheduleObjectAppliesInOneCallOrLeavesTheAuthoredOne) {
    const EventActivateData authored{true, 3, 1, 10, 48};
    struct Case {
        const char* text;
        bool applied;
        // Kept apart from applied because a bad schedule still counts as applied: the object was
        // read, but the event ends up switched off.
        bool enabled;
        std::int32_t startDay;
    };
    // startDay 9 is stored as sent although it is out of range, with isEnable cleared. Broken text
    // and null instead leave the authored schedule whole, so startDay stays 1 and the event stays
    // enabled.
    const std::vector<Case> cases{
        {R"({"isEnable":true,"unlockLevel":4,"startDay":2,"startOffset":8,"duration":144})", true, true, 2},
        {R"({"isEnable":true,"startDay":9,"startOffset":8,"duration":144})", true, false, 9},
        {R"({"isEnable":true,"startDay":2,"startOffset":"soon","duration":144})", true, false, 2},
        {"{\"isEnable\":true,", false, true, 1},
        {"null", false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EventActivateData schedule = authored;
        Engine::LogCapture log;
        EXPECT_EQ(EventRemoteValue::ApplySchedule(c.text, "MergeMania", schedule), c.applied);
        EXPECT_EQ(schedule.isEnable, c.enabled);
        EXPECT_EQ(schedule.startDay, c.startDay);
        // A refused text and a schedule that is switched off each cost exactly one warning; only
        // the case that applies and stays enabled is silent.
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), c.applied && c.enabled ? 0u : 1u);
    }
}

}  // namespace
