// Idle frames of the shipped screens allocate nothing: the tutorial's board, a full board of a
// returning player with its orders shown, the map screen with its panels, and both with balloon
// rise or the slot machine live. The count
// (support/allocation_count.h) is of the test's own thread, so a worker of another test cannot
// disturb it. The first few counted allocations of a frame print their stack, so a failure says
// where they come from.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>

#include "analytics/data/analytics_record.h"
#include "content/orders/views/game_order_view.h"
#include "contracts/tutorial/tutorial_type.h"
#include "features/balloon_rise/i_balloon_rise_views.h"
#include "features/dice_roll/dice_roll_event_manager.h"
#include "features/dice_roll/views/dice_roll_event_button.h"
#include "features/hot_plate/hot_plate_data_manager.h"
#include "features/hot_plate/hot_plate_manager.h"
#include "features/hot_plate/views/hot_plate_button.h"
#include "features/hot_plate/views/hot_plate_start_view.h"
#include "features/slot_machine/i_slot_machine_views.h"
#include "features/slot_machine/views/slot_machine_event_button.h"
#include "features/slot_machine/views/slot_machine_event_progress_view.h"
#include "features/tile_breaker/tile_breaker_manager.h"
#include "features/tile_breaker/views/tile_breaker_core_icon.h"
#include "features/tile_breaker/views/tile_breaker_event_icon.h"
#include "gameflow/shell/language_selection_view.h"
#include "persistence/connectivity/internet_checker.h"
#include "persistence/storage/game_data_storage.h"
#include "purchases/adverts/ad_manager.h"
#include "support/allocation_count.h"
#include "support/returning_player.h"
#include "support/shipped_game/board_walk.h"
#include "support/shipped_game/boot_scene.h"
#include "support/shipped_game/scene_taps.h"

namespace {

using namespace BoardWalk;

constexpr int kIdleFrames = 600;
constexpr double kFrame = 1.0 / 30.0;

// The stand-in advert network loads the rewarded advert every player is offered on its own
// thread, in wall-clock time: on a busy machine it may arrive after the settling frames, and its
// arrival is not an idle frame's work. So the settling also waits for it, its frames paced as
// the wall clock runs, up to two minutes (a loaded machine starves the stand-in's thread), and
// a frame in which it arrives all the same is left out of the count.
// (The interstitial is loaded only for players who may see one.)
bool RewardedAdvertShown(const Orvyn::CoreGame::Plugin::Ad::AdManager* ads) {
    return ads && ads->IsRewardedAdAvailable();
}

void AwaitTheRewardedAdvert(const Orvyn::CoreGame::Plugin::Ad::AdManager* ads) {
    for (int frame = 0; frame < 120 * 30 && ads && !ads->IsRewardedAdAvailable(); ++frame) {
        Engine::Step(kFrame);
        std::this_thread::sleep_for(std::chrono::duration<double>(kFrame));
    }
}

// The allocations of the idle frames that follow, once the screen has settled: its entrance
// tweens done, its first second's timers run, and on the merge board the merge hint and the
// nudge started (they wait for the board to be left alone for a while, and their first start
// learns the look-ups they ask).
//
// Left out are the frames of the work that is not a frame's: the analytics record, saved
// once a second from a level's tenth second on as its level time grows, the connectivity
// check the game sends every half minute, while it is on its way, and the arrival of an advert.
long AllocationsOverIdleFrames(GameManager& game) {
    for (int i = 0; i < 15 * 30; ++i) Engine::Step(kFrame);
    const auto* ads = game.FindOne<Orvyn::CoreGame::Plugin::Ad::AdManager>();
    AwaitTheRewardedAdvert(ads);
    auto* analytics = game.FindOne<Orvyn::Analytics::AnalyticsRecord>();
    const std::int32_t* levelSeconds = analytics ? &analytics->SdkData().levelCompleteTime : nullptr;
    auto* checker = game.FindOne<Orvyn::Persistence::InternetChecker>();
    const auto checking = [checker] { return checker && checker->IsChecking(); };
    long allocations = 0;
    int framesToShow = 3;
    for (int i = 0; i < kIdleFrames; ++i) {
        const std::int32_t before = levelSeconds ? *levelSeconds : 0;
        const bool checkedBefore = checking();
        const bool advertBefore = RewardedAdvertShown(ads);
        long frameAllocations = 0;
        {
            AllocationCount count(AllocationCount::Stacks::Take);
            Engine::Step(kFrame);
            frameAllocations = count.Value();
        }
        if ((levelSeconds && *levelSeconds != before) || checkedBefore || checking() ||
            advertBefore != RewardedAdvertShown(ads))
            continue;
        allocations += frameAllocations;
        if (frameAllocations > 0 && framesToShow-- > 0)
            AllocationCount::PrintTakenStacks("An idle frame allocated here:");
    }
    return allocations;
}

using IdleFrameAllocationTest = BootTest;

TEST_F(IdleFrameAllocationTest, IdleFramesOnTheMapScreenAllocateNothing) {
    Boot();
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    ASSERT_TRUE(game->IsInMeta());
    EXPECT_EQ(AllocationsOverIdleFrames(*game), 0);
}

// A new player ends the start on the merge board, the first tutorial step and its dim shown.
TEST_F(IdleFrameAllocationTest, IdleFramesOnTheMergeBoardAllocateNothing) {
    auto* language = BootToTheLanguagePicker();
    ASSERT_NE(language, nullptr);
    SceneTaps::Click(SceneTaps::ButtonUnder(language, "Apply"), kDt);
    ASSERT_TRUE(StepUntil([&] { return Arrived(); }, 10.0));
    ASSERT_TRUE(game->IsInCoreGame());
    EXPECT_EQ(AllocationsOverIdleFrames(*game), 0);
}

// A returning player past the first levels, whose map shows its side buttons and panels, and
// whose board is full: the shipped starting board's generators, chests, boxes and collectables
// in their cells, every other cell holding an item of the merge chains.
//
// The treasure hunt runs beside them, its button counting down to the refresh once a second; the
// day's set is taken, so its popup does not open over the map.
class FullGameIdleFrameTest : public BoardWalkTest {
protected:
    static constexpr int kLevel = 8;

    FullGameIdleFrameTest() { treasureHuntOn = true; }

    static void SaveFullBoard() {
        SaveLevelAndBoard(kLevel, ReturningPlayer::FullBoardCells());
        SavePurse({.coins = 5000, .gems = 200, .energy = 100, .xpLevel = 4});
        ASSERT_TRUE(Orvyn::Persistence::GameDataStorage::SaveData(
            "TreasureHuntDataManager",
            R"({"isCurrentSetComplete":true,"dataId":"TreasureHuntSets1","currentSetIndex":0,)"
            R"("lastCollectedCardIndex":6,"endTime":"2026-03-03T00:00:00",)"
            R"("treasureHuntCurrentSetData":{"currentSetIndex":0,"treasureHuntCardDatas":[]}})"));
    }
};

TEST_F(FullGameIdleFrameTest, IdleFramesOfAFullBoardWithItsOrdersAllocateNothing) {
    SaveFullBoard();
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
    ASSERT_EQ(Board()->GetEmptySpaceCount(), 0);
    auto* orders = View<Orvyn::CoreGame::GameOrderView>();
    ASSERT_NE(orders, nullptr);
    ASSERT_FALSE(orders->GetOrderViews().empty()) << "the board shows no orders";
    ASSERT_TRUE(Drawn("GameOrderView"));
    EXPECT_EQ(AllocationsOverIdleFrames(*game), 0);
}

// The same player's map: the bottom bar, the side buttons of the offers and the mail, and the
// offer the start opens over them.
// Hot plate live on the map: its screen, opened by itself, put away by its close button, and its
// button counting down to the next free run after the day's run.
TEST_F(FullGameIdleFrameTest, IdleFramesOfTheMapWithHotPlatesCountdownAllocateNothing) {
    hotPlateOn = true;
    alsoCompleted.push_back(Orvyn::CoreGame::Tutorials::TutorialType::HotPlate);
    SaveFullBoard();
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    auto* start = View<Orvyn::Feature::HotPlate::HotPlateStartView>();
    auto* manager = View<Orvyn::Feature::HotPlate::HotPlateManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(StepUntil([&] { return start && start->gameObject()->activeInHierarchy(); }, 10.0));
    Seconds(1);
    TapOn(ButtonUnder(start, "CloseButton"), kDt);
    ASSERT_TRUE(StepUntil([&] { return !start->gameObject()->activeInHierarchy(); }, 3.0));
    // The day's run used (without a run, whose shared-tracker records the SDK's queue would
    // retry to send): the button counts down to tomorrow's.
    auto* record = View<Orvyn::Feature::HotPlate::HotPlateDataManager>()->GetData();
    ASSERT_NE(record, nullptr);
    record->nextFreeHotPlateAvailableTime = manager->GetNextFreeHotPlateAvailableTime();
    View<Orvyn::Feature::HotPlate::HotPlateButton>()->Init();
    ASSERT_FALSE(manager->IsFreeHotPlateAvailable());
    ASSERT_TRUE(Drawn("HotPlateButton"));
    Seconds(1);
    EXPECT_EQ(AllocationsOverIdleFrames(*game), 0);
}

TEST_F(FullGameIdleFrameTest, IdleFramesOfTheMapWithItsPanelsAllocateNothing) {
    SaveFullBoard();
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    ASSERT_TRUE(game->IsInMeta());
    for (const char* shown : {"PlayButton", "TasksButton", "ShopButton", "OffersButton", "MailButton", "TreasureHuntTimer"})
        ASSERT_TRUE(Drawn(shown)) << shown;
    EXPECT_EQ(AllocationsOverIdleFrames(*game), 0);
}

// The same player in a window of balloon rise they joined: its button and countdown on the map,
// its widget with its countdown on the board (each screen a start of its own, so that no
// screen's idle frames meet the SDK's periodic snapshot).
class BalloonRiseIdleFrameTest : public FullGameIdleFrameTest {
protected:
    void SetUp() override {
        FullGameIdleFrameTest::SetUp();
        balloonRiseOff = false;
        alsoCompleted.push_back(Orvyn::CoreGame::Tutorials::TutorialType::BalloonRiseEvent);
        SaveFullBoard();
        WriteGameData("BalloonRiseDataManager",
                      R"({"eventStartTime":"2026-03-02T00:00:00","eventDataId":"BalloonRiseMilestones1",)"
                      R"("progressPoint":3,"remainingPointToAdd":0,"lastClaimedMilestoneLevel":0,"TaskPoint":4,)"
                      R"("canReplaceEventItem":false,"isEventEnd":false,"isPlayerParticipated":true})");
    }
    // Its popup, should the day's first start have opened it, is put away first.
    void ToTheMapWithThePopupAway() {
        ASSERT_NO_FATAL_FAILURE(ToTheMap());
        auto* popup = game->FindOne<Orvyn::Events::BalloonRise::IBalloonRisePopup>();
        for (int guard = 0; popup && popup->IsShowing() && guard < 10; ++guard) {
            Seconds(2.5);
            SceneTaps::TapOn(SceneTaps::ButtonUnder(popup->AsBaseView(), "CloseButton"), kDt);
        }
        ASSERT_TRUE(game->IsInMeta());
    }
};

TEST_F(BalloonRiseIdleFrameTest, IdleFramesOfTheMapWithBalloonRiseLiveAllocateNothing) {
    ASSERT_NO_FATAL_FAILURE(ToTheMapWithThePopupAway());
    auto* button = game->FindOne<Orvyn::Events::BalloonRise::IBalloonRiseEventButton>();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->IsShown()) << "the map shows no balloon rise button";
    EXPECT_EQ(AllocationsOverIdleFrames(*game), 0);
}

TEST_F(BalloonRiseIdleFrameTest, IdleFramesOfTheBoardWithBalloonRiseLiveAllocateNothing) {
    ASSERT_NO_FATAL_FAILURE(ToTheMapWithThePopupAway());
    ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
    auto* widget = game->FindOne<Orvyn::Events::BalloonRise::IBalloonRiseProgressView>();
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->IsShown()) << "the board shows no balloon rise widget";
    EXPECT_EQ(AllocationsOverIdleFrames(*game), 0);
}

// The same player in a running edition of the slot machine they were introduced to: its button
// and countdown on the map, its widget with its badge and countdown on the board.
class SlotMachineIdleFrameTest : public FullGameIdleFrameTest {
protected:
    void SetUp() override {
        FullGameIdleFrameTest::SetUp();
        slotMachineOff = false;
        for (const auto tutorial : {Orvyn::CoreGame::Tutorials::TutorialType::SlotMachineFreeSpin,
                                    Orvyn::CoreGame::Tutorials::TutorialType::SlotMachineInfo,
                                    Orvyn::CoreGame::Tutorials::TutorialType::SlotMachineMultiplier,
                                    Orvyn::CoreGame::Tutorials::TutorialType::SlotMachineAutoSpin})
            alsoCompleted.push_back(tutorial);
        SaveFullBoard();
        WriteGameData("SlotMachineDataManager",
                      R"({"id":1,"progress":12,"spin":7,"freeSpin":0,"spinSinceJackpot":2,"totalSpinTokenSpent":3,)"
                      R"("playerStartTime":"2026-03-01T10:00:00","completed":false,"over":false,"announced":true,)"
                      R"("intorduced":true,"claimIndex":[],"rewards":[{"index":1,"starPoint":20,"rewards":[]},)"
                      R"({"index":2,"starPoint":50,"rewards":[]}]})");
    }
    // The machine screen, should the day's first start have opened it, is put away first.
    void ToTheMapWithTheScreenAway() {
        ASSERT_NO_FATAL_FAILURE(ToTheMap());
        auto* screen = game->FindOne<Orvyn::Feature::SlotMachine::ISlotMachineView>();
        for (int guard = 0; screen && screen->IsShowing() && guard < 10; ++guard) {
            Seconds(2.5);
            SceneTaps::TapOn(SceneTaps::ButtonUnder(screen->AsBaseView(), "CloseButton"), kDt);
        }
        Seconds(2.5);
        ASSERT_TRUE(game->IsInMeta());
    }
};

TEST_F(SlotMachineIdleFrameTest, IdleFramesOfTheMapWithTheSlotMachineLiveAllocateNothing) {
    ASSERT_NO_FATAL_FAILURE(ToTheMapWithTheScreenAway());
    auto* button = game->FindOne<Orvyn::Feature::SlotMachine::SlotMachineEventButton>();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->IsShown()) << "the map shows no slot machine button";
    EXPECT_EQ(AllocationsOverIdleFrames(*game), 0);
}

TEST_F(SlotMachineIdleFrameTest, IdleFramesOfTheBoardWithTheSlotMachineLiveAllocateNothing) {
    ASSERT_NO_FATAL_FAILURE(ToTheMapWithTheScreenAway());
    ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
    auto* widget = game->FindOne<Orvyn::Feature::SlotMachine::SlotMachineEventProgressView>();
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->gameObject()->activeSelf()) << "the board shows no slot machine widget";
    EXPECT_EQ(AllocationsOverIdleFrames(*game), 0);
}

}  // namespace

namespace {

// The same player in a run of the dice roll (the shipped run 1 holds the walks' clock): its wait
// for the end ticks every second on the map and on the board.
class DiceRollIdleFrameTest : public FullGameIdleFrameTest {
protected:
    void SetUp() override {
        FullGameIdleFrameTest::SetUp();
        diceRollOff = false;
        // The player met the event's tutorials (its start popup would otherwise hold a hand).
        for (const auto tutorial : {Orvyn::CoreGame::Tutorials::TutorialType::DiceRollIntro,
                                    Orvyn::CoreGame::Tutorials::TutorialType::DiceRollButton,
                                    Orvyn::CoreGame::Tutorials::TutorialType::DiceRollRewardRoad})
            alsoCompleted.push_back(tutorial);
        SaveFullBoard();
        WriteGameData("DiceRollDataManager",
                      R"({"id":1,"dice":3,"notes":0,"announced":true,"intorduced":true,"completed":false,)"
                      R"("over":false,"playerTile":1,"currentMultiplier":1})");
    }
    bool Running() const {
        const auto* manager = game->FindOne<Orvyn::Feature::DiceRollEvent::DiceRollEventManager>();
        return manager && manager->IsEventRunningRightNow() && manager->IsWaitRunning();
    }
};

TEST_F(DiceRollIdleFrameTest, IdleFramesOfTheMapWithTheDiceRollLiveAllocateNothing) {
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    ASSERT_TRUE(Running()) << "the dice roll does not run";
    const auto* button = game->FindOne<Orvyn::Feature::DiceRollEvent::DiceRollEventButton>();
    ASSERT_TRUE(button && button->IsShown()) << "the map shows no dice roll button";
    EXPECT_EQ(AllocationsOverIdleFrames(*game), 0);
}

TEST_F(DiceRollIdleFrameTest, IdleFramesOfTheBoardWithTheDiceRollLiveAllocateNothing) {
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
    ASSERT_TRUE(Running()) << "the dice roll does not run";
    EXPECT_EQ(AllocationsOverIdleFrames(*game), 0);
}

}  // namespace

namespace {

// The same player in the tile breaker's shipped run, its intro closed: its map button and its
// board icon count down to the end once a second, and the manager looks at its deadline.
class TileBreakerIdleFrameTest : public FullGameIdleFrameTest {
protected:
    void SetUp() override {
        FullGameIdleFrameTest::SetUp();
        tileBreakerOff = false;
        SaveFullBoard();
        WriteGameData("TileBreakerDataManager",
                      R"({"eventDataId":"TileBreakerGifts1","isEventAnnounced":false,"isEventStarted":true,)"
                      R"("eventId":1,"eventStartDate":"2026-01-01T00:00:00","playerStartDate":"2026-03-01T10:00:00",)"
                      R"("isEventCompleted":false,"isEventEnd":false,)"
                      R"("currentTokenData":{"rewardId":{"_goInsId":0,"stringId":"Hammer"},"quantity":3,"duration":0},)"
                      R"("currentBoardIndex":0,"eventRunCount":1,"energySpendCount":0,)"
                      R"("lastEnegySpendResetTime":"2026-03-01T10:00:00Z","daySessionCount":1,"totalHammerSpend":0,)"
                      R"("previousIndexHammerSpend":0,"totalOfferOpenedUser":0,"totalOfferPurchaseCount":0,)"
                      R"("totalOfferPurchaseIDList":[],"boardData":null})");
    }
    bool Running() const {
        const auto* manager = game->FindOne<Orvyn::Feature::TileBreaker::TileBreakerManager>();
        return manager && manager->IsEventRunningRightNow();
    }
};

TEST_F(TileBreakerIdleFrameTest, IdleFramesOfTheMapWithTheTileBreakerLiveAllocateNothing) {
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    ASSERT_TRUE(Running()) << "the tile breaker does not run";
    auto* button = game->FindOne<Orvyn::Feature::TileBreaker::TileBreakerEventIcon>();
    ASSERT_TRUE(button && button->IsShown()) << "the map shows no tile breaker button";
    EXPECT_EQ(AllocationsOverIdleFrames(*game), 0);
}

TEST_F(TileBreakerIdleFrameTest, IdleFramesOfTheBoardWithTheTileBreakerLiveAllocateNothing) {
    ASSERT_NO_FATAL_FAILURE(ToTheMap());
    ASSERT_NO_FATAL_FAILURE(OpenTheBoard());
    ASSERT_TRUE(Running()) << "the tile breaker does not run";
    auto* icon = game->FindOne<Orvyn::Feature::TileBreaker::TileBreakerCoreIcon>();
    ASSERT_TRUE(icon && icon->gameObject()->activeSelf()) << "the board shows no tile breaker icon";
    EXPECT_EQ(AllocationsOverIdleFrames(*game), 0);
}

}  // namespace
