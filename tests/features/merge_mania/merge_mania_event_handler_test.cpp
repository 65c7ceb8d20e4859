// Merge mania on a scripted clock: entry through the map screen, merges waiting for the map,
// the bar filled goal by goal, claims in order, the end, and a replaced record's owed rewards
// paid once across a restart.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "merge_mania_scene.h"
#include "persistence/storage/game_data_storage.h"

namespace MergeManiaScene {
namespace {

using Orvyn::Foundation::TaskID;

// A goal list that no new window chooses any more.
class NeverDataConditions : public Orvyn::Foundation::BaseDataConditions {
public:
    bool IsConditionPassed() const override { return false; }
    std::string_view TypeTag() const override { return "NeverDataConditions"; }
};

int Count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

TEST_F(MergeManiaSceneTest, OnTheBoardTheEntryGoesThroughTheMapAndQueuesTutorial22) {
    onTheBoard = true;
    Start();
    EXPECT_TRUE(handler->IsEventRunningRightNow());
    EXPECT_TRUE(Journaled("game.map"));
    EXPECT_TRUE(Record().isEventStart);
    EXPECT_EQ(Record().eventDataId, "List1");
    EXPECT_EQ(handler->EventStartTime(), At(1, 10));
    EXPECT_EQ(handler->EventEndTime(), At(3, 10));
    EXPECT_TRUE(bar->shown);
    ASSERT_EQ(queue->queued.size(), 1u);
    queue->Open();
    EXPECT_TRUE(Journaled("tutorial.22"));
    EXPECT_EQ(Engine::PlayerPrefs::GetString("MergeManiaEligible"), "Done");
    ASSERT_TRUE(Saved());
    EXPECT_TRUE(Saved()->isEventStart);

    // Entered once: a restart in the same window queues nothing again.
    tutorials->completed = true;
    Restart();
    EXPECT_TRUE(queue->queued.empty());
    EXPECT_FALSE(Journaled("game.map"));
}

TEST_F(MergeManiaSceneTest, NoEntryBeforeTheWindowBelowTheLevelOrWhileSwitchedOff) {
    struct Case {
        const char* when;
        Engine::DateTime now;
        std::int32_t level;
        bool enabled;
    };
    const Case cases[] = {
        {"Monday 10:00, the window's first instant", At(1, 10), 10, true},
        {"Sunday, before the window", At(7, 12), 10, true},
        {"below the unlock level", At(2, 12), 4, true},
        {"switched off", At(2, 12), 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        clock->SetDeviceUtc(c.now);
        level = c.level;
        schedule.isEnable = c.enabled;
        Start();
        EXPECT_FALSE(handler->IsEventRunningRightNow());
        EXPECT_FALSE(Record().isEventStart);
        Merge(3);
        EXPECT_EQ(Record().remainToAddProgress, 0);
        NewProcess();
        Engine::PlayerPrefs::DeleteAll();
    }
}

TEST_F(MergeManiaSceneTest, MergesWaitForTheMapThenFillTheGoalsOneByOneAndClaimInOrder) {
    tutorialCompleted = true;
    Start();
    int progressions = 0;
    int progressed = 0;
    tasks->RegisterAction(TaskID::MergeManiaProgression, handler, [&](const auto& data) {
        ++progressions;
        progressed += data.value;
    });
    journal.clear();
    Merge(11);
    EXPECT_EQ(Record().remainToAddProgress, 22);
    EXPECT_EQ(progressions, 11);
    EXPECT_EQ(progressed, 22);
    EXPECT_EQ(Saved()->remainToAddProgress, 22);
    // The bar is not touched on the board.
    EXPECT_TRUE(journal.empty());

    MapLoaded();
    // The first goal fills, the rest goes into the second; with the points used up the first
    // goal shows full once more and its claim follows, paid before its popup shows it.
    const std::vector<std::string> expected = {
        "bar.fill 10/10 +22 flown full", "bar.fill 12/30 +12", "bar.full 10", "queue.next", "bar.set 12/30",
    };
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(Balance("Coin"), 50);
    EXPECT_EQ(Record().currentRewardIndex, 1);
    EXPECT_EQ(Record().actualProgress, 12);
    EXPECT_EQ(Record().lastClaimRewardIndex, 1);
    EXPECT_EQ(Record().remainToAddProgress, 0);
    EXPECT_EQ(Saved()->lastClaimRewardIndex, 1);
    queue->Open();
    EXPECT_EQ(Balance("Coin"), 50);

    // The last goal: its reward once, however often a claim is asked for.
    Merge(9);
    MapLoaded();
    EXPECT_TRUE(Record().isEventComplete);
    handler->ClaimReward();
    queue->OpenAll();
    EXPECT_EQ(Balance("Gem"), 5);
    EXPECT_EQ(Balance("Coin"), 50);
}

TEST_F(MergeManiaSceneTest, PointsArriveOnlyWhileTheEventRunsAndCountOnlyMerges) {
    tutorialCompleted = true;
    Start();
    handler->IncreaseRemainingProgress({}, Orvyn::CoreGame::EventGoalType::None, 5);
    EXPECT_EQ(Record().remainToAddProgress, 0);
    Merge(1);
    EXPECT_EQ(Record().remainToAddProgress, 2);
    // After the window's end nothing more is collected.
    Pass(2 * 24 * 3600.0, 60.0);
    Merge(1);
    EXPECT_EQ(Record().remainToAddProgress, 2);
}

TEST_F(MergeManiaSceneTest, ASecondWaitReplacesTheFirstAndATutorialHoldsTheBar) {
    tutorialCompleted = true;
    Start();
    Merge(1);
    journal.clear();
    tutorials->active = true;
    handler->WaitAndAddProgress(true, [&] { journal.push_back("first"); });
    handler->WaitAndAddProgress(true, [&] { journal.push_back("second"); });
    Frames(2.0, 0.05);
    EXPECT_TRUE(journal.empty());
    tutorials->active = false;
    Frames(1.0, 0.05);
    EXPECT_FALSE(Journaled("first"));
    EXPECT_EQ(Count(journal, "second"), 1);
    EXPECT_EQ(journal.front(), "bar.fill 2/10 +2 flown");
}

TEST_F(MergeManiaSceneTest, TheLastGoalClaimsEverythingThenTheAllClaimedEndAndResetWaitsForTheEndTime) {
    tutorialCompleted = true;
    Start();
    Merge(20);
    MapLoaded();
    EXPECT_TRUE(Record().isEventComplete);
    queue->OpenAll();
    EXPECT_EQ(Balance("Coin"), 50);
    EXPECT_EQ(Balance("Gem"), 5);
    EXPECT_TRUE(Journaled("end.show complete"));
    EXPECT_TRUE(Record().isEventEnd);
    EXPECT_FALSE(handler->IsEventRunningRightNow());
    EXPECT_FALSE(bar->shown);

    // Closing the end popup before the end time keeps the record ended.
    handler->ResetEvent();
    EXPECT_TRUE(Record().isEventEnd);
    Pass(2 * 24 * 3600.0, 60.0);
    handler->ResetEvent();
    EXPECT_FALSE(Record().isEventEnd);
    EXPECT_FALSE(Record().isEventStart);
    EXPECT_EQ(handler->EventStartTime(), At(8, 10));
}

TEST_F(MergeManiaSceneTest, TheEndWaitsForOwedRewardsAndTellsOfTheMissedOnes) {
    tutorialCompleted = true;
    Start();
    Merge(6);
    // The first goal is reached on the map while a tutorial holds the bar; the window ends.
    handler->WaitAndAddProgress(true, {});
    Frames(0.15, 0.05);
    tutorials->active = true;
    Pass(2 * 24 * 3600.0, 60.0);
    ASSERT_EQ(Record().currentRewardIndex, 1);
    ASSERT_EQ(Record().lastClaimRewardIndex, 0);
    handler->CheckForEventEnd();
    EXPECT_FALSE(Journaled("end.show missed"));
    tutorials->active = false;
    Frames(1.0, 0.05);
    queue->OpenAll();
    EXPECT_EQ(Balance("Coin"), 50);
    EXPECT_TRUE(Journaled("end.show missed"));
    EXPECT_TRUE(Record().isEventEnd);
}

TEST_F(MergeManiaSceneTest, AReplacedRecordsOwedRewardsArePaidOnceFromItsOwnListAcrossARestart) {
    struct Case {
        const char* when;
        Engine::DateTime start;
    };
    const Case cases[] = {
        {"the next window runs", At(9, 12)},
        {"between windows", At(4, 12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        // Last week's record: every goal reached, the game killed before their claim.
        ASSERT_TRUE(Orvyn::Persistence::GameDataStorage::SaveData(
            MergeManiaDataManager::kDataId,
            R"({"eventStartTime":"2027-03-01T10:00:00","eventDataId":"List1","isEventStart":true,)"
            R"("isEventComplete":true,"currentRewardIndex":2,"actualProgress":0,"remainToAddProgress":0,)"
            R"("lastClaimRewardIndex":0,"isEventEnd":false})"));
        Orvyn::Persistence::GameDataStorage::Flush();
        // The goal lists changed meanwhile: a new window takes the default list.
        asset->goalLists.front()->baseDataConditions = std::make_shared<NeverDataConditions>();
        tutorialCompleted = true;
        clock->SetDeviceUtc(c.start);
        Start();
        EXPECT_EQ(Balance("Coin"), 50) << "paid from the old record's list";
        EXPECT_EQ(Balance("Gem"), 5);
        ASSERT_TRUE(Saved());
        EXPECT_EQ(Saved()->currentRewardIndex, 0);
        EXPECT_EQ(Saved()->lastClaimRewardIndex, 0);
        EXPECT_FALSE(Saved()->isEventComplete);
        EXPECT_EQ(Saved()->eventStartTime, handler->EventStartTime());

        Restart();
        queue->OpenAll();
        EXPECT_EQ(Balance("Coin"), 50) << "paid once";
        EXPECT_EQ(Balance("Gem"), 5);

        asset = TestAsset();
        NewProcess();
        Engine::PlayerPrefs::DeleteAll();
        Orvyn::Persistence::GameDataStorage::DeleteAllData();
    }
}

TEST_F(MergeManiaSceneTest, ReachingTheUnlockLevelOnTheBoardEntersThroughTheMap) {
    level = 4;
    onTheBoard = true;
    tutorialCompleted = true;
    Start();
    EXPECT_FALSE(Record().isEventStart);
    game->level = 5;
    handler->OnLevelChange(5);
    EXPECT_TRUE(Journaled("game.map"));
    EXPECT_TRUE(Record().isEventStart);
    EXPECT_TRUE(handler->IsEventRunningRightNow());
}

}  // namespace
}  // namespace MergeManiaScene

namespace MergeManiaScene {
namespace {

// Monday for 48 hours: the loader's days run from Saturday (two days ahead) to Wednesday.
TEST_F(MergeManiaSceneTest, TheLoaderAsksForTheEventOnItsDaysOrWhileARecordHoldsSomething) {
    struct Case {
        const char* when;
        Engine::DateTime now;
        bool load;
    };
    const Case cases[] = {
        {"Friday, nothing pending", At(5, 12), false},
        {"Saturday, two days ahead of the window", At(6, 12), true},
        {"Wednesday, the window's last day", At(3, 12), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        clock->SetDeviceUtc(c.now);
        Start();
        handler->OnSystemUnload();
        EXPECT_EQ(handler->CanLoadSystem(), c.load);
        NewProcess();
        Orvyn::Persistence::GameDataStorage::DeleteAllData();
    }

    // Points collected in the window and never moved into the bar keep it loadable on Friday.
    clock->SetDeviceUtc(At(2, 12));
    tutorialCompleted = true;
    Start();
    Merge(1);
    RestartAt(At(5, 12));
    handler->OnSystemUnload();
    EXPECT_TRUE(handler->CanLoadSystem());
}

}  // namespace
}  // namespace MergeManiaScene
