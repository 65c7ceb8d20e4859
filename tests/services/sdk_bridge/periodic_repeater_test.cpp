/*
 * Checks the one-minute loop that drives the repeating action, by stepping engine time instead of
 * waiting. The repeater is a singleton, so every test starts and ends with a reset.
 */
#include "services/sdk_bridge/periodic_repeater.h"

#include "engine/core/log.h"
#include "support/engine_fixture.h"

namespace {

using Orvyn::TessaraSdk::PeriodicRepeater;

class PeriodicRepeaterTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PeriodicRepeater::Instance().ResetForTests();
        // The action captures the fixture, which is why TearDown has to reset the repeater before
        // the fixture goes away.
        PeriodicRepeater::Instance().SetRepeatingAction([this] { ++ticks; });
    }
    void TearDown() override {
        PeriodicRepeater::Instance().ResetForTests();
        EngineTest::TearDown();
    }
    int ticks = 0;
};

TEST_F(PeriodicRepeaterTest, RunsEverySixtySecondsAndAStartWhileRunningKeepsOneLoop) {
    auto& repeater = PeriodicRepeater::Instance();
    repeater.StartRepeatingTask();
    // A second loop would show as two ticks at 60 seconds instead of one.
    repeater.StartRepeatingTask();
    Engine::Step(59.0);
    EXPECT_EQ(ticks, 0);
    Engine::Step(1.0);
    EXPECT_EQ(ticks, 1);
    Engine::Step(60.0);
    EXPECT_EQ(ticks, 2);
}

TEST_F(PeriodicRepeaterTest, StoppingEndsTheLoopWithTheCancelLineAndAStoppedOneStaysQuiet) {
    auto& repeater = PeriodicRepeater::Instance();
    Engine::LogCapture log;
    repeater.StopRepeatingTask();
    EXPECT_EQ(log.Entries().size(), 0u);
    repeater.StartRepeatingTask();
    Engine::Step(30.0);
    repeater.StopRepeatingTask();
    EXPECT_TRUE(log.Contains("TessaraSDK: Kivra: RepeatAsync cancelled via token: ", Engine::LogLevel::Info));
    // This brings the time to 90 seconds since the start, so a loop that had survived the stop
    // would have ticked.
    Engine::Step(60.0);
    EXPECT_EQ(ticks, 0);
    // Resumed: a fresh 60 seconds.
    repeater.StartRepeatingTask();
    Engine::Step(30.0);
    EXPECT_EQ(ticks, 0);
    Engine::Step(30.0);
    EXPECT_EQ(ticks, 1);
}

}  // namespace
