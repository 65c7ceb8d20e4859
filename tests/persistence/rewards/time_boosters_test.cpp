/*
 * Follows time boosters from grant to end: how a second grant combines with a running one, what
 * listeners hear, and when the end is noticed. Two views of time are kept apart. Queries compare
 * the end with the clock at once, while a periodic check, driven by frames, marks the booster
 * inactive, announces it and saves. Tests therefore choose between advancing the clock alone and
 * letting PassSeconds run frames as well. Pausing, resuming and loading are the other moments at
 * which an end can be found.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/time/utility.h"
#include "reward_test_support.h"

using namespace RewardTestSupport;
using Engine::DateTime;
using Engine::TimeSpan;

namespace {

struct TimeBoostersTest : RewardStoreTest {
    // Both signals write to one list, which makes the order between them testable: "1 started"
    // comes before "1 x2". The number in front is the booster type, 1 for EnergyCapBoost and 2 for
    // PuzzleMaster2x.
    std::vector<std::string> heard;
    // Declared after the list so that they are destroyed before it; their callbacks write to it.
    Engine::ScopedConnection statusHeard, valueHeard;

    void SetUp() override {
        // Has to run before the connections are made, because the base SetUp clears the listeners
        // of these static signals.
        RewardStoreTest::SetUp();
        statusHeard = TimeBoostersDataHandler::OnBoosterStatusChanged.Connect([this](BoosterType type, bool started) {
            heard.push_back(std::to_string(static_cast<int>(type)) + (started ? " started" : " ended"));
        });
        valueHeard =
            TimeBoostersDataHandler::OnBoosterValueChanged.Connect([this](BoosterType type, std::int32_t value) {
                heard.push_back(std::to_string(static_cast<int>(type)) + " x" + std::to_string(value));
            });
    }

    // Boosters are indexed in the order they were first granted. PlayerData must hold a value, and
    // an index past the end throws.
    const ActiveBooster& Boost(std::size_t index) const { return boosters->PlayerData()->activeBoosters.at(index); }
    static double StampOf(DateTime time) { return Orvyn::CoreGame::Utility::GetTotalSeconds(time); }
};

TEST_F(TimeBoostersTest, ASecondGrantOverARunningBoostKeepsTheLargerMultiplierAndTheLaterEnd) {
    Start();
    manager->AddRewardValue("EnergyCapBoost", 2, false, 3600);
    // The larger multiplier comes from this grant and the later end from the one before: 3, until
    // 3600 seconds after the anchor.
    manager->AddRewardValue("EnergyCapBoost", 3, false, 60);
    ASSERT_EQ(boosters->PlayerData()->activeBoosters.size(), 1u);
    EXPECT_EQ(Boost(0).value, 3);
    EXPECT_EQ(Boost(0).endTime, StampOf(AnchorTime()) + 3600);
    // A smaller grant later: listeners hear the multiplier in force, not the smaller grant.
    manager->AddRewardValue("EnergyCapBoost", 1, false, 7200);
    EXPECT_EQ(Boost(0).value, 3);
    EXPECT_EQ(Boost(0).endTime, StampOf(AnchorTime()) + 7200);
    // Each grant announces a start, even when the booster was already running.
    EXPECT_EQ(heard, (std::vector<std::string>{"1 started", "1 x2", "1 started", "1 x3", "1 started", "1 x3"}));
    EXPECT_EQ(boosters->GetBoosterMultiplierValue(BoosterType::EnergyCapBoost), 3);
    EXPECT_EQ(boosters->GetBoosterEndTime(BoosterType::EnergyCapBoost), AnchorTime().AddHours(2));
    EXPECT_FALSE(boosters->IsBoosterActive(BoosterType::PuzzleMaster2x));
    // A booster that was never granted reports the minimum date, not an error.
    EXPECT_EQ(boosters->GetBoosterEndTime(BoosterType::PuzzleMaster2x), DateTime::MinValue());
}

TEST_F(TimeBoostersTest, ANegativeDurationLastsToAMidnightOfTheGameClock) {
    Start();
    manager->AddRewardValue("PuzzleMaster2x", 2, false, -1);
    EXPECT_EQ(boosters->GetBoosterEndTime(BoosterType::PuzzleMaster2x), DateTime(2025, 3, 11, 0, 0, 0, Engine::DateTimeKind::Utc));
    manager->AddRewardValue("EnergyCapBoost", 2, false, -2);
    // Granted on the 10th, -2 means the second midnight, the start of the 12th.
    EXPECT_EQ(Boost(1).endTime, StampOf(DateTime(2025, 3, 12)));
}

TEST_F(TimeBoostersTest, TheEndIsMarkedWithinASecondAndTheCheckThenStops) {
    Start();
    manager->AddRewardValue("EnergyCapBoost", 2, false, 3);
    EXPECT_TRUE(boosters->IsTimerCheckRunning());
    PassSeconds(2);
    EXPECT_TRUE(boosters->IsBoosterActive(BoosterType::EnergyCapBoost));
    // Only the clock moves, with no frame, so the booster's time is over while its record still
    // says active.
    clock->Advance(TimeSpan(0, 0, 1));
    // The queries compare with the clock: inactive at once, before the check has looked.
    EXPECT_FALSE(boosters->IsBoosterActive(BoosterType::EnergyCapBoost));
    EXPECT_EQ(boosters->GetBoosterMultiplierValue(BoosterType::EnergyCapBoost), 0);
    EXPECT_EQ(heard.size(), 2u);
    // One frame lets the check find the end. It marks the record, tells the listeners, saves, and
    // stops because no booster is left running.
    Engine::Step(1.0);
    EXPECT_EQ(heard, (std::vector<std::string>{"1 started", "1 x2", "1 ended", "1 x0"}));
    EXPECT_FALSE(Boost(0).isActive);
    EXPECT_NE(SavedFile().find(R"("isActive":false)"), std::string::npos);
    EXPECT_FALSE(boosters->IsTimerCheckRunning());
}

TEST_F(TimeBoostersTest, AnEndPassedDuringAPauseIsAnnouncedOnResume) {
    // A new player's first session: the boosters were never loaded from a stored record.
    Start();
    manager->AddRewardValue("EnergyCapBoost", 2, false, 60);
    PassSeconds(30);
    Engine::SendApplicationPause(true);
    EXPECT_FALSE(boosters->IsTimerCheckRunning());
    // 30 of the 60 seconds were left when the pause began, so the end falls well inside these two
    // hours.
    clock->Advance(TimeSpan(2, 0, 0));
    Engine::Step(1.0);
    Engine::Step(1.0);
    EXPECT_EQ(heard.size(), 2u);  // nothing runs while paused
    Engine::SendApplicationPause(false);
    // Resume and focus both arrive when the player comes back, yet the end must be announced once
    // only.
    Engine::SendApplicationFocus(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"1 started", "1 x2", "1 ended", "1 x0"}));
    EXPECT_NE(SavedFile().find(R"("isActive":false)"), std::string::npos);

    // A boost still running after the pause keeps being checked.
    manager->AddRewardValue("PuzzleMaster2x", 2, false, 600);
    Engine::SendApplicationPause(true);
    clock->Advance(TimeSpan(0, 5, 0));
    // Focus without a resume message is enough to restart the check. Of the 600 seconds, 300 are
    // left, so 301 frames carry it past the end.
    Engine::SendApplicationFocus(true);
    EXPECT_TRUE(boosters->IsTimerCheckRunning());
    PassSeconds(301);
    EXPECT_EQ(heard.back(), "2 x0");
}

TEST_F(TimeBoostersTest, AGrantOverAnExpiredBoostReplacesIt) {
    const double past = StampOf(AnchorTime()) - 10;
    // Stored as already inactive, so loading it announces nothing. The old value 5 is larger than
    // the coming grant's 2, which shows that an expired booster is replaced and not merged.
    WriteSavedFile(R"({"sync":{},"nonSync":{"TimeBoosters":{"activeBoosters":[{"type":1,"value":5,"endTime":)" +
                   std::to_string(static_cast<long long>(past)) + R"(,"isActive":false}]}}})");
    Start();
    EXPECT_TRUE(heard.empty());
    manager->AddRewardValue("EnergyCapBoost", 2, false, 60);
    EXPECT_EQ(Boost(0).value, 2);
    EXPECT_EQ(Boost(0).endTime, StampOf(AnchorTime()) + 60);
    EXPECT_EQ(heard, (std::vector<std::string>{"1 started", "1 x2"}));

    // Ended by the clock but not yet marked by the check: replaced as well.
    manager->AddRewardValue("PuzzleMaster2x", 8, false, 5);
    clock->Advance(TimeSpan(0, 0, 10));
    manager->AddRewardValue("PuzzleMaster2x", 2, false, 5);
    EXPECT_EQ(Boost(1).value, 2);
    // The new end counts from the second grant, 10 + 5 seconds after the anchor.
    EXPECT_EQ(Boost(1).endTime, StampOf(AnchorTime()) + 15);
}

TEST_F(TimeBoostersTest, ABoostThatEndedWhileTheGameWasClosedIsAnnouncedAtLoad) {
    const double past = StampOf(AnchorTime()) - 10;
    // The same past end, but still marked active: loading has to notice it, tell the listeners,
    // and let the save in Start write the corrected mark.
    WriteSavedFile(R"({"sync":{},"nonSync":{"TimeBoosters":{"activeBoosters":[{"type":2,"value":2,"endTime":)" +
                   std::to_string(static_cast<long long>(past)) + R"(,"isActive":true}]}}})");
    Start();
    EXPECT_EQ(heard, (std::vector<std::string>{"2 ended", "2 x0"}));
    EXPECT_FALSE(Boost(0).isActive);
    EXPECT_NE(SavedFile().find(R"("isActive":false)"), std::string::npos);
}

TEST_F(TimeBoostersTest, BoostersHaveNoAmountsOfTheirOwn) {
    Start();
    Engine::LogCapture log;
    boosters->AddRewardById("EnergyCapBoost", 3);
    EXPECT_TRUE(log.Contains("AddRewardById called for time booster EnergyCapBoost. Use AddRewardWithDuration instead.",
                             Engine::LogLevel::Warning));
    EXPECT_TRUE(boosters->PlayerData()->activeBoosters.empty());
    manager->AddRewardValue("PuzzleMaster2x", 4, false, 100);
    // A booster's multiplier is not an amount: the generic read gives 0 although the multiplier in
    // force is 4, and subtracting 0 leaves the booster running.
    EXPECT_EQ(manager->GetRewardValue("PuzzleMaster2x"), 0);
    manager->SubtractRewardValue("PuzzleMaster2x", 0, false);
    EXPECT_EQ(boosters->GetBoosterMultiplierValue(BoosterType::PuzzleMaster2x), 4);
    EXPECT_EQ(TimeBoostersDataHandler::ToBoosterType("Coin"), BoosterType::None);
}

}  // namespace
