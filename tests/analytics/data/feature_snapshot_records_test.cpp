// The self-reporting snapshot records: their texts from the features' live state, and the
// final text an ended event sends once.

#include "analytics/data/ad_pass_data_nsec_event.h"
#include "analytics/data/analytics_record.h"
#include "analytics/data/core_game_analytics_data_manager.h"
#include "engine/scene/destroy.h"
#include "snapshot_records_scene.h"

using namespace Orvyn::Analytics;
using namespace SnapshotRecordsScene;
using Orvyn::Foundation::RewardData;
using Orvyn::Foundation::TaskState;

namespace {

// The snapshot texts carry dates as whole Unix seconds, so the expected texts are built the same
// way.
std::string Epoch(Engine::DateTime date) { return std::to_string(date.ToUnixTimeSeconds()); }

class FeatureSnapshotTest : public SnapshotRecordsTest {
protected:
    // Not started: only its record is read here.
    Orvyn::Analytics::AnalyticsRecord* keeper = nullptr;
    SlotMachine* slot = nullptr;
    TileBreaker* tiles = nullptr;
    DogRescue* dog = nullptr;
    SeasonPass* pass = nullptr;
    AdPass* adPass = nullptr;

    const Engine::DateTime start = Engine::DateTime(2026, 2, 25, 0, 0, 0, Engine::DateTimeKind::Utc);
    const Engine::DateTime playerStart = Engine::DateTime(2026, 2, 26, 6, 0, 0, Engine::DateTimeKind::Utc);

    void SetUp() override {
        SnapshotRecordsTest::SetUp();
        Build([this](Engine::GameObject* object) {
            keeper = object->AddComponent<Orvyn::Analytics::AnalyticsRecord>();
            slot = object->AddComponent<SlotMachine>();
            tiles = object->AddComponent<TileBreaker>();
            dog = object->AddComponent<DogRescue>();
            pass = object->AddComponent<SeasonPass>();
            adPass = object->AddComponent<AdPass>();
        });
    }
    TessaraSDKPlayerData& Sdk() { return keeper->SdkData(); }
    static bool Saved() {
        return Orvyn::Persistence::GameDataStorage::LoadData("Analytics", "CoreGameAnalyticsData").has_value();
    }

    // A running event whose values exercise the rounding and limits of the text: 90.5 minutes are
    // sent as 90, and the negative spin balance as 0.
    SlotMachineSnapshotState RunningSlotMachine() const {
        SlotMachineSnapshotState state;
        state.eventStartDate = start;
        state.eventEndDate = Now().AddMinutes(90.5);
        state.playerStartTime = playerStart;
        state.isEventActive = true;
        state.canPlayEvent = true;
        // Index 1 selects the second milestone, which spans the points from 10 to 30. Its length
        // is 20 and a progress of 18 lies 8 into it, which gives the fixed #20#8# of the expected
        // text. Its reward is the Coin 5, sent as 1.3_5.
        state.currentIndex = 1;
        state.progress = 18;
        state.milestonePoints = {10, 30, 60};
        state.milestoneRewards = {{RewardData("Gem", 1)}, {RewardData("Coin", 5)}, {RewardData("Energy", 2)}};
        state.totalSpinTokenSpent = 12;
        state.spinBalance = -3;
        state.currentMultiplier = 1.5f;
        return state;
    }
    // The counters come as one argument but stand in two places of the text. The part before the
    // bar goes ahead of the milestone numbers and the rest behind them, so the argument needs
    // exactly one bar.
    std::string SlotText(const std::string& minutes, const std::string& counters, const std::string& rewards) const {
        return Epoch(start) + "#" + Epoch(playerStart) + "#" + minutes + "#" + counters.substr(0, counters.find('|')) +
               "#20#8#" + counters.substr(counters.find('|') + 1) + "#0#1.5#1.3_5#" + rewards + "#0#0#0#";
    }
};

TEST_F(FeatureSnapshotTest, AbsentFeaturesOrAMissingRecordGiveEmptyTexts) {
    EXPECT_EQ(SlotMachineDataNsecEvent::GetCurrentDataString(), "");
    EXPECT_EQ(TileBreakerDataNsecEvent::GetCurrentDataString(), "");
    EXPECT_EQ(DogRescueDataNsecEvent::GetCurrentDataString(), "");
    EXPECT_EQ(SeasonPassDataNsecEvent::GetCurrentDataString(), "");
    EXPECT_EQ(AdPassDataNsecEvent::GetCurrentDataString(), "");

    // With a state in place the text is not empty, so the empty text after the record is destroyed
    // must come from the missing record. A capture without a record leaves the pending text empty
    // too.
    slot->state = RunningSlotMachine();
    ASSERT_NE(SlotMachineDataNsecEvent::GetCurrentDataString(), "");
    Engine::Destroy(keeper);
    EXPECT_EQ(SlotMachineDataNsecEvent::GetCurrentDataString(), "");
    SlotMachineDataNsecEvent::CaptureFinalNsecData();
    EXPECT_EQ(SlotMachineDataNsecEvent::pendingFinalNsecData, "");
}

TEST_F(FeatureSnapshotTest, SlotMachineLastChanceSendsTheFinalTextThenFreshTextsUntilItsViewCloses) {
    slot->state = RunningSlotMachine();
    SlotMachineDataNsecEvent& record = Sdk().slotMachineDataNsecEvent;
    record.milestonePointsEarned = 8;
    record.spinTokenSpent = 3;
    // The return value tells whether anything was kept. Spin points and quantities of 0 are left
    // out, so the first call keeps just the Gem 2 and the second keeps nothing.
    EXPECT_TRUE(record.AddRewards({RewardData("Gem", 2), RewardData("SlotMachine_SpinPoint", 40)}));
    EXPECT_FALSE(record.AddRewards({RewardData("SlotMachine_SpinPoint", 40), RewardData("Coin", 0)}));

    EXPECT_EQ(SlotMachineDataNsecEvent::GetCurrentDataString(), SlotText("90", "8|3#12#0#0#0", "1.1_2"));

    // The event ends with its last chance still open.
    slot->state->isEventActive = false;
    slot->state->isEventEnded = true;
    slot->state->hasLastChancePending = true;
    // The tracking is started before the final text is captured, in the order the event's end
    // follows. It is what allows further texts after the final one.
    SlotMachineDataNsecEvent::StartLastChanceNsecTrackingIfNeeded();
    SlotMachineDataNsecEvent::CaptureFinalNsecData();
    // The end date still lies 90 minutes ahead, but an ended event reports 0 minutes.
    const std::string final = SlotText("0", "8|3#12#0#0#0", "1.1_2");
    EXPECT_EQ(SlotMachineDataNsecEvent::pendingFinalNsecData, final);
    // Capturing moves the window's counters into the pending text and clears them, so they cannot
    // be sent a second time in the next window.
    EXPECT_EQ(record.spinTokenSpent, 0);
    EXPECT_TRUE(Saved());

    EXPECT_EQ(SlotMachineDataNsecEvent::GetCurrentDataString(), final);
    // A text that has been read stays pending until Reset() is called after sending; a failed send
    // could therefore read the same text again.
    record.Reset();
    EXPECT_EQ(SlotMachineDataNsecEvent::pendingFinalNsecData, "");

    // Playing the last chance: fresh texts with no minutes left, counters cleared each window.
    record.spinTokenSpent = 1;
    // The 8 points and the rewards went out with the final text, so just the one newly spent token
    // shows. The total of 12 belongs to the event's state and stays.
    EXPECT_EQ(SlotMachineDataNsecEvent::GetCurrentDataString(), SlotText("0", "0|1#12#0#0#0", ""));
    record.Reset();
    EXPECT_EQ(record.spinTokenSpent, 0);

    SlotMachineDataNsecEvent::StopLastChanceNsecTracking();
    EXPECT_EQ(SlotMachineDataNsecEvent::GetCurrentDataString(), "");
}

TEST_F(FeatureSnapshotTest, SlotMachineWithoutALastChanceSendsOneFinalTextAndThenNothing) {
    // The end hook runs as the timer runs out, while the event data still reads active.
    slot->state = RunningSlotMachine();
    // The end date equals the present, so no minutes are left although the event still calls
    // itself active.
    slot->state->eventEndDate = Now();
    SlotMachineDataNsecEvent& record = Sdk().slotMachineDataNsecEvent;
    record.spinTokenEarnedCore = 5;
    // No last chance is pending, so the call does nothing, and the final text will be the last one
    // for this event.
    SlotMachineDataNsecEvent::StartLastChanceNsecTrackingIfNeeded();
    EXPECT_FALSE(SlotMachineDataNsecEvent::isLastChanceNsecTrackingActive);
    SlotMachineDataNsecEvent::CaptureFinalNsecData();
    const std::string final = SlotMachineDataNsecEvent::pendingFinalNsecData;
    EXPECT_EQ(final, SlotText("0", "0|0#12#5#0#0", ""));

    slot->state->isEventActive = false;
    slot->state->isEventEnded = true;
    slot->state->canPlayEvent = false;
    EXPECT_EQ(SlotMachineDataNsecEvent::GetCurrentDataString(), final);
    record.Reset();

    // Counts that arrive after the end have no text to go into: the snapshot stays empty although
    // a counter is above 0.
    record.spinTokenEarnedCore = 2;
    EXPECT_EQ(SlotMachineDataNsecEvent::GetCurrentDataString(), "");
    record.Reset();
    EXPECT_EQ(record.spinTokenEarnedCore, 2);  // kept after the final text went out

    // A second capture for the same end changes nothing; a new run of the event starts over.
    SlotMachineDataNsecEvent::CaptureFinalNsecData();
    EXPECT_EQ(SlotMachineDataNsecEvent::pendingFinalNsecData, "");
    // A running state after a finished one is taken as a new run. Once its first text has been
    // read, the capture flag is down, so the new run can send a final text of its own.
    slot->state = RunningSlotMachine();
    EXPECT_NE(SlotMachineDataNsecEvent::GetCurrentDataString(), "");
    EXPECT_FALSE(SlotMachineDataNsecEvent::isFinalNsecDataCaptured);
}

TileBreakerSnapshotState BoardOfSixByEight() {
    TileBreakerSnapshotState state;
    state.eventStartDate = Engine::DateTime(2026, 2, 25, 0, 0, 0, Engine::DateTimeKind::Utc);
    state.eventEndDate = Engine::DateTime(2026, 3, 1, 13, 0, 0, Engine::DateTimeKind::Utc);
    state.playerEventStartDate = Engine::DateTime(2026, 2, 26, 0, 0, 0, Engine::DateTimeKind::Utc);
    state.isEventStarted = true;
    state.isEventActive = true;
    state.isEventRunningNow = true;
    // Two boards of different size make a wrong index visible: the second has 6 x 8 = 48 tiles,
    // the first 16.
    state.boards = {{4, 4, std::vector<std::string>{"A"}, {}},
                    {6, 8, std::vector<std::string>{"A", "B", "Unknown"}, {RewardData("Gem", 3)}}};
    state.currentBoardIndex = 1;
    state.hasItemDataAsset = true;
    // Item A covers 2 x 2 = 4 tiles and B 1 x 3 = 3. The item named Unknown has no space listed
    // here, so it counts as an item but covers no tile.
    state.itemSpaces = {{"A", {2, 2}}, {"B", {1, 3}}};
    // The saved board says how many items are left to find; without it the event's own completion
    // decides.
    state.savedBoard = TileBreakerSavedBoardState{1, 5};
    state.totalHammersSpent = 20;
    // The negative count is sent as 0, as the expected texts show.
    state.hammersSpentPreviousBoard = -2;
    state.hammerBalance = 4;
    state.hammerOffersOpenedByPlayer = 2;
    state.hammerOfferPurchases = 1;
    state.hammerOfferPurchaseIds = {"hammer_s", "hammer_l"};
    return state;
}

TEST_F(FeatureSnapshotTest, TileBreakerCountsTheBoardsTilesAndSendsAnEndedEventOnce) {
    tiles->state = BoardOfSixByEight();
    TileBreakerDataNsecEvent& record = Sdk().tileBreakerDataNsecEvent;
    record.hammerEarnedFree = 3;
    record.AddRewards({RewardData("Coin", 10)});
    const std::string head = Epoch(tiles->state->eventStartDate) + "#" + Epoch(tiles->state->playerEventStartDate);

    // 48 tiles, 4 + 3 covered; three items of which one is still on the board.
    EXPECT_EQ(TileBreakerDataNsecEvent::GetCurrentDataString(),
              head + "#60#2#1#48#41#3#2#20#5#0#4#3#0#1.1_3#1.3_10#0#2#1#hammer_s&hammer_l");

    // The three flags change together to describe an event whose time has run out, which the
    // capture then turns into the final text.
    tiles->state->isEventActive = false;
    tiles->state->isEventRunningNow = false;
    tiles->state->isEventEndDatePassed = true;
    TileBreakerDataNsecEvent::CaptureFinalNsecData();
    const std::string final = TileBreakerDataNsecEvent::pendingFinalNsecData;
    // Compared with the running text, only the 60 minutes have become 0; the counters are written
    // before they are cleared.
    EXPECT_EQ(final, head + "#0#2#1#48#41#3#2#20#5#0#4#3#0#1.1_3#1.3_10#0#2#1#hammer_s&hammer_l");
    EXPECT_EQ(record.hammerEarnedFree, 0);

    EXPECT_EQ(TileBreakerDataNsecEvent::GetCurrentDataString(), final);
    record.Reset();
    EXPECT_EQ(TileBreakerDataNsecEvent::GetCurrentDataString(), "");
    // After the final text is gone, the plain call stays silent, but passing true still builds a
    // text from the state.
    EXPECT_NE(TileBreakerDataNsecEvent::GetCurrentDataString(true), "");
}

TEST_F(FeatureSnapshotTest, TileBreakerWithoutSavedBoardUsesTheEventsCompletion) {
    TileBreakerSnapshotState state = BoardOfSixByEight();
    state.savedBoard.reset();
    state.isEventCompleted = true;
    // With the index limited to the last board, the 6 by 8 board is reported instead of a read
    // past the end of the list.
    state.currentBoardIndex = 7;  // past the last board: the last one is reported
    state.hasItemDataAsset = false;
    tiles->state = state;

    const std::string text = TileBreakerDataNsecEvent::GetCurrentDataString();
    // board 1, 48 tiles all empty without item spaces, all 3 found, previous board's hammers
    EXPECT_NE(text.find("#2#1#48#48#3#3#20#0#0#4#"), std::string::npos) << text;
}

TEST_F(FeatureSnapshotTest, DogRescueWithAllGoalsReachedReportsTheLastGoalAndTheUnclaimedOnes) {
    DogRescueSnapshotState state;
    state.eventStartTime = start;
    state.playerStartTime = playerStart;
    // Five goals make 4 the last valid index, so level 5 means that all are reached.
    state.goalCounts = {10, 20, 30, 40, 50};
    state.currentLevel = 5;
    state.currentRewardIndex = 3;
    state.actualProgress = 7;
    state.tier1DogTokenBalance = 6;
    dog->state = state;
    DogRescueDataNsecEvent& record = Sdk().dogRescueDataNsecEvent;
    record.AddRewards({RewardData("Gem", 4)});

    // Two rewards are unclaimed, 5 levels minus reward index 3. With no goal left, the fifth is
    // named with its full 50 of 50, and the actual progress of 7 is not used.
    const std::string text = Epoch(start) + "#" + Epoch(playerStart) + "#0#6#1.1_4#5#2#5#50#50";
    EXPECT_EQ(DogRescueDataNsecEvent::GetCurrentDataString(), text);

    // The remaining rewards are claimed after the end: one final text, then nothing.
    DogRescueDataNsecEvent::CaptureFinalUnclaimedRewardsNsecData();
    EXPECT_TRUE(record.rewardsEarned.empty());
    // All rewards count as claimed from here on, yet the captured text must still go out with the
    // 2 unclaimed ones it was built with.
    dog->state->currentRewardIndex = 5;
    EXPECT_EQ(DogRescueDataNsecEvent::GetCurrentDataString(), text);
    record.Reset();
    EXPECT_EQ(DogRescueDataNsecEvent::GetCurrentDataString(), "");

    // While running, a goal below the last reports its own progress.
    dog->state->isEventRunning = true;
    dog->state->eventEndTime = Now().AddHours(2);
    dog->state->currentLevel = 2;
    // Level 2 and reward index 2 leave nothing unclaimed. The goal in progress is the third, which
    // asks for 30, and now the 7 points are reported.
    dog->state->currentRewardIndex = 2;
    EXPECT_EQ(DogRescueDataNsecEvent::GetCurrentDataString(),
              Epoch(start) + "#" + Epoch(playerStart) + "#120#6##2#0#3#30#7");
}

TEST_F(FeatureSnapshotTest, SeasonPassDailyTasksRepeatByTheirRounds) {
    using Tasks = std::optional<std::vector<std::optional<SeasonPassDailyTask>>>;
    // Builds one task entry. The claimed argument is the number of rounds already collected and
    // rounds the number the task allows in total; 0 marks a task that does not repeat.
    const auto task = [](std::int32_t id, TaskState state, std::int32_t total, std::int32_t current,
                         std::int32_t claimed, std::int32_t rounds, std::int32_t type = 0) {
        SeasonPassDailyTask entry;
        entry.task.taskID = static_cast<Orvyn::Foundation::TaskID>(id);
        entry.task.taskState = state;
        entry.task.taskTotalProgress = total;
        entry.task.taskCurrentProgress = current;
        entry.task.recurringCount = claimed;
        entry.task.totalRecurringCount = rounds;
        entry.dailyTaskType = type;
        return std::optional(entry);
    };
    const Tasks tasks = std::vector<std::optional<SeasonPassDailyTask>>{
        task(4, TaskState::Unclaimed, 5, 12, 1, 4),  // a repeating task with two rounds ready
        std::nullopt,
        task(7, TaskState::Running, 3, 0, 0, 0),
        task(9, TaskState::Claimed, 1, 1, 0, 0),
        task(11, TaskState::Running, 2, 0, 0, 0, 1),  // premium
    };
    const auto text = [&](TaskState state, bool premium = false) {
        return SeasonPassDataNsecEvent::GetDailyTaskText(tasks, premium, state);
    };

    // Task 4 appears once for each of its rounds in the state asked for. One round is claimed, 12
    // progress at 5 a round make 12 / 5 = 2 ready to claim, and 4 - 1 - 2 = 1 is still running.
    // The number after @ is the progress one round needs.
    EXPECT_EQ(text(TaskState::Claimed), "4@5&9@1");
    EXPECT_EQ(text(TaskState::Unclaimed), "4@5&4@5");
    EXPECT_EQ(text(TaskState::Running), "4@5&7@3");
    // Premium tasks are added to the free ones instead of replacing them, and the empty slot in
    // the list is passed over.
    EXPECT_EQ(text(TaskState::Running, true), "4@5&7@3&11@2");
    EXPECT_EQ(SeasonPassDataNsecEvent::GetDailyTaskText(std::nullopt, true, TaskState::Running), "");
}

TEST_F(FeatureSnapshotTest, SeasonPassClaimedAfterTheEndSendsOneFinalTextWithoutUnclaimedRewards) {
    SeasonPassSnapshotState state;
    state.isHandlerEnabled = true;
    state.isAnyPassActive = true;
    state.passStartTime = start;
    state.passEndTime = Now().AddMinutes(30);
    state.playerStartTime = playerStart;
    state.hasPlayerData = true;
    state.cards = {{10, {RewardData("Coin", 5)}, {RewardData("Gem", 1)}},
                   {20, {RewardData("Energy", 3)}, {RewardData("Gem", 2)}},
                   {0, {}, {}}};
    state.totalPoints = 15;
    state.isPremiumPassBought = true;
    // Index 9 lies past the three cards and is ignored. Index 0 stands in both lists, so the first
    // card contributes its free Coin 5 and its premium Gem 1.
    state.unclaimedFreeIndices = {0, 9};
    state.unclaimedPremiumIndices = {0};
    state.vipPassPurchases = 1;
    // A negative purchase count is sent as 0.
    state.plusPassPurchases = -1;
    state.dailyTasks.emplace();
    pass->state = state;
    SeasonPassDataNsecEvent& record = Sdk().seasonPassDataNsecEvent;
    record.AddFreeRewards({RewardData("Coin", 5)});
    const std::string head = Epoch(start) + "#" + Epoch(playerStart);

    // 15 points pass the first card (10) and leave 5 of the second's 20.
    EXPECT_EQ(SeasonPassDataNsecEvent::GetCurrentDataString(), head + "#30#1.3_5##VIP#3#2#20#5#1.1_1&1.3_5####1#0#0");

    pass->state->isAnyPassActive = false;
    pass->state->isPassEnded = true;
    pass->state->isRewardRemainingToClaim = true;
    EXPECT_EQ(SeasonPassDataNsecEvent::GetCurrentDataString(), "");  // ended: shown only while claiming

    // The capture is made while the pass does not yet read as ended, with rewards still waiting to
    // be claimed.
    pass->state->isPassEnded = false;
    SeasonPassDataNsecEvent::CaptureFinalUnclaimedRewardsNsecData(true);
    // The final text differs in two places from the running one: the minutes are 0, and the list
    // of unclaimed rewards is empty.
    const std::string final = head + "#0#1.3_5##VIP#3#2#20#5#####1#0#0";
    EXPECT_EQ(SeasonPassDataNsecEvent::pendingFinalNsecData, final);
    EXPECT_TRUE(record.freeRewardsEarned.empty());

    pass->state->isRewardRemainingToClaim = false;
    EXPECT_EQ(SeasonPassDataNsecEvent::GetCurrentDataString(), final);
    record.Reset();
    EXPECT_EQ(SeasonPassDataNsecEvent::GetCurrentDataString(), "");

    // A disabled handler silences the snapshot even though the pass reads as active again.
    pass->enabled = false;
    pass->state->isAnyPassActive = true;
    EXPECT_EQ(SeasonPassDataNsecEvent::GetCurrentDataString(), "");
}

TEST_F(FeatureSnapshotTest, AdPassReportsItsTimersAndWindowCountersAndResetsThemAlways) {
    // The time left is sent in whole minutes, so 3599 seconds become 59, and the negative values
    // -5 and -1 are both sent as 0.
    adPass->state = AdPassSnapshotState{3599, -5, 2, -1, 3, 8};
    AdPassDataNsecEvent& record = Sdk().adPassDataNsecEvent;
    record.AddAdWatched();
    record.AddPurchase();
    // The flag sorts the popups into two counters, which close the text: one opened with true and
    // two with false give 1#2.
    record.AddPopupOpened(true);
    record.AddPopupOpened(false);
    record.AddPopupOpened(false);
    record.AddRewards({RewardData("Gem", 2)});

    EXPECT_EQ(AdPassDataNsecEvent::GetCurrentDataString(), "59#0#1#2#1#0#1.1_2#3#8#1#2");
    record.Reset();
    // Reset() clears the window's counters and rewards without a captured text. The values from
    // the feature's state, such as 59, 2, 3 and 8, are read anew and stay.
    EXPECT_EQ(AdPassDataNsecEvent::GetCurrentDataString(), "59#0#0#2#0#0##3#8#0#0");
}

}  // namespace
