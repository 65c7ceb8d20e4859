/*
 * Drives TutorialManager through activation, taps, forced stops, chains, restarts and save texts,
 * and checks the record in memory, the file on disk and what the scripted elements, cloud sync and
 * analytics were told. A test on the fixture calls BuildScene and then Start before it activates a
 * tutorial. Two notions run side by side: a tutorial's stored state, which goes into the save
 * file, and the manager's flag that something is showing now, which a forced stop clears while the
 * state stays Running. Steps are stored from 0 but named and reported from 1.
 */
#include <gtest/gtest.h>
#include <filesystem>

#include "board/items/data/simple_source_item_data_so.h"
#include "engine/core/log.h"
#include "engine/random/random.h"
#include "gameflow/tutorial/merge_tutorial_step.h"
#include "gameflow/tutorial/non_intrusive_tap_tutorial_step.h"
#include "tutorial_scene.h"

using namespace TutorialScene;
using Orvyn::Persistence::GameDataStorage;

namespace {

// Both names must equal what the managers return from GetId, since OnDisk and the pending map look
// the saves up by that id.
constexpr const char* kTutorialFile = "TutorialManager";
constexpr const char* kProgressFile = "ProgressDataManager";

class TutorialManagerTest : public TutorialSceneTest {
protected:
    Tutorial* ftue = nullptr;

    void BuildFtueScene() {
        // Three steps and a single run, so three taps take it from the first step to Completed.
        BuildScene([this] { ftue = TapTutorial(Type::FTUE, 3, 1, /*startSave=*/false); });
        Start();
    }
};

TEST_F(TutorialManagerTest, FtueParksEverySaveUntilItsCompletionWhichStartsCloudSyncOnce) {
    BuildFtueScene();
    // The record made at registration was written while saving was still on.
    EXPECT_EQ(OnDisk(kTutorialFile), R"([{"type":1,"state":0,"lastRunningStep":0,"repeatedTime":0}])");
    // The game flow and the cloud sync reach the manager through their own interfaces.
    Orvyn::CoreGame::ITutorialManager& gameFlow = *manager;
    const Orvyn::Persistence::ITutorialManager& cloudSync = *manager;
    EXPECT_FALSE(gameFlow.IsTutorialCompleted(Orvyn::CoreGame::TutorialType::FTUE));
    EXPECT_TRUE(cloudSync.canTutorialActive());

    gameFlow.ActiveTutorial(Orvyn::CoreGame::TutorialType::FTUE);
    // From here a save is parked in the storage's pending texts instead of reaching the file,
    // which is why the disk checks below still find the texts from before the start.
    EXPECT_FALSE(GameDataStorage::CanDataSave());
    EXPECT_TRUE(manager->IsAnyTutorialActive());
    progress->Progress("coins=10");
    TapHighlighter();
    // The stored step moves on in memory with each tap, 0 to 1 to 2, while the file keeps showing
    // 0.
    EXPECT_EQ(Record(Type::FTUE).lastRunningStep, 1);
    TapHighlighter();
    EXPECT_TRUE(GameDataStorage::State().pending.contains(kProgressFile));
    EXPECT_TRUE(GameDataStorage::State().pending.contains(kTutorialFile));
    EXPECT_EQ(OnDisk(kProgressFile), "start");
    EXPECT_EQ(OnDisk(kTutorialFile), R"([{"type":1,"state":0,"lastRunningStep":0,"repeatedTime":0}])");
    EXPECT_EQ(cloud->inits, 0);

    TapHighlighter();
    EXPECT_EQ(cloud->inits, 1);
    // The scripted cloud sync notes whether saving was on at the moment of its Init; false here
    // fixes the order: cloud sync first, then saving on, then the parked texts written.
    EXPECT_FALSE(cloud->savingOnAtInit);  // before saving comes back
    EXPECT_TRUE(GameDataStorage::CanDataSave());
    EXPECT_TRUE(GameDataStorage::State().pending.empty());
    EXPECT_EQ(OnDisk(kProgressFile), "coins=10");
    // The last step's own save comes after the run ended.
    EXPECT_EQ(OnDisk(kTutorialFile), R"([{"type":1,"state":2,"lastRunningStep":0,"repeatedTime":1}])");
    // Completion is visible through both interfaces, as they are views of the same manager and the
    // same record.
    EXPECT_TRUE(cloudSync.IsFTUECompleted());
    EXPECT_TRUE(gameFlow.IsTutorialCompleted(Orvyn::CoreGame::TutorialType::FTUE));
    EXPECT_FALSE(manager->IsAnyTutorialActive());
    EXPECT_FALSE(elements->background);
    EXPECT_EQ(analytics->lines, (Journal{"start FTUE 1", "complete FTUE 1", "start FTUE 2", "complete FTUE 2",
                                         "start FTUE 3", "complete FTUE 3", "done FTUE"}));

    // Completed is final: nothing runs, nothing starts cloud sync again.
    manager->ActiveTutorial(Type::FTUE);
    TapHighlighter();
    EXPECT_FALSE(manager->IsAnyTutorialActive());
    EXPECT_EQ(cloud->inits, 1);
}

// A generator's definition asks the manager, through the library, whether the first-time
// tutorial runs: while it does, every drop is the pool's first entry.
TEST_F(TutorialManagerTest, GeneratorsDropTheirFirstPoolEntryWhileTheFtueRuns) {
    Orvyn::CoreGame::SimpleSourceItemDataSO truck;
    truck.sourceItemDataList = {{Orvyn::KestrunFramework::ComponentId("1_Pizza"), 1},
                                {Orvyn::KestrunFramework::ComponentId("2_Pizza"), 99}};
    truck.sourceDropsDataList.resize(1);
    // For the same index the definition names 3_Pizza as its fixed drop. While the tutorial runs
    // the answer is 1_Pizza, the pool's first entry, so the tutorial wins over the fixed list;
    // once it ends the same call gives 3_Pizza.
    truck.sourceDropsDataList[0].staticItemIds = {Orvyn::KestrunFramework::ComponentId("3_Pizza")};
    BuildFtueScene();
    manager->ActiveTutorial(Type::FTUE);
    Engine::ScriptedRandom noDraws;
    EXPECT_EQ(truck.GetItemIdByIndex({5}, 0, noDraws), "1_Pizza");

    // One tap for each of the three steps; the tutorial has to complete before the generator goes
    // back to its own list.
    for (int step = 0; step < 3; ++step) TapHighlighter();
    EXPECT_FALSE(manager->IsTutorialRunning(Type::FTUE));
    EXPECT_EQ(truck.GetItemIdByIndex({5}, 0, noDraws), "3_Pizza");
}

TEST_F(TutorialManagerTest, AQuitDuringFtueRestartsItFromItsFirstStepWithNothingOfItSaved) {
    BuildFtueScene();
    manager->ActiveTutorial(Type::FTUE);
    progress->Progress("coins=10");
    TapHighlighter();
    TapHighlighter();
    // Two steps are done in memory at this point; this is the progress that must be gone after the
    // restart.
    EXPECT_EQ(Record(Type::FTUE).lastRunningStep, 2);

    NewProcess();  // the parked saves die with the process
    // The scene has to be built anew, because the old manager, elements and analytics belong to
    // the process that ended. The new analytics starts with an empty list, so the single line
    // below comes from the second run alone.
    BuildFtueScene();
    EXPECT_EQ(progress->progress, "start");
    EXPECT_EQ(Record(Type::FTUE).state, TutorialState::NotComplete);
    EXPECT_EQ(Record(Type::FTUE).lastRunningStep, 0);
    manager->ActiveTutorial(Type::FTUE);
    // Activation alone does not show the hand yet; the step needs a frame first.
    Frame();
    EXPECT_EQ(elements->hand, "tap:FTUE.1");
    EXPECT_EQ(analytics->lines, Journal{"start FTUE 1"});
}

TEST_F(TutorialManagerTest, RepeatsUntilTheLastRunAndResumesAtTheStoredStep) {
    Tutorial* todo = nullptr;
    BuildScene([&] {
        TapTutorial(Type::XP, 1, /*repeatTime=*/3);
        todo = TapTutorial(Type::ToDo, 4);
    });
    GameDataStorage::SaveData(kTutorialFile, std::string(R"([{"type":9,"state":1,"lastRunningStep":2,"repeatedTime":0}])"));
    Start();

    for (int run = 1; run <= 3; ++run) {
        manager->ActiveTutorial(Type::XP);
        TapHighlighter();
        // With three runs asked for, runs 1 and 2 leave the count at 1 and 2 and the state at
        // NotComplete, so the tutorial can be activated again; run 3 brings the count to 3 and the
        // state to Completed.
        EXPECT_EQ(Record(Type::XP).repeatedTime, run);
        EXPECT_EQ(Record(Type::XP).state, run < 3 ? TutorialState::NotComplete : TutorialState::Completed) << run;
        EXPECT_FALSE(manager->IsAnyTutorialActive());
    }

    // Drops the lines of the three XP runs, so that the comparison below sees the resumed tutorial
    // alone.
    analytics->lines.clear();
    // True before anything is activated: the answer comes from the loaded record, not from the
    // flag that a tutorial is showing.
    EXPECT_TRUE(manager->IsTutorialRunning(Type::ToDo));
    manager->ActiveTutorial(Type::ToDo);
    Frame();
    EXPECT_EQ(elements->hand, "tap:ToDo.3");
    EXPECT_EQ(analytics->lines, Journal{"start ToDo 3"});
    // Two taps finish it, for steps 3 and 4; steps 1 and 2 are not played again.
    TapHighlighter();
    TapHighlighter();
    EXPECT_EQ(Record(Type::ToDo).state, TutorialState::Completed);
    // Compares the pointers, not the contents: the tutorial and the manager must share one record,
    // or progress made by the one would be missed by the other.
    EXPECT_EQ(todo->GetPlayerData(), manager->GetTutorialPlayerData(Type::ToDo));  // the record it bound
}

TEST_F(TutorialManagerTest, AStoredStepBeyondTheStepsStartsOverAtTheFirst) {
    BuildScene([&] { TapTutorial(Type::Area, 2); });
    // Two steps allow the stored values 0 and 1, so 5 points past the list. The manager warns and
    // begins at the first step instead of indexing with it.
    GameDataStorage::SaveData(kTutorialFile, std::string(R"([{"type":7,"state":1,"lastRunningStep":5,"repeatedTime":0}])"));
    Start();
    Engine::LogCapture log;
    manager->ActiveTutorial(Type::Area);
    Frame();
    EXPECT_EQ(elements->hand, "tap:Area.1");
    EXPECT_TRUE(log.Contains("stored step 5 of 2", Engine::LogLevel::Warning));
}

TEST_F(TutorialManagerTest, AChainRunsInOrderOnLaterFramesUnderOneRunningFlag) {
    BuildScene([&] {
        TapTutorial(Type::ToDo, 1);
        TapTutorial(Type::ClickOnToDoButtonInMeta, 1);
        TapTutorial(Type::Area, 1);
    });
    Start();
    manager->ActiveTutorialList({Type::ToDo, Type::ClickOnToDoButtonInMeta, Type::Area});
    // The flag must stay up across the gaps between links as well, or an automatic popup could
    // slip in between two tutorials of the chain.
    EXPECT_TRUE(manager->IsAnyTutorialActive());
    TapHighlighter();
    EXPECT_EQ(StoredState(Type::ToDo), TutorialState::Completed);
    // The next link waits a frame behind the transparent, touch-blocking background.
    EXPECT_EQ(StoredState(Type::ClickOnToDoButtonInMeta), TutorialState::NotComplete);
    EXPECT_TRUE(elements->background);
    EXPECT_FLOAT_EQ(elements->alpha, 0.0f);
    EXPECT_TRUE(manager->IsAnyTutorialActive());
    // This frame starts the second link; the tap after it needs that link running, as a tap in the
    // gap has no step to end.
    Frame();
    EXPECT_EQ(StoredState(Type::ClickOnToDoButtonInMeta), TutorialState::Running);
    TapHighlighter();
    Frame();
    EXPECT_TRUE(manager->IsAnyTutorialActive());
    TapHighlighter();
    EXPECT_EQ(StoredState(Type::Area), TutorialState::Completed);
    EXPECT_FALSE(manager->IsAnyTutorialActive());
    EXPECT_EQ(analytics->lines.back(), "done Area");
}

TEST_F(TutorialManagerTest, AChainWithACompletedLaterEntryStartsNothing) {
    BuildScene([&] {
        TapTutorial(Type::DailyDeals, 1);
        TapTutorial(Type::ClickOnFreeItem, 1);
        TapTutorial(Type::Area, 1);
    });
    Start();
    // The completed entry is the last one, so the chain has to look at its whole list before it
    // starts the first link. Checking each link as its turn came would have started DailyDeals.
    manager->SetTutorialState(Type::Area, TutorialState::Completed);
    manager->ActiveTutorialList({Type::DailyDeals, Type::ClickOnFreeItem, Type::Area});
    // A delayed start would show within these frames, so the checks below do not pass merely by
    // looking too early.
    Frames(3);
    EXPECT_FALSE(manager->IsAnyTutorialActive());
    EXPECT_EQ(StoredState(Type::DailyDeals), TutorialState::NotComplete);
    EXPECT_EQ(elements->hand, "none");
}

TEST_F(TutorialManagerTest, ASecondActivationIsDroppedAndSwitchesAutomaticPopupsOn) {
    BuildScene([&] {
        TapTutorial(Type::XP, 1);
        TapTutorial(Type::Storage, 1);
    });
    Start();
    manager->ActiveTutorial(Type::XP);
    // Switched off by hand first, so the check below can pass only if the dropped activation
    // switched it on again.
    popups->SetCanShowAutoOpenPopup(false);
    manager->ActiveTutorial(Type::Storage);
    EXPECT_TRUE(popups->CanShowAutoOpenPopup());
    // Ends XP, the tutorial that kept running; had Storage been queued behind it, its state would
    // no longer be NotComplete.
    TapHighlighter();
    EXPECT_EQ(StoredState(Type::XP), TutorialState::Completed);
    EXPECT_EQ(StoredState(Type::Storage), TutorialState::NotComplete);  // not queued
}

TEST_F(TutorialManagerTest, AForcedStopLeavesTheTutorialRunningAtItsFirstStepAndSaves) {
    BuildScene([&] { TapTutorial(Type::DogRescuePlayButtonClick, 3); });
    Start();
    manager->ActiveTutorial(Type::DogRescuePlayButtonClick);
    TapHighlighter();
    Frame();
    EXPECT_EQ(elements->hand, "tap:DogRescuePlayButtonClick.2");

    // The second step is showing, so the record held step 1. The stop sets it back to 0 but leaves
    // the state Running and does not count a run, and this is saved at once.
    manager->StopTutorialForcefully(Type::DogRescuePlayButtonClick);
    const auto record = Record(Type::DogRescuePlayButtonClick);
    EXPECT_EQ(record.state, TutorialState::Running);
    EXPECT_EQ(record.lastRunningStep, 0);
    EXPECT_EQ(record.repeatedTime, 0);
    EXPECT_EQ(elements->hand, "none");
    EXPECT_EQ(elements->tap, nullptr);
    // The two questions part here: nothing is showing any more, yet the record still says Running.
    EXPECT_FALSE(manager->IsAnyTutorialActive());
    EXPECT_TRUE(manager->IsTutorialRunning(Type::DogRescuePlayButtonClick));
    EXPECT_EQ(OnDisk(kTutorialFile), R"([{"type":21,"state":1,"lastRunningStep":0,"repeatedTime":0}])");
    EXPECT_EQ(analytics->lines.back(), "start DogRescuePlayButtonClick 2");  // nothing more reported

    manager->ActiveTutorial(Type::DogRescuePlayButtonClick);
    Frame();
    // The next activation follows the reset record and shows step 1 again, not step 2 where the
    // stop came.
    EXPECT_EQ(elements->hand, "tap:DogRescuePlayButtonClick.1");
}

TEST_F(TutorialManagerTest, AForcedStopOfACompletedOrUnknownTypeHidesAndClearsButSavesNothing) {
    BuildScene([&] { TapTutorial(Type::XP, 1); });
    Start();
    manager->SetTutorialState(Type::XP, TutorialState::Completed);
    // Changes the record in memory behind the manager's back. If the forced stop saved, the file
    // would show 7 at the end; it still shows 0.
    manager->GetTutorialPlayerData(Type::XP)->repeatedTime = 7;  // not saved
    for (Type type : {Type::XP, Type::MineBoardFTUE}) {
        // Raises the flag by hand, since neither type has a tutorial to start: XP is completed and
        // MineBoardFTUE has none in the scene. The stop must still lower it.
        manager->SetTutorialRunning(true);
        manager->StopTutorialForcefully(type);
        EXPECT_FALSE(manager->IsAnyTutorialActive());
    }
    EXPECT_EQ(elements->forcedStops, 2);
    EXPECT_EQ(OnDisk(kTutorialFile), R"([{"type":2,"state":2,"lastRunningStep":0,"repeatedTime":0}])");
}

TEST_F(TutorialManagerTest, AForcedStopFromTheStepsOwnActionDoesNotAdvance) {
    Orvyn::CoreGame::TapTutotialStep* step = nullptr;
    BuildScene([&] {
        Tutorial* chest = TapTutorial(Type::RewardChest, 2);
        // The cast holds because TapTutorial builds its steps with AddStep's default type,
        // TapTutotialStep.
        step = static_cast<Orvyn::CoreGame::TapTutotialStep*>(chest->tutorialSteps[0].get());
    });
    Start();
    int ends = 0;
    step->OnEndStep.Add(step, [&] { ++ends; });
    // The tutorial is stopped from inside the handling of its own tap, so when the action returns
    // the step goes on with its end after the stop has already run.
    step->SetOnTapAction([this] { manager->StopTutorialForcefully(Type::RewardChest); });
    manager->ActiveTutorial(Type::RewardChest);
    TapHighlighter();
    // A normal tap on the first of two steps would store 1 here; the stop's 0 has to survive the
    // rest of the tap.
    EXPECT_EQ(Record(Type::RewardChest).lastRunningStep, 0);
    EXPECT_EQ(Record(Type::RewardChest).state, TutorialState::Running);
    EXPECT_EQ(elements->hand, "none");
    EXPECT_EQ(ends, 2);  // the forced end, then the tap's own tidy-up
    // Gives a second step the frames it would need to appear, had the tap still advanced the
    // tutorial.
    Frames(3);
    EXPECT_EQ(elements->hand, "none");
}

TEST_F(TutorialManagerTest, RecordQuestionsAndEditsFollowTheStoredStates) {
    BuildScene([&] {
        TapTutorial(Type::MSBIntro, 1);
        TapTutorial(Type::MSBRewardStack, 1);
    });
    Start();
    EXPECT_FALSE(manager->IsTutorialCompleted(Type::MSBInfo));  // no record
    EXPECT_EQ(manager->GetTutorialState(Type::MSBInfo), TutorialState::NotComplete);
    // An empty list has no completed member, so the answer is false.
    EXPECT_FALSE(manager->IsAnyTutorialCompleted({}));
    manager->SetTutorialState(Type::MSBIntro, TutorialState::Completed);
    // One completed type is enough, even beside a type without a record.
    EXPECT_TRUE(manager->IsAnyTutorialCompleted({Type::MSBInfo, Type::MSBIntro}));
    EXPECT_TRUE(manager->IsTutorialCompleted(std::string("MSBIntro")));
    // Deleting a record saves even when there was none.
    std::filesystem::remove(GameDataStorage::GetFilePath(kTutorialFile));
    // The file was deleted just before, so its return proves that this call saved, although
    // MSBInfo had nothing to remove.
    manager->RemoveTutorialPlayerData(Type::MSBInfo);
    EXPECT_EQ(OnDisk(kTutorialFile), R"([{"type":52,"state":2,"lastRunningStep":0,"repeatedTime":0},)"
                                     R"({"type":53,"state":0,"lastRunningStep":0,"repeatedTime":0}])");
    manager->RemoveTutorialPlayerData(Type::MSBIntro);
    EXPECT_EQ(OnDisk(kTutorialFile), R"([{"type":53,"state":0,"lastRunningStep":0,"repeatedTime":0}])");
    // With its record gone, MSBIntro counts as not completed again.
    EXPECT_FALSE(manager->IsTutorialCompleted(Type::MSBIntro));

    // Tutorials switched off: everything counts as seen, and a start only frees the popups.
    manager->SetCanTutorialActive(false);
    // MSBInfo still has no record, yet the answer turned from false to true with the switch.
    // IsFTUECompleted does not follow the switch and stays false.
    EXPECT_TRUE(manager->IsTutorialCompleted(Type::MSBInfo));
    EXPECT_FALSE(manager->IsFTUECompleted());
    manager->ActiveTutorial(Type::MSBRewardStack);
    EXPECT_TRUE(popups->CanShowAutoOpenPopup());
    EXPECT_FALSE(manager->IsAnyTutorialActive());
}

TEST_F(TutorialManagerTest, SaveContractReadsAndWritesTheRecordList) {
    BuildScene({});
    Start();
    EXPECT_EQ(manager->GetId(), "TutorialManager");
    EXPECT_TRUE(manager->SetSaveData(R"([{"type":1,"state":2,"lastRunningStep":0,"repeatedTime":1},{"type":56,"state":1,"lastRunningStep":3,"repeatedTime":0}])"));
    EXPECT_EQ(manager->GetCloudSyncData(),
              R"([{"type":1,"state":2,"lastRunningStep":0,"repeatedTime":1},{"type":56,"state":1,"lastRunningStep":3,"repeatedTime":0}])");
    EXPECT_TRUE(manager->IsFTUECompleted());
    EXPECT_EQ(Record(Type::MineBoardFTUE).lastRunningStep, 3);

    // Cloud data is taken with care: an empty text is accepted without effect and a broken one is
    // refused, and both leave the two loaded records in place.
    EXPECT_TRUE(manager->SetCloudSyncData(""));  // nothing changes
    EXPECT_EQ(manager->TutorialPlayerDataList().size(), 2u);
    EXPECT_FALSE(manager->SetCloudSyncData("{broken"));
    EXPECT_EQ(manager->TutorialPlayerDataList().size(), 2u);
    // The list passed as not synced is ignored, even an empty one, whereas the synced list below
    // replaces both records with its single one.
    manager->SetLegacyNotSyncData(R"([])");
    EXPECT_EQ(manager->TutorialPlayerDataList().size(), 2u);
    manager->SetLegacySyncData(R"([{"type":2,"state":2,"lastRunningStep":0,"repeatedTime":1}])");
    EXPECT_EQ(manager->GetSaveData(), R"([{"type":2,"state":2,"lastRunningStep":0,"repeatedTime":1}])");

    // Unlike cloud data, a broken save text empties the list as well as returning false, so
    // records from before the load do not linger.
    EXPECT_FALSE(manager->SetSaveData("{broken"));
    EXPECT_EQ(manager->GetSaveData(), "[]");
    EXPECT_TRUE(manager->SetSaveData(R"([{"type":3,"state":0,"lastRunningStep":0,"repeatedTime":0}])"));
    // An empty text also clears the list but counts as a success, as on a first start with no
    // save.
    EXPECT_TRUE(manager->SetSaveData(""));
    EXPECT_EQ(manager->GetSaveData(), "[]");
}

TEST_F(TutorialManagerTest, AMissingTutorialIsLoggedAndNothingStarts) {
    BuildScene({});
    Start();
    Engine::LogCapture log;
    manager->ActiveTutorial(Type::HotPlate);
    EXPECT_TRUE(log.Contains("Tutorial not found for type :HotPlate", Engine::LogLevel::Warning));
    EXPECT_FALSE(manager->IsAnyTutorialActive());
    // The delayed start of a missing tutorial does not leave the blocking background behind.
    manager->WaitAndActiveTutorial(Type::HotPlate, 0.0f);
    // The background goes up at once, even for a wait of zero seconds; the start itself comes on
    // the next frame, finds no tutorial and has to take the background down again.
    EXPECT_TRUE(elements->background);
    Frame();
    EXPECT_FALSE(elements->background);
}

// A feature reaches into a tutorial's steps by index before it starts it: a step that takes a
// target gets it, a wait goes to any step, and a missing tutorial, a step past the list or a
// step without a target sets nothing.
TEST_F(TutorialManagerTest, FeaturesSetAStepsTargetOrWaitOnlyWhereTheStepTakesIt) {
    Orvyn::CoreGame::TapTutotialStep* tap = nullptr;
    Orvyn::CoreGame::NonIntrusiveTapTutorialStep* nonIntrusive = nullptr;
    Orvyn::CoreGame::MergeTutorialStep* merge = nullptr;
    BuildScene([&] {
        Tutorial* tutorial = MakeTutorial(Type::LongOrder);
        nonIntrusive = AddStep<Orvyn::CoreGame::NonIntrusiveTapTutorialStep>(tutorial, "LongOrder.1");
        tap = AddStep(tutorial, "LongOrder.2");
        merge = AddStep<Orvyn::CoreGame::MergeTutorialStep>(tutorial, "LongOrder.3");
    });
    Start();
    Orvyn::CoreGame::ITutorialStepSetup& steps = *manager;
    auto* icon = Engine::GameObject::Create("Icon")->transform();
    // Indices count from 0, so 0 is the step named LongOrder.1. AddStep already aimed the step at
    // its own object, so finding the icon there proves that the call replaced it.
    EXPECT_TRUE(steps.SetStepTarget(Type::LongOrder, 0, icon));
    EXPECT_EQ(nonIntrusive->_targetTransform.get(), icon);
    EXPECT_TRUE(steps.SetStepTarget(Type::LongOrder, 1, icon));
    EXPECT_EQ(tap->targetTransform.get(), icon);
    EXPECT_TRUE(steps.SetStepWaitTime(Type::LongOrder, 2, 1.75f));
    EXPECT_FLOAT_EQ(merge->_waitForStartNextStep, 1.75f);

    Engine::LogCapture log;
    EXPECT_FALSE(steps.SetStepTarget(Type::LongOrder, 2, icon)) << "a merge step takes no target";
    // The tutorial has steps 0 to 2, so 3 is the first index past its end.
    EXPECT_FALSE(steps.SetStepTarget(Type::LongOrder, 3, icon));
    EXPECT_FALSE(steps.SetStepWaitTime(Type::LongOrder, 3, 1.0f));
    EXPECT_FALSE(steps.SetStepWaitTime(Type::StarPass, 1, 1.0f));
    EXPECT_TRUE(log.Contains("Tutorial not found for type :StarPass", Engine::LogLevel::Warning));
}

TEST(TutorialTypeNames, EveryValueHasItsNameAndBack) {
    using Orvyn::CoreGame::ParseTutorialType;
    using Orvyn::CoreGame::TutorialTypeName;
    // The odd capitals are part of the name; names and parsing use this exact spelling.
    EXPECT_EQ(TutorialTypeName(Type::OutOFEnergy), "OutOFEnergy");
    EXPECT_EQ(TutorialTypeName(Type::MineBoardFTUE), "MineBoardFTUE");
    EXPECT_EQ(static_cast<int>(Type::MineBoardFTUE), 56);
    // Turns every value into its name and back, so a missing or doubled name fails with the number
    // of the value.
    for (int i = 0; i < Orvyn::CoreGame::Tutorials::kTutorialTypeCount; ++i)
        EXPECT_EQ(ParseTutorialType(TutorialTypeName(static_cast<Type>(i))), static_cast<Type>(i)) << i;
    // Parsing respects case: FTUE is a name, ftue is none.
    EXPECT_EQ(ParseTutorialType("ftue"), std::nullopt);
    // A value without a name is written as its number, so a log line or a report still shows which
    // one it was.
    EXPECT_EQ(TutorialTypeName(static_cast<Type>(99)), "99");
}

}  // namespace
