// Merge mania's remote schedule: one JSON object over the authored one; a value that does not
// read keeps the authored schedule, and a window that cannot be (a weekday outside 0 to 6, a
// negative opening, no length, a length that is no number) switches the event off, each with
// one warning.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "features/merge_mania/merge_mania_config.h"
#include "support/engine_fixture.h"

namespace {

using Orvyn::CoreGame::RemoteConfig::MergeManiaConfig;

// Level 3 and 144 hours differ from the remote object's 8 and 48, so the values read back tell
// which of the two schedules is in force.
constexpr const char* kAuthored = R"({"isEnable":true,"unlockLevel":3,"startDay":1,"startOffset":0,"duration":144})";

class MergeManiaConfigTest : public EngineTest {
protected:
    // The authored string has to be in place before Init, which falls back on it. A new component
    // for each call keeps one case's schedule out of the next.
    MergeManiaConfig* Config() {
        auto* config = Engine::GameObject::Create("MergeManiaConfig")->AddComponent<MergeManiaConfig>();
        config->defaultConfigString = kAuthored;
        return config;
    }
};

TEST_F(MergeManiaConfigTest, TheRemoteObjectSetsTheSchedule) {
    MergeManiaConfig* config = Config();
    config->Init(R"({"isEnable":true,"unlockLevel":8,"startDay":5,"startOffset":9.5,"duration":48})");
    const auto schedule = config->GetEventActivateData();
    EXPECT_TRUE(schedule.isEnable);
    EXPECT_EQ(schedule.unlockLevel, 8);
    EXPECT_EQ(schedule.startDay, 5);
    EXPECT_FLOAT_EQ(schedule.startOffset, 9.5f);
    EXPECT_FLOAT_EQ(schedule.duration, 48.0f);
}

TEST_F(MergeManiaConfigTest, AValueThatDoesNotReadKeepsTheAuthoredSchedule) {
    // An array is well-formed JSON but not an object, and the last text breaks off after its key;
    // both leave the authored schedule in force.
    for (const char* text : {"", "not json", "[1, 2]", "{\"isEnable\":"}) {
        SCOPED_TRACE(text);
        MergeManiaConfig* config = Config();
        // Capturing starts just before Init, so the count of one covers that call and not the
        // component's creation.
        Engine::LogCapture log;
        config->Init(text);
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
        const auto schedule = config->GetEventActivateData();
        EXPECT_TRUE(schedule.isEnable);
        EXPECT_EQ(schedule.unlockLevel, 3);
        EXPECT_FLOAT_EQ(schedule.duration, 144.0f);
    }
}

TEST_F(MergeManiaConfigTest, AWindowThatCannotBeSwitchesTheEventOffWithOneWarning) {
    // Each row spoils a single field of the authored schedule. The quoted duration sits in an
    // object that does read, so it ends in a switched-off event and not in the authored fallback.
    const char* cases[] = {
        R"({"isEnable":true,"unlockLevel":3,"startDay":7,"startOffset":0,"duration":144})",
        R"({"isEnable":true,"unlockLevel":3,"startDay":-1,"startOffset":0,"duration":144})",
        R"({"isEnable":true,"unlockLevel":3,"startDay":1,"startOffset":-2,"duration":144})",
        R"({"isEnable":true,"unlockLevel":3,"startDay":1,"startOffset":0,"duration":0})",
        R"({"isEnable":true,"unlockLevel":3,"startDay":1,"startOffset":0,"duration":-5})",
        R"({"isEnable":true,"unlockLevel":3,"startDay":1,"startOffset":0,"duration":"long"})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        MergeManiaConfig* config = Config();
        Engine::LogCapture log;
        config->Init(text);
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
        // Both the row and the authored schedule say enabled, so false can come only from the
        // window being refused.
        EXPECT_FALSE(config->GetEventActivateData().isEnable);
    }
}

}  // namespace
