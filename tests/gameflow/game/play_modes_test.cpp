/*
 * Drives the game manager between the merge board and the map screen and compares the calls it
 * leaves in the shared trace with ordered tables. The scene, the fake clock and the scripted
 * components come from StartUpTest, so a test builds a scene, lets time run, clears the trace
 * where needed, triggers a change and compares. Some checks compare the whole trace, where one
 * extra row fails the test; others go through Filtered because unrelated rows lie between. The
 * last test also covers mode names outside the two screens and a missing board template.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "start_up_scene.h"

using namespace StartUpScene;
using Orvyn::CoreGame::CoreGamePlayManager;

namespace {

// Compared as part of a whole trace, so a handler added to the exit fan-out needs its row here, at
// its exact place.
const Trace kBoardExit = {
    "BalloonRiseHandler.OnCoreGamePlayExit",   "MiniGridEventManager.OnCoreGamePlayExit",
    "PuzzleMasterManager.OnCoreGamePlayExit",  "SlotMachineEventManager.OnCoreGamePlayExit",
    "DiceRollEventManager.OnCoreGamePlayExit", "TileBreakerManager.OnCoreGamePlayExit",
    "WaveRushHandler.OnCoreGamePlayExit",      "AnalyticsDataHandler.OnCoreGamePlayExit",
    "TsSdkLBManager.OnCoreGamePlayExit",       "MSBEventManager.OnCoreGamePlayExit",
    "MineBoardEventManager.OnCoreGamePlayExit",
};
const Trace kBoardStart = {
    "FoodTruckEventHandler.OnCoreGamePlayStart",   "DogRescueEventHandler.OnCoreGamePlayStart",
    "BalloonRiseHandler.OnCoreGamePlayStart",      "MiniGridEventManager.OnCoreGamePlayStart",
    "PuzzleMasterManager.OnCoreGamePlayStart",     "SlotMachineEventManager.OnCoreGamePlayStart",
    "DiceRollEventManager.OnCoreGamePlayStart",    "TileBreakerManager.OnCoreGamePlayStart",
    "GameContentSourceParser.ApplyPendingRemovals", "AnalyticsDataHandler.OnCoreGamePlayStart",
    "RaveReviewsHandler.OnCoreGamePlayStart",      "TsSdkLBManager.OnCoreGamePlayStart",
    "MSBEventManager.OnCoreGamePlayStart",         "MineBoardEventManager.OnCoreGamePlayStart",
};
// Serves both ways into the map screen, with and without the curtain. The popup switch returns to
// true inside this table, undoing the false that comes first in both expected traces.
const Trace kLoadMeta = {
    "AutoPopupHandler.RemoveMissingRef",
    "SoundHandler.PlayMetaMusic",
    "AreaEditMode.EnableAreaCollider",
    "HomeView.Init",
    "TopView.SetTopBarButtons",
    "TopView.SetTopBarPlusButtons",
    "TopView.ResetCanvasLayer",
    "AdPassManager.OnMetaGameplayStart",
    "MergeManiaEventHandler.WaitAndAddProgress",
    "AutoPopupHandler.SetCanShowAutoOpenPopup true",
    "FoodTruckEventHandler.CheckForAnnounceEvent",
    "IAPOfferManager.OnMetaGameplayStart",
};
// Matched against the whole trace after one level change, so the listeners a test registers must
// not write rows of their own before that comparison.
const Trace kLevelChange = {
    "LevelListeners",
    "RateUsPopupManager.UpdateCompleteLevel",
    "GameAdManager.OnLevelChange",
    "GameContentHandler.OnLevelComplete",
    "MergeManiaEventHandler.OnLevelChange",
    "FoodTruckEventHandler.OnLevelChange",
    "DogRescueEventHandler.OnLevelChange",
    "DailyRewardManager.OnLevelChange",
    "BonusBankHandler.OnLevelChange",
    "TreasureHuntHandler.Init",
    "BalloonRiseHandler.OnLevelChange",
    "HotPlateManager.OnLevelChange",
    "MiniGridEventManager.OnLevelChange",
    "TileBreakerManager.OnLevelChange",
    "ItemHandler.OnLevelChange",
    "StarPassHandler.OnLevelComplete",
    "PoolPartyManager.OnLevelComplete",
    "MSBEventManager.OnCoreLevelChange",
    "MineBoardEventManager.OnCoreLevelChange",
    "IAPOfferManager.OnLevelComplete",
    "GameContentSourceParser.ApplyPendingRemovals",
};

// Joins the parts in the order given and keeps duplicates, so fixed rows and shared tables can
// form one exact expectation.
Trace Concat(std::initializer_list<Trace> parts) {
    Trace all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A new player, on the merge board once the start is done.
class PlayModesTest : public StartUpTest {
protected:
    // The level manager option is required here: without it the levels pointer stays null and
    // RaiseLevel cannot be used. Clearing the trace last drops the start's rows, so the tests that
    // follow see just what they trigger.
    void StartOnTheBoard() {
        BuildScene(SceneOptions().NewPlayer().WithLevelManager());
        Seconds(4);
        ASSERT_TRUE(game->IsInCoreGame());
        ASSERT_NE(game->CurrentOpenBoard(), nullptr);
        trace.clear();
    }
    // Makes an action whose only effect is a trace row, which shows both that it ran and where
    // among the game's calls. It holds the fixture's pointer, so it must not outlive the test.
    NeighbourAction Note(const std::string& line) {
        return [this, line] { trace.push_back(line); };
    }
};

}  // namespace

TEST_F(PlayModesTest, TheBoardStartFanOutRunsInItsOrder) {
    BuildScene(SceneOptions().NewPlayer());
    Seconds(4);
    EXPECT_EQ(Filtered(kBoardStart), kBoardStart);
    // Guards against a second fan-out during the same start.
    EXPECT_EQ(Count("FoodTruckEventHandler.OnCoreGamePlayStart"), 1);
    // The counterpart of the next test, where a waiting level brings this count down to 0.
    EXPECT_EQ(Count("XpDataHandler.CheckAutoOpenPopup"), 1);
}

// Only the popup check is held back; the start fan-out must still run complete and in order.
TEST_F(PlayModesTest, AFinishedLevelWaitingHoldsBackTheBoardsEntryPopups) {
    BuildScene(SceneOptions().NewPlayer().WithLevelCompleteWaiting());
    Seconds(4);
    ASSERT_EQ(Filtered(kBoardStart), kBoardStart);
    EXPECT_EQ(Count("XpDataHandler.CheckAutoOpenPopup"), 0);
}

// Leaving the board: popups blocked, the curtain up, the board root gone behind it with its
// exit fan-out, the map screen loaded while the curtain fades, the feature's action last.
TEST_F(PlayModesTest, LeavingTheBoardDestroysItBehindTheCurtainAndLoadsTheMapScreen) {
    StartOnTheBoard();
    game->GotoMetaGameplay(Note("after"));
    EXPECT_TRUE(game->IsInMeta());  // at once, before the curtain is up
    // The curtain needs 0.1 s to show and 0.1 s to go, so half a second covers the whole change
    // with room to spare.
    Seconds(0.5);

    // The level callback is removed and the gameplay view hidden before the exit fan-out. The map
    // rows stand between HideView and curtain.gone, which pins the loading to the fade itself.
    const Trace expected = Concat({{"AutoPopupHandler.SetCanShowAutoOpenPopup false",
                                    "TessaraSdkAnalyticsHandler.OnHomeScreenView", "TransitionView.ShowView",
                                    "curtain.shown", "CoreLevelManager.DeRegisterOnLevelChangeAction",
                                    "GameplayView.HidePopup"},
                                   kBoardExit,
                                   {"TransitionView.HideView"},
                                   kLoadMeta,
                                   {"curtain.gone", "after"}});
    EXPECT_EQ(trace, expected);
    // Checks both the manager's own record of the open board and the scene, since clearing one
    // would not prove the other.
    EXPECT_EQ(game->CurrentOpenBoard(), nullptr);
    EXPECT_EQ(game->FindOne<CoreGamePlayManager>(), nullptr);

    // The level callback went with the board: a level change on the map screen fans nothing out.
    trace.clear();
    levels->RaiseLevel(9);
    EXPECT_EQ(trace, Trace{});

    // Already on the map screen: no curtain, the map screen first, then both actions.
    game->StartMetaGamePlay(Note("behind"), Note("after"));
    // No time passes between the call and this check, so every row must be written before
    // StartMetaGamePlay returns. The trace was still empty from the level check above.
    EXPECT_EQ(trace, Concat({{"AutoPopupHandler.SetCanShowAutoOpenPopup false",
                              "TessaraSdkAnalyticsHandler.OnHomeScreenView"},
                             kLoadMeta,
                             {"behind", "after"}}));

    // Back to the board: a new board root, its action once the curtain has gone.
    trace.clear();
    game->StartMergeGamePlay(Note("ready"));
    EXPECT_TRUE(game->IsInCoreGame());
    Seconds(0.5);
    EXPECT_NE(game->FindOne<CoreGamePlayManager>(), nullptr);
    EXPECT_EQ(Filtered(kBoardStart), kBoardStart);
    EXPECT_EQ(Count("ready"), 1);
    EXPECT_LT(IndexOf("curtain.gone"), IndexOf("ready"));
}

// A level change on the board: the listeners first (over the list as it was, one removing
// itself disturbs none of the others), then the rate-us count and the features by name.
TEST_F(PlayModesTest, ALevelChangeFansOutToListenersThenFeaturesInOrder) {
    StartOnTheBoard();
    int selfRemoving = 0, twice = 0, last = 0;
    // Captured by reference, so the same listener can check 12 on the first raise and 13 on the
    // second.
    std::int32_t raised = 12;
    // An explicit key lets the listener name its own registration from inside its callback.
    const Engine::SignalKey selfKey{this, 1};
    game->RegisterCoreGameLevelCompleteAction(
        game,
        [&](std::int32_t) {
            ++selfRemoving;
            game->DeRegisterCoreGameLevelCompleteAction(selfKey);
        },
        selfKey);
    auto counted = [&](std::int32_t level) {
        EXPECT_EQ(level, raised);
        // The manager must already hold the new level when the listeners run, not after them.
        EXPECT_EQ(game->CurrentCoreGameLevel(), raised);
        ++twice;
    };
    game->RegisterCoreGameLevelCompleteAction(game, counted);
    // Registering the same callable again is not merged with the first: one raise counts 2, two
    // raises count 4.
    game->RegisterCoreGameLevelCompleteAction(game, counted);
    game->RegisterCoreGameLevelCompleteAction(game, [&](std::int32_t) {
        ++last;
        EXPECT_EQ(trace.back(), "LevelListeners");  // before the rate-us count
    });

    levels->RaiseLevel(12);
    EXPECT_EQ(trace, kLevelChange);
    EXPECT_EQ(selfRemoving, 1);
    EXPECT_EQ(twice, 2);
    EXPECT_EQ(last, 1);

    raised = 13;
    levels->RaiseLevel(13);
    // Still 1 after the second raise, so the removal made during the first one lasted.
    EXPECT_EQ(selfRemoving, 1);
    EXPECT_EQ(twice, 4);
    EXPECT_EQ(game->CurrentCoreGameLevel(), 13);
}

TEST_F(PlayModesTest, ModeQueriesAndTheBoardWithoutTemplate) {
    BuildScene(SceneOptions().NewPlayer());
    // No time has run since BuildScene, so no mode has been entered yet, and an empty mode counts
    // as an event.
    EXPECT_TRUE(game->IsGameplayIsEvent());  // still empty during the start
    EXPECT_FALSE(game->IsInMineBoardGameplay());
    // A name that is neither the board's nor the map's also counts as an event, and both screen
    // queries turn false.
    game->SetCurrentGameplay("DailyPuzzle");
    EXPECT_TRUE(game->IsGameplayIsEvent());
    EXPECT_FALSE(game->IsInCoreGame() || game->IsInMeta());

    Engine::LogCapture log;
    // With no board open this must log an error and return, leaving the manager usable for the
    // steps below.
    game->DestroyCurrentBoard();
    EXPECT_TRUE(log.Contains("DestroyCurrentBoard: no board is open", Engine::LogLevel::Error));
    // Replaces the template that BuildScene set with an empty prefab; entering the board must then
    // log an error and leave no board open.
    game->_normalCoreGamePlayManager = Engine::Prefab();
    game->StartMergeGamePlay();
    Seconds(0.5);
    EXPECT_TRUE(log.Contains("There is no merge board template", Engine::LogLevel::Error));
    EXPECT_EQ(game->CurrentOpenBoard(), nullptr);
}
