/*
 * Tests typed variables that live in the player preferences: where a value is stored, what is read
 * before the first write and what happens to text that cannot be read. 32-bit integers, floats and
 * strings use native slots, while the other types tested are turned into JSON text, with or
 * without a service passed in. Reads go back to the preferences, so the tests inspect, delete or
 * damage the stored value behind a variable. A restart is imitated by saving and reloading.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/temp_data_path.h"
#include "engine/json/json_record.h"
#include "engine/json/json_time.h"
#include "engine/prefs/preferences.h"
#include "foundation/persistence/persistant_variable.h"
#include "foundation/serialization/json_serialization_service.h"
#include "support/engine_fixture.h"

using Engine::PlayerPrefs;
using Orvyn::Foundation::JsonSerializationService;
using Orvyn::Foundation::PersistantVariable;

namespace {

// Mixes text, a wide integer and a list, so a round trip covers nested data as well as single
// values.
struct PopupLastOpen {
    std::string popupId;
    std::int64_t openedAt = 0;
    std::vector<int> counts;
    // Compares all the members, which the whole-record checks below rely on.
    bool operator==(const PopupLastOpen&) const = default;
};
MZ_JSON_RECORD(PopupLastOpen, popupId, openedAt, counts)

struct PersistantVariableTest : EngineTest {
    // Constructed before SetUp and destroyed after TearDown, so the reloads there never run
    // without the temporary path.
    Engine::ScopedTempDataPath dataPath;

    void SetUp() override {
        EngineTest::SetUp();
        // Discards values that an earlier test may have left in memory.
        PlayerPrefs::Reload();
    }
    void TearDown() override {
        PlayerPrefs::Reload();
        EngineTest::TearDown();
    }

    // Saving first is essential, as the reload drops what is only in memory. A failed assertion
    // returns from this helper only, so the calling test goes on and fails at its own checks.
    static void Restart() {
        ASSERT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Reload();
    }
};

const JsonSerializationService& Json() { return JsonSerializationService::Service(); }

}  // namespace

TEST_F(PersistantVariableTest, EverySlotKindSurvivesARestart) {
    // One third has no exact float form, so a lossy conversion on the way would change its bits.
    const float third = 1.0f / 3.0f;
    const PopupLastOpen record{"Offer", 1234567890123, {1, 2, 3}};
    // The variables are temporaries; nothing but the stored value can carry over to the reads
    // below.
    PersistantVariable<std::int32_t>("Count", 0, Json()).SetValue(-42);
    PersistantVariable<float>("Ratio", 0.0f, Json()).SetValue(third);
    PersistantVariable<std::string>("Name", "", Json()).SetValue("Zelkin \"quoted\"");
    PersistantVariable<bool>("isSFXOn", false, Json()).SetValue(true);
    // This is 2^53 + 1, which a double cannot hold; going through one would return a value smaller
    // by 1.
    PersistantVariable<std::int64_t>("Big", 0, Json()).SetValue(INT64_C(9007199254740993));
    PersistantVariable<double>("Precise", 0.0, Json()).SetValue(0.1);
    PersistantVariable<Engine::TimeSpan>("Span", {}, Json()).SetValue(Engine::TimeSpan(1, 2, 3, 4, 5));
    PersistantVariable<PopupLastOpen>("PopupLastOpenPlayerData", {}, Json()).SetValue(record);
    PersistantVariable<PopupLastOpen>("EngineRecord").SetValue(record);

    Restart();

    // The default of 7 differs from the stored -42, so a lost value would show.
    EXPECT_EQ(PersistantVariable<std::int32_t>("Count", 7, Json()).Value(), -42);
    // Comparing the bits asks for the identical float, not merely a close one.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(PersistantVariable<float>("Ratio", 0.0f, Json()).Value()),
              std::bit_cast<std::uint32_t>(third));
    EXPECT_EQ(PersistantVariable<std::string>("Name", "", Json()).Value(), "Zelkin \"quoted\"");
    EXPECT_TRUE(PersistantVariable<bool>("isSFXOn", false, Json()).Value());
    EXPECT_EQ(PersistantVariable<std::int64_t>("Big", 0, Json()).Value(), INT64_C(9007199254740993));
    EXPECT_EQ(PersistantVariable<double>("Precise", 0.0, Json()).Value(), 0.1);
    EXPECT_EQ(PersistantVariable<Engine::TimeSpan>("Span", {}, Json()).Value(), Engine::TimeSpan(1, 2, 3, 4, 5));
    EXPECT_EQ(PersistantVariable<PopupLastOpen>("PopupLastOpenPlayerData", {}, Json()).Value(), record);
    EXPECT_EQ(PersistantVariable<PopupLastOpen>("EngineRecord").Value(), record);

    // The native kinds sit in their own slots; the others are JSON text.
    EXPECT_EQ(PlayerPrefs::GetInt("Count", 7), -42);
    EXPECT_EQ(PlayerPrefs::GetFloat("Ratio", 0.0f), third);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Zelkin \"quoted\"");
    EXPECT_EQ(PlayerPrefs::GetString("isSFXOn"), "true");
    // The -1 is the default passed in, which shows that a bool leaves nothing in the integer slot.
    EXPECT_EQ(PlayerPrefs::GetInt("isSFXOn", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("Big"), "9007199254740993");
}

TEST_F(PersistantVariableTest, DefaultUntilWrittenAndNoCacheBetweenHandles) {
    PersistantVariable<std::int32_t> first("PlayerDayCount", 1, Json());
    PersistantVariable<std::int32_t> second("PlayerDayCount", 1, Json());
    // Reading returns the default without storing it, so the key is still absent afterwards.
    EXPECT_EQ(first.Value(), 1);
    EXPECT_FALSE(PersistantVariable<std::int32_t>::HasKey("PlayerDayCount"));
    // A stored 0 counts as written and must not be taken for "not set", which would give 1.
    first.SetValue(0);
    EXPECT_EQ(first.Value(), 0);
    // The second variable sees the write of the first, because neither keeps a copy.
    EXPECT_EQ(second.Value(), 0);
    EXPECT_TRUE(PersistantVariable<std::int32_t>::HasKey("PlayerDayCount"));

    // Deleting the key behind both variables brings back the default.
    PlayerPrefs::DeleteKey("PlayerDayCount");
    EXPECT_EQ(second.Value(), 1);
}

TEST_F(PersistantVariableTest, VariablesWithoutAServiceStartAtZeroAndStillRoundTrip) {
    // With neither default nor service, the value starts as the type's own zero or an empty
    // record.
    PersistantVariable<std::int32_t> count("Zero");
    PersistantVariable<bool> flag("Flag");
    PersistantVariable<Engine::TimeSpan> span("Span");
    PersistantVariable<PopupLastOpen> record("Record");
    EXPECT_EQ(count.Value(), 0);
    EXPECT_FALSE(flag.Value());
    EXPECT_EQ(span.Value(), Engine::TimeSpan::Zero());
    EXPECT_EQ(record.Value(), PopupLastOpen{});

    // Records through the engine's utility; what it cannot express as plain JSON values.
    record.SetValue({"Mail", 5, {}});
    EXPECT_EQ(PlayerPrefs::GetString("Record"), R"({"popupId":"Mail","openedAt":5,"counts":[]})");
    flag.SetValue(true);
    span.SetValue(Engine::TimeSpan(0, 1, 0));
    // The default is false, so true can only come from the text the first variable stored.
    PersistantVariable<bool> flagAgain("Flag", false);
    EXPECT_TRUE(flagAgain.Value());
    EXPECT_EQ(PlayerPrefs::GetString("Flag"), "true");
    EXPECT_EQ(span.Value(), Engine::TimeSpan(0, 1, 0));
}

TEST_F(PersistantVariableTest, UnreadableStoredTextReadsAsTheDefaultAndIsKept) {
    const PopupLastOpen fallback{"Default", 1, {}};
    PersistantVariable<PopupLastOpen> record("Damaged", fallback, Json());
    // The text breaks off after the key, so it is not valid JSON.
    PlayerPrefs::SetString("Damaged", "{\"popupId\": ");
    {
        Engine::LogCapture log;
        EXPECT_EQ(record.Value(), fallback);
        EXPECT_TRUE(
            log.Contains("[PersistantVariable] The stored value of 'Damaged' could not be read; using the default",
                         Engine::LogLevel::Warning));
    }
    // Reading must not replace the damaged text with the default, or the original would be lost.
    EXPECT_EQ(PlayerPrefs::GetString("Damaged"), "{\"popupId\": ");

    // A bool given the engine's utility explicitly, which cannot express one, is written as
    // "{}" and reads back as the default.
    PersistantVariable<bool> engineFlag("EngineFlag", false, Orvyn::KestrunFramework::EngineJsonSerializationService{});
    engineFlag.SetValue(true);
    EXPECT_EQ(PlayerPrefs::GetString("EngineFlag"), "{}");
    Engine::LogCapture log;
    // The true set above is gone: "{}" cannot be read as a bool, so the default false comes back
    // with a warning.
    EXPECT_FALSE(engineFlag.Value());
    EXPECT_TRUE(log.Contains("'EngineFlag' could not be read", Engine::LogLevel::Warning));
}

TEST_F(PersistantVariableTest, ClassifiesOnlyTheExactNativeTypes) {
    // Checked at compile time. A bool converts to int without a cast but must not count as one,
    // since it is stored as text.
    static_assert(PersistantVariable<int>::IsInt<std::int32_t>());
    static_assert(!PersistantVariable<int>::IsInt<std::int64_t>());
    static_assert(!PersistantVariable<int>::IsInt<bool>());
    static_assert(PersistantVariable<int>::IsFloat<float>() && !PersistantVariable<int>::IsFloat<double>());
    static_assert(PersistantVariable<int>::IsString<std::string>());

    PersistantVariable<std::int64_t> wide("Wide", 0, Json());
    // The value 3 would fit the integer slot, but the type decides and not the value, so it is
    // stored as text.
    wide.SetValue(3);
    EXPECT_EQ(PlayerPrefs::GetInt("Wide", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("Wide"), "3");
}

TEST_F(PersistantVariableTest, ARecordWithoutDefaultReadsAsNoneUntilWritten) {
    // With an optional type, having no record can itself be the default, distinct from an empty
    // record.
    PersistantVariable<std::optional<PopupLastOpen>> record("ProfileData", std::nullopt, Json());
    EXPECT_FALSE(record.Value());
    record.SetValue(PopupLastOpen{"Profile", 2, {}});
    ASSERT_TRUE(record.Value());
    EXPECT_EQ(record.Value()->popupId, "Profile");
    // Writing none stores the text "null" and does not remove the key; it then reads back as none.
    record.SetValue(std::nullopt);
    EXPECT_EQ(PlayerPrefs::GetString("ProfileData"), "null");
    EXPECT_FALSE(record.Value());
}
